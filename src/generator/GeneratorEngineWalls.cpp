/*
 * Closes the placed rooms off: rings them with walls and path tiles, fills gaps beside the paths,
 * marks the holes left and trims the grid. Squares lie on even rows and columns and walls on the
 * odd separators between them, so neighbouring squares are 2 cells apart. A room's tile is stored
 * at its top-left square, and the other squares it covers look empty to the filling steps. AutoFit
 * therefore runs those steps over the shared MapItems in a fixed order and wipes the room
 * interiors between them. RemoveUnusedTiles cuts the grid down to the last tile.
 */
#include "generator/GeneratorEngine.h"

#include <algorithm>
#include <optional>
#include <string>

#include "generator/GeneratorEngineInternal.h"

using namespace generator_engine_detail;

namespace {

// The prefix "tile_empty" matters: FitHoles and the bounds pass use it to tell a marked hole from
// floor.
const char* const EMPTY_TILE = "tile_empty01";
// Both wall names must keep "awall", by which ClearTilesAndWallsInRooms finds walls to remove.
const char* const WALL_V = "awall_h_05";  // on a separator with an odd column
const char* const WALL_H = "awall_h_06";  // on a separator with an odd row

}  // namespace

// --- walls, tiles and finishing --------------------------------------------------------------------------------

void GeneratorEngine::AutoFit() {
    // Has the same shape as MapItems, so one row and column index both. A slot with a value marks
    // a ring tile laid during this call.
    ShadowGrid shadows(MapItems.size());
    for (size_t r = 0; r < MapItems.size(); ++r) shadows[r].resize(MapItems[r].size());

    // A room 2 wide and 1 high at (4,4) gets walls at (3,4), (3,6), (5,4), (5,6), (4,3) and (4,7),
    // then path tiles one square out, in rows 2 and 6 and columns 2 and 8. The ring's corner
    // squares, such as (2,2), are left to the later fill.
    ForEachRoomTile([&](int r, int c, const EditorItem& tile) {
        const int w = SpanOf(tile.WCols);
        const int h = SpanOf(tile.HRows);
        for (int cc = c; cc < c + 2 * w; cc += 2) PutWall(r - 1, cc, false);
        for (int cc = c; cc < c + 2 * w; cc += 2) PutWall(r + 2 * h - 1, cc, false);
        for (int rr = r; rr < r + 2 * h; rr += 2) PutWall(rr, c - 1, true);
        for (int rr = r; rr < r + 2 * h; rr += 2) PutWall(rr, c + 2 * w - 1, true);

        for (int cc = c; cc < c + 2 * w; cc += 2) PutTile(r - 2, cc, true, false, false, false, &shadows);
        for (int cc = c; cc < c + 2 * w; cc += 2) PutTile(r + 2 * h, cc, false, true, false, false, &shadows);
        for (int rr = r; rr < r + 2 * h; rr += 2) PutTile(rr, c - 2, false, false, false, true, &shadows);
        for (int rr = r; rr < r + 2 * h; rr += 2) PutTile(rr, c + 2 * w, false, false, true, false, &shadows);
    });
    ClearTilesAndWallsInRooms();
    // Fills squares next to a path, diagonals included, which closes the ring corners. Passing no
    // shadow grid means a tile already there stays.
    for (int r = 0; r < static_cast<int>(MapItems.size()); r += 2)
        for (int c = 0; c < static_cast<int>(MapItems[r].size()); c += 2)
            if (!MapItems[r][c].Tile && IsNearShadowPath(r, c)) PutTile(r, c, false, false, false, false, nullptr);
    // Needed a second time: the covered squares of a room have no tile of their own, so the fill
    // above may have laid path tiles on them.
    ClearTilesAndWallsInRooms();
    FitHoles();
    // Comes last because it measures the floor that the earlier steps have completed.
    ClearOutOfRoomBoundsAndMakeWallsAround();
}

