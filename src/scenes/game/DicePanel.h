#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "characters/DieRollResult.h"
#include "engine/objects/Ref.h"
#include "scenes/BaseUIWindow.h"
#include "scenes/IconDatabase.h"

namespace eng {
class GameObject;
class Image;
class Text;
}
class CombatDie;
class CombatHandler;
class DiceRowView;
class Hero;
class SpellHandler;
class TrapHandler;

// A roll of the dice as the rules made it, shown with 3D dice that tumble and land on the rolled faces: the combat
// panel (attack row and defence row with their totals), the spell panel, the disarm panel, or one hero's place in
// the movement panel. The totals appear when the dice land; the combat, spell and disarm panels close themselves
// after the dice display time of the settings.
class DicePanel : public BaseUIWindow {
public:
    enum class Kinds { Combat, Spell, Disarm, Movement };

    static constexpr float SPIN_TIME_SEC = 0.5f;
    // Places per row: a combat row holds six dice, the spell row five, the disarm and movement rows four.
    static constexpr int COMBAT_PLACES = 6;
    static constexpr int SPELL_PLACES = 5;
    static constexpr int DISARM_PLACES = 4;
    static constexpr int MOVEMENT_PLACES = 4;

    eng::Ref<eng::Image> AttackIcon, DefenseIcon, HeroIcon;
    eng::Ref<eng::Text> TxtAttack, TxtDefense;
    eng::Ref<DiceRowView> Row1, Row2;
    std::vector<eng::Ref<CombatDie>> Row1Dices, Row2Dices;

    // A hidden panel of that kind and name under `parent`, its box at `position` from `anchor` of the parent.
    static DicePanel* Create(const std::string& name, eng::GameObject* parent, Kinds kind, glm::vec2 anchor,
                             glm::vec2 position);
    // The size of a panel of that kind, in canvas units.
    static glm::vec2 SizeOf(Kinds kind);

    bool IsActive() const;
    void SpinAttackDice(const CombatHandler& handler);
    void SpinSpellDice(const SpellHandler& handler);
    void SpinDisarmDice(const TrapHandler& handler);
    // One hero's movement roll and its steps; it stays until its movement panel closes.
    void SpinMovementDice(const CharIconDatabase& iconsDb, const Hero& hero);
    void CloseImmediate();

private:
    void InitDiceRow(const std::vector<DieRollResult>& results, DiceRowView* row, const std::vector<int>& positions = {});
    static void SetTotal(eng::Text* total, int value);
    void ShowAndTime(bool showAttack, bool showDefense, bool autoClose);
    eng::Routine ShowResult(bool showAttack, bool showDefense);
    eng::Routine AutoClose();
};
