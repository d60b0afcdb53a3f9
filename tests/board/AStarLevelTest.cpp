/*
 * Draws small boards as text, wraps each in an AStarLevel and lets an AStarPathFinder search it,
 * so a rule about blocked cells shows up as a path length or a missing path. Other tests ask the
 * map itself, cell by cell or a column at a time. The boards use the doubled grid, so a path
 * counts the separators it crosses as well as the squares.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/AStarLevel.h"
#include "board/AStarPathFinder.h"
#include "characters/Enemy.h"
#include "context/GVContext.h"

namespace {

// Path length in cells (start and target included) from (row, col) to (row, col); 0 when there is no path.
int PathCells(const LevelSquares& board, int fromRow, int fromCol, int toRow, int toCol, bool doorsAreBlocking = false) {
    AStarLevel map(board, doorsAreBlocking);
    AStarPathFinder finder(map, 2500, false);
    // The finder takes x before y, so the column goes first: row 0, column 6 is passed as (6, 0).
    const auto path = finder.findPath(fromCol, fromRow, toCol, toRow);
    return path ? path->getLength() : 0;
}

TEST(AStarLevel, PathsOnFixtureBoards) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        int fromRow, fromCol, toRow, toCol;
        bool doorsAreBlocking;
        int cells;
    };
    // In AroundAWall the wall at column 1 forces the way down two rows, right two columns, up two
    // rows and right two columns: 8 steps, 9 cells. ShortRowIsNotEntered would need 5 cells
    // straight up column 4, but row 2 ends at column 2, so the way goes through column 2 and also
    // takes 9.
    const Case cases[] = {
        {"StraightCorridor", {". . . ."}, 0, 0, 0, 6, false, 7},
        {"StartIsTarget", {". . ."}, 0, 2, 0, 2, false, 1},
        {"AroundAWall",
         {".#. .",
          "     ",
          ". . ."}, 0, 0, 0, 4, false, 9},
        {"WalledOff",
         {".#.",
          " # ",
          ".#."}, 0, 0, 0, 2, false, 0},
        {"ThroughADoor", {".D."}, 0, 0, 0, 2, false, 3},
        {"DoorsBlocking", {".D."}, 0, 0, 0, 2, true, 0},
        {"UnfoundSecretDoorPasses", {".S."}, 0, 0, 0, 2, false, 3},
        {"BlockItemBlocks",
         {". B .",
          "     ",
          ". . ."}, 0, 0, 0, 4, false, 9},
        {"HiddenTrapPasses", {". T ."}, 0, 0, 0, 4, false, 5},
        {"SeenTrapBlocks", {". t ."}, 0, 0, 0, 4, false, 0},
        {"EmptyTileBlocks", {". e ."}, 0, 0, 0, 4, false, 0},
        {"MissingTileBlocks", {". _ ."}, 0, 0, 0, 4, false, 0},
        {"TargetWithAnItemIsReached", {". . c"}, 0, 0, 0, 4, false, 5},
        {"TargetOutsideTheBoard", {". . ."}, 0, 0, 0, 8, false, 0},
        {"ShortRowIsNotEntered",
         {". . . . .",
          "         ",
          ". .",
          "         ",
          ". . . . ."}, 4, 4, 0, 4, false, 9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PathCells(BoardFromText(c.board), c.fromRow, c.fromCol, c.toRow, c.toCol, c.doorsAreBlocking), c.cells)
            << c.name;
    }
}

// A column told at once follows the same rules as the cells asked one by one, the target and short rows included.
TEST(AStarLevel, AColumnReadsAsItsCells) {
    auto board = BoardFromText({". D . S .",
                                "         ",
                                ". T t e _",
                                "         ",
                                ". .",
                                "         ",
                                ". B . c ."});
    board[0][4]->Character = std::make_shared<Enemy>();
    for (const bool doorsAreBlocking : {false, true}) {
        AStarLevel map(board, doorsAreBlocking);
        // The target is the empty tile at column 6, row 2, a kind of cell that blocks elsewhere,
        // so both readings must agree on it.
        map.setTarget(6, 2);
        // Nonzero counts as blocked, so a 9 the map leaves unwritten reads as blocked; a free cell
        // has to be written as 0.
        std::vector<uint8_t> column(board.size() + 1, 9);  // one row past the board
        for (int x = 0; x < 10; ++x) {
            ASSERT_TRUE(map.blockedColumn(x, column));
            for (int y = 0; y < static_cast<int>(column.size()); ++y)
                EXPECT_EQ(column[static_cast<std::size_t>(y)] != 0, map.blocked(x, y)) << x << "," << y;
        }
    }
}

TEST(AStarLevel, CharactersBlockUnlessWalkedThrough) {
    const auto board = BoardFromText({". . ."});
    board[0][2]->Character = std::make_shared<Enemy>();
    AStarLevel blocking(board, false);
    EXPECT_FALSE(AStarPathFinder(blocking, 2500, false).findPath(0, 0, 4, 0).has_value());
    GVContext::IsTestAutoStart = true;  // the automatic play walks through characters
    EXPECT_TRUE(AStarPathFinder(blocking, 2500, false).findPath(0, 0, 4, 0).has_value());
    // A failed expectation does not end the test, so this reset is still reached; a flag left on
    // would carry over into later tests of the same process.
    GVContext::IsTestAutoStart = false;
    // The target itself is never blocked, even with a character on it.
    EXPECT_TRUE(AStarPathFinder(blocking, 2500, false).findPath(0, 0, 2, 0).has_value());
}

TEST(AStarLevel, DiagonalStepsNeverCrossASeparatorCorner) {
    const auto board = BoardFromText({". . .", "     ", ". . ."});
    AStarLevel map(board, false);
    AStarPathFinder finder(map, 2500, true);
    // The direct diagonal would pass (1, 1), where column and row are both odd, so the path has to
    // bend round it.
    const auto path = finder.findPath(0, 0, 2, 2);
    ASSERT_TRUE(path.has_value());
    for (int i = 0; i < path->getLength(); ++i) {
        EXPECT_FALSE(path->getX(i) % 2 != 0 && path->getY(i) % 2 != 0) << "step " << i << " on a corner";
    }
}

TEST(AStarLevel, ADisposedMapBlocksEverything) {
    const auto board = BoardFromText({". . ."});
    AStarLevel map(board, false);
    map.dispose();
    // Cell (0, 0) is a plain corridor tile, so it can be blocked here only because of the
    // disposal.
    EXPECT_TRUE(map.blocked(0, 0));
    EXPECT_EQ(map.getWidthInTiles(), 0);
}

} // namespace
