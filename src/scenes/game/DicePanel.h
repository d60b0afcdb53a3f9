#pragma once
#include <string>
#include <vector>

#include "characters/DieRollResult.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UIWindow.h"

namespace eng {
class GameObject;
class Text;
}
class CombatHandler;
class SpellHandler;
class TrapHandler;

// A window showing one roll of the dice as text: the faces of each row and their totals. It closes itself after
// the dice display time of the settings.
class DicePanel : public eng::UIWindow {
public:
    static constexpr float SPIN_TIME_SEC = 0.5f;

    // A hidden panel of that name on the canvas.
    static DicePanel* Create(const std::string& name, eng::GameObject* canvas);

    void SpinAttackDice(const CombatHandler& handler);
    void SpinSpellDice(const SpellHandler& handler);
    void SpinDisarmDice(const TrapHandler& handler);
    void CloseImmediate() { HideImmediate(); }

    // What the panel shows now, one line per row.
    const std::string& Shown() const { return shown; }
    // "6 4 1": the faces of a row in the order rolled.
    static std::string Faces(const std::vector<DieRollResult>& dice);

private:
    void ShowLines(const std::string& text);

    eng::Ref<eng::Text> text;
    std::string shown;
};
