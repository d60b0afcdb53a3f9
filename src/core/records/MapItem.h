#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/records/EditorItem.h"
#include "engine/events/Event.h"

// One position of a level map: a square, or a separator between squares where walls and doors stand.
class MapItem {
public:
    bool IsHSep = false;
    bool IsVSep = false;
    std::shared_ptr<EditorItem> Tile;  // floor tile whose top-left square is here; null when none
    std::shared_ptr<EditorItem> Item;  // item or character placed here; null when none
    int PrizeGold = 0;    // chest gold, or an enemy's gold per kill (used when above 0)
    int PrizeCardId = 0;  // chest prize or enemy reward card (used when above 0); 100-400: special prizes
    bool IsSpecial = false;  // special item; for an enemy, the level's boss
    std::string SpecialCharName;  // an enemy's own name (used when not blank)
    int CustomAttackDice = 0;   // used when above 0
    int CustomDefenseDice = 0;  // used when above 0

    // Quest-editor notifications: the sender and the changed property's name.
    eng::Event<MapItem&, const std::string&> PropertyChanged;

    bool IsHSepSpecified() const { return IsHSep; }
    bool IsVSepSpecified() const { return IsVSep; }
    bool PrizeGoldSpecified() const { return PrizeGold != 0; }
    bool PrizeCardIdSpecified() const { return PrizeCardId != 0; }
    bool IsSpecialSpecified() const { return IsSpecial; }
    bool CustomAttackDiceSpecified() const { return CustomAttackDice != 0; }
    bool CustomDefenseDiceSpecified() const { return CustomDefenseDice != 0; }

    // Raises nothing: map items report no changes.
    void TriggerChanged() {}

    template <class V>
    void Fields(V& v) {
        v("IsHSep", IsHSep, IsHSepSpecified());
        v("IsVSep", IsVSep, IsVSepSpecified());
        v("Tile", Tile);
        v("Item", Item);
        v("PrizeGold", PrizeGold, PrizeGoldSpecified());
        v("PrizeCardId", PrizeCardId, PrizeCardIdSpecified());
        v("IsSpecial", IsSpecial, IsSpecialSpecified());
        v("SpecialCharName", SpecialCharName, !SpecialCharName.empty());  // level data leaves out what is unset
        v("CustomAttackDice", CustomAttackDice, CustomAttackDiceSpecified());
        v("CustomDefenseDice", CustomDefenseDice, CustomDefenseDiceSpecified());
    }
};
