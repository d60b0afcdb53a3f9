/*
 * Works out what a character can do from its square and marks the board accordingly. Tiles and
 * separators share one grid, so a step crosses the separator one index away and lands on the tile
 * two indices away. Flood spreads movement breadth first and leaves distances and back links on
 * the squares; the attack, spell and item methods mark neighbours or visible squares in range.
 * Marked and reached squares are noted in the level, and ClearTileHighlights resets just those.
 * Since Flood reads the distances already on the board, a clear has to come before it.
 */
#include "board/LevelMoves.h"

#include <algorithm>
#include <cstdlib>
#include <array>
#include <exception>

#include "board/IGameSceneCallbacks.h"
#include "board/Level.h"
#include "board/LevelHelper.h"
#include "board/LevelTurns.h"
#include "characters/CharacterWalk.h"
#include "characters/Enemy.h"
#include "characters/LevelCharacter.h"
#include "core/cards/GameCardSpell.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/scene3d/Physics.h"

namespace {
using HS = HighlightStatuses;
using Targets = GameCardSpell::SpellTargets;
using Areas = GameCardSpell::SpellAreas;

IGameSceneCallbacks& Scene() { return IGameSceneCallbacks::Current(); }

LevelCharacter* CharAt(const Level& level, int row, int col) {
    const LevelSquare* square = level.GetSquare(row, col);
    return square ? square->Character.get() : nullptr;
}

// The turn's walker decides when LevelTurns exists; otherwise the character counts as walking if
// its status is Moving and its path still has cells.
bool IsWalking(const LevelCharacter& character) {
    auto* turns = LevelTurns::Instance();
    return turns ? turns->Walker(const_cast<LevelCharacter&>(character)).IsMoving()
                 : character.Status == GVConsts::CharStatuses::Moving && !character.movingPath.empty();
}

// Where a line of sight leaves or meets a character: its square at the height of a figure's chest.
constexpr float SIGHT_HEIGHT = 0.5f;

// Uses the character's recorded Row and Col, not the position of its model, so a figure in
// mid-walk is judged by its square. The point is local to the board and is moved into world space
// by the board's matrix; without an owner it is returned as it is.
glm::vec3 SightPoint(const Level& level, const LevelCharacter& character) {
    const glm::vec3 local = LevelHelper::GetCharacterLocation(character.Row, character.Col).WorldPoint(SIGHT_HEIGHT);
    const eng::GameObject* board = level.Owner();
    return board ? glm::vec3(board->WorldMatrix() * glm::vec4(local, 1.0f)) : local;
}

// Sets a square's mark, listing the square for the next clear.
void Mark(Level& level, LevelSquare& square, HighlightStatuses status) {
    // Without this entry ClearTileHighlights would not visit the square, and its mark would
    // outlive the next clear.
    level.NoteHighlighted(square);
    square.SetHighlightStatus(status);
}

// A separator that does not exist or holds no item counts as open, so callers also have to check
// the tile behind it.
bool SeparatorOpen(const Level& level, int sepRow, int sepCol) {
    const LevelSquare* sep = level.GetSquare(sepRow, sepCol);
    const LevelItem* item = sep ? sep->Item.get() : nullptr;
    return !item || LevelHelper::IsEmptySeparatorItem(item);
}

bool IsFreeToMove(const LevelSquare* square, bool isHero) {
    // A null square is refused here, so a failed lookup can be passed straight in. Anyone standing
    // there blocks, the moving character included.
    if (!square || square->Character) return false;
    if (!square->Tile || square->Tile->TileType == GVConsts::LevelTileTypes::empty) return false;
    return !square->Item || LevelHelper::IsItemMovementAllowed(*square, isHero);
}

// The step onto `target` once the separator before it is known to be passable (IsMovementAllowed's test).
bool IsStepAllowed(const Level& level, const LevelCharacter& character, const LevelSquare& target, int tileRow,
                   int tileCol, bool isAllowPassEnemies, LevelMoves::Candidate& marks,
                   const std::vector<BoardCell>& heroDestinations) {
    const auto isHeroDestination = [&](int row, int col) {
        return !heroDestinations.empty() &&
               std::find(heroDestinations.begin(), heroDestinations.end(), BoardCell{row, col}) !=
                   heroDestinations.end();
    };
    if (IsFreeToMove(&target, character.IsHero)) {
        // A free square that a walking hero is heading for is treated as if an ally already stood
        // there: another hero may pass over it but not stop. Exits are exempt, so several heroes
        // can choose the same one.
        if (character.IsHero && !(target.Item && target.Item->ItemType == GVConsts::LevelItemTypes::exit))
            marks.IsOverAllyChar = isHeroDestination(tileRow, tileCol);
        return true;
    }
    const LevelCharacter* occupant = target.Character.get();
    // Characters of the same side can be passed over, and so can monsters by a hero with that
    // ability. The mover's own square matches neither case and ends up refused.
    if (occupant && occupant != &character &&
        (occupant->IsMonster() == character.IsMonster() ||
         (character.IsHero && isAllowPassEnemies && occupant->IsMonster()))) {
        // A walking occupant is about to leave, so its square may be offered as a place to stop,
        // unless the mover is a hero and some hero is heading there.
        marks.IsOverAllyChar = !IsWalking(*occupant) || (character.IsHero && isHeroDestination(tileRow, tileCol));
        return true;
    }
    bool isHeroMoving = false;
    if (character.IsMonster() && LevelMoves::IsOverHeroChar(level, tileRow, tileCol, isHeroMoving)) {
        // A standing hero is the end of a monster's route. A walking one is not flagged, so the
        // flood treats the square as ordinary ground and goes on through it.
        marks.IsOverHeroChar = !isHeroMoving;
        return true;
    }
    return false;
}
} // namespace

