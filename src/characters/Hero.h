#pragma once
#include <memory>
#include <string>
#include <vector>

#include "characters/DieRollResult.h"
#include "characters/LevelCharacter.h"
#include "characters/GameHeroStats.h"

class Enemy;
class MapItem;

// A member of the player's party: its class values, equipment it wears and takes off, and its kill and hurt
// records.
class Hero : public LevelCharacter {
public:
    Hero() = default;
    // A hero of the class with its statistics and full health.
    explicit Hero(GVConsts::HeroesTypes heroType);

    GVConsts::HeroesTypes HeroType = GVConsts::HeroesTypes::barbarian;
    std::shared_ptr<GameHeroStats> GameStats;
    int SortIndex = 0;                   // not saved
    std::vector<DieRollResult> MoveDices;  // the last movement roll; not saved

    // Marks the record a hero, creates missing statistics, then the character repair and the class values.
    void Init() override;
    // Disarm dice, item slots, sort index, class values and fixed spells.
    void InitStats();
    void InitAsset() override { LevelCharacter::InitAsset(); }
    void InitAsset(const MapItem& assetChar, int row, int col);
    // Shows the worn weapon and shield on the figure.
    void InitEquipmentVisual() override;
    void InitForNewGame(bool isStatsRestored) override;
    void PrepareForSave(bool isQuestCompleted) override;

    std::string GetCharacterName() const override;
    std::string GetCharacterDescription() const override { return " "; }
    std::string GetIconFile() const override { return "Heroes/Icons/" + GetIconFileNoPath(); }
    std::string GetIconFileNoPath() const override;
    std::string GetImageFile() const override { return "Heroes/icons-wide/" + GetImageFileNoPath(); }
    std::string GetImageFileNoPath() const override;
    std::string GetAbilitiesDescription() const;
    std::shared_ptr<GameCardEquipment> GetDefaultAttackWeapon() const override;
    std::shared_ptr<GameCardEquipment> GetDefaultDefenseArmor() const override;
    // The spells of the class and chosen categories, only when the hero has none.
    void AddFixedSpells() override;
    // The creature's template while transformed, else the class template (empty for an unknown class).
    std::string GetPrefab() const override;
    bool IsUsingWand() const override;

    // Some worn card is this very copy.
    bool IsEquipped(const GameCardEquipment& equipment) const;
    // Wears the card in place of the defaults of its category (or of everything there with force); a bought
    // card of the category blocks it otherwise. A card that forbids shields takes the shields off.
    void EquipItem(const std::shared_ptr<GameCardEquipment>& item, bool forceEquip);
    void UnequipItem(const GameCardEquipment& item);
    bool IsShieldForbidden() const;

    // A killed enemy leaves the hurt list for the kill list.
    void StoreEnemyKilled(const Enemy& enemy);
    // Recorded once per enemy.
    void StoreEnemyHurt(const Enemy& enemy);

    // By SortIndex; 0 for anything that is not a hero.
    int CompareTo(const LevelCharacter* other) const;

    void Fields(JsonVisitor& v) override;
};

inline const bool kHeroRecordType = RecordTypes::Register<Hero>("Hero");
