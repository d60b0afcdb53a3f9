// Secret doors, hero starts, the exit, enemies and items, with scripted draws on small fixtures.
#include <gtest/gtest.h>

#include <algorithm>

#include "GeneratorFixture.h"

namespace {

using Ranges = std::vector<std::pair<int, int>>;

// Makes the grid square, with the size in cells and not in room squares: 31 cells hold 16 squares
// a side.
GeneratorOptions Grid(int size) {
    GeneratorOptions options;
    options.MaxRow = options.MaxCol = size;
    return options;
}

}  // namespace

TEST(GeneratorTables, ItemSizesAndFurnitureLists) {
    // Sizes are width first, then height, in squares. "decoration03" is two wide and
    // "decoration04" two high, which decides the walls they can stand along.
    const std::vector<std::pair<std::string, std::array<int, 2>>> sizes = {
        {"armory01", {3, 2}},     {"armory02", {2, 3}},     {"decoration01", {3, 2}}, {"decoration02", {2, 3}},
        {"decoration03", {2, 1}}, {"decoration04", {1, 2}}, {"decoration05", {2, 1}}, {"decoration06", {1, 2}},
        {"decoration10_2", {3, 3}}, {"decoration13", {2, 2}}, {"decoration18", {1, 1}}, {"decoration07", {1, 1}},
        {"special01", {2, 1}},    {"special02", {1, 2}},    {"exit01", {2, 2}},       {"chest01", {1, 1}},
    };
    for (const auto& [name, size] : sizes) EXPECT_EQ(GeneratorEngine::GetItemSizeByName(name), size) << name;
    // The flag adds the two large pieces, 3 x 2 and 2 x 3; without it the list holds just the four
    // pieces of two squares.
    EXPECT_EQ(GeneratorEngine::GetAutogenFurniture(true),
              (std::vector<std::string>{"decoration01", "decoration02", "decoration03", "decoration04",
                                        "decoration05", "decoration06"}));
    EXPECT_EQ(GeneratorEngine::GetAutogenFurniture(false),
              (std::vector<std::string>{"decoration03", "decoration04", "decoration05", "decoration06"}));
}

