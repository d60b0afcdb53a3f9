#pragma once
#include <string>

#include "engine/objects/Ref.h"
#include "scenes/SceneFader.h"

namespace eng {
class GameObject;
class Text;
}

// The title of the level over the board at the start; it shows for SHOW_TIME_SEC, then fades out and reports
// it through the fader's FadeOutCompleted.
class GameStartPanel : public SceneFader {
public:
    static constexpr float SHOW_TIME_SEC = 2.0f;
    static constexpr float FADE_TIME_SEC = 3.0f;

    eng::Ref<eng::Text> txtTitle, txtObjective;

    // The panel under `parent`, inactive.
    static GameStartPanel* Create(eng::GameObject* parent);

    void SetTitle(const std::string& title);
    // Shown only when not empty.
    void SetObjective(const std::string& objective);
    void FadeOutDelayed();
};
