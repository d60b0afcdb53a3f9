#pragma once
#include <array>
#include <memory>
#include <vector>

#include "board/LevelSquare.h"
#include "board/SpellTargetSquare.h"

class GameCardSpell;
class Level;
class LevelCharacter;

// Which squares a character can move to, attack, search, disarm, unlock, cast on or pass an item to: the
// highlight marks of the board's squares, with each square's MoveDistance and HighlightPath. The enemy AI uses
// the same computation for enemies.
class LevelMoves {
public:
    LevelMoves() = delete;

    // An adjacent square and whether it is a corner.
    struct Adjacent {
        int Row = 0, Col = 0;
        bool IsDiagonal = false;
        int operator[](int i) const { return i == 0 ? Row : Col; }
    };
    // One step of the flood with the marks of its legality test.
    struct Candidate {
        int Row = 0, Col = 0;
        bool IsOverAllyChar = false, IsOverHeroChar = false, IsVisibleArea = false;
    };

    static void ClearTileHighlights(Level& level);
    // The player closed the settings with a change to the highlighting: the marks on the board stay as they are
    // (their looks are read when drawn), so there is nothing to do.
    static void HighlightSettingsUpdated(Level& level);
    // Movement then attacks of a selectable character. Without `withMovement` the movement flood is left out, for
    // a selection that another replaces before anyone looks at the board.
    static void HighlightPlayerActions(Level& level, LevelCharacter& character, bool withMovement = true);
    // The movement flood (callers clear first); the squares marked Movement (none for monsters).
    static std::vector<BoardCell> HighlightCharacterMovements(Level& level, LevelCharacter& character,
                                                              int movementSteps);
    // One step across (sepRow, sepCol) to (tileRow, tileCol); the marks are filled in.
    static bool IsMovementAllowed(const Level& level, const LevelCharacter& character, int sepRow, int sepCol,
                                  int tileRow, int tileCol, bool isAllowPassWalls, bool isAllowPassEnemies,
                                  Candidate& marks);
    // A character may stand there: a tile that is not empty, no one on it, and no item or one that lets it pass.
    static bool IsSquareFreeToMove(const Level& level, int row, int col, bool isHero);
    // A hero or hero creature stands there.
    static bool IsOverHeroChar(const Level& level, int row, int col, bool& isHeroMoving);
    // Some hero walks to (row, col).
    static bool IsHeroDestination(const Level& level, int row, int col);
    // Where the walking heroes are going, for many legality tests in a row.
    static std::vector<BoardCell> HeroDestinations(const Level& level);
    // IsMovementAllowed with the heroes' destinations known.
    static bool IsMovementAllowed(const Level& level, const LevelCharacter& character, int sepRow, int sepCol,
                                  int tileRow, int tileCol, bool isAllowPassWalls, bool isAllowPassEnemies,
                                  Candidate& marks, const std::vector<BoardCell>& heroDestinations);

    // Nothing on the board's line-of-sight layers stands between the two characters (a line at figure height 0.5
    // between their squares): walls, blocking items and closed pieces cut it, open doorways do not.
    static bool IsLineOfSightClear(Level& level, const LevelCharacter& from, const LevelCharacter& to);

    static void HighlightPlayerAttacks(Level& level, LevelCharacter& currentChar);
    static void HighlightPlayerRangedAttacks(Level& level, LevelCharacter& currentChar);
    // True when any square was marked.
    static bool HighlightSpellTargets(Level& level, LevelCharacter& character, const GameCardSpell& spell);
    static bool HighlightItemTargets(Level& level, LevelCharacter& character);
    // Someone next to the character could take an item from it; the board's marks stay as they are.
    static bool HasItemTargets(const Level& level, const LevelCharacter& character);

    // Neighbours reached through open separators, in the order S, N, E, W, then SE, NE, SW, NW.
    static std::vector<Adjacent> GetAdiacentSquares(const Level& level, int row, int col, bool diagonal);
    // Visible tile positions within `distance` steps in both directions, rows outer.
    static std::vector<BoardCell> GetVisibleSquaresAtDistance(const Level& level, const LevelCharacter& caster,
                                                             int distance, bool includeSelf);
    // The squares a cast covers; a square carries its character only when that one is a target.
    static std::vector<SpellTargetSquare> GetSpellTargetSquares(const Level& level, const LevelCharacter& caster,
                                                              const LevelCharacter* target,
                                                              const GameCardSpell& spell);
    // [separator row, separator col, back row, back col] behind whoever stands at (row, col).
    static std::array<int, 4> GetBackSquare(const Level& level, int row, int col);
    static bool IsBackSquareFreeToMove(const Level& level, int row, int col);

private:
    // The flood; the squares marked Movement are listed in `result` when one is given (a player's highlighting
    // has no use for them).
    static void Flood(Level& level, LevelCharacter& character, int movementSteps, std::vector<BoardCell>* result);
};
