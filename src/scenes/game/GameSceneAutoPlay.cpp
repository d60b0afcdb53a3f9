// The game scene's automatic play: the heroes walk to the exit and fight whatever they meet.
#include "scenes/game/GameScene.h"

#include <algorithm>

#include "board/AStarLevel.h"
#include "board/AStarPathFinder.h"
#include "board/Level.h"
#include "board/LevelActions.h"
#include "board/LevelHelper.h"
#include "board/LevelItem.h"
#include "board/LevelTurns.h"
#include "characters/CharacterHealth.h"
#include "characters/CharacterTurns.h"
#include "characters/CharacterWalk.h"
#include "characters/CombatHandler.h"
#include "characters/Enemy.h"
#include "characters/LevelCharacter.h"
#include "characters/MovementHandler.h"
#include "context/GVContext.h"
#include "core/GVGameContext.h"
#include "engine/core/Log.h"
#include "scenes/game/AutoPlayRules.h"

using Statuses = GVConsts::GameStatuses;
using ItemTypes = GVConsts::LevelItemTypes;

namespace {
// Passed to the path finder as its second argument; the same limit applies to every hero's search.
constexpr int XAUTO_MAX_SEARCH_DISTANCE = 2500;
}  // namespace

// --- automatic play

void GameScene::XTestAutoStart() {
    xAutoLogStartLevel();
    isAutoPlaying = true;
    GVContext::IsTestAutoStart = true;  // the path finder walks through characters
    GVContext::IsTestAutoStartCleanup = true;
    autoStats = AutoPlayStats{};
    autoItems = {};
    // Must come before the path search below, so that the routes are planned on the cleared board.
    RemoveTrapsAndDrops();

    const LevelItem* exit = nullptr;
    for (const auto& row : level->Squares) {
        for (const auto& square : row)
            if (square && square->Item && square->Item->ItemType == ItemTypes::exit &&
                !square->Item->IsClonedItem(square->Row, square->Col)) {
                exit = square->Item.get();
                break;
            }
        // The inner break leaves only the current row, so this one is needed to keep the first
        // exit found.
        if (exit) break;
    }
    if (!exit) {
        eng::Log::Info(" ====   CANNOT FIND EXIT !!!! === ");
        ShowToastMessage("CANNOT FIND EXIT IN THE LEVEL!", 10.0f, true);
        FinishAutoPlay(AutoPlayStats::Outcomes::NoExit);
        return;
    }
    // The target moves with the rotation of an exit wider than one column. For an exit at row 4,
    // column 6, rotation 90 gives 4,8, rotation 180 gives 6,8 and rotation 270 gives 6,6. At other
    // rotations, or with a width of one, the exit's own square is the target.
    int targetRow = exit->Row, targetCol = exit->Col;
    if (exit->WidthCols > 1) {
        if (exit->Rotation == 90) targetCol += 2;
        if (exit->Rotation == 180) targetRow += 2, targetCol += 2;
        if (exit->Rotation == 270) targetRow += 2;
    }

    // One map and one finder serve all heroes. findPath takes the column before the row, while a
    // BoardCell holds the row first, so the indexes are swapped wherever the two meet.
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
        // The first two path cells are dropped below, so a length of 3 is the shortest that leaves
        // a step to take.
        if (!path || path->getLength() < 3) {
            eng::Log::Info("Automatic play: no path from " + std::to_string(hero->Row) + "," + std::to_string(hero->Col) +
                           " to the exit at " + std::to_string(targetRow) + "," + std::to_string(targetCol));
            // One hero without a route cancels the plan for all of them: the emptied map leads to
            // the NoPath outcome. Heroes handled earlier in the loop already have their handler,
            // but it returns at once because that outcome clears isAutoPlaying.
            autoSteps.clear();
            break;
        }
        std::vector<BoardCell> steps;
        // XNextHeroTurn jumps to the front step and then drops two. A path of 7 cells therefore
        // stores cells 2 to 6, and the jumps land on cells 2, 4 and 6.
        for (int i = 2; i < path->getLength(); ++i) steps.push_back({path->getY(i), path->getX(i)});
        autoSteps[hero->CharId] = std::move(steps);
        // Held by the scene: a hero of the save slot outlives it.
        hero->MovementCompleted.Add(this, [this](LevelCharacter& c) { XAutoSelectedHero_MovementCompleted(c); });
    }
    // Also true when no hero is playing, since the loop then stores nothing.
    if (autoSteps.empty()) {
        eng::Log::Info(" ====   STEPS IS EMPTY !!!! === ");
        ShowToastMessage("CANNOT FIND PATH TO EXIT! ", 10.0f, true);
        FinishAutoPlay(AutoPlayStats::Outcomes::NoPath);
        return;
    }
    Invoke("XBeginHeroTurn", XAUTO_WAIT_HERO_TURN, [this] { XBeginHeroTurn(); });
}

