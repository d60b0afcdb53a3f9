/*
 * Keeps the rule values, targeting, animation and sounds of the built-in spells in one constant
 * table, and builds lists of spell cards from it. InitSpell looks up the row for a card's type and
 * writes it onto the card. The list functions work the other way round: they choose spell types by
 * category, enemy kind or hero, and MakeSpells turns those types into new cards. The table is the
 * only state here and is never changed after it is built, so the lists differ only by the
 * arguments passed in.
 */
#include "core/cards/GameCardSpellHelper.h"

#include <string>

#include "core/cards/GameCardSpell.h"

namespace {

using T = GVConsts::SpellCardTypes;
using Target = GameCardSpell::SpellTargets;
using Area = GameCardSpell::SpellAreas;
using Length = GameCardSpell::SpellLengths;
using Effect = GameCardSpellEffect;
using Enemy = GVConsts::EnemiesTypes;
using Category = GVConsts::SpellCategories;

// One line of the spell table. The rows fill these members by position, so the order here has to
// match the column order in Rows(). Two neighbours of the same type, such as AreaSize and
// LengthTurns or SfxPre and SfxPost, can be swapped without a compile error, and the spells would
// then silently get each other's values.
struct SpellRow {
    T Type;
    Target SpellTarget;
    Area SpellArea;
    Length SpellLength;
    // Zero in the rows that target Self or Passive and in those with a Melee area; the other Enemy
    // and Ally rows give a positive size.
    int AreaSize;
    // Positive just in the rows with Length::Turns and zero in the others. A summoned creature or
    // a transformation counts its turns inside Values instead: Evoker1 is Immediate with 0 here,
    // while its effect carries EvokeCreatureTurns = 10.
    int LengthTurns;
    Effect Values;
    // Not derivable from the target or the length, so each row states it: Poison1 and Poison2 both
    // hit an enemy for a number of turns, yet the first is Remove and the second Keep.
    bool RemoveAtEndTurn;
    const char* Projectile;
    const char* Animation;
    std::vector<std::string> TargetEffects;
    const char* SfxPre;
    const char* SfxPost;
    float SfxDelay;
    // A percentage, set above zero only in the Chaos rows (30 to 70); the spells in the hero
    // categories carry 0.
    int AIChancePct;
};

// Builds the effect of a summoning row. The count comes first here, although the struct declares
// the creature type first; the initialisers must follow the struct's order to compile. Fields not
// named keep their defaults, so EvokedCreatureLevel stays 0. Evoke(2, Enemy::darkknight, 4) gives
// two creatures of that type with 4 turns.
Effect Evoke(int count, Enemy creature, int turns) {
    return {.EvokeEnemyType = creature, .EvokeCreaturesCount = count, .EvokeCreatureTurns = turns};
}

// Builds the effect of a shape-changing row. The four numbers are plain ints, so mixing up their
// order compiles unnoticed. Negative values are allowed: Transform(Enemy::transf_leopard, -1, 2,
// 1, 5) stores attack -1, defense 2, movement 1 and 5 turns. TransformHPValue is not set and stays
// 0.
Effect Transform(Enemy creature, int attack, int defense, int movement, int turns) {
    return {.IsTransformToCreature = true, .TransformToCreatureType = creature, .TransformAtkValue = attack,
            .TransformDefValue = defense, .TransformMovementValue = movement, .TransformTurns = turns};
}

// Readable names for the end-turn column, where a bare true or false would be hard to tell apart
// in such wide rows.
constexpr bool Remove = true;
constexpr bool Keep = false;
// Fills a text column that has nothing to name. It is an empty string and not a null pointer, so
// the text columns of every row point at a valid string.
constexpr const char* no = "";

// clang-format off
const std::vector<SpellRow>& Rows() {
    // Built once, on the first call, and shared by later calls; the language makes that first
    // construction thread-safe. Being local, it also does not depend on the order in which global
    // objects of other source files are initialised. Effects use named fields, which must appear
    // in the order GameCardSpellEffect declares them. A field left out keeps its default, so
    // EvokeEnemyType reads goblin_warrior even in rows that summon nothing; there
    // EvokeCreaturesCount is 0.
    static const std::vector<SpellRow> rows = {
        // type           target / area / length                          size turns  effect                                                      end-turn projectile        animation       target effects                                   sounds pre / post (delay)                    AI %
        {T::Fire1,      Target::Enemy, Area::Single, Length::Immediate,        4, 0, {.DirectDamage = 3, .DirectDamageDicesDefense = 3},        Keep,   "ProjectileFire", "SpellAttack1", {},                                           no, "sfx-spell-fireball", 0.4f, 0},
        {T::Fire2,      Target::Enemy, Area::Single, Length::Turns,            3, 2, {.DirectDamage = 1},                                       Keep,   no, "SpellCast1",   {"EffectRitualFire"},                          no, "sfx-spell-burn1", 0.15f, 0},
        {T::Fire3,      Target::Ally, Area::Single, Length::UntilHurt,         3, 0, {.AbsoluteAttackDices = 5, .AbsoluteDefenseDices = 1},     Keep,   no, "SpellCast3",   {"EffectBerserk", "EffectRitualAttack"},       no, "sfx-spell-buff1", 0.15f, 0},
        {T::Water1,     Target::Ally, Area::Single, Length::Turns,             2, 4, {.IncreaseDefenseDices = 1},                               Keep,   no, "SpellCast1",   {"EffectShield", "EffectRitualHeal"},          no, "sfx-spell-buff1", 0.15f, 0},
        {T::Water2,     Target::Ally, Area::Range, Length::Immediate,          2, 0, {.IncreaseLifePointsDirect = 2},                           Keep,   no, "SpellCast2",   {"EffectRitualHeal"},                          no, "sfx-spell-buff4", 0.5f, 0},
        {T::Water3,     Target::Ally, Area::Range, Length::Turns,              3, 2, {.IsDoubleMovementDices = true},                           Keep,   no, "SpellCast4",   {"EffectRitualBless"},                         no, "sfx-spell-buff1", 0.2f, 0},
        {T::Air1,       Target::Ally, Area::Range, Length::Turns,              2, 5, {.IsPassOverTraps = true},                                 Keep,   no, "SpellCast3",   {"EffectRitualBless"},                         no, "sfx-spell-buff2", 0.2f, 0},
        {T::Air2,       Target::Ally, Area::Single, Length::Immediate,         3, 0, {.IncreaseAttackActions = 2},                              Keep,   no, "SpellCast1",   {"EffectBerserk", "EffectRitualAttack"},       no, "sfx-spell-buff4", 0.15f, 0},
        {T::Air3,       Target::Enemy, Area::Range, Length::Turns,             4, 2, {.DecreaseMovementPct = 80},                               Remove, no, "SpellCast3",   {"EffectWebTrap"},                             no, "sfx-spell-buff5", 0.2f, 0},
        {T::Nature1,    Target::Ally, Area::Single, Length::Turns,             3, 3, {.DefendNextAttacks = 1},                                  Keep,   no, "SpellCast1",   {"EffectRitualBless", "EffectHolyDefense"},    no, "sfx-spell-buff3", 0.3f, 0},
        {T::Nature2,    Target::Ally, Area::Single, Length::Turns,             3, 2, {.IsDoubleDamage = true},                                  Keep,   no, "SpellCast1",   {"EffectRitualFire", "EffectBite"},            no, "sfx-spell-buff1", 0.3f, 0},
        {T::Nature3,    Target::Ally, Area::Range, Length::Turns,              2, 3, {.IsImmuneToMagic = true},                                 Keep,   no, "SpellCast4",   {"EffectRitualShield"},                        no, "sfx-spell-buff5", 0.2f, 0},
        {T::Poison1,    Target::Enemy, Area::Single, Length::Turns,            3, 1, {.IsSkippingTurn = true},                                  Remove, no, "SpellCast3",   {"EffectRitualZombie"},                        no, "sfx-spell-buff5", 0.2f, 0},
        {T::Poison2,    Target::Enemy, Area::Single, Length::Turns,            3, 2, {.AbsoluteDefenseDices = 1},                               Keep,   no, "SpellCast1",   {"EffectPoisonSmoke"},                         no, "sfx-spell-buff2", 0.3f, 0},
        {T::Poison3,    Target::Enemy, Area::Single, Length::Turns,            3, 2, {.AbsoluteAttackDices = 1},                                Remove, no, "SpellCast1",   {"EffectSlimeSplat"},                          no, "sfx-spell-buff7", 0.3f, 0},
        {T::Barbarian1, Target::Passive, Area::Single, Length::Passive,        0, 0, {.IncreaseAttackDiceUnder30PctHP = 1},                     Keep,   no, no,             {},                                            no, no, 0, 0},
        {T::Barbarian2, Target::Self, Area::Single, Length::Turns,             0, 3, {.IncreaseAttackDices = 1},                                Keep,   no, "SpellCast1",   {"EffectBerserk", "EffectRitualAttack"},       "sfx-spell-buff5", "sfx-spell-warcry2", 0.2f, 0},
        {T::Dwarf1,     Target::Passive, Area::Single, Length::Passive,        0, 0, {.IncreaseDisarmTrapDiceCount = 2},                        Keep,   no, no,             {},                                            no, no, 0, 0},
        {T::Dwarf2,     Target::Self, Area::Single, Length::UntilEnemyVisible, 0, 0, {.IncreaseDefenseDices = 1},                               Keep,   no, "SpellCast1",   {"EffectHolyDefense"},                         "sfx-spell-buff1", "sfx-spell-warcry1", 0.2f, 0},
        {T::Evoker1,    Target::Self, Area::Single, Length::Immediate,         0, 0, Evoke(1, Enemy::evo_troll, 10),                            Keep,   no, "SpellCast3",   {"EffectRitualRedLight"},                      no, "sfx-spell-summon1", 0.3f, 0},
        {T::Evoker2,    Target::Self, Area::Single, Length::Immediate,         0, 0, Evoke(1, Enemy::evo_minotaur, 6),                          Keep,   no, "SpellCast3",   {"EffectRitualRedLight"},                      no, "sfx-spell-summon1", 0.3f, 0},
        {T::Evoker3,    Target::Self, Area::Single, Length::Immediate,         0, 0, Evoke(1, Enemy::evo_golem, 6),                             Keep,   no, "SpellCast3",   {"EffectRitualRedLight"},                      no, "sfx-spell-summon1", 0.3f, 0},
        {T::Druid1,     Target::Self, Area::Single, Length::Immediate,         0, 0, Transform(Enemy::transf_wolf, 1, 1, 1, 8),                 Keep,   no, "SpellCast1",   {"EffectRitualBlueLight"},                     "sfx-spell-buff4", no, 0, 0},
        {T::Druid2,     Target::Self, Area::Single, Length::Immediate,         0, 0, Transform(Enemy::transf_leopard, -1, 2, 1, 5),             Keep,   no, "SpellCast1",   {"EffectRitualSunLight"},                      "sfx-spell-buff2", no, 0, 0},
        {T::Druid3,     Target::Self, Area::Single, Length::Immediate,         0, 0, Transform(Enemy::transf_lizard, 2, -1, -1, 5),             Keep,   no, "SpellCast1",   {"EffectRitualSunLight"},                      "sfx-spell-buff2", no, 0, 0},
        {T::Assassin1,  Target::Enemy, Area::Melee, Length::Immediate,         0, 0, {.DirectDamage = 3, .DirectDamageDicesDefense = 2},        Keep,   no, "PowerAttack2", {},                                            "sfx-spell-swoosh3", no, 0, 0},
        {T::Assassin2,  Target::Enemy, Area::Single, Length::Turns,            3, 2, {.IsSkippingTurn = true},                                  Remove, no, "PowerAttack1", {"EffectRitualCurse"},                         "sfx-spell-buff1", no, 0, 0},
        {T::Paladin1,   Target::Ally, Area::Single, Length::Immediate,         3, 0, {.IncreaseLifePointsDirect = 5},                           Keep,   no, "SpellCast2",   {"EffectRitualHeal"},                          no, "sfx-spell-buff3", 0.3f, 0},
        {T::Paladin2,   Target::Ally, Area::Range, Length::Immediate,          3, 0, {.IncreaseLifePointsDirect = 2},                           Keep,   no, "SpellCast2",   {"EffectRitualHeal"},                          no, "sfx-spell-buff4", 0.3f, 0},
        {T::Paladin3,   Target::Ally, Area::Range, Length::Turns,              2, 3, {.IncreaseDefenseDices = 1},                               Keep,   no, "SpellCast1",   {"EffectRitualBless", "EffectHolyDefense"},    no, "sfx-spell-buff2", 0.3f, 0},
        {T::Chaos1,     Target::Self, Area::Single, Length::Immediate,         0, 0, Evoke(2, Enemy::darkknight, 4),                            Keep,   no, "SpellCast1",   {"EffectRitualBlueLight"},                     no, "sfx-spell-summon1", 0.4f, 70},
        {T::Chaos2,     Target::Enemy, Area::Range, Length::Turns,             3, 1, {.IncreaseDefenseDices = -1},                              Keep,   no, "SpellCast1",   {"EffectRitualCurse"},                         no, "sfx-spell-buff5", 0.4f, 60},
        {T::Chaos3,     Target::Ally, Area::Range, Length::Turns,              3, 2, {.IncreaseAttackDices = 1},                                Keep,   no, "SpellCast3",   {"EffectBerserk", "EffectRitualAttack"},       no, "sfx-spell-buff1", 0.15f, 60},
        {T::Chaos4,     Target::Enemy, Area::Range, Length::Turns,             3, 2, {.DecreaseMovementSteps = 1},                              Keep,   no, "SpellCast2",   {"EffectRitualZombie"},                        no, "sfx-spell-buff5", 0.15f, 50},
        {T::Chaos5,     Target::Ally, Area::Range, Length::Turns,              2, 2, {.IncreaseAttackDices = 1},                                Keep,   no, "SpellCast1",   {"EffectRitualBless", "EffectWeaponBreak"},    no, "sfx-spell-buff1", 0.3f, 30},
        {T::Chaos6,     Target::Enemy, Area::Range, Length::Turns,             2, 1, {.IncreaseAttackDices = -1},                               Remove, no, "SpellCast2",   {"EffectNegative"},                            no, "sfx-spell-buff2", 0.4f, 50},
        {T::Chaos7,     Target::Enemy, Area::Melee, Length::Immediate,         0, 0, {.DirectDamage = 4, .DirectDamageDicesDefense = 3},        Keep,   no, "PowerAttack1", {},                                            no, "sfx-spell-swoosh1", 0.15f, 60},
        // Turns a transformed hero back; it names no creature.
        {T::ReturnToNormalForm, Target::Self, Area::Single, Length::Immediate, 0, 0, {.IsTransformToCreature = true},                          Keep,   no, "SpellCast1",   {"EffectRitualSunLight"},                      no, "sfx-spell-buff4", 0, 0},
    };
    // Returned by reference, so a lookup copies no rows; the reference stays valid because the
    // static table outlives the call.
    return rows;
}
// clang-format on

GameCardSpellHelper::SpellList MakeSpells(const std::vector<T>& types) {
    // Makes one separate card per entry and keeps the order of the types. A type listed twice
    // yields two independent cards, and an empty list yields an empty result.
    GameCardSpellHelper::SpellList spells;
    for (const T type : types) spells.push_back(std::make_shared<GameCardSpell>(type));
    return spells;
}

}  // namespace

