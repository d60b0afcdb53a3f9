/*
 * Spreads each stored tile and item over the squares it covers, once in the constructor, so that
 * later queries are simple lookups. Results lie in flat arrays indexed by row and column. The map
 * is held by reference and must outlive this object.
 */
#include "generator/MapCoverage.h"

#include <algorithm>

MapCoverage::MapCoverage(const MapGrid& map) : map(map) {
    // The widest row sets the stride, so rows of unequal length cannot share an index. It must be
    // known before Index is used.
    for (const auto& cells : map) width = std::max(width, static_cast<int>(cells.size()));
    const int rows = static_cast<int>(map.size());
    floor.assign(static_cast<size_t>(rows) * width, false);
    coveredBy.assign(floor.size(), -1);

    auto spread = [&](int row, int col, int w, int h, auto&& mark) {
        // A size below 1 still covers one square, and parts beyond the grid are skipped.
        for (int i = 0; i < std::max(h, 1); ++i)
            for (int j = 0; j < std::max(w, 1); ++j)
                if (Exists(row + 2 * i, col + 2 * j)) mark(row + 2 * i, col + 2 * j);
    };
    for (int r = 0; r < rows; r += 2)
        for (int c = 0; c < static_cast<int>(map[r].size()); c += 2) {
            const MapItem& cell = map[r][c];
            if (cell.Tile && !cell.Tile->Name.starts_with("tile_empty"))
                spread(r, c, cell.Tile->WCols, cell.Tile->HRows, [&](int rr, int cc) { floor[Index(rr, cc)] = true; });
        }
    for (int r = 0; r < rows; r += 2)
        for (int c = 0; c < static_cast<int>(map[r].size()); c += 2) {
            const auto& item = map[r][c].Item;
            if (!item) continue;
            const bool character = item->ItemType == EditorItem::EditorItemTypes::Character;
            // A character takes one square whatever its template size.
            spread(r, c, character ? 1 : item->WCols, character ? 1 : item->HRows, [&](int rr, int cc) {
                int& owner = coveredBy[Index(rr, cc)];
                // The first item in row order keeps the square; later ones are recorded as
                // overlaps.
                if (owner < 0) owner = Index(r, c);
                else overlaps.push_back({MapPoint{rr, cc}, MapPoint{r, c}});
            });
        }
}

bool MapCoverage::Exists(int row, int col) const {
    return row >= 0 && col >= 0 && row < static_cast<int>(map.size()) && col < static_cast<int>(map[row].size());
}

bool MapCoverage::IsFloor(int row, int col) const { return Exists(row, col) && floor[Index(row, col)]; }

std::optional<MapPoint> MapCoverage::CoveredBy(int row, int col) const {
    if (!Exists(row, col) || coveredBy[Index(row, col)] < 0) return std::nullopt;
    const int index = coveredBy[Index(row, col)];
    // Reverses Index: with width 9, cell (2,4) is stored as 22, and 22 / 9 = 2, 22 % 9 = 4.
    return MapPoint{index / width, index % width};
}
