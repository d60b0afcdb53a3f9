#pragma once
#include <vector>

#include "characters/DieRollResult.h"
#include "core/GVConsts.h"

// Rolls every die of the game from the rules' random source (GVGameContext::Rnd), one draw of 1 to 6 per die in
// list order. A count of 0 or less rolls nothing and totals 0.
class DiceHelper {
public:
    DiceHelper() = delete;

    // Attack dice succeed on faces 1 to 3; defence dice on 4 and 5 for a hero, on 6 for anyone else.
    // resultTotal counts the successes.
    static std::vector<DieRollResult> GetCombatRollingResult(bool isHero, int dices, bool isAttack,
                                                             int& resultTotal);
    // Each die counts its face; the roll replaces `results` (its room used again: a hero of the automatic play
    // rolls hundreds a turn) and the sum of the faces is returned.
    static int RollMovement(int dices, std::vector<DieRollResult>& results);
    // Counted as HeroDefense or EnemyDefense dice when dieType names them, otherwise as attack dice.
    static std::vector<DieRollResult> GetSpellRollingResult(int dices, GVConsts::DiceTypes dieType,
                                                            int& resultTotal);
    // Faces 5 and 6 disarm, 4 explodes, 1 to 3 do nothing. resultTotal (face 1) becomes Disarm when any die
    // disarms and Explode when one explodes and none disarms, whatever the order of the dice.
    static std::vector<DieRollResult> GetDisarmRollingResult(int diceCount, DieRollResult& resultTotal);

    // What one face counts for when rolled as a die of the type.
    static int GetFaceResult(GVConsts::DiceTypes dieType, int face);
};
