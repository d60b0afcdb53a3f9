#include "scenes/game/GameActionBarPanel.h"

#include <algorithm>

#include "board/LevelActions.h"
#include "characters/LevelCharacter.h"
#include "core/cards/GameCardSpell.h"
#include "core/lang/CultureFormat.h"
#include "core/lang/GRes.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/GameWidgets.h"

namespace {
std::string StatsLine(const LevelCharacter* c) {
    if (!c) return {};
    return CultureFormat::FormatString(GRes::GetString("gameCharStats"),
                                       {c->Name, std::to_string(c->CurrentHealthPoints()),
                                        std::to_string(c->GetMaxHealthPoints()),
                                        std::to_string(c->CurrentAttackOrSearchActions()),
                                        std::to_string(c->CurrentMovementSteps())});
}
}  // namespace

GameActionBarPanel* GameActionBarPanel::Create(eng::GameObject* canvas, GameScene& scene) {
    eng::GameObject* bar = GameWidgets::Box("ActionBar", canvas, {0.5f, 1.0f}, {600.0f, 110.0f}, {-60.0f, -10.0f},
                                            {0.0f, 0.0f, 0.0f, 0.45f});
    auto* panel = bar->AddComponent<GameActionBarPanel>();
    panel->scene = &scene;
    const glm::vec2 size{180.0f, 54.0f};
    panel->searchButton = GameWidgets::Button("Search", bar, GRes::GetString("gameSearch"), {0.0f, 1.0f}, size,
                                              {15.0f, -10.0f}, [panel] { panel->SearchTapped.Raise(); });
    panel->spellsButton = GameWidgets::Button("Spells", bar, GRes::GetString("gameSpells"), {0.0f, 1.0f}, size,
                                              {210.0f, -10.0f}, [panel] {
                                                  if (LevelCharacter* hero = panel->ActiveHero()) {
                                                      const auto spells = hero->GetCastableSpells(false);
                                                      if (!spells.empty()) panel->SpellTapped.Raise(spells.front());
                                                  }
                                              });
    panel->inventoryButton = GameWidgets::Button("Inventory", bar, "", {0.0f, 1.0f}, size, {405.0f, -10.0f},
                                                 [panel] { panel->InventoryTapped.Raise(); });
    eng::GameObject* line = eng::GameObject::Create("Stats", bar);
    line->AddComponent<eng::RectTransform>()->SetAnchoredBox({0.5f, 0.0f}, {590.0f, 36.0f}, {0.0f, 6.0f});
    panel->stats = GameWidgets::Label(line, "", 20.0f);
    for (int i = 0; i < EFFECTS_COUNT; ++i) {
        const float left = 150.0f * static_cast<float>(i);
        panel->effectButtons.emplace_back(GameWidgets::Button(
            "EnemyEffect" + std::to_string(i), bar, "", {0.0f, 0.0f}, {140.0f, 34.0f}, {left, -40.0f}, [panel, i] {
                const LevelCharacter* enemy = panel->scene ? panel->scene->SelectedEnemy : nullptr;
                if (enemy && i < static_cast<int>(enemy->SpellEffects.size()))
                    panel->EffectTapped.Raise(enemy->SpellEffects[static_cast<std::size_t>(i)]);
            }));
    }
    // Beside the bar, short of the End Turn button.
    panel->turnsCounter = GameWidgets::Box("TurnsCount", bar, {1.0f, 1.0f}, {160.0f, 50.0f}, {170.0f, 0.0f},
                                           {0.0f, 0.0f, 0.0f, 0.45f});
    panel->turnsText = GameWidgets::Label(panel->turnsCounter.Get(), "", 22.0f);
    panel->turnsCounter->SetActive(false);
    panel->UpdateEnabledActions();
    return panel;
}

LevelCharacter* GameActionBarPanel::ActiveHero() const {
    if (!scene || !scene->IsGamePlaying() || !scene->IsPlayerTurn()) return nullptr;
    LevelCharacter* hero = scene->SelectedHero;
    return hero && hero->Status == GVConsts::CharStatuses::Normal ? hero : nullptr;
}

const LevelCharacter* GameActionBarPanel::ShownHero() const {
    return scene && scene->IsGamePlaying() ? scene->SelectedHero : nullptr;
}

const LevelCharacter* GameActionBarPanel::ShownEnemy() const {
    return scene && scene->IsGamePlaying() ? scene->SelectedEnemy : nullptr;
}

