/*
 * Runs the turns of a board and the consequences of damage. The CPU turn is a loop spread over
 * time: ContinueCpuTurn picks an enemy and starts a timer, ContinueCpuTurnAction lets it act, and
 * control returns there until no enemy is able to act. Lost health passes through
 * RemoveCharacterLife to CheckLevel, which clears the board and then tests for the level end. Many
 * of these steps call the scene, which may call back before they return, so loops work on list
 * copies and flags are set before the scene is told.
 */
#include "board/LevelTurns.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "characters/AIEngine.h"
#include "board/CameraEngine.h"
#include "board/IGameSceneCallbacks.h"
#include "board/Level.h"
#include "board/LevelActions.h"
#include "board/LevelHelper.h"
#include "board/LevelMoves.h"
#include "characters/CharacterHealth.h"
#include "characters/CharacterServices.h"
#include "characters/CharacterTurns.h"
#include "characters/CharacterVisual.h"
#include "characters/CharacterWalk.h"
#include "characters/Enemy.h"
#include "characters/LevelCharacter.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/World.h"
#include "engine/time/Time.h"

namespace {
using Statuses = GVConsts::CharStatuses;

eng::Ref<LevelTurns> live;

IGameSceneCallbacks& Scene() { return IGameSceneCallbacks::Current(); }

// Clears the square only if it still names this character. Somebody else may be recorded there,
// for instance when one character walks across another's square, and that entry has to stay.
void TakeOffSquare(Level& level, LevelCharacter& character) {
    LevelSquare* square = level.GetSquare(character.Row, character.Col);
    if (square && square->Character.get() == &character) square->Character.reset();
}

// value x pct / 100 to the nearest whole number, halves to even, in whole numbers: through a double, 14 x 75 %
// comes out a hair above 10.5 and rounds to 11.
int PercentRoundedHalfToEven(int value, int pct) {
    // The product is widened first so that it cannot overflow an int. 14 x 75 gives 1050: whole
    // 10, rest 50, an exact half, and 10 is even, so the result is 10. 18 x 75 gives 1350: whole
    // 13 is odd, so the result is 14.
    const long long scaled = static_cast<long long>(value) * pct;
    long long whole = scaled / 100;
    const long long twiceRest = 2 * (scaled % 100);
    if (twiceRest > 100 || (twiceRest == 100 && whole % 2 != 0)) ++whole;
    // Division truncates toward zero and the rest keeps the sign, so negative values need the
    // mirrored test: -1350 gives -13 with rest -50 and ends at -14.
    if (twiceRest < -100 || (twiceRest == -100 && whole % 2 != 0)) --whole;
    return static_cast<int>(whole);
}
} // namespace

LevelTurns* LevelTurns::Instance() { return live.Get(); }

void LevelTurns::Awake() {
    level = Owner()->GetComponent<Level>();
    if (!level) level = Owner()->AddComponent<Level>();
    live = this;
    // The hook captures this object, so it must not outlive it; OnDestroy clears it.
    CharacterServices::IsNextToEvokedCreature = [this](const LevelCharacter& character) {
        return LevelActions::IsNearEvokedCreature(*level, character);
    };
}

void LevelTurns::OnDestroy() {
    // If another board has already registered itself in Awake, both the live reference and the
    // hook belong to that one and must be left alone.
    if (live.Get() != this) return;
    live.Reset();
    CharacterServices::IsNextToEvokedCreature = nullptr;
}

void LevelTurns::Update() {
    // An exception ends the stepping for this frame only: characters later in the order miss one
    // step, and the next frame starts again from the first hero.
    try {
        StepCharacters(eng::Time::DeltaTime());  // the camera input step is LevelGestures'
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Handled error in Level.Update: ") + e.what());
    }
}

CharacterWalk& LevelTurns::Walker(LevelCharacter& character) {
    // Indexing adds an empty entry for an unknown character, which the next line fills. The walker
    // sits behind its own pointer, so the returned reference stays valid when further walkers are
    // added.
    auto& walker = walkers[&character];
    if (!walker) walker = std::make_unique<CharacterWalk>(character);
    return *walker;
}