// Collects first and removes afterwards, so the squares are not changed while they are being
// walked. An item found on several squares is listed once, and the shared pointers in items keep
// each one alive while RemoveItems works with the raw pointers.
void GameScene::RemoveTrapsAndDrops() {
    std::vector<std::shared_ptr<LevelItem>> items;
    for (const auto& row : level->Squares)
        for (const auto& square : row)
            if (square && square->Item && (LevelHelper::IsItemTrap(square->Item.get()) ||
                                           square->Item->ItemType == ItemTypes::dropped_item) &&
                std::find(items.begin(), items.end(), square->Item) == items.end())
                items.push_back(square->Item);
    std::vector<LevelItem*> removed;
    for (const auto& item : items) removed.push_back(item.get());
    LevelActions::RemoveItems(*level, removed);
}

// Runs from a delayed call, so the game may have ended in the meantime; hence the check at the
// top. The turn limit is tested before anything is reset, so no further turn begins once it is
// reached.
void GameScene::XBeginHeroTurn() {
    if (!IsGamePlaying()) return;
    if (level->CurrentTurn >= XAUTO_MAX_TURNS) {
        FinishAutoPlay(AutoPlayStats::Outcomes::TurnLimit);
        return;
    }
    // XNextHeroTurn skips every hero listed here; without the reset nobody would move in the new
    // turn.
    movedHeroes.clear();
    Status = Statuses::PlayerTurn;
    MovementHandler::CalculateResult(level->Heroes);
    // The flag is up only while BeginPlayerTurn runs and is down again before the first hero is
    // chosen.
    xIsTurnStarting = true;
    turns->BeginPlayerTurn(false);
    xIsTurnStarting = false;
    XNextHeroTurn();
}

// Handles a single hero and returns. The movement-completed event then runs the fight and calls
// this method again, so the heroes act one after another until none is left.
void GameScene::XNextHeroTurn() {
    if (!IsGamePlaying()) return;
    std::shared_ptr<LevelCharacter> hero;
    // The list is fetched anew on every call, so a hero who stopped playing during the turn is no
    // longer offered.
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
    // Noted before the move, so a hero who has to wait is not chosen again in the same turn.
    movedHeroes.push_back(hero->CharId);
    SelectCharacter(*hero, false);
    // A hero without a planned route gets an empty list here: it stays where it is but can still
    // fight.
    auto& steps = autoSteps[hero->CharId];
    LevelSquare* target = steps.empty() ? nullptr : level->GetSquare(steps.front()[0], steps.front()[1]);
    // A square never holds two characters: a hero whose next square is taken waits there this turn.
    if (target && target->Character && target->Character.get() != hero.get()) target = nullptr;
    // A waiting hero keeps its steps and tries the same square next turn. It still raises the
    // completed event below, without which the turn would never pass to the next hero.
    if (target) {
        level->NoteHighlighted(*target);
        target->HighlightSteps = 1;  // the walk is the one step
        // The minimum covers an odd number of steps, where only one is left at the end. The target
        // was read beforehand, so erasing does not affect it.
        steps.erase(steps.begin(), steps.begin() + std::min<std::size_t>(2, steps.size()));
        turns->Walker(*hero).JumpToLocation({target->Row, target->Col});
    }
    // Raised on the next frame, so the next hero never moves inside this call.
    turns->Walker(*hero).TriggerMovementCompleted();
}

// Gives the hero at most one fight after its move, lets a random hero collect, then passes the
// turn on. The handler stays attached after the run, so it first checks that automatic play is
// still active.
void GameScene::XAutoSelectedHero_MovementCompleted(LevelCharacter& character) {
    if (!isAutoPlaying || !IsGamePlaying() || character.IsMonster()) return;
    if (character.IsPlaying() && character.CurrentAttackOrSearchActions() > 0) {
        // A monster in the hero's way is the one it fights, or the way would stay shut.
        auto enemy = XBlockingMonster(character);
        // With nobody in the way, any playing enemy may be chosen; no distance or line of sight is
        // checked here.
        if (!enemy) enemy = RandomPlaying(false);
        if (enemy) {
            SimulateCombats(character, *enemy, false);
            AutoPlayRules::RefreshStats(autoStats, turns->GetPlayingHeroes(), *enemy);
        }
    }
    // The fight may have ended the game, in which case nothing more is collected and no other hero
    // moves.
    if (!IsGamePlaying()) return;
    if (auto collector = RandomPlaying(true)) AutoPlayRules::Collect(*level, *collector, autoItems);
    XNextHeroTurn();
}

// Looks at the front of the remaining steps, which is the square the hero wants next. Returns null
// when the route is used up or the square holds no playing monster, so another hero in the way is
// never attacked.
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
    // Makes XNextEnemyTurn log the heroes once, just before the first enemy acts.
    xIsLogHeroStatus = true;
    // The board leaves the enemies to the automatic play, so their turn starts here.
    for (const auto& enemy : turns->GetPlayingEnemiesArrayCopy())
        if (enemy->IsPlaying()) CharacterTurns::BeginTurn(*enemy, false);
    XNextEnemyTurn();
}