// Needs SpellType to be set beforehand, since that is the only member it reads to choose the row.
// Calling it again on a card that was changed in play puts the table values back into the members
// assigned below and leaves the rest of the card alone.
void GameCardSpellHelper::InitSpell(GameCardSpell& spell) {
    for (const auto& row : Rows()) {
        // A linear search in which the first match wins, so a second row for the same type would
        // have no effect. When no row matches, the loop ends without touching the card and without
        // reporting anything; a new spell type therefore needs its row as well as its enum value.
        if (row.Type != spell.SpellType) continue;
        spell.Target = row.SpellTarget;
        spell.Area = row.SpellArea;
        spell.Length = row.SpellLength;
        spell.AreaSize = row.AreaSize;
        spell.LengthTurns = row.LengthTurns;
        // Assigns the effect as a whole, so values from an earlier effect do not linger: fields
        // the row does not mention arrive as zero or false.
        spell.Effect = row.Values;
        spell.IsRemoveAtEndTurn = row.RemoveAtEndTurn;
        spell.ProjectileParticle = row.Projectile;
        spell.CharAnimation = row.Animation;
        spell.TargetEffects = row.TargetEffects;
        spell.SfxPreName = row.SfxPre;
        spell.SfxPostName = row.SfxPost;
        spell.SfxDelay = row.SfxDelay;
        spell.AIChancePct = row.AIChancePct;
        // Stops at the matching row; the remaining rows cannot apply to this card.
        return;
    }
}

