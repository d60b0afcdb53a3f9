/*
 * Draws a map as text by choosing one symbol for each cell. MapCoverage is built once per map and
 * answers which squares are floor and which item covers them. CellSymbol then treats squares,
 * separators between two squares and corner separators differently.
 */
#include "generator/GeneratorTextDump.h"

#include "generator/GeneratorEngine.h"
#include "generator/MapCoverage.h"

namespace {

// Needs a cell that holds an item. A character is judged first, by its type, so its name matters
// only for hero starts.
char ItemSymbol(const MapItem& origin, bool atOrigin) {
    const EditorItem& item = *origin.Item;
    const std::string& name = item.Name;
    if (item.ItemType == EditorItem::EditorItemTypes::Character) {
        // The length test guards name[6]: "start03" gives '3', while "start05" falls through to
        // 'E' or 'B'.
        if (name.size() == 7 && name.starts_with("start0") && name[6] >= '1' && name[6] <= '4') return name[6];
        return origin.IsSpecial ? 'B' : 'E';
    }
    if (name.starts_with("exit")) return atOrigin ? 'X' : 'x';
    if (name.starts_with("decoration")) return atOrigin ? 'F' : 'f';
    if (name.starts_with("chest")) return 'C';
    if (name.starts_with("trap")) return 'T';
    return '?';
}

char SeparatorSymbol(const MapItem& cell) {
    const std::string& name = cell.Item->Name;
    if (name.starts_with("awall")) return '#';
    if (name.starts_with("secretdoor")) return 'S';
    if (name.starts_with("door")) return 'D';
    return '?';
}

bool HasWall(const MapCoverage& squares, int row, int col) {
    if (!squares.Exists(row, col)) return false;
    const auto& item = squares.Map()[row][col].Item;
    return item && item->Name.starts_with("awall");
}

// False outside the grid too, so a corner on the map's edge is not drawn as floor.
bool IsOpen(const MapCoverage& squares, int row, int col) {
    return squares.Exists(row, col) && !squares.Map()[row][col].Item;
}

char CellSymbol(const MapCoverage& squares, int r, int c) {
    const MapGrid& map = squares.Map();
    const bool rowOdd = r % 2 == 1, colOdd = c % 2 == 1;
    if (!rowOdd && !colOdd) {
        // A block's symbol comes from the cell that stores the item, and comparing that cell with
        // (r, c) tells its first square from the rest.
        if (const auto owner = squares.CoveredBy(r, c))
            return ItemSymbol(map[owner->Row][owner->Col], *owner == MapPoint{r, c});
        return squares.IsFloor(r, c) ? '.' : ' ';
    }
    if (map[r][c].Item) return SeparatorSymbol(map[r][c]);
    if (rowOdd && colOdd) {
        if (HasWall(squares, r - 1, c) || HasWall(squares, r + 1, c) || HasWall(squares, r, c - 1) ||
            HasWall(squares, r, c + 1))
            return '#';
        // A corner counts as floor only with floor on all four diagonal squares and nothing on the
        // four separators that meet there; a door on one of them leaves it blank.
        const bool inside = squares.IsFloor(r - 1, c - 1) && squares.IsFloor(r - 1, c + 1) &&
                            squares.IsFloor(r + 1, c - 1) && squares.IsFloor(r + 1, c + 1) &&
                            IsOpen(squares, r - 1, c) && IsOpen(squares, r + 1, c) && IsOpen(squares, r, c - 1) &&
                            IsOpen(squares, r, c + 1);
        return inside ? '.' : ' ';
    }
    // Looks across the separator: (4,5) depends on squares (4,4) and (4,6), (5,4) on (4,4) and
    // (6,4).
    const bool between = colOdd ? squares.IsFloor(r, c - 1) && squares.IsFloor(r, c + 1)
                                : squares.IsFloor(r - 1, c) && squares.IsFloor(r + 1, c);
    return between ? '.' : ' ';
}

}  // namespace

std::string GeneratorTextDump::ToText(const MapGrid& map) {
    const MapCoverage squares(map);
    std::string text;
    for (int r = 0; r < static_cast<int>(map.size()); ++r) {
        // Uses each row's own length, so lines may differ in length.
        for (int c = 0; c < static_cast<int>(map[r].size()); ++c) text += CellSymbol(squares, r, c);
        text += '\n';
    }
    return text;
}
