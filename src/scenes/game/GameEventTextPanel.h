#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/events/Event.h"
#include "engine/objects/Ref.h"
#include "scenes/BaseUI.h"
#include "scenes/IconDatabase.h"

namespace eng {
class GameObject;
class Image;
class Text;
}
class LevelCharacter;

// A line said during play: the speaking character's icon and name over the text, or the text alone. It hides
// and reports ShowTextCompleted SHOW_TIME_SEC after it was set, or at once when tapped or closed. The game scene opens none
// today; a scripted event of a quest would show its lines here.
class GameEventTextPanel : public BaseUI {
public:
    static constexpr float SHOW_TIME_SEC = 3.0f;
    static constexpr glm::vec2 SIZE{900.0f, 150.0f};

    eng::Event<> ShowTextCompleted;
    const CharIconDatabase* charIconsDb = nullptr;
    eng::Ref<eng::Image> charIcon;
    eng::Ref<eng::Text> txtValue, txtCharName;

    // The panel under `parent`, over the board below the party's icons, inactive.
    static GameEventTextPanel* Create(eng::GameObject* parent);

    // Shows the text, with the character's icon and name when there is a character.
    void SetText(const LevelCharacter* character, const std::string& text);
    void PanelClicked() { Close(); }
    void Close();

private:
    void Complete();
};
