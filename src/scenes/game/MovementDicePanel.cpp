#include "scenes/game/MovementDicePanel.h"

#include "board/LevelHelper.h"
#include "characters/Hero.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/game/DicePanel.h"
#include "scenes/game/GameWidgets.h"

MovementDicePanel* MovementDicePanel::Create(eng::GameObject* canvas) {
    eng::GameObject* box = GameWidgets::Box("DiceMove", canvas, {0.5f, 0.25f}, {560.0f, 190.0f}, {0.0f, 0.0f});
    auto* panel = box->AddComponent<MovementDicePanel>();
    panel->ShowAnimation.clear();
    panel->HideAnimation.clear();
    panel->OnEscape = EscapeAction::None;
    panel->text = GameWidgets::Label(box, "", 28.0f);
    // The whole panel is its close button.
    box->AddComponent<eng::Button>()->Clicked.Add([panel] { panel->CloseImmediate(); });
    panel->HideImmediate();
    return panel;
}

void MovementDicePanel::SpinMovementDice(const std::vector<std::shared_ptr<LevelCharacter>>& heroes) {
    std::string lines;
    int count = 0;
    for (const auto& character : heroes) {
        const auto* hero = dynamic_cast<const Hero*>(character.get());
        if (!hero || !hero->IsPlaying() || count == PANELS_COUNT) continue;
        ++count;
        lines += (lines.empty() ? "" : "\n") + hero->Name + ": " + std::to_string(hero->CurrentMovementSteps()) +
                 "   [" + DicePanel::Faces(hero->MoveDices) + "]";
    }
    shown = lines;
    if (text) text->Value = lines;
    Show();
    CancelInvoke("AutoClose");
    Invoke("AutoClose", LevelHelper::GetMovementDiceAutoCloseDelay(SPIN_TIME_SEC), [this] { CloseImmediate(); });
}
