/*
 * Plays one level: it builds the board from what SetLevel stored, alternates player and CPU turns
 * and carries out attacks, spells, searches, traps and items. Status decides which actions are
 * allowed, and SelectedHero is the actor of the player's ones. The board and the characters call
 * in through Callbacks; the scene passes results to the board classes and then refreshes the
 * panels. In the CPU turn an attack or spell schedules ContinueCpuTurn, which moves the board on.
 * EndLevel closes the level once. The X methods replace this cycle with an automatic run that
 * fills autoStats.
 */
#include "scenes/GameScene.h"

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
#include "characters/CharacterHealth.h"
#include "characters/CharacterSetup.h"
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
#include "core/AchievementContext.h"
#include "core/DungeonStatus.h"
#include "core/GVContext.h"
#include "core/GVGameContext.h"
#include "core/GameCardEquipment.h"
#include "core/GameCardItem.h"
#include "core/GameCardSpell.h"
#include "core/GameSettings.h"
#include "core/QuestStatus.h"
#include "core/SaveSlotStatus.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/scene3d/CameraRig.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "scenes/game/DicePanel.h"
#include "scenes/game/GameActionBarPanel.h"
#include "scenes/game/GameCameraControls.h"
#include "scenes/game/GameCardWindow.h"
#include "scenes/game/GameHud.h"
#include "scenes/game/GameInventoryPanel.h"
#include "scenes/game/GameSpellListPanel.h"

using Statuses = GVConsts::GameStatuses;
using ItemTypes = GVConsts::LevelItemTypes;

namespace {
// Set in Awake and cleared in OnDestroy; Instance returns null outside that span.
eng::Ref<GameScene> live;

constexpr int XAUTO_MAX_SEARCH_DISTANCE = 2500;
}  // namespace

// What the board and the characters ask of the scene, passed on to the live scene.
class GameScene::Callbacks : public IGameSceneCallbacks {
public:
    // Holds a plain reference to the scene, which is why OnDestroy uninstalls these callbacks.
    explicit Callbacks(GameScene& owner) : scene(owner) {}

    bool IsCpuHandled() override { return scene.IsCpuHandled(); }
    bool IsCharacterSelectable(LevelCharacter& c) override { return scene.IsCharacterSelectable(c); }
    void SelectCharacter(LevelCharacter& c, bool center) override { scene.SelectCharacter(c, center); }
    void UnselectCharacter(LevelCharacter& c) override { scene.UnselectCharacter(c); }
    void EndCpuTurn() override { scene.EndCpuTurn(); }
    void LevelCompleted() override { scene.LevelCompleted(); }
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
    // The base method still runs; LevelGold additionally sums the gold of this level alone, and
    // FinishAutoPlay copies it into the statistics.
    void AddPlayerGold(int amount) override {
        IGameSceneCallbacks::AddPlayerGold(amount);
        scene.LevelGold += amount;
    }
    // Besides the base record, the kill is counted for the level and, by enemy name, for the
    // automatic play's statistics.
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
    // Errors reported by the board go to the log only, unlike the scene's own HandleException,
    // which also opens an alert.
    void HandleException(const std::string& what) override { eng::Log::Error("Error: " + what); }

private:
    GameScene& scene;
};

GameScene* GameScene::Instance() { return live.Get(); }

// Has to be called before Start, where BuildLevel reads all three values. They are taken by value
// and moved, so the scene shares the quest and the heroes but owns its copy of the level data.
void GameScene::SetLevel(std::shared_ptr<EditorQuestInfo> questInfo, EditorLevelInfo info,
                         std::vector<std::shared_ptr<LevelCharacter>> heroes) {
    quest = std::move(questInfo);
    levelInfo = std::move(info);
    party = std::move(heroes);
}

void GameScene::Awake() {
    BaseUIScene::Awake();
    live = this;
    // The characters' rules build and restore the board's characters (statistics, cards, figures).
    CharacterSetup::Install();
    // Installed in Awake so that the board made in Start already finds the scene behind the
    // callbacks.
    callbacks = std::make_shared<Callbacks>(*this);
    IGameSceneCallbacks::Install(callbacks);
}

void GameScene::OnDestroy() {
    eng::Log::Info("GAMESCENE - OnDestroy");
    // Another scene may have registered itself in the meantime; only this scene's own entry is
    // cleared, and the callbacks below are treated alike.
    if (live.Get() == this) live.Reset();
    if (&IGameSceneCallbacks::Current() == callbacks.get()) IGameSceneCallbacks::Install(nullptr);
    // Undoes the Install of BuildLevel under the same condition.
    if (cameraRig) CharacterVisual::Install(nullptr);
    GVContext::IsTestAutoStart = false;
    level = nullptr;
    turns = nullptr;
}

