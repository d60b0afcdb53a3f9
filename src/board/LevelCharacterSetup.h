#pragma once
#include <memory>

class Enemy;
class LevelCharacter;
class MapItem;

// What the board asks of the characters while it builds, restores and reveals a level. The characters' rules
// provide the full behaviour (figures, statistics, spells); the board's own default below sets only the saved
// members, so a board can be built and saved before, or without, those rules.
class LevelCharacterSetup {
public:
    virtual ~LevelCharacterSetup() = default;

    // An enemy of the level data at (row, col): type, boss flag, name, prizes and custom dice of the map cell.
    virtual std::shared_ptr<Enemy> CreateEnemy(const MapItem& assetChar, int row, int col);
    // A party member at the start of a level (isStatsRestored: full health).
    virtual void InitForNewGame(LevelCharacter& character, bool isStatsRestored);
    // The figure of a character standing at its Row, Col.
    virtual void InitAsset(LevelCharacter& character);
    // A saved character read back: its cards repaired from the tables, then its figure.
    virtual void Init(LevelCharacter& character);
    // Shows or hides an enemy's figure as the heroes see it.
    virtual void SetVisibleToHeroes(Enemy& enemy, bool visible);

    // The setup the board uses; the board's default when none was installed.
    static LevelCharacterSetup& Current();
    static void Install(std::shared_ptr<LevelCharacterSetup> setup);
};
