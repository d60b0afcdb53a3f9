/*
 * Picks an enemy's next action and leaves it in Status, with the target, path or spell that goes
 * with it. A turn starts with BeginTurn, then CalculateNextAction is called once per step until
 * Status is Complete. The first step tries a spell, then a ranged attack, then an approach to a
 * hero; later steps try spells and ranged attacks while actions remain. The searches mark squares
 * on the level and read those marks back, so each must use its marks before another search
 * highlights again.
 */
#include "characters/AIEngine.h"

#include <algorithm>

#include "board/Level.h"
#include "board/LevelMoves.h"
#include "characters/CharacterTurns.h"
#include "characters/Enemy.h"
#include "characters/LevelCharacter.h"
#include "core/GVGameContext.h"
#include "core/cards/GameCardSpell.h"
#include "engine/core/Log.h"

namespace {
using HS = HighlightStatuses;
using S = AIEngine::AIStatuses;

// The characters standing on squares marked with one of the statuses that answer `accept`.
template <class Accept>
std::vector<std::shared_ptr<LevelCharacter>> MarkedCharacters(const Level& level, Accept accept) {
    // The null and IsPlaying tests run before accept, so a predicate may use the square's
    // Character without checking it.
    std::vector<std::shared_ptr<LevelCharacter>> found;
    for (const auto& row : level.Squares)
        for (const auto& square : row)
            if (square && square->Character && square->Character->IsPlaying() && accept(*square))
                found.push_back(square->Character);
    return found;
}

bool IsHealing(const GameCardSpell& spell) {
    return spell.Effect.IncreaseLifePointsDirect > 0 || spell.Effect.IncreaseLifePointsDices > 0;
}
} // namespace

// Keeps a plain pointer without owning it, so the enemy must outlive its engine.
AIEngine::AIEngine(Enemy& owner) : enemy(&owner) {}

// Leaves currentPathTarget alone, so the scoring can favour the same hero next turn. castingSpell
// stays too, so it has meaning only while Status is Spell.
void AIEngine::BeginTurn() {
    Status = S::None;
    attackTarget.reset();
    movePath.clear();
}

bool AIEngine::IsActing() const {
    return Status == S::Move || Status == S::Attack || Status == S::AttackRanged || Status == S::AttackWand ||
           Status == S::Spell;
}

void AIEngine::Dispose() {
    currentPathTarget.reset();
    attackTarget.reset();
    castingSpell.reset();
    movePath.clear();
}

bool AIEngine::IsTargetInReach(Level& level) const {
    if (!attackTarget || !attackTarget->IsPlaying()) return false;
    for (const auto& a :
         LevelMoves::GetAdiacentSquares(level, enemy->Row, enemy->Col, enemy->IsAttackDiagonalAllowed()))
        if (a.Row == attackTarget->Row && a.Col == attackTarget->Col) return true;
    return false;
}

void AIEngine::CalculateNextAction(Level& level) {
    // A move that ends beside its target turns straight into the attack. A walk that was too long
    // for one turn left attackTarget null, so it goes on to the checks below.
    if (Status == S::Move && attackTarget && IsTargetInReach(level)) {
        Status = S::Attack;
        return;
    }
    if (Status == S::None) {
        CalculateFirstAction(level);
        return;
    }
    // An action has been done: with actions left, a spell or a ranged attack; else the turn is over.
    Status = S::None;
    attackTarget.reset();
    if (enemy->HasAttackOrSearchActions()) {
        CalculateSpellAction(level);
        if (Status == S::None && enemy->IsAttackRangedAllowed()) CalculateRangeAttackAction(level);
    }
    if (Status == S::None) Status = S::Complete;
}

