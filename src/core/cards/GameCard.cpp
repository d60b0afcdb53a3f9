/*
 * Gives a card its identity and describes its fields to the JSON visitor, where the id alone is
 * passed as a saved value.
 */
#include "core/cards/GameCard.h"

#include "core/storage/JsonVisitor.h"
#include "core/GVGameContext.h"

GameCard::GameCard() : AssignedCardId(GVGameContext::NewGuid()) {}

void GameCard::AssignId(std::string assignedCardId) {
    if (!assignedCardId.empty()) AssignedCardId = std::move(assignedCardId);
}

void GameCard::Fields(JsonVisitor& v) {
    v("aci", AssignedCardId);
    v.NotSaved("Name", Name);
    v.NotSaved("Description", Description);
    v.NotSaved("MinLevelPct", MinLevelPct);
    v.NotSaved("MaxLevelPct", MaxLevelPct);
    v.NotSaved("SfxName", SfxName);
    v.NotSaved("PrefabName", PrefabName);
    // Passes the base price, not GetGoldCost(), which a kind may override.
    v.NotSaved("GoldCost", _goldCost);
}
