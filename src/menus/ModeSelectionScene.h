#pragma once
#include "core/GVConsts.h"
#include "engine/objects/Ref.h"
#include "scenes/BaseUIScene.h"

namespace eng {
class Text;
}

// The choice of the game mode of a new game, Normal or Hardcore; then team selection, without coming back here.
class ModeSelectionScene : public BaseUIScene {
public:
    eng::Ref<eng::Text> txtNormalDesc, txtHardcoreDesc;

    static void Build();

    void ButtonNormalClicked() { StartGame(GVConsts::GameModes::ModeNormal); }
    void ButtonHardcoreClicked() { StartGame(GVConsts::GameModes::ModeHardcore); }
    void StartGame(int gameMode);

protected:
    void Start() override;

private:
    void InitGUI();
};