// Enemies do not walk here, so there is no event to wait for and the whole enemy turn runs in this
// one loop. The loop condition stops it as soon as a fight ends the game.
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
        // Recorded before the attack and whether or not one follows. An enemy with no action left
        // would otherwise be picked again forever.
        movedEnemies.push_back(enemy->CharId);
        if (enemy->CurrentAttackOrSearchActions() > 0)
            if (auto hero = RandomPlaying(true)) {
                SimulateCombats(*enemy, *hero, true);
                AutoPlayRules::RefreshStats(autoStats, turns->GetPlayingHeroes(), *enemy);
            }
    }
    // The loop also ends when the game does, and then no further hero turn may be scheduled.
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
    // The index needs the upper bound to be excluded: with three candidates, Range(0, 3) has to
    // give 0, 1 or 2. The empty list is turned away above.
    return candidates[static_cast<std::size_t>(GVGameContext::Rnd.Range(0, static_cast<int>(candidates.size())))];
}

// Resolves one attack from the results the CombatHandler holds once constructed. A hero's potion
// is taken first, so its effects are in place before the combat is worked out.
void GameScene::SimulateCombats(LevelCharacter& attacker, LevelCharacter& defender, bool isEnemyTurn) {
    if (!isEnemyTurn)
        if (auto potion = AutoPlayRules::PotionToDrink(attacker)) HandleItemEffects(attacker, attacker, potion, true);
    const auto type = attacker.IsUsingWand() ? GVConsts::AttackTypes::Magic : GVConsts::AttackTypes::Melee;
    CombatHandler combat(&attacker, &defender, type);
    const bool defended = CharacterHealth::IsDefendingAttack(defender);
    int damage = 0;
    if (!defended && !combat.IsMissHit && !combat.IsDodgeAttack) {
        // Can be zero or negative: an attack of 10 against a defense of 14 gives -4. A monster is
        // passed that value as it is, while a hero loses health only when it is positive.
        damage = combat.AttackResult - combat.DefenseResult;
        bool killed = false;
        if (defender.IsMonster()) {
            killed = turns->RemoveCharacterLife(defender, &attacker, damage, {});
        } else if (damage > 0) {
            // A hero of the automatic play never dies: it comes back at three quarters of its health (a hero
            // left at no health would play on as well).
            defender.SetCurrentHealthPoints(defender.CurrentHealthPoints() - damage);
            if (defender.CurrentHealthPoints() <= 0) {
                // A hero with a maximum of 40 comes back at 30. The fall is still counted as a
                // death in the statistics although the hero plays on.
                defender.SetCurrentHealthPoints(defender.GetMaxHealthPoints() * 3 / 4);
                defender.Status = GVConsts::CharStatuses::Normal;
                autoStats.XASHeroDeaths += 1;
            }
        }
        // A hit that does no damage can still stun, but a killed defender is left alone.
        if (combat.IsDefenderStunned && !killed && defender.IsPlaying()) CharacterHealth::Stun(defender);
        if (damage > 0) turns->HandleSuccessfulAttackEffects(attacker, defender, damage, {});
    }
    // Outside the hit branch on purpose: a missed, dodged or defended attack counts as an attack
    // too.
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

// Takes 2 life points from the second hero with no attacker, so it needs a party of at least two.
void GameScene::XTestStart() {
    if (!level || !turns || level->Heroes.size() < 2) return;
    turns->RemoveCharacterLife(*level->Heroes[1], nullptr, 2, {});
}

void GameScene::xLogHeroStatus(bool /*isQuestFile*/) {
    for (const auto& line : AutoPlayRules::HeroStatusLines(level->Heroes)) eng::Log::Debug("HERO, " + line);
}

// Only the first outcome counts; later calls return without touching the figures.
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
    // Stays true when the exit was reached or the level failed, and turns false for NoExit, NoPath
    // and TurnLimit.
    isAutoPlaying = outcome == AutoPlayStats::Outcomes::ExitReached || outcome == AutoPlayStats::Outcomes::LevelFailed;
    // Drops the scheduled turn, so no hero or enemy turn starts after the result is written.
    CancelInvoke();
    eng::Log::Info(autoStats.Line());
    eng::Log::Info(autoStats.StatsLine());
}

// Our automatic play keeps its figures in its result line and the log (FinishAutoPlay); these two have nothing
// to write.
void GameScene::xAutoLog() {}
void GameScene::xAutoLogStartLevel() {}

void GameScene::xAutoLogEndLevel() { StartRoutine(CloseLevelEndAfterAutoPlay()); }

// The status is read after the wait, not before, so only a level that is complete at that moment
// moves on.
eng::Routine GameScene::CloseLevelEndAfterAutoPlay() {
    co_await eng::WaitForSeconds(XAUTO_LEVEL_END_WAIT);
    // As if the player had closed the level-complete window: on to the quest hub or the quest's end.
    if (Status == Statuses::GameComplete) LevelCompleteWindowTransitionCompleted();
}
