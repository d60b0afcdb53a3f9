/*
 * Checks the rules of characters in play: combat, health, gold, lasting effects, items, spells,
 * the enemy AI's choices, searching and movement. Most tests build a small text map, put effects,
 * cards or health straight on the characters, call one handler and compare the result with the
 * state it leaves behind. Randomness is kept out by chances of 0 or 100 percent, by dice prepared
 * in advance, or by seeding and copying the shared generator GVGameContext::Rnd. Gold and reward
 * events are read from the fixture's scene, which records them.
 */
#include "TurnsFixture.h"

#include "board/LevelHelper.h"
#include "characters/CharacterHealth.h"
#include "characters/CharacterTurns.h"
#include "characters/CombatHandler.h"
#include "characters/ItemHandler.h"
#include "characters/ItemSearchHandler.h"
#include "characters/MovementHandler.h"
#include "characters/SpellHandler.h"
#include "characters/TrapHandler.h"
#include "core/cards/GameCardItem.h"
#include "core/cards/GameCardSpell.h"

namespace {

using Lengths = GameCardSpell::SpellLengths;

// A lasting effect put straight on a character, with values of the test's own (no card table re-applied).
std::shared_ptr<GameCardSpell> Effect(Lengths length, int turns = 0, bool atEnd = false) {
    auto spell = std::make_shared<GameCardSpell>();
    // Effects all start with the same type. A test that needs several told apart on one character
    // changes it afterwards, as the countdown test does with Water1 and Air1.
    spell->SpellType = GVConsts::SpellCardTypes::Fire1;
    spell->Length = length;
    spell->LengthTurns = turns;
    spell->IsRemoveAtEndTurn = atEnd;
    return spell;
}

int Successes(const std::vector<DieRollResult>& dice) {
    int n = 0;
    // Adds the Result values and not the number of dice, so results 1, 0, 1 give 2.
    for (const auto& d : dice) n += d.Result;
    return n;
}

} // namespace

// --- combat

struct CombatCase {
    const char* name;
    // Percentages: critical and miss go on the attacking hero, dodge on the goblin. The cases use
    // just 0 and 100, so no outcome hangs on a draw.
    int critical, miss, dodge;
    bool doubleDamage;
    bool expectCritical, expectMiss, expectDodge;
    int attackFactor;  // the attack result over the successes of the attack dice
};

TEST_F(TurnsTest, CombatOutcomesFollowTheChances) {
    Build({"1 g"});
    // The table fixes the order of precedence. A miss beats both a critical hit and a dodge and
    // sets the result to 0; double damage suppresses the critical hit, so the factor stays 2 and
    // does not become 4.
    const CombatCase cases[] = {
        {"plain", 0, 0, 0, false, false, false, false, 1},
        {"critical", 100, 0, 0, false, true, false, false, 2},
        {"double damage never doubles twice", 100, 0, 0, true, false, false, false, 2},
        {"missed", 100, 100, 0, false, false, true, false, 0},
        {"dodged keeps its result", 0, 0, 100, false, false, false, true, 1},
        {"a miss is never dodged", 0, 100, 100, false, false, true, false, 0},
    };
    Hero& hero = HeroAt(0);
    Enemy& goblin = EnemyAt(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same two characters serve every case, so effects of the case before would add to the
        // new chances.
        hero.SpellEffects.clear();
        goblin.SpellEffects.clear();
        auto chances = Effect(Lengths::Turns, 5);
        chances->Effect.IncreaseCriticalPct = c.critical;
        chances->Effect.IncreaseMissPct = c.miss;
        chances->Effect.IsDoubleDamage = c.doubleDamage;
        hero.SpellEffects.push_back(chances);
        auto dodge = Effect(Lengths::Turns, 5);
        dodge->Effect.IncreaseDodgePct = c.dodge;
        goblin.SpellEffects.push_back(dodge);

        CombatHandler combat(&hero, &goblin, GVConsts::AttackTypes::Melee);
        EXPECT_EQ(combat.IsCriticalHit, c.expectCritical);
        EXPECT_EQ(combat.IsMissHit, c.expectMiss);
        EXPECT_EQ(combat.IsDodgeAttack, c.expectDodge);
        EXPECT_EQ(combat.AttackResult, c.attackFactor * Successes(combat.AttackDices));
        EXPECT_EQ(combat.DefenseResult, Successes(combat.DefenseDices));
        // A dodged attack keeps a nonzero AttackResult and still deals nothing, so damage can't be
        // worked out from the two results alone.
        if (c.expectMiss || c.expectDodge) {
            EXPECT_EQ(combat.GetDamage(), 0);
            EXPECT_FALSE(combat.IsDefenderStunned);
        }
    }
}