TEST(GeneratorEnemies, AllowedTypesInStrengthOrderWithTheirTiers) {
    struct Case {
        std::vector<std::string> allowed;
        std::vector<std::string> first;  // the first names of the list
        size_t count;
        int medium, good, best, total;
    };
    // The numbers are positions in the list, which runs from weak to strong whatever the order of
    // the options. With two types Good, Best and Total are all 2, past the last index, so those
    // upper bands hold no type. Names must match exactly: "Ogre" is not "ogre".
    const std::vector<Case> cases = {
        {{}, {"goblin_warrior", "goblin_archer"}, 16, 4, 7, 12, 16},
        {{"ogre", "goblin_warrior"}, {"goblin_warrior", "ogre"}, 2, 1, 2, 2, 2},
        {{"Ogre", "evo_troll", "dragon"}, {"goblin_warrior"}, 16, 4, 7, 12, 16},  // none valid: every type
    };
    for (const Case& c : cases) {
        GeneratorOptions options;
        options.AllowedEnemiesTypes = c.allowed;
        ScriptedEngine s({}, options);
        // This call also sets the tier indices checked below, so it has to come before them.
        const auto enemies = s.engine.GetAllowedEnemies();
        ASSERT_EQ(enemies.size(), c.count);
        for (size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(enemies[i]->Name, c.first[i]);
        EXPECT_EQ(enemies[0]->ItemType, EditorItem::EditorItemTypes::Character);
        EXPECT_EQ(s.engine.enemiesIdxMedium, c.medium);
        EXPECT_EQ(s.engine.enemiesIdxGood, c.good);
        EXPECT_EQ(s.engine.enemiesIdxBest, c.best);
        EXPECT_EQ(s.engine.enemiesIdxTotal, c.total);
    }
    EXPECT_EQ(GeneratorEngine::GetSortedEnemyTypes().back(), "daemon");

    // Medium and Good for lists of 1 to 16 types.
    const std::pair<int, int> tiers[] = {{1, 1}, {1, 2}, {1, 2}, {2, 3}, {2, 4},  {2, 4},  {3, 5},  {3, 6},
                                         {3, 6}, {4, 7}, {4, 8}, {4, 8}, {5, 9}, {5, 10}, {5, 10}, {6, 11}};
    // The table is n / 3 and 2n / 3, both rounded up: 8 types give 3 and 6. Naming all 16 types
    // gives 6 and 11, unlike an empty list, which gives 4 and 7.
    const auto types = GeneratorEngine::GetSortedEnemyTypes();
    for (int n = 1; n <= 16; ++n) {
        GeneratorOptions options;
        // Takes the n strongest types from the end of the list, so they are passed in reverse
        // order of strength.
        options.AllowedEnemiesTypes.assign(types.rbegin(), types.rbegin() + n);
        ScriptedEngine s({}, options);
        s.engine.GetAllowedEnemies();
        EXPECT_EQ(std::pair(s.engine.enemiesIdxMedium, s.engine.enemiesIdxGood), tiers[n - 1]) << n;
    }
}

TEST(GeneratorEntrance, HeroStartsByRoomAndPerRoomCount) {
    ScriptedEngine s({}, Grid(40));
    std::vector<std::shared_ptr<EditorItem>> heroes;
    for (const char* name : {"start01", "start02", "start03", "start04"})
        heroes.push_back(GeneratorEngine::CreateEditorItem(EditorItem::EditorItemTypes::Character, name, 1, 1));
    // A blank item will do as the room, since the squares follow from the row and column passed
    // in.
    const EditorItem room;
    // Four heroes fill a 2 x 2 block, with heroes 3 and 4 in the upper row and 1 and 2 below them.
    s.engine.PlaceHeroesInRoom(room, heroes, 4, 10, 20);
    EXPECT_EQ(s.ItemName(10, 20), "start03");
    EXPECT_EQ(s.ItemName(10, 22), "start04");
    EXPECT_EQ(s.ItemName(12, 20), "start01");
    EXPECT_EQ(s.ItemName(12, 22), "start02");
    // With two per room the first two of the list stand side by side on the room's top row.
    s.engine.PlaceHeroesInRoom(room, heroes, 2, 20, 20);
    EXPECT_EQ(s.ItemName(20, 20), "start01");
    EXPECT_EQ(s.ItemName(20, 22), "start02");
    // Three per room is not a supported split: the call returns true but puts down no start, so
    // the return value alone does not prove that heroes were placed.
    EXPECT_TRUE(s.engine.PlaceHeroesInRoom(room, heroes, 3, 30, 20));
    EXPECT_EQ(s.ItemName(30, 20), "");
}

TEST(GeneratorEntrance, SeparationChoosesTheStartRoomsAndTheExitGoesToTheLastFreeRoom) {
    struct Case {
        bool separate2, separate4;
        std::vector<std::pair<MapPoint, std::string>> starts;
        std::optional<MapPoint> exit;
    };
    // Rooms in row order: A 2 x 3 at (4, 4), B 3 x 3 at (4, 12), C 6 x 6 at (14, 4), D 4 x 4 at (14, 20),
    // E 3 x 3 at (30, 4). C never holds starts or the exit; A only with a separation option.
    const std::vector<Case> cases = {
        {false, false, {{{4, 12}, "start03"}, {{4, 14}, "start04"}, {{6, 12}, "start01"}, {{6, 14}, "start02"}},
         MapPoint{30, 4}},
        {true, false, {{{4, 4}, "start01"}, {{4, 6}, "start02"}, {{4, 12}, "start03"}, {{4, 14}, "start04"}},
         MapPoint{30, 4}},
        {true, true, {{{4, 4}, "start01"}, {{4, 6}, "start02"}, {{4, 12}, "start03"}, {{4, 14}, "start04"}},
         MapPoint{30, 4}},
        {false, true, {{{4, 4}, "start01"}, {{4, 12}, "start02"}, {{14, 20}, "start03"}, {{30, 4}, "start04"}},
         std::nullopt},  // every fitting room holds a start: no exit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.separate2 << c.separate4);
        GeneratorOptions options = Grid(59);
        options.SeparateHeroes2 = c.separate2;
        options.SeparateHeroes4 = c.separate4;
        ScriptedEngine s({}, options);
        s.Room(4, 4, 2, 3);
        s.Room(4, 12, 3, 3);
        s.Room(14, 4, 6, 6);
        s.Room(14, 20, 4, 4);
        s.Room(30, 4, 3, 3);
        s.engine.PlaceEntranceAndExit();
        for (const auto& [at, name] : c.starts) EXPECT_EQ(s.ItemName(at.Row, at.Col), name);
        // ExitPoint is the top-left cell of the exit's room, not the square of the exit itself.
        EXPECT_EQ(s.engine.ExitPoint, c.exit);
        // Starts and exit follow from the layout alone. A draw here would shift the random
        // sequence for the steps that come after.
        EXPECT_TRUE(s.random->ranges.empty());
    }
}

TEST(GeneratorExit, ExitAvoidsDoorsAndTheFirstRowAndIsWalledButForItsEntry) {
    ScriptedEngine s({}, Grid(59));
    s.Room(4, 12, 3, 3);  // the starts go here
    s.Room(14, 20, 4, 4);
    s.Room(30, 4, 3, 3);
    // The exit may not use the room's first row, so its 2 x 2 block would cover rows 32 and 34 and
    // columns 4 and 6 or 6 and 8. Both choices include (34, 6), the square above this door, so the
    // search moves on to the 4 x 4 room.
    s.Item(35, 6, "door02");  // under the 3 x 3 room: both of its blocks touch the door
    s.engine.PlaceEntranceAndExit();
    ASSERT_EQ(s.engine.ExitPoint, (MapPoint{14, 20}));
    // The room's squares run from 14 to 20 and from 20 to 26, so the last 2 x 2 block starts at
    // (18, 24).
    EXPECT_EQ(s.ItemName(18, 24), "exit01");  // the last block of the room, bottom right
    // The item is stored at its top-left square alone; the three others it covers stay without an
    // item of their own.
    for (const auto& [r, c] : {std::pair{18, 26}, {20, 24}, {20, 26}}) EXPECT_EQ(s.ItemName(r, c), "") << r << c;
    // Walls left and right of the exit, and one at (18, 25) inside it. Without that one a hero
    // could cross between the two upper squares.
    for (const auto& [r, c] : {std::pair{18, 23}, {18, 25}, {18, 27}, {20, 23}, {20, 27}})
        EXPECT_EQ(s.ItemName(r, c), "awall_h_05") << r << ", " << c;
    // The remaining sides: two walls below, and one above the right-hand square, which would
    // otherwise be a second way in.
    for (const auto& [r, c] : {std::pair{21, 24}, {21, 26}, {17, 26}})
        EXPECT_EQ(s.ItemName(r, c), "awall_h_06") << r << ", " << c;
    // The exit is entered at its top-left square, so the separator above that square has to stay
    // open. The one below it, at (19, 24), is inside the exit and stays open too.
    EXPECT_EQ(s.ItemName(17, 24), "");  // the way in, from the square above
    EXPECT_EQ(s.ItemName(19, 24), "");
}

TEST(GeneratorSecretDoors, OnlyRoomsWithAtMostOneDoorAndBySixtyOneInAHundred) {
    struct Case {
        std::vector<MapPoint> doors;
        std::vector<int> draws;
        std::optional<MapPoint> secret;
        const char* name;
    };
    // A 3 x 3 room at (10, 10) with its ring of floor around it.
    const std::vector<Case> cases = {
        {{{9, 10}, {10, 9}}, {}, std::nullopt, ""},             // two doors: no draw at all
        {{{9, 10}}, {61, 0, 0}, std::nullopt, ""},              // the chance fails
        {{{9, 10}}, {60, 0, 1}, MapPoint{15, 12}, "secretdoor02"},  // sides Bottom, Left, Right: Bottom
        {{{9, 10}}, {60, 1, 2}, MapPoint{14, 9}, "secretdoor01"},   // Left, its third square
        {{}, {0, 3, 0}, MapPoint{10, 15}, "secretdoor01"},          // no door: Right is the fourth side
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draws.empty() ? -1 : c.draws[0]);
        ScriptedEngine s(c.draws, Grid(31));
        s.Room(10, 10, 3, 3);
        // An odd column is a separator between two squares side by side and takes "door01"; the
        // door in an even column lies on a row separator and takes "door02".
        for (const MapPoint& door : c.doors) s.Item(door.Row, door.Col, door.Col % 2 ? "door01" : "door02");
        // The doors have to be in place first, because walls fill the free separators around the
        // room. The secret door then takes the place of one of those walls.
        s.engine.AutoFit();
        s.engine.PlaceSecretDoors();
        int secrets = 0;
        for (const auto& cells : s.engine.MapItems)
            for (const MapItem& cell : cells) secrets += cell.Item && cell.Item->Name.starts_with("secretdoor");
        EXPECT_EQ(secrets, c.secret ? 1 : 0);
        if (c.secret) {
            EXPECT_EQ(s.ItemName(c.secret->Row, c.secret->Col), c.name);
        }
        // A failed chance ends the matter at once, leaving the side and square draws in the
        // script. In the other cases the script is used up.
        EXPECT_EQ(s.random->Left(), c.draws.empty() ? 0u : (c.draws[0] > 60 ? 2u : 0u));
    }
}

