#pragma once
#include <string>

#include "engine/events/Event.h"
#include "engine/objects/Ref.h"
#include "scenes/SceneFader.h"

namespace eng {
class Button;
class GameObject;
class Text;
}

// The title of the level over the board at the start; it shows for SHOW_TIME_SEC, then fades out and reports
// it through the fader's FadeOutCompleted.
class GameStartPanel : public SceneFader {
public:
    static constexpr float SHOW_TIME_SEC = 2.0f;
    static constexpr float FADE_TIME_SEC = 3.0f;

    eng::Ref<eng::Text> txtTitle, txtObjective, txtMultiplayer;
    // The row of a shared game (text and leave button) above the title; hidden until SetMultiplayerText.
    eng::Ref<eng::GameObject> multiplayerRow;
    eng::Ref<eng::Button> btnMultiplayerLeave;
    eng::Event<> MultiplayerLeaveTapped;

    // The panel under `parent`, inactive.
    static GameStartPanel* Create(eng::GameObject* parent);

    void SetTitle(const std::string& title);
    // Shown only when not empty.
    void SetObjective(const std::string& objective);
    // Shows the text with the leave button. Nothing in the game calls it today: no game is played together yet.
    void SetMultiplayerText(const std::string& text);
    void FadeOutDelayed();
};