TEST_F(TurnsTest, WithoutChancesAnAttackDrawsOnlyItsDice) {
    Build({"1 g"});
    // The copy must be taken before the combat. It then makes one draw for each die rolled; if
    // both generators give the same next number, the combat drew nothing more. A draw made for a
    // chance of zero would shift the sequence and fail the test.
    eng::Random mirror = GVGameContext::Rnd;
    CombatHandler combat(&HeroAt(0), &EnemyAt(0), GVConsts::AttackTypes::Melee);
    for (std::size_t i = 0; i < combat.AttackDices.size() + combat.DefenseDices.size(); ++i) mirror.Range(1, 7);
    EXPECT_EQ(GVGameContext::Rnd.NextUInt32(), mirror.NextUInt32());
}

// A sure stun lands only when the attack beats the defence, and never on a boss.
TEST_F(TurnsTest, AStunNeedsAHitThatBeatsTheDefenceAndNoBoss) {
    Build({"1 g"});
    auto mace = std::make_shared<GameCardEquipment>();
    mace->Effect.TargetSkipTurnPct = 100;
    HeroAt(0).Equipments.push_back(mace);
    bool sawHit = false, sawDefended = false;
    // Tries seeds 1 to 199 and stops as soon as both a hit and a defended attack have come up, so
    // the test doesn't rely on what one seed happens to roll.
    for (uint32_t seed = 1; seed < 200 && !(sawHit && sawDefended); ++seed) {
        GVGameContext::Rnd.Seed(seed);
        EnemyAt(0).IsEnemyBoss = false;
        CombatHandler combat(&HeroAt(0), &EnemyAt(0), GVConsts::AttackTypes::Melee);
        const bool hit = combat.AttackResult > combat.DefenseResult;
        EXPECT_EQ(combat.IsDefenderStunned, hit);
        // An attack of 3 against a defence of 1 deals 2. Equal results deal 0 and count as
        // defended, so the sure stun does not land either.
        EXPECT_EQ(combat.GetDamage(), hit ? combat.AttackResult - combat.DefenseResult : 0);
        (hit ? sawHit : sawDefended) = true;
        // The same seed replays the same draws against a boss, so the seeds that stunned the
        // ordinary goblin are tried on the boss as well.
        GVGameContext::Rnd.Seed(seed);
        EnemyAt(0).IsEnemyBoss = true;
        EXPECT_FALSE(CombatHandler(&HeroAt(0), &EnemyAt(0), GVConsts::AttackTypes::Melee).IsDefenderStunned);
    }
    EXPECT_TRUE(sawHit);
    EXPECT_TRUE(sawDefended);
}

// --- health and rewards

TEST_F(TurnsTest, AKillPaysGoldByTheKillersFactorAndAtFactorOneWithoutAKiller) {
    Build({"1 g . g"});
    auto charm = std::make_shared<GameCardEquipment>();
    charm->Effect.IncreaseGoldFactor = 10;
    HeroAt(0).Equipments.push_back(charm);
    auto blessing = Effect(Lengths::Turns, 3);
    blessing->Effect.IncreaseGoldPct = 15;
    HeroAt(0).SpellEffects.push_back(blessing);
    EnemyAt(0).GoldPerKill = 40;
    EnemyAt(1).GoldPerKill = 40;

    turns->RemoveCharacterLife(EnemyAt(0), &HeroAt(0), 1000, "Attack");
    // The charm's 10 and the blessing's 15 together make 25 %, which turns 40 gold into 50. The
    // second kill has no killer whose bonuses could count and adds the plain 40, which gives 90.
    EXPECT_EQ(scene->gold, 50);
    turns->RemoveCharacterLife(EnemyAt(1), nullptr, 1000, {});
    EXPECT_EQ(scene->gold, 90);
    EXPECT_EQ(scene->Count("DropRewardForKill enemy1"), 1);
    EXPECT_EQ(scene->Count("DropRewardForKill enemy2"), 1);
}