void LevelMoves::HighlightSettingsUpdated(Level&) {}

void LevelMoves::ClearTileHighlights(Level& level) {
    level.HighlightStatus = LevelHighlightStatuses::None;
    Scene().HighlightsCleared();
    // Only the squares that were marked since the last clear: the others hold nothing to clear.
    for (const auto& [row, col] : level.TakeHighlighted()) {
        LevelSquare* square = level.GetSquare(row, col);
        if (!square) continue;
        // Flood takes zero as not reached yet. A leftover distance of 2 would make it skip the
        // square for any new route of 2 or more steps.
        square->MoveDistance = 0;
        square->SetHighlightStatus(HS::None);
        square->HighlightSteps = 0;
        square->HighlightFrom = {};
    }
}

void LevelMoves::HighlightPlayerActions(Level& level, LevelCharacter& character, bool withMovement) {
    // Cleared before the check, so asking for a character that is not selectable still removes the
    // previous marks.
    ClearTileHighlights(level);
    if (!Scene().IsCharacterSelectable(character)) return;
    if (withMovement && character.IsMovementAllowed()) Flood(level, character, character.CurrentMovementSteps(), nullptr);
    // Runs after the movement flood, so on a square that qualifies for both, the attack, search or
    // disarm mark replaces Movement.
    HighlightPlayerAttacks(level, character);
    level.HighlightStatus = LevelHighlightStatuses::Actions;
}

bool LevelMoves::IsSquareFreeToMove(const Level& level, int row, int col, bool isHero) {
    return IsFreeToMove(level.GetSquare(row, col), isHero);
}

bool LevelMoves::IsOverHeroChar(const Level& level, int row, int col, bool& isHeroMoving) {
    // Written before any return, so the caller's flag holds no value from an earlier call.
    isHeroMoving = false;
    const LevelCharacter* occupant = CharAt(level, row, col);
    if (!occupant || occupant->IsMonster()) return false;
    isHeroMoving = IsWalking(*occupant);
    return true;
}

bool LevelMoves::IsHeroDestination(const Level& level, int row, int col) {
    auto* turns = LevelTurns::Instance();
    if (!turns) return false;
    return std::any_of(level.Heroes.begin(), level.Heroes.end(),
                       [&](const auto& hero) { return turns->Walker(*hero).IsMovementDestination(row, col); });
}

