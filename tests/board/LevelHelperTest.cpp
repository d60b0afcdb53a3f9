/*
 * Checks the static helpers that turn asset names, board coordinates, settings and characters into
 * the types, positions, delays and permissions a board needs. Many tests walk a table of inputs
 * and expected results and attach the input to the assertion, so that a failure names its row.
 * Tests of random helpers draw many times and compare the set, range or shares of the results;
 * where they seed GVGameContext::Rnd, the seed must come before the first draw because that
 * generator is shared. Later tests build small boards from text, or bare characters through
 * MakeHero and MakeEnemy, and then change fields directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "board/LevelHelper.h"
#include "core/records/EditorItem.h"
#include "core/GVGameContext.h"

namespace {

using Items = GVConsts::LevelItemTypes;
using Tiles = GVConsts::LevelTileTypes;
using Enemies = GVConsts::EnemiesTypes;

// Names overlap, so the order of matching matters: "trap_block01" has to give a block although it
// also starts like "trap01", and the "holder_" names are told apart by what follows. Decorations
// depend on their number: 01 and 16 can be searched, 07 and 10 cannot. The empty name and the
// unknown "torch" show that decoration is the fallback.
TEST(LevelHelper, ItemTypeByName) {
    const std::pair<const char*, Items> cases[] = {
        {"door01", Items::door},
        {"awall_h_05", Items::wall},
        {"chest02", Items::chest},
        {"holder_chest1", Items::chest},
        {"special01", Items::special},
        {"trap_block01", Items::block},
        {"trap01", Items::trapDamage},
        {"block02", Items::block},
        {"armory01", Items::armory},
        {"exit01", Items::exit},
        {"secretdoor01", Items::secretDoor},
        {"drop_item", Items::dropped_item},
        {"sdeco03", Items::searchableDecoration},
        {"holder_searchable2", Items::searchableDecoration},
        {"npc01", Items::npc},
        {"holder_block", Items::holder_block},
        {"holder_event7", Items::holder_event},
        {"decoration01", Items::searchableDecoration},
        {"decoration16_b", Items::searchableDecoration},
        {"decoration07", Items::decoration},
        {"decoration10", Items::decoration},
        {"", Items::decoration},
        {"torch", Items::decoration},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(LevelHelper::GetItemTypeByName(name), expected) << name;
    // A null asset takes the same fallback as an unknown name, so a cell without an asset needs no
    // check by the caller.
    EXPECT_EQ(LevelHelper::GetItemTypeByAsset(nullptr), Items::decoration);
}

// A tile name yields both a type and the name of the picture to use. Path and empty tiles are
// reduced to one picture, so "tile007" becomes "tile001" and "tile_empty03" becomes
// "tile_empty01", while a room keeps its own name. Anything unrecognised, the empty name included,
// counts as a room.
TEST(LevelHelper, TileTypesAndVariations) {
    struct Case {
        const char* name;
        Tiles type;
        const char* variation;
    };
    const Case cases[] = {
        {"tile001", Tiles::path, "tile001"},
        {"tile007", Tiles::path, "tile001"},
        {"tile_empty", Tiles::empty, "tile_empty01"},
        {"tile_empty03", Tiles::empty, "tile_empty01"},
        {"room_2x2_a", Tiles::room, "room_2x2_a"},
        {"", Tiles::room, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LevelHelper::GetTileTypeByName(c.name), c.type) << c.name;
        EXPECT_EQ(LevelHelper::GetTileVariation(c.name), c.variation) << c.name;
    }
    EXPECT_EQ(LevelHelper::GetTileTypeByAsset(nullptr), Tiles::room);
}

TEST(LevelHelper, ItemVariationsDrawFromTheRulesSource) {
    // A fixed seed makes the 600 draws below the same on each run, so a missing variation cannot
    // show up as an occasional failure.
    GVGameContext::Rnd.Seed(7);
    std::set<std::string> walls;
    std::set<std::string> decorations;
    for (int i = 0; i < 300; ++i) {
        walls.insert(LevelHelper::GetItemVariation("awall_h_05"));
        decorations.insert(LevelHelper::GetItemVariation("decoration10"));
    }
    // Comparing whole sets catches both a variation that is not drawn and a suffix outside the
    // range: the wall has three variations, the decoration only two.
    EXPECT_EQ(walls, (std::set<std::string>{"awall_h_05_1", "awall_h_05_2", "awall_h_05_3"}));
    EXPECT_EQ(decorations, (std::set<std::string>{"decoration10_1", "decoration10_2"}));
    // These two names involve no choice between suffixes: a trap block borrows the picture of the
    // plain block, and a door keeps its name.
    EXPECT_EQ(LevelHelper::GetItemVariation("trap_block02"), "block01");
    EXPECT_EQ(LevelHelper::GetItemVariation("door01"), "door01");
}

TEST(LevelHelper, Locations) {
    struct Case {
        const char* what;
        LevelRect actual;
        LevelRect expected;
    };
    using L = LevelHelper;
    // Tile sizes are given as height, then width. A turn by 90 swaps them, so 2x3 becomes 3.0 wide
    // and 4.5 high and its centre moves with the new span, while a turn by 180 changes nothing.
    // Items on odd indices land halfway between two squares by the same formula.
    const Case cases[] = {
        {"square (4, 6)", L::GetSquareLocation(4, 6), {5.25f, -3.75f, 1.5f, 1.5f}},
        {"character (0, 0)", L::GetCharacterLocation(0, 0), {0.75f, -0.75f, 1.5f, 1.5f}},
        {"boss (4, 4)", L::GetBossLocation(4, 4), {4.5f, -4.5f, 3.0f, 3.0f}},
        {"tile 1x1", L::GetTileLocation(4, 4, 1, 1, 0), {3.75f, -3.75f, 1.5f, 1.5f}},
        {"tile 2x3", L::GetTileLocation(4, 4, 2, 3, 0), {5.25f, -4.5f, 4.5f, 3.0f}},
        {"tile 2x3 rotated 90", L::GetTileLocation(4, 4, 2, 3, 90), {4.5f, -5.25f, 3.0f, 4.5f}},
        {"tile 2x3 rotated 180", L::GetTileLocation(4, 4, 2, 3, 180), {5.25f, -4.5f, 4.5f, 3.0f}},
        {"item on a square", L::GetItemLocation(Items::chest, 4, 4, 1, 1, 0), {3.75f, -3.75f, 1.5f, 1.5f}},
        {"item on a vertical separator", L::GetItemLocation(Items::door, 4, 5, 1, 1, 0), {4.5f, -3.75f, 1.5f, 1.5f}},
        {"item on a horizontal separator", L::GetItemLocation(Items::door, 5, 4, 1, 1, 0), {3.75f, -4.5f, 1.5f, 1.5f}},
        {"item on a separator corner", L::GetItemLocation(Items::wall, 5, 5, 1, 1, 0), {4.5f, -4.5f, 1.5f, 1.5f}},
    };
    // The four fields are compared one by one with a float tolerance, since the positions are
    // products and sums of floats.
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(c.actual.Left, c.expected.Left) << c.what;
        EXPECT_FLOAT_EQ(c.actual.Top, c.expected.Top) << c.what;
        EXPECT_FLOAT_EQ(c.actual.Width, c.expected.Width) << c.what;
        EXPECT_FLOAT_EQ(c.actual.Height, c.expected.Height) << c.what;
    }
}

// The larger of the row and column differences picks the axis and its sign picks the direction:
// right is 90, left -90, down 180, up 0. From (4, 4) to (6, 8) the differences are 2 and 4, so the
// columns win and the result is 90.
TEST(LevelHelper, Rotations) {
    struct Case {
        int row, col, destRow, destCol, expected;
    };
    const Case cases[] = {
        {4, 4, 6, 8, 90},   // columns differ more: sideways
        {4, 4, 8, 6, 180},  // rows differ more: downwards
        {4, 4, 4, 4, 0},    // same square
        {4, 8, 4, 2, -90},
        {8, 4, 2, 4, 0},
        {4, 4, 6, 6, 180},  // a tie goes by the rows
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LevelHelper::GetCharacterRotation(c.row, c.col, c.destRow, c.destCol), c.expected)
            << c.row << "," << c.col << " -> " << c.destRow << "," << c.destCol;
    }
    // The editor's angles are half a turn away from the game's and are brought into the range -90
    // to 180: 90 becomes -90 and 270 becomes 90. An angle that is no quarter turn, such as 45,
    // falls back to 0.
    const std::pair<int, int> editor[] = {{0, 180}, {90, -90}, {270, 90}, {180, 0}, {45, 0}};
    for (const auto& [from, to] : editor) EXPECT_EQ(LevelHelper::ConvertCharacterEditorRotation(from), to) << from;

    // The two helpers use different ranges for the same quarter turn: characters get -90 where
    // items get 270. Code that compares rotations must not mix the two.
    std::set<int> character, item;
    for (int i = 0; i < 200; ++i) {
        character.insert(LevelHelper::GetRandomCharacterRotation());
        item.insert(LevelHelper::GetRandomItemRotation());
    }
    EXPECT_EQ(character, (std::set<int>{-90, 0, 90, 180}));
    EXPECT_EQ(item, (std::set<int>{0, 90, 180, 270}));
}

// Start names carry a number from one, the result is an index from zero into the party. The whole
// name has to match: no number, a trailing letter or a leading one gives -1, which also marks a
// name that is no start at all.
TEST(LevelHelper, HeroStartsAndEnemyNames) {
    const std::pair<const char*, int> starts[] = {
        {"start1", 0}, {"start4", 3}, {"start", -1}, {"start1a", -1}, {"goblin", -1}, {"xstart1", -1}};
    for (const auto& [name, index] : starts) EXPECT_EQ(LevelHelper::GetHeroAssetLocation(name), index) << name;

    // The path is reduced to a bare monster name before the lookup: the "char-enemy-" or "enemy_"
    // prefix and the "-icon" suffix are dropped, and case does not matter. Some names are aliases,
    // as "witch" for the ogre and "dragon" for the evoked minotaur. An unknown monster becomes a
    // goblin warrior instead of an error, so a level with a misspelt name still loads.
    const std::pair<const char*, Enemies> enemies[] = {
        {"char-enemy-goblin-icon", Enemies::goblin_warrior},
        {"enemy_orc", Enemies::orc_warrior},
        {"witch", Enemies::ogre},
        {"Chaos_Lord", Enemies::chaos_lord},
        {"dragon", Enemies::evo_minotaur},
        {"goblin_archer", Enemies::goblin_archer},
        {"char-enemy-skeleton_wizard", Enemies::skeleton_wizard},
        {"no_such_monster", Enemies::goblin_warrior},
    };
    for (const auto& [path, type] : enemies) EXPECT_EQ(LevelHelper::GetEnemyTypeByImagePath(path), type) << path;
    EXPECT_EQ(LevelHelper::GetImagePathByEnemyType(Enemies::troll_wizard), "troll_wizard");
    EXPECT_EQ(LevelHelper::TranslateEnemyType("harpy"), "ifrit");
    EXPECT_EQ(LevelHelper::TranslateEnemyType("ogre"), "ogre");
}

TEST(LevelHelper, DropsAmountsAndSmallLookups) {
    using Cards = GVConsts::ItemCardTypes;
    // The A and B forms of a card share one picture. The empty chest and the number 12, cast to
    // the enum, both end in "drop_item", which is the default for cards without a picture of their
    // own.
    const std::pair<Cards, const char*> drops[] = {
        {Cards::AddLifePointsA, "drop_potion_life"}, {Cards::AddLifePointsB, "drop_potion_life"},
        {Cards::DoubleAttack, "drop_item"},          {Cards::DoubleMovement, "drop_item"},
        {Cards::IncreaseAttackTurnA, "drop_book"},   {Cards::IncreaseDefenseTurnB, "drop_book"},
        {Cards::GoldChest, "drop_gold"},             {Cards::GoldPurse, "drop_gold"},
        {Cards::EmptyChest, "drop_item"},            {static_cast<Cards>(12), "drop_item"},
    };
    for (const auto& [type, name] : drops) EXPECT_EQ(LevelHelper::GetDropItemName(type), name);

    // Both bounds are allowed results. Only the range is checked, not that the extremes are
    // reached, so the loop needs no seed.
    for (int i = 0; i < 200; ++i) {
        const int chest = LevelHelper::GetGoldChestAmount();
        const int purse = LevelHelper::GetGoldPurseAmount();
        EXPECT_TRUE(chest >= 80 && chest <= 120) << chest;
        EXPECT_TRUE(purse >= 20 && purse <= 30) << purse;
    }
    // Gold and a spawned monster take effect without becoming an inventory entry, whereas a card
    // such as DoubleMovement is kept for later use.
    EXPECT_FALSE(LevelHelper::IsItemAddedToInventory(Cards::GoldPurse));
    EXPECT_FALSE(LevelHelper::IsItemAddedToInventory(Cards::SpawnMonster));
    EXPECT_TRUE(LevelHelper::IsItemAddedToInventory(Cards::DoubleMovement));
    EXPECT_EQ(LevelHelper::GetNpcType("npg_talk_01"), GVConsts::NpcTypes::talknpc);
    EXPECT_EQ(LevelHelper::GetNpcType("npc01"), GVConsts::NpcTypes::unknown);
    // Projectiles are tied to particular animation names, not to a prefix: "SpellAttack6" has one
    // and "SpellAttack7" does not, and neither has the plain "Attack".
    EXPECT_TRUE(LevelHelper::HasProjectile("SpellAttack6"));
    EXPECT_TRUE(LevelHelper::HasProjectile("AttackRanged"));
    EXPECT_FALSE(LevelHelper::HasProjectile("SpellAttack7"));
    EXPECT_FALSE(LevelHelper::HasProjectile("Attack"));
    EXPECT_FALSE(LevelHelper::HasProjectile(""));
}

// Attack type and animation are looked up separately from the same status. For the hero's statuses
// they go together, but the enemy's ranged and wand attacks keep their type and still play the
// plain "Attack". Statuses that are no attack, such as None, give a melee attack with the same
// animation.
TEST(LevelHelper, AttacksByHighlight) {
    using H = HighlightStatuses;
    using A = GVConsts::AttackTypes;
    const std::tuple<H, A, const char*> cases[] = {
        {H::Attack, A::Melee, "Attack"},           {H::RangeAttack, A::Ranged, "AttackRanged"},
        {H::WandAttack, A::Magic, "AttackSpell"},  {H::EnemyRangedAttack, A::Ranged, "Attack"},
        {H::EnemyWandAttack, A::Magic, "Attack"},  {H::Spell, A::Melee, "Attack"},
        {H::None, A::Melee, "Attack"},
    };
    for (const auto& [status, type, animation] : cases) {
        EXPECT_EQ(LevelHelper::GetAttackTypeByHighlight(status), type) << EnumToName(status);
        EXPECT_EQ(LevelHelper::GetAttackAnimationByHighlight(status), animation) << EnumToName(status);
    }
}

TEST(LevelHelper, SpawnEnemyTypesFollowTheirShares) {
    GVGameContext::Rnd.Seed(11);
    std::map<Enemies, int> counts;
    for (int i = 0; i < 4000; ++i) ++counts[LevelHelper::GetRandomSpawnEnemyType()];
    // The size is read before the lookups below, because operator[] on a map inserts a missing key
    // and would raise the count.
    EXPECT_EQ(counts.size(), 6u);
    // The tolerance of 0.03 is 120 of 4000 draws. For a share of 0.25 the standard deviation is
    // about 27 draws, so a right distribution stays well inside while a shifted share is noticed.
    EXPECT_NEAR(counts[Enemies::goblin_warrior] / 4000.0, 0.25, 0.03);
    EXPECT_NEAR(counts[Enemies::deadwarrior] / 4000.0, 0.10, 0.03);
}

} // namespace

#include "BoardFixture.h"
#include "core/records/EditorLevelInfo.h"
#include "core/records/EditorQuestInfo.h"
#include "core/records/GeneratorOptions.h"

namespace {

// Characters in the text map straight to board columns here, without a margin: even columns are
// squares, odd ones the separators between them.
TEST(LevelHelper, SeparatorPredicates) {
    // A door, a found and an unfound secret door, a wall, and nothing, between corridor squares.
    const auto board = BoardFromText({".D.s.S.#. ."});
    struct Case {
        int col;
        bool accessible;
        bool astarEmpty;
    };
    // The unfound secret door at column 5 is where the two predicates part: it blocks movement,
    // yet the path search treats it as empty. Only the wall stops both.
    const Case cases[] = {{1, true, true}, {3, true, true}, {5, false, true}, {7, false, false}, {9, true, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(LevelHelper::IsSquareAccessible(board, 0, c.col), c.accessible) << c.col;
        // Column 9 has no item, so a null pointer is passed here and has to count as an empty
        // separator.
        EXPECT_EQ(LevelHelper::IsEmptySeparatorItemAstar(board[0][c.col]->Item.get()), c.astarEmpty) << c.col;
    }
    // The row has 11 characters, so column 11 is the first one past its end. Positions outside the
    // board answer false instead of being read, and the same holds for visibility below.
    EXPECT_FALSE(LevelHelper::IsSquareAccessible(board, 0, 11));
    EXPECT_FALSE(LevelHelper::IsSquareAccessible(board, -1, 1));
    EXPECT_FALSE(LevelHelper::IsSquareVisible(board, 0, 1));
    board[0][1]->IsVisibleToHeroes = true;
    EXPECT_TRUE(LevelHelper::IsSquareVisible(board, 0, 1));
    EXPECT_FALSE(LevelHelper::IsSquareVisible(board, 3, 1));
}

// The second argument tells whether a hero is moving. A hero may walk onto a trap that is still
// unseen, since refusing the move would give the trap away; once seen, it blocks.
TEST(LevelHelper, MovementOntoItems) {
    auto board = BoardFromText({". T t c"});
    EXPECT_TRUE(LevelHelper::IsItemMovementAllowed(*board[0][2], true));   // unseen trap
    EXPECT_FALSE(LevelHelper::IsItemMovementAllowed(*board[0][4], true));  // seen trap
    EXPECT_FALSE(LevelHelper::IsItemMovementAllowed(*board[0][6], true));  // chest
    // Changing the type in place reuses the chest's square. Dropped items and event holders lie on
    // the floor and block nobody, so even a mover that is no hero is let through.
    board[0][6]->Item->ItemType = Items::dropped_item;
    EXPECT_TRUE(LevelHelper::IsItemMovementAllowed(*board[0][6], false));
    board[0][6]->Item->ItemType = Items::holder_event;
    EXPECT_TRUE(LevelHelper::IsItemMovementAllowed(*board[0][6], false));
}

TEST(LevelHelper, ExitEntrySquares) {
    // A 2 x 2 exit with its origin at (4, 4) covers (4, 4), (4, 6), (6, 4), (6, 6).
    struct Case {
        int rotation, widthCols, entryRow, entryCol;
    };
    // The way in turns with the exit: from the origin at 0 it goes round the four squares
    // clockwise, to (4, 6), (6, 6) and (6, 4). The last row is an exit one column wide, whose
    // entry stays at the origin despite the turn by 180.
    const Case cases[] = {{0, 2, 4, 4}, {90, 2, 4, 6}, {180, 2, 6, 6}, {270, 2, 6, 4}, {180, 1, 4, 4}};
    for (const auto& c : cases) {
        auto board = BoardFromText(std::vector<std::string>(8, ". . . . "));
        auto exit = std::make_shared<LevelItem>();
        exit->ItemType = Items::exit;
        exit->Row = 4, exit->Col = 4, exit->HeightRows = 2, exit->WidthCols = c.widthCols, exit->Rotation = c.rotation;
        for (int r : {4, 6}) {
            // All four squares hold the same item, whose Row and Col stay at the origin. The
            // helper can therefore work out from a square's own position which part of the exit it
            // is.
            for (int col : {4, 6}) board[r][col]->Item = exit;
        }
        for (int r : {4, 6}) {
            for (int col : {4, 6}) {
                const bool isEntry = r == c.entryRow && col == c.entryCol;
                EXPECT_EQ(LevelHelper::IsItemMovementAllowed(*board[r][col], true), isEntry)
                    << "rotation " << c.rotation << " at " << r << "," << col;
                EXPECT_FALSE(LevelHelper::IsItemMovementAllowed(*board[r][col], false)) << "an enemy never enters";
            }
        }
        // Disabling comes last because it changes the shared item, and from then on even the entry
        // square is closed to heroes.
        exit->SetIsExitDisabled(true);
        EXPECT_FALSE(LevelHelper::IsItemMovementAllowed(*board[c.entryRow][c.entryCol], true)) << "disabled";
    }
}

// A quest that cannot be loaded is reported as null, a level by an exception, so callers have to
// handle the two differently. A name holding a path separator or ".." ends the same way as a quest
// that does not exist.
TEST(LevelHelper, LevelResourcesRefuseNamesThatLeaveTheFolder) {
    EXPECT_EQ(LevelHelper::LoadQuest("../etc", "quest"), nullptr);
    EXPECT_EQ(LevelHelper::LoadQuest("Tutorial", "../../quest"), nullptr);
    EXPECT_EQ(LevelHelper::LoadQuest("NoSuchQuest", "quest"), nullptr);
    EXPECT_THROW(LevelHelper::LoadLevel("NoSuchQuest", "level1"), std::exception);
    EXPECT_THROW(LevelHelper::LoadLevel("a/b", "level1"), std::exception);
}

TEST(LevelHelper, DefaultGeneratorOptions) {
    GVGameContext::Rnd.Seed(3);
    std::set<int> rooms, corridors;
    for (int i = 0; i < 400; ++i) {
        GeneratorOptions options;
        // The flags start as true so that the check below proves that the helper resets them, and
        // does not merely find them at their default.
        options.SeparateHeroes2 = options.SeparateHeroes4 = true;
        LevelHelper::InitDefaultGeneratorOptions(options);
        rooms.insert(options.RoomsCount);
        corridors.insert(options.CorridorsFactor);
        EXPECT_FALSE(options.SeparateHeroes2 || options.SeparateHeroes4);
        EXPECT_EQ(options.DifficultyLevel, 1);
    }
    // A std::set is sorted, so its first and last elements are the smallest and largest room
    // counts drawn. Both 9 and 16 must turn up in the 400 draws.
    EXPECT_EQ(*rooms.begin(), 9);
    EXPECT_EQ(*rooms.rbegin(), 16);
    EXPECT_EQ(corridors, (std::set<int>{0, 1, 2}));
}

// The default options come from the game's rule source: the same seed gives the same rooms and corridors.
TEST(LevelHelper, DefaultGeneratorOptionsDrawFromTheRuleSource) {
    // The lambda seeds on each call, so the order in which the two arguments of EXPECT_EQ are
    // evaluated makes no difference.
    const auto drawn = [](uint32_t seed) {
        GVGameContext::Rnd.Seed(seed);
        GeneratorOptions options;
        LevelHelper::InitDefaultGeneratorOptions(options);
        return std::pair(options.RoomsCount, options.CorridorsFactor);
    };
    for (const uint32_t seed : {1u, 8u, 42u}) EXPECT_EQ(drawn(seed), drawn(seed)) << seed;
}

TEST(LevelHelper, RandomLevelFillsTheMapFromTheGenerator) {
    GVGameContext::Rnd.Seed(5);
    EditorLevelInfo level;
    LevelHelper::LoadRandomLevel(level);
    // An empty map ends the test here; the upper limit of 64 rows would otherwise be met trivially
    // by a generator that produced nothing.
    ASSERT_FALSE(level.MapItems.empty());
    EXPECT_LE(level.MapItems.size(), 64u);
}

} // namespace

#include "characters/Enemy.h"
#include "characters/Hero.h"
#include "context/GVContext.h"
#include "core/records/GameSettings.h"

namespace {

// Builds a hero without calling Init, so apart from the type and the IsHero flag the fields keep
// their defaults. IsHero has to be set here because the helpers tell the sides apart by it.
std::shared_ptr<Hero> MakeHero(GVConsts::HeroesTypes type) {
    auto hero = std::make_shared<Hero>();
    hero->HeroType = type;
    hero->IsHero = true;
    return hero;
}

std::shared_ptr<Enemy> MakeEnemy(GVConsts::EnemiesTypes type) {
    auto enemy = std::make_shared<Enemy>();
    enemy->EnemyType = type;
    return enemy;
}

// The long display applies only where its own flag is set and, for attack results, only when the
// first argument is true: with false even the slow settings give 2.4. The dice delays start from
// the given base, so 1.0 becomes 5.5, and 0.5 becomes 2.5 or 4.0.
TEST(LevelHelper, DelaysFollowTheSettings) {
    GameSettings normal;
    GameSettings slow;
    slow.IsDiceLongDisplay = true;
    slow.IsMoveDiceLongDisplay = true;
    EXPECT_FLOAT_EQ(LevelHelper::GetAttackResultDelay(true, normal), 2.4f);
    EXPECT_FLOAT_EQ(LevelHelper::GetAttackResultDelay(true, slow), 4.5f);
    EXPECT_FLOAT_EQ(LevelHelper::GetAttackResultDelay(false, slow), 2.4f);
    EXPECT_FLOAT_EQ(LevelHelper::GetDiceAutoCloseDelay(1.0f, slow), 5.5f);
    EXPECT_FLOAT_EQ(LevelHelper::GetMovementDiceAutoCloseDelay(0.5f, normal), 2.5f);
    EXPECT_FLOAT_EQ(LevelHelper::GetMovementDiceAutoCloseDelay(0.5f, slow), 4.0f);

    // Without settings given, the game context's count.
    const auto saved = GVContext::Settings;
    GVContext::Settings = std::make_shared<GameSettings>(slow);
    EXPECT_FLOAT_EQ(LevelHelper::GetAttackResultDelay(true), 4.5f);
    GVContext::Settings = nullptr;
    EXPECT_FLOAT_EQ(LevelHelper::GetAttackResultDelay(true), 2.4f);
    GVContext::Settings = saved;
}

TEST(LevelHelper, AnimationLengths) {
    using H = GVConsts::HeroesTypes;
    using E = GVConsts::EnemiesTypes;
    const auto wizard = MakeHero(H::wizard);
    const auto dwarf = MakeHero(H::dwarf);
    const auto goblin = MakeEnemy(E::goblin_warrior);
    const auto orc = MakeEnemy(E::orc_warrior);
    // The table holds raw pointers; the shared pointers above own the characters and must outlive
    // it.
    const std::tuple<const LevelCharacter*, const char*, float> cases[] = {
        {nullptr, "Attack", 0.01f},     {dwarf.get(), "", 0.01f},           {dwarf.get(), "AttackSpell", 0.3f},
        {dwarf.get(), "AttackRanged", 0.8f}, {orc.get(), "SpellAttack3", 0.6f}, {dwarf.get(), "PowerAttack6", 0.9f},
        {dwarf.get(), "SpellCast1", 0.5f}, {wizard.get(), "SpellCast2", 1.7f}, {dwarf.get(), "SpellCast2", 0.7f},
        {goblin.get(), "Attack", 1.0f},  {orc.get(), "Attack", 0.6f},       {dwarf.get(), "Attack", 0.5f},
        {dwarf.get(), "PowerAttack7", 0.5f},
    };
    // A missing character or an empty animation gives 0.01, a tiny wait but not zero. Some lengths
    // depend on the character, as "SpellCast2" with 1.7 for the wizard and 0.7 for the dwarf, and
    // the unlisted "PowerAttack7" gets the dwarf's plain 0.5.
    for (const auto& [character, animation, seconds] : cases) {
        EXPECT_FLOAT_EQ(LevelHelper::GetCharacterAnimationLength(character, animation), seconds) << animation;
    }
    EXPECT_FLOAT_EQ(LevelHelper::GetProjectileAnimationLength(dwarf.get(), "AttackRanged"), 0.5f);
    // An animation without a projectile adds no flight time, in line with HasProjectile.
    EXPECT_FLOAT_EQ(LevelHelper::GetProjectileAnimationLength(dwarf.get(), "Attack"), 0.0f);
}

TEST(LevelHelper, AnimationSpeedsAndStepSounds) {
    using H = GVConsts::HeroesTypes;
    using E = GVConsts::EnemiesTypes;
    GameSettings normal, fast, super;
    fast.IsMovementsFast = true;
    super.IsMovementsSuper = true;
    struct Case {
        // The case owns its character, since the tables below create them inline and nothing else
        // would keep them alive. The settings are only borrowed from the locals above.
        std::shared_ptr<LevelCharacter> character;
        const char* animation;
        const GameSettings* settings;
        float speed;
    };
    // The speed is a base for the character times a factor for the settings: a barbarian walks at
    // 1.5, and with fast movements at 1.5 * 1.4 = 2.1. The factor touches walking only, so the
    // goblin's "Hit" stays at 1.0 under fast settings, while an empty animation name counts as
    // walking.
    const Case cases[] = {
        {MakeHero(H::barbarian), "Walk", &normal, 1.5f},    {MakeHero(H::barbarian), "Attack", &normal, 1.0f},
        {MakeHero(H::barbarian), "", &fast, 1.5f * 1.4f},   {MakeHero(H::dwarf), "Walk", &super, 1.8f},
        {MakeEnemy(E::goblin_warrior), "Walk", &normal, 2.0f}, {MakeEnemy(E::goblin_warrior), "Hit", &fast, 1.0f},
        {MakeEnemy(E::skeleton_warrior), "Attack", &normal, 1.5f}, {MakeEnemy(E::darkknight), "Idle", &normal, 2.0f},
        {MakeEnemy(E::chaos_lord), "Walk", &fast, 0.85f * 1.4f},   {MakeEnemy(E::ogre), "Walk", &normal, 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(LevelHelper::GetCharacterAnimationSpeed(*c.character, c.animation, *c.settings), c.speed)
            << c.animation;
    }

    EXPECT_EQ(LevelHelper::GetCharStepsSfx(*MakeHero(H::druid)), "sfx-game-steps-hum6");
    EXPECT_EQ(LevelHelper::GetCharStepsSfx(*MakeHero(H::barbarian)), "sfx-game-steps-hum1");
    auto harpy = MakeEnemy(E::ifrit);
    EXPECT_EQ(LevelHelper::GetCharStepsSfx(*harpy), "sfx-game-steps-monster1");
    // A sound set on the character itself takes precedence over the one chosen by its type.
    harpy->SfxSteps = "sfx-game-steps-fly1";
    EXPECT_EQ(LevelHelper::GetCharStepsSfx(*harpy), "sfx-game-steps-fly1");
    EXPECT_FLOAT_EQ(LevelHelper::GetCharStepsSfxPitch("sfx-game-steps-fly1", fast), 0.625f);
    EXPECT_FLOAT_EQ(LevelHelper::GetCharStepsSfxPitch("sfx-game-steps-hum1", super), 1.5f);
}

TEST(LevelHelper, TrapsMarkedForOneCharacterSpringOnlyForIt) {
    const auto hero = MakeHero(GVConsts::HeroesTypes::dwarf);
    const auto other = MakeHero(GVConsts::HeroesTypes::wizard);
    LevelItem trap;
    trap.ItemType = Items::trapDamage;
    EXPECT_TRUE(LevelHelper::IsItemActiveTrap(&trap, hero.get()));
    // An unmarked trap springs for anybody; a mark narrows it to one CharId. The check with the
    // other hero has meaning only because the two characters carry different ids.
    trap.MarkedForTriggerByCharId = hero->CharId;
    EXPECT_TRUE(LevelHelper::IsItemActiveTrap(&trap, hero.get()));
    EXPECT_FALSE(LevelHelper::IsItemActiveTrap(&trap, other.get()));
    // The mark still names the hero, so this shows that the type is required as well: a chest is
    // no trap however it is marked.
    trap.ItemType = Items::chest;
    EXPECT_FALSE(LevelHelper::IsItemActiveTrap(&trap, hero.get()));

    auto boss = MakeEnemy(GVConsts::EnemiesTypes::orc_warrior);
    EXPECT_FALSE(LevelHelper::IsEnemyBoss(boss.get()));
    // Being a boss is a flag on the enemy, not a matter of its type: the same orc warrior changes
    // its answer here.
    boss->IsEnemyBoss = true;
    EXPECT_TRUE(LevelHelper::IsEnemyBoss(boss.get()));
    EXPECT_FALSE(LevelHelper::IsEnemyBoss(nullptr));
}

} // namespace

#include "core/cards/GameCardSpell.h"

namespace {

TEST(LevelHelper, SpellTargets) {
    using T = GameCardSpell::SpellTargets;
    const auto hero = MakeHero(GVConsts::HeroesTypes::wizard);
    const auto friendHero = MakeHero(GVConsts::HeroesTypes::dwarf);
    const auto goblin = MakeEnemy(GVConsts::EnemiesTypes::goblin_warrior);
    const auto boss = MakeEnemy(GVConsts::EnemiesTypes::chaos_lord);
    boss->IsEnemyBoss = true;
    const auto dead = MakeEnemy(GVConsts::EnemiesTypes::orc_warrior);
    dead->Status = GVConsts::CharStatuses::Dead;
    auto evoked = MakeEnemy(GVConsts::EnemiesTypes::evo_golem);
    // The flag puts the creature on the heroes' side although it is an Enemy object, so ally
    // spells reach it and its own enemy spells reach monsters.
    evoked->IsHeroCreature = true;

    GameCardSpell ally, enemy, stun, self;
    ally.Target = T::Ally;
    enemy.Target = T::Enemy;
    stun.Target = T::Enemy;
    stun.Effect.IsSkippingTurn = true;
    self.Target = T::Self;
    struct Case {
        const char* what;
        const GameCardSpell* spell;
        const LevelCharacter* caster;
        const LevelCharacter* target;
        bool expected;
    };
    // Ally and enemy are relative to the caster, so a goblin's enemy spell hits a hero. The dead
    // are no targets, a spell that skips a turn fails on a boss while plain damage works, and a
    // self spell has no target to pick, not even its caster.
    const Case cases[] = {
        {"ally on a friend", &ally, hero.get(), friendHero.get(), true},
        {"ally on an evoked creature", &ally, hero.get(), evoked.get(), true},
        {"ally on a monster", &ally, hero.get(), goblin.get(), false},
        {"enemy on a monster", &enemy, hero.get(), goblin.get(), true},
        {"enemy from an evoked creature", &enemy, evoked.get(), goblin.get(), true},
        {"enemy on a friend", &enemy, hero.get(), friendHero.get(), false},
        {"monster's enemy spell on a hero", &enemy, goblin.get(), hero.get(), true},
        {"enemy on the dead", &enemy, hero.get(), dead.get(), false},
        {"stun on a boss", &stun, hero.get(), boss.get(), false},
        {"stun on a monster", &stun, hero.get(), goblin.get(), true},
        {"damage on a boss", &enemy, hero.get(), boss.get(), true},
        {"self spell", &self, hero.get(), hero.get(), false},
        {"no caster", &enemy, nullptr, goblin.get(), false},
        {"no target", &enemy, hero.get(), nullptr, false},
    };
    for (const auto& c : cases) EXPECT_EQ(LevelHelper::IsSpellTarget(*c.spell, c.caster, c.target), c.expected) << c.what;
}

// Without a hero the base amounts are 8 and 6, depending on the flag. A hero multiplies the base
// by its own factor, and the cast drops the fraction rather than rounding it.
TEST(LevelHelper, DisarmGold) {
    EXPECT_EQ(LevelHelper::GetGoldPerDisarmTrap(nullptr, false), 8);
    EXPECT_EQ(LevelHelper::GetGoldPerDisarmTrap(nullptr, true), 6);
    const auto dwarf = MakeHero(GVConsts::HeroesTypes::dwarf);
    EXPECT_EQ(LevelHelper::GetGoldPerDisarmTrap(dwarf.get(), false),
              static_cast<int>(8.0f * dwarf->GetDisarmTrapsGoldFactor()));
}

} // namespace