TEST_F(TurnsTest, ACreatureWhoseEvocationRunsOutPaysNothing) {
    Build({"1 . . . g"});
    Enemy& caster = EnemyAt(0);
    // The last argument is the creature's life in turns: after the first EndTurn it still plays,
    // after the second it is dead. An enemy evokes it, so it is a monster.
    const std::string id = LevelActions::EvokeCreature(*level, {}, caster, GVConsts::EnemiesTypes::skeleton_warrior, 2);
    ASSERT_FALSE(id.empty());
    auto* creature = turns->GetCharacterById(id);
    ASSERT_TRUE(creature && creature->IsMonster());
    // Without a price on the creature, a reward paid by mistake would add 0 and go unnoticed.
    creature->GoldPerKill = 30;
    CharacterTurns::EndTurn(*creature, false);
    EXPECT_TRUE(creature->IsPlaying());
    CharacterTurns::EndTurn(*creature, false);
    EXPECT_EQ(creature->Status, GVConsts::CharStatuses::Dead);
    EXPECT_EQ(scene->gold, 0);
    EXPECT_EQ(scene->Count("DropRewardForKill " + creature->Name), 0);
    EXPECT_EQ(scene->Count("RecordEnemyKilled " + creature->Name), 0);
}

TEST_F(TurnsTest, HealthRulesAtTheirEdges) {
    Build({"1 g"});
    Hero& hero = HeroAt(0);
    const int max = hero.GetMaxHealthPoints();

    hero.SetCurrentHealthPoints(5);
    auto unkillable = std::make_shared<GameCardItem>();
    unkillable->IsUnkillableOneTurn = true;
    hero.ItemEffects.push_back(unkillable);
    // 9 points against a health of 5 would kill; the item stops the loss at 1.
    CharacterHealth::RemoveHealthPoints(hero, nullptr, 9, {});
    EXPECT_EQ(hero.CurrentHealthPoints(), 1);
    EXPECT_TRUE(hero.IsPlaying());
    // The item has to go, or the hero could not die in the last step of this test.
    hero.ItemEffects.clear();

    // Adding the full maximum to a health of 1 would overshoot by 1, so this shows the cap.
    CharacterHealth::IncreaseCurrentHealthPoints(hero, max, false);
    EXPECT_EQ(hero.CurrentHealthPoints(), max);

    auto guard = Effect(Lengths::Turns, 3);
    guard->Effect.DefendNextAttacks = 2;
    hero.SpellEffects.push_back(guard);
    // Asking uses up a defence, so this is no plain query: the first call leaves one of the two,
    // the second spends it and removes the effect, and the third finds nothing.
    EXPECT_TRUE(CharacterHealth::IsDefendingAttack(hero));
    EXPECT_EQ(hero.SpellEffects.size(), 1u);
    EXPECT_TRUE(CharacterHealth::IsDefendingAttack(hero));
    EXPECT_TRUE(hero.SpellEffects.empty());
    EXPECT_FALSE(CharacterHealth::IsDefendingAttack(hero));

    hero.SpellEffects.push_back(Effect(Lengths::UntilHurt));
    CharacterHealth::RemoveHealthPoints(hero, nullptr, 1, {});
    EXPECT_TRUE(hero.SpellEffects.empty());

    // Damage equal to the remaining health is already deadly: 3 - 3 leaves 0, and the status turns
    // to Dead.
    hero.SetCurrentHealthPoints(3);
    CharacterHealth::RemoveHealthPoints(hero, nullptr, 3, {});
    EXPECT_EQ(hero.CurrentHealthPoints(), 0);
    EXPECT_EQ(hero.Status, GVConsts::CharStatuses::Dead);
}

// --- effects and turns

TEST_F(TurnsTest, LastingEffectsCountDownAtTheirOwnTurnBoundary) {
    Build({"1 . . . . . . g"});
    Hero& hero = HeroAt(0);
    auto atStart = Effect(Lengths::Turns, 2, false);
    auto atEnd = Effect(Lengths::Turns, 2, true);
    atEnd->SpellType = GVConsts::SpellCardTypes::Water1;
    auto untilNoEnemy = Effect(Lengths::UntilEnemyVisible);
    untilNoEnemy->SpellType = GVConsts::SpellCardTypes::Air1;
    hero.SpellEffects = {atStart, atEnd, untilNoEnemy};

    // Only the effect that counts at the start goes from 2 to 1 here; the other waits for EndTurn.
    // In the second round the start removes the first effect, and also the one that lasts while
    // enemies are about, since the flag is now false. The end then removes the last.
    CharacterTurns::BeginTurn(hero, true);
    EXPECT_EQ(atStart->LengthTurns, 1);
    EXPECT_EQ(atEnd->LengthTurns, 2);
    CharacterTurns::EndTurn(hero, true);
    EXPECT_EQ(atEnd->LengthTurns, 1);
    EXPECT_EQ(hero.SpellEffects.size(), 3u);
    CharacterTurns::BeginTurn(hero, false);  // no enemy plays any more
    EXPECT_EQ(hero.SpellEffects, (std::vector<std::shared_ptr<GameCardSpell>>{atEnd}));
    CharacterTurns::EndTurn(hero, false);
    EXPECT_TRUE(hero.SpellEffects.empty());
    // Ending the turn also takes away actions and steps the hero did not use.
    EXPECT_EQ(hero.CurrentAttackOrSearchActions(), 0);
    EXPECT_EQ(hero.CurrentMovementSteps(), 0);
}