std::vector<BoardCell> LevelMoves::HeroDestinations(const Level& level) {
    std::vector<BoardCell> destinations;
    auto* turns = LevelTurns::Instance();
    if (!turns) return destinations;
    for (const auto& hero : level.Heroes) {
        const CharacterWalk& walk = turns->Walker(*hero);
        // The last cell of the path is where the walk ends. This relies on a moving walker still
        // having cells in movingPath, as back() needs a non-empty list.
        if (walk.IsMoving()) destinations.push_back({hero->movingPath.back()[0], hero->movingPath.back()[1]});
    }
    return destinations;
}

bool LevelMoves::IsMovementAllowed(const Level& level, const LevelCharacter& character, int sepRow, int sepCol,
                                   int tileRow, int tileCol, bool isAllowPassWalls, bool isAllowPassEnemies,
                                   Candidate& marks) {
    // Gathers the destinations anew for each call; a loop over many steps should gather them once
    // and use the other overload.
    return IsMovementAllowed(level, character, sepRow, sepCol, tileRow, tileCol, isAllowPassWalls,
                             isAllowPassEnemies, marks, HeroDestinations(level));
}

bool LevelMoves::IsMovementAllowed(const Level& level, const LevelCharacter& character, int sepRow, int sepCol,
                                   int tileRow, int tileCol, bool isAllowPassWalls, bool isAllowPassEnemies,
                                   Candidate& marks, const std::vector<BoardCell>& heroDestinations) {
    // Resets what an earlier test left in the marks. Visibility is filled in before the separator
    // test, so it holds even for a step refused by a wall.
    marks = Candidate{tileRow, tileCol, false, false, false};
    const LevelSquare* target = level.GetSquare(tileRow, tileCol);
    if (!target) return false;
    marks.IsVisibleArea = target->IsVisibleToHeroes;
    if (!isAllowPassWalls && !SeparatorOpen(level, sepRow, sepCol)) return false;
    return IsStepAllowed(level, character, *target, tileRow, tileCol, isAllowPassEnemies, marks, heroDestinations);
}

std::vector<BoardCell> LevelMoves::HighlightCharacterMovements(Level& level, LevelCharacter& character,
                                                               int movementSteps) {
    std::vector<BoardCell> result;
    Flood(level, character, movementSteps, &result);
    return result;
}

