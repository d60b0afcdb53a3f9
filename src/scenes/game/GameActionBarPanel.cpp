/*
 * Builds the heads-up bar of a level and keeps it in step with the board by polling. Update first
 * adopts the scene's selected hero and enemy, then compares a ten-number snapshot with the last
 * one drawn and refreshes the panels only when the two differ. What the hero may do is decided by
 * one gate, ActiveHero, on which the inventory, search and spell tests build. Presses leave as
 * events or open a scene dialog, while the follow switch flips a flag kept here. The selected
 * characters are plain pointers taken from the scene, not owned by the bar.
 */
#include "scenes/game/GameActionBarPanel.h"

#include <algorithm>
#include <exception>

#include "board/Level.h"
#include "board/LevelActions.h"
#include "characters/LevelCharacter.h"
#include "core/LogHelper.h"
#include "core/cards/GameCardSpell.h"
#include "core/lang/CultureFormat.h"
#include "core/lang/GRes.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/BaseUI.h"
#include "scenes/game/EnemyInfoPanel.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/GameSpellSlotPanel.h"
#include "scenes/panels/CharsListPanel.h"
#include "scenes/panels/HeroIconPanel.h"
#include "scenes/panels/PanelIcons.h"
#include "scenes/panels/PanelWidgets.h"

namespace {

using W = PanelWidgets;

// The bar that Instance returns. Create sets it once Build has succeeded, and Destroy clears it.
eng::Ref<GameActionBarPanel> live;

constexpr float kMargin = 12.0f;
constexpr float kButtonHeight = 72.0f;
constexpr float kSlotGap = 6.0f;
constexpr glm::vec4 kBand{0.0f, 0.0f, 0.0f, 0.5f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 0.85f};
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 0.85f};

// A button of the bar: a picture at its left and a caption (or a number) beside it.
eng::Button* IconButton(const std::string& name, eng::GameObject* parent, glm::vec2 anchor, float width,
                        glm::vec2 position, const std::string& picture, const std::string& caption,
                        eng::Text** label = nullptr) {
    // The button is made without a caption and its own Label child, if it has one, is removed, so
    // that the Label added below is the single text on it.
    eng::Button* button = W::Button(name, parent, anchor, {width, kButtonHeight}, position, "");
    eng::GameObject* o = button->Owner();
    if (eng::GameObject* old = o->FindChild("Label")) eng::Destroy(old);
    const float icon = picture.empty() ? 0.0f : 44.0f;
    if (!picture.empty()) W::Picture("Icon", o, {0.0f, 0.5f}, {icon, icon}, {8.0f, 0.0f}, picture);
    // The caption takes the width left beside the picture. With a picture the text starts at 8 +
    // 44 + 6 = 58, so a button 170 wide leaves 170 - 58 - 8 = 104 for it; without one it starts at
    // 8, and a button 96 wide leaves 80.
    const float left = 8.0f + icon + (picture.empty() ? 0.0f : 6.0f);
    eng::Text* text = W::Label("Label", o, {0.0f, 0.5f}, {width - left - 8.0f, kButtonHeight - 12.0f}, {left, 0.0f}, 30.0f);
    text->Value = caption;
    // Hands the text back to a caller that rewrites it later, as the inventory button does with
    // its item count.
    if (label) *label = text;
    return button;
}

}  // namespace

GameActionBarPanel* GameActionBarPanel::Instance() { return live.Get(); }

// The scene is kept as a plain pointer and must outlive the bar. It is stored before anything else
// runs because IsPlaying, and through it each visibility test, reads it. If Build throws, the
// error is logged and the partly built bar is still returned, but Instance does not point to it;
// the null checks in the update methods matter for such a bar.
GameActionBarPanel* GameActionBarPanel::Create(eng::GameObject* canvas, GameScene& scene) {
    eng::GameObject* root = W::Fill("GameActionBar", canvas);
    auto* bar = root->AddComponent<GameActionBarPanel>();
    bar->scene = &scene;
    bar->heroIconsDb = &PanelIcons::Characters();
    bar->spellsDb = &PanelIcons::Spells();
    try {
        bar->Build(root);
        live = bar;
        for (const auto& slot : bar->spellsSlots)
            if (slot) slot->Owner()->SetActive(false);
        bar->UpdateFollowHeroIcon();
        bar->UpdateEnabledActions();
    } catch (const std::exception& e) {
        LogHelper::LogException(e);
    }
    return bar;
}