// Turn-start damage stops once the character is dead: a second poison neither hurts nor pays again.
TEST_F(TurnsTest, TurnStartDamageStopsWhenTheCharacterDies) {
    Build({"1 . . g"});
    Enemy& goblin = EnemyAt(0);
    goblin.GoldPerKill = 10;
    // With 2 health the first poison's 5 points kill. If the second still acted, the gold would be
    // 20 and not 10, and the end of the enemies would be reported twice.
    goblin.SetCurrentHealthPoints(2);
    for (auto type : {GVConsts::SpellCardTypes::Fire1, GVConsts::SpellCardTypes::Fire2}) {
        auto poison = Effect(Lengths::Turns, 3);
        poison->SpellType = type;
        poison->Effect.DirectDamage = 5;
        goblin.SpellEffects.push_back(poison);
    }
    CharacterTurns::BeginTurn(goblin, false);
    EXPECT_EQ(goblin.Status, GVConsts::CharStatuses::Dead);
    EXPECT_EQ(scene->gold, 10);
    EXPECT_EQ(scene->Count("AllEnemiesKilled"), 1);
}

TEST_F(TurnsTest, ItemsWhoseEffectIsActiveAreRefusedAndKept) {
    Build({"1 g"});
    Hero& hero = HeroAt(0);
    const GameCardItem attackA(GVConsts::ItemCardTypes::IncreaseAttackTurnA, 0);
    const GameCardItem attackB(GVConsts::ItemCardTypes::IncreaseAttackTurnB, 0);
    const GameCardItem defenseA(GVConsts::ItemCardTypes::IncreaseDefenseTurnA, 0);
    using R = ItemHandler::ItemHandlerResults;
    EXPECT_EQ(ItemHandler::HandleItemEffects(*level, hero, attackA), R::PlayEffect);
    // A different card is refused too, because both raise the attack; the defence card is accepted
    // beside it. That leaves two active effects from four attempts.
    EXPECT_EQ(ItemHandler::HandleItemEffects(*level, hero, attackB), R::Refused);
    EXPECT_EQ(ItemHandler::HandleItemEffects(*level, hero, attackA), R::Refused);
    EXPECT_EQ(ItemHandler::HandleItemEffects(*level, hero, defenseA), R::PlayEffect);
    EXPECT_EQ(hero.ItemEffects.size(), 2u);

    const GameCardItem purse(GVConsts::ItemCardTypes::GoldPurse, 25);
    EXPECT_EQ(ItemHandler::HandleItemEffects(*level, hero, purse), R::None);
    EXPECT_EQ(scene->gold, 25);

    hero.SetCurrentHealthPoints(1);
    const GameCardItem potion(GVConsts::ItemCardTypes::AddLifePointsA, 0);
    EXPECT_EQ(ItemHandler::HandleItemEffects(*level, hero, potion), R::None);
    // The potion heals from 1 but never past the maximum, so the smaller of the two values is
    // expected, whatever the card and the hero bring.
    EXPECT_EQ(hero.CurrentHealthPoints(), std::min(1 + potion.IncreaseLifePointsNotOverMax, hero.GetMaxHealthPoints()));
}

TEST_F(TurnsTest, AReturnToNormalFormOnAHeroInNormalFormIsRefused) {
    Build({"1 g"});
    auto spell = std::make_shared<GameCardSpell>(GVConsts::SpellCardTypes::ReturnToNormalForm);
    spell->CurrentCastCount = 1;
    SpellHandler handler;
    EXPECT_EQ(handler.HandleSpellEffects(*level, HeroAt(0), &HeroAt(0), spell, std::nullopt),
              SpellHandler::SpellHandlerResults::Refused);
    EXPECT_FALSE(HeroAt(0).IsTransformed);
    // A refused cast must not use up the spell, so its count stays where it was.
    EXPECT_EQ(spell->CurrentCastCount, 1);
}