void LevelTurns::AttachCharacter(LevelCharacter& character) {
    // A second subscription would run the board's handlers twice for each square entered, so a
    // character already in the set is passed over.
    if (!attached.insert(&character).second) return;
    // Held by the board: a hero of the save slot outlives it.
    character.LocationChanged.Add(this, [this](LevelCharacter& c, int prevRow, int prevCol, bool& keepWalking) {
        // keepWalking is a reference: the board's answer goes back through it to whoever raised
        // the event.
        keepWalking = LevelActions::CharacterLocationChanged(*level, c, prevRow, prevCol);
    });
    character.MovementCompleted.Add(this, [this](LevelCharacter& c) {
        if (c.IsMonster()) {
            LevelActions::EnemyMovementCompleted(*level, c);
        } else {
            LevelActions::HeroMovementCompleted(*level, c);
        }
    });
}

void LevelTurns::AttachCharacters() {
    for (const auto& hero : level->Heroes) AttachCharacter(*hero);
    for (const auto& enemy : level->Enemies) AttachCharacter(*enemy);
}

std::shared_ptr<LevelCharacter> LevelTurns::GetSharedCharacter(const LevelCharacter& character) const {
    // Characters are matched by address, not by CharId, so two with the same id are still told
    // apart.
    for (const auto& hero : level->Heroes)
        if (hero.get() == &character) return hero;
    for (const auto& enemy : level->Enemies)
        if (enemy.get() == &character) return enemy;
    return nullptr;
}

void LevelTurns::StepCharacters(float deltaTime) {
    // A step can raise the walk events, whose handlers may change the board's lists; the copies
    // keep these loops valid. Enemies are asked again whether they play, since an earlier step in
    // the same frame may have put them out. Heroes are stepped without that test.
    for (const auto& hero : GetHeroesArrayCopy()) Walker(*hero).StepUpdate(deltaTime);
    for (const auto& enemy : GetPlayingEnemiesArrayCopy())
        if (enemy->IsPlaying()) Walker(*enemy).StepUpdate(deltaTime);
}

std::vector<std::shared_ptr<LevelCharacter>> LevelTurns::GetHeroesArrayCopy() const { return level->Heroes; }

std::vector<std::shared_ptr<Enemy>> LevelTurns::GetPlayingEnemiesArrayCopy() const { return level->PlayingEnemies; }

// --- turns

void LevelTurns::BeginPlayerTurn(bool isFromSavedGame) {
    UnselectAllCharacters();
    LevelMoves::ClearTileHighlights(*level);
    // Read once before the loop, so each hero begins the turn with the same answer.
    const bool levelHasPlayingEnemies = HasPlayingEnemies();
    bool isFirst = true;
    for (const auto& hero : GetHeroesArrayCopy()) {
        if (!hero->IsPlaying() || !Scene().IsCharacterSelectable(*hero)) continue;
        // A turn resumed from a save has already begun. Beginning it again would repeat the
        // start-of-turn work, so only the selection is redone.
        if (!isFromSavedGame) {
            CharacterTurns::BeginTurn(*hero, levelHasPlayingEnemies);
            // A skipped turn consumes every action, yet the hero keeps its place in the selection order.
            if (CharacterTurns::IsTurnSkipped(*hero)) CharacterTurns::ConsumeAllActions(*hero);
        }
        // IsPlaying is asked again because beginning the turn may have changed it. The first hero
        // still playing is selected, even one whose turn is skipped.
        if (isFirst && hero->IsPlaying()) {
            Scene().SelectCharacter(*hero, true);
            isFirst = false;
        }
    }
    CameraEngine::BeginPlayerTurn();
}

void LevelTurns::EndPlayerTurn() {
    ++level->CurrentTurn;
    const bool levelHasPlayingEnemies = HasPlayingEnemies();
    for (const auto& hero : GetHeroesArrayCopy())
        if (hero->IsPlaying() && Scene().IsCharacterSelectable(*hero))
            CharacterTurns::EndTurn(*hero, levelHasPlayingEnemies);
    Scene().RecordTurnPlayed();
}

