#include "TurnsFixture.h"

#include "board/LevelMoves.h"
#include "board/LevelPrefabs.h"
#include "characters/CharacterTurns.h"
#include "core/cards/GameCardEquipment.h"
#include "core/cards/GameCardSpell.h"

namespace {

using HS = HighlightStatuses;

struct Case {
    const char* map;  // the hero at the left end, a goblin at the right end
    bool clear;
};

// Boards with their scene objects and colliders (the catalogues are there), every square seen by the heroes, so
// only the line casts decide what a shooter or a caster may aim at.
class LineOfSightTest : public TurnsTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        TurnsTest::SetUp();
        eng::GameObject::Create("GameScene")->AddComponent<LevelPrefabs>();
        Build({GetParam().map});
        for (const auto& row : level->Squares)
            for (const auto& square : row)
                if (square) square->IsVisibleToHeroes = true;
    }

    HS HeroMark() const { return level->GetSquare(4, 4)->HighlightStatus(); }
};

TEST_P(LineOfSightTest, WallsAndBlockingItemsCutTheLineOpenDoorsDoNot) {
    EXPECT_EQ(LevelMoves::IsLineOfSightClear(*level, EnemyAt(0), HeroAt(0)), GetParam().clear);
    EXPECT_EQ(LevelMoves::IsLineOfSightClear(*level, HeroAt(0), EnemyAt(0)), GetParam().clear);
}

TEST_P(LineOfSightTest, ARangedShotNeedsAClearLine) {
    Enemy& goblin = EnemyAt(0);
    GiveBow(goblin);
    LevelMoves::ClearTileHighlights(*level);
    LevelMoves::HighlightPlayerRangedAttacks(*level, goblin);
    const HS shot = goblin.IsUsingWand() ? HS::EnemyWandAttack : HS::EnemyRangedAttack;
    EXPECT_EQ(HeroMark(), GetParam().clear ? shot : HS::None);
}

TEST_P(LineOfSightTest, ASpellAtADistanceNeedsAClearLine) {
    GameCardSpell fire(GVConsts::SpellCardTypes::Fire1);
    ASSERT_NE(fire.Area, GameCardSpell::SpellAreas::Melee);
    EXPECT_EQ(LevelMoves::HighlightSpellTargets(*level, EnemyAt(0), fire), GetParam().clear);
    EXPECT_EQ(HeroMark(), GetParam().clear ? HS::EnemySpell : HS::None);
}

INSTANTIATE_TEST_SUITE_P(Boards, LineOfSightTest,
                         ::testing::Values(Case{"1 . g", true},    // nothing between
                                           Case{"1#. g", false},   // a wall
                                           Case{"1D. g", true},    // an open door
                                           Case{"1 c g", false})); // a chest stands higher than the line

}  // namespace