TEST_F(TurnsTest, ATransformationKeepsTheHealthInProportion) {
    Build({"1 . . . g"});
    Hero& hero = HeroAt(0);
    GameCardSpell spell;
    spell.Effect.TransformToCreatureType = GVConsts::EnemiesTypes::evo_troll;
    spell.Effect.TransformHPValue = hero.GetMaxHealthPoints();  // twice the normal maximum
    hero.SetCurrentHealthPoints(hero.GetMaxHealthPoints() / 2);
    const int normalHalf = hero.CurrentHealthPoints();
    CharacterTurns::TransformToCreature(hero, spell);
    EXPECT_TRUE(hero.IsTransformed);
    // The maximum on the right is read after the change and is the creature's. With a normal
    // maximum of 8, for example, 4 of 8 becomes 8 of 16, and changing back gives 4 of 8 again.
    EXPECT_EQ(hero.CurrentHealthPoints(), hero.GetMaxHealthPoints() / 2);
    CharacterTurns::TransformToNormal(hero, true);
    EXPECT_FALSE(hero.IsTransformed);
    EXPECT_EQ(hero.CurrentHealthPoints(), normalHalf);
}

// Evoking again keeps only the latest creatures, and only when the new evocation brought one.
TEST_F(TurnsTest, AnEvocationPrunesOnlyTheCastersEarlierCreatures) {
    Build({"1 . 2 . . . . . . . g"}, 2);
    auto spell = std::make_shared<GameCardSpell>();
    spell->Target = GameCardSpell::SpellTargets::Self;
    spell->Effect.EvokeCreaturesCount = 1;
    spell->Effect.EvokeEnemyType = GVConsts::EnemiesTypes::evo_golem;
    // Every cast gets a fresh handler, so nothing is carried between casts except what is in the
    // level.
    const auto cast = [&](Hero& caster) { SpellHandler().HandleSpellEffects(*level, caster, &caster, spell, std::nullopt); };
    cast(HeroAt(0));
    cast(HeroAt(1));
    const auto firstOfOne = LevelActions::GetEvokedCreatures(*level, HeroAt(0).CharId);
    ASSERT_EQ(firstOfOne.size(), 1u);
    cast(HeroAt(0));
    const auto mine = LevelActions::GetEvokedCreatures(*level, HeroAt(0).CharId);
    // The list still holds the earlier creature although it no longer plays, so a caller that
    // wants living creatures has to check IsPlaying. The other caster's creature must stay
    // untouched.
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_FALSE(firstOfOne[0]->IsPlaying());
    EXPECT_TRUE(mine[1]->IsPlaying());
    EXPECT_TRUE(LevelActions::GetEvokedCreatures(*level, HeroAt(1).CharId)[0]->IsPlaying());
}

TEST_F(TurnsTest, ATrapDisarmRollsTheCharactersDisarmDice) {
    Build({"1 g"});
    TrapHandler trap(HeroAt(0));
    // Rolling happens when the handler is constructed, so the dice can be read straight away.
    EXPECT_EQ(static_cast<int>(trap.DisarmDices.size()), HeroAt(0).GetCurrentDisarmTrapDiceCount());
    EXPECT_EQ(trap.Character, &HeroAt(0));
}

// --- the board's items

TEST_F(TurnsTest, ADropOnASquareWithAnItemGoesToTheNearestFreeSquare) {
    Build({"1 c . g",
           "       ",
           "  .    "});
    auto card = std::make_shared<GameCardItem>(GVConsts::ItemCardTypes::AddLifePointsA, 0);
    // Sq turns a position in the map text into a level square. The characters between squares are
    // kept for walls, so the square below (0, 2) is (2, 2), not (1, 2).
    const auto chest = Sq(0, 2);
    EXPECT_TRUE(LevelActions::DropCardItem(*level, chest[0], chest[1], card));
    // Breadth first in adjacency order (south, north, east, west): the square below the chest.
    const LevelSquare* below = level->GetSquare(Sq(2, 2)[0], Sq(2, 2)[1]);
    ASSERT_TRUE(below->Item);
    EXPECT_EQ(below->Item->ItemType, GVConsts::LevelItemTypes::dropped_item);
    EXPECT_EQ(below->Item->DroppedCards.size(), 1u);
    EXPECT_EQ(level->GetSquare(chest[0], chest[1])->Item->ItemType, GVConsts::LevelItemTypes::chest);
    // A second drop joins the bag.
    EXPECT_TRUE(LevelActions::DropCardItem(*level, Sq(2, 2)[0], Sq(2, 2)[1], card));
    EXPECT_EQ(below->Item->DroppedCards.size(), 2u);
}

