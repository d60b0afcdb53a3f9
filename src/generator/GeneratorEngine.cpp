/*
 * Drives the generation of a level as a chain of passes over one shared grid, MapItems, and
 * supplies the catalogues and cell helpers those passes use. AutoGenerateLevel resets the state of
 * the last run, builds an empty grid, lays out rooms and corridors, then adds walls, doors,
 * starts, the exit, enemies and items. The passes recognise what a cell holds by the beginning of
 * its record's name, so names work as type tags here. Catalogue records are shared between cells
 * rather than copied.
 */
#include "generator/GeneratorEngine.h"
#include "generator/RoomTemplates.h"

#include <utility>

#include "engine/core/Log.h"
#include "generator/GeneratorEngineInternal.h"
#include "generator/SeededGeneratorRandom.h"

using namespace generator_engine_detail;

namespace {

const char* const CORRIDOR = "xcorridor";

// By door index: DOOR_IDX_V, DOOR_IDX_H, SECRET_DOOR_IDX_V, SECRET_DOOR_IDX_H.
constexpr const char* DOOR_TEMPLATES[] = {"door01", "door02", "secretdoor01", "secretdoor02"};

}  // namespace

GeneratorEngine::GeneratorEngine(const GeneratorOptions& options, uint32_t seed)
    : GeneratorEngine(options, std::make_unique<SeededGeneratorRandom>(seed)) {}

GeneratorEngine::GeneratorEngine(const GeneratorOptions& options, std::unique_ptr<GeneratorRandom> random)
    : options(options), rnd(std::move(random)) {
    NormaliseGridSize();
    LoadFeatures();
}

// Name and FileName get the same text; IsRoomTile and IsDoorItem test Name, so a changed template
// name can change how a cell is classed.
std::shared_ptr<EditorItem> GeneratorEngine::CreateEditorItem(EditorItem::EditorItemTypes itemType,
                                                              const std::string& fileName, int wCols, int hRows) {
    auto item = std::make_shared<EditorItem>();
    item->ItemType = itemType;
    item->FileName = fileName;
    item->Name = fileName;
    item->WCols = wCols;
    item->HRows = hRows;
    return item;
}

void GeneratorEngine::NormaliseGridSize() {
    // Both sizes are corrected in place: 0 or less becomes 59, and 100 becomes 64.
    for (int* size : {&options.MaxRow, &options.MaxCol}) {
        if (*size <= 0) {
            *size = DEFAULT_GRID_SIZE;
        } else if (*size > MAX_GRID_SIZE) {
            eng::Log::Warning("Generator grid size " + std::to_string(*size) + " clamped to " +
                              std::to_string(MAX_GRID_SIZE));
            *size = MAX_GRID_SIZE;
        }
    }
}

void GeneratorEngine::LoadFeatures() {
    rooms.clear();
    for (const RoomTemplate& room : ROOM_TEMPLATES)
        rooms.push_back(CreateEditorItem(ItemType::Tile, room.name, room.w, room.h));
    // The same corridor record is added several times to raise its odds in an even draw over the
    // catalogue: 6 entries for factor 1, 12 for factor 2, otherwise 2.
    const int corridors = options.CorridorsFactor == 1 ? 6 : (options.CorridorsFactor == 2 ? 12 : 2);
    const auto corridor = CreateEditorItem(ItemType::Tile, CORRIDOR, 2, 2);
    for (int i = 0; i < corridors; ++i) rooms.push_back(corridor);
    doors.clear();
    for (const char* door : DOOR_TEMPLATES) doors.push_back(CreateEditorItem(ItemType::Item, door, 1, 1));
}

void GeneratorEngine::AutoGenerateLevel(const GeneratorOptions& opts) {
    // Must be compared before options is overwritten; the catalogues depend on no other option, so
    // they are rebuilt only when this one changes.
    const bool corridorsChanged = opts.CorridorsFactor != options.CorridorsFactor;
    options = opts;
    NormaliseGridSize();
    if (corridorsChanged) LoadFeatures();
    AddedTiles.clear();
    AddedDoors.clear();
    AddedItems.clear();
    HeroesPoints.clear();
    ExitPoint.reset();
    BuildGrid();
    PlaceFirstRoom();
    AttachRooms();
    // Moves tiles, doors and items but not HeroesPoints or ExitPoint, so it has to run before the
    // starts and the exit are chosen.
    ShiftLevelTopLeft();
    AutoFit();
    PlaceSecretDoors();
    PlaceEntranceAndExit();
    PlaceEnemiesAndItems();
    RemoveUnusedTiles();
}

