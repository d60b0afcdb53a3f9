/*
 * Holds the kinds table and turns its rows into enemy values, equipment cards and names.
 * GetEnemyStats is the one way into the table; the statistics and both cards go through it and
 * cope with a kind that has no row. Health, movement and gold go straight onto the enemy, whereas
 * attack and defence dice reach it only through its weapon and armour cards. InstallCardRules
 * closes the circle by building a temporary Enemy, which itself draws on this table, to answer
 * questions from the card texts.
 */
#include "characters/EnemyStatsHelper.h"

#include <array>

#include "characters/Enemy.h"
#include "core/cards/CardRules.h"
#include "core/lang/GRes.h"
#include "core/cards/GameCardEquipment.h"

namespace {

using E = GVConsts::EnemiesTypes;

// Health, movement squares, gold, attack and defence dice, ranged attack and sounds, in enumeration order.
const std::array<EnemyStatsHelper::EnemyStats, 19> kEnemies = {{
    {E::goblin_warrior, 1, 10, 8, 2, 1, "", 0, "sfx-attack-melee3", "sfx-game-steps-hum4", "sfx-char-monster-hurt5", "sfx-char-monster-die4"},
    {E::goblin_archer, 1, 10, 8, 2, 1, "ProjectileArrow", 3, "sfx-attack-arrow", "sfx-game-steps-hum4", "sfx-char-monster-hurt5", "sfx-char-monster-die4"},
    {E::skeleton_warrior, 1, 6, 10, 2, 2, "", 0, "sfx-attack-melee1", "sfx-game-steps-hum6", "sfx-char-monster-hurt1", "sfx-char-monster-die9"},
    {E::orc_warrior, 1, 8, 15, 3, 2, "", 0, "sfx-attack-melee4", "sfx-game-steps-monster1", "sfx-char-monster-hurt2", "sfx-char-monster-die7"},
    {E::orc_archer, 1, 8, 15, 3, 2, "ProjectileArrow", 4, "sfx-attack-arrow", "sfx-game-steps-monster1", "sfx-char-monster-hurt2", "sfx-char-monster-die7"},
    {E::deadwarrior, 1, 5, 15, 2, 3, "", 0, "sfx-attack-melee4", "sfx-game-steps-hum2", "sfx-char-monster-hurt4", "sfx-char-monster-die7"},
    {E::troll_warrior, 2, 4, 20, 3, 4, "", 0, "sfx-attack-melee2", "sfx-game-steps-hum2", "sfx-char-monster-hurt1", "sfx-char-monster-die9"},
    {E::troll_wizard, 2, 8, 20, 1, 2, "ProjectileGreenFire", 4, "sfx-attack-wand-std", "sfx-game-steps-hum2", "sfx-char-monster-hurt1", "sfx-char-monster-die9"},
    {E::ifrit, 1, 10, 20, 3, 2, "", 0, "sfx-attack-melee6", "sfx-game-steps-monster1", "sfx-char-monster-hurt2", "sfx-char-monster-die2"},
    {E::helldog, 2, 6, 25, 3, 3, "", 0, "sfx-attack-melee6", "sfx-game-steps-monster1", "sfx-char-monster-hurt1", "sfx-char-monster-die2"},
    {E::darkknight, 3, 6, 25, 3, 2, "", 0, "sfx-attack-melee4", "sfx-game-steps-hum7", "sfx-char-monster-hurt1", "sfx-char-male-die1"},
    {E::ogre, 2, 7, 40, 2, 3, "", 0, "sfx-attack-melee4", "sfx-game-steps-monster1", "sfx-char-monster-hurt6", "sfx-char-monster-die2"},
    {E::skeleton_wizard, 3, 7, 40, 4, 4, "ProjectileDarkness", 5, "sfx-attack-wand-std", "sfx-game-steps-hum2", "sfx-char-monster-hurt1", "sfx-char-monster-die9"},
    {E::cyclops, 4, 4, 50, 5, 4, "", 0, "sfx-attack-melee2", "sfx-game-steps-monster1", "sfx-char-monster-hurt2", "sfx-char-monster-die3"},
    {E::chaos_lord, 3, 7, 75, 4, 4, "", 0, "sfx-attack-melee2", "sfx-game-steps-hum5", "sfx-char-male-hurt4", "sfx-char-male-die1"},
    {E::daemon, 3, 6, 90, 4, 5, "", 0, "sfx-attack-melee3", "sfx-game-steps-monster1", "sfx-char-monster-hurt2", "sfx-char-monster-die6"},
    {E::evo_troll, 1, 7, 0, 2, 1, "", 0, "sfx-attack-melee4", "sfx-game-steps-hum7", "sfx-char-monster-hurt7", "sfx-char-monster-die7"},
    {E::evo_minotaur, 2, 6, 0, 2, 2, "", 0, "sfx-attack-melee7", "sfx-game-steps-hum3", "sfx-char-monster-hurt1", "sfx-char-monster-die6"},
    {E::evo_golem, 3, 5, 0, 3, 2, "", 0, "sfx-attack-melee4", "sfx-game-steps-monster1", "sfx-char-monster-hurt2", "sfx-char-monster-die3"},
}};

// Here 0 means "not set yet", which makes a second call harmless: values filled the first time are
// left alone. The evo kinds have 0 gold in the table and so stay at 0 unless the level data gives
// them some.
void SetWhenZero(int& value, int tableValue) {
    if (value == 0) value = tableValue;
}

// A card of the kind's weapon or armour: the dice, the attack sound and the ranged values on both.
std::shared_ptr<GameCardEquipment> EnemyCard(E enemyType, GVConsts::EquipCardTypes cardType,
                                             GVConsts::EquipCategories category) {
    // A new card is made on each call, so enemies of one kind do not share a card and one can be
    // changed without affecting the others.
    auto card = std::make_shared<GameCardEquipment>(cardType);
    card->EquipmentCategory = category;
    const auto* stats = EnemyStatsHelper::GetEnemyStats(enemyType);
    // A kind without a row still gets a card of the right type and category, so callers need no
    // null check.
    if (!stats) return card;
    // Each card carries only its own side of the dice. For orc_warrior the weapon gets 3 attack
    // dice and the armour 2 defence dice.
    if (category == GVConsts::EquipCategories::Weapon) card->Effect.AttackDiceAbsolute = stats->AttackDice;
    else card->Effect.DefenseDiceAbsolute = stats->DefenseDice;
    card->SfxName = stats->SfxAttack;
    // A range of 0 marks a kind without a ranged attack, and its card keeps the default effect
    // values. An orc_archer gets range 4 and "ProjectileArrow".
    if (stats->RangeSize > 0) {
        card->Effect.IsAllowRangedAttack = true;
        card->Effect.RangeSize = stats->RangeSize;
        card->Effect.ProjectileType = stats->Projectile;
    }
    return card;
}

} // namespace

