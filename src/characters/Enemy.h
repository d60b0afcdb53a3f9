#pragma once
#include <memory>
#include <string>

#include "characters/AIEngine.h"
#include "characters/LevelCharacter.h"

class MapItem;

// A monster of the level, or a creature evoked or spawned on the heroes' side.
class Enemy : public LevelCharacter {
public:
    // For reading a saved record; call Init() afterwards.
    Enemy() = default;
    // The kind's statistics without a figure: for tables and shop texts.
    explicit Enemy(GVConsts::EnemiesTypes enemyType);
    // A creature placed on the board with a random facing and full health.
    Enemy(GVConsts::EnemiesTypes enemyType, int row, int col, bool isHeroCreature, bool isBoss);
    // An enemy of the level data: its map item's kind, boss flag, name, gold, dice and reward card.
    Enemy(const MapItem& assetChar, int row, int col);

    GVConsts::EnemiesTypes EnemyType = GVConsts::EnemiesTypes::goblin_warrior;
    bool IsInPlay = false;  // set by the board
    std::string EventParticles;
    // The enemy's own AI, made with it (not saved; the owner's address must not change, so enemies are not copied).
    const std::unique_ptr<AIEngine> AI = std::make_unique<AIEngine>(*this);

    bool IsVisibleToHeroes() const { return _isVisibleToHeroes; }
    // Stores the value and shows or hides the figure.
    void SetIsVisibleToHeroes(bool value);
    void UpdateVisibleToHeroes();

    // The character repair, the kind's statistics, then the figure.
    void Init() override;
    // The kind's values (level data wins), gold above 100 down to a multiple of 5, the kind's weapon and armour.
    void InitStats();

    std::string GetCharacterName() const override;
    std::string GetCharacterDescription() const override { return " "; }
    std::string GetIconFile() const override { return "characters/monsters/" + GetIconFileNoPath(); }
    std::string GetIconFileNoPath() const override { return GetImageFileNoPath() + "-icon"; }
    std::string GetImageFile() const override { return "characters/monsters/" + GetImageFileNoPath(); }
    std::string GetImageFileNoPath() const override;
    std::shared_ptr<GameCardEquipment> GetDefaultAttackWeapon() const override;
    std::shared_ptr<GameCardEquipment> GetDefaultDefenseArmor() const override;
    // The kind's spells, reset for a new game, only when the enemy has none.
    void AddFixedSpells() override;
    std::string GetPrefab() const override { return GetImageFileNoPath(); }
    bool IsUsingWand() const override;

    void Fields(JsonVisitor& v) override;

protected:
    bool _isVisibleToHeroes = false;

    bool HasNaturalDiagonalAttack() const override { return EnemyType == GVConsts::EnemiesTypes::evo_troll; }
};

inline const bool kEnemyRecordType = RecordTypes::Register<Enemy>("Enemy");