// Creates the child widgets and wires their clicks to the handlers. Nothing here depends on a
// selected character; contents and visibility are filled in by the update methods afterwards.
void GameActionBarPanel::Build(eng::GameObject* root) {
    // The party along the top left.
    eng::GameObject* heroes = W::Box("HeroesBar", root, {0.0f, 0.0f}, {740.0f, 152.0f}, {8.0f, 4.0f});
    heroesListPanel = CharsListPanel::Create(heroes, "HeroesList");
    heroesListPanel->SetMode(CharsListPanelUIModes::Game);
    turnCountPanel = W::Box("TurnsCount", root, {0.0f, 0.0f}, {340.0f, 44.0f}, {20.0f, TOP_HEIGHT + 2.0f});
    W::AddImage(turnCountPanel.Get(), kBand);
    W::Picture("Icon", turnCountPanel.Get(), {0.0f, 0.5f}, {34.0f, 34.0f}, {6.0f, 0.0f}, "Icons/Stats/icon-turns");
    txtTurnsCount = W::Label("TxtTurnsCount", turnCountPanel.Get(), {0.0f, 0.5f}, {290.0f, 40.0f}, {44.0f, 0.0f}, 28.0f,
                             eng::TextAlignment::Left);
    // Hidden until UpdateTurnsLimit is given a limit above zero.
    turnCountPanel->SetActive(false);

    // The pause button at the top right, the shown enemy beside it, the camera's follow switch under it.
    btnPauseGame = IconButton("ButtonPause", root, {1.0f, 0.0f}, 96.0f, {-kMargin, kMargin}, "",
                              GRes::GetString("gamePause"));
    btnPauseGame->Clicked.Add(this, [this] { ButtonPauseClicked(); });
    // Placed past the pause button: two margins and its width of 96 give an offset of -120 from
    // the right edge.
    enemyInfoPanel = EnemyInfoPanel::Create(root, {1.0f, 0.0f}, {-kMargin * 2 - 96.0f, 4.0f});
    enemyInfoPanel->CharIconEffectClicked.Add(
        this, [this](int idx, LevelCharacter* c, bool isSpell, const std::shared_ptr<GameCard>& card, int cardIdx) {
            EnemyInfoPanel_CharIconEffectClicked(idx, c, isSpell, card, cardIdx);
        });
    // Both follow buttons share this spot. UpdateFollowHeroIcon shows one of them at a time, so
    // they look like a single switch with a lit and a dimmed state.
    const glm::vec2 followAt{-24.0f, 96.0f};
    btnFollowHero = W::Button("ButtonFollowHero", root, {1.0f, 0.0f}, {72.0f, 72.0f}, followAt, "");
    W::Picture("Icon", btnFollowHero->Owner(), {0.5f, 0.5f}, {56.0f, 56.0f}, {0.0f, 0.0f}, "Icons/Stats/icon-followhero");
    btnFollowHero->Clicked.Add(this, [this] { ButtonFollowHeroClicked(); });
    btnFollowHeroDisabled = W::Button("ButtonFollowHeroDisabled", root, {1.0f, 0.0f}, {72.0f, 72.0f}, followAt, "",
                                      W::GRAY_COVER);
    W::Picture("Icon", btnFollowHeroDisabled->Owner(), {0.5f, 0.5f}, {56.0f, 56.0f}, {0.0f, 0.0f},
               "Icons/Stats/icon-followhero")
        ->Color = {1.0f, 1.0f, 1.0f, 0.35f};
    // Despite its dimmed look this button takes presses: it is the way to turn following back on.
    btnFollowHeroDisabled->Clicked.Add(this, [this] { ButtonFollowHeroDisabledClicked(); });

    // The bar along the bottom: the spells at the left, the hero's actions and End turn at the right.
    eng::GameObject* bottom = W::Widget("ActionBar", root);
    auto* rect = W::RectOf(bottom);
    // Equal vertical anchors at 1 with a pivot of 1 fix the band to the bottom edge and let it
    // grow upwards by BAR_HEIGHT. The horizontal anchors run from 0 to 1, so a width delta of 0
    // means the full width of the parent.
    rect->AnchorMin = {0.0f, 1.0f};
    rect->AnchorMax = {1.0f, 1.0f};
    rect->Pivot = {0.5f, 1.0f};
    rect->SizeDelta = {0.0f, BAR_HEIGHT};
    // The band is only a backdrop: it does not take presses itself, which leaves them to the
    // buttons on it.
    W::AddImage(bottom, kBand)->IsRaycastTarget = false;
    // Nine slots have eight gaps between them, hence SPELLS_COUNT - 1.
    spellsPanel = W::Box("SpellsPanel", bottom, {0.0f, 0.5f},
                         {SPELLS_COUNT * GameSpellSlotPanel::SIZE + (SPELLS_COUNT - 1) * kSlotGap, GameSpellSlotPanel::SIZE},
                         {kMargin, 0.0f});
    for (int i = 0; i < SPELLS_COUNT; ++i) {
        GameSpellSlotPanel* slot = GameSpellSlotPanel::Create(
            "SpellSlot" + std::to_string(i), spellsPanel.Get(),
            {(GameSpellSlotPanel::SIZE + kSlotGap) * static_cast<float>(i), 0.0f});
        // The handler keeps the slot's index, not its spell, so it stays valid when SetSpell puts
        // another spell in the slot.
        slot->button->Clicked.Add(this, [this, i] { SpellButtonClicked(i); });
        spellsSlots.emplace_back(slot);
    }
    // The three buttons are placed from the right edge by adding up widths and margins: End turn
    // at -12, Inventory at -244 and Search at -386. The positions are fixed, so hiding one button
    // does not move the others. A changed width shifts each button to its left.
    const float endTurnWidth = 220.0f, inventoryWidth = 130.0f, searchWidth = 170.0f;
    btnEndTurn = IconButton("ButtonEndTurn", bottom, {1.0f, 0.5f}, endTurnWidth, {-kMargin, 0.0f},
                            "Icons/Stats/icon-endturn", GRes::GetString("gameEndTurn"));
    btnEndTurn->Clicked.Add(this, [this] { ButtonEndTurnClicked(); });
    eng::Text* count = nullptr;
    btnInventory = IconButton("ButtonInventory", bottom, {1.0f, 0.5f}, inventoryWidth,
                              {-kMargin * 2 - endTurnWidth, 0.0f}, "Icons/Stats/icon-items", "", &count);
    txtInventoryCount = count;
    btnInventory->Clicked.Add(this, [this] { ButtonInventoryClicked(); });
    btnSearch = IconButton("ButtonSearch", bottom, {1.0f, 0.5f}, searchWidth,
                           {-kMargin * 3 - endTurnWidth - inventoryWidth, 0.0f}, "Icons/Stats/icon-search",
                           GRes::GetString("gameSearch"));
    btnSearch->Clicked.Add(this, [this] { ButtonSearchClicked(); });
}

