#include "scenes/game/DicePanel.h"

#include "board/LevelHelper.h"
#include "characters/CombatHandler.h"
#include "characters/SpellHandler.h"
#include "characters/TrapHandler.h"
#include "core/lang/CultureFormat.h"
#include "core/lang/GRes.h"
#include "core/GVConsts.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Text.h"
#include "scenes/game/GameWidgets.h"

namespace {
std::string Line(const char* key, int total, const std::vector<DieRollResult>& dice) {
    return CultureFormat::FormatString(GRes::GetString(key), {std::to_string(total)}) + "   [" + DicePanel::Faces(dice) + "]";
}
}  // namespace

DicePanel* DicePanel::Create(const std::string& name, eng::GameObject* canvas) {
    eng::GameObject* box = GameWidgets::Box(name, canvas, {0.5f, 0.3f}, {560.0f, 150.0f}, {0.0f, 0.0f});
    auto* panel = box->AddComponent<DicePanel>();
    panel->ShowAnimation.clear();
    panel->HideAnimation.clear();
    panel->OnEscape = EscapeAction::None;
    panel->text = GameWidgets::Label(box, "", 30.0f);
    panel->HideImmediate();
    return panel;
}

std::string DicePanel::Faces(const std::vector<DieRollResult>& dice) {
    std::string faces;
    for (const auto& die : dice) faces += (faces.empty() ? "" : " ") + std::to_string(die.DieFace);
    return faces;
}

void DicePanel::SpinAttackDice(const CombatHandler& handler) {
    ShowLines(Line("gameDiceAttack", handler.AttackResult, handler.AttackDices) + "\n" +
              Line("gameDiceDefense", handler.DefenseResult, handler.DefenseDices));
}

void DicePanel::SpinSpellDice(const SpellHandler& handler) {
    ShowLines(Line("gameDiceSpell", handler.DiceResult, handler.SpellDices));
}

void DicePanel::SpinDisarmDice(const TrapHandler& handler) {
    const char* outcome = handler.DisarmResult.Result == GVConsts::DisarmDieResult::Explode ? "gameDisarmExploded"
                          : handler.DisarmResult.Result == GVConsts::DisarmDieResult::Disarm ? "gameDisarmDone"
                                                                                             : "gameDisarmFailed";
    ShowLines(GRes::GetString(outcome) + "\n" + Faces(handler.DisarmDices));
}

void DicePanel::ShowLines(const std::string& lines) {
    shown = lines;
    if (text) text->Value = lines;
    Show();
    // A new roll restarts the display time.
    CancelInvoke("AutoClose");
    Invoke("AutoClose", LevelHelper::GetDiceAutoCloseDelay(SPIN_TIME_SEC), [this] { HideImmediate(); });
}
