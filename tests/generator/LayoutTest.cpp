// The grid, the catalogues and the room and corridor layout, with scripted draws.
#include <gtest/gtest.h>

#include "GeneratorFixture.h"
#include "generator/GeneratorRunner.h"

namespace {

// These indices into engine.rooms double as scripted draws. Index 27 is "tile6_06", the last room,
// so a draw of 28 or more picks a corridor block. With the default options the catalogue has 30
// entries, which leaves 28 and 29 as corridors.
constexpr int CORRIDOR = 28;  // the first corridor block in the catalogue
constexpr int ROOM_4X3 = 0;   // "tile1_01"
constexpr int ROOM_2X3 = 11;  // "tile3_02"
constexpr int ROOM_6X6 = 21;  // "tile5_01"

// First room "tile1_01" (4 x 3 squares) at cell (16, 14): col draw 7, row draw 8, a corridor redrawn.
const std::vector<int> FIRST_ROOM = {7, 8, CORRIDOR, ROOM_4X3};

// Takes the first list by value, so FIRST_ROOM stays unchanged for the next test while the extra
// draws are appended to the copy.
std::vector<int> Then(std::vector<int> draws, const std::vector<int>& more) {
    draws.insert(draws.end(), more.begin(), more.end());
    return draws;
}

// Sets the count alone. MaxRow and MaxCol stay unset, so these layouts run on the 59-cell default
// unless a test changes them.
GeneratorOptions Rooms(int count) {
    GeneratorOptions options;
    options.RoomsCount = count;
    return options;
}

}  // namespace

TEST(GeneratorGrid, UnsetSizeRunsOnFiftyNineCellsWithSeparatorFlags) {
    ScriptedEngine s;
    const MapGrid& map = s.engine.MapItems;
    ASSERT_EQ(map.size(), 59u);
    ASSERT_EQ(map[58].size(), 59u);
    int squareRows = 0;
    // Even cells are squares and odd cells are the separators between them. Rows 0, 2, ... 58 make
    // 30 squares, and the flag is read in column 0 because IsVSep depends on the row alone.
    for (int r = 0; r < 59; ++r) squareRows += !map[r][0].IsVSep;
    EXPECT_EQ(squareRows, 30);
    EXPECT_FALSE(map[58][58].IsVSep || map[58][58].IsHSep);
    EXPECT_TRUE(map[1][2].IsVSep && !map[1][2].IsHSep);
    EXPECT_TRUE(map[2][1].IsHSep && !map[2][1].IsVSep);
    EXPECT_TRUE(map[1][1].IsHSep && map[1][1].IsVSep);
}

TEST(GeneratorGrid, CorridorsFactorSetsTheCorridorBlocksInTheCatalogue) {
    // The catalogue is 28 rooms plus the corridor blocks: 2 for factor 0, 6 for factor 1 and 12
    // for factor 2. The out-of-range factor 7 gives the same size as 0.
    for (const auto& [factor, size] : {std::pair{0, 30}, {1, 34}, {2, 40}, {7, 30}}) {
        GeneratorOptions options;
        options.CorridorsFactor = factor;
        ScriptedEngine s({}, options);
        ASSERT_EQ(static_cast<int>(s.engine.rooms.size()), size) << factor;
        EXPECT_EQ(s.engine.rooms[27]->Name, "tile6_06");
        EXPECT_EQ(s.engine.rooms.back()->Name, "xcorridor");
        EXPECT_EQ(s.engine.doors[GeneratorEngine::SECRET_DOOR_IDX_H]->Name, "secretdoor02");
    }
}

TEST(GeneratorLayout, FirstRoomIsNeverACorridorAndZeroRoomsAttachNothing) {
    // The draws 7 and 8 are doubled into column 14 and row 16, which keeps the room on a square
    // instead of a separator.
    ScriptedEngine s(FIRST_ROOM);
    s.engine.PlaceFirstRoom();
    s.engine.AttachRooms();
    ASSERT_EQ(s.engine.AddedTiles.size(), 1u);
    EXPECT_EQ(s.engine.AddedTiles[0]->row, 16);
    EXPECT_EQ(s.engine.AddedTiles[0]->col, 14);
    EXPECT_EQ(s.TileName(16, 14), "tile1_01");
    // The refused corridor costs one extra draw over the same full range 0 to 29. Nothing is
    // recorded after the fourth draw, so attaching took none.
    EXPECT_EQ(s.random->ranges, (std::vector<std::pair<int, int>>{{7, 16}, {7, 16}, {0, 30}, {0, 30}}));
}