TEST(GeneratorPlacement, CornersWallsAndTheirRefusals) {
    // Corners of a 3 x 3 room at (10, 10), by the drawn index.
    for (const auto& [corner, at] : {std::pair{0, MapPoint{10, 10}}, {1, MapPoint{10, 14}}, {2, MapPoint{14, 10}},
                                     {3, MapPoint{14, 14}}}) {
        // One draw picks the corner: 0 and 1 are the upper two, 2 and 3 the lower two. In a room
        // of three squares the far corner is 10 + 2 * 2 = 14.
        ScriptedEngine s({corner}, Grid(31));
        s.Room(10, 10, 3, 3);
        const auto chest = GeneratorEngine::CreateEditorItem(EditorItem::EditorItemTypes::Item, "chest01", 1, 1);
        // The two flags ask for a corner or for a place along a wall; without both, as in the next
        // test, any free square will do.
        ASSERT_TRUE(s.engine.PlaceItemInRoom(*s.engine.MapItems[10][10].Tile, chest, 10, 10, true, false));
        EXPECT_EQ(s.ItemName(at.Row, at.Col), "chest01") << corner;
    }
    {  // along the bottom wall of a 4 x 3 room: the column draw 13 loses its lowest bit
        // The first draw picks between two walls, as a flat piece fits along the top or bottom.
        // Clearing the lowest bit turns 13 into 12, a square and not a separator.
        ScriptedEngine s({1, 13}, Grid(31));
        s.Room(10, 10, 4, 3);
        const auto piece = GeneratorEngine::CreateEditorItem(EditorItem::EditorItemTypes::Item, "decoration03", 2, 1);
        ASSERT_TRUE(s.engine.PlaceItemInRoom(*s.engine.MapItems[10][10].Tile, piece, 10, 10, false, true));
        EXPECT_EQ(s.ItemName(14, 12), "decoration03");
        // The column range ends before 15, so the last start is 14 and the two-square piece still
        // fits into columns 14 and 16.
        EXPECT_EQ(s.random->ranges, (Ranges{{0, 2}, {10, 15}}));
    }
    {  // a 1 x 2 piece along a wall of a 2 x 2 room: refused before any draw
        ScriptedEngine s({}, Grid(31));
        s.Room(10, 10, 2, 2);
        const auto piece = GeneratorEngine::CreateEditorItem(EditorItem::EditorItemTypes::Item, "decoration04", 1, 2);
        // The piece would take up the full height of this small room, so the call returns false
        // without touching the random sequence.
        EXPECT_FALSE(s.engine.PlaceItemInRoom(*s.engine.MapItems[10][10].Tile, piece, 10, 10, false, true));
        EXPECT_TRUE(s.random->ranges.empty());
    }
}