// The single place that ties categories to spell types. A table row alone does not put a spell
// into any category list; its type has to be added here too. The order written here is the order
// of the cards in the lists built from it.
std::vector<GVConsts::SpellCardTypes> GameCardSpellHelper::SpellTypesOf(GVConsts::SpellCategories spellCategory) {
    switch (spellCategory) {
        case Category::fire: return {T::Fire1, T::Fire2, T::Fire3};
        case Category::nature: return {T::Nature1, T::Nature2, T::Nature3};
        case Category::air: return {T::Air1, T::Air2, T::Air3};
        case Category::water: return {T::Water1, T::Water2, T::Water3};
        case Category::poison: return {T::Poison1, T::Poison2, T::Poison3};
        // Barbarian, dwarf and assassin have two spells where the other hero categories have
        // three, so callers should not assume a fixed length. For barbarian and dwarf the first
        // one is a passive spell.
        case Category::barbarian: return {T::Barbarian1, T::Barbarian2};
        case Category::dwarf: return {T::Dwarf1, T::Dwarf2};
        case Category::paladin: return {T::Paladin1, T::Paladin2, T::Paladin3};
        case Category::druid: return {T::Druid1, T::Druid2, T::Druid3};
        case Category::assassin: return {T::Assassin1, T::Assassin2};
        case Category::evoker: return {T::Evoker1, T::Evoker2, T::Evoker3};
        // The full set of enemy spells. GetEnemySpells hands out parts of this set by naming the
        // types itself, so a change here does not reach the individual enemy kinds.
        case Category::enemy: return {T::Chaos1, T::Chaos2, T::Chaos3, T::Chaos4, T::Chaos5, T::Chaos6, T::Chaos7};
        // The way back from a transformation is kept apart from the druid's list, so asking for
        // the druid category does not return it.
        case Category::others: return {T::ReturnToNormalForm};
    }
    // Reached only by a value that matches none of the cases. Because the switch has no default, a
    // compiler that checks enum coverage can warn when a new category is not handled above.
    return {};
}

