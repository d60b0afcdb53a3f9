#pragma once
#include <vector>

#include "core/GVConsts.h"

// What the merchant's list of equipment is filtered by.
struct ShopEquipmentFilters {
    bool IsFilterEquippable = false;
    bool IsFilterPurchasable = false;
    std::vector<GVConsts::HeroesTypes> FilterHeroTypes;
};
