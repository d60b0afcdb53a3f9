/*
 * Pins down the numbers that equipment, items, spells, abilities, custom dice and a transformation
 * add up to: attack and defence dice, movement points, chances, factors and ranges. Where many
 * combinations matter, a table of cases prepares a fresh character per row and compares the
 * computed value. Effect and ItemEffect build cards that carry the values under test, so an
 * expected result can be worked out by hand from the base dice. The getters work from the present
 * state, so other tests change a field and simply ask the same character again.
 */
#include <string>

#include "CharacterFixture.h"
#include "board/LevelHelper.h"

namespace {

using H = GVConsts::HeroesTypes;
using E = GVConsts::EnemiesTypes;
using T = GVConsts::EquipCardTypes;
using S = GVConsts::SpellCardTypes;
using Attack = GVConsts::AttackTypes;

using DiceCounts = CharacterTest;

// A barbarian (default sword: 3 attack dice; default armour: 2 defence dice) prepared by a case.
struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; what they need comes
    // in through the Hero reference.
    void (*prepare)(Hero&);
    int attack;   // in game, melee, no target
    int defense;  // in game, melee
};

// The spell type is just a carrier, since its own effect is overwritten. Where the card is put
// decides how it counts: in SpellEffects it is an active effect, while in Spells it adds its bonus
// only if it is passive.
std::shared_ptr<GameCardSpell> Effect(GameCardSpellEffect effect, bool isPassive = false) {
    auto spell = std::make_shared<GameCardSpell>(S::Fire1);
    spell->Effect = effect;
    if (isPassive) spell->Target = GameCardSpell::SpellTargets::Passive;
    return spell;
}

// As with Effect, the item type does not matter, because both dice values are set by hand.
std::shared_ptr<GameCardItem> ItemEffect(int attack, int defense) {
    auto item = std::make_shared<GameCardItem>(GVConsts::ItemCardTypes::IncreaseAttackTurnA, 0);
    item->IncreaseAttackDiceOneTurn = attack;
    item->IncreaseDefenseDiceOneTurn = defense;
    return item;
}

// Sets the form directly, without naming a creature. The two values are added to the hero's base
// dice, so they may be negative: 3 attack dice with a form of -5 end at the minimum of 1.
void Transform(Hero& hero, int attack, int defense) {
    hero.IsTransformed = true;
    hero.TransformationEffect = std::make_shared<GameCardSpellEffect>();
    hero.TransformationEffect->TransformAtkValue = attack;
    hero.TransformationEffect->TransformDefValue = defense;
}

