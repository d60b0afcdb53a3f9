/*
 * Draws what a search or a kill yields from weights chosen by the situation. The three reward
 * methods translate their situation into the flags of GetSearchResult, which scales the weights by
 * luck and makes the draw. Fixed prizes and special cards are settled before any draw.
 */
#include "characters/ItemSearchHandler.h"

#include <array>

#include "board/IGameSceneCallbacks.h"
#include "board/LevelItem.h"
#include "board/LevelHelper.h"
#include "board/LevelTurns.h"
#include "characters/CardsHelper.h"
#include "characters/LevelCharacter.h"
#include "core/GVGameContext.h"
#include "core/cards/GameCardEquipment.h"

namespace {
using CardTypes = GVConsts::ItemCardTypes;

// Weights of equipment, consumable, gold, monster and nothing, by situation.
using Weights = std::array<float, 5>;
// Only the proportions within a row count. At normal luck AREA adds up to 7, so a consumable has 1
// chance in 7, gold 2 and nothing 4; KILL gives a consumable in 5 of 23 cases.
constexpr Weights AREA{0, 1, 2, 0, 4}, SEARCHABLE{0, 2, 3, 1, 3}, CHEST{0, 3, 4, 1, 2}, KILL{0, 5, 0, 0, 18},
    BOSS{0, 1, 4, 0, 0}, ARMORY{1, 0, 0, 0, 0}, NONE{0, 0, 0, 0, 0};

// FoundCardType keeps its EmptyChest default, so a reader must test IsEquipmentFound before taking
// the result as empty.
ItemSearchHandlerResult Equipment(GVConsts::EquipCardTypes type) {
    ItemSearchHandlerResult result;
    result.IsEquipmentFound = true;
    result.FoundEquipmentType = type;
    return result;
}
} // namespace

ItemSearchHandlerResult ItemSearchHandler::GetSearchResult(const LevelCharacter& character, bool isAreaSearch,
                                                           bool isSearchableItem, bool isChestNormal,
                                                           bool /*isChestLocked*/, int /*chestKeyType*/,
                                                           bool isArmory, bool isKillNormal, bool isKillBoss,
                                                           int specialCardId) {
    // A known special card skips the draw altogether; an id without a type falls through to the
    // normal weights.
    if (specialCardId > 0)
        if (auto type = CardsHelper::GetSpecialCardType(specialCardId)) return Equipment(*type);

    // The first flag that is set wins, so the order decides when several are true. With none set
    // the weights are all zero and the result stays empty.
    Weights w = isAreaSearch ? AREA : isSearchableItem ? SEARCHABLE : isChestNormal ? CHEST
              : isKillNormal ? KILL : isKillBoss ? BOSS : isArmory ? ARMORY : NONE;
    // The floor of 1 means that luck can improve the draw but never worsen it.
    const float luck = std::max(1 + character.GetCurrentLuckFactor(), 1.0f);
    // Only equipment, consumables and gold are scaled. With a luck of 1.5 AREA becomes 0, 1.5, 3,
    // 0, 4: nothing is then found in 4 of 8.5 cases instead of 4 of 7.
    for (int i = 0; i < 3; ++i) w[static_cast<std::size_t>(i)] *= luck;
    float total = 0;
    for (float v : w) total += v;
    const float r = GVGameContext::Rnd.Value() * total;

    float running = 0;
    ItemSearchHandlerResult result;
    for (int category = 0; category < 4; ++category) {
        running += w[static_cast<std::size_t>(category)];
        // Picks the first category whose running sum passes r: in AREA at normal luck, r = 2.5
        // passes 0 and 1 and stops at 3, gold. The comparison is strict so that a category of
        // weight 0 cannot be drawn when r is 0.
        if (!(running > r)) continue;
        switch (category) {
            case 0: {
                auto card = CardsHelper::GetRandomDropEquipment();
                return card ? Equipment(card->EquipmentType) : result;
            }
            case 1: result.FoundCardType = CardsHelper::GetRandomConsumable(); return result;
            case 2:
                if (GVGameContext::Rnd.Range(0, 2) != 0) {
                    result.FoundCardType = CardTypes::GoldChest;
                    result.FoundGoldAmount = LevelHelper::GetGoldChestAmount();
                } else {
                    result.FoundCardType = CardTypes::GoldPurse;
                    result.FoundGoldAmount = LevelHelper::GetGoldPurseAmount();
                }
                return result;
            default: result.FoundCardType = CardTypes::SpawnMonster; return result;
        }
    }
    // Reached when r falls into the fifth weight, which stands for nothing found.
    return result;
}

ItemSearchHandlerResult ItemSearchHandler::GetRewardForSearchArea(const LevelCharacter& hero) {
    return GetSearchResult(hero, true, false, false, false, 0, false, false, false, 0);
}

ItemSearchHandlerResult ItemSearchHandler::GetRewardForKill(const LevelCharacter& hero, bool isNormal, bool isBoss,
                                                            int specialCardId) {
    // With neither flag set and no known special card, the kill yields nothing.
    return GetSearchResult(hero, false, false, false, false, 0, false, isNormal, isBoss, specialCardId);
}

ItemSearchHandlerResult ItemSearchHandler::GetRewardForSearchItem(const LevelCharacter& hero, LevelItem& item) {
    item.SetHasBeenSearched();
    if (item.IsSpecial)
        if (auto* turns = LevelTurns::Instance()) turns->SetSpecialItemSearched();
    ItemSearchHandlerResult result;
    using ItemTypes = GVConsts::LevelItemTypes;
    // Fixed prizes come before the item type, so an item with a prize never uses its weights. A
    // prize card without a known type leaves the result empty; there is no draw in its place.
    if (item.PrizeCardId > 0) {
        if (auto type = CardsHelper::GetSpecialCardType(item.PrizeCardId)) result = Equipment(*type);
    } else if (item.PrizeGold > 0) {
        result.FoundCardType = CardTypes::GoldChest;
        result.FoundGoldAmount = item.PrizeGold;
    } else if (item.ItemType == ItemTypes::armory) {
        result = GetSearchResult(hero, false, false, false, false, 0, true, false, false, 0);
    } else if (item.ItemType == ItemTypes::chest) {
        // A chest that needs a key falls under no category: it yields nothing.
        if (item.RequiredKeyType <= 0) result = GetSearchResult(hero, false, false, true, false, 0, false, false, false, 0);
    } else {
        result = GetSearchResult(hero, false, true, false, false, 0, false, false, false, 0);
    }
    // The flag is true only when nothing was found. The equipment test is needed because equipment
    // results also carry EmptyChest.
    IGameSceneCallbacks::Current().RecordItemSearched(result.FoundCardType == CardTypes::EmptyChest &&
                                                      !result.IsEquipmentFound);
    return result;
}
