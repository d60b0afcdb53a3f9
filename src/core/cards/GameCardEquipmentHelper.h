#pragma once
#include <vector>

#include "core/GVConsts.h"

class GameCardEquipment;

// The built-in equipment table: the only source of equipment values (shop, drops, starting equipment and every
// loaded card).
class GameCardEquipmentHelper {
public:
    GameCardEquipmentHelper() = delete;

    // Applies the row of the card's EquipmentType; a type without a row leaves the card as prepared.
    // isBaseVersion changes no value (a base version differs only in price and name).
    static void InitEquipment(GameCardEquipment& equip, bool isBaseVersion);
    // The types the equipment catalogue offers, in its order (no starting or enemy equipment).
    static const std::vector<GVConsts::EquipCardTypes>& CatalogueTypes();
};