void AIEngine::CalculateFirstAction(Level& level) {
    CalculateSpellAction(level);
    if (Status != S::None) return;
    if (enemy->IsAttackRangedAllowed()) {
        CalculateRangeAttackAction(level);
        if (Status != S::None) return;
    }
    const int steps = enemy->CurrentMovementSteps();
    LevelMoves::ClearTileHighlights(level);
    // Marks several turns of walking, so that distant heroes can be chased: with 5 steps a turn,
    // squares up to 20 steps away.
    LevelMoves::HighlightCharacterMovements(level, *enemy, MAX_TURNS_TO_REACH_TARGET * steps);
    std::vector<TargetPath> candidates;
    for (const auto& hero : level.Heroes) {
        if (!hero->IsPlaying()) continue;
        const LevelSquare* square = level.GetSquare(hero->Row, hero->Col);
        if (square && square->HighlightStatus() == HS::EnemyMovement && square->HighlightSteps > 0)
            candidates.push_back({hero, level.HighlightPath(*square), 0, false});
    }
    if (candidates.empty()) {
        Status = S::Complete;
        return;
    }
    TargetPath best = CalculateBestTarget(std::move(candidates));
    movePath = best.Path;
    movePath.pop_back();  // the hero's own square
    // Nothing is left to walk when the path held just the hero's square, so the enemy attacks from
    // where it stands.
    if (movePath.empty()) {
        attackTarget = currentPathTarget = best.Character;
        Status = S::Attack;
        return;
    }
    if (static_cast<int>(movePath.size()) <= steps) {
        attackTarget = currentPathTarget = best.Character;
        Status = S::Move;
        return;
    }
    // Too far for this turn: walk as far as the steps allow, ending on a square the enemy may stand on.
    while (!movePath.empty()) {
        // With 5 steps and 8 cells left, cells are dropped until last is 4, which leaves five.
        // More go if the final square lacks the movement mark.
        const int last = static_cast<int>(movePath.size()) - 1;
        const LevelSquare* square = level.GetSquare(movePath.back()[0], movePath.back()[1]);
        if (last < steps && square && square->HighlightStatus() == HS::EnemyMovement) break;
        movePath.pop_back();
    }
    if (movePath.empty()) {
        Status = S::Complete;
        return;
    }
    // Only the chase target is set; attackTarget stays null because the hero cannot be reached
    // this turn.
    currentPathTarget = best.Character;
    Status = S::Move;
}

// A healing spell is needed below 90% health, any other spell when its effects are not yet on the
// character. Without a Range area just the caster is tested.
bool AIEngine::IsSelfCastNeeded(Level& level, const GameCardSpell& spell) const {
    const auto needs = [&](const LevelCharacter& c) {
        return IsHealing(spell) ? c.GetCurrentHealthPct() < 90 : !CharacterTurns::HasSpellEffects(c, spell);
    };
    if (spell.Area != GameCardSpell::SpellAreas::Range) return needs(*enemy);
    std::vector<const LevelCharacter*> occupants;
    for (const auto& cell : LevelMoves::GetSpellTargetSquares(level, *enemy, nullptr, spell)) {
        const LevelSquare* square = level.GetSquare(cell.Row, cell.Col);
        if (square && square->Character) occupants.push_back(square->Character.get());
    }
    if (occupants.empty()) return false;
    // An area spell that would reach nobody but the caster is not worth casting, even if the
    // caster needs it.
    if (occupants.size() == 1 && occupants.front() == enemy) return false;
    return std::any_of(occupants.begin(), occupants.end(), [&](const auto* c) { return needs(*c); });
}

