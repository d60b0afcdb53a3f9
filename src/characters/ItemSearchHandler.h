#pragma once
#include <memory>
#include <string>

#include "core/GVConsts.h"

class Level;
class LevelCharacter;
class LevelItem;

// What a search or a kill yields. A new result is empty: nothing found.
struct ItemSearchHandlerResult {
    GVConsts::ItemCardTypes FoundCardType = GVConsts::ItemCardTypes::EmptyChest;
    GVConsts::EquipCardTypes FoundEquipmentType{};
    bool IsEquipmentBaseVersion = false;
    bool IsEquipmentFound = false;
    int FoundGoldAmount = 0;
    int DropRow = 0, DropCol = 0;  // set by the caller
};

// Decides what a search of a room, of a searchable board item, or the kill of an enemy yields: a weighted draw
// over equipment, consumables, gold, a spawned monster and nothing, with the luck of the character.
class ItemSearchHandler {
public:
    ItemSearchHandler() = delete;

    // isChestLocked and chestKeyType do not change the result.
    static ItemSearchHandlerResult GetSearchResult(const LevelCharacter& character, bool isAreaSearch,
                                                   bool isSearchableItem, bool isChestNormal, bool isChestLocked,
                                                   int chestKeyType, bool isArmory, bool isKillNormal,
                                                   bool isKillBoss, int specialCardId);
    static ItemSearchHandlerResult GetRewardForSearchArea(const LevelCharacter& hero);
    static ItemSearchHandlerResult GetRewardForKill(const LevelCharacter& hero, bool isNormal, bool isBoss,
                                                    int specialCardId);
    // Marks the item searched (the special item opens the exit condition), then its prize or a draw.
    static ItemSearchHandlerResult GetRewardForSearchItem(const LevelCharacter& hero, LevelItem& item);
};