TEST(GeneratorLayout, APieceAttachesOnTheDrawnSideWithADoorBetween) {
    struct Case {
        // The first room covers rows 16 to 23 less its far part: 3 squares are 6 cells, so it ends
        // before row 22, and 4 squares end before column 22. Above it the new room starts at 16 -
        // 6 = 10, to the left at 14 - 4 = 10. Offset 1 moves it two cells along the shared side,
        // and the door sits on the separator between both pieces.
        int side;
        int row, col, doorRow, doorCol;
        const char* door;
    };
    // "tile3_02" (2 x 3 squares) at offset 1 along the side of the first room.
    for (const Case& c : {Case{0, 10, 16, 15, 16, "door02"}, Case{1, 22, 16, 21, 16, "door02"},
                          Case{2, 18, 10, 18, 13, "door01"}, Case{3, 18, 22, 18, 21, "door01"}}) {
        SCOPED_TRACE(c.side);
        // One attempt takes four draws in this order: the piece to attach to, the side, the
        // catalogue index and the offset along that side.
        ScriptedEngine s(Then(FIRST_ROOM, {0, c.side, ROOM_2X3, 1}), Rooms(1));
        s.engine.PlaceFirstRoom();
        s.engine.AttachRooms();
        ASSERT_EQ(s.engine.AddedTiles.size(), 2u);
        const GeneratorItem& room = *s.engine.AddedTiles[1];
        EXPECT_EQ(room.row, c.row);
        EXPECT_EQ(room.col, c.col);
        EXPECT_EQ(s.TileName(c.row, c.col), "tile3_02");
        ASSERT_EQ(room.Connections.size(), 1u);
        // The new piece stores the drawn side and the older piece the opposite one, so a link can
        // be followed from both ends.
        EXPECT_EQ(room.Connections[0].Direction, static_cast<Directions>(c.side));
        EXPECT_EQ(room.Connections[0].Item, s.engine.AddedTiles[0].get());
        EXPECT_EQ(s.engine.AddedTiles[0]->Connections[0].Direction,
                  GeneratorEngine::GetOpposite(static_cast<Directions>(c.side)));
        ASSERT_EQ(s.engine.AddedDoors.size(), 1u);
        EXPECT_EQ(s.ItemName(c.doorRow, c.doorCol), c.door);
        // Four draws for the first room and four for one attempt: the second room came from the
        // first try, without redraws.
        EXPECT_EQ(s.random->Left(), 0u);
    }
}

TEST(GeneratorLayout, CorridorsArePavedTouchingCorridorsShareNoDoorAndGetOnlyRoomsNext) {
    const std::vector<int> attach = {
        0, 3, CORRIDOR, 0,                            // a corridor right of the room: (16, 22)
        1, 3, CORRIDOR + 1, 0,                        // a corridor right of it, no door: (16, 26)
        2, 3, CORRIDOR, CORRIDOR + 1, ROOM_2X3, 0};  // that corridor touches one: corridors redrawn
    // RoomsCount is 1 although three pieces get attached. The two corridors do not count towards
    // it, nor does the first room, so attaching goes on until "tile3_02" is in place.
    ScriptedEngine s(Then(FIRST_ROOM, attach), Rooms(1));
    s.engine.PlaceFirstRoom();
    s.engine.AttachRooms();
    ASSERT_EQ(s.engine.AddedTiles.size(), 4u);
    EXPECT_EQ(s.random->Left(), 0u);
    // In the third attempt both corridor draws are refused and only the catalogue index is drawn
    // again. The piece and side drawn before stay in force, so the room lands right of the second
    // corridor, at 26 + 4 = 30.
    EXPECT_EQ(s.engine.AddedTiles[3]->item->Name, "tile3_02");
    EXPECT_EQ(s.engine.AddedTiles[3]->col, 30);
    // Three joints but two doors: column 25 lies between the two corridors and stays open.
    EXPECT_EQ(s.engine.AddedDoors.size(), 2u);
    EXPECT_EQ(s.ItemName(16, 21), "door01");
    EXPECT_EQ(s.ItemName(16, 25), "");
    EXPECT_EQ(s.ItemName(16, 29), "door01");
    // A corridor block is 2 x 2 squares, and its squares hold "tile001" one by one, unlike a room,
    // whose single tile sits at its top-left square.
    for (const auto& [r, c] : {std::pair{16, 22}, {18, 22}, {16, 24}, {18, 24}, {16, 26}, {18, 28}})
        EXPECT_EQ(s.TileName(r, c), "tile001") << r << ", " << c;
    EXPECT_TRUE(s.engine.AddedTiles[1]->HasCorridorConnection());
}

