/*
 * Populates a level whose rooms and walls are already in the grid: secret doors, hero starts, the
 * exit, then enemies, chests, traps and furniture. The starts and the exit come before the
 * enemies, because their rooms are recorded in HeroesPoints and ExitPoint and are skipped when
 * rooms are populated. GetAllowedEnemies sets the tier indices that PopulateRoom and
 * PlacePathItems use to bound their enemy draws. Nearly all objects go through PlaceItemInRoom,
 * which looks for a free spot away from doors and gives up after a limited number of tries.
 */
#include "generator/GeneratorEngine.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "core/GVConsts.h"
#include "engine/core/Log.h"
#include "generator/GeneratorEngineInternal.h"

using namespace generator_engine_detail;

namespace {

const char* const TRAP = "trap_dmg";
const char* const EXIT = "exit01";

struct TemplateSize {
    const char* name;
    int w;
    int h;
};

// Handed out in this order, from the front of the list, as rooms are found for them.
constexpr const char* HERO_STARTS[] = {"start01", "start02", "start03", "start04"};

// Item sizes by the beginning of the name, tested in this order; anything else is 1 x 1.
constexpr TemplateSize ITEM_SIZES[] = {
    {"armory01", 3, 2},     {"armory02", 2, 3},     {"decoration01", 3, 2}, {"decoration02", 2, 3},
    {"decoration03", 2, 1}, {"decoration04", 1, 2}, {"decoration05", 2, 1}, {"decoration06", 1, 2},
    {"decoration10", 3, 3}, {"decoration11", 2, 2}, {"decoration12", 2, 2}, {"decoration13", 2, 2},
    {"decoration14", 2, 2}, {"decoration15", 2, 2}, {"decoration16", 1, 1}, {"decoration17", 1, 1},
    {"decoration18", 1, 1}, {"decoration19", 1, 1}, {"special01", 2, 1},    {"special02", 1, 2},
    {"exit", 2, 2},
};

// Tiers of the enemy list that bound the index drawn for an enemy.
enum class Tier { Zero, One, Medium, Good, Best, Total };

// Tiers are stored instead of numbers because the indices behind them depend on how many enemy
// types are allowed, which is known only at run time.
struct TierRange {
    Tier lo;
    Tier hi;
};

// Enemy index range [lo, hi): rows by how many rooms were populated before (k < q, < 2q, < 3q, else; q is a
// quarter of the rooms), columns by difficulty (0 or less, 1, 2 or more). Later rooms get stronger enemies.
constexpr TierRange INDEX_RANGES[4][3] = {
    {{Tier::Zero, Tier::Medium}, {Tier::Zero, Tier::Medium}, {Tier::Zero, Tier::Good}},
    {{Tier::Zero, Tier::Medium}, {Tier::Zero, Tier::Good}, {Tier::One, Tier::Best}},
    {{Tier::Zero, Tier::Good}, {Tier::Medium, Tier::Best}, {Tier::Good, Tier::Total}},
    {{Tier::Medium, Tier::Best}, {Tier::Good, Tier::Total}, {Tier::Good, Tier::Total}},
};

// Folds any level into one of three columns, so -1 reads column 0 and 7 reads column 2.
int DifficultyColumn(int level) { return level <= 0 ? 0 : (level == 1 ? 1 : 2); }

}  // namespace

// A room size class: enemy counts [min, max] by difficulty column, trap limit, chest minimum, furniture kind.
struct GeneratorEngine::RoomClass {
    int below;  // applies when W or H is below this
    std::array<std::array<int, 2>, 3> enemies;
    int trapLimit;
    int chestMin;
    bool bigFurniture;
    bool drawsChance;  // the smallest rooms draw a chance first, and get furniture only when it is 40 or less
};

