#pragma once
#include <memory>

#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "scenes/BaseUIScene.h"

namespace eng {
class Image;
class SceneLoad;
class Text;
}

// Stands between the menus and the game: loads the game scene in the background behind a progress bar. Back
// does nothing while it loads; a load that fails shows the error alert and returns to the quest hub (the main
// menu without a game).
class LoadingGameScene : public BaseUIScene {
public:
    static constexpr float START_DELAY = 0.1f;
    // The first frame already shows this much, so the bar never looks stuck at nothing.
    static constexpr float PROGRESS_HEAD_START = 0.1f;
    // Below 100 % until the load is done.
    static constexpr float PROGRESS_BEFORE_DONE = 0.99f;

    eng::Ref<eng::Image> barFill, barBg;
    eng::Ref<eng::Text> labelProgress;

    static void Build();

    void ButtonBackClicked() override {}
    // Shows `pct` (above 1 counts as 1) on the label and the bar.
    void UpdateFillBar(float pct);

protected:
    void Start() override;

private:
    eng::Routine LoadGame();
    // The scene to return to when the game cannot be loaded.
    static const char* FallbackScene();
    static void LoadFailed(const eng::Ref<LoadingGameScene>& scene);
};
