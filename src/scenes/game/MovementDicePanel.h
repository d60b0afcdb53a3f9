#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/objects/Ref.h"
#include "scenes/BaseUIWindow.h"
#include "scenes/IconDatabase.h"

namespace eng {
class GameObject;
}
class DicePanel;
class LevelCharacter;

// The heroes' movement roll at the start of the player's turn: a small dice panel per playing hero with its icon,
// its dice and its steps. It closes itself after the movement dice display time of the settings, or on a tap.
class MovementDicePanel : public BaseUIWindow {
public:
    static constexpr int PANELS_COUNT = 4;
    static constexpr float SPACING = 10.0f;

    std::vector<eng::Ref<DicePanel>> DicePanels;
    const CharIconDatabase* heroIconsDb = nullptr;

    // A hidden panel under `parent`, its box at `position` from `anchor` of the parent.
    static MovementDicePanel* Create(eng::GameObject* parent, glm::vec2 anchor, glm::vec2 position);
    static glm::vec2 Size();

    bool IsActive() const;
    // The playing heroes of the list (creatures are left out), in order, as many as there are small panels.
    void SpinMovementDice(const std::vector<std::shared_ptr<LevelCharacter>>& heroes);
    void CloseImmediate();
    void PanelCloseClick() { CloseImmediate(); }

private:
    eng::Routine AutoClose();
};