// The shorter side decides: a 2 x 5 room falls in the first class, 3 x 5 in the second, 4 x 4 in
// the third and 5 x 5 in the last. The rows must stay in rising order of their limit, since the
// first match wins.
const GeneratorEngine::RoomClass& GeneratorEngine::ClassOfRoom(int w, int h) {
    static const RoomClass classes[] = {
        {3, {{{0, 1}, {0, 2}, {0, 2}}}, 2, 0, false, true},
        {4, {{{0, 2}, {0, 2}, {1, 3}}}, 2, 0, false, false},
        {5, {{{1, 3}, {1, 3}, {2, 4}}}, 3, 1, true, false},
        {INT_MAX, {{{2, 4}, {2, 5}, {3, 6}}}, 3, 1, true, false},
    };
    for (const RoomClass& roomClass : classes)
        if (w < roomClass.below || h < roomClass.below) return roomClass;
    return classes[3];
}

// --- secret doors, entrance and exit ---------------------------------------------------------------------------

bool GeneratorEngine::IsTileEmptyOrOutOfBounds(int row, int col) const {
    const MapItem* cell = Cell(row, col);
    return !cell || !cell->Tile || cell->Tile->Name.starts_with("tile_empty");
}

// The position is the block's top-left square in cells, while w and h are in squares. For a 2 x 2
// block at (10, 10) it looks at row 9 and row 13 in columns 10 and 12, and at column 9 and column
// 13 in rows 10 and 12. Separators outside the grid count as having no door.
GeneratorEngine::DoorCounts GeneratorEngine::GetCountDoorsAround(int row, int col, int w, int h, bool checkTop,
                                                                 bool checkBottom, bool checkLeft,
                                                                 bool checkRight) const {
    DoorCounts counts{};
    auto doorAt = [this](int r, int c) {
        const MapItem* cell = Cell(r, c);
        // Secret doors count as well, so a room that received one from a neighbour has it included
        // in its own total.
        return cell && IsDoorItem(cell->Item.get()) ? 1 : 0;
    };
    const int rows = static_cast<int>(MapItems.size());
    const int rowLength = row >= 0 && row < rows ? static_cast<int>(MapItems[row].size()) : 0;
    for (int c = col; c < col + 2 * w; c += 2) {
        if (row > 0 && checkTop) counts[0] += doorAt(row - 1, c);
        if (checkBottom && row + 2 * h - 1 < rows) counts[1] += doorAt(row + 2 * h - 1, c);
    }
    for (int r = row; r < row + 2 * h; r += 2) {
        if (col > 0 && checkLeft) counts[2] += doorAt(r, col - 1);
        if (checkRight && col + 2 * w - 1 < rowLength) counts[3] += doorAt(r, col + 2 * w - 1);
    }
    return counts;
}

bool GeneratorEngine::HasDoorsAround(int row, int col, int w, int h) const {
    const DoorCounts counts = GetCountDoorsAround(row, col, w, h);
    return counts[0] + counts[1] + counts[2] + counts[3] > 0;
}

void GeneratorEngine::PlaceSecretDoors() {
    ForEachRoomTile([this](int r, int c, const EditorItem& tile) {
        const int w = SpanOf(tile.WCols), h = SpanOf(tile.HRows);
        const DoorCounts counts = GetCountDoorsAround(r, c, w, h);
        if (counts[0] + counts[1] + counts[2] + counts[3] > 1) return;
        // Draws 0 to 60 of 0 to 100 go on, so about three rooms in five that pass the door count
        // try for a secret door. Rooms rejected above use up no draw.
        if (rnd->Range(0, 101) > 60) return;
        std::vector<Directions> sides;
        // A side qualifies when it has no door yet and there is floor beyond the separator, two
        // cells out, in line with the room's top-left square. That same square is a candidate in
        // PlaceSecretDoor, so a side chosen here has at least one place for the door.
        if (counts[0] == 0 && !IsTileEmptyOrOutOfBounds(r - 2, c)) sides.push_back(Directions::Top);
        if (counts[1] == 0 && !IsTileEmptyOrOutOfBounds(r + 2 * h, c)) sides.push_back(Directions::Bottom);
        if (counts[2] == 0 && !IsTileEmptyOrOutOfBounds(r, c - 2)) sides.push_back(Directions::Left);
        if (counts[3] == 0 && !IsTileEmptyOrOutOfBounds(r, c + 2 * w)) sides.push_back(Directions::Right);
        if (sides.empty()) return;
        PlaceSecretDoor(tile, r, c, sides[rnd->Range(0, static_cast<int>(sides.size()))]);
    });
}