TEST_F(TurnsTest, RemovingATwoSquareItemClearsBothSquares) {
    Build({"1 . . g"});
    auto wide = level->GetSquare(Sq(0, 2)[0], Sq(0, 2)[1]);
    auto item = std::make_shared<LevelItem>();
    item->ItemType = GVConsts::LevelItemTypes::decoration;
    item->Row = wide->Row;
    item->Col = wide->Col;
    item->WidthCols = 2;
    wide->Item = item;
    // Both squares share one item whose Row and Col name the left one; the width of 2 is what
    // leads the removal to the other. The local pointer keeps the item alive while the squares let
    // go of theirs.
    level->GetSquare(Sq(0, 4)[0], Sq(0, 4)[1])->Item = item;
    LevelActions::RemoveItem(*level, *item);
    EXPECT_FALSE(wide->Item);
    EXPECT_FALSE(level->GetSquare(Sq(0, 4)[0], Sq(0, 4)[1])->Item);
}

// --- spells

TEST_F(TurnsTest, ADefendedDirectDamageSpellUsesThePreparedDice) {
    Build({"1 . C"});
    Enemy& goblin = EnemyAt(0);
    const int health = goblin.CurrentHealthPoints();
    auto fire = std::make_shared<GameCardSpell>(GVConsts::SpellCardTypes::Fire1);
    const auto shields = [](int n) {
        SpellHandlerDiceResult roll;
        // Three dice, the first n of them with a result of 1, so shields(1) gives results 1, 0, 0.
        for (int i = 0; i < 3; ++i) roll.SpellDices.push_back({6, i < n ? 1 : 0});
        roll.DiceResult = n;
        return roll;
    };
    using R = SpellHandler::SpellHandlerResults;
    EXPECT_EQ(SpellHandler().HandleSpellEffects(*level, HeroAt(0), &goblin, fire, shields(1)), R::RollDices);
    // One shield lets 2 points through. Three shields below stop everything, so the health stays
    // at this same value after the second cast.
    EXPECT_EQ(goblin.CurrentHealthPoints(), health - 2);
    // This handler gets a name because its dice are read after the call, to show it kept the
    // prepared roll and made none of its own.
    SpellHandler blocked;
    EXPECT_EQ(blocked.HandleSpellEffects(*level, HeroAt(0), &goblin, fire, shields(3)), R::RollDices);
    EXPECT_EQ(goblin.CurrentHealthPoints(), health - 2);
    EXPECT_EQ(blocked.SpellDices, shields(3).SpellDices);
}

TEST_F(TurnsTest, ALastingSpellActsAtTurnStartsThenExpires) {
    Build({"1 . C"});
    Enemy& goblin = EnemyAt(0);
    auto burn = std::make_shared<GameCardSpell>(GVConsts::SpellCardTypes::Fire2);
    ASSERT_EQ(burn->Length, Lengths::Turns);
    SpellHandler().HandleSpellEffects(*level, HeroAt(0), &goblin, burn, std::nullopt);
    ASSERT_TRUE(CharacterTurns::HasSpellEffects(goblin, *burn));
    // Read after the cast, so that only the damage done at turn starts is measured.
    const int health = goblin.CurrentHealthPoints();
    int boundaries = 0;
    // The limit of 10 ends the loop if the effect should never expire.
    while (CharacterTurns::HasSpellEffects(goblin, *burn) && boundaries < 10) {
        CharacterTurns::BeginTurn(goblin, true);
        CharacterTurns::EndTurn(goblin, true);
        ++boundaries;
    }
    // The card itself must still show its full length after the loop, so the countdown has to run
    // on the goblin's own effect and not on the card that was cast.
    EXPECT_EQ(boundaries, burn->LengthTurns);
    EXPECT_EQ(goblin.CurrentHealthPoints(), health - burn->LengthTurns * burn->Effect.DirectDamage);
}

