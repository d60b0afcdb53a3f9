/*
 * Holds the achievement counters in one plain object that the event hooks raise and the
 * achievement table reads. Fields passes each of them by name and reference to a visitor, so one
 * listing serves whatever walks the object.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "core/GVConsts.h"

// The running statistics behind the achievements; counters only grow.
class AchievementStats {
public:
    int64_t evokedCreaturesKilled = 0;
    int64_t creaturesKilled = 0;
    int64_t trapsDiscovered = 0;
    int64_t trapsDisarmed = 0;
    int64_t trapsArmed = 0;
    int64_t spellsCasted = 0;
    int64_t totalGoldFromSearch = 0;
    int64_t totalGoldSpent = 0;
    int64_t totalGoldFromSales = 0;
    // The table uses the size of this list as its progress value, so a repeated type would count
    // twice.
    std::vector<GVConsts::EquipCardTypes> purchasedEquipments;  // each type once
    int64_t itemsSearched = 0;
    int64_t itemsEmptyFound = 0;
    int64_t itemsPassed = 0;
    int64_t diceRolled = 0;
    int64_t questSideCompleted = 0;
    int64_t questSideHardcoreCompleted = 0;
    int64_t maxArcaneItemsFound = 0;

    // A new counter needs a line here as well, or visitors will not see it. The quoted names
    // identify the values, so renaming one loses its link with data stored under the old name.
    template <class V>
    void Fields(V& v) {
        v("evokedCreaturesKilled", evokedCreaturesKilled);
        v("creaturesKilled", creaturesKilled);
        v("trapsDiscovered", trapsDiscovered);
        v("trapsDisarmed", trapsDisarmed);
        v("trapsArmed", trapsArmed);
        v("spellsCasted", spellsCasted);
        v("totalGoldFromSearch", totalGoldFromSearch);
        v("totalGoldSpent", totalGoldSpent);
        v("totalGoldFromSales", totalGoldFromSales);
        v("purchasedEquipments", purchasedEquipments);
        v("itemsSearched", itemsSearched);
        v("itemsEmptyFound", itemsEmptyFound);
        v("itemsPassed", itemsPassed);
        v("diceRolled", diceRolled);
        v("questSideCompleted", questSideCompleted);
        v("questSideHardcoreCompleted", questSideHardcoreCompleted);
        v("maxArcaneItemsFound", maxArcaneItemsFound);
    }
};