TEST_F(DiceCounts, HeroAttackAndDefenceTable) {
    const Case cases[] = {
        {"defaults", [](Hero&) {}, 3, 2},
        {"bought sword 3 replaces the default", [](Hero& h) { h.EquipItem(std::make_shared<GameCardEquipment>(T::Sword1), false); }, 3, 2},
        {"black sword", [](Hero& h) { h.EquipItem(std::make_shared<GameCardEquipment>(T::BlackSword), false); }, 5, 2},
        {"shield adds defence", [](Hero& h) { h.EquipItem(std::make_shared<GameCardEquipment>(T::Shield1), false); }, 3, 3},
        {"custom dice skip the equipment",
         [](Hero& h) {
             // Both cards are worn but not counted. Adding the sword's extra die and the shield's
             // die would give 4 and 7 instead of 3 and 6.
             h.CustomAttackDice = 3;
             h.CustomDefenseDice = 6;
             auto sword = std::make_shared<GameCardEquipment>(T::Sword1);
             sword->Effect.AttackDiceIncrease = 1;
             h.EquipItem(sword, true);
             h.EquipItem(std::make_shared<GameCardEquipment>(T::Shield1), false);
         },
         3, 6},
        {"one-turn items", [](Hero& h) { h.ItemEffects.push_back(ItemEffect(2, 1)); }, 5, 3},
        {"negative item terms are skipped", [](Hero& h) { h.ItemEffects.push_back(ItemEffect(-2, -1)); }, 3, 2},
        {"spell bonuses", [](Hero& h) { h.SpellEffects.push_back(Effect({.IncreaseDefenseDices = 2, .IncreaseAttackDices = 1})); }, 4, 4},
        {"evoked bonus counts both ways", [](Hero& h) { h.SpellEffects.push_back(Effect({.IncreaseAttackDefenseDiceEvoked = 1})); }, 4, 3},
        {"curse lowers attack", [](Hero& h) { h.SpellEffects.push_back(Effect({.IncreaseAttackDices = -1})); }, 2, 2},
        {"curse lowers defence", [](Hero& h) { h.SpellEffects.push_back(Effect({.IncreaseDefenseDices = -1})); }, 3, 1},
        {"curses stop at one die",
         [](Hero& h) { h.SpellEffects.push_back(Effect({.IncreaseDefenseDices = -4, .IncreaseAttackDices = -5})); }, 1, 1},
        {"absolute dice win over everything",
         [](Hero& h) {
             // The absolute effect sits between the two bonuses, so neither an earlier nor a later
             // one, nor the form, can shift its 2 and 1.
             h.SpellEffects.push_back(Effect({.IncreaseAttackDices = 4}));
             h.SpellEffects.push_back(Effect({.AbsoluteAttackDices = 2, .AbsoluteDefenseDices = 1}));
             h.SpellEffects.push_back(Effect({.IncreaseDefenseDices = 3}));
             Transform(h, 3, 3);
         },
         2, 1},
        {"passive abilities", [](Hero& h) { h.Spells.push_back(Effect({.IncreaseDefenseDices = 1, .IncreaseAttackDices = 2}, true)); }, 5, 3},
        {"castable spells are no passive terms", [](Hero& h) { h.Spells.push_back(Effect({.IncreaseDefenseDices = 1, .IncreaseAttackDices = 2})); }, 3, 2},
        {"transformed: form values, no items, passives only by the transformed term",
         [](Hero& h) {
             // Attack is 3 + 1 for the form - 1 for the transformed term = 3, and defence is 2 + 2
             // for the form = 4. The item's 2 and 2 and the ability's usual 2 and 1 are left out.
             h.ItemEffects.push_back(ItemEffect(2, 2));
             h.Spells.push_back(Effect({.IncreaseDefenseDices = 1, .IncreaseAttackDices = 2, .IncreaseBaseAttackValueTransformed = -1}, true));
             Transform(h, 1, 2);
         },
         3, 4},
        {"a weak form falls to one die", [](Hero& h) { Transform(h, -5, -1); }, 1, 1},
    };
    for (const auto& c : cases) {
        // A new hero per row keeps bonuses from carrying over. Both values are checked each time,
        // so a row about attack also proves that defence stayed as it was.
        Hero hero(H::barbarian);
        c.prepare(hero);
        EXPECT_EQ(hero.GetCurrentAttackDices(), c.attack) << c.name;
        EXPECT_EQ(hero.GetCurrentDefenseDices(Attack::Melee), c.defense) << c.name;
    }
}

TEST_F(DiceCounts, OutOfGameCountsOnlyEquipmentAndForm) {
    Hero hero(H::barbarian);
    hero.ItemEffects.push_back(ItemEffect(2, 2));
    hero.SpellEffects.push_back(Effect({.IncreaseDefenseDices = 2, .IncreaseAttackDices = 2}));
    hero.Spells.push_back(Effect({.IncreaseAttackDices = 1}, true));
    // The second argument is the in-game flag. With false the item, effect and ability terms drop
    // out, which leaves the 3 and 2 of the default weapon and armour.
    EXPECT_EQ(hero.GetCurrentAttackDices(nullptr, false, Attack::Melee), 3);
    EXPECT_EQ(hero.GetCurrentDefenseDices(nullptr, false, Attack::Melee), 2);
    EXPECT_EQ(hero.GetCurrentAttackDices(), 8);  // 3 + item 2 + effect 2 + ability 1
}

TEST_F(DiceCounts, LowHealthBonusAtThirtyPercent) {
    Hero hero(H::barbarian);
    // With 1000 points the limit falls exactly on 300. The limit itself still earns the bonus, 3 +
    // 2 = 5, while 301 does not.
    hero.BaseHealthPoints = 1000;
    // Replaces the whole list, so the class's own abilities cannot take part in the result.
    hero.Spells = {Effect({.IncreaseAttackDiceUnder30PctHP = 2}, true)};
    const std::pair<int, int> cases[] = {{300, 5}, {301, 3}, {0, 5}, {1000, 3}};
    for (const auto& [health, dice] : cases) {
        hero.SetCurrentHealthPoints(health);
        EXPECT_EQ(hero.GetCurrentAttackDices(), dice) << health;
    }
}

