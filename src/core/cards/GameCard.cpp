#include "core/cards/GameCard.h"

#include "core/storage/JsonVisitor.h"
#include "core/GVGameContext.h"

GameCard::GameCard() : AssignedCardId(GVGameContext::NewGuid()) {}

void GameCard::AssignId(std::string assignedCardId) {
    if (!assignedCardId.empty()) AssignedCardId = std::move(assignedCardId);
}

void GameCard::Fields(JsonVisitor& v) {
    v("aci", AssignedCardId);
    v.NotSaved(Name);
    v.NotSaved(Description);
    v.NotSaved(MinLevelPct);
    v.NotSaved(MaxLevelPct);
    v.NotSaved(SfxName);
    v.NotSaved(PrefabName);
    v.NotSaved(_goldCost);
}