// Clears the shared reference only if it still points to this bar. When a new bar has been created
// before the old one goes, Instance keeps returning the new one.
void GameActionBarPanel::Destroy() {
    if (live.Get() == this) live.Reset();
}

void GameActionBarPanel::OnDestroy() { Destroy(); }

// --- what the bar offers

bool GameActionBarPanel::IsPlaying() const { return scene && scene->IsGamePlaying(); }

// Refreshes the buttons at once instead of waiting for the next Update to notice the changed
// snapshot.
void GameActionBarPanel::SetIsPlayerTurn(bool value) {
    _isPlayerTurn = value;
    UpdateEnabledActions();
}

// Null unless the level is being played, it is the player's turn, and the selection is a hero with
// Normal status. A caller that gets a hero back can rely on SelectedChar1 being set.
LevelCharacter* GameActionBarPanel::ActiveHero() const {
    if (!IsPlaying() || !_isPlayerTurn || !SelectedChar1 || !SelectedChar1->IsHero) return nullptr;
    return SelectedChar1->Status == GVConsts::CharStatuses::Normal ? SelectedChar1 : nullptr;
}

// Needs no selected hero, so the turn can still be ended when ActiveHero gives null.
bool GameActionBarPanel::IsEndTurnVisible() const { return IsPlaying() && _isPlayerTurn; }

