#include "scenes/GameScene.h"

#include <algorithm>
#include <exception>

#include "board/AStarLevel.h"
#include "board/AStarPathFinder.h"
#include "board/IGameSceneCallbacks.h"
#include "board/Level.h"
#include "board/LevelActions.h"
#include "board/LevelHelper.h"
#include "board/LevelItem.h"
#include "board/LevelTurns.h"
#include "characters/AIEngine.h"
#include "characters/CharacterHealth.h"
#include "characters/CharacterSetup.h"
#include "characters/CharacterTurns.h"
#include "characters/CharacterVisual.h"
#include "characters/CombatHandler.h"
#include "characters/Enemy.h"
#include "characters/LevelCharacter.h"
#include "characters/MovementHandler.h"
#include "characters/SpellHandler.h"
#include "core/GVContext.h"
#include "core/GVGameContext.h"
#include "core/GameSettings.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/scene3d/CameraRig.h"
#include "scenes/game/GameHud.h"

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
    void TriggerTrap(LevelCharacter& character, LevelItem& trap) override {
        LevelActions::RemoveTrap(*scene.level, trap, true);
        scene.turns->RemoveCharacterLife(character, nullptr, LevelHelper::GetTrapDamage(false), {});
    }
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
                              const std::vector<std::string>&, const std::string&) override {
        return LevelActions::EvokeCreature(*scene.level, GVGameContext::NewGuid(), caster, type, turns);
    }
    void PlaySound(const std::string& name) override { scene.PlaySfx(name); }
    void ShowToast(const std::string& key, float seconds) override { scene.ShowToastMessage(key, seconds, false); }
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
}

void GameScene::Awake() {
    BaseUIScene::Awake();
    live = this;
    // The characters' rules build and restore the board's characters (statistics, cards, figures).
    CharacterSetup::Install();
    callbacks = std::make_shared<Callbacks>(*this);
    IGameSceneCallbacks::Install(callbacks);
}

void GameScene::OnDestroy() {
    eng::Log::Info("GAMESCENE - OnDestroy");
    if (live.Get() == this) live.Reset();
    if (&IGameSceneCallbacks::Current() == callbacks.get()) IGameSceneCallbacks::Install(nullptr);
    if (cameraRig) CharacterVisual::Install(nullptr);
    GVContext::IsTestAutoStart = false;
    level = nullptr;
    turns = nullptr;
}

