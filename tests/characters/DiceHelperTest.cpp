/*
 * Checks the dice rules by fixing the faces in advance and then rolling through DiceHelper.
 * SeedForFaces reseeds GVGameContext::Rnd, the generator all the tests share, so it has to run
 * right before each roll: the roll itself uses up the draws. The expected totals follow from the
 * face table in the first test, which the later tests apply to whole rolls.
 */
#include <gtest/gtest.h>

#include <array>

#include "DiceFaces.h"
#include "characters/DiceHelper.h"

namespace {

using Dice = GVConsts::DiceTypes;
// Held as int so that disarm outcomes fit the same arrays as the plain 0 and 1 counts.
constexpr int None = GVConsts::DisarmDieResult::None;
constexpr int Explode = GVConsts::DisarmDieResult::Explode;
constexpr int Disarm = GVConsts::DisarmDieResult::Disarm;

std::vector<int> Faces(const std::vector<DieRollResult>& dice) {
    std::vector<int> faces;
    for (const auto& die : dice) faces.push_back(die.DieFace);
    return faces;
}

TEST(DiceHelper, FaceResultsPerDieType) {
    // Faces 1..6 as counted by each die type.
    const std::pair<Dice, std::array<int, 6>> cases[] = {
        {Dice::Attack, {1, 1, 1, 0, 0, 0}},
        {Dice::HeroDefense, {0, 0, 0, 1, 1, 0}},
        {Dice::EnemyDefense, {0, 0, 0, 0, 0, 1}},
        {Dice::Disarm, {None, None, None, Explode, Disarm, Disarm}},
    };
    for (const auto& [type, results] : cases)
        for (int face = 1; face <= 6; ++face)
            EXPECT_EQ(DiceHelper::GetFaceResult(type, face), results[face - 1])
                << EnumToName(type) << " face " << face;
}

TEST(DiceHelper, CombatDefenceCountsBySide) {
    // No count can be -1, so a call that left the total unwritten would show.
    int total = -1;
    SeedForFaces({4, 5, 6});
    auto dice = DiceHelper::GetCombatRollingResult(true, 3, false, total);
    EXPECT_EQ(Faces(dice), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(total, 2);  // a hero's shields are 4 and 5

    // The roll above has spent the seeded draws; without a new seed this one would get other
    // faces.
    SeedForFaces({4, 5, 6});
    dice = DiceHelper::GetCombatRollingResult(false, 3, false, total);
    EXPECT_EQ(total, 1);  // an enemy's shield is 6
    EXPECT_EQ(dice[2].Result, 1);

    SeedForFaces({1, 3, 4});
    DiceHelper::GetCombatRollingResult(false, 3, true, total);
    EXPECT_EQ(total, 2);  // attack: 1 to 3, whoever rolls
}

// A roll into the last turn's dice replaces them, whether it has more or fewer.
TEST(DiceHelper, MovementSumsFaces) {
    // One old die of 6: if the roll added to the vector instead of replacing it, the comparison
    // below would see three dice.
    std::vector<DieRollResult> dice{{6, 6}};
    SeedForFaces({3, 5});
    EXPECT_EQ(DiceHelper::RollMovement(2, dice), 8);
    EXPECT_EQ(dice, (std::vector<DieRollResult>{{3, 3}, {5, 5}}));
    SeedForFaces({4});
    EXPECT_EQ(DiceHelper::RollMovement(1, dice), 4);
    EXPECT_EQ(dice, (std::vector<DieRollResult>{{4, 4}}));
}

TEST(DiceHelper, SpellDiceCountAsNamed) {
    const std::pair<Dice, int> cases[] = {
        {Dice::Attack, 2}, {Dice::HeroDefense, 2}, {Dice::EnemyDefense, 1}, {Dice::Disarm, 2}};
    for (const auto& [type, expected] : cases) {
        int total = 0;
        // Attack counts 1 and 2, hero defence 4 and 5, enemy defence only 6.
        SeedForFaces({1, 2, 4, 5, 6});
        DiceHelper::GetSpellRollingResult(5, type, total);
        EXPECT_EQ(total, expected) << EnumToName(type);  // Disarm counts as attack dice
    }
}

TEST(DiceHelper, DisarmOutcomeIgnoresOrder) {
    // A disarm face beats an explode face, which beats none: 4 with 6 disarms, 4 with 2 explodes.
    const std::pair<std::vector<int>, int> cases[] = {
        {{4, 6}, Disarm}, {{6, 4}, Disarm}, {{4, 2}, Explode}, {{1, 3}, None}, {{5}, Disarm}, {{3, 4, 1}, Explode},
    };
    for (const auto& [faces, expected] : cases) {
        SeedForFaces(faces);
        // Starts with values no case expects, so both fields must be written by the roll.
        DieRollResult overall{3, 7};
        const auto dice = DiceHelper::GetDisarmRollingResult(static_cast<int>(faces.size()), overall);
        EXPECT_EQ(Faces(dice), faces);
        EXPECT_EQ(overall.Result, expected) << faces.size() << " dice";
        EXPECT_EQ(overall.DieFace, 1);
    }
}

TEST(DiceHelper, NoDiceDrawNothing) {
    GVGameContext::Rnd.Seed(77);
    // A twin with the same seed that is left alone; the two stay in step only if the calls below
    // draw nothing.
    eng::Random untouched(77);
    // A negative count has to behave as zero does.
    for (int count : {0, -2}) {
        int total = 9;
        EXPECT_TRUE(DiceHelper::GetCombatRollingResult(true, count, true, total).empty());
        EXPECT_EQ(total, 0);
        std::vector<DieRollResult> moves{{2, 2}};
        EXPECT_EQ(DiceHelper::RollMovement(count, moves), 0);
        EXPECT_TRUE(moves.empty());
        DieRollResult overall{4, Disarm};
        EXPECT_TRUE(DiceHelper::GetDisarmRollingResult(count, overall).empty());
        EXPECT_EQ(overall.Result, None);
    }
    EXPECT_EQ(GVGameContext::Rnd.Range(1, 7), untouched.Range(1, 7));  // no draw was spent
}

} // namespace