bool GameActionBarPanel::IsInventoryVisible() const {
    const LevelCharacter* hero = ActiveHero();
    return hero && !hero->IsTransformed;
}

// IsInventoryVisible is tested before hero is used: it is true only when ActiveHero is not null,
// which makes the later dereferences valid. It also rules out searching for a transformed hero.
bool GameActionBarPanel::IsSearchVisible() const {
    LevelCharacter* hero = ActiveHero();
    return IsInventoryVisible() && scene && scene->level && hero->HasAttackOrSearchActions() &&
           LevelActions::IsSearchSecretsOrTreasuresAllowed(*scene->level, *hero);
}

// Both an attack or search action and a castable spell are needed, so all slots disappear once the
// hero has no such action left, even though the spells are still castable.
bool GameActionBarPanel::IsCastSpellVisible() const {
    const LevelCharacter* hero = ActiveHero();
    return hero && hero->HasAttackOrSearchActions() && hero->HasCastableSpells(false);
}

// Applies the visibility tests to the widgets. It does not assign spells to slots;
// UpdateCharacterSpells has to run first when the hero's spells may have changed, as
// UpdateCurrentCharacters does.
void GameActionBarPanel::UpdateEnabledActions() {
    try {
        const bool inventory = IsInventoryVisible(), search = IsSearchVisible(), endTurn = IsEndTurnVisible();
        for (const auto& [button, shown] : {std::pair{btnInventory.Get(), inventory}, std::pair{btnSearch.Get(), search},
                                            std::pair{btnEndTurn.Get(), endTurn}}) {
            if (!button) continue;
            button->Interactable = shown;
            button->Owner()->SetActive(shown);
        }
        UpdateFollowHeroIcon();
        BaseUI::SetActive(btnPauseGame.Get(), IsPlaying());
        if (inventory && txtInventoryCount) {
            // The inventory test has passed, so SelectedChar1 is not null here. A hero with 4 of 5
            // items reads "4/5" in white, and one with 5 of 5 reads "5/5" in red.
            const int held = static_cast<int>(SelectedChar1->Items.size());
            const int most = SelectedChar1->GetCurrentMaxItemsCount();
            txtInventoryCount->Value = std::to_string(held) + "/" + std::to_string(most);
            txtInventoryCount->Color = held < most ? kWhite : kRed;
            // An empty inventory stays visible but cannot be pressed. This must follow the loop
            // above, which has just made every shown button interactable.
            PanelWidgets::SetInteractable(btnInventory.Get(), held > 0);
        }
        const bool spells = IsCastSpellVisible();
        // The count comes from the same call that fills currentSpells, so slot i is shown exactly
        // when it has a spell to show. With three castable spells, slots 0 to 2 appear and 3 to 8
        // stay hidden; spells beyond the ninth have no slot.
        const std::size_t castable = spells ? SelectedChar1->GetCastableSpells(false).size() : 0;
        for (std::size_t i = 0; i < spellsSlots.size(); ++i)
            if (spellsSlots[i]) spellsSlots[i]->Owner()->SetActive(i < castable);
        BaseUI::SetActive(spellsPanel.Get(), castable > 0);
    } catch (const std::exception& e) {
        LogHelper::LogException(e);
    }
}

// Outside the player's turn both buttons are hidden. Within it, IsFollowHeroEnabled picks which
// one appears. The flag is not part of State, so code that changes it must call this method, as
// the two click handlers do.
void GameActionBarPanel::UpdateFollowHeroIcon() {
    try {
        const bool shown = IsPlaying() && _isPlayerTurn;
        BaseUI::SetActive(btnFollowHero.Get(), shown && IsFollowHeroEnabled);
        BaseUI::SetActive(btnFollowHeroDisabled.Get(), shown && !IsFollowHeroEnabled);
    } catch (const std::exception& e) {
        LogHelper::LogException(e);
    }
}