void GeneratorEngine::PutWall(int row, int col, bool vertical) {
    MapItem* cell = Cell(row, col);
    if (!cell || cell->Item) return;  // a door, an exit or any other item is never replaced by a wall
    cell->Item = CreateEditorItem(ItemType::Item, vertical ? WALL_V : WALL_H, 1, 1);
}

void GeneratorEngine::PutTile(int row, int col, bool shadowBottom, bool shadowTop, bool shadowLeft,
                              bool shadowRight, ShadowGrid* shadowStatuses) {
    MapItem* cell = Cell(row, col);
    if (!cell) return;
    // The null check on the cell has to come before this, as the shadow grid is indexed without a
    // check of its own.
    std::optional<ShadowStatus>* slot = shadowStatuses ? &(*shadowStatuses)[row][col] : nullptr;
    // Only a ring tile may be laid again; a room tile is never replaced.
    if (cell->Tile && !(slot && slot->has_value())) return;
    cell->Tile = CreateEditorItem(ItemType::Tile, PATH_TILE, 1, 1);
    if (!slot) return;
    ShadowStatus status = slot->value_or(ShadowStatus{});
    // One call sets one flag, but the flags add up over calls: a square below one room and to the
    // right of another ends with both Top and Left.
    if (shadowBottom) status.Bottom = true;
    else if (shadowRight) status.Right = true;
    else if (shadowTop) status.Top = true;
    else if (shadowLeft) status.Left = true;
    *slot = status;
}

void GeneratorEngine::PutEmptyTile(int row, int col) {
    MapItem* cell = Cell(row, col);
    if (cell && !cell->Tile) cell->Tile = CreateEditorItem(ItemType::Tile, EMPTY_TILE, 1, 1);
}

void GeneratorEngine::ClearTilesAndWallsInRooms() {
    ForEachRoomTile([this](int r, int c, const EditorItem& tile) {
        const int w = SpanOf(tile.WCols);
        const int h = SpanOf(tile.HRows);
        // Stops at the last square of the room, so the separators around it, and the walls on
        // them, survive. For height 2 at row 4 it covers rows 4 to 6 and leaves the wall row 7
        // alone.
        for (int rr = r; rr <= r + 2 * h - 2; ++rr)
            for (int cc = c; cc <= c + 2 * w - 2; ++cc) {
                MapItem* cell = Cell(rr, cc);
                if (!cell) continue;
                // Tiles are looked for on squares only, while walls are removed from every cell of
                // the block, separators included.
                const bool square = (rr - r) % 2 == 0 && (cc - c) % 2 == 0;
                if (square && (HasName(cell->Tile, "tile00") || HasName(cell->Tile, "tile_empty")))
                    cell->Tile.reset();
                if (HasName(cell->Item, "awall")) cell->Item.reset();
            }
    });
}

// Looks at the square itself and its eight neighbours, 2 cells apart. A tile counts only when it
// matches "tile00" and its name also has an underscore.
bool GeneratorEngine::IsNearShadowPath(int row, int col) const {
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) {
            const MapItem* cell = Cell(row + 2 * i, col + 2 * j);
            if (cell && HasName(cell->Tile, "tile00") && cell->Tile->Name.find('_') != std::string::npos)
                return true;
        }
    return false;
}