void LevelMoves::Flood(Level& level, LevelCharacter& character, int movementSteps, std::vector<BoardCell>* result) {
    // First in, first out: the squares still to spread from, taken in order from `next`. Kept between floods, as
    // a player's turn floods the board again at every selection and step.
    static std::vector<BoardCell> queue;
    // The static queue is shared by all calls, so a flood must not be started from inside another.
    queue.clear();
    queue.push_back({character.Row, character.Col});
    const bool pw = character.CanPassWalls();
    const bool pe = character.CanPassOverEnemies();
    const std::vector<BoardCell> heroDestinations = HeroDestinations(level);  // nobody moves during the flood
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const auto [r, c] = queue[next];
        LevelSquare* from = level.GetSquare(r, c);
        // A square at the full distance is not spread from. With 2 steps from (4,4), tile (4,6)
        // gets distance 1 and (4,8) gets 2, and the route ends there.
        if (!from || from->MoveDistance >= movementSteps) continue;

        const int rowLength = static_cast<int>(level.Squares[static_cast<std::size_t>(r)].size());
        const int rows = static_cast<int>(level.Squares.size());
        // Each row holds the separator, the tile behind it and whether that tile is on the board,
        // in the order west, north, east, south. In a row of 9 squares, column 6 may step east to
        // 8, while column 7 may not.
        const std::array<std::array<int, 5>, 4> steps{{
            {r, c - 1, r, c - 2, c > 1},
            {r - 1, c, r - 2, c, r >= 2},
            {r, c + 1, r, c + 2, c < rowLength - 2},
            {r + 1, c, r + 2, c, r < rows - 2},
        }};
        std::array<Candidate, 4> candidates;
        std::size_t found = 0;
        for (const auto& [sr, sc, tr, tc, inside] : steps) {
            if (!inside || !(pw || SeparatorOpen(level, sr, sc))) continue;
            const LevelSquare* target = level.GetSquare(tr, tc);
            if (!target) continue;
            // The slot is kept only if the step is legal, because found moves on only then; a
            // refused step is overwritten by the next one.
            Candidate& marks = candidates[found];
            marks = Candidate{tr, tc, false, false, target->IsVisibleToHeroes};
            if (IsStepAllowed(level, character, *target, tr, tc, pe, marks, heroDestinations)) ++found;
        }
        for (std::size_t i = 0; i < found; ++i) {
            const Candidate& step = candidates[i];
            // The start keeps distance 0, which would read as not reached, so the flood would
            // otherwise number it and mark it.
            if (step.Row == character.Row && step.Col == character.Col) continue;
            LevelSquare* to = level.GetSquare(step.Row, step.Col);
            const int d = from->MoveDistance + 1;
            // Takes a square that is unreached or now reached by a strictly shorter route. An
            // equal route changes nothing, so the first one found keeps its back link.
            if (to->MoveDistance != 0 && d >= to->MoveDistance) continue;
            // Noted even if no mark follows, because the distance and back link written below need
            // clearing too.
            level.NoteHighlighted(*to);
            to->MoveDistance = d;
            to->HighlightSteps = from->HighlightSteps + 1;
            to->HighlightFrom = {from->Row, from->Col};
            // A square over an ally gets its distance and back link, so routes can lead through
            // it, but no mark, so it is not offered as a place to stop.
            if (!step.IsOverAllyChar) {
                if (!character.IsMonster()) {
                    Mark(level, *to, HS::Movement);
                    if (result) result->push_back({step.Row, step.Col});
                } else if (!step.IsOverHeroChar) {
                    Mark(level, *to, HS::EnemyMovement);
                } else {
                    // A hero is a target only when the monster can stand on the square before it.
                    const bool standable =
                        to->HighlightSteps < 2 || IsSquareFreeToMove(level, from->Row, from->Col, false);
                    // With a single step the square before is the monster's own. It stands there
                    // itself, so the free test would fail and is left out.
                    if (standable) {
                        Mark(level, *to, HS::EnemyMovement);
                    } else if (to->HighlightStatus() == HS::None) {
                        // Forgets this visit, so that a later route whose last square is free can
                        // still claim the hero. A mark set by an earlier route is left alone.
                        to->HighlightSteps = 0;
                        to->MoveDistance = 0;
                    }
                }
            }
            // A monster does not pass through a standing hero. For heroes and their creatures an
            // unseen square can be marked but not spread from, so their routes reach at most one
            // tile into the dark; monsters ignore visibility.
            if (!step.IsOverHeroChar && (character.IsMonster() || step.IsVisibleArea))
                queue.push_back({step.Row, step.Col});
        }
    }
}

std::vector<LevelMoves::Adjacent> LevelMoves::GetAdiacentSquares(const Level& level, int row, int col,
                                                                 bool diagonal) {
    const auto open = [&](int r, int c) { return LevelHelper::IsSquareAccessible(level.Squares, r, c); };
    std::vector<Adjacent> found;
    if (open(row + 1, col)) found.push_back({row + 2, col, false});
    if (open(row - 1, col)) found.push_back({row - 2, col, false});
    if (open(row, col + 1)) found.push_back({row, col + 2, false});
    if (open(row, col - 1)) found.push_back({row, col - 2, false});
    if (diagonal) {
        // A corner needs one open L-shaped route to it and must be visible.
        for (const auto [dr, dc] : {std::array{1, 1}, std::array{-1, 1}, std::array{1, -1}, std::array{-1, -1}}) {
            // From (4,4) to the corner (6,6), the route by row crosses separators (5,4) and (6,5),
            // and the route by column crosses (4,5) and (5,6). Both separators of one route must
            // be open; one from each is not enough.
            const bool viaRow = open(row + dr, col) && open(row + 2 * dr, col + dc);
            const bool viaCol = open(row, col + dc) && open(row + dr, col + 2 * dc);
            if ((viaRow || viaCol) && LevelHelper::IsSquareVisible(level.Squares, row + 2 * dr, col + 2 * dc))
                found.push_back({row + 2 * dr, col + 2 * dc, true});
        }
    }
    // Done once for straight neighbours and corners together; erasing keeps the remaining squares
    // in their order.
    std::erase_if(found, [&](const Adjacent& a) { return level.IsSquareEmpty(a.Row, a.Col); });
    return found;
}

