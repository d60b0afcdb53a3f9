/*
 * Builds boards from small text maps and checks how a level is laid out, populated, seen,
 * searched, saved and restored. The LevelTest fixture owns the world and the party: Build starts a
 * new game on the main level, SavedText turns a board into JSON, and Restore loads that text into
 * a second level with the same party. A text cell at row r and column c lands on the board at (r +
 * 4, c + 4) because of the margin, which explains the coordinates used throughout. Some tests
 * install global callbacks or edit squares directly to reach a particular state.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <limits>
#include <string>
#include <vector>

#include "board/IGameRecords.h"
#include "board/IGameSceneCallbacks.h"
#include "board/Level.h"
#include "board/LevelHelper.h"
#include "board/LevelItemVisual.h"
#include "board/LevelPrefabs.h"
#include "board/LevelSquareVisual.h"
#include "characters/Enemy.h"
#include "characters/Hero.h"
#include "context/AchievementContext.h"
#include "context/ContextGameRecords.h"
#include "core/records/EditorLevelInfo.h"
#include "core/GVGameContext.h"
#include "core/storage/ObjectHelper.h"
#include "engine/objects/World.h"
#include "engine/scene3d/CameraRig.h"
#include "engine/scene3d/Layers.h"
#include "TextLevel.h"

namespace {

using Items = GVConsts::LevelItemTypes;
using Tiles = GVConsts::LevelTileTypes;

// Heroes are initialised here, and their index matters: the start numbered 1 in a map belongs to
// party[0], the next number to party[1], and so on.
std::vector<std::shared_ptr<LevelCharacter>> Party(int size) {
    std::vector<std::shared_ptr<LevelCharacter>> party;
    for (int i = 0; i < size; ++i) {
        auto hero = std::make_shared<Hero>();
        hero->Init();
        party.push_back(hero);
    }
    return party;
}

// Holds what one test needs to run a level and, if wanted, a restored copy beside it. A fresh
// instance is made for each test, so only the globals carry over.
class LevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The world has to be current before the first object is created, since Create is not told
        // which world to use.
        world.MakeCurrent();
        GVGameContext::Rnd.Seed(1);
        level = eng::GameObject::Create("Level")->AddComponent<Level>();
    }

    // May be called several times in one test: the party and level data are replaced, and the same
    // Level starts over. Visibility and enemy discovery are already worked out when it returns, so
    // handlers and scene objects that take part must be set up beforehand.
    Level& Build(const std::vector<std::string>& map, int partySize = 1) {
        levelInfo = LevelFromText(map);
        party = Party(partySize);
        level->InitNewGame(nullptr, levelInfo, party);
        return *level;
    }

    // The saved form of the board as JSON text.
    std::string SavedText(const Level& board) const {
        return ObjectHelper<LevelState>::JSonSerialize(board.CreateSaveSnapshot());
    }

    // A second board restored from a saved text, with the same party.
    Level& Restore(const std::string& text) {
        auto state = ObjectHelper<LevelState>::JSonDeserialize(text);
        restored = eng::GameObject::Create("Restored")->AddComponent<Level>();
        // The squares and enemies come from the text, but the heroes are the live party objects
        // with their current fields. The board therefore has to be loaded first, so that
        // InitSavedGame has squares to put them on.
        restored->LoadFromSavedStatus(*state);
        restored->InitSavedGame(party);
        return *restored;
    }

    // A position outside the board also answers false, so a negative check is only meaningful for
    // coordinates that the map really covers.
    static bool Visible(const Level& board, int row, int col) {
        const LevelSquare* square = board.GetSquare(row, col);
        return square && square->IsVisibleToHeroes;
    }

    // Declared first and thus destroyed last, after the party. The two level pointers below are
    // borrowed components and are not deleted by the fixture.
    eng::World world;
    Level* level = nullptr;
    Level* restored = nullptr;
    EditorLevelInfo levelInfo;
    std::vector<std::shared_ptr<LevelCharacter>> party;
};

// The margin adds four rows or columns on each side, so one cell gives 1 + 4 + 4 = 9 and lands in
// the middle at (4, 4).
TEST_F(LevelTest, AOneCellMapMakesANineByNineBoard) {
    Build({"1"});
    ASSERT_EQ(level->Squares.size(), 9u);
    for (const auto& row : level->Squares) {
        ASSERT_EQ(row.size(), 9u);
        // An assertion that ends the test, because the squares are dereferenced without further
        // checks from here on.
        for (const auto& square : row) ASSERT_TRUE(square);
    }
    const LevelSquare* only = level->GetSquare(4, 4);
    ASSERT_TRUE(only->Tile);
    EXPECT_EQ(only->Tile->ImagePath, "tile001");
    EXPECT_EQ(only->Character, party[0]);
    EXPECT_EQ(only->Character->Row, 4);
    // Everything else is margin: border tiles at rows and columns divisible by 4, separators between.
    EXPECT_EQ(level->GetSquare(0, 0)->Tile->ImagePath, "tile_border");
    EXPECT_EQ(level->GetSquare(2, 2)->Tile, level->GetSquare(0, 0)->Tile);  // spread over its 2 x 2 tiles
    EXPECT_EQ(level->GetSquare(1, 0)->SquareType, SquareTypes::Separator);
    EXPECT_EQ(level->GetSquare(8, 8)->Tile, nullptr);  // the last row and column stay bare
}

TEST_F(LevelTest, RowsOfDifferentLengthsKeepTheirLengthsAndNoReadLeavesARow) {
    Build({". . . . .",
           "         ",
           ". 1",
           "   ",
           ". . . . . . ."});
    ASSERT_EQ(level->Squares.size(), 13u);
    // Map rows keep their own length plus 8: 9 characters give 17, 3 give 11 and 13 give 21. The
    // margin rows above and below take 17, the length that follows from the first map row, not
    // from the longest one.
    const std::size_t expected[] = {17, 17, 17, 17, 17, 17, 11, 11, 21, 17, 17, 17, 17};
    for (std::size_t r = 0; r < level->Squares.size(); ++r) {
        EXPECT_EQ(level->Squares[r].size(), expected[r]) << "row " << r;
        for (const auto& square : level->Squares[r]) EXPECT_TRUE(square) << "row " << r;
    }
    // Row 6 has 11 squares, so column 11 is just past its end although its neighbours go on; in
    // row 8 the last column is 20. Bounds must be checked against the row itself.
    EXPECT_EQ(level->GetSquare(6, 11), nullptr);
    EXPECT_EQ(level->GetSquare(6, -1), nullptr);
    EXPECT_NE(level->GetSquare(8, 20), nullptr);
    // The hero at (6, 6) looks along its short row and the long ones without leaving any of them.
    for (const BoardCell& cell : level->GetCharVisibleSquares(*party[0])) {
        if (level->GetSquare(cell[0], cell[1])) continue;
        ADD_FAILURE() << "sees outside the board at " << cell[0] << "," << cell[1];
    }
    EXPECT_TRUE(Visible(*level, 4, 6));
    EXPECT_TRUE(Visible(*level, 8, 6));
}

TEST_F(LevelTest, AnEmptyMapIsRefused) {
    EditorLevelInfo empty;
    // Calls InitNewGame directly because the level data has to be truly empty, with no rows at
    // all.
    EXPECT_THROW(level->InitNewGame(nullptr, empty, Party(1)), std::runtime_error);
}

TEST_F(LevelTest, APartyMemberWithoutAStartGoesToTheNearestFreeSquare) {
    Build({"1 c . .",
           "       ",
           ". . . ."}, 3);
    // start01 at (4, 4); (4, 6) holds a chest; the nearest free squares by steps are (6, 4), then (4, 8)...
    EXPECT_EQ((BoardCell{party[1]->Row, party[1]->Col}), (BoardCell{6, 4}));
    EXPECT_EQ(level->GetSquare(6, 4)->Character, party[1]);
    EXPECT_FALSE(party[1]->IsRemovedFromLevel);
    const BoardCell third{party[2]->Row, party[2]->Col};
    // Both squares are two steps from the start if the chest is not counted as a detour, so the
    // test leaves the choice between them open.
    EXPECT_TRUE(third == (BoardCell{6, 6}) || third == (BoardCell{4, 8})) << third[0] << "," << third[1];
}

TEST_F(LevelTest, APartyMemberWithNoFreeSquareLeavesTheLevel) {
    // The wall and the chest leave no square free beside the hero, so the second member cannot be
    // placed anywhere.
    Build({"1#c"}, 2);
    EXPECT_TRUE(party[1]->IsRemovedFromLevel);
    // Searches by identity over all squares, because the removed hero's own Row and Col say
    // nothing about whether a square still refers to it.
    const auto holds = [](const Level& board, const std::shared_ptr<LevelCharacter>& who) {
        for (const auto& row : board.Squares) {
            for (const auto& square : row) {
                if (square && square->Character == who) return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(holds(*level, party[1]));
    EXPECT_FALSE(holds(Restore(SavedText(*level)), party[1]));  // nor after a restore
}

TEST_F(LevelTest, ASecondStartOfTheSameNumberIsIgnored) {
    // The first start met keeps the hero; placing it again at (4, 8) would leave the same
    // character on two squares.
    Build({"1 . 1"});
    EXPECT_EQ(level->GetSquare(4, 4)->Character, party[0]);
    EXPECT_EQ(level->GetSquare(4, 8)->Character, nullptr);
    EXPECT_EQ(party[0]->Col, 4);
}

TEST_F(LevelTest, BossAndSpecialItemKeepTheExitClosedUntilBothAreCleared) {
    Build({"1 G * X"});
    EXPECT_TRUE(level->IsBossRequiredToExitAndAlive);
    EXPECT_TRUE(level->IsItemRequiredToExitAndToBeSearched);
    LevelItem* exit = level->GetSquare(4, 10)->Item.get();
    EXPECT_TRUE(exit->IsExitDisabled());

    // The fields are changed directly, so nothing tells the level about it and
    // CheckWinningConditions has to be called after each change. Clearing the item first shows
    // that one condition alone does not open the exit.
    level->GetSquare(4, 8)->Item->HasBeenSearched = true;
    level->CheckWinningConditions();
    EXPECT_TRUE(exit->IsExitDisabled());  // the boss still lives
    level->GetSquare(4, 6)->Character->Status = GVConsts::CharStatuses::Dead;
    level->CheckWinningConditions();
    EXPECT_FALSE(exit->IsExitDisabled());
}

TEST_F(LevelTest, SaveRestoreSaveGivesTheSameState) {
    Build({"R r . c . .",
           "     D     ",
           "r r . g . .",
           "  # S      ",
           "1 . X . T ."}, 2);
    const std::string first = SavedText(*level);
    // The default of 0 makes this hold both when the field is stored as 0 and when it is left out
    // of the text.
    EXPECT_EQ(nlohmann::json::parse(first).value("DifficultyLevel", 0), 0);
    Level& again = Restore(first);
    // Comparing the whole text covers each saved field at once, including those that no other
    // check here names.
    EXPECT_EQ(SavedText(again), first);

    // The room is spread over its squares again, every removed square is rebuilt.
    EXPECT_EQ(again.GetSquare(6, 6)->Tile, again.GetSquare(4, 4)->Tile);
    for (const auto& row : again.Squares) {
        for (const auto& square : row) ASSERT_TRUE(square);
    }
    // Margin squares are not in the save, so a restored board fills them with the empty tile,
    // where a new game has "tile_border".
    EXPECT_EQ(again.GetSquare(0, 0)->Tile->ImagePath, "tile_empty01");
}

TEST_F(LevelTest, SavingLeavesTheLiveBoardAsItWas) {
    Build({"R r . .",
           "r r    ",
           "1 . . ."});
    // Keeps the pointer itself, since saving writes a room at its origin only and could easily
    // clear the tile on the live squares. The second save at the end would also reveal such a
    // change.
    const auto sharedTile = level->GetSquare(6, 6)->Tile;
    const std::string before = SavedText(*level);
    EXPECT_EQ(level->GetSquare(6, 6)->Tile, sharedTile);
    EXPECT_TRUE(level->GetSquare(0, 0));
    EXPECT_EQ(SavedText(*level), before);
}

TEST_F(LevelTest, TheSnapshotIsWhatStrippingTheBoardInPlaceGives) {
    Build({"R r . c . .",
           "     D     ",
           "r r . g . .",
           "  # S      ",
           "1 . X . T ."});
    // Has to be taken first: PrepareForSave strips the live board for good, while the snapshot
    // works on a const board and leaves it whole.
    const std::string snapshot = SavedText(*level);
    level->PrepareForSave();
    EXPECT_EQ(ObjectHelper<LevelState>::JSonSerialize(level->GetSaveStatus()), snapshot);
    EXPECT_EQ(level->GetSquare(0, 0), nullptr);  // margin squares are not saved
    EXPECT_EQ(level->Squares[6][6]->Tile, nullptr);  // a room appears at its origin only
    EXPECT_NE(level->Squares[4][4]->Tile, nullptr);
}

// A damaged saved board: empty entries are dropped, a character outside the board or on a square another holds is
// placed on the free square nearest the first hero, and a piece larger than any map is kept within it.
TEST_F(LevelTest, ADamagedSavedBoardRestoresWithinTheBoard) {
    Build({"R r . g . .",
           "           ",
           "r h . . . ."}, 2);
    auto json = nlohmann::json::parse(SavedText(*level));
    // The empty entry goes behind the goblin, so index 0 below still means the real enemy.
    json["Enemies"].push_back(nullptr);
    json["HeroCreatures"] = nlohmann::json::array({nullptr});
    // The extreme numbers would overflow if the loader added a margin or span to them before
    // checking the range. The tile sizes below do the same for the loop that spreads a room.
    json["Enemies"][0]["r"] = std::numeric_limits<int>::max();
    json["Enemies"][0]["c"] = std::numeric_limits<int>::min();
    json["Squares"][4][4]["TL"]["hr"] = std::numeric_limits<int>::max();
    json["Squares"][4][4]["TL"]["wc"] = std::numeric_limits<int>::max();
    // Heroes are not read from the text, so their bad position is set on the live object, after
    // saving and before the restore.
    party[1]->Row = party[0]->Row;  // saved on the first hero's square
    party[1]->Col = party[0]->Col;

    Level& again = Restore(json.dump());
    ASSERT_EQ(again.Enemies.size(), 1u);
    EXPECT_TRUE(again.HeroCreatures.empty());
    // The cast gives the braced list a single element type, as the enemy pointer differs from the
    // party's. Looking each character up at its own coordinates proves that character and square
    // agree and that no two share a square.
    for (const LevelCharacter* character : {static_cast<LevelCharacter*>(again.Enemies[0].get()), party[0].get(),
                                            party[1].get()})
        EXPECT_EQ(again.GetCharAtSquare(character->Row, character->Col), character) << character->CharId;
    EXPECT_LE(again.GetSquare(4, 4)->Tile->HeightRows, 64);
    EXPECT_FALSE(again.GetCharVisibleSquares(*party[0]).empty());
}

TEST_F(LevelTest, ARestoredMovingCharacterStandsStill) {
    Build({"1 . g"});
    const std::string text = SavedText(*level);
    // Set after saving: the status belongs to the live party, and a move that was under way cannot
    // be continued on a restored board.
    party[0]->Status = GVConsts::CharStatuses::Moving;
    Level& again = Restore(text);
    EXPECT_EQ(party[0]->Status, GVConsts::CharStatuses::Normal);
    EXPECT_EQ(again.GetSquare(4, 4)->Character, party[0]);
}

TEST_F(LevelTest, ARoomShowsItselfAndItsDoorsButNothingBeyond) {
    Build({"R rD. .",
           "       ",
           "h r# . "});
    // The hero stands in the 2 x 2 room at (4, 4) to (6, 6): the room and every separator around it are seen, the
    // door and the wall too, but nothing behind them.
    EXPECT_EQ(level->GetSquare(6, 4)->Character, party[0]);
    // Rows and columns 3 to 7 are the room's squares at 4 and 6, the separator at 5 inside it and
    // one separator on each side.
    for (int r = 3; r <= 7; ++r) {
        for (int c = 3; c <= 7; ++c) EXPECT_TRUE(Visible(*level, r, c)) << r << "," << c;
    }
    EXPECT_TRUE(level->GetSquare(4, 7)->Item->IsVisibleToHeroes());
    EXPECT_FALSE(Visible(*level, 4, 8));
    EXPECT_FALSE(Visible(*level, 6, 8));
}

TEST_F(LevelTest, ACorridorIsSeenUpToTheFirstWallAndNotAroundIt) {
    Build({". . .#.",
           "  #    ",
           "1 . . ."});
    // The hero at (6, 4) sees its row to the end, up its column, and the row above up to the wall at (4, 9),
    // which is seen itself; behind it nothing. The wall between the rows at (5, 6) is seen.
    EXPECT_TRUE(Visible(*level, 6, 10));
    EXPECT_TRUE(Visible(*level, 4, 4));
    EXPECT_TRUE(Visible(*level, 4, 8));
    EXPECT_TRUE(Visible(*level, 4, 9));
    EXPECT_FALSE(Visible(*level, 4, 10));
    EXPECT_TRUE(Visible(*level, 5, 6));
}

TEST_F(LevelTest, ADoorStopsTheViewAndIsItselfSeen) {
    // The door sits on the separator at (4, 5), directly beside the hero at (4, 4).
    Build({"1D. ."});
    EXPECT_TRUE(Visible(*level, 4, 5));
    EXPECT_TRUE(level->GetSquare(4, 5)->Item->IsVisibleToHeroes());
    EXPECT_FALSE(Visible(*level, 4, 6));
    EXPECT_FALSE(Visible(*level, 4, 8));
}

TEST_F(LevelTest, EnemiesAreDiscoveredOnceAndTheDeadNeverAgain) {
    int discovered = 0;
    // Registered before Build, because the goblin is already discovered while the new game is set
    // up.
    level->EnemyDiscovered.Add([&](Enemy&) { ++discovered; });
    Build({"1 . g"});
    ASSERT_EQ(level->Enemies.size(), 1u);
    const auto goblin = level->Enemies[0];
    EXPECT_TRUE(goblin->IsInPlay);
    EXPECT_EQ(level->PlayingEnemies.size(), 1u);
    EXPECT_EQ(discovered, 1);

    // Hiding the square makes the next visibility check uncover it afresh, which would report the
    // goblin twice if the level went by squares alone.
    level->GetSquare(4, 8)->IsVisibleToHeroes = false;  // seen again: already known
    level->CheckHeroesVisibility(*party[0]);
    EXPECT_EQ(level->PlayingEnemies.size(), 1u);
    EXPECT_EQ(discovered, 1);
}

// Counts what a search asks of the game scene.
struct TrapScene : IGameSceneCallbacks {
    int discovered = 0;
    std::vector<std::string> sprung;
    void RecordTrapDiscovered() override { ++discovered; }
    // Only records the id, so the trap has no effect on the character and the test can compare the
    // exact list of those caught.
    void TriggerTrap(LevelCharacter& character, LevelItem&) override { sprung.push_back(character.CharId); }
};

TEST_F(LevelTest, TrapsStayHiddenUntilSearchedAndAMonsterOnOneSpringsIt) {
    auto scene = std::make_shared<TrapScene>();
    // The installed scene is global. It goes in before Build and is taken out at the end, so that
    // later tests do not report to this one.
    IGameSceneCallbacks::Install(scene);
    Build({"1 T g"});
    LevelItem* trap = level->GetSquare(4, 6)->Item.get();
    EXPECT_TRUE(Visible(*level, 4, 6));
    // Seeing the square and seeing the trap are separate flags: the hero looks along the row, but
    // the trap itself waits for a search.
    EXPECT_FALSE(trap->IsVisibleToHeroes());
    level->SetSecretsVisibleToHeroes(4, 6);
    EXPECT_TRUE(trap->IsVisibleToHeroes());
    EXPECT_EQ(scene->discovered, 1);
    EXPECT_TRUE(scene->sprung.empty());
    level->SetSecretsVisibleToHeroes(4, 6);  // already found: not counted again
    EXPECT_EQ(scene->discovered, 1);

    // A monster standing on a trap that a search reveals springs it.
    auto goblin = level->Enemies[0];
    // Moves the goblin by hand. The old square, the character's Col and the new square must all
    // change together, or the board would hold it twice or in the wrong place.
    level->GetSquare(4, 8)->Character.reset();
    goblin->Col = 6;
    level->GetSquare(4, 6)->Character = goblin;
    // Hides the trap again, as only the change from hidden to found can spring it; a trap already
    // visible is passed over.
    trap->SetIsVisibleToHeroes(false);
    level->SetSecretsVisibleToHeroes(4, 6);
    EXPECT_EQ(scene->sprung, std::vector<std::string>{goblin->CharId});
    IGameSceneCallbacks::Install(nullptr);
}

TEST_F(LevelTest, AFoundTrapCountsForTheAchievementsWithoutAGameScene) {
    IGameRecords::Install(std::make_shared<ContextGameRecords>());  // as the game context installs them
    Build({"1 T ."});
    // The statistics are global and may hold counts from earlier tests, so only the difference is
    // checked.
    const auto before = AchievementContext::Stats->trapsDiscovered;
    level->SetSecretsVisibleToHeroes(4, 6);
    EXPECT_EQ(AchievementContext::Stats->trapsDiscovered, before + 1);
}

TEST_F(LevelTest, ASearchTurnsASecretDoorIntoADoor) {
    // The search changes the item's type in place instead of putting a new item on the separator,
    // so afterwards it behaves as an ordinary door.
    Build({"1S."});
    level->SetSecretsVisibleToHeroes(4, 5);
    const LevelItem* door = level->GetSquare(4, 5)->Item.get();
    EXPECT_EQ(door->ItemType, Items::door);
    EXPECT_TRUE(door->IsVisibleToHeroes());
}

TEST_F(LevelTest, TheCameraBoundsFollowTheBoardSize) {
    eng::CameraModeConfig topDown;
    topDown.Mode = 1;
    // The camera has to exist before Build, because the bounds are written into its configuration
    // while the game is set up.
    auto* rig = eng::GameObject::Create("Camera")->AddComponent<eng::CameraRig>();
    rig->AddMode(topDown);
    Build({"1 . . . ."});  // 9 rows of 17 squares
    eng::CameraModeConfig* config = rig->Config(1);
    config->UseSection("GameConfig");
    // The divisions are whole-number ones on purpose: 17 / 2 is 8 and 9 / 2 is 4, which gives w =
    // 15 and h = 9, hence a size of (7, 1) and a centre of (7.5, -4.5).
    const float w = (17 / 2 + 2) * 1.5f, h = (9 / 2 + 2) * 1.5f;
    EXPECT_EQ(config->GetVector2("MapSize"), glm::vec2(w - 8, h - 8));
    EXPECT_EQ(config->GetVector2("MapCenter"), glm::vec2(w * 0.5f, h * -0.5f));
}

TEST_F(LevelTest, RotatedTilesCoverTheirTurnedSpan) {
    struct Case {
        int heightRows, widthCols, rotation, rows, cols;
    };
    // A quarter turn swaps height and width: 1x3 at 90 covers (4, 4), (6, 4) and (8, 4), so three
    // rows and one column.
    const Case cases[] = {{2, 2, 90, 2, 2}, {2, 2, 270, 2, 2}, {1, 3, 90, 3, 1}, {1, 3, 0, 1, 3}, {3, 1, 270, 1, 3}};
    for (const auto& c : cases) {
        Build({"1 . . .", "       ", ". . . .", "       ", ". . . ."});
        // Clears the tiles that Build placed, so that FinalizeSquares has only the tile under test
        // to spread and the counts below see nothing else.
        for (auto& row : level->Squares) {
            for (auto& square : row) square->Tile.reset();
        }
        auto tile = std::make_shared<LevelTile>();
        tile->TileType = Tiles::room;
        tile->Row = 4, tile->Col = 4, tile->HeightRows = c.heightRows, tile->WidthCols = c.widthCols;
        tile->Rotation = c.rotation;
        level->GetSquare(4, 4)->Tile = tile;
        level->FinalizeSquares();
        int rows = 0, cols = 0;
        // Steps of two visit the real squares and skip the separators between them.
        for (int r = 4; r < 12; r += 2) {
            if (level->GetSquare(r, 4)->Tile == tile) ++rows;
        }
        for (int col = 4; col < 12; col += 2) {
            if (level->GetSquare(4, col)->Tile == tile) ++cols;
        }
        EXPECT_EQ(rows, c.rows) << c.heightRows << "x" << c.widthCols << " at " << c.rotation;
        EXPECT_EQ(cols, c.cols) << c.heightRows << "x" << c.widthCols << " at " << c.rotation;
        EXPECT_EQ(level->GetSquare(5, 4)->Tile, nullptr);  // separators inside the span get nothing
    }
}

} // namespace

namespace {

TEST_F(LevelTest, TheBoardsSceneObjectsHangUnderIt) {
    // The prefabs must be present before Build; the visuals checked below are created from them
    // along with the board.
    eng::GameObject::Create("GameScene")->AddComponent<LevelPrefabs>();
    Build({"R r . c",
           "     D ",
           "r r . ."});
    eng::GameObject* board = level->Owner();
    const LevelSquare* room = level->GetSquare(4, 4);
    // Stops the test if a visual is missing, as the next lines dereference both.
    ASSERT_TRUE(room->Visual && room->Tile->Visual);
    EXPECT_EQ(room->Visual->Owner()->Parent(), board);
    EXPECT_EQ(room->Tile->Visual->Parent(), board);
    EXPECT_EQ(level->GetSquare(4, 10)->Item->Visual->Owner()->Parent(), board);
    EXPECT_FALSE(level->GetSquare(6, 6)->Tile->IsClonedTile);  // shared, not cloned, in this tile set
    EXPECT_FALSE(room->Tile->IsVisibleToHeroes());  // no hero stands on this board: nothing is seen
}

TEST_F(LevelTest, LineOfSightLooksAtTheRaycastWallAndItemLayers) {
    const int mask = level->GetRaycastLayerMask();
    for (const char* layer : {"RAYCAST", "WALLS", "ITEMS"}) {
        EXPECT_NE(mask & static_cast<int>(eng::Layers::Bit(eng::Layers::NameToLayer(layer))), 0) << layer;
    }
    EXPECT_EQ(mask & static_cast<int>(eng::Layers::Bit(eng::Layers::NameToLayer("ROOM"))), 0);
    // The computed mask is also kept in the field, so both must agree after the call.
    EXPECT_EQ(level->raycastLayerMask, mask);
}

TEST_F(LevelTest, LevelDataBeyondTheLimitsIsClamped) {
    EditorLevelInfo info = LevelFromText({"1 c . ."});
    info.MapItems[0][2].Item->HRows = 1'000'000'000;  // a chest as tall as nothing can be
    info.MapItems[0][2].Item->WCols = 1'000'000'000;
    info.MapItems[0][2].PrizeGold = 2'000'000'000;
    // Only the first of the 200 cells has a tile; the others are empty and serve to make the row
    // too long. As the second map row it becomes board row 5.
    std::vector<MapItem> wide(200);
    wide[0].Tile = std::make_shared<EditorItem>();
    wide[0].Tile->Name = "tile001";
    info.MapItems.push_back(wide);
    party = Party(1);
    level->InitNewGame(nullptr, info, party);

    EXPECT_EQ(level->Squares[5].size(), 64u + 8u);  // the long row is cut at 64 cells
    const LevelItem* chest = level->GetSquare(4, 6)->Item.get();
    // The huge sizes are cut to what the map has left from the chest's cell: one row of squares,
    // and the three columns 6, 8 and 10. The gold is capped at a million.
    EXPECT_EQ(chest->HeightRows, 1);
    EXPECT_EQ(chest->WidthCols, 3);
    EXPECT_EQ(chest->PrizeGold, 1'000'000);
    EXPECT_EQ(info.MapItems[0][2].Item->HRows, 1'000'000'000);  // the level data itself is left alone
}

} // namespace
