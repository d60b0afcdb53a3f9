#pragma once
#include <string>
#include <string_view>

#include "board/LevelRect.h"
#include "core/GVConsts.h"

class EditorItem;

// Rules, constants and name lookups of the board shared by the board, the characters and the game scene.
// Random choices draw from the game rules' random source.
class LevelHelper {
public:
    LevelHelper() = delete;

    // --- locations (world rectangles; a square is 1.5 x 1.5 world units)
    static LevelRect GetSquareLocation(int row, int col);
    static LevelRect GetCharacterLocation(int row, int col);
    static LevelRect GetBossLocation(int row, int col);
    // Height and width swap for a rotation of 90 or 270.
    static LevelRect GetTileLocation(int row, int col, int heightRows, int widthCols, int rotation);
    // On a square the tile location; on a separator the 1.5 x 1.5 rectangle centred on the strip.
    static LevelRect GetItemLocation(GVConsts::LevelItemTypes itemType, int row, int col, int heightRows,
                                     int widthCols, int rotation);

    // --- rotations (degrees about the vertical axis)
    static int ConvertCharacterEditorRotation(int editorRotation);
    static int GetCharacterRotation(int row, int col, int destRow, int destCol);
    static int GetRandomCharacterRotation();
    static int GetRandomItemRotation();

    // --- names and types of level data
    // The hero start index of a "start<n>" name (n - 1); -1 for any other name.
    static int GetHeroAssetLocation(std::string_view assetCharType);
    static std::string TranslateEnemyType(const std::string& name);
    // Unknown names log an error and give goblin_warrior.
    static GVConsts::EnemiesTypes GetEnemyTypeByImagePath(const std::string& imagePath);
    static std::string GetImagePathByEnemyType(GVConsts::EnemiesTypes enemyType);
    // From the model name of a level-data item; no item or an empty name is a decoration.
    static GVConsts::LevelItemTypes GetItemTypeByAsset(const EditorItem* assetItem);
    static GVConsts::LevelItemTypes GetItemTypeByName(std::string_view name);
    static std::string GetDropItemName(GVConsts::ItemCardTypes itemType);
    // From the model name of a level-data tile; no tile or an empty name is a room.
    static GVConsts::LevelTileTypes GetTileTypeByAsset(const EditorItem* assetTile);
    static GVConsts::LevelTileTypes GetTileTypeByName(std::string_view name);
    static std::string GetTileVariation(const std::string& name);
    static std::string GetItemVariation(const std::string& name);
    static GVConsts::NpcTypes GetNpcType(std::string_view imagePath);
    static GVConsts::EnemiesTypes GetRandomSpawnEnemyType();

    // --- amounts
    static int GetTrapDamage(bool isExplodedOnDisarm);
    static int GetGoldChestAmount();
    static int GetGoldPurseAmount();
    static int GetTilesPerRoom(std::string_view tileset);
    static bool IsItemAddedToInventory(GVConsts::ItemCardTypes itemType);

    // --- tile-set switches
    static bool TilesetHasClonedTiles(std::string_view tileset);
    static bool TilesetCanSeeThroughWalls(std::string_view tileset);
    static bool TilesetHasWallsTexture(std::string_view tileset);

    // --- animations (names of the character model states)
    static bool HasProjectile(std::string_view charAnimation);
};
