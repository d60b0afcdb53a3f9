#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/records/EditorItem.h"
#include "core/records/EditorLevelInfo.h"
#include "core/records/MapItem.h"

// A level map drawn as text, one character per map cell (cells at odd rows or columns are separators).
// Squares: '.' corridor tile, 'R' top-left of a 2 x 2 room, 'r' inside a room (no tile of its own), ' ' nothing,
// '1'..'4' corridor with a hero start, 'h' the first hero start inside a room, 'g' corridor with a goblin, 'C' corridor with a cyclops (four health), 'G' corridor with a boss, 'c' chest,
// '*' special item, 'X' exit, 'T' trap. Separators: ' ' nothing, '#' wall, 'D' door, 'S' secret door.
inline EditorLevelInfo LevelFromText(const std::vector<std::string>& rows) {
    EditorLevelInfo level;
    const auto editorItem = [](const std::string& name, EditorItem::EditorItemTypes type, int size = 1) {
        auto item = std::make_shared<EditorItem>();
        item->Name = name;
        item->ItemType = type;
        item->HRows = item->WCols = size;
        return item;
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::vector<MapItem> row;
        for (std::size_t j = 0; j < rows[i].size(); ++j) {
            MapItem cell;
            cell.IsHSep = i % 2 != 0;
            cell.IsVSep = j % 2 != 0;
            const char c = rows[i][j];
            const bool isSquare = !cell.IsHSep && !cell.IsVSep;
            using T = EditorItem::EditorItemTypes;
            if (isSquare && c != ' ' && c != 'r' && c != 'h') {
                cell.Tile = c == 'R' ? editorItem("tile2_02", T::Tile, 2) : editorItem("tile001", T::Tile);
            }
            switch (c) {
                case '1': case '2': case '3': case '4':
                    cell.Item = editorItem(std::string("start0") + c, T::Character);
                    break;
                case 'h': cell.Item = editorItem("start01", T::Character); break;
                case 'g': cell.Item = editorItem("goblin", T::Character); break;
                case 'C': cell.Item = editorItem("cyclops", T::Character); break;
                case 'G':
                    cell.Item = editorItem("orc", T::Character);
                    cell.IsSpecial = true;
                    break;
                case 'c': cell.Item = editorItem("chest01", T::Item); break;
                case '*':
                    cell.Item = editorItem("special01", T::Item);
                    cell.IsSpecial = true;
                    break;
                case 'X': cell.Item = editorItem("exit01", T::Item); break;
                case 'T': cell.Item = editorItem("trap_dmg", T::Item); break;
                case '#': cell.Item = editorItem("awall_h_05", T::Item); break;
                case 'D': cell.Item = editorItem("door01", T::Item); break;
                case 'S': cell.Item = editorItem("secretdoor01", T::Item); break;
                default: break;
            }
            row.push_back(cell);
        }
        level.MapItems.push_back(row);
    }
    return level;
}