// Gathers the separators along one side that have floor beyond them, then draws one. For a room at
// row 10 that is 3 squares high, the bottom side uses separators on row 15 and tests the squares
// on row 16.
void GeneratorEngine::PlaceSecretDoor(const EditorItem& tile, int tileRow, int tileCol, Directions dir) {
    const int w = SpanOf(tile.WCols), h = SpanOf(tile.HRows);
    const int rows = static_cast<int>(MapItems.size());
    const int rowLength = tileRow >= 0 && tileRow < rows ? static_cast<int>(MapItems[tileRow].size()) : 0;
    std::vector<MapPoint> cells;
    auto collectAlongRow = [&](int sepRow, int beyondRow) {
        for (int c = tileCol; c < tileCol + 2 * w; c += 2)
            if (!IsTileEmptyOrOutOfBounds(beyondRow, c)) cells.push_back({sepRow, c});
    };
    auto collectAlongCol = [&](int sepCol, int beyondCol) {
        for (int r = tileRow; r < tileRow + 2 * h; r += 2)
            if (!IsTileEmptyOrOutOfBounds(r, beyondCol)) cells.push_back({r, sepCol});
    };
    switch (dir) {
        case Directions::Top:
            if (tileRow - 2 >= 0) collectAlongRow(tileRow - 1, tileRow - 2);
            break;
        case Directions::Bottom:
            if (tileRow + 2 * h < rows) collectAlongRow(tileRow + 2 * h - 1, tileRow + 2 * h);
            break;
        case Directions::Left:
            if (tileCol - 2 >= 0) collectAlongCol(tileCol - 1, tileCol - 2);
            break;
        case Directions::Right:
            if (tileCol + 2 * w < rowLength) collectAlongCol(tileCol + 2 * w - 1, tileCol + 2 * w);
            break;
    }
    if (cells.empty()) return;
    // The upper bound of a draw is excluded, so the list must not be empty by this point. The door
    // then replaces whatever item the separator held, and the record is shared with other secret
    // doors of the same direction.
    const MapPoint at = cells[rnd->Range(0, static_cast<int>(cells.size()))];
    if (MapItem* cell = Cell(at.Row, at.Col))
        cell->Item = doors[at.Col % 2 != 0 ? SECRET_DOOR_IDX_V : SECRET_DOOR_IDX_H];
}

// The points are the top-left cells of the rooms that hold starts, not the squares of the heroes
// themselves.
bool GeneratorEngine::IsInHeroesPoints(int row, int col) const {
    return std::find(HeroesPoints.begin(), HeroesPoints.end(), MapPoint{row, col}) != HeroesPoints.end();
}

namespace {

bool SizeWithin(const EditorItem& tile, int lo, int hi) {
    return tile.WCols >= lo && tile.WCols <= hi && tile.HRows >= lo && tile.HRows <= hi;
}

}  // namespace

// The exit search skips the rooms of the heroes, so the starts go first; the walls need the exit's
// final place, so they go last.
void GeneratorEngine::PlaceEntranceAndExit() {
    PlaceHeroStarts();
    PlaceExit();
    FixExitWalls();
}

