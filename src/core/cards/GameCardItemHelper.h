#pragma once

class GameCardItem;

// The built-in table of consumable items.
class GameCardItemHelper {
public:
    GameCardItemHelper() = delete;

    // Applies the row of the item's type with the gold amount of chests and purses.
    static void InitItem(GameCardItem& item, int goldAmount);
};