bool LevelTurns::IsTurnsLimitReached() const {
    // A limit of 0 or less means no limit. With a limit of 10, a counter of 9 is still within it
    // and 10 has reached it.
    return level->TurnsLimit > 0 && level->CurrentTurn >= level->TurnsLimit;
}

void LevelTurns::BeginCpuTurn(bool isFromSavedGame) {
    if (!Scene().IsCpuHandled()) return;
    // After loading a save the enemies go on with the state they were restored with, and the turn
    // continues at the first one still able to act.
    if (!isFromSavedGame)
        for (const auto& enemy : GetPlayingEnemiesArrayCopy())
            if (enemy->IsPlaying()) CharacterTurns::BeginTurn(*enemy, false);
    ContinueCpuTurn();
}

void LevelTurns::ContinueCpuTurn() {
    if (!Scene().IsCpuHandled()) return;
    UnselectAllCharacters();
    LevelMoves::ClearTileHighlights(*level);
    // The search starts from the front of the list on each call. An enemy that has finished is
    // passed over because its actions were consumed, not because its position is remembered.
    const int index = GetNextPlayingEnemyIndex();
    if (index < 0) {
        // Nobody is left to act, so the current enemy is dropped before the turn ends and the
        // scene takes over.
        level->CurrentEnemy.reset();
        EndCpuTurn();
        return;
    }
    auto enemy = level->PlayingEnemies[static_cast<std::size_t>(index)];
    level->CurrentEnemy = enemy;
    CameraEngine::CenterOnCharacter(*enemy);
    CameraEngine::BeginCpuTurn();
    Scene().SelectCharacter(*enemy, false);
    enemy->SetIsSelected(true);
    enemy->AI->BeginTurn();
    // At most one think timer may be pending. A second one would let the current enemy act twice
    // or start a second chain of turns.
    CancelInvoke("ContinueCpuTurnAction");
    Invoke("ContinueCpuTurnAction", CPU_THINK_TIME, [this] { ContinueCpuTurnAction(); });
}

void LevelTurns::ContinueCpuTurnAction() {
    if (!Scene().IsCpuHandled()) return;
    // Detects a nested call. If this call is number 5 and the scene reports the action done at
    // once, the inner call becomes 6 and carries the turn on. Back here 5 no longer equals 6, so
    // this call returns; otherwise it would end the enemy's turn and continue a second time.
    const int serial = ++actionSerial;
    // The local pointer holds on to this enemy even if a nested call moves CurrentEnemy to the
    // next one.
    if (auto enemy = level->CurrentEnemy) {
        try {
            // An enemy that stopped playing during the think time does not act; its turn is closed
            // and the next one is picked.
            if (enemy->IsPlaying()) {
                RunAiAction(*enemy);
                // The scene calls back when the action is done; a scene that did so at once carried the turn on.
                if (enemy->AI->IsActing() || serial != actionSerial) return;
            }
            EndCpuEnemyTurn(*enemy);
        } catch (const std::exception& e) {
            // The CPU turn never stalls: a failed action ends this enemy's turn and the next one acts.
            eng::Log::Error(std::string("Error in CPU turn action: ") + e.what());
            EndCpuEnemyTurn(*enemy);
        }
    }
    ContinueCpuTurn();
}

void LevelTurns::RunAiAction(Enemy& enemy) {
    AIEngine& ai = *enemy.AI;
    // Leaves the decision in Status, which the switch turns into a scene call. The scene plays the
    // action, and its end is reported through ContinueCpuTurnAction.
    ai.CalculateNextAction(*level);
    using S = AIEngine::AIStatuses;
    switch (ai.Status) {
        case S::Attack:
        case S::AttackRanged:
        case S::AttackWand:
            // Relies on the AI having chosen a target whenever it settles on one of the three
            // attack statuses.
            Scene().AttackEnemy(enemy, *ai.GetAttackTarget(), LevelHelper::GetAttackAnimationByAIStatus(ai.Status),
                                LevelHelper::GetAttackTypeByAIStatus(ai.Status));
            break;
        case S::Spell: {
            // A spell without a target is cast on the caster itself.
            LevelCharacter* target = ai.GetAttackTarget() ? ai.GetAttackTarget() : &enemy;
            Scene().CastEnemySpell(enemy, *target, ai.GetCastingSpell());
            break;
        }
        case S::Move: Scene().MoveEnemy(enemy); break;
        // With any other status nothing is started, so unless the AI still counts as acting, the
        // caller closes this enemy's turn.
        default: break;
    }
}