TEST(GeneratorLayout, AttachingStopsAfterThirtyFailuresInARowCountingTheLastSuccess) {
    // Above the first room a 6 x 6 room would start at row 4: always refused.
    const std::vector<int> failing = {0, 0, ROOM_6X6, 0};
    {
        // The repeated tail is four draws long, the length of one attempt, so it stays in step
        // with the attempts. A room 6 squares high needs 12 rows, and 16 - 12 = 4 is too close to
        // the top edge.
        ScriptedEngine s(FIRST_ROOM, Rooms(5), failing);
        s.engine.PlaceFirstRoom();
        s.engine.AttachRooms();
        EXPECT_EQ(s.engine.AddedTiles.size(), 1u);
        EXPECT_EQ(s.random->ranges.size(), FIRST_ROOM.size() + 30 * failing.size());
    }
    {
        ScriptedEngine s(Then(FIRST_ROOM, {0, 1, ROOM_2X3, 1}), Rooms(5), failing);
        s.engine.PlaceFirstRoom();
        s.engine.AttachRooms();
        EXPECT_EQ(s.engine.AddedTiles.size(), 2u);  // fewer rooms than asked
        // The successful attempt uses up one of the thirty, leaving 29 failures: 4 + 4 + 29 * 4 =
        // 124 draws.
        EXPECT_EQ(s.random->ranges.size(), FIRST_ROOM.size() + 4 + 29 * failing.size());
    }
}

TEST(GeneratorLayout, PiecesKeepAwayFromTheEdgesAndFromEachOther) {
    for (uint32_t seed = 0; seed < 200; ++seed) {
        GeneratorOptions options = Rooms(16);
        options.MaxRow = options.MaxCol = 59;
        GeneratorEngine engine(options, seed);
        engine.BuildGrid();
        engine.PlaceFirstRoom();
        engine.AttachRooms();
        const auto& pieces = engine.AddedTiles;
        // Starts at 1 because the edge limits are checked for attached pieces; the first room is
        // placed by its own draws. It still takes part below as a piece the others must not
        // overlap.
        for (size_t i = 1; i < pieces.size(); ++i) {
            const GeneratorItem& p = *pieces[i];
            ASSERT_GT(p.row, 4);
            ASSERT_GE(p.col, 5);
            // Sizes are in squares and positions in cells, hence the factor 2. On 59 cells the sum
            // must stay below 55, which leaves room for the ring and walls around the layout.
            ASSERT_LT(p.row + 2 * p.h, 59 - 4);
            ASSERT_LT(p.col + 2 * p.w, 59 - 4);
            for (size_t j = 0; j < i; ++j) {
                const GeneratorItem& q = *pieces[j];
                // Two rectangles are apart when one ends before the other begins in rows or in
                // columns. Equality is allowed, because the doubled size already includes the
                // separator that neighbours share.
                const bool apart = p.row + 2 * p.h <= q.row || q.row + 2 * q.h <= p.row ||
                                   p.col + 2 * p.w <= q.col || q.col + 2 * q.w <= p.col;
                ASSERT_TRUE(apart) << "seed " << seed;
            }
        }
    }
}