void GeneratorEngine::PlaceHeroStarts() {
    std::vector<std::shared_ptr<EditorItem>> heroes;
    for (const char* start : HERO_STARTS) heroes.push_back(CreateEditorItem(ItemType::Character, start, 1, 1));
    // SeparateHeroes2 wins when both flags are set. The result is two rooms with two starts each,
    // four rooms with one each, or one room with all four.
    const int perRoom = options.SeparateHeroes2 ? 2 : (options.SeparateHeroes4 ? 1 : 4);
    // Four starts together ask for a room of at least 3 x 3 squares; smaller groups accept 2 x 2.
    const int minSize = options.SeparateHeroes2 || options.SeparateHeroes4 ? 2 : 3;
    // Each room found takes the next starts, and the scan begins again from the first row.
    while (!heroes.empty()) {
        bool placed = false;
        for (int r = 0; r < static_cast<int>(MapItems.size()) && !placed; ++r)
            for (int c = 0; c < static_cast<int>(MapItems[r].size()) && !placed; ++c) {
                const MapItem& cell = MapItems[r][c];
                if (!IsRoomTile(cell) || IsInHeroesPoints(r, c) || !SizeWithin(*cell.Tile, minSize, 5)) continue;
                PlaceHeroesInRoom(*cell.Tile, heroes, perRoom, r, c);
                // The min keeps the erase inside the list when fewer starts remain than a room
                // takes.
                heroes.erase(heroes.begin(), heroes.begin() + std::min<size_t>(perRoom, heroes.size()));
                // Marks the room as used, so the next scan passes over it and PlaceEnemiesAndItems
                // leaves it without enemies.
                HeroesPoints.push_back({r, c});
                placed = true;
            }
        // No fitting room is left, so the remaining starts are not placed; without this return the
        // loop would never end.
        if (!placed) return;
    }
}

void GeneratorEngine::PlaceExit() {
    // From the last cell backwards, so the exit tends to lie far from the starts.
    for (int r = static_cast<int>(MapItems.size()) - 1; r >= 0; --r)
        for (int c = static_cast<int>(MapItems[r].size()) - 1; c >= 0; --c) {
            const MapItem& cell = MapItems[r][c];
            if (!IsRoomTile(cell) || IsInHeroesPoints(r, c) || !SizeWithin(*cell.Tile, 3, 5)) continue;
            if (PlaceExitInRoom(*cell.Tile, CreateEditorItem(ItemType::Item, EXIT, 2, 2), r, c)) {
                // Stores the corner of the room, not of the exit block, because later passes
                // compare it with room corners. When no room takes the exit it stays empty.
                ExitPoint = MapPoint{r, c};
                return;
            }
        }
}

bool GeneratorEngine::PlaceHeroesInRoom(const EditorItem& /*room*/,
                                        const std::vector<std::shared_ptr<EditorItem>>& heroes, int heroesPerRooms,
                                        int row, int col) {
    std::vector<MapPoint> spots;
    // The order of the spots decides who stands where: in a room at (4, 4), start01 goes to (6,
    // 4), start02 to (6, 6), start03 to (4, 4) and start04 to (4, 6).
    if (heroesPerRooms == 4) spots = {{row + 2, col}, {row + 2, col + 2}, {row, col}, {row, col + 2}};
    else if (heroesPerRooms == 2) spots = {{row, col}, {row, col + 2}};
    else if (heroesPerRooms == 1) spots = {{row, col}};
    for (size_t i = 0; i < spots.size() && i < heroes.size(); ++i)
        if (MapItem* cell = Cell(spots[i].Row, spots[i].Col)) cell->Item = heroes[i];
    return true;
}

// Tries 2 x 2 blocks from the bottom right corner backwards. In a 3 x 3 room at (10, 10) the
// candidates are (12, 12) and then (12, 10); a room 5 squares high offers rows 16, 14 and 12. The
// exit record goes on the block's top-left cell.
bool GeneratorEngine::PlaceExitInRoom(const EditorItem& room, const std::shared_ptr<EditorItem>& exit, int row,
                                      int col) {
    // Never on the room's first row of squares, so the square above the exit's entry is inside the room.
    for (int r = row + 2 * room.HRows - 4; r >= row + 2; r -= 2)
        for (int c = col + 2 * room.WCols - 4; c >= col; c -= 2)
            if (!HasDoorsAround(r, c, 2, 2)) {
                if (MapItem* cell = Cell(r, c)) {
                    cell->Item = exit;
                    return true;
                }
            }
    return false;
}

