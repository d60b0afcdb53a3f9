#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/records/EditorItem.h"
#include "core/records/MapItem.h"
#include "generator/Directions.h"
#include "generator/GeneratorItem.h"
#include "core/records/GeneratorOptions.h"
#include "generator/GeneratorRandom.h"
#include "generator/MapGrid.h"
#include "generator/MapPoint.h"
#include "generator/ShadowStatus.h"

// Builds a random dungeon level of rooms and corridors as a grid of map items, the records stored levels use.
// Cells with both indices even are squares; the others are separators, where walls and doors stand.
// Every random draw comes from the engine's own source, in a fixed order, so one seed gives one level.
class GeneratorEngine {
public:
    static constexpr int ROWS_COUNT = 30;
    static constexpr int COLS_COUNT = 30;
    static constexpr int DOOR_IDX_V = 0;
    static constexpr int DOOR_IDX_H = 1;
    static constexpr int SECRET_DOOR_IDX_V = 2;
    static constexpr int SECRET_DOOR_IDX_H = 3;
    static constexpr int DEFAULT_GRID_SIZE = 59;  // cells; used when the options leave MaxRow or MaxCol unset
    static constexpr int MAX_GRID_SIZE = 64;      // the largest map a level may hold
    static constexpr int PLACEABLE_ENEMY_TYPES = 16;  // goblin_warrior (0) to daemon (15)

    using ShadowGrid = std::vector<std::vector<std::optional<ShadowStatus>>>;
    using DoorCounts = std::array<int, 4>;  // top, bottom, left, right

    GeneratorEngine(const GeneratorOptions& options, uint32_t seed);
    GeneratorEngine(const GeneratorOptions& options, std::unique_ptr<GeneratorRandom> random);

    // A template record of that kind, name and size in squares.
    static std::shared_ptr<EditorItem> CreateEditorItem(EditorItem::EditorItemTypes itemType,
                                                        const std::string& fileName, int wCols, int hRows);
    // Builds the grid and the level; the result is read through MapItems.
    void AutoGenerateLevel(const GeneratorOptions& opts);

    // --- grid and catalogues ---
    // The room catalogue (with its corridor blocks, by CorridorsFactor) and the door catalogue.
    void LoadFeatures();
    // A fresh MaxRow x MaxCol grid with the separator flags set.
    void BuildGrid();
    // The cell, or null outside the grid (rows may differ in length).
    MapItem* Cell(int row, int col);
    const MapItem* Cell(int row, int col) const;
    // A piece for the template at (row, col); with addToMap the template goes onto the map (a corridor block
    // lays four path tiles instead).
    std::shared_ptr<GeneratorItem> AgCreateItem(const std::shared_ptr<EditorItem>& selItem, int row, int col,
                                                bool addToMap);
    // A plain door on the map, oriented by the separator it stands on.
    std::shared_ptr<GeneratorItem> AgCreateDoor(int row, int col);
    static Directions GetOpposite(Directions dir);

    // --- room and corridor layout ---
    void PlaceFirstRoom();
    void AttachRooms();
    // One attempt of the attach loop; true when a piece was added. roomsAdded grows for a room.
    bool TryAttachPiece(int& roomsAdded);
    // Moves the layout so that its first tile row and column are 4.
    void ShiftLevelTopLeft();

    // --- walls, tiles and finishing ---
    // Walls around every room, a ring of path tiles outside it, empty squares walled off elsewhere.
    void AutoFit();
    void PutWall(int row, int col, bool vertical);
    void PutTile(int row, int col, bool shadowBottom, bool shadowTop, bool shadowLeft, bool shadowRight,
                 ShadowGrid* shadowStatuses);
    void PutEmptyTile(int row, int col);
    void ClearTilesAndWallsInRooms();
    bool IsNearShadowPath(int row, int col) const;
    // Fills every square up to the layout's extent that has no tile with an empty tile, walled towards floor.
    void FitHoles();
    // Clears everything from the separator after the last floor onwards.
    void ClearOutOfRoomBoundsAndMakeWallsAround();
    int getUsedRowsCount() const;
    int getUsedColsCount() const;
    // Trims the grid so it ends with the last row and column of squares a tile covers.
    void RemoveUnusedTiles();