TEST(GeneratorPlacement, FreeSquaresAwayFromDoorsWithinTwentyAttempts) {
    const auto trap = GeneratorEngine::CreateEditorItem(EditorItem::EditorItemTypes::Item, "trap_dmg", 1, 1);
    {  // next to a door, then taken, then free
        // The draws come in pairs, row before column, counted in squares. (0, 0) is cell (10, 10)
        // beside the door, (1, 1) is (12, 12) with the chest, and (2, 1) is (14, 12), which is
        // free.
        ScriptedEngine s({0, 0, 1, 1, 2, 1}, Grid(31));
        s.Room(10, 10, 3, 3);
        s.Item(10, 9, "door01");
        s.Item(12, 12, "chest01");
        ASSERT_TRUE(s.engine.PlaceItemInRoom(*s.engine.MapItems[10][10].Tile, trap, 10, 10));
        EXPECT_EQ(s.ItemName(14, 12), "trap_dmg");
    }
    {  // a full room: twenty attempts of two draws
        // With an empty script each draw gives the lowest value, so the same taken square is tried
        // again and again until the attempts run out.
        ScriptedEngine s({}, Grid(31));
        s.Room(10, 10, 2, 1);
        s.Item(10, 10, "chest01");
        s.Item(10, 12, "chest02");
        EXPECT_FALSE(s.engine.PlaceItemInRoom(*s.engine.MapItems[10][10].Tile, trap, 10, 10));
        EXPECT_EQ(s.random->ranges.size(), 40u);
    }
    {  // a path square is one attempt
        // A path tile is a single square, so another try could not find a different place.
        ScriptedEngine s({}, Grid(31));
        s.PathTile(4, 4);
        s.Item(4, 4, "chest01");
        EXPECT_FALSE(s.engine.PlaceItemInRoom(*s.engine.MapItems[4][4].Tile, trap, 4, 4));
        EXPECT_EQ(s.random->ranges.size(), 2u);
    }
}

