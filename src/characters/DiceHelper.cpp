/*
 * Every roll takes the same path: a batch of random faces is drawn, each face is turned into a
 * result, and the results are added up. The public methods differ only in the rule that turns a
 * face into a result and in how the total is formed. Combat, spell and disarm dice share
 * GetFaceResult, while movement counts the bare face. No state is kept here, but each roll
 * advances the shared random source, so the order of calls decides which numbers a roll gets.
 */
#include "characters/DiceHelper.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/GVGameContext.h"

namespace {

using DiceTypes = GVConsts::DiceTypes;

// Into `results`, whose room is used again: a hero of the automatic play rolls hundreds of movement dice a turn,
// their faces drawn a batch at a time.
template <class Count>
void RollInto(std::vector<DieRollResult>& results, int dices, Count count) {
    // The count is raised to 0 before the cast, since a negative int would turn into a huge
    // unsigned size.
    results.resize(static_cast<std::size_t>(std::max(dices, 0)));
    std::array<int, 256> faces;
    for (std::size_t at = 0; at < results.size(); at += faces.size()) {
        // The last batch may be short: 600 dice are drawn as 256, 256 and 88.
        const std::size_t batch = std::min(faces.size(), results.size() - at);
        GVGameContext::Rnd.Ranges(1, 7, std::span<int>(faces.data(), batch));
        for (std::size_t i = 0; i < batch; ++i) results[at + i] = {faces[i], count(faces[i])};
    }
}

template <class Count>
std::vector<DieRollResult> Roll(int dices, Count count) {
    std::vector<DieRollResult> results;
    RollInto(results, dices, count);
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
    // isHero matters only for defence; attack dice follow one rule for both sides.
    const DiceTypes type = isAttack ? DiceTypes::Attack : isHero ? DiceTypes::HeroDefense : DiceTypes::EnemyDefense;
    auto results = Roll(dices, type);
    resultTotal = SumResults(results);
    return results;
}

int DiceHelper::RollMovement(int dices, std::vector<DieRollResult>& results) {
    RollInto(results, dices, [](int face) { return face; });
    return SumResults(results);
}

std::vector<DieRollResult> DiceHelper::GetSpellRollingResult(int dices, DiceTypes dieType, int& resultTotal) {
    const bool isDefense = dieType == DiceTypes::HeroDefense || dieType == DiceTypes::EnemyDefense;
    auto results = Roll(dices, isDefense ? dieType : DiceTypes::Attack);
    resultTotal = SumResults(results);
    return results;
}

std::vector<DieRollResult> DiceHelper::GetDisarmRollingResult(int diceCount, DieRollResult& resultTotal) {
    // Starting from None means that a roll without dice also ends as None.
    resultTotal = {1, GVConsts::DisarmDieResult::None};
    auto results = Roll(diceCount, DiceTypes::Disarm);
    for (const auto& die : results) {
        // Disarm overwrites whatever stands, while Explode only replaces None. Faces 4, 5, 4 go
        // from Explode to Disarm and stay there.
        if (die.Result == GVConsts::DisarmDieResult::Disarm) resultTotal.Result = die.Result;
        else if (die.Result == GVConsts::DisarmDieResult::Explode &&
                 resultTotal.Result == GVConsts::DisarmDieResult::None)
            resultTotal.Result = die.Result;
    }
    return results;
}
