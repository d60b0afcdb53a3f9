#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/events/Event.h"
#include "engine/objects/Ref.h"
#include "scenes/BaseUI.h"

namespace eng {
class Graphic;
}

// A full-screen fade to black and back on unscaled time, so it runs while play is paused. The approach slows
// down near the end (each frame moves a growing fraction of the remaining way), and a fade counts as done at
// 95% (to black) or 5% (to clear) of opacity.
class SceneFader : public BaseUI {
public:
    static constexpr float DURATION_FAST = 0.35f;
    static constexpr float DURATION_NORMAL = 0.9f;

    eng::Event<> FadeInCompleted;   // the screen is black
    eng::Event<> FadeOutCompleted;  // the screen is clear again

    // The widgets coloured by the fade (set by the template).
    std::vector<eng::Ref<eng::Graphic>> FadeGraphics;
    float duration = DURATION_NORMAL;
    float t = 0.0f;
    glm::vec4 destColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool isFadingToBlack = false;
    bool isFadingToClear = false;

    SceneFader();
    ~SceneFader() override;

    void FadeIn(bool fastSpeed);
    // Back to clear, with the duration of the last FadeIn.
    void FadeOut();
    // Some fader of any scene is fading: its end runs its listeners' code on the frame it comes.
    static bool IsAnyFading();

protected:
    void Update() override;

private:
    // One widget's step; true when the fade has ended.
    bool StepToBlack(eng::Graphic& graphic, float dt);
    bool StepToClear(eng::Graphic& graphic, float dt);

    static inline std::vector<const SceneFader*> live_;
};