// The splash is damage x pct / 100 to the nearest whole number, halves to even, exactly: 14 x 75 % is 10.5.
TEST_F(TurnsTest, SplashDamageRoundsHalvesToEven) {
    Build({"1 g",
           "   ",
           "  g"});
    auto axe = std::make_shared<GameCardSpell>();
    axe->Target = GameCardSpell::SpellTargets::Passive;
    // The spell is never cast: being among the hero's spells as a passive one is enough. The hero
    // shares this object, so the percentage set in the loop applies to the next attack.
    HeroAt(0).Spells.push_back(axe);
    Enemy& next = EnemyAt(1);
    struct Case { int damage, pct, splash; };
    // Halves go to the even neighbour, down as well as up: 5 x 50 % is 2.5 and gives 2, 7 x 50 %
    // is 3.5 and gives 4. The last case, 0.4, gives no splash at all.
    for (const auto& [damage, pct, splash] : {Case{5, 50, 2}, Case{7, 50, 4}, Case{14, 75, 10}, Case{6, 75, 4},
                                             Case{3, 50, 2}, Case{1, 40, 0}}) {
        axe->Effect.DealPctDamageToNear = pct;
        next.SetCurrentHealthPoints(100);  // the amount is what counts here, not whether the blow kills
        turns->HandleSuccessfulAttackEffects(HeroAt(0), EnemyAt(0), damage, "Attack");
        EXPECT_EQ(100 - next.CurrentHealthPoints(), splash) << damage << " x " << pct << " %";
    }
}

// --- the enemy AI's choices

TEST_F(TurnsTest, TheAiCastsASpellItIsSureToPassOnAHeroInReach) {
    Build({"1 . . . g"});
    Enemy& goblin = EnemyAt(0);
    auto fire = std::make_shared<GameCardSpell>(GVConsts::SpellCardTypes::Fire1);
    fire->AIChancePct = 100;
    // Replaces all the goblin's spells, so this one is the only spell the AI can choose, and its
    // chance of 100 takes the luck out of the choice.
    goblin.Spells = {fire};
    CharacterTurns::BeginTurn(goblin, false);
    AIEngine& ai = *goblin.AI;
    ai.BeginTurn();
    // Deciding only fills in the status, spell and target; nothing is cast here, so the hero's
    // health plays no part in the checks.
    ai.CalculateNextAction(*level);
    EXPECT_EQ(ai.Status, AIEngine::AIStatuses::Spell);
    EXPECT_EQ(ai.GetCastingSpell(), fire);
    EXPECT_EQ(ai.GetAttackTarget(), &HeroAt(0));
}

TEST_F(TurnsTest, TheAiShootsAHeroInRangeWithARangedWeapon) {
    Build({"1 . . . g"});
    Enemy& goblin = EnemyAt(0);
    GiveBow(goblin);
    ASSERT_TRUE(goblin.IsAttackRangedAllowed());
    AIEngine& ai = *goblin.AI;
    ai.BeginTurn();
    ai.CalculateNextAction(*level);
    // The expected status follows the weapon the goblin really holds, since a wand is reported
    // apart from other ranged weapons.
    EXPECT_EQ(ai.Status, goblin.IsUsingWand() ? AIEngine::AIStatuses::AttackWand : AIEngine::AIStatuses::AttackRanged);
    EXPECT_EQ(ai.GetAttackTarget(), &HeroAt(0));
}

TEST_F(TurnsTest, TheAiDoesNotHealWhileItsHealthIsNinetyPercentOrMore) {
    Build({"1 . . . . . . . g"});
    Enemy& goblin = EnemyAt(0);
    auto heal = std::make_shared<GameCardSpell>();
    heal->Target = GameCardSpell::SpellTargets::Self;
    heal->Effect.IncreaseLifePointsDirect = 3;
    heal->AIChancePct = 100;
    goblin.Spells = {heal};
    CharacterTurns::BeginTurn(goblin, false);
    AIEngine& ai = *goblin.AI;
    ai.BeginTurn();
    ai.CalculateNextAction(*level);
    EXPECT_NE(ai.Status, AIEngine::AIStatuses::Spell);
    // Half health is well below the ninety percent limit, so the same spell that was passed over
    // at full health is now chosen. It is cast on the goblin itself, which is why no attack target
    // is set.
    goblin.SetCurrentHealthPoints(goblin.GetMaxHealthPoints() / 2);
    ai.BeginTurn();
    ai.CalculateNextAction(*level);
    EXPECT_EQ(ai.Status, AIEngine::AIStatuses::Spell);
    EXPECT_EQ(ai.GetAttackTarget(), nullptr);
}

