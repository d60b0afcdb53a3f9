#pragma once
#include <string>

#include "core/GVConsts.h"
#include "core/cards/GameCard.h"

// A consumable item: potions, elixirs, gold, chests. Saved as its type and the gold of this copy.
class GameCardItem : public GameCard {
public:
    GVConsts::ItemCardTypes ItemType = GVConsts::ItemCardTypes::AddLifePointsA;
    int IncreaseGold = 0;  // gold the item gives (chests, purses); kept per copy
    bool IsUnusable = false;
    GVConsts::EnemiesTypes SpawnEnemyType = GVConsts::EnemiesTypes::goblin_warrior;  // released by SpawnMonster
    bool IsSpawnEnemy = false;
    bool IsDoubleAttacksActions = false;  // one more attack action
    int IncreaseAttackDiceOneTurn = 0;
    int IncreaseDefenseDiceOneTurn = 0;    // until the end of the turn
    int IncreaseLifePointsNotOverMax = 0;  // health restored, capped at the maximum
    int KeyType = 0;
    bool IsUnkillableOneTurn = false;
    int DiscoverTrapsByRange = 0;

    // An uninitialised card (for reading a saved one); call Init() afterwards.
    GameCardItem() = default;
    // A card of the type, initialised from the table with the gold amount.
    GameCardItem(GVConsts::ItemCardTypes itemType, int goldAmount, std::string assignedCardId = {});

    // Re-applies the table row with the gold amount, then the name and description in the current language.
    void Init(int goldAmount);
    // Keeps the copy's own gold. A SpawnMonster card draws the enemy it releases again.
    void Init() { Init(IncreaseGold); }
    void InitStats(int goldAmount);

    std::string GetCardName() const;
    std::string GetCardDescription() const;
    std::string GetImageFileNameNoPath() const override;
    // 20 % of the price, down to a multiple of 5.
    int GetSellCost() const;

    bool IsQuestItem() const { return false; }
    // Gold, chests and monsters cannot be sold.
    bool IsSellable() const;
    bool IsRemovedEndOfTurn() const;
    // The attack dice it adds, else the defence dice (not below 0).
    int GetDiceParameter() const;

    void Fields(JsonVisitor& v) override;

    // The language keys of a type's name and description.
    static std::string NameKey(GVConsts::ItemCardTypes itemType);
    static std::string DescriptionKey(GVConsts::ItemCardTypes itemType);
};

inline const bool kGameCardItemType = RecordTypes::Register<GameCardItem>("GameCardItem");
