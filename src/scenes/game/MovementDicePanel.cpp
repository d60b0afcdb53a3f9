/*
 * Shows the movement rolls of several heroes at once in a grid of small dice panels. Create builds
 * the grid once and leaves it hidden; each SpinMovementDice clears it, hands the small panels out
 * to the playing heroes and starts a closing timer. The timer and a tap both end in
 * CloseImmediate, which also stops the timer.
 */
#include "scenes/game/MovementDicePanel.h"

#include <exception>

#include "board/LevelHelper.h"
#include "characters/Hero.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/game/DicePanel.h"
#include "scenes/panels/PanelIcons.h"
#include "scenes/panels/PanelWidgets.h"

namespace {
// Two small panels a line, two lines.
constexpr int kColumns = 2;
}

// The rows are rounded up: four panels in two columns give (4 + 2 - 1) / 2 = 2, and five would
// give 3. The spacing counts the outer edges too, so two columns take three gaps, 30 units.
glm::vec2 MovementDicePanel::Size() {
    const glm::vec2 small = DicePanel::SizeOf(DicePanel::Kinds::Movement);
    constexpr int rows = (PANELS_COUNT + kColumns - 1) / kColumns;
    return {small.x * kColumns + SPACING * (kColumns + 1), small.y * rows + SPACING * (rows + 1)};
}

MovementDicePanel* MovementDicePanel::Create(eng::GameObject* parent, glm::vec2 anchor, glm::vec2 position) {
    eng::GameObject* box = PanelWidgets::Box("DiceMove", parent, anchor, Size(), position);
    PanelWidgets::AddImage(box, {0.0f, 0.0f, 0.0f, 0.35f});
    auto* panel = box->AddComponent<MovementDicePanel>();
    panel->ShowAnimation.clear();
    panel->HideAnimation.clear();
    panel->OnEscape = EscapeAction::None;
    panel->heroIconsDb = &PanelIcons::Characters();
    const glm::vec2 small = DicePanel::SizeOf(DicePanel::Kinds::Movement);
    for (int i = 0; i < PANELS_COUNT; ++i) {
        // Column is the remainder and row the quotient: panel 3 goes to column 1, row 1, one small
        // panel and two gaps in from each edge.
        const glm::vec2 at{SPACING + (small.x + SPACING) * static_cast<float>(i % kColumns),
                           SPACING + (small.y + SPACING) * static_cast<float>(i / kColumns)};
        panel->DicePanels.emplace_back(
            DicePanel::Create("DiceHero" + std::to_string(i + 1), box, DicePanel::Kinds::Movement, {0.0f, 0.0f}, at));
    }
    // The whole panel is its close button.
    box->AddComponent<eng::Button>()->Clicked.Add(panel, [panel] { panel->PanelCloseClick(); });
    panel->HideImmediate();
    return panel;
}

// Also false when a parent is inactive, not just the panel's own object.
bool MovementDicePanel::IsActive() const { return Owner()->ActiveInHierarchy(); }

// Needs heroIconsDb, which Create sets. Routines are stopped first, or the timer of an earlier
// roll could close this one too soon.
void MovementDicePanel::SpinMovementDice(const std::vector<std::shared_ptr<LevelCharacter>>& heroes) {
    StopAllRoutines();
    Show();
    for (const auto& small : DicePanels)
        if (small) small->CloseImmediate();
    // Advances only for a playing hero, so the small panels fill without holes: hero, creature,
    // hero takes panels 0 and 1.
    std::size_t next = 0;
    for (const auto& character : heroes) {
        const auto* hero = dynamic_cast<const Hero*>(character.get());
        if (!hero || !hero->IsPlaying() || next == DicePanels.size()) continue;
        if (DicePanel* small = DicePanels[next++].Get()) small->SpinMovementDice(*heroIconsDb, *hero);
    }
    StartRoutine(AutoClose());
}

// The delay is worked out from the spin time of the dice, and nothing follows the close, which
// stops the panel's routines.
eng::Routine MovementDicePanel::AutoClose() {
    co_await eng::WaitForSeconds(LevelHelper::GetMovementDiceAutoCloseDelay(DicePanel::SPIN_TIME_SEC));
    CloseImmediate();
}

void MovementDicePanel::CloseImmediate() {
    try {
        // A tap or a timer that comes when the panel is already closed does nothing.
        if (!IsActive()) return;
        StopAllRoutines();
        for (const auto& small : DicePanels)
            if (small) small->CloseImmediate();
        HideImmediate();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
}
