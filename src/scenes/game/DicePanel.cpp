/*
 * Builds the dice panels and plays rolls in them. One layout per kind drives both the size of the
 * box and the placing of rows, icons and totals. A spin stops the routines of the roll before,
 * writes the totals while they are hidden, fills the rows and opens the panel. Timed routines then
 * reveal the totals and, except for movement, close the panel. The dice and totals come from the
 * handler or hero passed in; nothing is rolled here.
 */
#include "scenes/game/DicePanel.h"

#include <exception>

#include "board/LevelHelper.h"
#include "characters/CombatHandler.h"
#include "characters/Hero.h"
#include "characters/SpellHandler.h"
#include "characters/TrapHandler.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/game/DiceRowView.h"
#include "scenes/panels/PanelIcons.h"
#include "scenes/panels/PanelWidgets.h"

namespace {
// Where the dice of a roll go in a row with places, in the order they are placed: the first in the middle.
const std::vector<int> kSpellPositions{2, 1, 3, 0, 4};
// Three dice take places 2, 1 and 3, and a fourth goes to the far left.
const std::vector<int> kDisarmPositions{2, 1, 3, 0};
const std::vector<int> kMovementPositions{0, 1, 2, 3};

constexpr float kMargin = 12.0f;
constexpr float kIcon = 64.0f;
constexpr float kTotal = 84.0f;

struct Layout {
    float cell;      // a die's place, square
    int places;
    int rows;
    bool hasIcons;   // the attack and defence pictures before the rows
    bool hasHero;    // the hero's icon before the row
};

Layout LayoutOf(DicePanel::Kinds kind) {
    using K = DicePanel::Kinds;
    switch (kind) {
    case K::Combat: return {92.0f, DicePanel::COMBAT_PLACES, 2, true, false};
    case K::Spell: return {92.0f, DicePanel::SPELL_PLACES, 1, false, false};
    case K::Disarm: return {92.0f, DicePanel::DISARM_PLACES, 1, false, false};
    case K::Movement: break;
    }
    // Movement leaves the switch by its break and gets its layout here, with smaller cells than
    // the other kinds.
    return {62.0f, DicePanel::MOVEMENT_PLACES, 1, false, true};
}

DieModel::Kinds DieKindOf(DicePanel::Kinds kind) {
    switch (kind) {
    case DicePanel::Kinds::Disarm: return DieModel::Kinds::Disarm;
    case DicePanel::Kinds::Movement: return DieModel::Kinds::Movement;
    default: return DieModel::Kinds::Combat;
    }
}
}  // namespace

// Adds up the same margins, lead and cells that Create uses to place the parts, so a change in one
// needs the same change in the other. Combat is 24 + 76 + 6 * 92 + 96 = 748 wide and 24 + 2 * 92 +
// 12 = 220 high.
glm::vec2 DicePanel::SizeOf(Kinds kind) {
    const Layout l = LayoutOf(kind);
    const float lead = l.hasIcons || l.hasHero ? kIcon + kMargin : 0.0f;
    const float total = kind == Kinds::Disarm ? 0.0f : kTotal + kMargin;
    return {kMargin * 2 + lead + l.cell * static_cast<float>(l.places) + total,
            kMargin * 2 + l.cell * static_cast<float>(l.rows) + kMargin * static_cast<float>(l.rows - 1)};
}

DicePanel* DicePanel::Create(const std::string& name, eng::GameObject* parent, Kinds kind, glm::vec2 anchor,
                             glm::vec2 position) {
    const Layout l = LayoutOf(kind);
    eng::GameObject* box = PanelWidgets::Box(name, parent, anchor, SizeOf(kind), position);
    PanelWidgets::AddImage(box, {0.06f, 0.05f, 0.04f, 0.9f});
    auto* panel = box->AddComponent<DicePanel>();
    panel->ShowAnimation.clear();
    panel->HideAnimation.clear();
    panel->OnEscape = EscapeAction::None;
    const float lead = l.hasIcons || l.hasHero ? kIcon + kMargin : 0.0f;
    const glm::vec2 rowSize{l.cell * static_cast<float>(l.places), l.cell};
    for (int r = 0; r < l.rows; ++r) {
        const float top = kMargin + (l.cell + kMargin) * static_cast<float>(r);
        DiceRowView* row = DiceRowView::Create("Row" + std::to_string(r + 1), box, {0.0f, 0.0f}, rowSize,
                                               {kMargin + lead, top}, l.places, DieKindOf(kind));
        (r == 0 ? panel->Row1 : panel->Row2) = row;
        (r == 0 ? panel->Row1Dices : panel->Row2Dices) = row->Dice;
        // Centres the icon on its row: a 92 cell puts it 14 below the row's top, a 62 cell 1 above
        // it.
        const glm::vec2 iconAt{kMargin, top + (l.cell - kIcon) * 0.5f};
        if (l.hasIcons)
            (r == 0 ? panel->AttackIcon : panel->DefenseIcon) =
                PanelWidgets::Picture(r == 0 ? "AttackIcon" : "DefenseIcon", box, {0.0f, 0.0f}, {kIcon, kIcon}, iconAt,
                                      r == 0 ? PanelIcons::ATTACK_DIE : PanelIcons::DEFENSE_DIE);
        if (l.hasHero && r == 0) panel->HeroIcon = PanelWidgets::Picture("HeroIcon", box, {0.0f, 0.0f}, {kIcon, kIcon}, iconAt);
        // A disarm panel has no total, so TxtAttack and TxtDefense stay empty there.
        // SpinDisarmDice accordingly sets no total and asks ShowResult to show none.
        if (kind == Kinds::Disarm) continue;
        eng::Text* total = PanelWidgets::Label(r == 0 ? "TxtAttack" : "TxtDefense", box, {0.0f, 0.0f},
                                               {kTotal, l.cell}, {kMargin * 2 + lead + rowSize.x, top},
                                               std::min(l.cell * 0.7f, 56.0f));
        total->Owner()->SetActive(false);
        (r == 0 ? panel->TxtAttack : panel->TxtDefense) = total;
    }
    panel->HideImmediate();
    return panel;
}