void GameScene::Start() {
    BaseUIScene::Start();
    // Set before anything is built, because BeginGame does nothing unless the level counts as
    // playing.
    Status = Statuses::PlayerTurn;
    try {
        // The order matters: BeginGame and the automatic play work on the level and turns objects
        // that BuildLevel creates.
        BuildLevel();
        CreateActionPanels();
        CameraEngine::InitializeForGame();
        // The HUD and the camera buttons exist only with a camera rig; without one the level still
        // runs and cameraControls stays null.
        if (cameraRig) cameraControls = GameCameraControls::Create(GameHud::Create(*this)->Owner());
        EnableCameraControls();
        BeginGame();
        if (IsAutoPlayRequested) XTestAutoStart();
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void GameScene::BuildLevel() {
    isNewGame = true;
    auto* board = eng::GameObject::Create("Level");
    board->SetParent(Owner());
    level = board->AddComponent<Level>();
    turns = board->AddComponent<LevelTurns>();
    board->AddComponent<LevelGestures>();
    // The board is handed to CharacterVisual before InitNewGame sets up the characters and before
    // FocusCamera asks for a hero's figure.
    if (cameraRig) CharacterVisual::Install(board);
    level->InitNewGame(quest.get(), levelInfo, party);
    // Comes after InitNewGame has set up the characters, and before FocusCamera, which reads the
    // walker of the first hero.
    turns->AttachCharacters();
    FocusCamera();
}

void GameScene::FocusCamera() {
    if (!cameraRig) return;
    // The map centre has two coordinates and its y becomes the world's z: a centre of (5, 7) gives
    // a focus of (5, 0, 7). It remains the focus only when there are no heroes.
    cameraRig->Focus = {level->CameraMapCenter.x, 0.0f, level->CameraMapCenter.y};
    if (!level->Heroes.empty()) {
        const auto& hero = level->Heroes.front();
        cameraRig->Focus = turns->Walker(*hero).Position;
        cameraRig->Target = CharacterVisual::FigureOf(*hero);
    }
}

void GameScene::BeginGame() {
    // A fresh level rolls movement at once, as the turn does not come from a saved game, but shows
    // no toast for its first turn.
    BeginPlayerTurn(false, false, false);
    CheckTurnsLimit();
}

// --- statuses

bool GameScene::IsGamePlaying() const {
    // Exited counts as ended like a win or a loss. The turn methods and the delayed calls test
    // this first, so nothing moves on after the end.
    return Status != Statuses::GameComplete && Status != Statuses::GameOver && Status != Statuses::Exited;
}

bool GameScene::IsCharacterSelectable(const LevelCharacter&) const { return Status == Statuses::PlayerTurn; }

// --- turn cycle

void GameScene::BeginPlayerTurn(bool isFromSavedGame, bool showToast, bool /*showMovementDiceSpin*/) {
    if (!IsGamePlaying()) return;
    Status = Statuses::PlayerTurn;
    if (SelectedEnemy) UnselectCharacter(*SelectedEnemy);
    if (showToast) ShowToastMessage("gamePlayerTurn", 1.4f, false);
    // A turn restored from a saved game keeps the movement it had; a new one is given movement for
    // all heroes before the board begins the turn.
    if (!isFromSavedGame) MovementHandler::CalculateResult(level->Heroes);
    turns->BeginPlayerTurn(isFromSavedGame);
}

void GameScene::EndPlayerTurn() {
    if (!IsGamePlaying()) return;
    try {
        // A walk under way is not cut short and the request is not remembered: after the toast the
        // player has to end the turn again.
        if (turns->IsAnyCharacterMoving()) {
            ShowToastMessage("gameWaitCharsMoving", 1.5f, true);
            return;
        }
        turns->EndPlayerTurn();
        // The limit is tested between the two turns, so a level that fails here starts no CPU
        // turn.
        if (CheckTurnsLimit()) BeginCpuTurn(false);
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void GameScene::BeginCpuTurn(bool isFromSavedGame) {
    if (!IsGamePlaying()) return;
    Status = Statuses::CpuTurn;
    if (SelectedHero) UnselectCharacter(*SelectedHero);
    // Without playing enemies only the toast is left out; the board still gets its CPU turn and
    // can hand back through EndCpuTurn.
    if (turns->HasPlayingEnemies()) ShowToastMessage("gameCpuTurn", 0.8f, false);
    turns->BeginCpuTurn(isFromSavedGame);
}

// Reached through the callbacks when the board has finished the enemies. It opens the next player
// turn with new movement and a toast.
void GameScene::EndCpuTurn() { BeginPlayerTurn(false, true, true); }

void GameScene::ContinueCpuTurn() {
    // This runs from a delayed call, so the state is tested again at the moment it fires: after
    // the level's end it does nothing.
    if (turns && IsGamePlaying()) turns->ContinueCpuTurnAction();
}

bool GameScene::CheckTurnsLimit() {
    try {
        // Zero or a negative limit means that the level has none.
        if (level->TurnsLimit <= 0) return true;
        // With a limit of 10, play goes on while the current turn is 9 and fails as soon as it is
        // 10.
        if (level->CurrentTurn < level->TurnsLimit) return true;
        LevelFailed();
        return false;
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error checking turns limit: ") + e.what());
        // An error in the check does not end the level; play continues as if the limit had not
        // been reached.
        return true;
    }
}

// --- selection

void GameScene::SelectCharacter(LevelCharacter& character, bool centerOnChar) {
    // A monster is kept in SelectedEnemy and the selected hero stays, so an attack has both sides
    // selected at once. The status tests below apply to heroes only.
    if (character.IsMonster()) {
        SelectedEnemy = &character;
        if (centerOnChar) CameraEngine::CenterOnCharacter(character);
        return;
    }
    if (Status != Statuses::PlayerTurn && Status != Statuses::GuestTurn) return;
    if (character.Status != GVConsts::CharStatuses::Normal) return;
    // The old selection is removed before the new one is marked; the other way round the new
    // hero's mark would be wiped as well.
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
        // Heroes are matched by CharId and not by address, so the mark is taken off the object
        // held in SelectedHero, whichever one was passed in.
        SelectedHero->SetIsSelected(false);
        SelectedHero = nullptr;
        if (Status == Statuses::PlayerTurn) LevelMoves::ClearTileHighlights(*level);
    }
}

// --- hero and enemy actions

void GameScene::AttackEnemy(LevelCharacter& enemy, const std::string& attackerAnimation,
                            GVConsts::AttackTypes attackType) {
    // First of three stages: this one supplies the selected hero as attacker, the next creates the
    // CombatHandler, and the last applies its outcome.
    if (!SelectedHero) return;
    SelectCharacter(enemy, false);
    AttackEnemy(*SelectedHero, enemy, attackerAnimation, attackType);
    // Asked for at each attack; CheckGameHelp itself drops the request once the code has been
    // shown or is waiting.
    CheckGameHelp(2.0f, {"gamedice"});
}

void GameScene::AttackEnemy(LevelCharacter& attacker, LevelCharacter& enemy, const std::string& attackerAnimation,
                            GVConsts::AttackTypes attackType) {
    try {
        // The handler carries the whole outcome of the fight. It is passed on as const, so the
        // dice panel and the applied damage come from the same roll.
        CombatHandler handler(&attacker, &enemy, attackType);
        AttackEnemy(attacker, enemy, attackerAnimation, attackType, handler, true);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
        // The CPU turn never stalls: a failed enemy attack still hands back to the board.
        if (Status == Statuses::CpuTurn) ContinueCpuTurnAfter(true);
    }
}

// Shows and applies a fight that is already decided. With isHandleTurns false the caller has to
// move the CPU turn on itself.
void GameScene::AttackEnemy(LevelCharacter& attacker, LevelCharacter& enemy, const std::string& attackerAnimation,
                            GVConsts::AttackTypes /*attackType*/, const CombatHandler& handler, bool isHandleTurns) {
    bool killed = false;
    try {
        // The attacker turns first, while the target still stands on its square.
        FaceTowards(attacker, enemy.Row, enemy.Col);
        // Hidden dice skip only the panel; the outcome and the spent action are the same.
        if (!settings.IsDiceHidden) {
            HideAllPanels(true);
            if (panelDiceCombat) panelDiceCombat->SpinAttackDice(handler);
        }
        killed = ApplyAttackOutcome(attacker, enemy, handler, attackerAnimation);
        // The attack is spent whatever the outcome: a miss, a dodge or a guarded target returns
        // false and still arrives here.
        CharacterTurns::SetHasAttacked(attacker);
        if (IsPlayerTurn() && !attacker.IsMonster() && attacker.IsSelected()) RefreshHeroActions(attacker);
        UpdateCharsStatsAndActions();
    } catch (const std::exception& e) {
        // Caught here so that the turn handling below still runs and a half-failed enemy attack
        // does not stop the CPU turn.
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

// Returns true only when the target was killed, which the caller uses to renew the hero's possible
// actions.
bool GameScene::ApplyAttackOutcome(LevelCharacter& attacker, LevelCharacter& enemy, const CombatHandler& handler,
                                   const std::string& attackerAnimation) {
    // A guard of the target, a miss and a dodge each leave the target untouched.
    if (CharacterHealth::IsDefendingAttack(enemy) || handler.IsMissHit || handler.IsDodgeAttack) return false;
    // A damage of 0 is no miss: nothing is removed, but a stun and a critical hit still count.
    const int damage = handler.AttackResult - handler.DefenseResult;
    // The characters named by the handler come first; the arguments stand in where it names none.
    LevelCharacter& defender = handler.CharDefense ? *handler.CharDefense : enemy;
    LevelCharacter* striker = handler.CharAttack ? handler.CharAttack : &attacker;
    const bool killed = turns->RemoveCharacterLife(defender, striker, damage, attackerAnimation);
    // Only a survivor is stunned.
    if (handler.IsDefenderStunned && !killed) CharacterHealth::Stun(enemy);
    // The follow-up effects need real damage: 7 against a defence of 4 gives 3 and starts them, 4
    // against 4 gives 0 and does not.
    if (damage > 0) turns->HandleSuccessfulAttackEffects(*striker, defender, damage, attackerAnimation);
    return killed;
}

void GameScene::MoveCharacter(LevelSquare& square) {
    if (!SelectedHero) return;
    LevelActions::MoveCharacter(*level, *SelectedHero, square);
    // The highlights belonged to the square the hero is leaving, so they go as soon as the move
    // has been ordered.
    LevelMoves::ClearTileHighlights(*level);
    UpdateEnabledActions();
}

void GameScene::MoveEnemy(Enemy& enemy) { MoveEnemy(enemy, enemy.AI->GetMovePath()); }

void GameScene::MoveEnemy(Enemy& enemy, const std::vector<BoardCell>& movePath) {
    // The board goes on when the walk ends; an empty path ends on the next frame.
    turns->Walker(enemy).MoveCharacter(movePath);
    // The move is marked as used when the walk starts and not when it ends, so the enemy has no
    // second move in the meantime.
    CharacterTurns::SetMoveComplete(enemy);
}

void GameScene::actionsPanel_SpellTapped(const std::shared_ptr<GameCardSpell>& spell) {
    // Tapping a spell casts nothing. It opens the spell window, and only with an action left that
    // allows an attack or a search.
    if (!spell || !IsPlayerTurn() || !SelectedHero || !SelectedHero->HasAttackOrSearchActions()) return;
    OpenHeroSpellDialog(spell);
}

void GameScene::OpenHeroSpellDialog(const std::shared_ptr<GameCardSpell>& spell) {
    // The cast gives null both for no selection and for a selected character that is not a Hero;
    // neither has a spell window.
    auto* hero = dynamic_cast<Hero*>(SelectedHero);
    if (!hero || !heroSpellsDialog) return;
    try {
        // An open window is closed without its transition first, so Init and Show start from a
        // closed one when another spell is tapped.
        if (heroSpellsDialog->IsOpen()) heroSpellsDialog->HideImmediate();
        heroSpellsDialog->Init(*hero, spell);
        heroSpellsDialog->Show();
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void GameScene::HeroSpellsDialog_OnCastClicked(const std::shared_ptr<GameCardSpell>& spell) {
    try {
        // The conditions of the tap are tested again, as the turn or the selection may have
        // changed while the window was open.
        if (spell && IsPlayerTurn() && SelectedHero && SelectedHero->HasAttackOrSearchActions()) {
            LevelCharacter& hero = *SelectedHero;
            // A spell for the caster alone needs no choice and is cast now. For others the
            // possible targets are highlighted, and the cast waits for a tap on one of them.
            if (spell->IsSelfCastedOnly()) {
                CastSpellOnTarget(hero, hero, spell);
            } else if (LevelMoves::HighlightSpellTargets(*level, hero, *spell)) {
                // Remembered until the tapped target arrives in CastSpellOnTarget.
                selectedSpell = spell;
                ShowToastMessage("gameToastTarget", 1.5f, true);
            } else {
                // With no target in reach, the hero's usual highlights are put back.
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
    // The local copy is needed: CastSpell receives the spell by reference and resets selectedSpell
    // on the way, which would otherwise empty the very pointer it is using.
    if (const auto spell = selectedSpell) CastSpellOnTarget(target, spell);
}

void GameScene::CastSpellOnTarget(LevelCharacter& target, const std::shared_ptr<GameCardSpell>& spell) {
    if (SelectedHero) CastSpellOnTarget(*SelectedHero, target, spell);
}

void GameScene::CastSpellOnTarget(LevelCharacter& caster, LevelCharacter& target,
                                  const std::shared_ptr<GameCardSpell>& spell) {
    std::optional<SpellHandlerDiceResult> dice;
    try {
        // The dice are decided before the cast. If that fails, the cast still goes ahead with no
        // dice result, so CastSpell remains the one place that ends the action.
        if (spell) dice = SpellHandler::GetSpellDiceResult(caster, &target, *spell);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
    CastSpell(caster, target, spell, dice, true);
}

void GameScene::CastSpell(LevelCharacter& caster, LevelCharacter& target, const std::shared_ptr<GameCardSpell>& spell,
                          const std::optional<SpellHandlerDiceResult>& spellDiceResult, bool isHandleTurns) {
    using Results = SpellHandler::SpellHandlerResults;
    // Declared outside the try because the delay at the end depends on it; a cast that throws
    // before it is set leaves None.
    Results result = Results::None;
    try {
        // Throwing sends a missing spell down the same path as a failed cast, which clears the
        // selection and ends a monster's actions.
        if (!spell) throw std::runtime_error("no spell to cast");
        SpellHandler handler;
        result = handler.HandleSpellEffects(*level, caster, &target, spell, spellDiceResult);
        // A refused cast (a return to normal form on a hero who is not transformed) costs nothing.
        if (result != Results::Refused) {
            turns->HandleSuccessfulSpellEffects(caster);
            // Only a spell that reports RollDices opens the dice panel and counts as a dice roll.
            if (result == Results::RollDices) {
                if (!settings.IsDiceHidden) {
                    HideAllPanels(true);
                    if (panelDiceSpell) panelDiceSpell->SpinSpellDice(handler);
                }
                AchievementContext::DiceRolled();
            }
            CharacterTurns::SetHasCastSpell(caster, handler.IsAllowedMoreMovements);
            CharacterTurns::RemoveCastedSpell(caster, *spell);
        }
        if (IsPlayerTurn() && !caster.IsMonster() && caster.IsSelected()) {
            RefreshHeroActions(caster);
            UpdateCharsStatsAndActions();
        }
        // Cleared after a refused cast too, so the next tap on a character does not repeat it.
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
    // Outside the try on purpose: a failed or refused enemy spell must still move the CPU turn on.
    if (isHandleTurns && Status == Statuses::CpuTurn) ContinueCpuTurnAfter(result == Results::RollDices);
}

void GameScene::CastEnemySpell(LevelCharacter& caster, LevelCharacter& target,
                               const std::shared_ptr<GameCardSpell>& spell) {
    // The card window is only a display, so an error in it is logged and the cast below goes
    // ahead.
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
        // The caster must still be playing, while the target only has to be found.
        if (c && c->IsPlaying() && t) {
            CastSpellOnTarget(*c, *t, spell);
            return;
        }
        eng::Log::Error("Error: the enemy spell's caster or target is gone");
        // With its actions used up the caster does not choose the same spell again, and the call
        // below moves the board on.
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
        // The flag is false because GetSearchRoomResult has already searched the board; true would
        // search it a second time.
        SearchRoom(GetSearchRoomResult(), false);
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

std::optional<ItemSearchHandlerResult> GameScene::GetSearchRoomResult() {
    if (!IsPlayerTurn() || !SelectedHero) return std::nullopt;
    const auto squares = LevelActions::SearchSecretsAndTreasures(*level, *SelectedHero);
    // No searched square means no reward is drawn; SearchRoom then still uses up the hero's
    // search.
    if (squares.empty()) return std::nullopt;
    auto result = ItemSearchHandler::GetRewardForSearchArea(*SelectedHero);
    // One of the found squares is picked at random: with 3 squares the index must be 0, 1 or 2. A
    // BoardCell holds the row first and then the column.
    const BoardCell& drop = squares[static_cast<std::size_t>(GVGameContext::Rnd.Range(0, static_cast<int>(squares.size())))];
    result.DropRow = drop[0];
    result.DropCol = drop[1];
    return result;
}

void GameScene::SearchRoom(const std::optional<ItemSearchHandlerResult>& result, bool searchSecretsAndTreasures) {
    if (!SelectedHero) return;
    LevelCharacter& hero = *SelectedHero;
    if (searchSecretsAndTreasures) LevelActions::SearchSecretsAndTreasures(*level, hero);
    // The hero is passed along as the one who receives the card when no square can take it.
    if (result) DropCard(result->DropRow, result->DropCol, NewRewardCard(*result), &hero);
    CharacterTurns::SetHasSearchedArea(hero);
    PlaySfx("sfx-game-search-area");
    RefreshHeroActions(hero);
}

void GameScene::SearchItem(LevelItem& item) {
    if (!SelectedHero) return;
    try {
        // The reward is drawn first and then handed to the overload, which applies a result
        // without drawing anything itself.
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
        // The key is looked up before the reward is handed out, so a key found inside this item
        // cannot be the one that is used up. A RequiredKeyType of 0 needs none.
        const auto key = item.RequiredKeyType > 0 ? hero.GetItemByRequiredKey(item.RequiredKeyType) : nullptr;
        FaceTowards(hero, item.Row, item.Col);
        HandleSearchResult(searchResult, true);
        PlaySfx("sfx-game-search");
        if (key) std::erase(hero.Items, key);
        // A chest disappears once searched unless it is an item holder; other searched items stay
        // on the board.
        if (item.ItemType == ItemTypes::chest && !LevelHelper::IsItemHolder(&item)) LevelActions::RemoveItem(*level, item);
        RefreshHeroActions(hero);
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

// Sorts a find into five cases: equipment, nothing, a card that acts at once, a card for which the
// hero has no room, and a card he keeps.
void GameScene::HandleSearchResult(const ItemSearchHandlerResult& searchResult, bool showDialogForEmpty) {
    const auto card = NewRewardCard(searchResult);
    if (auto equipment = std::dynamic_pointer_cast<GameCardEquipment>(card)) {
        // Equipment goes to the list of the current dungeon and not to the hero's items, so it
        // needs no free space.
        AddFoundEquipment(equipment);
        OpenItemDialog(card);
        PlaySfx("sfx-game-item-found");
        return;
    }
    if (!card) {
        // An empty search is shown as an EmptyChest card only when the caller asks for it;
        // otherwise it passes without a word.
        if (!showDialogForEmpty) return;
        OpenItemDialog(std::make_shared<GameCardItem>(GVConsts::ItemCardTypes::EmptyChest, 0));
        PlaySfx("sfx-game-item-found");
        return;
    }
    if (!SelectedHero) return;
    LevelCharacter& hero = *SelectedHero;
    // The plain cast holds because NewRewardCard makes only equipment or item cards, and equipment
    // has returned above.
    auto item = std::static_pointer_cast<GameCardItem>(card);
    if (!LevelHelper::IsItemAddedToInventory(item->ItemType)) {
        // Gold and monsters act at once.
        OpenItemDialog(card);
        // The card never entered the inventory, hence false: nothing is removed and no item use is
        // counted.
        HandleItemEffects(hero, hero, item, false);
        PlaySfx("sfx-game-item-found");
    } else if (!hero.HasSpaceForMoreItems()) {
        // A full hero leaves the card on the board, starting from his own square, and can fetch it
        // later.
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
    // The same window serves each find, so a card still on show is closed at once before the next
    // replaces it.
    if (panelPickupItemDetails->IsOpen()) panelPickupItemDetails->HideImmediate();
    panelPickupItemDetails->SetCard(*item, GameCardWindow::Modes::GamePickup);
    panelPickupItemDetails->Show();
}

void GameScene::DisarmTrap(LevelItem& item) {
    if (!SelectedHero) return;
    try {
        // A hero who can pass over traps needs no dice; the null handler tells the overload so.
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
    // Shares ownership for the rest of the method, as RemoveTrap takes the item off its square
    // while the reference is still in use.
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
    // An attempt with dice costs the attack even when it fails. The way without dice has returned
    // above and costs nothing here.
    CharacterTurns::SetHasAttacked(hero);
    UpdateEnabledActions();
    switch (handler->DisarmResult.Result) {
        case GVConsts::DisarmDieResult::Explode:
            // The last argument tells a trap that went off (true, as in TriggerTrap) from one that
            // was disarmed (false).
            LevelActions::RemoveTrap(*level, item, true);
            // There is no attacker, so null is passed and nobody is credited with the damage.
            turns->RemoveCharacterLife(hero, nullptr, LevelHelper::GetTrapDamage(true), {});
            UpdateCharsStatsAndActions();
            AchievementContext::TrapArmed();
            break;
        case GVConsts::DisarmDieResult::Disarm:
            LevelActions::RemoveTrap(*level, item, false);
            CharacterHealth::IncreasePlayerGold(&hero, LevelHelper::GetGoldPerDisarmTrap(&hero, false), 0.1f);
            PlaySfx("sfx-game-trap-disarm");
            AchievementContext::TrapDisarmed();
            break;
        default:  // the attempt failed; the trap stays
            break;
    }
    RefreshHeroActions(hero);
    AchievementContext::DiceRolled();
}

// Disarms without dice for any character; the gold is asked for with the automatic flag set,
// unlike a disarm by dice.
void GameScene::AutoDisarmTrap(LevelCharacter& character, LevelItem& item) {
    LevelActions::RemoveTrap(*level, item, false);
    CharacterHealth::IncreasePlayerGold(&character, LevelHelper::GetGoldPerDisarmTrap(&character, true), 0.1f);
    PlaySfx("sfx-game-trap-disarm");
    AchievementContext::TrapDisarmed();
}

void GameScene::TriggerTrap(LevelCharacter& character, LevelItem& item) {
    // Keeps the trap alive until the end, since it leaves the board below.
    const auto keep = SharedItem(item);
    turns->RemoveCharacterLife(character, nullptr, LevelHelper::GetTrapDamage(false), {});
    LevelActions::RemoveTrap(*level, item, true);
    // A monster takes the damage and the trap is gone, but it keeps its actions and no achievement
    // is counted.
    if (character.IsMonster()) return;
    CharacterTurns::ConsumeAllActions(character);
    // Another hero may have set the trap off; the highlights on show belong to the selected one.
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
        if (target && SelectedHero && item) HandleItemEffects(*SelectedHero, *target, item, true);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
}

// The user gives up the card and the target receives the effect; they are the same hero for cards
// that act when found.
bool GameScene::HandleItemEffects(LevelCharacter& user, LevelCharacter& target,
                                  const std::shared_ptr<GameCardItem>& item, bool removeCard) {
    const auto result = ItemHandler::HandleItemEffects(*level, target, *item);
    // A refused item stays in the inventory and nothing is refreshed.
    if (result == ItemHandler::ItemHandlerResults::Refused) return false;
    if (result == ItemHandler::ItemHandlerResults::SpawnEnemy) {
        // The creature appears beside the target on the enemy side, with a life share of 0.5.
        SpawnCreature(target, item->SpawnEnemyType, false, 0.5f, {});
        PlaySfx("sfx-game-spawn-enemy");
    }
    if (removeCard) {
        // Cards are compared by pointer, so another card of the same type stays.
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
            // Kept until the tapped hero arrives in PassItemToTarget. True tells the caller that a
            // choice is now pending.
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
    // A copy, as selectedItem is reset at the end while the card is still being handed over.
    const auto item = selectedItem;
    if (!item) return;
    try {
        if (target && SelectedHero) {
            // Space is tested before the card is taken away, so with a full target the giver keeps
            // it.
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
    // The choice ends here whether the card was passed, refused or an error came up.
    selectedItem.reset();
}

bool GameScene::DropCharacterItem(LevelCharacter& character, const std::shared_ptr<GameCard>& card) {
    // The board must accept the card before the character loses it; with no square for it, the
    // character keeps it and false is returned.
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
        // The reward is drawn when the enemy falls and dropped at its square; the attacker
        // receives the card if the board cannot take it.
        const auto result = GetRewardForKill(attacker, enemy);
        if (result) DropCard(enemy.Row, enemy.Col, NewRewardCard(*result), attacker);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
}

// For a reward that is already known. With no hero to fall back on, an item card that finds no
// square is only logged.
void GameScene::DropRewardForKill(Enemy& enemy, const std::optional<ItemSearchHandlerResult>& result) {
    try {
        if (result) DropCard(enemy.Row, enemy.Col, NewRewardCard(*result), nullptr);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
}

std::string GameScene::EvokeCreature(LevelCharacter& evokerChar, GVConsts::EnemiesTypes enemyType, int evokeTurns,
                                     const std::vector<std::string>& /*targetEffects*/,
                                     const std::string& /*evokerAnimation*/) {
    return LevelActions::EvokeCreature(*level, GVGameContext::NewGuid(), evokerChar, enemyType, evokeTurns);
}

std::shared_ptr<Enemy> GameScene::SpawnCreature(LevelCharacter& evokerChar, GVConsts::EnemiesTypes spawnEnemyType,
                                                bool isHeroCreature, float pctLifePoints,
                                                const std::string& /*evokerAnimation*/) {
    return LevelActions::SpawnCreature(*level, GVGameContext::NewGuid(), evokerChar, spawnEnemyType, isHeroCreature,
                                       pctLifePoints);
}

void GameScene::AddFoundEquipment(const std::shared_ptr<GameCardEquipment>& equipment) {
    const auto& slot = GVContext::Slot;
    // Each link up to the current dungeon is tested; outside a running dungeon the card is dropped
    // without an error.
    if (!equipment || !slot || !slot->QuestStatus || !slot->QuestStatus->PlayingDungeonStatus) return;
    slot->QuestStatus->PlayingDungeonStatus->Equipments.push_back(equipment);
}

void GameScene::RefreshHeroActions(LevelCharacter& hero) {
    // Only the selected hero has highlights, and only in the player's turn, so callers may pass
    // any character at any time.
    if (!IsPlayerTurn() || &hero != SelectedHero || !hero.IsPlaying()) return;
    LevelMoves::HighlightPlayerActions(*level, hero);
    UpdateEnabledActions();
}

void GameScene::ContinueCpuTurnAfter(bool hasRolledDices) {
    // The wait depends on whether dice were rolled and on the settings, so the result can be seen
    // before the next enemy acts.
    Invoke("ContinueCpuTurn", LevelHelper::GetAttackResultDelay(hasRolledDices, settings), [this] { ContinueCpuTurn(); });
}

std::shared_ptr<GameCard> GameScene::NewRewardCard(const ItemSearchHandlerResult& result) {
    if (result.IsEquipmentFound)
        return std::make_shared<GameCardEquipment>(result.FoundEquipmentType, result.IsEquipmentBaseVersion);
    // Null stands for nothing found, and callers test for it: DropCard ignores it and
    // HandleSearchResult shows an empty chest if asked to.
    if (result.FoundCardType == GVConsts::ItemCardTypes::EmptyChest) return nullptr;
    return std::make_shared<GameCardItem>(result.FoundCardType, result.FoundGoldAmount);
}

void GameScene::DropCard(int row, int col, const std::shared_ptr<GameCard>& card, LevelCharacter* hero) {
    // The board is tried first. Only when no square takes the card does equipment go to the
    // dungeon's list and an item to the hero.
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
    // The pointer is handed out only if that square holds this very object; otherwise the result
    // is null and the caller holds nothing.
    return square && square->Item.get() == &item ? square->Item : nullptr;
}

void GameScene::FaceTowards(LevelCharacter& character, int row, int col) {
    // On its own square there is no direction to compute, so the rotation stays as it is.
    if (character.Row == row && character.Col == col) return;
    character.SpriteRotation = static_cast<float>(LevelHelper::GetCharacterRotation(character.Row, character.Col, row, col));
}

void GameScene::CreateActionPanels() {
    auto* canvas = eng::GameObject::Create("GamePanels", Owner());
    canvas->AddComponent<eng::Canvas>()->SortOrder = 1;
    canvas->AddComponent<eng::CanvasScaler>()->ReferenceResolution = {1280.0f, 720.0f};
    actionsPanel = GameActionBarPanel::Create(canvas, *this);
    actionsPanel->SearchTapped.Add([this] { SearchRoom(); });
    actionsPanel->InventoryTapped.Add([this] { actionsPanel_InventoryTapped(); });
    actionsPanel->SpellTapped.Add([this](const std::shared_ptr<GameCardSpell>& spell) { actionsPanel_SpellTapped(spell); });
    panelDiceCombat = DicePanel::Create("DiceCombat", canvas);
    panelDiceDisarm = DicePanel::Create("DiceDisarm", canvas);
    panelDiceSpell = DicePanel::Create("DiceSpell", canvas);
    panelPickupItemDetails = GameCardWindow::Create("PickupItem", canvas);
    panelEnemySpellDetails = GameCardWindow::Create("EnemySpell", canvas);
    panelInventory = GameInventoryPanel::Create("InventoryWindow", canvas);
    heroSpellsDialog = GameSpellListPanel::Create("HeroSpellsWindow", canvas);
    // Subscribed once, since the window is created once and Init fills it for each hero.
    heroSpellsDialog->OnSpellCastClicked.Add(
        [this](const std::shared_ptr<GameCardSpell>& spell) { HeroSpellsDialog_OnCastClicked(spell); });
}

// --- refreshes after an action

void GameScene::UpdateEnabledActions() {
    // The board may call this through the callbacks while BuildLevel still runs, before the panels
    // exist.
    if (actionsPanel) actionsPanel->UpdateEnabledActions();
    EnableCameraControls();
}

void GameScene::UpdateCharsStatsAndActions() {
    if (actionsPanel) actionsPanel->UpdateCharsStats();
}

void GameScene::HideAllPanels(bool /*isHideToast*/) {
    // Only the three dice panels are closed, without a transition, so a new roll starts on a clear
    // screen; card and inventory windows stay.
    for (auto* panel : {panelDiceCombat.Get(), panelDiceDisarm.Get(), panelDiceSpell.Get()})
        if (panel && panel->IsOpen()) panel->HideImmediate();
}

// --- level end

void GameScene::LevelCompleted() { EndLevel(true); }

void GameScene::LevelFailed() { EndLevel(false); }

void GameScene::EndLevel(bool completed) {
    if (isLevelEnded) return;  // acted on once per level
    // Set before anything else so that a call coming back from the steps below finds the level
    // already ended.
    isLevelEnded = true;
    Status = completed ? Statuses::GameComplete : Statuses::GameOver;
    // Drops the waiting turns and enemy spells, which would otherwise fire into a finished level.
    CancelInvoke();
    eng::Log::Info(completed ? "Level completed" : "Level failed");
    // The statistics are closed before LevelEnded is raised, so a listener can read them.
    if (isAutoPlaying)
        FinishAutoPlay(completed ? AutoPlayStats::Outcomes::ExitReached : AutoPlayStats::Outcomes::LevelFailed);
    // With the status changed this hides the camera buttons, because they need a level in play.
    EnableCameraControls();
    LevelEnded.Raise(completed);
}

// --- feedback

void GameScene::ShowToastMessage(const std::string& message, float length, bool playSfx) {
    eng::Log::Debug("Toast: " + message);
    ToastShown.Raise(message, length);
    if (playSfx) PlaySfx("sfx-game-toast");
}

void GameScene::PlaySfx(const std::string& sfxName, float /*volume*/) {
    if (sfxName.empty()) return;
    eng::Log::Debug("Sound: " + sfxName);
}

// --- camera buttons

void GameScene::EnableCameraControls() {
    try {
        // Both conditions are read anew on each call, so a changed setting or an ended level takes
        // effect at the next refresh.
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
    // Traps and dropped cards are cleared first, so nothing on the way can hurt or stop a hero.
    RemoveTrapsAndDrops();

    const LevelItem* exit = nullptr;
    // A large exit appears on several squares; the copies are skipped to find the square it
    // belongs to. The first one in row order is used.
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
    // Moves the target from the exit's own square by its rotation. For an exit at row 5, column 7,
    // a rotation of 90 gives (5, 9), 180 gives (7, 9), 270 gives (7, 7), and any other leaves (5,
    // 7).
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
        // The path finder takes the column before the row, the reverse of BoardCell; the steps are
        // swapped back when they are stored.
        auto path = finder.findPath(hero->Col, hero->Row, targetCol, targetRow);
        // An exit whose own square cannot be walked into is reached by the square in front of it.
        if (!path) {
            const BoardCell entry = LevelHelper::GetExitEntrySquare(*exit);
            path = finder.findPath(hero->Col, hero->Row, entry[1], entry[0]);
        }
        // A path of fewer than 3 nodes leaves no step after the two skipped below, so it counts as
        // none. One hero without a path cancels the run for the whole party.
        if (!path || path->getLength() < 3) {
            eng::Log::Info("Automatic play: no path from " + std::to_string(hero->Row) + "," + std::to_string(hero->Col) +
                           " to the exit at " + std::to_string(targetRow) + "," + std::to_string(targetCol));
            autoSteps.clear();
            break;
        }
        std::vector<BoardCell> steps;
        // Nodes 0 and 1 are left out: a path of 5 nodes gives the steps 2, 3 and 4.
        for (int i = 2; i < path->getLength(); ++i) steps.push_back({path->getY(i), path->getX(i)});
        autoSteps[hero->CharId] = std::move(steps);
        // The end of each hero's move is what calls the next hero, so this handler drives the hero
        // half of a round.
        hero->MovementCompleted.Add([this](LevelCharacter& c) { XAutoSelectedHero_MovementCompleted(c); });
    }
    // Also the case when no hero was playing at all.
    if (autoSteps.empty()) {
        eng::Log::Info(" ====   STEPS IS EMPTY !!!! === ");
        ShowToastMessage("CANNOT FIND PATH TO EXIT! ", 10.0f, true);
        FinishAutoPlay(AutoPlayStats::Outcomes::NoPath);
        return;
    }
    Invoke("XBeginHeroTurn", XAUTO_WAIT_HERO_TURN, [this] { XBeginHeroTurn(); });
}

void GameScene::RemoveTrapsAndDrops() {
    // Collected first and removed afterwards, because a removal changes the squares being walked
    // over. An item lying on several squares is taken once.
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
    // Ends a run that does not reach the exit, before another round is begun.
    if (level->CurrentTurn >= XAUTO_MAX_TURNS) {
        FinishAutoPlay(AutoPlayStats::Outcomes::TurnLimit);
        return;
    }
    movedHeroes.clear();
    Status = Statuses::PlayerTurn;
    // The same opening as a normal player turn, without the toast and the unselecting.
    MovementHandler::CalculateResult(level->Heroes);
    turns->BeginPlayerTurn(false);
    XNextHeroTurn();
}

// Moves one hero per call. The completed movement calls it again until each playing hero has had a
// turn; then the enemies are scheduled.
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
    // Marked before the move is tried, so a hero who has to wait is not picked again in the same
    // round.
    movedHeroes.push_back(hero->CharId);
    SelectCharacter(*hero, false);
    auto& steps = autoSteps[hero->CharId];
    LevelSquare* target = steps.empty() ? nullptr : level->GetSquare(steps.front()[0], steps.front()[1]);
    // A square never holds two characters: a hero whose next square is taken waits there this turn.
    if (target && target->Character && target->Character.get() != hero.get()) target = nullptr;
    if (target) {
        target->HighlightPath = {steps.front()};
        // A turn jumps to the first step and uses up two: with steps A, B, C and D the hero lands
        // on A, then on C. The min covers a last single step. A blocked hero keeps all his steps.
        steps.erase(steps.begin(), steps.begin() + std::min<std::size_t>(2, steps.size()));
        turns->Walker(*hero).JumpToLocation({target->Row, target->Col});
    }
    // Raised on the next frame, so the next hero never moves inside this call.
    turns->Walker(*hero).TriggerMovementCompleted();
}

void GameScene::XAutoSelectedHero_MovementCompleted(LevelCharacter& character) {
    // The handler stays subscribed after the run is over, so it tests that the automatic play is
    // still going.
    if (!isAutoPlaying || !IsGamePlaying() || character.IsMonster()) return;
    // The hero strikes one random playing enemy anywhere on the board; distance plays no part in
    // this simulation.
    if (character.IsPlaying() && character.CurrentAttackOrSearchActions() > 0)
        if (auto enemy = RandomPlaying(false)) SimulateCombats(character, *enemy, false);
    // The fight may have ended the level, so this is tested again before the next hero moves.
    if (IsGamePlaying()) XNextHeroTurn();
}

void GameScene::XBeginEnemyTurn() {
    if (!IsGamePlaying()) return;
    movedEnemies.clear();
    Status = Statuses::CpuTurn;
    // The board leaves the enemies to the automatic play, so their turn starts here.
    for (const auto& enemy : turns->GetPlayingEnemiesArrayCopy())
        if (enemy->IsPlaying()) CharacterTurns::BeginTurn(*enemy, false);
    XNextEnemyTurn();
}

void GameScene::XNextEnemyTurn() {
    // Enemies do not walk here, so there is no event to wait for and a loop handles them all. The
    // list is fetched anew on each pass, since a fight can change who is playing.
    while (IsGamePlaying()) {
        std::shared_ptr<Enemy> enemy;
        for (const auto& e : turns->GetPlayingEnemiesArrayCopy())
            if (e->IsPlaying() && std::find(movedEnemies.begin(), movedEnemies.end(), e->CharId) == movedEnemies.end()) {
                enemy = e;
                break;
            }
        if (!enemy) break;
        // Marked even if it does not attack; otherwise the loop would pick the same enemy forever.
        movedEnemies.push_back(enemy->CharId);
        if (enemy->CurrentAttackOrSearchActions() > 0)
            if (auto hero = RandomPlaying(true)) SimulateCombats(*enemy, *hero, true);
    }
    if (!IsGamePlaying()) return;
    // Closes the turns opened in XBeginEnemyTurn. The call after it schedules the next hero round,
    // which completes the cycle.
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
    // With nobody left the result is null, and the callers skip the fight.
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(GVGameContext::Rnd.Range(0, static_cast<int>(candidates.size())))];
}

void GameScene::SimulateCombats(LevelCharacter& attacker, LevelCharacter& defender, bool /*isEnemyTurn*/) {
    const auto type = attacker.IsUsingWand() ? GVConsts::AttackTypes::Magic : GVConsts::AttackTypes::Melee;
    CombatHandler combat(&attacker, &defender, type);
    // The action is spent before the outcome is looked at, so a miss or a dodge costs it too.
    CharacterTurns::SetHasAttacked(attacker);
    if (combat.IsMissHit || combat.IsDodgeAttack) return;
    const int damage = combat.GetDamage();
    if (damage <= 0) return;
    if (defender.IsMonster()) {
        // Enemies lose life through the board as in normal play, with the attacker named.
        turns->RemoveCharacterLife(defender, &attacker, damage, "Attack");
    } else {
        // A hero of the automatic play never dies: it comes back at three quarters of its health.
        defender.SetCurrentHealthPoints(defender.CurrentHealthPoints() - damage);
        if (defender.CurrentHealthPoints() < 0) {
            // With a maximum of 20 the hero returns at 15. The status is set back to Normal and
            // the fall is only counted as a death.
            defender.SetCurrentHealthPoints(defender.GetMaxHealthPoints() * 3 / 4);
            defender.Status = GVConsts::CharStatuses::Normal;
            autoStats.XASHeroDeaths += 1;
        }
    }
    if (combat.IsDefenderStunned && defender.IsPlaying()) CharacterHealth::Stun(defender);
}

void GameScene::FinishAutoPlay(AutoPlayStats::Outcomes outcome) {
    // The first outcome stands; a later call changes nothing.
    if (autoStats.Finished) return;
    autoStats.Finished = true;
    autoStats.Outcome = outcome;
    // The level may already be gone, in which case the turn count is 0.
    autoStats.Turns = level ? level->CurrentTurn : 0;
    autoStats.Gold = LevelGold;
    autoStats.Kills = LevelKills;
    autoStats.HeroesExited = 0;
    autoStats.HeroesPlaying = 0;
    // Goes through the party given to SetLevel, so heroes who have left the board through the exit
    // are counted too.
    for (const auto& hero : party) {
        if (hero->Status == GVConsts::CharStatuses::Exited) ++autoStats.HeroesExited;
        if (hero->IsPlaying()) ++autoStats.HeroesPlaying;
    }
    // The flag stays set only when the level itself has ended. After a missing exit, a missing
    // path or the turn limit it goes off, and the movement handlers stop acting.
    isAutoPlaying = outcome == AutoPlayStats::Outcomes::ExitReached || outcome == AutoPlayStats::Outcomes::LevelFailed;
    // Removes the scheduled next hero or enemy round.
    CancelInvoke();
    eng::Log::Info(autoStats.Line());
}