bool GameActionBarPanel::IsInventoryVisible() const {
    const LevelCharacter* hero = ActiveHero();
    return hero && hero->IsHero && !hero->IsTransformed;
}

bool GameActionBarPanel::IsSearchVisible() const {
    return IsInventoryVisible() && scene->level && ActiveHero()->HasAttackOrSearchActions() &&
           LevelActions::IsSearchSecretsOrTreasuresAllowed(*scene->level, *ActiveHero());
}

bool GameActionBarPanel::IsCastSpellVisible() const {
    const LevelCharacter* hero = ActiveHero();
    return hero && hero->HasAttackOrSearchActions() && hero->HasCastableSpells(false);
}

void GameActionBarPanel::UpdateEnabledActions() {
    if (searchButton) searchButton->SetActive(IsSearchVisible());
    if (spellsButton) spellsButton->SetActive(IsCastSpellVisible());
    if (!inventoryButton) return;
    const bool inventory = IsInventoryVisible();
    inventoryButton->SetActive(inventory);
    if (!inventory) return;
    const LevelCharacter* hero = ActiveHero();
    GameWidgets::SetCaption(inventoryButton.Get(),
                            CultureFormat::FormatString(GRes::GetString("gameInventory"),
                                                        {std::to_string(hero->Items.size()),
                                                         std::to_string(hero->GetCurrentMaxItemsCount())}));
    GameWidgets::SetInteractable(inventoryButton.Get(), !hero->Items.empty());
}

void GameActionBarPanel::UpdateCharsStats() {
    if (!stats || !scene) return;
    const std::string hero = StatsLine(ShownHero()), enemy = StatsLine(ShownEnemy());
    stats->Value = hero.empty() || enemy.empty() ? hero + enemy : hero + "   |   " + enemy;
    const LevelCharacter* shown = ShownEnemy();
    const std::size_t effects = shown ? shown->SpellEffects.size() : 0;
    for (std::size_t i = 0; i < effectButtons.size(); ++i) {
        if (!effectButtons[i]) continue;
        effectButtons[i]->SetActive(i < effects && shown->SpellEffects[i]);
        if (i < effects && shown->SpellEffects[i]) GameWidgets::SetCaption(effectButtons[i].Get(), shown->SpellEffects[i]->Name);
    }
}

void GameActionBarPanel::UpdateTurnsLimit(int currentTurn, int turnLimit) {
    if (!turnsCounter || !turnsText) return;
    turnsCounter->SetActive(turnLimit > 0);
    if (turnLimit <= 0) return;
    const int remaining = std::max(0, turnLimit - currentTurn);
    turnsText->Value = CultureFormat::FormatString(GRes::GetString("gameTurnsCount"), {std::to_string(remaining)});
    const bool low = remaining < LOW_TURNS_LEFT;
    turnsText->Color = low ? glm::vec4{1.0f, 0.0f, 0.0f, 0.85f} : glm::vec4{1.0f, 1.0f, 1.0f, 0.85f};
}

std::array<long long, 13> GameActionBarPanel::State() const {
    const LevelCharacter* hero = ShownHero();
    const LevelCharacter* enemy = ShownEnemy();
    const auto number = [](const LevelCharacter* c, int value) { return c ? static_cast<long long>(value) : -1LL; };
    return {reinterpret_cast<long long>(hero), reinterpret_cast<long long>(enemy), IsSearchVisible(),
            IsCastSpellVisible(), IsInventoryVisible(),
            number(hero, hero ? hero->CurrentHealthPoints() : 0),
            number(hero, hero ? hero->CurrentAttackOrSearchActions() : 0),
            number(hero, hero ? hero->CurrentMovementSteps() : 0),
            number(hero, hero ? static_cast<int>(hero->Items.size()) : 0),
            number(hero, hero ? hero->GetCurrentMaxItemsCount() : 0),
            number(enemy, enemy ? enemy->CurrentHealthPoints() : 0),
            number(enemy, enemy ? enemy->CurrentAttackOrSearchActions() : 0),
            number(enemy, enemy ? static_cast<int>(enemy->SpellEffects.size()) : 0)};
}

void GameActionBarPanel::Update() {
    const auto state = State();
    if (state == shownState) return;
    shownState = state;
    UpdateEnabledActions();
    UpdateCharsStats();
}