// A kill bonus stored by a kill (no card of the tables carries one, so it is put there directly).
TEST_F(TurnsTest, AKillBonusBecomesAnAttackBonusForTheNextTurnOnly) {
    Build({"1 g"});
    Hero& hero = HeroAt(0);
    auto stored = Effect(Lengths::Passive);
    stored->SpellType = GVConsts::SpellCardTypes::Barbarian1;
    stored->Effect.IncreaseAttackDicesIfKill = 2;
    hero.SpellEffects.push_back(stored);
    CharacterTurns::BeginTurn(hero, false);
    ASSERT_EQ(hero.SpellEffects.size(), 1u);
    // The bonus moves from one field to the other: 2 dice stored for a kill become 2 attack dice
    // and the stored value drops to 0, so it can't be granted again. The effect is read from the
    // hero's list, which holds also if the stored one was replaced.
    EXPECT_EQ(hero.SpellEffects[0]->Effect.IncreaseAttackDices, 2);
    EXPECT_EQ(hero.SpellEffects[0]->Effect.IncreaseAttackDicesIfKill, 0);
    CharacterTurns::EndTurn(hero, false);
    EXPECT_TRUE(hero.SpellEffects.empty());
}

TEST_F(TurnsTest, ATrapFinderItemDisarmsTheTrapsWithinItsRangeAndPays) {
    Build({"1 T T . . . T"});
    GameCardItem finder;
    finder.DiscoverTrapsByRange = 2;
    // The traps lie one, two and six squares away. A range of 2 takes in the first two, which are
    // removed and paid for, hence twice the gold for one trap.
    EXPECT_EQ(ItemHandler::HandleItemEffects(*level, HeroAt(0), finder), ItemHandler::ItemHandlerResults::PlayEffect);
    EXPECT_FALSE(level->GetSquare(Sq(0, 2)[0], Sq(0, 2)[1])->Item);
    EXPECT_FALSE(level->GetSquare(Sq(0, 4)[0], Sq(0, 4)[1])->Item);
    EXPECT_TRUE(level->GetSquare(Sq(0, 12)[0], Sq(0, 12)[1])->Item);  // out of range
    EXPECT_EQ(scene->gold, 2 * LevelHelper::GetGoldPerDisarmTrap(&HeroAt(0), true));
}

TEST_F(TurnsTest, SearchResultsKeepToTheirSituation) {
    Build({"1 g"});
    using CT = GVConsts::ItemCardTypes;
    // What is found is drawn at random, so rules about what must not turn up are tried over 60
    // seeds.
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        GVGameContext::Rnd.Seed(seed);
        const auto boss = ItemSearchHandler::GetRewardForKill(HeroAt(0), false, true, 0);
        EXPECT_NE(boss.FoundCardType, CT::EmptyChest);
        EXPECT_NE(boss.FoundCardType, CT::SpawnMonster);
        const auto armory = ItemSearchHandler::GetSearchResult(HeroAt(0), false, false, false, false, 0, true, false,
                                                                false, 0);
        EXPECT_TRUE(armory.IsEquipmentFound);
        const auto room = ItemSearchHandler::GetRewardForSearchArea(HeroAt(0));
        EXPECT_FALSE(room.IsEquipmentFound);
        EXPECT_NE(room.FoundCardType, CT::SpawnMonster);
    }
    LevelItem prize;
    prize.ItemType = GVConsts::LevelItemTypes::chest;
    prize.PrizeGold = 40;
    // A chest with a fixed prize must not touch the generator. This copy, taken before the search,
    // has to give the same next number as the shared one.
    eng::Random before = GVGameContext::Rnd;
    const auto gold = ItemSearchHandler::GetRewardForSearchItem(HeroAt(0), prize);
    EXPECT_EQ(gold.FoundCardType, CT::GoldChest);
    EXPECT_EQ(gold.FoundGoldAmount, 40);
    EXPECT_EQ(GVGameContext::Rnd.NextUInt32(), before.NextUInt32());  // no draw
    LevelItem locked;
    locked.ItemType = GVConsts::LevelItemTypes::chest;
    locked.RequiredKeyType = 2;
    EXPECT_EQ(ItemSearchHandler::GetRewardForSearchItem(HeroAt(0), locked).FoundCardType, CT::EmptyChest);
}

TEST_F(TurnsTest, HeroesMoveByTheirDiceAndEnemiesByTheirFullPoints) {
    Build({"1 g"});
    MovementHandler::CalculateResult({party[0], level->Enemies[0]});
    int sum = 0;
    for (const auto& die : HeroAt(0).MoveDices) sum += die.Result;
    // A hero rolls one die per movement point and walks the sum, so dice of 2, 5 and 1 give 8
    // steps. The enemy in the same call gets its maximum directly.
    EXPECT_EQ(static_cast<int>(HeroAt(0).MoveDices.size()), HeroAt(0).GetMaxMovementPoints());
    EXPECT_EQ(HeroAt(0).CurrentMovementSteps(), sum);
    EXPECT_EQ(EnemyAt(0).CurrentMovementSteps(), EnemyAt(0).GetMaxMovementPoints());
}