void AIEngine::CalculateSpellAction(Level& level) {
    auto spells = enemy->GetCastableSpells(false);
    if (spells.empty()) return;
    std::vector<std::pair<float, std::shared_ptr<GameCardSpell>>> shuffled;
    for (auto& spell : spells) shuffled.emplace_back(GVGameContext::Rnd.Value(), spell);
    // Sorting by random keys shuffles the spells, so the first one to pass all the tests below is
    // not tied to their order in the list.
    std::stable_sort(shuffled.begin(), shuffled.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    for (const auto& [key, spell] : shuffled) {
        if (!spell || spell->IsPassiveAbility()) continue;
        std::shared_ptr<LevelCharacter> target;
        if (spell->IsSelfCastedOnly()) {
            if (!IsSelfCastNeeded(level, *spell)) continue;
        } else {
            if (!LevelMoves::HighlightSpellTargets(level, *enemy, *spell)) continue;
            const bool onHeroes = spell->Target == GameCardSpell::SpellTargets::Enemy;
            auto candidates = MarkedCharacters(level, [&](const LevelSquare& s) {
                // For a spell aimed at Enemy, onHeroes is true and non-monsters are kept; for
                // other targets monsters are kept.
                return s.HighlightStatus() == HS::EnemySpell && s.Character->IsMonster() != onHeroes;
            });
            if (candidates.empty()) continue;
            target = candidates[static_cast<std::size_t>(
                GVGameContext::Rnd.Range(0, static_cast<int>(candidates.size())))];
        }
        // The draw runs from 0 to 100, so a chance of 60 casts on 0 to 60 and passes on to the
        // next spell from 61. At 100 the spell is never skipped here.
        if (spell->AIChancePct < GVGameContext::Rnd.Range(0, 101)) continue;
        castingSpell = spell;
        // Null for a self-cast spell, so readers of the attack target must allow for that.
        attackTarget = target;
        currentPathTarget = target;
        Status = S::Spell;
        eng::Log::Info("AI Casting spell: " + std::string(EnumToName(spell->SpellType)));
        return;
    }
}

void AIEngine::CalculateRangeAttackAction(Level& level) {
    LevelMoves::ClearTileHighlights(level);
    LevelMoves::HighlightPlayerRangedAttacks(level, *enemy);
    std::vector<TargetPath> candidates;
    for (const auto& row : level.Squares)
        for (const auto& square : row) {
            if (!square || !square->Character || !square->Character->IsPlaying()) continue;
            const HS mark = square->HighlightStatus();
            // The path stays empty because the enemy does not move, so distance adds nothing to
            // the score. The wand flag later selects between the two attack statuses.
            if (mark == HS::EnemyRangedAttack || mark == HS::EnemyWandAttack)
                candidates.push_back({square->Character, {}, 0, mark == HS::EnemyWandAttack});
        }
    if (candidates.empty()) return;
    TargetPath best = CalculateBestTarget(std::move(candidates));
    attackTarget = currentPathTarget = best.Character;
    Status = best.IsWandAttack ? S::AttackWand : S::AttackRanged;
}

AIEngine::TargetPath AIEngine::CalculateBestTarget(std::vector<TargetPath> candidates) {
    // Needs at least one candidate, as front() has no element to return otherwise; both callers
    // leave early on an empty list.
    if (candidates.size() < 2) return candidates.front();
    const int steps = enemy->CurrentMovementSteps();
    bool currentFound = false;
    for (TargetPath& c : candidates) {
        int value = 0;
        if (currentPathTarget && currentPathTarget->IsPlaying() && currentPathTarget->CharId == c.Character->CharId) {
            value -= 5;
            currentFound = true;
        }
        // Each further turn of walking costs 4: a path of 9 cells at 4 steps gives (9 - 1) / 4 =
        // 2, so 8. The cast to int matters, since an empty path must give -1, which max lifts to
        // 0, and not wrap round. No steps would divide by zero.
        if (steps > 0) value += 4 * std::max(0, (static_cast<int>(c.Path.size()) - 1) / steps);
        value += static_cast<int>(c.Character->CurrentHealthPoints() * 0.3);
        // A gap between attack and defence dice counts in both directions: 3 against 1 and 1
        // against 3 both add 8.
        value += 4 * std::abs(enemy->GetCurrentAttackDices() -
                              c.Character->GetCurrentDefenseDices(GVConsts::AttackTypes::Melee));
        c.SortValue = value;
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const TargetPath& a, const TargetPath& b) { return a.SortValue < b.SortValue; });
    // With the chased target among the candidates the lowest score wins, even if that is another
    // character. Otherwise a draw above 90 picks at random from all of them, the best included.
    if (currentFound || GVGameContext::Rnd.Range(0, 101) <= 90) return candidates.front();
    return candidates[static_cast<std::size_t>(GVGameContext::Rnd.Range(0, static_cast<int>(candidates.size())))];
}