// For an exit at (12, 12), vertical walls go to columns 11, 13 and 15 on row 12 and to columns 11
// and 15 on row 14. Horizontal walls go to row 15 below both squares and to (11, 14). That leaves
// (11, 12) as the way in, reached from the square at (10, 12).
void GeneratorEngine::FixExitWalls() {
    for (int r = 0; r < static_cast<int>(MapItems.size()); ++r)
        for (int c = 0; c < static_cast<int>(MapItems[r].size()); ++c) {
            if (!HasName(MapItems[r][c].Item, "exit")) continue;
            // Around the block only the separator above its entry square stays open.
            for (const auto& [dr, dc] : {std::pair{0, -1}, {0, 1}, {0, 3}, {2, -1}, {2, 3}}) PutWall(r + dr, c + dc, true);
            for (const auto& [dr, dc] : {std::pair{3, 0}, {3, 2}, {-1, 2}}) PutWall(r + dr, c + dc, false);
        }
}

// --- enemies and items -----------------------------------------------------------------------------------------

std::vector<std::string> GeneratorEngine::GetSortedEnemyTypes() {
    // The enemy types are numbered by strength; the evoked and transformed forms after them are never placed.
    std::vector<std::string> types;
    for (int type = 0; type < PLACEABLE_ENEMY_TYPES; ++type)
        types.emplace_back(EnumToName(static_cast<GVConsts::EnemiesTypes>(type)));
    return types;
}

// Walks the sorted types rather than the allowed list, so the result is in strength order whatever
// order the options use, and a type named twice appears once. The tier indices are only meaningful
// for the list returned with them.
std::vector<std::shared_ptr<EditorItem>> GeneratorEngine::GetAllowedEnemies() {
    const std::vector<std::string> types = GetSortedEnemyTypes();
    std::vector<std::shared_ptr<EditorItem>> enemies;
    const auto& allowed = options.AllowedEnemiesTypes;
    for (const std::string& type : types)
        if (std::find(allowed.begin(), allowed.end(), type) != allowed.end())
            enemies.push_back(CreateEditorItem(ItemType::Character, type, 1, 1));
    if (!enemies.empty()) {
        const double n = static_cast<double>(enemies.size());
        // Splits the list roughly into thirds: 16 types give 6, 11 and 16. The added 1 keeps the
        // excluded upper bound above zero for short lists, so a single type gives 1, 1 and 1.
        enemiesIdxMedium = static_cast<int>(std::floor(0.33 * n)) + 1;
        enemiesIdxGood = static_cast<int>(std::floor(0.66 * n)) + 1;
        enemiesIdxBest = enemiesIdxTotal = static_cast<int>(enemies.size());
        return enemies;
    }
    // A list that names no placeable type falls back to every type, so rooms still get enemies.
    if (!allowed.empty()) eng::Log::Warning("Generator: no known enemy type allowed, every type is used");
    for (const std::string& type : types) enemies.push_back(CreateEditorItem(ItemType::Character, type, 1, 1));
    enemiesIdxMedium = 4;
    enemiesIdxGood = 7;
    enemiesIdxBest = 12;
    enemiesIdxTotal = static_cast<int>(enemies.size());
    return enemies;
}

void GeneratorEngine::PlaceEnemiesAndItems() {
    const auto enemies = GetAllowedEnemies();
    int k = 0;
    bool bossPlaced = false;
    ForEachRoomTile([&](int r, int c, const EditorItem& tile) {
        // Skipped rooms do not advance k, so the enemy strength follows the count of populated
        // rooms. An empty ExitPoint equals no point, so without an exit this test skips the hero
        // rooms alone.
        if (IsInHeroesPoints(r, c) || ExitPoint == MapPoint{r, c}) return;
        PopulateRoom(tile, r, c, k, bossPlaced, enemies);
        ++k;
    });
    // Comes last because the numbers of corridor enemies, chests and traps are derived from the
    // final k.
    PlacePathItems(k, enemies);
}