std::vector<BoardCell> LevelMoves::GetVisibleSquaresAtDistance(const Level& level, const LevelCharacter& caster,
                                                              int distance, bool includeSelf) {
    std::vector<BoardCell> found;
    // Steps of 2 land on tiles and skip separators. Distance 1 around (4,4) covers rows and
    // columns 2, 4 and 6, so up to nine tiles, with a diagonal counting as one step. Walls play no
    // part here.
    for (int r = caster.Row - 2 * distance; r <= caster.Row + 2 * distance; r += 2)
        for (int c = caster.Col - 2 * distance; c <= caster.Col + 2 * distance; c += 2) {
            if (!includeSelf && r == caster.Row && c == caster.Col) continue;
            const LevelSquare* square = level.GetSquare(r, c);
            // Squares that do not exist are dropped, so callers can dereference the returned cells
            // without a check of their own.
            if (square && square->IsVisibleToHeroes) found.push_back({r, c});
        }
    return found;
}

bool LevelMoves::IsLineOfSightClear(Level& level, const LevelCharacter& from, const LevelCharacter& to) {
    const auto mask = static_cast<eng::LayerMask>(level.GetRaycastLayerMask());
    return !eng::Physics::Linecast(SightPoint(level, from), SightPoint(level, to), mask);
}

void LevelMoves::HighlightPlayerAttacks(Level& level, LevelCharacter& currentChar) {
    for (const Adjacent& a : GetAdiacentSquares(level, currentChar.Row, currentChar.Col,
                                                currentChar.IsAttackDiagonalAllowed())) {
        LevelSquare* square = level.GetSquare(a.Row, a.Col);
        if (!square) continue;
        // Gives null for an empty square as well as for a character that is not an Enemy, so the
        // test below covers both.
        auto* enemy = dynamic_cast<Enemy*>(square->Character.get());
        if (currentChar.HasAttackOrSearchActions() && enemy && enemy->IsMonster() && enemy->IsPlaying() &&
            enemy->IsInPlay)
            Mark(level, *square, HS::Attack);
        // Corners are offered for attacks only. Searching, unlocking and disarming need a hero
        // that is not transformed, standing directly beside the item.
        if (!currentChar.IsHero || a.IsDiagonal || currentChar.IsTransformed) continue;
        LevelItem* item = square->Item.get();
        if (!item || !item->IsVisibleToHeroes() || item->HasBeenSearched) continue;
        if (LevelHelper::IsSearchableItem(item)) {
            // Zero or less means that no key is needed. A hero without room still gets a mark, but
            // SearchFull in place of Search.
            if (item->RequiredKeyType <= 0) {
                Mark(level, *square, currentChar.HasSpaceForMoreItems() ? HS::Search : HS::SearchFull);
            } else if (auto key = currentChar.GetItemByRequiredKey(item->RequiredKeyType)) {
                Mark(level, *square, HS::Key);
                // With a fitting key the square shows the type of the key held; without one, the
                // Lock branch shows the type the item asks for.
                square->HighlightKeyType = key->KeyType;
            } else {
                Mark(level, *square, HS::Lock);
                square->HighlightKeyType = item->RequiredKeyType;
            }
            Scene().HighlightedSearchOrDisarm();
        } else if (LevelHelper::IsItemTrap(item) && currentChar.HasAttackOrSearchActions()) {
            // Disarming is offered only while an attack or search action is left, a condition the
            // search marks above do not have.
            Mark(level, *square, HS::Disarm);
            Scene().HighlightedSearchOrDisarm();
        }
    }
    // Comes after the neighbours, because the ranged pass looks for their Attack marks and leaves
    // those squares as they are.
    if (currentChar.IsAttackRangedAllowed()) HighlightPlayerRangedAttacks(level, currentChar);
}

