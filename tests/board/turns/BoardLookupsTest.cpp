/*
 * Builds small levels from text maps and checks the questions other code asks about them: who or
 * what is on a square, which character has an id, and whether a hero has someone beside him to
 * hand an item to. Lookups that find nothing are expected to return null rather than fail. The
 * item target test builds a new level for each case, while the others change one level step by
 * step.
 */
#include "TurnsFixture.h"

#include <functional>

#include "board/LevelMoves.h"
#include "core/cards/GameCardItem.h"

namespace {

TEST_F(TurnsTest, SquareLookupsAnswerForTheOccupantAndNothingOutside) {
    Build({"1 g c", "     ", ".    "});
    auto creature = LevelActions::SpawnCreature(*level, {}, HeroAt(0), GVConsts::EnemiesTypes::evo_golem, true, 0);
    ASSERT_TRUE(creature);
    // Spawning picks the square, so the expected position is read from the creature and not fixed
    // in the table.
    const auto [cr, cc] = std::pair{creature->Row, creature->Col};

    struct Case {
        int row, col;
        bool monster, heroSide;
        LevelCharacter* occupant;
    };
    const Case cases[] = {
        {4, 4, false, true, &HeroAt(0)},
        {4, 6, true, false, &EnemyAt(0)},
        {cr, cc, false, true, creature.get()},
        {4, 8, false, false, nullptr},   // a chest, no one on it
        {-1, 4, false, false, nullptr},  // outside
        {4, 99, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        EXPECT_EQ(level->GetCharAtSquare(c.row, c.col), c.occupant);
        EXPECT_EQ(level->GetSquareAtLocation(c.row, c.col), level->GetSquare(c.row, c.col));
        // The right side is false just for the two outside cases, (-1, 4) and (4, 99), so there
        // both lookups must agree on null.
        EXPECT_EQ(level->GetSquareAtLocation(c.row, c.col) != nullptr, c.row >= 0 && c.col < 99);
        EXPECT_EQ(level->IsMonster(c.row, c.col), c.monster);
        EXPECT_EQ(level->IsHeroOrHeroCreature(c.row, c.col), c.heroSide);
        EXPECT_FALSE(level->IsClonedChar(c.row, c.col));
    }
    EXPECT_EQ(level->GetItemAtSquare(4, 8), level->GetSquare(4, 8)->Item.get());
    EXPECT_EQ(level->GetItemAtSquare(-1, 4), nullptr);

    // A figure that covers another square than its own.
    level->GetSquare(4, 8)->Character = level->Enemies[0];
    // The goblin's own position is still (4, 6), so square (4, 8) now names an occupant who stands
    // elsewhere.
    EXPECT_TRUE(level->IsClonedChar(4, 8));

    EXPECT_FALSE(level->IsCharacterInRoom(HeroAt(0)));
    level->GetSquare(4, 4)->Tile->TileType = GVConsts::LevelTileTypes::room;
    EXPECT_TRUE(level->IsCharacterInRoom(HeroAt(0)));
}

TEST_F(TurnsTest, CharacterLookupsByIdSearchTheirOwnLists) {
    Build({"1 g . . . . . . g"});
    Enemy& unseen = EnemyAt(1);
    // Leaves the second goblin in Enemies but out of PlayingEnemies: the general lookup must still
    // find it, the one for playing enemies must not.
    level->PlayingEnemies = {level->Enemies[0]};
    const std::string hero = HeroAt(0).CharId, seen = EnemyAt(0).CharId;
    EXPECT_EQ(turns->GetCharacterById(hero), &HeroAt(0));
    EXPECT_EQ(turns->GetCharacterById(unseen.CharId), &unseen);
    EXPECT_EQ(turns->GetHeroById(hero), &HeroAt(0));
    EXPECT_EQ(turns->GetHeroById(seen), nullptr);
    EXPECT_EQ(turns->GetPlayingEnemyById(seen), &EnemyAt(0));
    EXPECT_EQ(turns->GetPlayingEnemyById(unseen.CharId), nullptr);
    for (const std::string& none : {std::string(), std::string("nobody")}) {
        EXPECT_EQ(turns->GetCharacterById(none), nullptr);
        EXPECT_EQ(turns->GetHeroById(none), nullptr);
        EXPECT_EQ(turns->GetPlayingEnemyById(none), nullptr);
    }
}

}  // namespace

namespace {

TEST_F(TurnsTest, ItemTargetsAreNeighboursOnTheHeroesSideWithRoomInTheirBags) {
    struct Case {
        const char* what;
        std::vector<std::string> map;
        std::function<void(Hero&)> arrange;  // the second hero
        bool hasTargets;
    } cases[] = {
        {"a hero beside", {"1 2"}, [](Hero&) {}, true},
        {"a wall between", {"1#2"}, [](Hero&) {}, false},
        {"two squares away", {"1 . 2"}, [](Hero&) {}, false},
        {"a full bag",
         {"1 2"},
         [](Hero& h) {
             // Fills the bag until it reports no space, so the case holds whatever the bag's
             // capacity is.
             while (h.HasSpaceForMoreItems())
                 h.Items.push_back(std::make_shared<GameCardItem>(GVConsts::ItemCardTypes::GoldPurse, 5));
         },
         false},
        {"a fallen hero", {"1 2"}, [](Hero& h) { h.Status = GVConsts::CharStatuses::Dead; }, false},
        {"a goblin beside", {"1 g"}, [](Hero&) {}, false},
    };
    for (const Case& c : cases) {
        party.clear();
        // Two heroes are asked for even with the map "1 g", because arrange is handed the second
        // one in every case.
        Build(c.map, 2);
        c.arrange(HeroAt(1));
        EXPECT_EQ(LevelMoves::HasItemTargets(*level, HeroAt(0)), c.hasTargets) << c.what;
        // This has to be checked before the highlighting call below, which may change the status
        // itself.
        EXPECT_EQ(level->HighlightStatus, LevelHighlightStatuses::None) << c.what << ": the question marks nothing";
        EXPECT_EQ(LevelMoves::HighlightItemTargets(*level, HeroAt(0)), c.hasTargets) << c.what;
        eng::Destroy(level->Owner());
    }
}

} // namespace
