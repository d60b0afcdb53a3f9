#pragma once
#include <memory>
#include <string>

#include "core/EditorItem.h"

// One position of a level map: a square, or a separator between squares where walls and doors stand.
class MapItem {
public:
    bool IsHSep = false;
    bool IsVSep = false;
    std::shared_ptr<EditorItem> Tile;  // floor tile whose top-left square is here; null when none
    std::shared_ptr<EditorItem> Item;  // item or character placed here; null when none
    int PrizeGold = 0;
    int PrizeCardId = 0;
    bool IsSpecial = false;
    std::string SpecialCharName;
    int CustomAttackDice = 0;
    int CustomDefenseDice = 0;
};
