// Walls, ring tiles, empty squares and trimming around a shifted layout.
#include <gtest/gtest.h>

#include "GeneratorFixture.h"

namespace {

GeneratorOptions Grid(int rows, int cols) {
    GeneratorOptions options;
    options.MaxRow = rows;
    options.MaxCol = cols;
    return options;
}

}  // namespace

TEST(GeneratorFinishing, OneRoomGetsWallsARingAndEmptySquaresBehindWalls) {
    ScriptedEngine s({}, Grid(17, 19));
    s.Room(4, 4, 3, 2);
    s.engine.AutoFit();
    // Row and column 0 are empty squares; the ring's diagonal corners too, walled towards the ring. The floor's
    // bottom and right edges are where the map ends.
    EXPECT_EQ(Picture(s.engine.MapItems),
              "\n"
              "   #######\n"
              "   #.....#\n"
              " ###########\n"
              " #.#.....#.\n"
              " #.#.....#.\n"
              " #.#.....#.\n"
              " ###########\n"
              "   #.....#\n"
              "   #     #\n");
    EXPECT_EQ(s.TileName(4, 4), "tile_test");
    EXPECT_EQ(s.TileName(4, 6), "");  // squares of a room other than its top-left hold no tile
    EXPECT_EQ(s.TileName(0, 0), "tile_empty01");
    EXPECT_EQ(s.ItemName(3, 4), "awall_h_06");
    EXPECT_EQ(s.ItemName(4, 3), "awall_h_05");
    EXPECT_TRUE(s.engine.MapItems[3][4].IsVSep);  // flags stay on every cell, tile or not
    EXPECT_TRUE(s.engine.MapItems[12][13].IsHSep);

    s.engine.RemoveUnusedTiles();
    ASSERT_EQ(s.engine.MapItems.size(), 9u);  // ends with the last row and column of squares
    EXPECT_EQ(s.engine.MapItems[0].size(), 11u);
    EXPECT_EQ(s.engine.getUsedRowsCount(), 9);
}

TEST(GeneratorFinishing, RoomsAttachedDirectlyKeepTheirSharedWallAndDoor) {
    ScriptedEngine s({}, Grid(17, 19));
    s.Room(4, 4, 2, 2);
    s.Room(4, 8, 2, 3);
    s.Item(6, 7, "door01");
    s.engine.AutoFit();
    EXPECT_EQ(Picture(s.engine.MapItems),
              "\n"
              "   #########\n"
              "   #.......#\n"
              " #############\n"
              " #.#...#...#.\n"
              " #.#...#...#.\n"
              " #.#...D...#.\n"
              " #######...#.\n"
              "   #...#...#.\n"
              "   ###########\n"
              "       #...#\n"
              "       #   #\n");
    EXPECT_EQ(s.TileName(4, 8), "tile_test");  // the other room's ring never replaces its tile
    EXPECT_EQ(s.TileName(6, 8), "");
}

TEST(GeneratorFinishing, CorridorBlocksArePavedAndWalledEvenAtADeadEnd) {
    ScriptedEngine s({}, Grid(17, 25));
    s.Room(4, 4, 2, 2);
    s.Room(4, 12, 2, 2);
    for (const auto& [r, c] : {std::pair{4, 8}, {6, 8}, {4, 10}, {6, 10}, {8, 8}, {10, 8}, {8, 10}, {10, 10}})
        s.PathTile(r, c);
    s.Item(4, 7, "door01");
    s.Item(6, 11, "secretdoor01");
    s.engine.AutoFit();
    EXPECT_EQ(Picture(s.engine.MapItems),
              "\n"
              "   #####   #####\n"
              "   #...#   #...#\n"
              " #################\n"
              " #.#...D...#...#.\n"
              " #.#...#...#...#.\n"
              " #.#...#...S...#.\n"
              " #######...#######\n"
              "   #...........#\n"
              "   #####...#####\n"
              "       #...#\n"
              "       #   #\n");
}

TEST(GeneratorFinishing, WallsNeverReplaceItemsAndRingsNeverReplaceRooms) {
    ScriptedEngine s({}, Grid(17, 17));
    s.Room(4, 4, 2, 2);
    s.Item(3, 4, "secretdoor02");
    s.Item(5, 3, "door01");
    s.engine.PutWall(3, 4, false);
    s.engine.PutWall(5, 3, true);
    s.engine.PutWall(3, 6, false);
    s.engine.PutWall(40, 6, false);  // outside the grid: nothing
    EXPECT_EQ(s.ItemName(3, 4), "secretdoor02");
    EXPECT_EQ(s.ItemName(5, 3), "door01");
    EXPECT_EQ(s.ItemName(3, 6), "awall_h_06");

    GeneratorEngine::ShadowGrid shadows(17, std::vector<std::optional<ShadowStatus>>(17));
    s.engine.PutTile(4, 4, true, false, false, false, &shadows);
    EXPECT_EQ(s.TileName(4, 4), "tile_test");
    EXPECT_FALSE(shadows[4][4].has_value());
    s.engine.PutTile(2, 4, true, false, false, true, &shadows);  // the first flag in Bottom, Right, Top, Left order
    s.engine.PutTile(2, 4, false, true, false, false, &shadows);  // a ring square may be laid again
    ASSERT_TRUE(shadows[2][4].has_value());
    EXPECT_TRUE(shadows[2][4]->Bottom);
    EXPECT_TRUE(shadows[2][4]->Top);
    EXPECT_FALSE(shadows[2][4]->Right);
    EXPECT_EQ(s.TileName(2, 4), "tile001");
    s.engine.PutEmptyTile(2, 4);
    EXPECT_EQ(s.TileName(2, 4), "tile001");
}