TEST_F(DiceCounts, RangedOnlyDefenceAndEvokedNeighbours) {
    Hero hero(H::barbarian);
    // Ranged-only shuts out melee alone: the 2 extra dice count against magic as well, giving 2 +
    // 2 = 4.
    hero.Spells = {Effect({.IncreaseDefenseDices = 2, .IsRangedOnly = true}, true)};
    EXPECT_EQ(hero.GetCurrentDefenseDices(Attack::Melee), 2);
    EXPECT_EQ(hero.GetCurrentDefenseDices(Attack::Ranged), 4);
    EXPECT_EQ(hero.GetCurrentDefenseDices(Attack::Magic), 4);

    hero.Spells = {Effect({.IncreaseDefenseAttackDicesNearEvoked = 1}, true)};
    // With the hook empty, the hero counts as having no evoked neighbour. Once the hook says yes,
    // attack and defence each gain 1.
    EXPECT_EQ(hero.GetCurrentAttackDices(), 3);  // no board
    CharacterServices::IsNextToEvokedCreature = [](const LevelCharacter&) { return true; };
    EXPECT_EQ(hero.GetCurrentAttackDices(), 4);
    EXPECT_EQ(hero.GetCurrentDefenseDices(Attack::Melee), 3);
}

TEST_F(DiceCounts, BackstabFromBehind) {
    Hero assassin(H::assassin);
    auto blade = std::make_shared<GameCardEquipment>(T::Blade1);
    blade->Effect.BackstabAttackDiceIncrease = 2;
    assassin.EquipItem(blade, true);
    // Taken without a target, so it holds no backstab bonus and serves as the base for both
    // comparisons below.
    const int plain = assassin.GetCurrentAttackDices();
    assassin.Row = 8;
    assassin.Col = 8;
    Enemy target(E::orc_warrior);
    target.Row = 8;
    target.Col = 10;
    // The target looks along the line from the assassin's square to its own, so it looks away and
    // shows its back. Turned by 180 degrees it faces the assassin, and the 2 extra dice are gone.
    target.SpriteRotation = static_cast<float>(LevelHelper::GetCharacterRotation(8, 8, 8, 10));
    EXPECT_TRUE(assassin.IsBackStabbing(&target));
    EXPECT_EQ(assassin.GetCurrentAttackDices(&target, Attack::Melee), plain + 2);
    target.SpriteRotation += 180;
    EXPECT_FALSE(assassin.IsBackStabbing(&target));
    EXPECT_EQ(assassin.GetCurrentAttackDices(&target, Attack::Melee), plain);
    // No target means no backstab, so callers may ask without checking first.
    EXPECT_FALSE(assassin.IsBackStabbing(nullptr));
}

TEST_F(DiceCounts, EnemiesWithEffectsAndCustomDice) {
    Enemy ogre(E::ogre);  // 2 attack, 3 defence
    // The curse takes one die from each: 2 - 1 = 1 for attack and 3 - 1 = 2 for defence.
    ogre.SpellEffects.push_back(Effect({.IncreaseDefenseDices = -1, .IncreaseAttackDices = -1}));  // a curse
    EXPECT_EQ(ogre.GetCurrentAttackDices(), 1);
    EXPECT_EQ(ogre.GetCurrentDefenseDices(Attack::Melee), 2);
    ogre.CustomDefenseDice = 5;
    // Custom dice replace the base value but not the effects: 5 - 1 = 4.
    EXPECT_EQ(ogre.GetCurrentDefenseDices(Attack::Melee), 4);
}