// Builds new cards on each call, so two calls with the same category share no card objects.
GameCardSpellHelper::SpellList GameCardSpellHelper::GetSpellsByCategory(GVConsts::SpellCategories spellCategory) {
    return MakeSpells(SpellTypesOf(spellCategory));
}

// Picks spells by enemy kind and not by category. Each Chaos type belongs to exactly one kind
// here; troll_wizard, for example, gets Chaos3 and Chaos4, whose rows give AI chances of 60 and
// 50.
GameCardSpellHelper::SpellList GameCardSpellHelper::GetEnemySpells(GVConsts::EnemiesTypes enemyType) {
    switch (enemyType) {
        case Enemy::deadwarrior: return MakeSpells({T::Chaos5});
        case Enemy::troll_wizard: return MakeSpells({T::Chaos3, T::Chaos4});
        case Enemy::skeleton_wizard: return MakeSpells({T::Chaos1, T::Chaos2});
        case Enemy::cyclops: return MakeSpells({T::Chaos6});
        case Enemy::daemon: return MakeSpells({T::Chaos7});
        // Any other kind has no spells, which is a normal result and not an error. A new
        // spell-casting enemy stays without spells until it gets a case above.
        default: return {};
    }
}

// Joins the fixed category's cards with those of the chosen ones. With evoker fixed, one free
// category and fire chosen, the result is Evoker1 to Evoker3 followed by Fire1 to Fire3, six cards
// in all. With neither a fixed nor a free category the list is empty.
GameCardSpellHelper::SpellList GameCardSpellHelper::GetHeroSpells(
    std::optional<GVConsts::SpellCategories> fixedCategory, int freeSpellCategories,
    const std::vector<GVConsts::SpellCategories>& chosenCategories) {
    SpellList spells;
    if (fixedCategory) spells = GetSpellsByCategory(*fixedCategory);
    // The number acts as a switch only: above zero, every chosen category is added, whatever the
    // count; at zero or below, the chosen categories are ignored even if the list has entries.
    if (freeSpellCategories > 0)
        for (const auto category : chosenCategories) {
            auto more = GetSpellsByCategory(category);
            // Appends shared pointers, so the result keeps the same cards alive after the
            // temporary list is gone. A category that is chosen twice, or is also the fixed one,
            // contributes a second set of cards.
            spells.insert(spells.end(), more.begin(), more.end());
        }
    return spells;
}