void LevelTurns::EndCpuEnemyTurn(Enemy& enemy) {
    enemy.AI->Status = AIEngine::AIStatuses::Complete;
    // This is what moves the CPU turn forward: with actions left, GetNextPlayingEnemyIndex would
    // return the same enemy again.
    CharacterTurns::ConsumeAllActions(enemy);
}

void LevelTurns::EndCpuTurn() {
    if (!Scene().IsCpuHandled()) return;
    for (const auto& enemy : GetPlayingEnemiesArrayCopy())
        if (enemy->IsPlaying()) CharacterTurns::EndTurn(*enemy, false);
    // The scene hears of the end last, once the enemies still playing have closed their turns.
    Scene().EndCpuTurn();
}

void LevelTurns::BeginMultiplayerGuestTurn() {
    UnselectAllCharacters();
    LevelMoves::ClearTileHighlights(*level);
    CameraEngine::BeginCpuTurn();
}

void LevelTurns::RemoveDeadCharacters() {
    const auto removeFigure = [](const LevelCharacter& character) {
        // Caught for each character, so a figure that fails to go does not keep the others on the
        // board. Only the figure is destroyed; the character stays in its list.
        try {
            if (character.IsPlaying()) return;
            if (eng::GameObject* figure = CharacterVisual::FigureOf(character)) eng::Destroy(figure);
        } catch (const std::exception& e) {
            eng::Log::Error(std::string("Error: ") + e.what());
        }
    };
    for (const auto& hero : GetHeroesArrayCopy()) removeFigure(*hero);
    for (const auto& enemy : std::vector(level->Enemies)) removeFigure(*enemy);
}

bool LevelTurns::HasPlayingEnemies() const {
    return std::any_of(level->PlayingEnemies.begin(), level->PlayingEnemies.end(),
                       [](const auto& e) { return e && e->IsPlaying(); });
}

int LevelTurns::GetNextPlayingEnemyIndex() const {
    const auto& enemies = level->PlayingEnemies;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        const auto& e = enemies[i];
        // Skipped turns are tested here because BeginCpuTurn, unlike BeginPlayerTurn, does not
        // consume the actions of a skipped character. The index holds only until PlayingEnemies
        // changes, and CheckLevel erases from it.
        if (e && e->IsPlaying() && e->HasAttackOrSearchActions() && !CharacterTurns::IsTurnSkipped(*e))
            return static_cast<int>(i);
    }
    return -1;
}

// --- damage and the level end

bool LevelTurns::RemoveCharacterLife(LevelCharacter& character, LevelCharacter* attacker, int removeAmount,
                                     const std::string& attackerAnimation) {
    if (!character.IsPlaying()) return true;  // no second death, no second reward
    CharacterHealth::RemoveHealthPoints(character, attacker, removeAmount, attackerAnimation);
    // An amount of 0 or less still reaches CharacterHealth but triggers no board check and no
    // redraw.
    if (removeAmount > 0) {
        // Runs before the result is returned, so by then a killed character has left its square
        // and the level end may already have been reported.
        CheckLevel(&character);
        if (character.IsPlaying()) Scene().UpdateCharStatsOnly(character);
    }
    return !character.IsPlaying();
}