TEST_F(DiceCounts, MovementPoints) {
    struct MoveCase {
        const char* name;
        int base;
        std::vector<GameCardSpellEffect> effects;
        // 0 leaves the goblin's equipment as it is.
        int decreaseByEquipment;
        int expected;
    };
    // Doubling is applied once per effect: 3 becomes 6, then 12. A percentage is first turned into
    // whole steps, with halves rounded to the even number, and then subtracted: half of 5 is 2.5,
    // so 2 go and 3 stay; half of 7 is 3.5, so 4 go and 3 stay; 80 percent of 7 is 5.6, so 6 go
    // and 1 stays. In the first mixed row, 4 doubles to 8 and loses 4.
    const MoveCase cases[] = {
        {"base", 4, {}, 0, 4},
        {"double then half", 4, {{.IsDoubleMovementDices = true, .DecreaseMovementPct = 50}}, 0, 4},
        {"doubling per effect", 3, {{.IsDoubleMovementDices = true}, {.IsDoubleMovementDices = true}}, 0, 12},
        {"equipment never below one", 1, {}, 1, 1},
        {"half of 5 rounds to even", 5, {{.DecreaseMovementPct = 50}}, 0, 3},
        {"half of 7 rounds to even", 7, {{.DecreaseMovementPct = 50}}, 0, 3},
        {"web of 80 percent", 7, {{.DecreaseMovementPct = 80}}, 0, 1},
        {"steps added and taken", 6, {{.IncreaseMovementStepsCount = 2}, {.DecreaseMovementSteps = 3}}, 0, 5},
    };
    for (const auto& c : cases) {
        Enemy goblin(E::goblin_warrior);
        goblin.BaseMovePoints = c.base;
        for (const auto& effect : c.effects) goblin.SpellEffects.push_back(Effect(effect));
        // Changes the card the goblin was created with, so it relies on Equipments not being
        // empty. Here 1 - 1 would be 0, and the result is held at 1.
        if (c.decreaseByEquipment) goblin.Equipments[0]->Effect.DecreaseMovementCount = c.decreaseByEquipment;
        EXPECT_EQ(goblin.GetMaxMovementPoints(), c.expected) << c.name;
    }

    Hero druid(H::druid);
    druid.EquipItem(std::make_shared<GameCardEquipment>(T::Accessories3), false);  // +1 movement die
    druid.Spells.push_back(Effect({.IncreaseMovementStepsCount = 1}, true));
    EXPECT_EQ(druid.GetMaxMovementPoints(), 4);
    druid.IsTransformed = true;
    druid.TransformationEffect = std::make_shared<GameCardSpellEffect>();
    druid.TransformationEffect->TransformMovementValue = -1;
    // The form's -1 brings the 4 from before down to 3.
    EXPECT_EQ(druid.GetMaxMovementPoints(), 3);
}

TEST_F(DiceCounts, ChancesAndFactors) {
    Hero hero(H::barbarian);
    EXPECT_FLOAT_EQ(hero.GetCurrentLuckFactor(), 0.0f);
    EXPECT_FLOAT_EQ(hero.GetCurrentGoldFactor(), 1.0f);
    EXPECT_FLOAT_EQ(hero.GetAttackStunPct(), 0.0f);
    EXPECT_EQ(hero.GetCurrentAttackRange(), 5);
    EXPECT_EQ(hero.GetCurrentProjectile(), "ProjectileChaos");

    // The three sources are filled on purpose: a worn card, an active effect and a passive
    // ability. A getter that forgets one of them gives a smaller sum below.
    hero.EquipItem(std::make_shared<GameCardEquipment>(T::LightRune), false);  // luck 15, gold 15
    hero.Equipments.front()->Effect.TargetSkipTurnPct = 20;
    hero.Equipments.front()->Effect.IncreaseDodgePct = 5;
    hero.SpellEffects.push_back(Effect({.IncreaseDodgePct = 10, .IncreaseMissPct = 4, .IncreaseCriticalPct = 7}));
    hero.Spells.push_back(Effect({.IncreaseDisarmGoldFactor = 50, .IncreaseDisarmTrapDiceCount = 1,
                                  .DealPctDamageToNear = 30, .IncreaseDodgePct = 1, .IncreaseMissPct = -3,
                                  .IncreaseCriticalPct = 2}, true));
    // Percentages become fractions. Luck starts at 0, so 15 gives 0.15; gold is a multiplier
    // starting at 1, so 15 gives 1.15. The disarm gold factor works like gold: 50 gives 1.5.
    EXPECT_FLOAT_EQ(hero.GetCurrentLuckFactor(), 0.15f);
    EXPECT_FLOAT_EQ(hero.GetCurrentGoldFactor(), 1.15f);
    EXPECT_FLOAT_EQ(hero.GetAttackStunPct(), 20.0f);
    // 5 from the card, 10 from the effect and 1 from the ability.
    EXPECT_EQ(hero.GetDodgePct(), 16);
    EXPECT_EQ(hero.GetCriticalPct(), 9);
    // The ability's -3 does not lower the chance; the effect's 4 stands.
    EXPECT_EQ(hero.GetMissPct(), 4);
    EXPECT_EQ(hero.GetDamageToNearPct(), 30);
    EXPECT_EQ(hero.GetCurrentDisarmTrapDiceCount(), 3);
    EXPECT_FLOAT_EQ(hero.GetDisarmTrapsGoldFactor(), 1.5f);
}