void GeneratorEngine::PopulateRoom(const EditorItem& tile, int row, int col, int k, bool& bossPlaced,
                                   const std::vector<std::shared_ptr<EditorItem>>& enemies) {
    const RoomClass& roomClass = ClassOfRoom(tile.WCols, tile.HRows);
    const int level = DifficultyColumn(options.DifficultyLevel);
    // Drawn before the enemy count although it is used for furniture at the end; moving it would
    // change the level a seed gives.
    const int chance = roomClass.drawsChance ? rnd->Range(0, 100) : 0;
    // The upper bound of a draw is excluded, hence the + 1: the pair {1, 3} gives 1, 2 or 3
    // enemies.
    const int enemiesCount = rnd->Range(roomClass.enemies[level][0], roomClass.enemies[level][1] + 1);

    // With 13 rooms requested q is 3, so rooms 0 to 2 fall in band 0, 3 to 5 in band 1, 6 to 8 in
    // band 2 and later ones in band 3. With fewer than 4 requested q is 0 and every room is in
    // band 3.
    const int q = options.RoomsCount / 4;
    const int band = k < q ? 0 : (k < 2 * q ? 1 : (k < 3 * q ? 2 : 3));
    auto tierIndex = [this](Tier tier) {
        switch (tier) {
            case Tier::Zero: return 0;
            case Tier::One: return 1;
            case Tier::Medium: return enemiesIdxMedium;
            case Tier::Good: return enemiesIdxGood;
            case Tier::Best: return enemiesIdxBest;
            case Tier::Total: break;
        }
        return enemiesIdxTotal;
    };
    const int lo = tierIndex(INDEX_RANGES[band][level].lo);
    const int hi = tierIndex(INDEX_RANGES[band][level].hi);

    // Tried in each room of the last band until one has space, so a level holds at most one boss.
    // It goes before the other enemies, while the room is still empty.
    if (band == 3 && !bossPlaced && !options.BossEnemyType.empty()) {
        const auto boss = CreateEditorItem(ItemType::Character, options.BossEnemyType, 1, 1);
        bossPlaced = PlaceItemInRoom(tile, boss, row, col, false, false, &options);
    }
    const int lastEnemy = static_cast<int>(enemies.size()) - 1;
    for (int i = 0; i < enemiesCount; ++i) {
        // In a short list both tiers can share an index, which would leave an empty range. With
        // two types Good and Total are both 2, and lowering the start to 1 makes the draw give
        // index 1, the stronger type.
        const int index = std::min(rnd->Range(std::min(lo, hi - 1), hi), lastEnemy);
        PlaceItemInRoom(tile, enemies[index], row, col);
    }
    // Gives 0 or 1 chest where the minimum is 0, and exactly one in larger rooms and throughout
    // the last band.
    const int chests = rnd->Range(band == 3 ? 1 : roomClass.chestMin, 2);
    for (int i = 0; i < chests; ++i) PlaceItemInRoom(tile, NewChest(), row, col, true, false);
    // The limit itself is excluded: 2 means at most one trap, 3 at most two.
    const int traps = rnd->Range(0, roomClass.trapLimit);
    for (int i = 0; i < traps; ++i) PlaceItemInRoom(tile, CreateEditorItem(ItemType::Item, TRAP, 1, 1), row, col);

    if (roomClass.drawsChance && chance > 40) return;
    const std::vector<std::string> furniture = GetAutogenFurniture(roomClass.bigFurniture);
    // Redraws the furniture up to ten times, as a piece may be too large for the room, and stops
    // at the first that fits. Furniture goes last because a large piece is recorded in its
    // top-left cell alone, so IsEmptySpot would not see its other squares when placing something
    // later.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const std::string& name = furniture[rnd->Range(0, static_cast<int>(furniture.size()))];
        const auto size = GetItemSizeByName(name);
        if (PlaceItemInRoom(tile, CreateEditorItem(ItemType::Item, name, size[0], size[1]), row, col, false, true))
            break;
    }
}

