#include "scenes/game/GameScene.h"

#include <algorithm>
#include <exception>

#include "board/AStarLevel.h"
#include "board/AStarPathFinder.h"
#include "board/CameraEngine.h"
#include "board/IGameSceneCallbacks.h"
#include "board/Level.h"
#include "board/LevelActions.h"
#include "board/LevelGestures.h"
#include "board/LevelHelper.h"
#include "board/LevelItem.h"
#include "board/LevelMoves.h"
#include "board/LevelTurns.h"
#include "characters/AIEngine.h"
#include "characters/CharacterEffects.h"
#include "characters/CharacterHealth.h"
#include "context/CharacterSetup.h"
#include "characters/CharacterSounds.h"
#include "characters/CharacterTurns.h"
#include "characters/CharacterVisual.h"
#include "characters/CharacterWalk.h"
#include "characters/CombatHandler.h"
#include "characters/Enemy.h"
#include "characters/Hero.h"
#include "characters/ItemHandler.h"
#include "characters/ItemSearchHandler.h"
#include "characters/LevelCharacter.h"
#include "characters/MovementHandler.h"
#include "characters/SpellHandler.h"
#include "characters/TrapHandler.h"
#include "context/AchievementContext.h"
#include "context/DungeonStatus.h"
#include "context/GVContext.h"
#include "core/GVGameContext.h"
#include "core/cards/GameCardEquipment.h"
#include "core/cards/GameCardItem.h"
#include "core/cards/GameCardSpell.h"
#include "core/records/GameSettings.h"
#include "context/QuestStatus.h"
#include "context/SaveSlotStatus.h"
#include "engine/core/Log.h"
#include "context/DungeonStatus.h"
#include "core/lang/GRes.h"
#include "context/GameSlots.h"
#include "core/storage/ObjectHelper.h"
#include "context/SaveSlotStatus.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputContext.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/World.h"
#include "engine/scene3d/CameraRig.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FloatingTextEmitter.h"
#include "scenes/game/AutoPlayRules.h"
#include "scenes/ConfirmDialog.h"
#include "scenes/game/GameSceneBuilder.h"
#include "context/SceneContext.h"
#include "scenes/SettingsDialog.h"
#include "scenes/UIHelper.h"
#include "scenes/game/DicePanel.h"
#include "scenes/game/GameActionBarPanel.h"
#include "scenes/game/GameCameraControls.h"
#include "scenes/game/GameCardWindow.h"
#include "scenes/game/GameHud.h"
#include "scenes/game/GameInventoryPanel.h"
#include "scenes/game/GameMusic.h"
#include "scenes/game/GamePausedDialog.h"
#include "scenes/game/GameSaveHelper.h"
#include "scenes/game/GameSpellListPanel.h"
#include "scenes/game/MovementDicePanel.h"
#include "scenes/game/GameStartPanel.h"
#include "scenes/game/GameToastPanel.h"
#include "scenes/game/LevelEndWindow.h"
#include "scenes/game/LevelGameOverWindow.h"

using Statuses = GVConsts::GameStatuses;
using ItemTypes = GVConsts::LevelItemTypes;

namespace {
eng::Ref<GameScene> live;

constexpr int XAUTO_MAX_SEARCH_DISTANCE = 2500;
}  // namespace

// What the board and the characters ask of the scene, passed on to the live scene.
class GameScene::Callbacks : public IGameSceneCallbacks {
public:
    explicit Callbacks(GameScene& owner) : scene(owner) {}

    bool IsCpuHandled() override { return scene.IsCpuHandled(); }
    bool IsCharacterSelectable(LevelCharacter& c) override { return scene.IsCharacterSelectable(c); }
    void SelectCharacter(LevelCharacter& c, bool center) override { scene.SelectCharacter(c, center); }
    void UnselectCharacter(LevelCharacter& c) override { scene.UnselectCharacter(c); }
    void EndCpuTurn() override { scene.EndCpuTurn(); }
    void LevelCompleted() override { scene.LevelCompleted(); }
    void AllEnemiesKilled() override { scene.AllEnemiesKilled(); }
    void BossKilled(Enemy&) override { scene.BossKilled(); }
    void LevelFailed() override { scene.LevelFailed(); }
    void AttackEnemy(LevelCharacter& attacker, LevelCharacter& target, const std::string& animation,
                     GVConsts::AttackTypes type) override {
        scene.AttackEnemy(attacker, target, animation, type);
    }
    void CastEnemySpell(LevelCharacter& caster, LevelCharacter& target,
                        const std::shared_ptr<GameCardSpell>& spell) override {
        scene.CastEnemySpell(caster, target, spell);
    }
    void MoveEnemy(Enemy& enemy) override { scene.MoveEnemy(enemy); }
    void TriggerTrap(LevelCharacter& character, LevelItem& trap) override { scene.TriggerTrap(character, trap); }
    void AutoDisarmTrap(LevelCharacter& character, LevelItem& trap) override { scene.AutoDisarmTrap(character, trap); }
    void OpenItemDialog(const std::shared_ptr<GameCardItem>& card) override { scene.OpenItemDialog(card); }
    void DropRewardForKill(LevelCharacter* attacker, Enemy& enemy) override { scene.DropRewardForKill(attacker, enemy); }
    void AddFoundEquipment(const std::shared_ptr<GameCardEquipment>& card) override { scene.AddFoundEquipment(card); }
    void UpdateEnabledActions() override { scene.UpdateEnabledActions(); }
    void HighlightsCleared() override { scene.HighlightsCleared(); }
    void AddPlayerGold(int amount) override {
        IGameSceneCallbacks::AddPlayerGold(amount);
        scene.LevelGold += amount;
    }
    void RecordEnemyKilled(Enemy& enemy) override {
        IGameSceneCallbacks::RecordEnemyKilled(enemy);
        ++scene.LevelKills;
        ++scene.autoStats.XASKilledEnemies[enemy.Name];
    }
    std::string EvokeCreature(LevelCharacter& caster, GVConsts::EnemiesTypes type, int turns,
                              const std::vector<std::string>& effects, const std::string& animation) override {
        return scene.EvokeCreature(caster, type, turns, effects, animation);
    }
    void PlaySound(const std::string& name) override { scene.PlaySfx(name); }
    void ShowToast(const std::string& key, float seconds) override { scene.ShowToastMessage(key, seconds, false); }
    void ShowToastMessage(const std::string& key, float seconds, bool playSfx) override {
        scene.ShowToastMessage(key, seconds, playSfx);
    }
    bool IsPlayerTurn() override { return scene.IsPlayerTurn(); }
    LevelCharacter* GetSelectedHero() override { return scene.SelectedHero; }
    void MoveCharacter(LevelSquare& square) override { scene.MoveCharacter(square); }
    void AttackEnemy(LevelCharacter& enemy, const std::string& animation, GVConsts::AttackTypes type) override {
        scene.AttackEnemy(enemy, animation, type);
    }
    void CastSpellOnTarget(LevelCharacter& target) override { scene.CastSpellOnTarget(target); }
    void PassItemToTarget(LevelCharacter& target) override { scene.PassItemToTarget(&target); }
    void SearchItem(LevelItem& item) override { scene.SearchItem(item); }
    void DisarmTrap(LevelItem& item) override { scene.DisarmTrap(item); }
    void HandleException(const std::string& what) override { eng::Log::Error("Error: " + what); }

private:
    GameScene& scene;
};

GameScene* GameScene::Instance() { return live.Get(); }

void GameScene::SetLevel(std::shared_ptr<EditorQuestInfo> questInfo, EditorLevelInfo info,
                         std::vector<std::shared_ptr<LevelCharacter>> heroes) {
    quest = std::move(questInfo);
    levelInfo = std::move(info);
    party = std::move(heroes);
    hasGivenLevel = true;
}

void GameScene::Awake() {
    BaseUIScene::Awake();
    live = this;
    // The game context is up now: the scene follows the player's saved settings.
    settings = SceneContext::Settings();
    // The characters' rules build and restore the board's characters (statistics, cards, figures).
    CharacterSetup::Install();
    callbacks = std::make_shared<Callbacks>(*this);
    IGameSceneCallbacks::Install(callbacks);
    CreateCharacterFeedback();
}

void GameScene::OnDestroy() {
    eng::Log::Info("GAMESCENE - OnDestroy");
    eng::Time::SetTimeScale(1.0f);
    eng::Log::Info("- SET TIME SCALE 1");
    if (live.Get() == this) live.Reset();
    if (&IGameSceneCallbacks::Current() == callbacks.get()) IGameSceneCallbacks::Install(nullptr);
    CharacterVisual::Install(nullptr);
    CharacterSounds::Install(nullptr);
    CharacterSounds::Settings = nullptr;
    CharacterWalk::Settings = nullptr;
    GVContext::IsTestAutoStart = false;
    level = nullptr;
    turns = nullptr;
}

void GameScene::FocusCamera() {
    if (!cameraRig) return;
    cameraRig->Focus = {level->CameraMapCenter.x, 0.0f, level->CameraMapCenter.y};
    if (!level->Heroes.empty()) {
        const auto& hero = level->Heroes.front();
        cameraRig->Focus = turns->Walker(*hero).Position;
        cameraRig->Target = CharacterVisual::FigureOf(*hero);
    }
}

// --- statuses

bool GameScene::IsGamePlaying() const {
    return Status != Statuses::GameComplete && Status != Statuses::GameOver && Status != Statuses::Exited;
}

bool GameScene::IsCharacterSelectable(const LevelCharacter&) const { return Status == Statuses::PlayerTurn; }

// --- turn cycle