void GameScene::Start() {
    BaseUIScene::Start();
    Status = Statuses::PlayerTurn;
    try {
        BuildLevel();
        if (cameraRig) GameHud::Create(*this);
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
    if (cameraRig) CharacterVisual::Install(board);
    level->InitNewGame(quest.get(), levelInfo, party);
    turns->AttachCharacters();
    FocusCamera();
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

void GameScene::BeginGame() {
    BeginPlayerTurn(false, false, false);
    CheckTurnsLimit();
}

// --- statuses

bool GameScene::IsGamePlaying() const {
    return Status != Statuses::GameComplete && Status != Statuses::GameOver && Status != Statuses::Exited;
}

bool GameScene::IsCharacterSelectable(const LevelCharacter&) const { return Status == Statuses::PlayerTurn; }

// --- turn cycle

void GameScene::BeginPlayerTurn(bool isFromSavedGame, bool showToast, bool /*showMovementDiceSpin*/) {
    if (!IsGamePlaying()) return;
    Status = Statuses::PlayerTurn;
    if (SelectedEnemy) UnselectCharacter(*SelectedEnemy);
    if (showToast) ShowToastMessage("gamePlayerTurn", 1.4f, false);
    if (!isFromSavedGame) MovementHandler::CalculateResult(level->Heroes);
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
        if (CheckTurnsLimit()) BeginCpuTurn(false);
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void GameScene::BeginCpuTurn(bool isFromSavedGame) {
    if (!IsGamePlaying()) return;
    Status = Statuses::CpuTurn;
    if (SelectedHero) UnselectCharacter(*SelectedHero);
    if (turns->HasPlayingEnemies()) ShowToastMessage("gameCpuTurn", 0.8f, false);
    turns->BeginCpuTurn(isFromSavedGame);
}

void GameScene::EndCpuTurn() { BeginPlayerTurn(false, true, true); }

void GameScene::ContinueCpuTurn() {
    if (turns && IsGamePlaying()) turns->ContinueCpuTurnAction();
}

bool GameScene::CheckTurnsLimit() {
    try {
        if (level->TurnsLimit <= 0) return true;
        if (level->CurrentTurn < level->TurnsLimit) return true;
        LevelFailed();
        return false;
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error checking turns limit: ") + e.what());
        return true;
    }
}

// --- selection

void GameScene::SelectCharacter(LevelCharacter& character, bool /*centerOnChar*/) {
    if (character.IsMonster()) {
        SelectedEnemy = &character;
        return;
    }
    if (Status != Statuses::PlayerTurn && Status != Statuses::GuestTurn) return;
    if (character.Status != GVConsts::CharStatuses::Normal) return;
    turns->UnselectAllCharacters(true, false);
    SelectedHero = &character;
}

void GameScene::UnselectCharacter(LevelCharacter& character) {
    if (character.IsMonster()) {
        if (SelectedEnemy == &character) SelectedEnemy = nullptr;
    } else if (SelectedHero && SelectedHero->CharId == character.CharId) {
        SelectedHero = nullptr;
    }
}

// --- enemy actions: each ends by handing the CPU turn back to the board on a later frame, also when it failed

void GameScene::AttackEnemy(LevelCharacter& attacker, LevelCharacter& target, const std::string& attackerAnimation,
                            GVConsts::AttackTypes attackType) {
    try {
        CombatHandler combat(&attacker, &target, attackType);
        ResolveAttack(attacker, target, combat, attackerAnimation);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error in enemy attack: ") + e.what());
    }
    if (Status == Statuses::CpuTurn)
        Invoke("ContinueCpuTurn", LevelHelper::GetAttackResultDelay(true, settings), [this] { ContinueCpuTurn(); });
}

bool GameScene::ResolveAttack(LevelCharacter& attacker, LevelCharacter& target, const CombatHandler& combat,
                              const std::string& attackerAnimation) {
    bool killed = false;
    const bool landed = !CharacterHealth::IsDefendingAttack(target) && !combat.IsMissHit && !combat.IsDodgeAttack;
    if (landed) {
        const int damage = combat.AttackResult - combat.DefenseResult;
        killed = turns->RemoveCharacterLife(target, &attacker, damage, attackerAnimation);
        if (combat.IsDefenderStunned && !killed) CharacterHealth::Stun(target);
        if (damage > 0) turns->HandleSuccessfulAttackEffects(attacker, target, damage, attackerAnimation);
    }
    CharacterTurns::SetHasAttacked(attacker);
    return killed;
}

void GameScene::CastEnemySpell(LevelCharacter& caster, LevelCharacter& target,
                               const std::shared_ptr<GameCardSpell>& spell) {
    PlaySfx("sfx-game-enemy-spell");
    // The spell's card is shown for a moment before it is cast.
    const std::string casterId = caster.CharId, targetId = target.CharId;
    Invoke("DoCastEnemySpell", ENEMY_SPELL_SHOW_TIME, [this, casterId, targetId, spell] {
        LevelCharacter* c = turns->GetCharacterById(casterId);
        LevelCharacter* t = turns->GetCharacterById(targetId);
        bool rolled = false;
        try {
            if (c && c->IsPlaying()) {
                SpellHandler handler;
                rolled = handler.HandleSpellEffects(*level, *c, t, spell, std::nullopt) ==
                         SpellHandler::SpellHandlerResults::RollDices;
                turns->HandleSuccessfulSpellEffects(*c);
                CharacterTurns::SetHasCastSpell(*c, handler.IsAllowedMoreMovements);
                CharacterTurns::RemoveCastedSpell(*c, *spell);
            }
        } catch (const std::exception& e) {
            eng::Log::Error(std::string("Error: ") + e.what());
            if (c) CharacterTurns::ConsumeAllActions(*c);
        }
        if (Status == Statuses::CpuTurn)
            Invoke("ContinueCpuTurn", LevelHelper::GetAttackResultDelay(rolled, settings), [this] { ContinueCpuTurn(); });
    });
}

void GameScene::MoveEnemy(Enemy& enemy) {
    // The board goes on when the walk ends; an empty path ends on the next frame.
    turns->Walker(enemy).MoveCharacter(enemy.AI->GetMovePath());
    CharacterTurns::SetMoveComplete(enemy);
}

// --- level end

void GameScene::LevelCompleted() { EndLevel(true); }

void GameScene::LevelFailed() { EndLevel(false); }

void GameScene::EndLevel(bool completed) {
    if (isLevelEnded) return;  // acted on once per level
    isLevelEnded = true;
    Status = completed ? Statuses::GameComplete : Statuses::GameOver;
    CancelInvoke();
    eng::Log::Info(completed ? "Level completed" : "Level failed");
    if (isAutoPlaying)
        FinishAutoPlay(completed ? AutoPlayStats::Outcomes::ExitReached : AutoPlayStats::Outcomes::LevelFailed);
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
        hero->MovementCompleted.Add([this](LevelCharacter& c) { XAutoSelectedHero_MovementCompleted(c); });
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
    if (character.IsPlaying() && character.CurrentAttackOrSearchActions() > 0)
        if (auto enemy = RandomPlaying(false)) SimulateCombats(character, *enemy, false);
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
    while (IsGamePlaying()) {
        std::shared_ptr<Enemy> enemy;
        for (const auto& e : turns->GetPlayingEnemiesArrayCopy())
            if (e->IsPlaying() && std::find(movedEnemies.begin(), movedEnemies.end(), e->CharId) == movedEnemies.end()) {
                enemy = e;
                break;
            }
        if (!enemy) break;
        movedEnemies.push_back(enemy->CharId);
        if (enemy->CurrentAttackOrSearchActions() > 0)
            if (auto hero = RandomPlaying(true)) SimulateCombats(*enemy, *hero, true);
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

void GameScene::SimulateCombats(LevelCharacter& attacker, LevelCharacter& defender, bool /*isEnemyTurn*/) {
    const auto type = attacker.IsUsingWand() ? GVConsts::AttackTypes::Magic : GVConsts::AttackTypes::Melee;
    CombatHandler combat(&attacker, &defender, type);
    CharacterTurns::SetHasAttacked(attacker);
    if (combat.IsMissHit || combat.IsDodgeAttack) return;
    const int damage = combat.GetDamage();
    if (damage <= 0) return;
    if (defender.IsMonster()) {
        turns->RemoveCharacterLife(defender, &attacker, damage, "Attack");
    } else {
        // A hero of the automatic play never dies: it comes back at three quarters of its health.
        defender.SetCurrentHealthPoints(defender.CurrentHealthPoints() - damage);
        if (defender.CurrentHealthPoints() < 0) {
            defender.SetCurrentHealthPoints(defender.GetMaxHealthPoints() * 3 / 4);
            defender.Status = GVConsts::CharStatuses::Normal;
            autoStats.XASHeroDeaths += 1;
        }
    }
    if (combat.IsDefenderStunned && defender.IsPlaying()) CharacterHealth::Stun(defender);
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
}