// Scales the corridor contents with k: for 9 populated rooms it asks for 4 to 8 enemies, 1 to 3
// chests and 1 to 8 traps. The free points are gathered anew for each kind, so squares filled by
// the previous kind are no longer offered.
void GeneratorEngine::PlacePathItems(int k, const std::vector<std::shared_ptr<EditorItem>>& enemies) {
    const int level = options.DifficultyLevel;
    const int strongest = level <= 0 ? enemiesIdxMedium : (level == 1 ? enemiesIdxGood : enemiesIdxBest);
    const int lastEnemy = static_cast<int>(enemies.size()) - 1;
    PlaceOnPathPoints(GetRandomEmptyCorridorsPoints(rnd->Range(k / 2, k)),
                      [&] { return enemies[std::min(rnd->Range(0, strongest), lastEnemy)]; });
    const int fewest = k / 5;  // a fifth and a half of the populated rooms, truncated
    const int most = k / 2;
    PlaceOnPathPoints(GetRandomEmptyCorridorsPoints(rnd->Range(fewest, most)), [this] { return NewChest(); });
    PlaceOnPathPoints(GetRandomEmptyCorridorsPoints(rnd->Range(fewest, k)),
                      [] { return CreateEditorItem(ItemType::Item, TRAP, 1, 1); });
}

// Treats the path tile at each point as a room of its own, so the placement rules for rooms also
// cover corridors.
void GeneratorEngine::PlaceOnPathPoints(const std::vector<MapPoint>& points,
                                        const std::function<std::shared_ptr<EditorItem>()>& make) {
    for (const MapPoint& point : points) {
        const MapItem* cell = Cell(point.Row, point.Col);
        if (!cell || !cell->Tile) continue;
        const auto tile = cell->Tile;
        const auto item = make();  // drawn before the placement's own draws
        PlaceItemInRoom(*tile, item, point.Row, point.Col);
    }
}

std::shared_ptr<EditorItem> GeneratorEngine::NewChest() {
    char name[16];
    // Picks one of chest01 to chest04.
    std::snprintf(name, sizeof name, "chest%02d", rnd->Range(1, 5));
    return CreateEditorItem(ItemType::Item, name, 1, 1);
}

// Draws positions until one is free and touches no door, at most 20 times, and returns false with
// the grid unchanged if none is found. Callers that ignore the result simply end up with fewer
// items. The position is in cells; the sizes of room and item are in squares.
bool GeneratorEngine::PlaceItemInRoom(const EditorItem& room, const std::shared_ptr<EditorItem>& item, int row,
                                      int col, bool isCornerOnly, bool isAlongWall,
                                      const GeneratorOptions* bossOptions) {
    const int w = SpanOf(item->WCols), h = SpanOf(item->HRows);
    const int roomW = SpanOf(room.WCols), roomH = SpanOf(room.HRows);
    // Refuses a piece along a wall, before any draw, unless the room is at least two squares
    // longer than the piece in one direction. A 3 x 2 piece is refused in a 4 x 3 room but
    // accepted in a 5 x 3 one.
    if (!isCornerOnly && isAlongWall && (roomH < h || roomW < w || (roomH - h <= 1 && roomW - w < 2))) return false;

    for (int attempt = 0; attempt < 20; ++attempt) {
        int r = row, c = col;
        if (isCornerOnly) {
            // Bit 0 picks the right side and bit 1 the bottom, so 3 is the bottom right corner.
            // Subtracting the item's size keeps the whole item inside the room.
            const int corner = rnd->Range(0, 4);
            if (corner & 1) c = col + 2 * (roomW - w);
            if (corner & 2) r = row + 2 * (roomH - h);
        } else if (isAlongWall) {
            // Walls are 0 top, 1 bottom, 2 left and 3 right. Wide pieces go to the top or bottom
            // and tall ones to the sides, so the long edge lies against the wall.
            const int wall = w > h ? rnd->Range(0, 2) : (h > w ? rnd->Range(2, 4) : rnd->Range(0, 4));
            if (wall < 2) {
                r = wall == 0 ? row : row + 2 * (roomH - h);
                // Clearing the lowest bit rounds down to a square, as squares have even indices.
                // For a room at column 10 that is 5 wide and a piece 3 wide, the draw is 10 to 14,
                // and 13 becomes 12.
                c = rnd->Range(col, col + 2 * (roomW - w) + 1) & ~1;
            } else {
                c = wall == 2 ? col : col + 2 * (roomW - w);
                r = rnd->Range(row, row + 2 * (roomH - h) + 1) & ~1;
            }
        } else {
            // The item's size is not subtracted here, so this branch suits items of one square,
            // such as enemies and traps.
            r = row + 2 * rnd->Range(0, roomH);
            c = col + 2 * rnd->Range(0, roomW);
        }

        if (IsEmptySpot(r, c, w, h) && !HasDoorsAround(r, c, w, h)) {
            MapItem* cell = Cell(r, c);
            if (!cell) return false;
            cell->Item = item;
            if (bossOptions) {
                // The boss data is written to the cell and not to the item record; dice left unset
                // in the options become 0.
                cell->SpecialCharName = bossOptions->BossName;
                cell->IsSpecial = true;
                cell->PrizeGold = bossOptions->BossPrizeGold;
                cell->PrizeCardId = bossOptions->BossPrizeCard;
                cell->CustomAttackDice = bossOptions->BossAttackDices.value_or(0);
                cell->CustomDefenseDice = bossOptions->BossDefenseDices.value_or(0);
            }
            return true;
        }
        // A single square gives the same position again, so further tries are pointless.
        if (roomW == 1 && roomH == 1) return false;
    }
    return false;
}