void GameActionBarPanel::ButtonFollowHeroClicked() {
    IsFollowHeroEnabled = false;
    UpdateFollowHeroIcon();
}

void GameActionBarPanel::ButtonFollowHeroDisabledClicked() {
    IsFollowHeroEnabled = true;
    UpdateFollowHeroIcon();
}

void GameActionBarPanel::ButtonSearchClicked() {
    if (SelectedChar1) SearchTapped.Raise();
}

void GameActionBarPanel::ButtonInventoryClicked() {
    if (SelectedChar1) InventoryTapped.Raise();
}

// Does nothing without a listener, a selected hero or a valid index. The spell is checked again at
// the moment of the press, since its castability may have changed after the slot was drawn.
void GameActionBarPanel::SpellButtonClicked(int buttonIdx) {
    if (SpellTapped.Empty() || !SelectedChar1 || buttonIdx < 0 || buttonIdx >= static_cast<int>(spellsSlots.size()))
        return;
    const GameSpellSlotPanel* slot = spellsSlots[static_cast<std::size_t>(buttonIdx)].Get();
    if (slot && slot->Spell && slot->Spell->IsCastableInGame()) SpellTapped.Raise(slot->Spell);
}

// --- the characters shown

void GameActionBarPanel::SetCharacter1(LevelCharacter* character) {
    SelectedChar1 = character;
    UpdateCurrentCharacters(true, false);
}

void GameActionBarPanel::SetCharacter2(LevelCharacter* character) {
    SelectedChar2 = character;
    UpdateCurrentCharacters(false, true);
}

// Redraws the hero side, the enemy side or both. The spells are set before UpdateEnabledActions
// shows their slots, so a slot does not appear with the previous hero's spell.
void GameActionBarPanel::UpdateCurrentCharacters(bool updateChar1, bool updateChar2) {
    if (updateChar1 && heroesListPanel) {
        heroesListPanel->SetSelectedChar(SelectedChar1);
        heroesListPanel->UpdateCharsStats();
        UpdateCharacterSpells();
        UpdateEnabledActions();
    }
    // Once the level has ended the characters are reset for saving: neither the party nor an enemy is shown.
    if (heroesListPanel) BaseUI::SetActive(heroesListPanel->Owner(), IsPlaying());
    if (updateChar2) UpdateCharacterIcon(enemyInfoPanel.Get(), IsPlaying() ? SelectedChar2 : nullptr);
}

void GameActionBarPanel::UpdateCharsActions() {
    if (heroesListPanel) heroesListPanel->UpdateCharsActions();
}

// A lighter refresh than UpdateCurrentCharacters: for a hero it touches only the party's numbers,
// not the spell slots or action buttons.
void GameActionBarPanel::UpdateCharsStatsOnly(bool isMonster) {
    if (isMonster)
        UpdateCharacterIcon(enemyInfoPanel.Get(), IsPlaying() ? SelectedChar2 : nullptr);
    else if (heroesListPanel)
        heroesListPanel->UpdateCharsStats();
}

void GameActionBarPanel::UpdateCharacterIcon(EnemyInfoPanel* charPanel, LevelCharacter* character) {
    if (!charPanel) return;
    // The panel is filled before it is shown. Without a character it is only hidden and keeps its
    // old contents until the next one.
    if (character) charPanel->SetCharacter(heroIconsDb, 0, character);
    charPanel->Owner()->SetActive(character != nullptr);
}

void GameActionBarPanel::UpdateCharacterIcon(HeroIconPanel* charPanel, LevelCharacter* character) {
    if (!charPanel) return;
    if (character) charPanel->InitGUI(heroIconsDb);
    charPanel->Owner()->SetActive(character != nullptr);
}

