#pragma once
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "board/LevelRect.h"
#include "board/LevelSquare.h"
#include "characters/AIEngine.h"
#include "core/GVConsts.h"

class EditorItem;
class EditorLevelInfo;
class EditorQuestInfo;
class GameCardSpell;
class GameSettings;
class GeneratorOptions;
class LevelCharacter;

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

    // --- board predicates (a separator cell is addressed by sepRow, sepCol)
    static bool IsItemTrap(const LevelItem* item);
    static bool IsItemExit(const LevelItem* item);
    static bool IsItemSecretDoor(const LevelItem* item);
    static bool IsItemHolder(const LevelItem* item);
    static bool IsSearchableItem(const LevelItem* item);
    static bool IsItemNpc(const LevelItem*) { return false; }
    static bool IsItemInCommonFolder(GVConsts::LevelItemTypes, const std::string&) { return false; }
    // No item, a door, or a secret door already found.
    static bool IsEmptySeparatorItem(const LevelItem* item);
    // The path finder's view: no item, a door or any secret door, found or not.
    static bool IsEmptySeparatorItemAstar(const LevelItem* item);
    static bool IsSquareAccessible(const LevelSquares& squares, int sepRow, int sepCol);
    static bool IsSquareVisible(const LevelSquares& squares, int sepRow, int sepCol);
    // Whether a character may stand on the item of the square (the square must hold one).
    static bool IsItemMovementAllowed(const LevelSquare& square, bool isHero);
    // The square of an exit on which a hero may enter it: its origin, or for a wider exit the corner its
    // rotation faces.
    static BoardCell GetExitEntrySquare(const LevelItem& exit);
    // The square at (row, col), or null outside the board or where a saved board has none.
    static LevelSquare* GetSquare(const LevelSquares& squares, int row, int col);

    // --- loading of quests and levels
    // The built-in quest record at "Levels/<questFolder>/<fileName>"; null (logged) on any failure.
    static std::shared_ptr<EditorQuestInfo> LoadQuest(const std::string& questFolder, const std::string& fileName);
    // The built-in level record at "Levels/<questFolder>/<fileName>"; failures reach the caller.
    static std::shared_ptr<EditorLevelInfo> LoadLevel(const std::string& questFolder, const std::string& fileName);
    // A downloaded quest's records from its archive (the platform's zip engine); null when it holds none.
    static std::shared_ptr<EditorQuestInfo> LoadCompressedQuest(std::istream& stream);
    static std::shared_ptr<EditorLevelInfo> LoadCompressedLevel(std::istream& stream, int levelNumber);
    // Fills the level's map from the dungeon generator, with the level's options or default ones.
    static void LoadRandomLevel(EditorLevelInfo& level);
    static void InitDefaultGeneratorOptions(GeneratorOptions& opts);

    // --- delays (seconds), by the player's settings (the game context's when none are given)
    static float GetAttackResultDelay(bool hasRolledDices, const GameSettings& settings);
    static float GetAttackResultDelay(bool hasRolledDices);
    static float GetDiceAutoCloseDelay(float spinTimeSec, const GameSettings& settings);
    static float GetDiceAutoCloseDelay(float spinTimeSec);
    static float GetMovementDiceAutoCloseDelay(float spinTimeSec, const GameSettings& settings);
    static float GetMovementDiceAutoCloseDelay(float spinTimeSec);

    // --- characters
    // The trap springs for this character: it is a trap, marked for nobody or for this character.
    static bool IsItemActiveTrap(const LevelItem* item, const LevelCharacter* character);
    static bool IsEnemyBoss(const LevelCharacter* character);
    // Whether the spell may affect the target: a playing character on the caster's side for an ally spell, on the
    // other side and not immune to magic for an enemy spell; a turn-skipping spell of the heroes never a boss.
    static bool IsSpellTarget(const GameCardSpell& spell, const LevelCharacter* caster, const LevelCharacter* target);
    // Gold for disarming a trap, by the character's disarm gold factor (1 without a character).
    static int GetGoldPerDisarmTrap(const LevelCharacter* character, bool isAutoDisarm);
    // Seconds an animation of the character's figure lasts; 0.01 without a character or an animation.
    static float GetCharacterAnimationLength(const LevelCharacter* character, std::string_view charAnimation);
    static float GetProjectileAnimationLength(const LevelCharacter* attacker, std::string_view charAnimation);
    static float GetCharacterDeathAnimationLength(const LevelCharacter*) { return 2.5f; }
    // The speed a figure plays an animation at; walking is faster with the fast-movement settings.
    static float GetCharacterAnimationSpeed(const LevelCharacter& character, std::string_view animationName,
                                            const GameSettings& settings);
    static float GetCharacterAnimationSpeed(const LevelCharacter& character, std::string_view animationName);
    static std::string GetCharStepsSfx(const LevelCharacter& character);
    static float GetCharStepsSfxPitch(std::string_view sfxName, const GameSettings& settings);
    static float GetCharStepsSfxPitch(std::string_view sfxName);

    // --- animations (names of the character model states)
    static bool HasProjectile(std::string_view charAnimation);
    static std::string GetAttackAnimationByHighlight(HighlightStatuses hlStatus);
    static GVConsts::AttackTypes GetAttackTypeByHighlight(HighlightStatuses hlStatus);
    // The same for the action the enemy AI chose.
    static std::string GetAttackAnimationByAIStatus(AIEngine::AIStatuses aIStatus);
    static GVConsts::AttackTypes GetAttackTypeByAIStatus(AIEngine::AIStatuses aIStatus);
};
