#include "characters/DiceHelper.h"

#include <algorithm>

#include "core/GVGameContext.h"

namespace {

using DiceTypes = GVConsts::DiceTypes;

template <class Count>
std::vector<DieRollResult> Roll(int dices, Count count) {
    // Filled in place: a hero of the automatic play rolls hundreds of movement dice a turn.
    std::vector<DieRollResult> results(static_cast<std::size_t>(std::max(dices, 0)));
    eng::Random& source = GVGameContext::Rnd;
    for (DieRollResult& die : results) {
        const int face = source.Range(1, 7);
        die = {face, count(face)};
    }
    return results;
}

std::vector<DieRollResult> Roll(int dices, DiceTypes dieType) {
    return Roll(dices, [dieType](int face) { return DiceHelper::GetFaceResult(dieType, face); });
}

int SumResults(const std::vector<DieRollResult>& results) {
    int total = 0;
    for (const auto& die : results) total += die.Result;
    return total;
}

} // namespace

int DiceHelper::GetFaceResult(DiceTypes dieType, int face) {
    switch (dieType) {
        case DiceTypes::Attack: return face >= 1 && face <= 3 ? 1 : 0;
        case DiceTypes::HeroDefense: return face == 4 || face == 5 ? 1 : 0;
        case DiceTypes::EnemyDefense: return face == 6 ? 1 : 0;
        case DiceTypes::Disarm:
            if (face >= 5) return GVConsts::DisarmDieResult::Disarm;
            return face == 4 ? GVConsts::DisarmDieResult::Explode : GVConsts::DisarmDieResult::None;
    }
    return 0;
}

std::vector<DieRollResult> DiceHelper::GetCombatRollingResult(bool isHero, int dices, bool isAttack,
                                                              int& resultTotal) {
    const DiceTypes type = isAttack ? DiceTypes::Attack : isHero ? DiceTypes::HeroDefense : DiceTypes::EnemyDefense;
    auto results = Roll(dices, type);
    resultTotal = SumResults(results);
    return results;
}

std::vector<DieRollResult> DiceHelper::GetMovementRollingResult(int dices, int& resultTotal) {
    auto results = Roll(dices, [](int face) { return face; });
    resultTotal = SumResults(results);
    return results;
}

std::vector<DieRollResult> DiceHelper::GetSpellRollingResult(int dices, DiceTypes dieType, int& resultTotal) {
    const bool isDefense = dieType == DiceTypes::HeroDefense || dieType == DiceTypes::EnemyDefense;
    auto results = Roll(dices, isDefense ? dieType : DiceTypes::Attack);
    resultTotal = SumResults(results);
    return results;
}

std::vector<DieRollResult> DiceHelper::GetDisarmRollingResult(int diceCount, DieRollResult& resultTotal) {
    resultTotal = {1, GVConsts::DisarmDieResult::None};
    auto results = Roll(diceCount, DiceTypes::Disarm);
    for (const auto& die : results) {
        if (die.Result == GVConsts::DisarmDieResult::Disarm) resultTotal.Result = die.Result;
        else if (die.Result == GVConsts::DisarmDieResult::Explode &&
                 resultTotal.Result == GVConsts::DisarmDieResult::None)
            resultTotal.Result = die.Result;
    }
    return results;
}
