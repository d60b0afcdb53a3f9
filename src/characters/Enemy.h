#pragma once
#include <string>

#include "characters/LevelCharacter.h"

// A monster of the level, or a creature evoked or spawned on the heroes' side: its saved record.
class Enemy : public LevelCharacter {
public:
    Enemy() = default;

    GVConsts::EnemiesTypes EnemyType = GVConsts::EnemiesTypes::goblin_warrior;
    bool IsInPlay = false;  // set by the board
    std::string EventParticles;

    bool IsVisibleToHeroes() const { return _isVisibleToHeroes; }

    void Fields(JsonVisitor& v) override;

protected:
    bool _isVisibleToHeroes = false;
};

inline const bool kEnemyRecordType = RecordTypes::Register<Enemy>("Enemy");