TEST(GeneratorLayout, ShiftMovesTheLayoutToRowAndColumnFourWithItsTopAndLeftDoors) {
    ScriptedEngine s(FIRST_ROOM);
    s.engine.PlaceFirstRoom();
    s.Item(15, 16, "door02");  // on the row before the first tile row
    s.Item(18, 13, "door01");  // on the column before the first tile column
    // The room moves up 12 rows and left 10 columns, and the doors with it: (15, 16) to (3, 6) and
    // (18, 13) to (6, 3). Even distances keep doors on separators.
    s.engine.ShiftLevelTopLeft();
    EXPECT_EQ(s.TileName(4, 4), "tile1_01");
    EXPECT_EQ(s.TileName(16, 14), "");
    EXPECT_EQ(s.ItemName(3, 6), "door02");
    EXPECT_EQ(s.ItemName(6, 3), "door01");
    EXPECT_EQ(s.ItemName(15, 16), "");
    EXPECT_EQ(s.engine.AddedTiles[0]->row, 4);
    EXPECT_EQ(s.engine.AddedTiles[0]->col, 4);
    EXPECT_TRUE(s.engine.MapItems[3][6].IsVSep);

    ScriptedEngine atEdge;
    // Being on row 4 is enough to stop the shift, even though column 20 is far from column 4.
    atEdge.Room(4, 20, 2, 2);  // already on row 4: nothing moves
    atEdge.engine.ShiftLevelTopLeft();
    EXPECT_EQ(atEdge.TileName(4, 20), "tile_test");
}

TEST(GeneratorLayout, ZeroRoomsGiveTheFirstRoomOnly) {
    GeneratorOptions options = Rooms(0);
    GeneratorEngine engine(options, 3);
    engine.AutoGenerateLevel(options);
    int rooms = 0;
    // Counts on the finished grid as well as in AddedTiles, since the two are separate records of
    // the layout.
    for (const auto& cells : engine.MapItems)
        for (const MapItem& cell : cells) rooms += GeneratorEngine::IsRoomTile(cell);
    EXPECT_EQ(rooms, 1);
    EXPECT_EQ(engine.AddedTiles.size(), 1u);
}

TEST(GeneratorGrid, SizesBeyondTheMapLimitsAreClampedAndTooSmallGridsGiveAnError) {
    GeneratorOptions options = Rooms(12);
    options.MaxRow = 100;
    options.MaxCol = -3;
    ScriptedEngine big({}, options);
    // 100 is cut to 64, while the negative size is treated like an unset one and gives 59.
    EXPECT_EQ(big.engine.MapItems.size(), 64u);
    EXPECT_EQ(big.engine.MapItems[0].size(), 59u);

    options.MaxRow = options.MaxCol = 9;  // the first room cannot even start inside it
    // The runner reports a grid that cannot hold the first room through Succeeded and Error.
    const GeneratorResult result = GeneratorRunner::Generate(options, 5);
    EXPECT_FALSE(result.Succeeded);
    EXPECT_FALSE(result.Error.empty());
}

TEST(GeneratorGrid, AFinishedLevelKeepsTheSeparatorFlagsOfEveryCell) {
    GeneratorOptions options = Rooms(12);
    GeneratorEngine engine(options, 21);
    engine.AutoGenerateLevel(options);
    // Makes sure the loops below have a real level to look at, as an empty grid would pass them.
    ASSERT_GT(engine.MapItems.size(), 20u);
    for (size_t r = 0; r < engine.MapItems.size(); ++r)
        for (size_t c = 0; c < engine.MapItems[r].size(); ++c) {
            // The flags follow from a cell's position, so shifting and trimming must leave odd
            // rows and odd columns marked as before.
            ASSERT_EQ(engine.MapItems[r][c].IsVSep, r % 2 == 1) << r << ", " << c;
            ASSERT_EQ(engine.MapItems[r][c].IsHSep, c % 2 == 1) << r << ", " << c;
        }
    EXPECT_EQ(engine.MapItems.size() % 2, 1u);  // the last row and column are squares
    EXPECT_EQ(engine.MapItems[0].size() % 2, 1u);
}