TEST_F(DiceCounts, WeaponSoundsRangesAndAttackKinds) {
    Hero wizard(H::wizard);
    // Puts the wand on, which the range and projectile checks rely on.
    wizard.InitForNewGame(true);  // wears the default wand
    EXPECT_EQ(wizard.GetCurrentAttackRange(), 2);
    EXPECT_EQ(wizard.GetCurrentProjectile(), "ProjectileFire");
    // A ranged attack needs an action left as well as a suitable weapon: the same wand is allowed
    // with 1 action and refused with 0.
    wizard.SetCurrentAttackOrSearchActions(1);
    EXPECT_TRUE(wizard.IsAttackRangedAllowed());
    EXPECT_FALSE(wizard.IsAttackDiagonalAllowed());
    wizard.SetCurrentAttackOrSearchActions(0);
    EXPECT_FALSE(wizard.IsAttackRangedAllowed());

    Hero archer(H::barbarian);
    // A sword card turned into a bow by hand, so the sub-category and the sound are known. The
    // flag of GetWeaponSfx then picks between the common melee sound and the card's own.
    auto bow = std::make_shared<GameCardEquipment>(T::Sword1);
    bow->EquipmentSubCategory = GVConsts::EquipSubCategories::Bow;
    bow->SfxName = "sfx-attack-arrow";
    archer.EquipItem(bow, true);
    EXPECT_EQ(archer.GetWeaponSfx(false), "sfx-attack-melee1");
    EXPECT_EQ(archer.GetWeaponSfx(true), "sfx-attack-arrow");
    // In another form the weapon no longer decides the sound, even with the flag set, and the hurt
    // and death sounds become a monster's.
    archer.IsTransformed = true;
    EXPECT_EQ(archer.GetWeaponSfx(true), "sfx-attack-melee1");
    EXPECT_EQ(archer.GetHurtSfx(), "sfx-char-monster-hurt1");
    EXPECT_EQ(archer.GetDeathSfx(), "sfx-char-monster-die7");

    Enemy troll(E::evo_troll);
    EXPECT_TRUE(troll.IsAttackDiagonalAllowed());  // even without actions
}

TEST_F(DiceCounts, CastableSpellsAndKeys) {
    Hero hero(H::barbarian);  // Barbarian1 passive, Barbarian2 castable
    auto names = [](const LevelCharacter::SpellList& spells) {
        std::vector<S> types;
        for (const auto& spell : spells) types.push_back(spell->SpellType);
        return types;
    };
    EXPECT_EQ(names(hero.GetCastableSpells(false)), (std::vector<S>{S::Barbarian2}));
    // With true the passive spells are listed too, but after the castable ones, although
    // Barbarian1 comes first in Spells.
    EXPECT_EQ(names(hero.GetCastableSpells(true)), (std::vector<S>{S::Barbarian2, S::Barbarian1}));
    hero.IsTransformed = true;
    // A transformed hero is offered nothing but the way back, even when passive spells are asked
    // for.
    EXPECT_EQ(names(hero.GetCastableSpells(true)), (std::vector<S>{S::ReturnToNormalForm}));
    EXPECT_FALSE(hero.HasSpaceForMoreItems());

    // The item type plays no part; the lookup goes by KeyType, where -1 fits any lock.
    auto key = [](int type) {
        auto item = std::make_shared<GameCardItem>(GVConsts::ItemCardTypes::EmptyChest, 0);
        item->KeyType = type;
        return item;
    };
    hero.Items = {key(-1), key(2), key(1)};
    EXPECT_EQ(hero.GetItemByRequiredKey(1), hero.Items[2]);  // the exact key over an earlier universal one
    // No item has key 3, so the universal one is used. Without it, as in the last check, the
    // lookup gives null.
    EXPECT_EQ(hero.GetItemByRequiredKey(3), hero.Items[0]);
    hero.Items = {key(2)};
    EXPECT_EQ(hero.GetItemByRequiredKey(3), nullptr);
}

} // namespace