void LevelMoves::HighlightPlayerRangedAttacks(Level& level, LevelCharacter& currentChar) {
    // An exception ends the ranged pass with a log entry; the marks set up to then stay on the
    // board.
    try {
        const bool wand = currentChar.IsUsingWand();
        for (const BoardCell& cell :
             GetVisibleSquaresAtDistance(level, currentChar, currentChar.GetCurrentAttackRange(), false)) {
            LevelSquare* square = level.GetSquare(cell[0], cell[1]);
            const LevelCharacter* target = square->Character.get();
            if (!target || !target->IsPlaying() || target->IsMonster() == currentChar.IsMonster()) continue;
            if (square->HighlightStatus() == HS::Attack) continue;  // melee keeps its mark
            // Tested last, so a line is cast through the scene only for a playing opponent without
            // a melee mark.
            if (!IsLineOfSightClear(level, currentChar, *target)) continue;
            if (currentChar.IsMonster()) {
                Mark(level, *square, wand ? HS::EnemyWandAttack : HS::EnemyRangedAttack);
            } else {
                Mark(level, *square, wand ? HS::WandAttack : HS::RangeAttack);
            }
        }
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("ERROR: ") + e.what());
    }
}

bool LevelMoves::HighlightSpellTargets(Level& level, LevelCharacter& character, const GameCardSpell& spell) {
    ClearTileHighlights(level);
    std::vector<BoardCell> candidates;
    if (spell.Area == Areas::Melee) {
        // Melee spells reach straight neighbours through open separators, which is why the line of
        // sight test is left out for them further down. Other areas start from the visible squares
        // in range, the caster's own included.
        for (const Adjacent& a : GetAdiacentSquares(level, character.Row, character.Col, false))
            candidates.push_back({a.Row, a.Col});
    } else {
        candidates = GetVisibleSquaresAtDistance(level, character, spell.AreaSize, true);
    }
    bool any = false;
    for (const BoardCell& cell : candidates) {
        LevelSquare* square = level.GetSquare(cell[0], cell[1]);
        // The sight test below dereferences the square's character, so this relies on
        // IsSpellTarget refusing a null one.
        if (!square || !LevelHelper::IsSpellTarget(spell, &character, square->Character.get())) continue;
        if (spell.Area != Areas::Melee && !IsLineOfSightClear(level, character, *square->Character)) continue;
        // Monsters get their mark without a look at the square behind the target. For the others,
        // a spell with JumpAndBackstabEnemy above zero needs that square free, or the target is
        // skipped.
        if (character.IsMonster()) {
            Mark(level, *square, HS::EnemySpell);
        } else if (spell.Effect.JumpAndBackstabEnemy <= 0 || IsBackSquareFreeToMove(level, cell[0], cell[1])) {
            Mark(level, *square, HS::Spell);
        } else {
            continue;
        }
        any = true;
    }
    // A monster's targets are marked, but the level's status stays at None from the clear above.
    if (any && !character.IsMonster()) level.HighlightStatus = LevelHighlightStatuses::Spells;
    return any;
}

namespace {

// A playing hero or hero creature with room for one more item.
bool CanTakeItem(const LevelCharacter* other) {
    return other && other->IsPlaying() && !other->IsMonster() && other->HasSpaceForMoreItems();
}

} // namespace