void GameScene::BeginPlayerTurn(bool isFromSavedGame, bool showToast, bool showMovementDiceSpin) {
    if (!IsGamePlaying()) return;
    Status = Statuses::PlayerTurn;
    UpdateEnabledActions();
    if (SelectedEnemy) UnselectCharacter(*SelectedEnemy);
    if (showToast) ShowToastMessage("gamePlayerTurn", 1.4f, false);
    if (!isFromSavedGame) MovementHandler::CalculateResult(level->Heroes);
    if (!isFromSavedGame && showMovementDiceSpin) SpinMovementDice();
    turns->BeginPlayerTurn(isFromSavedGame);
}

void GameScene::EndPlayerTurn() {
    if (!IsGamePlaying()) return;
    try {
        if (turns->IsAnyCharacterMoving()) {
            ShowToastMessage("gameWaitCharsMoving", 1.5f, true);
            return;
        }
        turns->EndPlayerTurn();
        HideAllPanels(true);
        if (CheckTurnsLimit()) BeginCpuTurn(false);
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void GameScene::BeginCpuTurn(bool isFromSavedGame) {
    if (!IsGamePlaying()) return;
    Status = Statuses::CpuTurn;
    if (SelectedHero) UnselectCharacter(*SelectedHero);
    UpdateEnabledActions();
    if (turns->HasPlayingEnemies()) ShowToastMessage("gameCpuTurn", 0.8f, false);
    turns->BeginCpuTurn(isFromSavedGame);
}

void GameScene::EndCpuTurn() {
    HideAllPanels(true);
    BeginPlayerTurn(false, true, true);
}

void GameScene::ContinueCpuTurn() {
    if (turns && IsGamePlaying()) turns->ContinueCpuTurnAction();
}

bool GameScene::CheckTurnsLimit() {
    try {
        if (level->TurnsLimit <= 0) return true;
        if (actionsPanel) actionsPanel->UpdateTurnsLimit(level->CurrentTurn, level->TurnsLimit);
        if (level->CurrentTurn < level->TurnsLimit) return true;
        LevelFailed();
        return false;
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error checking turns limit: ") + e.what());
        return true;
    }
}

// --- selection

void GameScene::SelectCharacter(LevelCharacter& character, bool centerOnChar) {
    if (character.IsMonster()) {
        SelectedEnemy = &character;
        if (centerOnChar) CameraEngine::CenterOnCharacter(character);
        return;
    }
    if (Status != Statuses::PlayerTurn && Status != Statuses::GuestTurn) return;
    if (character.Status != GVConsts::CharStatuses::Normal) return;
    turns->UnselectAllCharacters(true, false);
    SelectedHero = &character;
    character.SetIsSelected(true);
    if (centerOnChar) CameraEngine::CenterOnCharacter(character);
    // What the hero can do is what the board's taps act on.
    if (Status == Statuses::PlayerTurn) LevelMoves::HighlightPlayerActions(*level, character);
}

void GameScene::UnselectCharacter(LevelCharacter& character) {
    if (Status == Statuses::CpuTurn || Status == Statuses::GuestTurn) CameraEngine::StopFollowingCharacter(character);
    if (character.IsMonster()) {
        if (SelectedEnemy == &character) SelectedEnemy = nullptr;
    } else if (SelectedHero && SelectedHero->CharId == character.CharId) {
        SelectedHero->SetIsSelected(false);
        SelectedHero = nullptr;
        if (Status == Statuses::PlayerTurn) LevelMoves::ClearTileHighlights(*level);
    }
}

// --- hero and enemy actions

void GameScene::AttackEnemy(LevelCharacter& enemy, const std::string& attackerAnimation,
                            GVConsts::AttackTypes attackType) {
    if (!SelectedHero) return;
    SelectCharacter(enemy, false);
    AttackEnemy(*SelectedHero, enemy, attackerAnimation, attackType);
    CheckGameHelp(2.0f, {"gamedice"});
}

void GameScene::AttackEnemy(LevelCharacter& attacker, LevelCharacter& enemy, const std::string& attackerAnimation,
                            GVConsts::AttackTypes attackType) {
    try {
        CombatHandler handler(&attacker, &enemy, attackType);
        AttackEnemy(attacker, enemy, attackerAnimation, attackType, handler, true);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
        // The CPU turn never stalls: a failed enemy attack still hands back to the board.
        if (Status == Statuses::CpuTurn) ContinueCpuTurnAfter(true);
    }
}

void GameScene::AttackEnemy(LevelCharacter& attacker, LevelCharacter& enemy, const std::string& attackerAnimation,
                            GVConsts::AttackTypes /*attackType*/, const CombatHandler& handler, bool isHandleTurns) {
    bool killed = false;
    try {
        FaceTowards(attacker, enemy.Row, enemy.Col);
        if (!settings.IsDiceHidden) {
            HideAllPanels(true);
            if (panelDiceCombat) panelDiceCombat->SpinAttackDice(handler);
        }
        killed = ApplyAttackOutcome(attacker, enemy, handler, attackerAnimation);
        CharacterTurns::SetHasAttacked(attacker);
        if (IsPlayerTurn() && !attacker.IsMonster() && attacker.IsSelected()) RefreshHeroActions(attacker);
        UpdateCharsStatsAndActions();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
    if (isHandleTurns) {
        if (Status == Statuses::CpuTurn) {
            ContinueCpuTurnAfter(true);
        } else if (IsPlayerTurn() && killed && SelectedHero && SelectedHero->Status == GVConsts::CharStatuses::Normal) {
            RefreshHeroActions(*SelectedHero);
        }
    }
    AchievementContext::DiceRolled();
}

bool GameScene::ApplyAttackOutcome(LevelCharacter& attacker, LevelCharacter& enemy, const CombatHandler& handler,
                                   const std::string& attackerAnimation) {
    const bool isGuarded = CharacterHealth::IsDefendingAttack(enemy);
    ShowAttack(attacker, enemy, handler, attackerAnimation, isGuarded);
    // A guard of the target, a miss and a dodge each leave the target untouched.
    if (isGuarded || handler.IsMissHit || handler.IsDodgeAttack) return false;
    // A damage of 0 is no miss: nothing is removed, but a stun and a critical hit still count.
    const int damage = handler.AttackResult - handler.DefenseResult;
    LevelCharacter& defender = handler.CharDefense ? *handler.CharDefense : enemy;
    LevelCharacter* striker = handler.CharAttack ? handler.CharAttack : &attacker;
    const bool killed = turns->RemoveCharacterLife(defender, striker, damage, attackerAnimation);
    if (handler.IsDefenderStunned && !killed) CharacterHealth::Stun(enemy, attackerAnimation);
    if (handler.IsCriticalHit) CharacterEffects::CreateEffectCritical(*striker, attackerAnimation);
    if (damage > 0) turns->HandleSuccessfulAttackEffects(*striker, defender, damage, attackerAnimation);
    return killed;
}

void GameScene::MoveCharacter(LevelSquare& square) {
    if (!SelectedHero) return;
    LevelActions::MoveCharacter(*level, *SelectedHero, square);
    LevelMoves::ClearTileHighlights(*level);
    UpdateEnabledActions();
}

void GameScene::MoveEnemy(Enemy& enemy) { MoveEnemy(enemy, enemy.AI->GetMovePath()); }

void GameScene::MoveEnemy(Enemy& enemy, const std::vector<BoardCell>& movePath) {
    // The board goes on when the walk ends; an empty path ends on the next frame.
    turns->Walker(enemy).MoveCharacter(movePath);
    CharacterTurns::SetMoveComplete(enemy);
}

void GameScene::actionsPanel_SpellTapped(const std::shared_ptr<GameCardSpell>& spell) {
    if (!spell || !IsPlayerTurn() || !SelectedHero || !SelectedHero->HasAttackOrSearchActions()) return;
    OpenHeroSpellDialog(spell);
}

void GameScene::OpenHeroSpellDialog(const std::shared_ptr<GameCardSpell>& spell) {
    auto* hero = dynamic_cast<Hero*>(SelectedHero);
    if (!hero || !heroSpellsDialog) return;
    try {
        if (heroSpellsDialog->IsOpen()) heroSpellsDialog->HideImmediate();
        heroSpellsDialog->Init(*hero, spell);
        heroSpellsDialog->Show();
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void GameScene::HeroSpellsDialog_OnCastClicked(const std::shared_ptr<GameCardSpell>& spell) {
    try {
        if (spell && IsPlayerTurn() && SelectedHero && SelectedHero->HasAttackOrSearchActions()) {
            LevelCharacter& hero = *SelectedHero;
            if (spell->IsSelfCastedOnly()) {
                CastSpellOnTarget(hero, hero, spell);
            } else if (LevelMoves::HighlightSpellTargets(*level, hero, *spell)) {
                selectedSpell = spell;
                ShowToastMessage("gameToastTarget", 1.5f, true);
            } else {
                RefreshHeroActions(hero);
                ShowToastMessage("gameNoSpellTargets", 1.3f, true);
            }
        }
        if (heroSpellsDialog) heroSpellsDialog->Hide();
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void GameScene::CastSpellOnTarget(LevelCharacter& target) {
    if (const auto spell = selectedSpell) CastSpellOnTarget(target, spell);
}

void GameScene::CastSpellOnTarget(LevelCharacter& target, const std::shared_ptr<GameCardSpell>& spell) {
    if (SelectedHero) CastSpellOnTarget(*SelectedHero, target, spell);
}

void GameScene::CastSpellOnTarget(LevelCharacter& caster, LevelCharacter& target,
                                  const std::shared_ptr<GameCardSpell>& spell) {
    std::optional<SpellHandlerDiceResult> dice;
    try {
        if (spell) dice = SpellHandler::GetSpellDiceResult(caster, &target, *spell);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
    CastSpell(caster, target, spell, dice, true);
}

void GameScene::CastSpell(LevelCharacter& caster, LevelCharacter& target, const std::shared_ptr<GameCardSpell>& spell,
                          const std::optional<SpellHandlerDiceResult>& spellDiceResult, bool isHandleTurns) {
    using Results = SpellHandler::SpellHandlerResults;
    Results result = Results::None;
    try {
        if (!spell) throw std::runtime_error("no spell to cast");
        SpellHandler handler;
        result = handler.HandleSpellEffects(*level, caster, &target, spell, spellDiceResult);
        // A refused cast (a return to normal form on a hero who is not transformed) costs nothing.
        if (result != Results::Refused) {
            turns->HandleSuccessfulSpellEffects(caster);
            if (result == Results::RollDices) {
                if (!settings.IsDiceHidden) {
                    HideAllPanels(true);
                    if (panelDiceSpell) panelDiceSpell->SpinSpellDice(handler);
                }
                AchievementContext::DiceRolled();
            }
            CharacterTurns::SetHasCastSpell(caster, handler.IsAllowedMoreMovements);
            CharacterTurns::RemoveCastedSpell(caster, *spell);
        } else if (caster.IsMonster()) {
            // An enemy would choose the refused spell again and again: it ends its turn instead.
            CharacterTurns::ConsumeAllActions(caster);
        }
        if (IsPlayerTurn() && !caster.IsMonster() && caster.IsSelected()) {
            RefreshHeroActions(caster);
            UpdateCharsStatsAndActions();
        }
        selectedSpell.reset();
        if (result != Results::Refused && !caster.IsMonster()) {
            AchievementContext::SpellCasted();
            GVContext::StatsIncreaseSpellsUsed();
        }
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
        selectedSpell.reset();
        // An enemy whose spell failed would choose it again: it ends its turn instead.
        if (caster.IsMonster()) CharacterTurns::ConsumeAllActions(caster);
    }
    if (isHandleTurns && Status == Statuses::CpuTurn) ContinueCpuTurnAfter(result == Results::RollDices);
}

void GameScene::CastEnemySpell(LevelCharacter& caster, LevelCharacter& target,
                               const std::shared_ptr<GameCardSpell>& spell) {
    try {
        OpenEnemySpellDialog(spell, true, true);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
    DoCastEnemySpell(caster, target, spell);
}

void GameScene::DoCastEnemySpell(LevelCharacter& caster, LevelCharacter& target,
                                 const std::shared_ptr<GameCardSpell>& spell) {
    // The card is shown for a moment before the cast; the characters are looked up again then, as either may be
    // gone by that time.
    const std::string casterId = caster.CharId, targetId = target.CharId;
    Invoke("DoCastEnemySpell", ENEMY_SPELL_SHOW_TIME, [this, casterId, targetId, spell] {
        LevelCharacter* c = turns->GetCharacterById(casterId);
        LevelCharacter* t = turns->GetCharacterById(targetId);
        if (c && c->IsPlaying() && t) {
            CastSpellOnTarget(*c, *t, spell);
            return;
        }
        eng::Log::Error("Error: the enemy spell's caster or target is gone");
        if (c) CharacterTurns::ConsumeAllActions(*c);
        if (Status == Statuses::CpuTurn) ContinueCpuTurnAfter(false);
    });
}

void GameScene::OpenEnemySpellDialog(const std::shared_ptr<GameCardSpell>& spell, bool playSfx, bool isEnemySpellCast) {
    if (!spell) return;
    if (panelEnemySpellDetails) {
        if (panelEnemySpellDetails->IsOpen()) panelEnemySpellDetails->HideImmediate();
        panelEnemySpellDetails->SetCard(*spell, isEnemySpellCast ? GameCardWindow::Modes::GameEnemySpell
                                                                 : GameCardWindow::Modes::GameInfoSpell);
        panelEnemySpellDetails->Show();
    }
    if (playSfx) PlaySfx("sfx-game-enemy-spell", 0.95f);
}

void GameScene::SearchRoom() {
    try {
        SearchRoom(GetSearchRoomResult(), false);
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

std::optional<ItemSearchHandlerResult> GameScene::GetSearchRoomResult() {
    if (!IsPlayerTurn() || !SelectedHero) return std::nullopt;
    const auto squares = LevelActions::SearchSecretsAndTreasures(*level, *SelectedHero);
    if (squares.empty()) return std::nullopt;
    auto result = ItemSearchHandler::GetRewardForSearchArea(*SelectedHero);
    const BoardCell& drop = squares[static_cast<std::size_t>(GVGameContext::Rnd.Range(0, static_cast<int>(squares.size())))];
    result.DropRow = drop[0];
    result.DropCol = drop[1];
    return result;
}

void GameScene::SearchRoom(const std::optional<ItemSearchHandlerResult>& result, bool searchSecretsAndTreasures) {
    if (!SelectedHero) return;
    LevelCharacter& hero = *SelectedHero;
    if (searchSecretsAndTreasures) LevelActions::SearchSecretsAndTreasures(*level, hero);
    if (result) DropCard(result->DropRow, result->DropCol, NewRewardCard(*result), &hero);
    CharacterTurns::SetHasSearchedArea(hero);
    CharacterEffects::SearchedAreaFeedback(hero);
    RefreshHeroActions(hero);
}

void GameScene::SearchItem(LevelItem& item) {
    if (!SelectedHero) return;
    try {
        SearchItem(item, ItemSearchHandler::GetRewardForSearchItem(*SelectedHero, item));
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void GameScene::SearchItem(LevelItem& item, const ItemSearchHandlerResult& searchResult) {
    if (!SelectedHero) return;
    try {
        LevelCharacter& hero = *SelectedHero;
        const auto keep = SharedItem(item);  // the item may leave the board below
        const auto key = item.RequiredKeyType > 0 ? hero.GetItemByRequiredKey(item.RequiredKeyType) : nullptr;
        FaceTowards(hero, item.Row, item.Col);
        HandleSearchResult(searchResult, true);
        CharacterEffects::SearchedItemFeedback(hero);
        if (key) std::erase(hero.Items, key);
        if (item.ItemType == ItemTypes::chest && !LevelHelper::IsItemHolder(&item)) LevelActions::RemoveItem(*level, item);
        RefreshHeroActions(hero);
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void GameScene::HandleSearchResult(const ItemSearchHandlerResult& searchResult, bool showDialogForEmpty) {
    const auto card = NewRewardCard(searchResult);
    if (auto equipment = std::dynamic_pointer_cast<GameCardEquipment>(card)) {
        AddFoundEquipment(equipment);
        OpenItemDialog(card);
        PlaySfx("sfx-game-item-found");
        return;
    }
    if (!card) {
        if (!showDialogForEmpty) return;
        OpenItemDialog(std::make_shared<GameCardItem>(GVConsts::ItemCardTypes::EmptyChest, 0));
        PlaySfx("sfx-game-item-found");
        return;
    }
    if (!SelectedHero) return;
    LevelCharacter& hero = *SelectedHero;
    auto item = std::static_pointer_cast<GameCardItem>(card);
    if (!LevelHelper::IsItemAddedToInventory(item->ItemType)) {
        // Gold and monsters act at once.
        OpenItemDialog(card);
        HandleItemEffects(hero, hero, item, false);
        PlaySfx("sfx-game-item-found");
    } else if (!hero.HasSpaceForMoreItems()) {
        DropCard(hero.Row, hero.Col, card, &hero);
        ShowToastMessage("gameInventoryFull", 2.0f, true);
    } else {
        hero.Items.push_back(item);
        GVContext::StatsIncreaseItemsFound();
        OpenItemDialog(card);
        PlaySfx("sfx-game-item-found");
    }
}

void GameScene::OpenItemDialog(const std::shared_ptr<GameCard>& item) {
    if (!item || !panelPickupItemDetails) return;
    if (panelPickupItemDetails->IsOpen()) panelPickupItemDetails->HideImmediate();
    panelPickupItemDetails->SetCard(*item, GameCardWindow::Modes::GamePickup);
    panelPickupItemDetails->Show();
}

void GameScene::DisarmTrap(LevelItem& item) {
    if (!SelectedHero) return;
    try {
        if (SelectedHero->CanPassOverTraps()) {
            DisarmTrap(item, nullptr);
        } else {
            TrapHandler handler(*SelectedHero);
            DisarmTrap(item, &handler);
        }
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void GameScene::DisarmTrap(LevelItem& item, const TrapHandler* handler) {
    if (!SelectedHero) return;
    LevelCharacter& hero = *SelectedHero;
    const auto keep = SharedItem(item);
    FaceTowards(hero, item.Row, item.Col);
    if (!handler) {
        AutoDisarmTrap(hero, item);
        RefreshHeroActions(hero);
        return;
    }
    if (!settings.IsDiceHidden) {
        HideAllPanels(true);
        if (panelDiceDisarm) panelDiceDisarm->SpinDisarmDice(*handler);
    }
    CharacterTurns::SetHasAttacked(hero);
    UpdateEnabledActions();
    switch (handler->DisarmResult.Result) {
        case GVConsts::DisarmDieResult::Explode:
            LevelActions::RemoveTrap(*level, item, true);
            CharacterEffects::CreateEffectTrap(hero);
            turns->RemoveCharacterLife(hero, nullptr, LevelHelper::GetTrapDamage(true), {});
            UpdateCharsStatsAndActions();
            AchievementContext::TrapArmed();
            break;
        case GVConsts::DisarmDieResult::Disarm:
            LevelActions::RemoveTrap(*level, item, false);
            CharacterHealth::IncreasePlayerGold(&hero, LevelHelper::GetGoldPerDisarmTrap(&hero, false), 0.1f);
            CharacterEffects::CreateEffectDisarmTrap(hero);
            AchievementContext::TrapDisarmed();
            break;
        default:  // the attempt failed; the trap stays
            CharacterEffects::CreateEffectMiss(hero, {});
            break;
    }
    RefreshHeroActions(hero);
    AchievementContext::DiceRolled();
}

void GameScene::AutoDisarmTrap(LevelCharacter& character, LevelItem& item) {
    LevelActions::RemoveTrap(*level, item, false);
    CharacterHealth::IncreasePlayerGold(&character, LevelHelper::GetGoldPerDisarmTrap(&character, true), 0.1f);
    CharacterEffects::CreateEffectDisarmTrap(character);
    AchievementContext::TrapDisarmed();
}

void GameScene::TriggerTrap(LevelCharacter& character, LevelItem& item) {
    const auto keep = SharedItem(item);
    CharacterEffects::CreateEffectTrap(character);
    turns->RemoveCharacterLife(character, nullptr, LevelHelper::GetTrapDamage(false), {});
    LevelActions::RemoveTrap(*level, item, true);
    if (character.IsMonster()) return;
    CharacterTurns::ConsumeAllActions(character);
    if (SelectedHero == &character) {
        RefreshHeroActions(character);
        UpdateCharsStatsAndActions();
    }
    AchievementContext::TrapArmed();
}

void GameScene::actionsPanel_InventoryTapped() {
    try {
        auto* hero = dynamic_cast<Hero*>(SelectedHero);
        if (!hero || !panelInventory) return;
        panelInventory->SetHero(hero);
        panelInventory->Show();
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void GameScene::UseItemOnTarget(LevelCharacter* target, const std::shared_ptr<GameCardItem>& item) {
    try {
        // A refused item keeps its card; the player is told why nothing happened.
        if (target && SelectedHero && item && !HandleItemEffects(*SelectedHero, *target, item, true))
            ShowToastMessage("gameItemEffectActive", 1.5f, true);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
}

bool GameScene::HandleItemEffects(LevelCharacter& user, LevelCharacter& target,
                                  const std::shared_ptr<GameCardItem>& item, bool removeCard) {
    const auto result = ItemHandler::HandleItemEffects(*level, target, *item);
    if (result == ItemHandler::ItemHandlerResults::Refused) return false;
    if (result == ItemHandler::ItemHandlerResults::SpawnEnemy) {
        SpawnCreature(target, item->SpawnEnemyType, false, 0.5f, {});
        PlaySfx("sfx-game-spawn-enemy");
    }
    if (removeCard) {
        std::erase(user.Items, item);
        PlaySfx(item->SfxName);
        GVContext::StatsIncreaseItemsUsed();
    }
    RefreshHeroActions(user);
    UpdateCharsStatsAndActions();
    return true;
}

bool GameScene::HighlightItemTargets(LevelCharacter* character, const std::shared_ptr<GameCardItem>& item) {
    if (!item || !character || !IsPlayerTurn()) return false;
    try {
        if (LevelMoves::HighlightItemTargets(*level, *character)) {
            selectedItem = item;
            ShowToastMessage("gameToastTarget", 1.5f, true);
            return true;
        }
        RefreshHeroActions(*character);
    } catch (const std::exception& e) {
        HandleException(e);
    }
    return false;
}

void GameScene::PassItemToTarget(LevelCharacter* target) {
    const auto item = selectedItem;
    if (!item) return;
    try {
        if (target && SelectedHero) {
            if (target->HasSpaceForMoreItems()) {
                std::erase(SelectedHero->Items, item);
                target->Items.push_back(item);
            } else {
                ShowToastMessage("gameInventoryFull", 2.0f, true);
            }
            RefreshHeroActions(*SelectedHero);
        }
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
    selectedItem.reset();
}

bool GameScene::DropCharacterItem(LevelCharacter& character, const std::shared_ptr<GameCard>& card) {
    if (!card || !LevelActions::DropCardItem(*level, character.Row, character.Col, card)) return false;
    std::erase_if(character.Items, [&](const auto& held) { return held == card; });
    return true;
}

std::optional<ItemSearchHandlerResult> GameScene::GetRewardForKill(LevelCharacter* attacker, Enemy& enemy) {
    // A death with no attacker draws with no luck: an enemy wears nothing that adds any.
    const LevelCharacter& finder = attacker ? *attacker : static_cast<const LevelCharacter&>(enemy);
    const bool isBoss = enemy.IsEnemyBoss;
    return ItemSearchHandler::GetRewardForKill(finder, !isBoss, isBoss, enemy.RewardCardId);
}

void GameScene::DropRewardForKill(LevelCharacter* attacker, Enemy& enemy) {
    try {
        const auto result = GetRewardForKill(attacker, enemy);
        if (result) DropCard(enemy.Row, enemy.Col, NewRewardCard(*result), attacker);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
}

void GameScene::DropRewardForKill(Enemy& enemy, const std::optional<ItemSearchHandlerResult>& result) {
    try {
        if (result) DropCard(enemy.Row, enemy.Col, NewRewardCard(*result), nullptr);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
}

std::string GameScene::EvokeCreature(LevelCharacter& evokerChar, GVConsts::EnemiesTypes enemyType, int evokeTurns,
                                     const std::vector<std::string>& targetEffects,
                                     const std::string& evokerAnimation) {
    const std::string id = LevelActions::EvokeCreature(*level, GVGameContext::NewGuid(), evokerChar, enemyType, evokeTurns);
    if (LevelCharacter* creature = id.empty() ? nullptr : turns->GetCharacterById(id))
        CharacterEffects::ShowCreatureArrival(*creature, evokerChar, targetEffects, evokerAnimation);
    return id;
}

std::shared_ptr<Enemy> GameScene::SpawnCreature(LevelCharacter& evokerChar, GVConsts::EnemiesTypes spawnEnemyType,
                                                bool isHeroCreature, float pctLifePoints,
                                                const std::string& evokerAnimation) {
    auto creature = LevelActions::SpawnCreature(*level, GVGameContext::NewGuid(), evokerChar, spawnEnemyType,
                                                isHeroCreature, pctLifePoints);
    if (creature) CharacterEffects::ShowCreatureArrival(*creature, evokerChar, {}, evokerAnimation);
    return creature;
}

void GameScene::AddFoundEquipment(const std::shared_ptr<GameCardEquipment>& equipment) {
    const auto& slot = GVContext::Slot;
    if (!equipment) return;
    if (!slot || !slot->QuestStatus || !slot->QuestStatus->PlayingDungeonStatus) {
        eng::Log::Error("Error: no dungeon in play keeps the equipment found: " + equipment->Name);
        return;
    }
    slot->QuestStatus->PlayingDungeonStatus->Equipments.push_back(equipment);
}

void GameScene::RefreshHeroActions(LevelCharacter& hero) {
    if (!IsPlayerTurn() || &hero != SelectedHero || !hero.IsPlaying()) return;
    LevelMoves::HighlightPlayerActions(*level, hero);
    UpdateEnabledActions();
}

void GameScene::ContinueCpuTurnAfter(bool hasRolledDices) {
    Invoke("ContinueCpuTurn", LevelHelper::GetAttackResultDelay(hasRolledDices, settings), [this] { ContinueCpuTurn(); });
}

std::shared_ptr<GameCard> GameScene::NewRewardCard(const ItemSearchHandlerResult& result) {
    if (result.IsEquipmentFound)
        return std::make_shared<GameCardEquipment>(result.FoundEquipmentType, result.IsEquipmentBaseVersion);
    if (result.FoundCardType == GVConsts::ItemCardTypes::EmptyChest) return nullptr;
    return std::make_shared<GameCardItem>(result.FoundCardType, result.FoundGoldAmount);
}

void GameScene::DropCard(int row, int col, const std::shared_ptr<GameCard>& card, LevelCharacter* hero) {
    if (!card || LevelActions::DropCardItem(*level, row, col, card)) return;
    if (auto equipment = std::dynamic_pointer_cast<GameCardEquipment>(card)) {
        AddFoundEquipment(equipment);
    } else if (auto item = std::dynamic_pointer_cast<GameCardItem>(card); item && hero) {
        hero->Items.push_back(item);
    } else {
        eng::Log::Error("Error: no square for a dropped card");
    }
}

std::shared_ptr<LevelItem> GameScene::SharedItem(const LevelItem& item) const {
    const LevelSquare* square = level->GetSquare(item.Row, item.Col);
    return square && square->Item.get() == &item ? square->Item : nullptr;
}

void GameScene::FaceTowards(LevelCharacter& character, int row, int col) {
    if (character.Row == row && character.Col == col) return;
    const auto facing = static_cast<float>(LevelHelper::GetCharacterRotation(character.Row, character.Col, row, col));
    // The walker turns the figure there too.
    if (LevelTurns::Instance())
        LevelTurns::Instance()->Walker(character).RotateCharacter(facing);
    else
        character.SpriteRotation = facing;
}

void GameScene::CreateActionPanels() {
    auto* canvas = eng::GameObject::Create("GamePanels", Owner());
    canvas->AddComponent<eng::Canvas>()->SortOrder = 1;
    canvas->AddComponent<eng::CanvasScaler>()->ReferenceResolution = {1280.0f, 720.0f};
    actionsPanel = GameActionBarPanel::Create(canvas, *this);
    actionsPanel->SearchTapped.Add([this] { SearchRoom(); });
    actionsPanel->InventoryTapped.Add([this] { actionsPanel_InventoryTapped(); });
    actionsPanel->SpellTapped.Add([this](const std::shared_ptr<GameCardSpell>& spell) { actionsPanel_SpellTapped(spell); });
    actionsPanel->EffectTapped.Add(
        [this](const std::shared_ptr<GameCardSpell>& spell) { OpenEnemySpellDialog(spell, false, false); });
    panelDiceCombat = DicePanel::Create("DiceCombat", canvas);
    panelDiceDisarm = DicePanel::Create("DiceDisarm", canvas);
    panelDiceSpell = DicePanel::Create("DiceSpell", canvas);
    panelDiceMove = MovementDicePanel::Create(canvas);
    panelPickupItemDetails = GameCardWindow::Create("PickupItem", canvas);
    panelEnemySpellDetails = GameCardWindow::Create("EnemySpell", canvas);
    panelInventory = GameInventoryPanel::Create("InventoryWindow", canvas);
    heroSpellsDialog = GameSpellListPanel::Create("HeroSpellsWindow", canvas);
    heroSpellsDialog->OnSpellCastClicked.Add(
        [this](const std::shared_ptr<GameCardSpell>& spell) { HeroSpellsDialog_OnCastClicked(spell); });
}

// --- refreshes after an action

void GameScene::UpdateEnabledActions() {
    if (actionsPanel) actionsPanel->UpdateEnabledActions();
    EnableCameraControls();
}

void GameScene::UpdateCharsStatsAndActions() {
    if (actionsPanel) actionsPanel->UpdateCharsStats();
}

void GameScene::SpinMovementDice() {
    if (!panelDiceMove || (GVContext::Settings && GVContext::Settings->IsMoveDiceHidden)) return;
    HideAllPanels(false);
    panelDiceMove->SpinMovementDice(level->Heroes);
}

void GameScene::HideAllPanels(bool isHideToast) {
    if (isHideToast && toastPanel && toastPanel->IsOpen()) toastPanel->HideImmediate();
    for (auto* panel : {panelDiceCombat.Get(), panelDiceDisarm.Get(), panelDiceSpell.Get()})
        if (panel && panel->IsOpen()) panel->HideImmediate();
    if (panelDiceMove && panelDiceMove->IsOpen()) panelDiceMove->CloseImmediate();
}

// --- start, level end, pause, saving, exit and music

void GameScene::Start() {
    BaseUIScene::Start();
    try {
        InitGUI();
        Status = Statuses::PlayerTurn;
        BuildLevel();
        CreateActionPanels();
        CameraEngine::InitializeForGame();
        if (cameraRig) cameraControls = GameCameraControls::Create(GameHud::Create(*this)->Owner());
        EnableCameraControls();
        InitStartPanel();
        BeginGame();
        if (IsAutoPlayRequested) XTestAutoStart();
    } catch (const std::exception& e) {
        HandleFlowError(e);
    }
}

void GameScene::InitGUI() {
    eng::EventSystem::Instance();
    eng::GameObject* canvasObject = eng::GameObject::Create("GameCanvas", Owner());
    auto* canvas = canvasObject->AddComponent<eng::Canvas>();
    canvas->SortOrder = 10;
    canvasObject->AddComponent<eng::CanvasScaler>()->ReferenceResolution = {1280.0f, 720.0f};
    if (!uiCanvas) uiCanvas = canvas;
    panelStart = GameStartPanel::Create(canvasObject);
    panelStart->FadeOutCompleted.Add([this] { panelStart_FadeOutCompleted(); });
    toastPanel = GameToastPanel::Create(canvasObject);
    dlgPause = GamePausedDialog::Create(canvasObject);
    dlgLevelComplete = LevelEndWindow::Create(canvasObject);
    dlgLevelFailed = LevelGameOverWindow::Create(canvasObject);
    dlgSettings = SettingsDialog::Create(canvasObject);
    dlgSettings->SettingsDialogClosed.Add([this](bool) { GameSettingsDialogTransitionCompleted(); });
    const auto onHidden = [](auto handler) {
        return [handler](eng::UIWindow*, eng::UIWindow::VisualState state) {
            if (state == eng::UIWindow::VisualState::Hidden) handler();
        };
    };
    dlgPause->TransitionCompleted.Add(onHidden([this] { GamePauseDialogTransitionCompleted(); }));
    dlgLevelComplete->TransitionCompleted.Add(onHidden([this] { LevelCompleteWindowTransitionCompleted(); }));
    dlgLevelFailed->TransitionCompleted.Add(onHidden([this] { LevelFailedWindowTransitionCompleted(); }));
    music = GameMusic::Create(Owner());
}

void GameScene::BuildLevel() {
    auto* board = eng::GameObject::Create("Level");
    board->SetParent(Owner());
    level = board->AddComponent<Level>();
    turns = board->AddComponent<LevelTurns>();
    board->AddComponent<LevelGestures>();
    CharacterVisual::Install(board);
    const auto dungeon = SlotDungeon();
    if (!hasGivenLevel && !GVContext::Slot) throw std::runtime_error("the game scene has no level and no save slot");
    if (!hasGivenLevel && dungeon && dungeon->Level) {
        isNewGame = false;
        party.assign(dungeon->Heroes.begin(), dungeon->Heroes.end());
        RestoreLevel(*dungeon->Level, party);
    } else {
        BuildNewLevel();
    }
    turns->AttachCharacters();
    ConnectBoardNotifications();
    FocusCamera();
}

void GameScene::BuildNewLevel() {
    isNewGame = true;
    if (!hasGivenLevel) {
        // A playing dungeon never saved in the level (or one whose board is lost) starts from its beginning.
        GVContext::CreateNewDungeonStatus(GVContext::Slot->QuestStatus->GetNextDungeonNumber());
        const auto info = GVContext::Slot->LevelInfo();
        if (!info) throw std::runtime_error("the save slot's quest has no level to play");
        quest = GVContext::Slot->QuestInfo();
        levelInfo = *info;
        const auto& heroes = GameSaveHelper::PlayingDungeon()->Heroes;
        party.assign(heroes.begin(), heroes.end());
    }
    level->InitNewGame(quest.get(), levelInfo, party);
}

void GameScene::RestoreLevel(const LevelState& state, const std::vector<std::shared_ptr<LevelCharacter>>& heroes) {
    // The board reads the saved state through a copy, so the slot's record stays as it was saved.
    const auto copy = ObjectHelper<LevelState>::JSonClone(state);
    if (!copy) throw std::runtime_error("the saved level cannot be read");
    level->LoadFromSavedStatus(*copy);
    level->InitSavedGame(heroes);
    if (const auto info = GVContext::Slot->LevelInfo()) levelInfo = *info;
    quest = GVContext::Slot->QuestInfo();
}

void GameScene::ConnectBoardNotifications() {
    level->EnemyDiscovered.Add([this](Enemy&) { EnemyDiscovered(); });
    level->BossDiscovered.Add([this](Enemy&) { BossDiscovered(); });
}

void GameScene::InitStartPanel() {
    try {
        // The fade is started first: the turn toast and the start help follow it, whatever the title.
        SetActive(panelStart.Get(), true);
        panelStart->FadeOutDelayed();
        // A generated level has no texts, so no title.
        if (!levelInfo.TranslatedItems.empty()) panelStart->SetTitle(levelInfo.GetCurrentTranslatedData().Title);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error init panel start: ") + e.what());
    }
}

void GameScene::BeginGame() {
    if (isNewGame)
        BeginPlayerTurn(false, false, false);
    else
        RestoreGameStatus();
    StartRoutine(PlayMusicDelayed());
    CheckTurnsLimit();
}

eng::Routine GameScene::PlayMusicDelayed() {
    co_await eng::WaitForSeconds(START_MUSIC_DELAY);
    PlayGameMusic();
}

void GameScene::RestoreGameStatus() {
    const auto dungeon = SlotDungeon();
    Status = dungeon ? dungeon->GameStatus : Statuses::PlayerTurn;
    switch (Status) {
    case Statuses::PlayerTurn: BeginPlayerTurn(true, false, false); break;
    case Statuses::CpuTurn: BeginCpuTurn(true); break;
    case Statuses::GameComplete: LevelCompleted(); break;
    case Statuses::GameOver: LevelFailed(); break;
    default: break;
    }
}

void GameScene::panelStart_FadeOutCompleted() {
    try {
        if (panelStart) eng::Destroy(panelStart->Owner());
        // A level restored as ended has its window open by now: no turn to announce over it.
        if (IsGamePlaying()) ShowToastMessage("gamePlayerTurn", 1.4f, false);
        if (!isNewGame) return;
        const bool isDiceHidden = GVContext::Settings && GVContext::Settings->IsMoveDiceHidden;
        SpinMovementDice();
        StartRoutine(ShowStartHelp(isDiceHidden ? START_HELP_DELAY_NO_DICE : START_HELP_DELAY));
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

eng::Routine GameScene::ShowStartHelp(float delay) {
    co_await eng::WaitForSeconds(delay);
    CheckGameHelp(0.2f, {"gamestart", "gamecommands"});
}

std::shared_ptr<DungeonStatus> GameScene::SlotDungeon() const {
    return hasGivenLevel ? nullptr : GameSaveHelper::PlayingDungeon();
}

// Level end

void GameScene::LevelCompleted() {
    if (isLevelEnded) return;  // acted on once per level
    isLevelEnded = true;
    Status = Statuses::GameComplete;
    CancelInvoke();
    eng::Log::Info("Level completed");
    if (isAutoPlaying) FinishAutoPlay(AutoPlayStats::Outcomes::ExitReached);
    UpdateEnabledActions();  // the action bar and the camera buttons go away
    LevelEnded.Raise(true);
    try {
        if (SlotDungeon()) GVContext::AssignPrizeForDungeonCompleted();
    } catch (const std::exception& e) {
        HandleFlowError(e);
        return;
    }
    StartRoutine(ShowLevelComplete());
}

eng::Routine GameScene::ShowLevelComplete() {
    co_await eng::WaitForSeconds(LEVEL_COMPLETE_WAIT_TIME);
    try {
        StopGameMusic();
        PlaySfx("sfx-game-level-success");
        dlgLevelComplete->Initialize();
        SetActive(dlgLevelComplete.Get(), true);
        dlgLevelComplete->Show();
        if (Status == Statuses::GameComplete && SlotDungeon()) {
            isQuestCompleted = GVContext::ConfirmDungeonStatus();
            if (!GVContext::IsLastSaveSucceeded) OfferSaveRetry([] { return GVContext::SaveCurrentSlot(); }, [] {});
        }
    } catch (const std::exception& e) {
        HandleFlowError(e);
    }
}

void GameScene::LevelCompleteWindowTransitionCompleted() {
    try {
        SetActive(dlgLevelComplete.Get(), false);
        if (isQuestCompleted)
            LeaveTo(QUEST_END_SCENE);
        else
            ExitGameToQuestHub();
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void GameScene::LevelFailed() {
    if (isLevelEnded) return;  // acted on once per level
    isLevelEnded = true;
    Status = Statuses::GameOver;
    CancelInvoke();
    eng::Log::Info("Level failed");
    if (isAutoPlaying) FinishAutoPlay(AutoPlayStats::Outcomes::LevelFailed);
    UpdateEnabledActions();  // the action bar and the camera buttons go away
    LevelEnded.Raise(false);
    StartRoutine(ShowLevelFailed());
}

eng::Routine GameScene::ShowLevelFailed() {
    co_await eng::WaitForSeconds(LEVEL_FAILED_WAIT_TIME);
    try {
        StopGameMusic();
        PlaySfx("sfx-game-level-failed");
        dlgLevelFailed->Initialize(isNewGame);
        SetActive(dlgLevelFailed.Get(), true);
        dlgLevelFailed->Show();
    } catch (const std::exception& e) {
        HandleFlowError(e);
    }
}

void GameScene::LevelFailedWindowTransitionCompleted() {
    try {
        SetActive(dlgLevelFailed.Get(), false);
        if (dlgLevelFailed->Result == LevelGameOverWindow::LevelGameOverWindowResults::ReloadLastSave) {
            ReloadLastSavedGame();
            return;
        }
        if (SlotDungeon() && !GameSaveHelper::ClearDungeonAndSave()) {
            OfferSaveRetry([] { return GVContext::SaveCurrentSlot(); }, [this] { ExitGameToQuestHub(); });
            return;
        }
        ExitGameToQuestHub();
    } catch (const std::exception& e) {
        HandleFlowError(e);
    }
}

void GameScene::OfferSaveRetry(std::function<bool()> save, std::function<void()> onSaved) {
    ConfirmDialog* dlg =
        CreateConfirmDialog(GRes::GetString("stdErrorTitle"), GRes::GetString("stdErrorMessage"), 650, 450);
    if (!dlg) {
        ExitGameToQuestHub();
        return;
    }
    dlg->ConfirmDialogClosed.Add([this, save, onSaved](ConfirmDialog* closed, bool retry) {
        DestroyDialog(closed);
        if (!retry) {
            ExitGameToQuestHub();  // the slot's file keeps the last good save
        } else if (save()) {
            onSaved();
        } else {
            OfferSaveRetry(save, onSaved);
        }
    });
    dlg->Show();
}

void GameScene::ReloadLastSavedGame() {
    const SaveSlotInfo* info = GVContext::Slots ? GVContext::Slots->GetSlotById(GVContext::Slot->SlotId) : nullptr;
    if (!info) throw std::runtime_error("the current slot is not in the slot list");
    GVContext::LoadSavedSlot(*info);
    StopSceneRoutines();
    // Without the loading scene (the game started from the command line) the game scene is loaded directly.
    LeaveTo(eng::SceneManager::IsRegistered(LOADING_SCENE) ? LOADING_SCENE : GameSceneBuilder::SCENE_NAME);
}

void GameScene::ExitGameToQuestHub() {
    StopGameMusic();
    StopSceneRoutines();
    try {
        const auto& questStatus = GVContext::Slot ? GVContext::Slot->QuestStatus : nullptr;
        if (!questStatus || !questStatus->QuestSystemFileName.starts_with("Tutorial")) {
            GVContext::IsInterstitialRequested = true;
            GVContext::IsInterstitialEndQuest = false;
        }
    } catch (const std::exception&) {
        // The advertisement is only a request: the way out goes on without it.
    }
    LeaveTo(QUEST_HUB_SCENE);
}

// Pause

void GameScene::PauseGame() {
    if (!IsGamePlaying()) return;
    try {
        if (turns->IsAnyCharacterOverOthers()) {
            ShowToastMessage("stdWait", 1.5f, true);
            return;
        }
        PauseGameTime();
        PauseGameMusic();
        SetActive(dlgPause.Get(), true);
        dlgPause->DialogResult = GamePausedDialog::GamePausedDialogResults::None;
        dlgPause->Show();
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void GameScene::ButtonBackClicked() {
    // The level-end windows, the pause menu, the card windows and the questions have the key to themselves.
    const eng::UIWindow* windows[] = {dlgLevelComplete.Get(),       dlgLevelFailed.Get(),   dlgPause.Get(),
                                      dlgSettings.Get(),            panelInventory.Get(),         panelPickupItemDetails.Get(),
                                      panelEnemySpellDetails.Get(), heroSpellsDialog.Get(), dlgAbandonConfirm.Get(),
                                      dlgExitNoSaveConfirm.Get()};
    for (const eng::UIWindow* window : windows)
        if (window && window->IsOpen()) return;
    PauseGame();
    eng::InputContext::IsEscKeyConsumed = true;
}

void GameScene::GamePauseDialogTransitionCompleted() {
    using R = GamePausedDialog::GamePausedDialogResults;
    const R result = dlgPause->DialogResult;
    // The questions and the settings keep the game paused until they close.
    const bool keepsPaused = result == R::Settings || result == R::ExitWithoutSave || result == R::AbandonDungeon;
    try {
        SetActive(dlgPause.Get(), false);
        switch (result) {
        case R::SaveAndExit: SaveAndExitGame(); break;
        case R::ExitWithoutSave: ShowExitNoSaveConfirm(); break;
        case R::AbandonDungeon: ShowAbandonDungeonConfirm(); break;
        case R::Settings: OpenSettingsDialog(); break;
        default: ResumeGameMusic(); break;
        }
    } catch (const std::exception& e) {
        HandleException(e);
        RestoreGameTime();
        return;
    }
    if (!keepsPaused) RestoreGameTime();
}

void GameScene::OpenSettingsDialog() {
    if (!dlgSettings) throw std::runtime_error("no settings dialog");
    dlgSettings->Show();
}

void GameScene::GameSettingsDialogTransitionCompleted() {
    try {
        // The scene's own copy follows what the window changed.
        settings = SceneContext::Settings();
        RestoreGameTime();
        ResumeGameMusic();
        EnableCameraControls();
        if (dlgSettings->IsSfxChanged) UIHelper::InitSceneSfx();
        SetActive(dlgSettings.Get(), false);
    } catch (const std::exception&) {
        // Play goes on whatever failed here.
    }
}

void GameScene::SaveAndExitGame() {
    try {
        if (!SlotDungeon() || !GameSaveHelper::SaveDungeon(*level, Status))
            throw std::runtime_error("the game could not be saved");
        ExitGameToMainMenu();
    } catch (const std::exception& e) {
        HandleException(e);
        ResumeGameMusic();
    }
}

void GameScene::OpenPauseQuestion(const std::string& textKey, eng::Ref<ConfirmDialog>& field,
                                  void (GameScene::*answered)(ConfirmDialog*, bool)) {
    ConfirmDialog* dlg = CreateConfirmDialog("", GRes::GetString(textKey), 650, 450);
    if (!dlg) throw std::runtime_error("no confirmation dialog");
    field = dlg;
    dlg->ConfirmDialogClosed.Add([this, answered](ConfirmDialog* d, bool yes) { (this->*answered)(d, yes); });
    dlg->Show();
}

void GameScene::ClosePauseQuestion(ConfirmDialog* dlg, eng::Ref<ConfirmDialog>& field) {
    RestoreGameTime();
    DestroyDialog(dlg);
    field.Reset();
}

void GameScene::ShowExitNoSaveConfirm() {
    OpenPauseQuestion("gameExitNoSaveConfirm", dlgExitNoSaveConfirm, &GameScene::DlgExitNoSave_ConfirmDialogClosed);
}

void GameScene::DlgExitNoSave_ConfirmDialogClosed(ConfirmDialog* dlg, bool result) {
    try {
        if (result)
            ExitGameToMainMenu();
        else
            ResumeGameMusic();
    } catch (const std::exception& e) {
        HandleException(e);
    }
    ClosePauseQuestion(dlg, dlgExitNoSaveConfirm);
}

void GameScene::ShowAbandonDungeonConfirm() {
    OpenPauseQuestion("gameAbandonDungeonConfirm", dlgAbandonConfirm, &GameScene::DlgAbandonConfirm_ConfirmDialogClosed);
}

void GameScene::DlgAbandonConfirm_ConfirmDialogClosed(ConfirmDialog* dlg, bool result) {
    try {
        if (result) {
            if (SlotDungeon() && !GameSaveHelper::ClearDungeonAndSave())
                throw std::runtime_error("the save slot could not be written");
            ExitGameToQuestHub();
        } else {
            ResumeGameMusic();
        }
    } catch (const std::exception& e) {
        HandleException(e);
    }
    ClosePauseQuestion(dlg, dlgAbandonConfirm);
}

void GameScene::ExitGameToMainMenu() {
    Status = Statuses::Exited;
    StopGameMusic();
    StopSceneRoutines();
    GVContext::IsInterstitialRequested = true;
    if (SlotDungeon()) GVContext::Slot->QuestStatus->PlayingDungeonStatus = nullptr;
    LeaveTo("");
}

void GameScene::ExitGameToMap() {
    Status = Statuses::Exited;
    StopGameMusic();
    StopSceneRoutines();
    if (GVContext::Slot) GVContext::Slot->QuestStatus = nullptr;
    LeaveTo(MAP_SCENE);
}

void GameScene::PauseGameTime() {
    eng::Time::SetTimeScale(0.0f);
    eng::Log::Info("- SET TIME SCALE 0");
}

void GameScene::RestoreGameTime() {
    eng::Time::SetTimeScale(1.0f);
    eng::Log::Info("- SET TIME SCALE 1");
}

void GameScene::OnApplicationPause(bool isPaused) {
    eng::Log::Info(std::string("-- APPLICATION PAUSE: ") + (isPaused ? "True" : "False"));
    if (!isPaused || !IsGamePlaying() || !SlotDungeon() || !GVContext::IsAutoSaveOnPaused()) return;
    try {
        eng::Log::Info("-- SAVING GAME STATUS...");
        if (!GameSaveHelper::SaveDungeon(*level, Status)) throw std::runtime_error("the game could not be saved");
        eng::Log::Info("-- GAME SAVED SUCCESSFULLY...");
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void GameScene::HandleFlowError(const std::exception& e) {
    HandleException(e);
    const auto leave = [this] {
        if (GVContext::Slot)
            ExitGameToQuestHub();
        else
            ExitGameToMainMenu();
    };
    if (!alertDlg) {
        leave();
        return;
    }
    alertDlg->ConfirmDialogClosed.Add([leave](ConfirmDialog*, bool) { leave(); });
}

void GameScene::StopSceneRoutines() {
    CancelInvoke();
    StopAllRoutines();
    for (eng::Component* component : Owner()->GetComponentsInChildren<eng::Component>(true)) {
        try {
            component->CancelInvoke();
            component->StopAllRoutines();
        } catch (const std::exception&) {
            // Stopping goes on with the next one.
        }
    }
}

void GameScene::LeaveTo(const std::string& sceneName) {
    const bool isBack = sceneName.empty();
    const std::string target = isBack ? (GVContext::ScenesStack.empty() ? std::string() : GVContext::ScenesStack.Peek())
                                      : sceneName;
    if (target.empty() || !eng::SceneManager::IsRegistered(target)) {
        eng::Log::Error("The game cannot go to " + (target.empty() ? std::string("the previous scene") : target) +
                        ": there is no such scene; the game ends");
        if (eng::Runtime::HasCurrent()) eng::Runtime::Current().Quit();
        return;
    }
    if (isBack)
        NavigateBack();
    else
        NavigateTo(target, false);
}

// Music

void GameScene::PlayGameMusic() {
    if (music && level) music->PlayGameMusic(level->IsBossInPlay, turns->HasPlayingEnemies());
}
void GameScene::PlayNormalMusic() {
    if (music) music->PlayNormalMusic();
}
void GameScene::PlayCombatMusic() {
    if (music) music->PlayCombatMusic();
}
void GameScene::PlayBossMusic() {
    if (music) music->PlayBossMusic();
}
void GameScene::StopGameMusic() {
    if (music) music->StopGameMusic();
}
void GameScene::PauseGameMusic() {
    if (music) music->PauseGameMusic();
}
void GameScene::ResumeGameMusic() {
    if (music) music->ResumeGameMusic();
}
void GameScene::EnemyDiscovered() { PlayCombatMusic(); }
void GameScene::BossDiscovered() { PlayBossMusic(); }
void GameScene::BossKilled() { PlayCombatMusic(); }
void GameScene::AllEnemiesKilled() { PlayNormalMusic(); }

// --- feedback

void GameScene::ShowToastMessage(const std::string& message, float length, bool playSfx) {
    eng::Log::Debug("Toast: " + message);
    if (toastPanel) toastPanel->Show(GRes::GetString(message), length);
    ToastShown.Raise(message, length);
    if (playSfx) PlaySfx("sfx-game-toast");
}

void GameScene::PlaySfx(const std::string& sfxName, float volume) {
    if (sfxName.empty()) return;
    eng::Log::Debug("Sound: " + sfxName);
    CharacterSounds::PlaySfx(sfxName, volume);
}

// --- camera buttons

void GameScene::EnableCameraControls() {
    try {
        if (cameraControls) cameraControls->Owner()->SetActive(IsGamePlaying() && settings.IsGameCameraControlsEnabled);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
}

// --- automatic play

void GameScene::XTestAutoStart() {
    isAutoPlaying = true;
    GVContext::IsTestAutoStart = true;  // the path finder walks through characters
    GVContext::IsTestAutoStartCleanup = true;
    autoStats = AutoPlayStats{};
    RemoveTrapsAndDrops();

    const LevelItem* exit = nullptr;
    for (const auto& row : level->Squares) {
        for (const auto& square : row)
            if (square && square->Item && square->Item->ItemType == ItemTypes::exit &&
                !square->Item->IsClonedItem(square->Row, square->Col)) {
                exit = square->Item.get();
                break;
            }
        if (exit) break;
    }
    if (!exit) {
        eng::Log::Info(" ====   CANNOT FIND EXIT !!!! === ");
        ShowToastMessage("CANNOT FIND EXIT IN THE LEVEL!", 10.0f, true);
        FinishAutoPlay(AutoPlayStats::Outcomes::NoExit);
        return;
    }
    int targetRow = exit->Row, targetCol = exit->Col;
    if (exit->WidthCols > 1) {
        if (exit->Rotation == 90) targetCol += 2;
        if (exit->Rotation == 180) targetRow += 2, targetCol += 2;
        if (exit->Rotation == 270) targetRow += 2;
    }

    AStarLevel map(level->Squares, false);
    AStarPathFinder finder(map, XAUTO_MAX_SEARCH_DISTANCE, false);
    autoSteps.clear();
    for (const auto& hero : level->Heroes) {
        if (!hero->IsPlaying()) continue;
        hero->BaseMovePoints = 750;
        hero->SetCurrentMovementSteps(2500);
        auto path = finder.findPath(hero->Col, hero->Row, targetCol, targetRow);
        // An exit whose own square cannot be walked into is reached by the square in front of it.
        if (!path) {
            const BoardCell entry = LevelHelper::GetExitEntrySquare(*exit);
            path = finder.findPath(hero->Col, hero->Row, entry[1], entry[0]);
        }
        if (!path || path->getLength() < 3) {
            eng::Log::Info("Automatic play: no path from " + std::to_string(hero->Row) + "," + std::to_string(hero->Col) +
                           " to the exit at " + std::to_string(targetRow) + "," + std::to_string(targetCol));
            autoSteps.clear();
            break;
        }
        std::vector<BoardCell> steps;
        for (int i = 2; i < path->getLength(); ++i) steps.push_back({path->getY(i), path->getX(i)});
        autoSteps[hero->CharId] = std::move(steps);
        // Held by the scene: a hero of the save slot outlives it.
        hero->MovementCompleted.Add(this, [this](LevelCharacter& c) { XAutoSelectedHero_MovementCompleted(c); });
    }
    if (autoSteps.empty()) {
        eng::Log::Info(" ====   STEPS IS EMPTY !!!! === ");
        ShowToastMessage("CANNOT FIND PATH TO EXIT! ", 10.0f, true);
        FinishAutoPlay(AutoPlayStats::Outcomes::NoPath);
        return;
    }
    Invoke("XBeginHeroTurn", XAUTO_WAIT_HERO_TURN, [this] { XBeginHeroTurn(); });
}

void GameScene::RemoveTrapsAndDrops() {
    std::vector<std::shared_ptr<LevelItem>> items;
    for (const auto& row : level->Squares)
        for (const auto& square : row)
            if (square && square->Item && (LevelHelper::IsItemTrap(square->Item.get()) ||
                                           square->Item->ItemType == ItemTypes::dropped_item) &&
                std::find(items.begin(), items.end(), square->Item) == items.end())
                items.push_back(square->Item);
    for (const auto& item : items) LevelActions::RemoveItem(*level, *item);
}

void GameScene::XBeginHeroTurn() {
    if (!IsGamePlaying()) return;
    if (level->CurrentTurn >= XAUTO_MAX_TURNS) {
        FinishAutoPlay(AutoPlayStats::Outcomes::TurnLimit);
        return;
    }
    movedHeroes.clear();
    Status = Statuses::PlayerTurn;
    MovementHandler::CalculateResult(level->Heroes);
    turns->BeginPlayerTurn(false);
    XNextHeroTurn();
}

void GameScene::XNextHeroTurn() {
    if (!IsGamePlaying()) return;
    std::shared_ptr<LevelCharacter> hero;
    for (const auto& h : turns->GetPlayingHeroes())
        if (h->IsHero && std::find(movedHeroes.begin(), movedHeroes.end(), h->CharId) == movedHeroes.end()) {
            hero = h;
            break;
        }
    if (!hero) {
        turns->EndPlayerTurn();
        Invoke("XBeginEnemyTurn", XAUTO_WAIT_ENEMY_TURN, [this] { XBeginEnemyTurn(); });
        return;
    }
    movedHeroes.push_back(hero->CharId);
    SelectCharacter(*hero, false);
    auto& steps = autoSteps[hero->CharId];
    LevelSquare* target = steps.empty() ? nullptr : level->GetSquare(steps.front()[0], steps.front()[1]);
    // A square never holds two characters: a hero whose next square is taken waits there this turn.
    if (target && target->Character && target->Character.get() != hero.get()) target = nullptr;
    if (target) {
        target->HighlightPath = {steps.front()};
        steps.erase(steps.begin(), steps.begin() + std::min<std::size_t>(2, steps.size()));
        turns->Walker(*hero).JumpToLocation({target->Row, target->Col});
    }
    // Raised on the next frame, so the next hero never moves inside this call.
    turns->Walker(*hero).TriggerMovementCompleted();
}

void GameScene::XAutoSelectedHero_MovementCompleted(LevelCharacter& character) {
    if (!isAutoPlaying || !IsGamePlaying() || character.IsMonster()) return;
    if (character.IsPlaying() && character.CurrentAttackOrSearchActions() > 0) {
        // A monster in the hero's way is the one it fights, or the way would stay shut.
        auto enemy = XBlockingMonster(character);
        if (!enemy) enemy = RandomPlaying(false);
        if (enemy) {
            SimulateCombats(character, *enemy, false);
            AutoPlayRules::RefreshStats(autoStats, turns->GetPlayingHeroes(), *enemy);
        }
    }
    if (!IsGamePlaying()) return;
    if (auto collector = RandomPlaying(true)) AutoPlayRules::Collect(*level, *collector);
    XNextHeroTurn();
}

std::shared_ptr<LevelCharacter> GameScene::XBlockingMonster(LevelCharacter& hero) {
    const auto found = autoSteps.find(hero.CharId);
    if (found == autoSteps.end() || found->second.empty()) return nullptr;
    const LevelSquare* next = level->GetSquare(found->second.front()[0], found->second.front()[1]);
    if (!next || !next->Character || !next->Character->IsMonster() || !next->Character->IsPlaying()) return nullptr;
    // The hero bumps into it, so it joins the fight even when it stood unseen behind a door.
    level->SetVisibleToHeroes(&hero, next->Row, next->Col);
    return next->Character;
}

void GameScene::XBeginEnemyTurn() {
    if (!IsGamePlaying()) return;
    movedEnemies.clear();
    Status = Statuses::CpuTurn;
    xIsLogHeroStatus = true;
    // The board leaves the enemies to the automatic play, so their turn starts here.
    for (const auto& enemy : turns->GetPlayingEnemiesArrayCopy())
        if (enemy->IsPlaying()) CharacterTurns::BeginTurn(*enemy, false);
    XNextEnemyTurn();
}

void GameScene::XNextEnemyTurn() {
    while (IsGamePlaying()) {
        std::shared_ptr<Enemy> enemy;
        for (const auto& e : turns->GetPlayingEnemiesArrayCopy())
            if (e->IsPlaying() && std::find(movedEnemies.begin(), movedEnemies.end(), e->CharId) == movedEnemies.end()) {
                enemy = e;
                break;
            }
        if (!enemy) break;
        if (xIsLogHeroStatus) xLogHeroStatus(quest != nullptr);
        xIsLogHeroStatus = false;
        movedEnemies.push_back(enemy->CharId);
        if (enemy->CurrentAttackOrSearchActions() > 0)
            if (auto hero = RandomPlaying(true)) {
                SimulateCombats(*enemy, *hero, true);
                AutoPlayRules::RefreshStats(autoStats, turns->GetPlayingHeroes(), *enemy);
            }
    }
    if (!IsGamePlaying()) return;
    for (const auto& enemy : turns->GetPlayingEnemiesArrayCopy())
        if (enemy->IsPlaying()) CharacterTurns::EndTurn(*enemy, false);
    Invoke("XBeginHeroTurn", XAUTO_WAIT_HERO_TURN, [this] { XBeginHeroTurn(); });
}

std::shared_ptr<LevelCharacter> GameScene::RandomPlaying(bool heroes) const {
    std::vector<std::shared_ptr<LevelCharacter>> candidates;
    if (heroes) {
        candidates = turns->GetPlayingHeroes();
    } else {
        for (const auto& e : turns->GetPlayingEnemiesArrayCopy())
            if (e->IsPlaying()) candidates.push_back(e);
    }
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(GVGameContext::Rnd.Range(0, static_cast<int>(candidates.size())))];
}

void GameScene::SimulateCombats(LevelCharacter& attacker, LevelCharacter& defender, bool isEnemyTurn) {
    if (!isEnemyTurn)
        if (auto potion = AutoPlayRules::PotionToDrink(attacker)) HandleItemEffects(attacker, attacker, potion, true);
    const auto type = attacker.IsUsingWand() ? GVConsts::AttackTypes::Magic : GVConsts::AttackTypes::Melee;
    CombatHandler combat(&attacker, &defender, type);
    const bool defended = CharacterHealth::IsDefendingAttack(defender);
    int damage = 0;
    if (!defended && !combat.IsMissHit && !combat.IsDodgeAttack) {
        damage = combat.AttackResult - combat.DefenseResult;
        bool killed = false;
        if (defender.IsMonster()) {
            killed = turns->RemoveCharacterLife(defender, &attacker, damage, {});
        } else if (damage > 0) {
            // A hero of the automatic play never dies: it comes back at three quarters of its health (a hero
            // left at no health would play on as well).
            defender.SetCurrentHealthPoints(defender.CurrentHealthPoints() - damage);
            if (defender.CurrentHealthPoints() <= 0) {
                defender.SetCurrentHealthPoints(defender.GetMaxHealthPoints() * 3 / 4);
                defender.Status = GVConsts::CharStatuses::Normal;
                autoStats.XASHeroDeaths += 1;
            }
        }
        if (combat.IsDefenderStunned && !killed && defender.IsPlaying()) CharacterHealth::Stun(defender);
        if (damage > 0) turns->HandleSuccessfulAttackEffects(attacker, defender, damage, {});
    }
    CharacterTurns::SetHasAttacked(attacker);
    eng::Log::Debug("COMBAT, " + AutoPlayRules::CharType(attacker) + ", " + AutoPlayRules::CharType(defender) + ", " +
                    std::to_string(combat.AttackResult) + ", " + std::to_string(combat.DefenseResult) + ", " +
                    std::to_string(damage) + (defended ? ", DEFENDED" : "") + (combat.IsMissHit ? ", MISS" : "") +
                    (combat.IsDodgeAttack ? ", DODGE" : "") + (combat.IsCriticalHit ? ", CRITICAL" : "") +
                    (combat.IsDefenderStunned ? ", STUN" : "") + ", " + std::to_string(defender.CurrentHealthPoints()));
}

void GameScene::KillLevelEnemies() {
    if (turns) AutoPlayRules::KillLevelEnemies(*turns);
}

void GameScene::XTestStart() {
    if (!level || !turns || level->Heroes.size() < 2) return;
    turns->RemoveCharacterLife(*level->Heroes[1], nullptr, 2, {});
}

void GameScene::xLogHeroStatus(bool /*isQuestFile*/) {
    for (const auto& line : AutoPlayRules::HeroStatusLines(level->Heroes)) eng::Log::Debug("HERO, " + line);
}

void GameScene::FinishAutoPlay(AutoPlayStats::Outcomes outcome) {
    if (autoStats.Finished) return;
    autoStats.Finished = true;
    autoStats.Outcome = outcome;
    autoStats.Turns = level ? level->CurrentTurn : 0;
    autoStats.Gold = LevelGold;
    autoStats.Kills = LevelKills;
    autoStats.HeroesExited = 0;
    autoStats.HeroesPlaying = 0;
    for (const auto& hero : party) {
        if (hero->Status == GVConsts::CharStatuses::Exited) ++autoStats.HeroesExited;
        if (hero->IsPlaying()) ++autoStats.HeroesPlaying;
    }
    isAutoPlaying = outcome == AutoPlayStats::Outcomes::ExitReached || outcome == AutoPlayStats::Outcomes::LevelFailed;
    CancelInvoke();
    eng::Log::Info(autoStats.Line());
    eng::Log::Info(autoStats.StatsLine());
}

// --- character feedback

void GameScene::CreateCharacterFeedback() {
    HudText = eng::GameObject::Create("HudText", Owner())->AddComponent<eng::FloatingTextEmitter>();
    CharacterSounds::Install(Owner());
    CharacterSounds::Settings = &settings;
    CharacterWalk::Settings = &settings;  // the walking speed
}

void GameScene::ShowAttack(LevelCharacter& attacker, LevelCharacter& target, const CombatHandler& combat,
                           const std::string& attackerAnimation, bool isGuarded) {
    CharacterEffects::Attack(attacker, &target, attackerAnimation);
    if (isGuarded)
        CharacterEffects::CreateDefenseEffect(target, &attacker, attackerAnimation);
    else if (combat.IsMissHit)
        CharacterEffects::CreateEffectMiss(attacker, attackerAnimation);
    else if (combat.IsDodgeAttack)
        CharacterEffects::CreateEffectDodge(target, attackerAnimation);
}