void LevelTurns::CheckLevel(LevelCharacter* changedCharacter) {
    auto& enemies = level->PlayingEnemies;
    // Goes backwards because erasing shifts the later entries down. Removing index 1 of three
    // moves the last enemy to index 1, and that one has already been looked at.
    for (int i = static_cast<int>(enemies.size()) - 1; i >= 0; --i) {
        // A copied pointer, so the enemy is still held here after its entry is erased.
        auto enemy = enemies[static_cast<std::size_t>(i)];
        if (enemy->Status != Statuses::Dead) continue;
        TakeOffSquare(*level, *enemy);
        enemy->IsInPlay = false;
        enemies.erase(enemies.begin() + i);
        // Reported at the moment the last enemy is removed; later checks find an empty list and do
        // not enter the loop.
        if (enemies.empty()) Scene().AllEnemiesKilled();
    }
    // An enemy killed before the heroes found it (a quick kill, a blow through a door) leaves its square too.
    for (const auto& enemy : level->Enemies)
        if (enemy->Status == Statuses::Dead) TakeOffSquare(*level, *enemy);
    for (const auto& hero : GetHeroesArrayCopy()) {
        // The flag makes the removal happen once per hero. Heroes stay in the list, where
        // CheckLevelComplete still needs their status.
        if (hero->IsRemovedFromLevel) continue;
        if (hero->Status != Statuses::Dead && hero->Status != Statuses::Exited) continue;
        TakeOffSquare(*level, *hero);
        hero->IsRemovedFromLevel = true;
    }
    // A null character means a general check with nobody to unselect.
    if (changedCharacter && !changedCharacter->IsPlaying()) {
        Scene().UnselectCharacter(*changedCharacter);
        Scene().UpdateHeroesList();
    }
    CheckLevelComplete();
}

void LevelTurns::CheckLevelComplete() {
    // One party member still playing keeps the level open. With nobody playing, a single exit is
    // enough: one exited and three dead completes the level, four dead fails it. A list without
    // party members also counts as failed.
    bool anyExited = false;
    for (const auto& hero : level->Heroes) {
        if (!hero->IsHero) continue;  // hero creatures do not keep the level going
        if (hero->Status == Statuses::Exited) {
            anyExited = true;
        } else if (hero->IsPlaying()) {
            return;  // a party member taken off the level no longer plays, whatever its status says
        }
    }
    if (isLevelEndReported) return;  // a level ends once
    // Set before the scene is told, so a check made from inside that call does not report the end
    // again.
    isLevelEndReported = true;
    if (anyExited) {
        Scene().LevelCompleted();
    } else {
        Scene().LevelFailed();
    }
}

void LevelTurns::HandleSuccessfulAttackEffects(LevelCharacter& attacker, LevelCharacter& defender, int damageAmount,
                                               const std::string& attackerAnimation) {
    // Each item heals on its own, so two items worth 1 and 2 raise health in two steps. This does
    // not depend on the damage dealt.
    for (const auto& equipment : attacker.Equipments)
        if (equipment && equipment->Effect.IncreaseLifeOnAttack > 0)
            CharacterHealth::IncreaseCurrentHealthPoints(attacker, equipment->Effect.IncreaseLifeOnAttack, true);
    const int pct = attacker.GetDamageToNearPct();
    if (pct <= 0) return;
    const int splash = PercentRoundedHalfToEven(damageAmount, pct);
    // Small hits can round to nothing: 1 damage at 50 % is an exact half and goes to the even 0.
    if (splash <= 0) return;
    // The neighbours are those of the defender, who is not among them. They are collected before
    // any damage, so deaths do not disturb the loop. Splash goes straight to RemoveCharacterLife
    // rather than through this method, so it does not splash again.
    for (const auto& monster : GetAdiacentChars(defender, true))
        RemoveCharacterLife(*monster, &attacker, splash, attackerAnimation);
}

void LevelTurns::HandleSuccessfulSpellEffects(LevelCharacter& caster) {
    for (const auto& equipment : caster.Equipments)
        if (equipment && equipment->Effect.IncreaseLifeOnSpell > 0)
            CharacterHealth::IncreaseCurrentHealthPoints(caster, equipment->Effect.IncreaseLifeOnSpell, true);
}

void LevelTurns::SetBossKilled(Enemy& enemy) {
    // Cleared before the winning conditions are checked, so the check finds the boss already gone.
    level->IsBossInPlay = false;
    Scene().BossKilled(enemy);
    level->CheckWinningConditions();
}

void LevelTurns::SetSpecialItemSearched() {
    // The scene is told first so that the check that follows can take the find into account.
    Scene().SpecialItemFound();
    level->CheckWinningConditions();
}

// --- party and lookups

