#pragma once
#include <string>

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
};