void GameActionBarPanel::UpdateCharacterSpells() {
    currentSpells = SelectedChar1 ? SelectedChar1->GetCastableSpells(false) : std::vector<std::shared_ptr<GameCardSpell>>{};
    // Each slot is set once: emptied first, a slot that keeps a spell hid and showed its icon again.
    for (std::size_t i = 0; i < spellsSlots.size(); ++i)
        if (spellsSlots[i]) spellsSlots[i]->SetSpell(spellsDb, i < currentSpells.size() ? currentSpells[i] : nullptr);
}

void GameActionBarPanel::EnemyInfoPanel_CharIconEffectClicked(int, LevelCharacter* character, bool isSpell,
                                                               const std::shared_ptr<GameCard>& card, int) {
    try {
        // Only effects that come from spells open a dialog; a press on an item's effect is
        // ignored.
        if (!character || !isSpell || !scene) return;
        if (auto spell = std::dynamic_pointer_cast<GameCardSpell>(card)) scene->OpenEnemySpellDialog(spell, false, false);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Errro: ") + e.what());
    }
}

// Called with the turn numbers from outside, as State does not watch them. A limit of zero or less
// means no limit and hides the counter.
void GameActionBarPanel::UpdateTurnsLimit(int currentTurn, int turnLimit) {
    try {
        if (!turnCountPanel || !txtTurnsCount) return;
        turnCountPanel->SetActive(turnLimit > 0);
        if (turnLimit <= 0) return;
        // With a limit of 10, turn 4 leaves 6 and stays white, turn 5 leaves 5 and turns red, and
        // turn 12 is held at 0.
        const int remaining = std::max(0, turnLimit - currentTurn);
        txtTurnsCount->Value = CultureFormat::FormatString(GRes::GetString("gameTurnsCount"), {std::to_string(remaining)});
        txtTurnsCount->Color = remaining < LOW_TURNS_LEFT ? kRed : kWhite;
    } catch (const std::exception& e) {
        LogHelper::LogException(e);
    }
}

// --- following the board

std::array<long long, 10> GameActionBarPanel::State() const {
    // The snapshot Update compares. A value drawn on the bar that is missing here does not cause a
    // redraw when it changes, so extend the list, and the array size in the header, along with
    // what is shown.
    const LevelCharacter* hero = SelectedChar1;
    const LevelCharacter* enemy = SelectedChar2;
    // Gives -1 for no character, which keeps "nobody selected" apart from a real zero such as an
    // empty inventory. It also makes the first snapshot differ from the zero-filled shownState
    // while either selection is empty, so the bar is drawn then.
    const auto number = [](const LevelCharacter* c, auto get) { return c ? static_cast<long long>(get(*c)) : -1LL; };
    return {IsPlaying(),
            _isPlayerTurn,
            number(hero, [](const LevelCharacter& c) { return c.CurrentAttackOrSearchActions(); }),
            number(hero, [](const LevelCharacter& c) { return c.CurrentMovementSteps(); }),
            number(hero, [](const LevelCharacter& c) { return c.Items.size(); }),
            number(hero, [](const LevelCharacter& c) { return c.GetCastableSpells(false).size(); }),
            number(hero, [](const LevelCharacter& c) { return c.IsTransformed; }),
            number(enemy, [](const LevelCharacter& c) { return c.CurrentHealthPoints(); }),
            number(enemy, [](const LevelCharacter& c) { return c.SpellEffects.size() + c.ItemEffects.size(); }),
            scene && scene->level ? static_cast<long long>(scene->level->Heroes.size()) : 0LL};
}

void GameActionBarPanel::Update() {
    // The bar shows the scene's selection, whichever way it changed.
    if (scene && SelectedChar1 != scene->SelectedHero) SetCharacter1(scene->SelectedHero);
    // Selection is compared by pointer and redrawn separately, because two characters with the
    // same numbers would give equal snapshots.
    if (scene && SelectedChar2 != scene->SelectedEnemy) SetCharacter2(scene->SelectedEnemy);
    const auto state = State();
    if (state == shownState) return;
    // Stored before the redraw, so an unchanged board costs one comparison on later frames.
    shownState = state;
    UpdateCharsStats();
}