void GeneratorEngine::FitHoles() {
    int maxRow = 0, maxCol = 0;
    for (int r = 0; r < static_cast<int>(MapItems.size()); ++r)
        for (int c = 0; c < static_cast<int>(MapItems[r].size()); ++c) {
            const MapItem& cell = MapItems[r][c];
            if (!cell.Tile) continue;
            const bool room = IsRoomTile(cell);
            // A room reaches past its stored cell, so its whole block counts here; without that,
            // holes beside the far part of the last room would be missed.
            maxRow = std::max(maxRow, room ? r + 2 * SpanOf(cell.Tile->HRows) - 1 : r);
            maxCol = std::max(maxCol, room ? c + 2 * SpanOf(cell.Tile->WCols) - 1 : c);
        }

    const int rows = static_cast<int>(MapItems.size());
    auto isFloor = [this](int r, int c) {
        const MapItem* cell = Cell(r, c);
        return cell && cell->Tile && !cell->Tile->Name.starts_with("tile_empty");
    };
    for (int r = 0; r <= maxRow; r += 2)
        for (int c = 0; c <= maxCol; c += 2) {
            const MapItem* cell = Cell(r, c);
            if (!cell || cell->Tile) continue;
            // Marking the hole first gives it a tile that isFloor rejects, so two neighbouring
            // holes get no wall between them.
            PutEmptyTile(r, c);
            const int rowLength = static_cast<int>(MapItems[r].size());
            if (r >= 2 && isFloor(r - 2, c)) PutWall(r - 1, c, false);
            if (r < rows - 2 && isFloor(r + 2, c)) PutWall(r + 1, c, false);
            if (c >= 2 && isFloor(r, c - 2)) PutWall(r, c - 1, true);
            if (c < rowLength - 2 && isFloor(r, c + 2)) PutWall(r, c + 1, true);
        }
    // A covered square of a larger room also passes for a hole above and may be walled off from
    // the room's own top-left square. This removes those empty tiles and inner walls again.
    ClearTilesAndWallsInRooms();
}

void GeneratorEngine::ClearOutOfRoomBoundsAndMakeWallsAround() {
    int lastRow = 0, lastCol = 0;
    for (int r = 0; r < static_cast<int>(MapItems.size()); ++r)
        for (int c = 0; c < static_cast<int>(MapItems[r].size()); ++c) {
            const auto& tile = MapItems[r][c].Tile;
            if (!tile || tile->Name.starts_with("tile_empty")) continue;
            // Gives the separator just past the block: height 2 at row 4 ends at square row 6, so
            // lastRow is 7. Everything from row 7 on is cleared below, walls on that separator
            // included. With no floor at all both limits stay 0 and the whole grid is cleared.
            lastRow = std::max(lastRow, r + 2 * SpanOf(tile->HRows) - 1);
            lastCol = std::max(lastCol, c + 2 * SpanOf(tile->WCols) - 1);
        }
    for (int r = 0; r < static_cast<int>(MapItems.size()); ++r)
        for (int c = 0; c < static_cast<int>(MapItems[r].size()); ++c)
            if (r >= lastRow || c >= lastCol) {
                MapItems[r][c].Tile.reset();
                MapItems[r][c].Item.reset();
            }
}

// Counts up to the last square covered by a tile, empty tiles included: height 2 at row 4 gives 4
// + 4 - 2 = 6, so 7 rows. A grid without tiles still gives 1.
int GeneratorEngine::getUsedRowsCount() const {
    int last = 0;
    for (int r = 0; r < static_cast<int>(MapItems.size()); ++r)
        for (const MapItem& cell : MapItems[r])
            if (cell.Tile) last = std::max(last, r + 2 * SpanOf(cell.Tile->HRows) - 2);
    return last + 1;
}

int GeneratorEngine::getUsedColsCount() const {
    int last = 0;
    for (const auto& cells : MapItems)
        for (int c = 0; c < static_cast<int>(cells.size()); ++c)
            if (cells[c].Tile) last = std::max(last, c + 2 * SpanOf(cells[c].Tile->WCols) - 2);
    return last + 1;
}

// Only shrinks: rows already shorter than the limit keep their length.
void GeneratorEngine::RemoveUnusedTiles() {
    const size_t rows = static_cast<size_t>(getUsedRowsCount());
    const size_t cols = static_cast<size_t>(getUsedColsCount());
    if (MapItems.size() > rows) MapItems.resize(rows);
    for (auto& cells : MapItems)
        if (cells.size() > cols) cells.resize(cols);
}