bool DicePanel::IsActive() const { return Owner()->ActiveInHierarchy(); }

void DicePanel::InitDiceRow(const std::vector<DieRollResult>& results, DiceRowView* row,
                            const std::vector<int>& positions) {
    if (row) row->Fill(results, positions, SPIN_TIME_SEC);
}

// The total is written at once and shown when the dice have landed.
void DicePanel::SetTotal(eng::Text* total, int value) {
    // The label may still show the total of the roll before, which would give a number away while
    // the new dice tumble.
    SetActive(total, false);
    SetText(total, std::to_string(value));
}

// Stopping the routines comes first in every spin: a close still pending from the roll before
// would shut the panel on the new one, and its ShowResult would reveal the new totals too early.
void DicePanel::SpinAttackDice(const CombatHandler& handler) {
    StopAllRoutines();
    SetActive(AttackIcon.Get(), true);
    SetActive(DefenseIcon.Get(), true);
    SetTotal(TxtAttack.Get(), handler.AttackResult);
    SetTotal(TxtDefense.Get(), handler.DefenseResult);
    InitDiceRow(handler.AttackDices, Row1.Get());
    InitDiceRow(handler.DefenseDices, Row2.Get());
    ShowAndTime(true, true, true);
}

void DicePanel::SpinSpellDice(const SpellHandler& handler) {
    StopAllRoutines();
    SetTotal(TxtAttack.Get(), handler.DiceResult);
    // More than five dice do not fit: six put four dice on places 2, 1, 3 and 0 and leave "+2" on
    // place 4.
    InitDiceRow(handler.SpellDices, Row1.Get(), kSpellPositions);
    ShowAndTime(true, false, true);
}

void DicePanel::SpinDisarmDice(const TrapHandler& handler) {
    StopAllRoutines();
    InitDiceRow(handler.DisarmDices, Row1.Get(), kDisarmPositions);
    ShowAndTime(false, false, true);
}

void DicePanel::SpinMovementDice(const CharIconDatabase& iconsDb, const Hero& hero) {
    StopAllRoutines();
    SetTotal(TxtAttack.Get(), hero.CurrentMovementSteps());
    if (HeroIcon) HeroIcon->SpritePath = PanelIcons::SpriteOf(iconsDb.GetByImageName(hero.GetIconFileNoPath()));
    InitDiceRow(hero.MoveDices, Row1.Get(), kMovementPositions);
    // No closing routine is started, so the panel stays open until something else hides it.
    ShowAndTime(true, false, false);
}

// Runs after the rows and totals are set. Both routines start together and count from the same
// moment, so the closing delay includes the spin time and is not added to it.
void DicePanel::ShowAndTime(bool showAttack, bool showDefense, bool autoClose) {
    if (!IsOpen()) Show();
    // A roll over a roll still showing starts its display and closing time again.
    StartRoutine(ShowResult(showAttack, showDefense));
    if (autoClose) StartRoutine(AutoClose());
}

eng::Routine DicePanel::ShowResult(bool showAttack, bool showDefense) {
    // The wait equals the spin time handed to the rows, so the totals appear at about the moment
    // the dice land.
    co_await eng::WaitForSeconds(SPIN_TIME_SEC);
    SetActive(TxtAttack.Get(), showAttack);
    SetActive(TxtDefense.Get(), showDefense);
}

eng::Routine DicePanel::AutoClose() {
    // The delay is worked out from the spin time by LevelHelper, so a longer tumble has to be
    // passed on here as well.
    co_await eng::WaitForSeconds(LevelHelper::GetDiceAutoCloseDelay(SPIN_TIME_SEC));
    HideImmediate();
}

// Closes the panel ahead of its time and drops the pending routines, so that none acts on a later
// roll. A panel that is not active is left as it is, and a standard exception is logged instead of
// reaching the caller.
void DicePanel::CloseImmediate() {
    try {
        if (!IsActive()) return;
        StopAllRoutines();
        HideImmediate();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
}
