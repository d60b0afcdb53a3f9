#pragma once

// One die of a roll: the face the dice panels show and what it counts for (combat and spell dice 1 for a success
// or 0, movement dice the face value, disarm dice a GVConsts::DisarmDieResult number).
struct DieRollResult {
    int DieFace = 1;
    int Result = 0;

    friend bool operator==(const DieRollResult&, const DieRollResult&) = default;
};