void LevelTurns::UnselectAllCharacters(bool unselectHeroes, bool unselectEnemies) {
    if (unselectHeroes)
        for (const auto& hero : level->Heroes) hero->SetIsSelected(false);
    if (unselectEnemies)
        for (const auto& enemy : level->Enemies) enemy->SetIsSelected(false);
}

bool LevelTurns::IsAnyWalkerBusy() const {
    const auto busy = [this](const LevelCharacter& character) {
        // Looks up without creating, unlike Walker: a character that was never stepped has no
        // walker and is not busy.
        const auto found = walkers.find(&character);
        return found != walkers.end() && found->second && found->second->IsBusy();
    };
    for (const auto& hero : level->Heroes)
        if (busy(*hero)) return true;
    for (const auto& enemy : level->PlayingEnemies)
        if (enemy->IsPlaying() && busy(*enemy)) return true;
    return false;
}

bool LevelTurns::IsAnyCharacterMoving() const {
    // Judges heroes by status alone; enemies are left out, and walkers are not consulted.
    return std::any_of(level->Heroes.begin(), level->Heroes.end(),
                       [](const auto& h) { return h->Status == Statuses::Moving; });
}

bool LevelTurns::IsAnyCharacterOverOthers() const {
    const auto over = [&](const LevelCharacter& c) {
        if (c.Status != Statuses::Moving) return false;
        const LevelSquare* square = level->GetSquare(c.Row, c.Col);
        // True while a moving character's square is recorded as held by somebody else, as when it
        // passes through an occupied square.
        return square && square->Character && square->Character.get() != &c;
    };
    return std::any_of(level->Heroes.begin(), level->Heroes.end(), [&](const auto& h) { return over(*h); }) ||
           std::any_of(level->PlayingEnemies.begin(), level->PlayingEnemies.end(),
                       [&](const auto& e) { return over(*e); });
}

std::vector<std::shared_ptr<LevelCharacter>> LevelTurns::GetPlayingHeroes() const {
    std::vector<std::shared_ptr<LevelCharacter>> playing;
    for (const auto& hero : level->Heroes)
        if (hero->IsPlaying()) playing.push_back(hero);
    return playing;
}

std::shared_ptr<LevelCharacter> LevelTurns::GetNextPlayingHero(const LevelCharacter& currentChar) const {
    const auto playing = GetPlayingHeroes();
    for (std::size_t i = 0; i < playing.size(); ++i)
        if (playing[i].get() == &currentChar) return playing[(i + 1) % playing.size()];
    return nullptr;
}

std::vector<std::shared_ptr<LevelCharacter>> LevelTurns::GetAdiacentChars(const LevelCharacter& character,
                                                                         bool getMonsters) const {
    std::vector<std::shared_ptr<LevelCharacter>> found;
    for (const auto& cell : LevelMoves::GetAdiacentSquares(*level, character.Row, character.Col, true)) {
        const LevelSquare* square = level->GetSquare(cell[0], cell[1]);
        // Cells off the board, empty squares and squares held by the character itself are passed
        // over.
        if (!square || !square->Character || square->Character.get() == &character) continue;
        if (square->Character->IsMonster() == getMonsters) found.push_back(square->Character);
    }
    return found;
}

namespace {
// The first of the list with the id; null for an empty id.
template <class List>
auto FindById(const List& list, const std::string& charId) -> decltype(list.front().get()) {
    // Without this test an empty id would match the first character that has no id of its own.
    if (charId.empty()) return nullptr;
    for (const auto& character : list)
        if (character && character->CharId == charId) return character.get();
    return nullptr;
}
} // namespace

LevelCharacter* LevelTurns::GetCharacterById(const std::string& charId) const {
    if (LevelCharacter* hero = FindById(level->Heroes, charId)) return hero;
    return FindById(level->Enemies, charId);
}

LevelCharacter* LevelTurns::GetHeroById(const std::string& charId) const { return FindById(level->Heroes, charId); }

Enemy* LevelTurns::GetPlayingEnemyById(const std::string& charId) const {
    // Enemies that CheckLevel has removed from play are not found here, though GetCharacterById
    // can still find them in Enemies.
    return FindById(level->PlayingEnemies, charId);
}
