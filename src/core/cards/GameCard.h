#pragma once
#include <string>

#include "core/storage/PolymorphicRecord.h"

// A card of equipment, a consumable item or a spell. Its rule values come from the built-in card tables every
// time it is initialised, so a saved card carries only its identity and the few values of its own copy.
class GameCard : public PolymorphicRecord {
public:
    std::string AssignedCardId;  // identity of this copy: a fresh id unless one is given
    std::string Name;            // set by initialisation
    std::string Description;     // set by initialisation
    int MinLevelPct = 0;         // stored tuning value; no rule reads it
    int MaxLevelPct = 0;
    std::string SfxName;         // sound played when the card is used (weapons: the attack sound)
    std::string PrefabName;      // object template of the visual (weapons only)

    // Gives the card a fresh AssignedCardId.
    GameCard();
    GameCard(const GameCard&) = default;
    GameCard& operator=(const GameCard&) = default;

    // The card's price: GetGoldCost() of its kind.
    int GoldCost() const { return GetGoldCost(); }
    void SetGoldCost(int cost) { _goldCost = cost; }

    // The picture name, without folder.
    virtual std::string GetImageFileNameNoPath() const = 0;
    virtual int GetGoldCost() const { return _goldCost; }
    // The same copy: another card with the same AssignedCardId.
    virtual bool Equals(const GameCard& other) const { return AssignedCardId == other.AssignedCardId; }

    void Fields(JsonVisitor& v) override;

protected:
    int _goldCost = 0;  // base price in gold

    // The share of an amount of gold: a single-precision product, truncated.
    static int PriceShare(int amount, float factor) { return static_cast<int>(static_cast<float>(amount) * factor); }
    // A sale price: the share rounded down to a multiple of 5.
    static int SalePrice(int amount, float factor) {
        const int share = PriceShare(amount, factor);
        return share - share % 5;
    }
    // A passed id replaces the fresh one; an empty one keeps it, so no card is without identity.
    void AssignId(std::string assignedCardId);
};