const EnemyStatsHelper::EnemyStats* EnemyStatsHelper::GetEnemyStats(E enemyType) {
    // The enumeration value is the row number, and the EnemyType stored in the row is not
    // compared. A new kind must therefore be inserted at the same place in the enumeration and in
    // the table, or the kinds after it read the wrong rows. The table has 19 rows, so 18 is the
    // last valid index.
    const auto index = static_cast<std::size_t>(enemyType);
    return index < kEnemies.size() ? &kEnemies[index] : nullptr;
}

void EnemyStatsHelper::InitEnemyStats(Enemy& enemy, E enemyType) {
    const auto* stats = GetEnemyStats(enemyType);
    // Without a row the enemy keeps all its values, sounds included.
    if (!stats) return;
    // A goblin_warrior whose map item sets 30 gold keeps the 30; one without a prize gets the 8 of
    // the table.
    SetWhenZero(enemy.BaseHealthPoints, stats->HealthPoints);
    SetWhenZero(enemy.BaseMovePoints, stats->MovePoints);
    SetWhenZero(enemy.GoldPerKill, stats->GoldPerKill);
    // The sounds are overwritten on every call, so a value set on the enemy before Init does not
    // last.
    enemy.SfxSteps = stats->SfxSteps;
    enemy.SfxHurtName = stats->SfxHurt;
    enemy.SfxDeathName = stats->SfxDeath;
}

std::shared_ptr<GameCardEquipment> EnemyStatsHelper::GetEnemyWeapon(E enemyType) {
    return EnemyCard(enemyType, GVConsts::EquipCardTypes::EnemyWeapon, GVConsts::EquipCategories::Weapon);
}

std::shared_ptr<GameCardEquipment> EnemyStatsHelper::GetEnemyArmor(E enemyType) {
    return EnemyCard(enemyType, GVConsts::EquipCardTypes::EnemyArmor, GVConsts::EquipCategories::Armor);
}

std::string EnemyStatsHelper::GetEnemyName(E enemyType) {
    // Made before the lookup so that it is ready as the fallback on every path: no text, an empty
    // text or an exception.
    const std::string kindName(EnumToName(enemyType));
    try {
        const auto text = GRes::ResourceManager().FindString("enemy_" + kindName);
        if (text && !text->empty()) return *text;
    } catch (const std::exception& error) {
        // A failed lookup is logged and then treated like a missing text, so showing a name does
        // not fail because of the language resources.
        BaseResourceManager::LogLookupError(error);
    }
    return kindName;
}

void EnemyStatsHelper::InstallCardRules() {
    // The card rules reach enemies through this function object, so they can ask for creature
    // values without creating an Enemy themselves. It has to be installed before a card text needs
    // those values.
    CardRules::NewEnemyStats = [](E enemyType) {
        // This constructor sets up statistics and equipment but no figure, so the creature can be
        // made and dropped just to read its numbers. The values come from the same getters a
        // creature in play has, not straight from the table.
        const Enemy creature(enemyType);
        return CardRules::CreatureStats{creature.GetCurrentAttackDices(),
                                        creature.GetCurrentDefenseDices(GVConsts::AttackTypes::Melee),
                                        creature.GetMaxHealthPoints(), creature.GetMaxMovementPoints()};
    };
}
