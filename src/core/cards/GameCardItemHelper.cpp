/*
 * Keeps the fixed values of the consumable items and copies the row of a card's type onto it.
 * ItemType must be set before the call; a type without a row leaves the card unchanged. Two values
 * do not come straight from the table: the gold, which the caller passes in, and the enemy of a
 * spawning item, which is drawn at random.
 */
#include "core/cards/GameCardItemHelper.h"

#include "core/cards/CardRules.h"
#include "core/cards/GameCardItem.h"

namespace {

using T = GVConsts::ItemCardTypes;

// How a row takes the gold amount it is given.
enum class Gold { Ignored, WhenAboveZero, Taken };

// Filled by position, so a new member needs its column at the same place in each row.
struct ItemRow {
    T Type;
    const char* Sfx;
    int Cost;
    int MinLevelPct;
    int LifePointsNotOverMax;
    bool DoubleAttack;
    int AttackDiceOneTurn;
    int DefenseDiceOneTurn;
    Gold GoldAmount;
    bool SpawnsEnemy;
};

constexpr ItemRow kRows[] = {
    // type                  sound              cost  min%  life  2xatk  atk  def  gold                 spawn
    {T::AddLifePointsA,       "sfx-spell-buff3", 100,  15,   2,    false, 0,   0,   Gold::Ignored,       false},
    {T::AddLifePointsB,       "sfx-spell-buff3", 200,  15,   4,    false, 0,   0,   Gold::Ignored,       false},
    {T::DoubleAttack,         "sfx-spell-buff6", 200,  14,   0,    true,  0,   0,   Gold::Ignored,       false},
    {T::DoubleMovement,       "",                0,    0,    0,    false, 0,   0,   Gold::WhenAboveZero, false},
    {T::IncreaseAttackTurnA,  "sfx-spell-buff1", 100,  14,   0,    false, 1,   0,   Gold::Ignored,       false},
    {T::IncreaseAttackTurnB,  "sfx-spell-buff1", 180,  14,   0,    false, 2,   0,   Gold::Ignored,       false},
    {T::IncreaseDefenseTurnA, "sfx-spell-buff1", 100,  14,   0,    false, 0,   1,   Gold::Ignored,       false},
    {T::IncreaseDefenseTurnB, "sfx-spell-buff1", 180,  14,   0,    false, 0,   2,   Gold::Ignored,       false},
    {T::GoldChest,            "",                0,    0,    0,    false, 0,   0,   Gold::Taken,         false},
    {T::GoldPurse,            "",                0,    0,    0,    false, 0,   0,   Gold::Taken,         false},
    {T::EmptyChest,           "",                0,    0,    0,    false, 0,   0,   Gold::Ignored,       false},
    {T::SpawnMonster,         "",                0,    0,    0,    false, 0,   0,   Gold::Ignored,       true},
};

}  // namespace

void GameCardItemHelper::InitItem(GameCardItem& item, int goldAmount) {
    for (const auto& row : kRows) {
        if (row.Type != item.ItemType) continue;
        item.SfxName = row.Sfx;
        item.SetGoldCost(row.Cost);
        item.MinLevelPct = row.MinLevelPct;
        item.IncreaseLifePointsNotOverMax = row.LifePointsNotOverMax;
        item.IsDoubleAttacksActions = row.DoubleAttack;
        item.IncreaseAttackDiceOneTurn = row.AttackDiceOneTurn;
        item.IncreaseDefenseDiceOneTurn = row.DefenseDiceOneTurn;
        // With an amount of 0, a GoldChest is set to 0 gold, while DoubleMovement keeps what it
        // had. Ignored rows leave the card's gold alone and do not reset it. Init() without an
        // argument passes the card's own gold, so it comes out unchanged in all three cases.
        if (row.GoldAmount == Gold::Taken || (row.GoldAmount == Gold::WhenAboveZero && goldAmount > 0))
            item.IncreaseGold = goldAmount;
        item.IsSpawnEnemy = row.SpawnsEnemy;
        // Drawn anew on each call, so initialising the same card twice may change its enemy. For
        // other types SpawnEnemyType is left as it was and means nothing while IsSpawnEnemy is
        // false.
        if (row.SpawnsEnemy) item.SpawnEnemyType = CardRules::GetRandomSpawnEnemyType();
        return;
    }
}
