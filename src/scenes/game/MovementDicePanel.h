#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/ui/UIWindow.h"

namespace eng {
class GameObject;
class Text;
}
class LevelCharacter;

// The heroes' movement roll at the start of the player's turn: one line per playing hero with its steps and the
// faces of its dice. It closes itself after the movement dice display time of the settings, or on a tap.
class MovementDicePanel : public eng::UIWindow {
public:
    static constexpr float SPIN_TIME_SEC = 0.5f;
    // One line per hero, at most.
    static constexpr int PANELS_COUNT = 4;

    // A hidden panel on the canvas.
    static MovementDicePanel* Create(eng::GameObject* canvas);

    // The playing heroes of the list (hero creatures are left out), in order.
    void SpinMovementDice(const std::vector<std::shared_ptr<LevelCharacter>>& heroes);
    void CloseImmediate() { HideImmediate(); }

    // What the panel shows now, one line per hero.
    const std::string& Shown() const { return shown; }

private:
    eng::Ref<eng::Text> text;
    std::string shown;
};