// Steps through odd indices too, so a wall or door between the block's squares also makes it
// unfit. A 2 x 2 block at (10, 10) covers rows and columns 10 to 12. Cells outside the grid count
// as empty.
bool GeneratorEngine::IsEmptySpot(int row, int col, int wCols, int hRows) const {
    for (int r = row; r <= row + 2 * hRows - 2; ++r)
        for (int c = col; c <= col + 2 * wCols - 2; ++c) {
            const MapItem* cell = Cell(r, c);
            if (cell && cell->Item) return false;
        }
    return true;
}

std::vector<std::string> GeneratorEngine::GetAutogenFurniture(bool includeBig) {
    std::vector<std::string> names;
    char name[24];
    // The first two decorations measure 3 x 2 and 2 x 3 squares and are left to larger rooms;
    // numbers 3 to 6 take two squares each.
    for (int number = includeBig ? 1 : 3; number <= 6; ++number) {
        std::snprintf(name, sizeof name, "decoration%02d", number);
        names.push_back(name);
    }
    return names;
}

// Matches by prefix, so "exit01" finds the "exit" entry and gives 2 x 2.
std::array<int, 2> GeneratorEngine::GetItemSizeByName(const std::string& itemName) {
    for (const TemplateSize& size : ITEM_SIZES)
        if (itemName.starts_with(size.name)) return {size.w, size.h};
    return {1, 1};
}

std::vector<MapPoint> GeneratorEngine::GetRandomEmptyCorridorsPoints(int count) {
    std::vector<MapPoint> candidates;
    for (int r = 0; r < static_cast<int>(MapItems.size()); ++r)
        for (int c = 0; c < static_cast<int>(MapItems[r].size()); ++c) {
            const MapItem& cell = MapItems[r][c];
            // Squares beside a door are left out, which keeps corridor items from standing right
            // in front of one.
            if (HasName(cell.Tile, "tile00") && !cell.Item && !HasDoorsAround(r, c, 1, 1)) candidates.push_back({r, c});
        }
    std::vector<MapPoint> result;
    if (candidates.empty()) return result;
    const int n = static_cast<int>(candidates.size());
    auto taken = [&result](const MapPoint& point) {
        return std::find(result.begin(), result.end(), point) != result.end();
    };
    // May return fewer points than asked for, since a point that keeps repeating is given up; a
    // count of 0 or less gives an empty list.
    for (int i = 0; i < count; ++i) {
        MapPoint point = candidates[rnd->Range(0, n)];
        bool dropped = false;
        // Each repeat costs another draw, so one point takes between 1 and 11 draws. The cap also
        // ends the loop when all candidates are already taken.
        for (int redraws = 0; taken(point);) {
            point = candidates[rnd->Range(0, n)];
            if (++redraws == 10) {  // the tenth redraw is dropped unseen
                dropped = true;
                break;
            }
        }
        if (!dropped) result.push_back(point);
    }
    return result;
}