// --- grid and catalogues ---------------------------------------------------------------------------------------

void GeneratorEngine::BuildGrid() {
    MapItems.assign(options.MaxRow, std::vector<MapItem>(options.MaxCol));
    for (int r = 0; r < options.MaxRow; ++r)
        for (int c = 0; c < options.MaxCol; ++c) {
            // The flags follow the indices alone: cell (3, 4) is a vertical separator by its odd
            // row, (4, 3) a horizontal one by its odd column, and (3, 3) carries both flags.
            MapItems[r][c].IsVSep = r % 2 == 1;
            MapItems[r][c].IsHSep = c % 2 == 1;
        }
}

MapItem* GeneratorEngine::Cell(int row, int col) {
    if (row < 0 || col < 0 || row >= static_cast<int>(MapItems.size())) return nullptr;
    auto& cells = MapItems[row];
    return col < static_cast<int>(cells.size()) ? &cells[col] : nullptr;
}

const MapItem* GeneratorEngine::Cell(int row, int col) const {
    // The other overload changes nothing itself, so the cast merely shares its bounds check.
    return const_cast<GeneratorEngine*>(this)->Cell(row, col);
}

std::shared_ptr<GeneratorItem> GeneratorEngine::AgCreateItem(const std::shared_ptr<EditorItem>& selItem, int row,
                                                             int col, bool addToMap) {
    auto piece = std::make_shared<GeneratorItem>();
    piece->row = row;
    piece->col = col;
    piece->w = selItem->WCols;
    piece->h = selItem->HRows;
    piece->item = selItem;
    if (!addToMap) return piece;
    if (piece->IsCorridor()) {
        // A corridor block is 2 x 2 squares, and squares lie two cells apart, so a block at (10,
        // 10) paves (10, 10), (12, 10), (10, 12) and (12, 12).
        for (const auto& [dr, dc] : {std::pair{0, 0}, {2, 0}, {0, 2}, {2, 2}})
            if (MapItem* cell = Cell(row + dr, col + dc)) cell->Tile = CreateEditorItem(ItemType::Tile, PATH_TILE, 1, 1);
    } else if (MapItem* cell = Cell(row, col)) {
        (selItem->ItemType == ItemType::Tile ? cell->Tile : cell->Item) = selItem;
    }
    return piece;
}

std::shared_ptr<GeneratorItem> GeneratorEngine::AgCreateDoor(int row, int col) {
    // An odd column means the separator stands between a left and a right square, which takes the
    // vertical door.
    return AgCreateItem(doors[col % 2 != 0 ? DOOR_IDX_V : DOOR_IDX_H], row, col, true);
}

Directions GeneratorEngine::GetOpposite(Directions dir) {
    switch (dir) {
        case Directions::Top: return Directions::Bottom;
        case Directions::Bottom: return Directions::Top;
        case Directions::Left: return Directions::Right;
        case Directions::Right: break;
    }
    return Directions::Left;
}

bool GeneratorEngine::IsRoomTile(const MapItem& cell) {
    // Path tiles begin with "tile00" and are excluded with the empty ones, so scans for rooms pass
    // over corridors.
    return cell.Tile && !cell.Tile->Name.starts_with("tile00") && !cell.Tile->Name.starts_with("tile_empty");
}

bool GeneratorEngine::IsDoorItem(const EditorItem* item) {
    return item && (item->Name.starts_with("door") || item->Name.starts_with("secretdoor"));
}

void GeneratorEngine::ForEachRoomTile(const std::function<void(int, int, const EditorItem&)>& visit) {
    // Tiles lie on squares only; the tile is held while visit may change the grid.
    for (int r = 0; r < static_cast<int>(MapItems.size()); r += 2)
        for (int c = 0; c < static_cast<int>(MapItems[r].size()); c += 2)
            if (IsRoomTile(MapItems[r][c])) {
                const auto tile = MapItems[r][c].Tile;
                visit(r, c, *tile);
            }
}
