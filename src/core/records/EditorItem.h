#pragma once
#include <string>

#include "core/EnumNames.h"
#include "engine/events/Event.h"

// What one map position holds: a floor tile, an item or a character, by model name.
class EditorItem {
public:
    enum class EditorItemTypes { Tile = 0, Item = 1, Character = 2 };

    std::string FullPath;  // path in the quest editor; never saved
    std::string FileName;
    std::string Name;      // tile variation, item model, or hero or enemy model
    EditorItemTypes ItemType = EditorItemTypes::Tile;
    bool IsSelected = false;  // quest-editor selection; never saved
    int WCols = 0;  // width in squares; the board uses 1 when 0 or less
    int HRows = 0;  // height in squares; the board uses 1 when 0 or less

    // Quest-editor notifications: the sender and the changed property's name.
    eng::Event<EditorItem&, const std::string&> PropertyChanged;

    bool WColsSpecified() const { return WCols != 0; }
    bool HRowsSpecified() const { return HRows != 0; }

    // Raises PropertyChanged for "IsSelected" when a handler is attached.
    void TriggerChanged();

    template <class V>
    void Fields(V& v) {
        v.NotSaved("FullPath", FullPath);
        v("FileName", FileName, !FileName.empty());  // level data leaves out what is unset
        v("Name", Name);
        v("ItemType", ItemType);
        v.NotSaved("IsSelected", IsSelected);
        v("WCols", WCols, WColsSpecified());
        v("HRows", HRows, HRowsSpecified());
    }
};

template <> struct EnumNames<EditorItem::EditorItemTypes> {
    static constexpr std::array<std::string_view, 3> Names{"Tile", "Item", "Character"};
};