TEST(GeneratorPlacement, TheBossCellGetsNamePrizesAndDice) {
    // Runs once with the attack dice set and once without, as an unset option must end up as 0 in
    // the cell.
    for (const std::optional<int> attack : {std::optional<int>{5}, std::optional<int>{}}) {
        GeneratorOptions options = Grid(31);
        options.BossName = "Grum";
        options.BossPrizeGold = 500;
        options.BossPrizeCard = 300;
        options.BossAttackDices = attack;
        // The draws (1, 1) choose the middle square of the room, cell (12, 12).
        ScriptedEngine s({1, 1}, options);
        s.Room(10, 10, 3, 3);
        const auto boss = GeneratorEngine::CreateEditorItem(EditorItem::EditorItemTypes::Character, "ogre", 1, 1);
        // Passing the options is what marks the character as the boss. The calls without them
        // place the same kinds of item with no name or prizes.
        ASSERT_TRUE(s.engine.PlaceItemInRoom(*s.engine.MapItems[10][10].Tile, boss, 10, 10, false, false, &options));
        const MapItem& cell = s.engine.MapItems[12][12];
        EXPECT_EQ(cell.Item->Name, "ogre");
        EXPECT_EQ(cell.SpecialCharName, "Grum");
        EXPECT_TRUE(cell.IsSpecial);
        EXPECT_EQ(cell.PrizeGold, 500);
        EXPECT_EQ(cell.PrizeCardId, 300);
        EXPECT_EQ(cell.CustomAttackDice, attack.value_or(0));
        // Defence dice are not set in either run, so they show the 0 default next to a given
        // attack value.
        EXPECT_EQ(cell.CustomDefenseDice, 0);
    }
}