    // --- secret doors, entrance, exit, enemies and items ---
    // Not a floor cell: outside the grid, no tile, or an empty tile.
    bool IsTileEmptyOrOutOfBounds(int row, int col) const;
    DoorCounts GetCountDoorsAround(int row, int col, int w, int h, bool checkTop = true, bool checkBottom = true,
                                   bool checkLeft = true, bool checkRight = true) const;
    // Always counts all four sides.
    bool HasDoorsAround(int row, int col, int w, int h) const;
    // Rooms with at most one door may get a secret door towards floor.
    void PlaceSecretDoors();
    void PlaceSecretDoor(const EditorItem& tile, int tileRow, int tileCol, Directions dir);
    // Hero starts in the first fitting rooms, the exit in the last fitting room left.
    void PlaceEntranceAndExit();
    bool PlaceHeroesInRoom(const EditorItem& room, const std::vector<std::shared_ptr<EditorItem>>& heroes,
                           int heroesPerRooms, int row, int col);
    // The exit on the last 2 x 2 block of the room that touches no door and is not on its first row.
    bool PlaceExitInRoom(const EditorItem& room, const std::shared_ptr<EditorItem>& exit, int row, int col);
    // Walls around each exit block but for the way in above its entry square.
    void FixExitWalls();
    void PlaceEnemiesAndItems();
    // The placeable enemy records in strength order; sets the four tier indices.
    std::vector<std::shared_ptr<EditorItem>> GetAllowedEnemies();
    // The enemy types the generator places, weakest first.
    static std::vector<std::string> GetSortedEnemyTypes();
    // With bossOptions the chosen cell also gets the boss's name, prizes and dice.
    bool PlaceItemInRoom(const EditorItem& room, const std::shared_ptr<EditorItem>& item, int row, int col,
                         bool isCornerOnly = false, bool isAlongWall = false,
                         const GeneratorOptions* bossOptions = nullptr);
    // No item on the block's squares or the separators between them.
    bool IsEmptySpot(int row, int col, int wCols, int hRows) const;
    static std::vector<std::string> GetAutogenFurniture(bool includeBig);
    static std::array<int, 2> GetItemSizeByName(const std::string& itemName);  // {W, H}
    // Up to count distinct path squares with no item and no door beside them.
    std::vector<MapPoint> GetRandomEmptyCorridorsPoints(int count);

    // A room tile: the top-left cell of a room (not a path or empty tile).
    static bool IsRoomTile(const MapItem& cell);
    static bool IsDoorItem(const EditorItem* item);

    GeneratorOptions options;
    std::vector<std::shared_ptr<EditorItem>> rooms;
    std::vector<std::shared_ptr<EditorItem>> doors;
    MapGrid MapItems;
    std::vector<std::shared_ptr<GeneratorItem>> AddedTiles;
    std::vector<std::shared_ptr<GeneratorItem>> AddedDoors;
    std::vector<std::shared_ptr<GeneratorItem>> AddedItems;
    std::vector<MapPoint> HeroesPoints;
    std::optional<MapPoint> ExitPoint;
    int enemiesIdxMedium = 0;
    int enemiesIdxGood = 0;
    int enemiesIdxBest = 0;
    int enemiesIdxTotal = 0;

private:
    struct RoomClass;
    static const RoomClass& ClassOfRoom(int w, int h);
    void NormaliseGridSize();
    void PlaceHeroStarts();
    void PlaceExit();
    // Calls visit for each room tile, scanning the squares in row order.
    void ForEachRoomTile(const std::function<void(int row, int col, const EditorItem& tile)>& visit);
    std::shared_ptr<EditorItem> DrawRoomTemplate();
    void PopulateRoom(const EditorItem& tile, int row, int col, int k, bool& bossPlaced,
                      const std::vector<std::shared_ptr<EditorItem>>& enemies);
    void PlacePathItems(int k, const std::vector<std::shared_ptr<EditorItem>>& enemies);
    std::shared_ptr<EditorItem> NewChest();
    void PlaceOnPathPoints(const std::vector<MapPoint>& points, const std::function<std::shared_ptr<EditorItem>()>& make);
    bool IsInHeroesPoints(int row, int col) const;

    std::unique_ptr<GeneratorRandom> rnd;
};
