#pragma once
#include <memory>

#include "characters/LevelCharacter.h"
#include "core/GameHeroStats.h"

// A member of the player's party: its saved record.
class Hero : public LevelCharacter {
public:
    Hero() = default;

    GVConsts::HeroesTypes HeroType = GVConsts::HeroesTypes::barbarian;
    std::shared_ptr<GameHeroStats> GameStats;
    int SortIndex = 0;  // not saved

    // Marks the record a hero, creates missing statistics, then the character repair.
    void Init() override;

    void Fields(JsonVisitor& v) override;
};

inline const bool kHeroRecordType = RecordTypes::Register<Hero>("Hero");