TEST(GeneratorPathPoints, DistinctFreePathSquaresWithTenRedrawsAtMost) {
    struct Case {
        std::vector<int> draws;
        std::vector<MapPoint> points;
        size_t ranges;
    };
    // Candidates: (2, 2) and (2, 6); (2, 4) holds an item and (2, 8) has a door beside it.
    const std::vector<Case> cases = {
        {{0, 0, 1}, {{2, 2}, {2, 6}}, 3},
        {{1, 0}, {{2, 6}, {2, 2}}, 2},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {{2, 2}}, 12},  // the tenth redraw is dropped unseen
    };
    for (const Case& c : cases) {
        ScriptedEngine s(c.draws, Grid(15));
        for (const int col : {2, 4, 6, 8}) s.PathTile(2, col);
        s.Item(2, 4, "chest01");
        s.Item(3, 8, "door02");
        EXPECT_EQ(s.engine.GetRandomEmptyCorridorsPoints(2), c.points);
        EXPECT_EQ(s.random->ranges.size(), c.ranges);
    }
    // No path squares means no candidates, and then no draw is made.
    ScriptedEngine none({}, Grid(15));
    EXPECT_TRUE(none.engine.GetRandomEmptyCorridorsPoints(3).empty());
    EXPECT_TRUE(none.random->ranges.empty());
}

TEST(GeneratorPopulation, FewRoomsGetTheStrongestEnemiesOneChestEachAndTheBossFirst) {
    GeneratorOptions options = Grid(41);
    options.RoomsCount = 3;  // a quarter of it is 0: every room is in the last band
    options.DifficultyLevel = 1;
    options.BossEnemyType = "daemon";
    options.BossName = "Lord";
    // Uses the seeded source, so the checks below are rules that must hold whatever is drawn, not
    // one scripted outcome.
    for (uint32_t seed = 0; seed < 50; ++seed) {
        GeneratorEngine engine(options, seed);
        engine.BuildGrid();
        for (const auto& [r, c] : {std::pair{4, 4}, {4, 14}, {20, 4}, {20, 14}})
            engine.MapItems[r][c].Tile =
                GeneratorEngine::CreateEditorItem(EditorItem::EditorItemTypes::Tile, "tile2_02", 4, 4);
        // Set by hand because the step that places the starts and the exit is not run here. Both
        // are the top-left cells of rooms, which is how those rooms are recognised and left out.
        engine.HeroesPoints = {{20, 4}};
        engine.ExitPoint = MapPoint{20, 14};
        engine.PlaceEnemiesAndItems();

        const auto strong = GeneratorEngine::GetSortedEnemyTypes();
        // A room of 4 squares spans 8 cells a side, separators included. The item is checked
        // before the test is called, so the tests below may use it without checking again.
        auto inRoom = [&](int row, int col, auto&& test) {
            int count = 0;
            for (int r = row; r < row + 8; ++r)
                for (int c = col; c < col + 8; ++c) count += engine.MapItems[r][c].Item && test(engine.MapItems[r][c]);
            return count;
        };
        auto any = [](const MapItem&) { return true; };
        auto chest = [](const MapItem& cell) { return cell.Item->Name.starts_with("chest"); };
        auto boss = [](const MapItem& cell) { return cell.IsSpecial && cell.Item->Name == "daemon"; };
        // The sorted list runs from weak to strong, so a position below enemiesIdxGood is a weaker
        // enemy. Chests and furniture are not in the list and do not count, and the boss is left
        // out by IsSpecial.
        auto weak = [&](const MapItem& cell) {
            const auto at = std::find(strong.begin(), strong.end(), cell.Item->Name);
            return !cell.IsSpecial && at != strong.end() && at - strong.begin() < engine.enemiesIdxGood;
        };
        EXPECT_EQ(inRoom(4, 4, chest), 1) << seed;
        EXPECT_EQ(inRoom(4, 14, chest), 1) << seed;
        // The boss goes to the first free room in row order, (4, 4), and appears once: the second
        // room must have none.
        EXPECT_EQ(inRoom(4, 4, boss), 1) << seed;
        EXPECT_EQ(inRoom(4, 14, boss), 0) << seed;
        // Both rooms fall into the last band, so enemies below the Good tier must be absent from
        // them.
        EXPECT_EQ(inRoom(4, 4, weak) + inRoom(4, 14, weak), 0) << seed;
        EXPECT_EQ(inRoom(20, 4, any), 0) << seed;  // the start room and the exit room stay empty
        EXPECT_EQ(inRoom(20, 14, any), 0) << seed;
    }
}