bool LevelMoves::HighlightItemTargets(Level& level, LevelCharacter& character) {
    ClearTileHighlights(level);
    bool any = false;
    for (const Adjacent& a : GetAdiacentSquares(level, character.Row, character.Col, false)) {
        LevelSquare* square = level.GetSquare(a.Row, a.Col);
        if (CanTakeItem(square->Character.get())) {
            Mark(level, *square, HS::ItemPass);
            any = true;
        }
    }
    // When nobody can take the item the old marks are gone all the same and the status stays None.
    if (any) level.HighlightStatus = LevelHighlightStatuses::Items;
    return any;
}

bool LevelMoves::HasItemTargets(const Level& level, const LevelCharacter& character) {
    for (const Adjacent& a : GetAdiacentSquares(level, character.Row, character.Col, false)) {
        const LevelSquare* square = level.GetSquare(a.Row, a.Col);
        if (square && CanTakeItem(square->Character.get())) return true;
    }
    return false;
}

std::vector<SpellTargetSquare> LevelMoves::GetSpellTargetSquares(const Level& level, const LevelCharacter& caster,
                                                                 const LevelCharacter* target,
                                                                 const GameCardSpell& spell) {
    const auto squareOf = [&](const LevelCharacter& c) { return level.GetSquare(c.Row, c.Col); };
    // A self spell covers the caster's square alone, whatever its area. A ranged one covers each
    // visible square in range and flags those with a valid target. Any other area covers the
    // square of the given target, or nothing when there is none.
    if (spell.Target == Targets::Self) {
        const LevelSquare* own = squareOf(caster);
        return own ? std::vector<SpellTargetSquare>{SpellTargetSquare(*own, true)} : std::vector<SpellTargetSquare>{};
    }
    std::vector<SpellTargetSquare> cells;
    if (spell.Area == Areas::Range) {
        for (const BoardCell& cell : GetVisibleSquaresAtDistance(level, caster, spell.AreaSize, true)) {
            const LevelCharacter* occupant = CharAt(level, cell[0], cell[1]);
            bool flag = false;
            if (spell.Target == Targets::Evoked) {
                // Evoked spells match creatures through the id of the character that called them,
                // so those of another caster are not flagged.
                flag = occupant && occupant->IsPlaying() && occupant->EvokerCharId == caster.CharId;
            } else if (spell.Target != Targets::Traps) {
                flag = LevelHelper::IsSpellTarget(spell, &caster, occupant);
            }
            cells.emplace_back(*level.GetSquare(cell[0], cell[1]), flag);
        }
    } else if (target && squareOf(*target)) {
        cells.emplace_back(*squareOf(*target), true);
    }
    return cells;
}

std::array<int, 4> LevelMoves::GetBackSquare(const Level& level, int row, int col) {
    const LevelCharacter* occupant = CharAt(level, row, col);
    int dr = 2, dc = 0;
    if (!occupant) {
        dr = -2;
    } else {
        // Rotation 0 puts the back two rows further down the grid, 180 two rows up, 90 two columns
        // to the left and 270 or -90 two to the right. Values outside these cases fall back to the
        // rotation 0 result, and an empty square is treated like 180.
        switch (static_cast<int>(occupant->SpriteRotation)) {
            case 90: dr = 0; dc = -2; break;
            case 270:
            case -90: dr = 0; dc = 2; break;
            case 180: dr = -2; break;
            default: break;
        }
    }
    // Half the offset is the separator in between. An occupant of (4,4) turned by 90 gives
    // separator (4,3) and back square (4,2).
    return {row + dr / 2, col + dc / 2, row + dr, col + dc};
}

bool LevelMoves::IsBackSquareFreeToMove(const Level& level, int row, int col) {
    // GetBackSquare returns a position even for an empty square, so the missing occupant has to be
    // caught here.
    if (!CharAt(level, row, col)) return false;
    const auto back = GetBackSquare(level, row, col);
    // Tested with a hero's movement rules, whoever stands in front. A back square off the board
    // passes the separator test if its separator is missing too, and is then refused as a null
    // square.
    return SeparatorOpen(level, back[0], back[1]) && IsSquareFreeToMove(level, back[2], back[3], true);
}
