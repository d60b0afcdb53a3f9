/*
 * Grows the layout from one random room by attaching pieces to the sides of pieces already placed,
 * then moves the result towards the top left corner. AddedTiles is both the list of possible
 * parents and the list checked for overlap, so PlaceFirstRoom has to run before AttachRooms.
 * Positions are in cells and sizes in squares, hence the factor 2 throughout.
 */
#include "generator/GeneratorEngine.h"

#include <algorithm>
#include <climits>
#include <utility>

// --- room and corridor layout ----------------------------------------------------------------------------------

std::shared_ptr<EditorItem> GeneratorEngine::DrawRoomTemplate() {
    return rooms[rnd->Range(0, static_cast<int>(rooms.size()))];
}

void GeneratorEngine::PlaceFirstRoom() {
    // Gives an even column from 14 to 30, so the room starts on a square; the row is drawn the
    // same way afterwards.
    const int col = 2 * rnd->Range(7, 16);
    const int row = 2 * rnd->Range(7, 16);
    auto room = DrawRoomTemplate();
    while (GeneratorItem::IsCorridorName(room->Name)) room = DrawRoomTemplate();
    AddedTiles.push_back(AgCreateItem(room, row, col, true));
}

void GeneratorEngine::AttachRooms() {
    // The first room is not counted in roomsAdded, so a layout can hold RoomsCount + 1 rooms.
    if (options.RoomsCount <= 0) return;
    int roomsAdded = 0;
    int attempts = 0;  // since the last success, which counts as the first
    while (attempts < 30 && roomsAdded < options.RoomsCount) attempts = TryAttachPiece(roomsAdded) ? 1 : attempts + 1;
}

bool GeneratorEngine::TryAttachPiece(int& roomsAdded) {
    // The reference stays valid when AddedTiles grows, because the list holds pointers to the
    // pieces.
    GeneratorItem& parent = *AddedTiles[rnd->Range(0, static_cast<int>(AddedTiles.size()))];
    const auto side = static_cast<Directions>(rnd->Range(0, 4));
    auto piece = DrawRoomTemplate();
    // A corridor that already touches a corridor only gets rooms, so corridors stay short.
    if (parent.IsCorridor() && parent.HasCorridorConnection())
        while (GeneratorItem::IsCorridorName(piece->Name)) piece = DrawRoomTemplate();

    const int height = 2 * piece->HRows;
    const int width = 2 * piece->WCols;
    int row = 0, col = 0, doorRow = 0, doorCol = 0;
    switch (side) {
        case Directions::Top:
            // The piece's first column lines up with a random square of the parent, so the door
            // has floor on both sides. With the parent at row 20 and a piece 3 squares high, the
            // piece starts at row 14 and the door is on row 19.
            col = parent.col + 2 * rnd->Range(0, parent.w);
            row = parent.row - height;
            doorRow = parent.row - 1;
            doorCol = col;
            break;
        case Directions::Bottom:
            row = parent.row + 2 * parent.h;
            col = parent.col + 2 * rnd->Range(0, parent.w);
            doorRow = row - 1;
            doorCol = col;
            break;
        case Directions::Left:
            row = parent.row + 2 * rnd->Range(0, parent.h);
            col = parent.col - width;
            doorRow = row;
            doorCol = parent.col - 1;
            break;
        case Directions::Right:
            row = parent.row + 2 * rnd->Range(0, parent.h);
            col = parent.col + 2 * parent.w;
            doorRow = row;
            doorCol = col - 1;
            break;
    }

    // Keeps a margin around the layout: with 59 rows a piece must start at row 6 or later and row
    // + height must stay below 55.
    if (row <= 4 || row + height >= options.MaxRow - 4 || col < 5 || col + width >= options.MaxCol - 4) return false;
    for (const auto& placed : AddedTiles) {
        // A span includes the separator after its last square, so neighbours may touch: 14 + 6 <=
        // 20 counts as apart.
        const bool apart = row + height <= placed->row || placed->row + 2 * placed->h <= row ||
                           col + width <= placed->col || placed->col + 2 * placed->w <= col;
        if (!apart) return false;
    }

    const bool isCorridor = GeneratorItem::IsCorridorName(piece->Name);
    // Corridor blocks are paved too, so their doors and floor survive the shift and the walls.
    auto added = AgCreateItem(piece, row, col, true);
    // The links are plain pointers in both directions; AddedTiles keeps the pieces alive.
    added->Connections.push_back({side, &parent});
    parent.Connections.push_back({GetOpposite(side), added.get()});
    AddedTiles.push_back(added);
    // Two joined corridor blocks form one open passage, so no door goes between them.
    if (!(isCorridor && parent.IsCorridor())) AddedDoors.push_back(AgCreateDoor(doorRow, doorCol));
    if (!isCorridor) ++roomsAdded;
    return true;
}

void GeneratorEngine::ShiftLevelTopLeft() {
    int minRow = INT_MAX, minCol = INT_MAX;
    for (int r = 0; r < static_cast<int>(MapItems.size()); ++r)
        for (int c = 0; c < static_cast<int>(MapItems[r].size()); ++c)
            if (MapItems[r][c].Tile) {
                minRow = std::min(minRow, r);
                minCol = std::min(minCol, c);
            }
    if (minRow == INT_MAX) return;
    // TryAttachPiece and PlaceFirstRoom start pieces at row and column 6 or later, so both offsets
    // are at least 2 here. They are also even, which keeps squares on squares and separators on
    // separators.
    const int dr = minRow - 4;
    const int dc = minCol - 4;
    if (dr <= 0 || dc <= 0) return;

    for (auto* list : {&AddedTiles, &AddedDoors, &AddedItems})
        for (auto& piece : *list) {
            piece->row -= dr;
            piece->col -= dc;
        }
    // From one row and column before the first tile, so the doors on the top and left sides move too.
    for (int r = minRow - 1; r < static_cast<int>(MapItems.size()); ++r)
        for (int c = minCol - 1; c < static_cast<int>(MapItems[r].size()); ++c) {
            // Rows and columns run upwards while contents move up and left, so a target cell has
            // already been emptied before it is written. The separator flags stay behind, as they
            // belong to the position.
            MapItem& from = MapItems[r][c];
            MapItem* to = Cell(r - dr, c - dc);
            if (!to) continue;
            to->Tile = std::move(from.Tile);
            to->Item = std::move(from.Item);
            from.Tile.reset();
            from.Item.reset();
        }
}
