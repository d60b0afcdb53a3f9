/*
 * Turns an item type into a complete card and answers the questions the game asks about it. Init
 * first copies the type's table row through GameCardItemHelper, then builds the name and
 * description from language keys derived from the enum name. The description quotes the copied
 * numbers, so that order matters. A missing text or a failing lookup never stops the card: it ends
 * up with a fallback text instead.
 */
#include "core/cards/GameCardItem.h"

#include "core/lang/CultureFormat.h"
#include "core/lang/GCardsRes.h"
#include "core/cards/GameCardItemHelper.h"
#include "core/storage/JsonVisitor.h"
#include "core/LogHelper.h"

// ItemType is set before the body runs because Init looks the row up by it.
GameCardItem::GameCardItem(GVConsts::ItemCardTypes itemType, int goldAmount, std::string assignedCardId)
    : ItemType(itemType) {
    AssignId(std::move(assignedCardId));
    Init(goldAmount);
}

void GameCardItem::Init(int goldAmount) {
    InitStats(goldAmount);
    Name = GetCardName();
    Description = GetCardDescription();
}

void GameCardItem::InitStats(int goldAmount) { GameCardItemHelper::InitItem(*this, goldAmount); }

std::string GameCardItem::NameKey(GVConsts::ItemCardTypes itemType) {
    // GoldChest becomes "itemGoldChest". Renaming an enum value therefore also changes its
    // language keys and its image file name.
    return "item" + std::string(EnumToName(itemType));
}

std::string GameCardItem::DescriptionKey(GVConsts::ItemCardTypes itemType) {
    using T = GVConsts::ItemCardTypes;
    // The two healing potions share one text.
    if (itemType == T::AddLifePointsA || itemType == T::AddLifePointsB) return "itemAddLifePointsDesc";
    return NameKey(itemType) + "Desc";
}

std::string GameCardItem::GetCardName() const {
    const std::string typeName(EnumToName(ItemType));
    try {
        // A key without a text is not an error: the type name is shown and nothing is logged.
        return GCardsRes::FindString(NameKey(ItemType)).value_or(typeName);
    } catch (const std::exception& error) {
        LogHelper::LogException(error, "Error getting item name: ");
        return typeName;
    }
}

std::string GameCardItem::GetCardDescription() const {
    using T = GVConsts::ItemCardTypes;
    try {
        const std::string text = GCardsRes::FindString(DescriptionKey(ItemType)).value_or("");
        // Only these types pass a number for their text. A new type with a placeholder in its
        // description needs a case here, or the placeholder stays visible.
        switch (ItemType) {
            case T::AddLifePointsA:
            case T::AddLifePointsB:
                return CultureFormat::FormatString(text, {std::to_string(IncreaseLifePointsNotOverMax)});
            case T::IncreaseAttackTurnA:
            case T::IncreaseAttackTurnB:
                return CultureFormat::FormatString(text, {std::to_string(IncreaseAttackDiceOneTurn)});
            case T::IncreaseDefenseTurnA:
            case T::IncreaseDefenseTurnB:
                return CultureFormat::FormatString(text, {std::to_string(IncreaseDefenseDiceOneTurn)});
            case T::GoldChest:
            case T::GoldPurse:
                return CultureFormat::FormatString(text, {std::to_string(IncreaseGold)});
            default:
                return text;
        }
    } catch (const std::exception& error) {
        LogHelper::LogException(error, "Error getting item description: ");
        return std::string(EnumToName(ItemType));
    }
}

std::string GameCardItem::GetImageFileNameNoPath() const { return "card-it-" + std::string(EnumToName(ItemType)); }

int GameCardItem::GetSellCost() const {
    return SalePrice(GetGoldCost(), GVConsts::ITEMS_SELL_FACTOR);
}

bool GameCardItem::IsSellable() const {
    using T = GVConsts::ItemCardTypes;
    return ItemType != T::GoldChest && ItemType != T::GoldPurse && ItemType != T::EmptyChest &&
           ItemType != T::SpawnMonster;
}

// Any defence bonus makes this false, while an attack bonus alone leaves it true:
// IncreaseAttackTurnA gives true, IncreaseDefenseTurnA false.
bool GameCardItem::IsRemovedEndOfTurn() const { return IncreaseDefenseDiceOneTurn <= 0 && !IsUnkillableOneTurn; }

int GameCardItem::GetDiceParameter() const {
    // The attack bonus wins if both are set.
    if (IncreaseAttackDiceOneTurn > 0) return IncreaseAttackDiceOneTurn;
    return IncreaseDefenseDiceOneTurn > 0 ? IncreaseDefenseDiceOneTurn : 0;
}

// The gold is saved because the table has no amount for it. The short keys are part of the save
// format, so changing one loses that value from existing saves.
void GameCardItem::Fields(JsonVisitor& v) {
    GameCard::Fields(v);
    v("it", ItemType);
    v("ig", IncreaseGold);
}
