#pragma once
#include <vector>

#include "characters/DieRollResult.h"

class LevelCharacter;

// The dice of one attempt to disarm a trap.
class TrapHandler {
public:
    // Rolls at once.
    explicit TrapHandler(LevelCharacter& character);

    LevelCharacter* Character = nullptr;
    DieRollResult DisarmResult;  // Result is the overall outcome of the roll
    std::vector<DieRollResult> DisarmDices;

    void CalculateDisarmResult();
};
