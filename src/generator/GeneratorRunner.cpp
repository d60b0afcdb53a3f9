/*
 * Tries consecutive seeds until a level passes its checks and holds the requested boss. Each
 * attempt builds a fresh engine, so nothing carries over but the first playable level without a
 * boss, kept as a fallback. Failure is reported in the result's Error.
 */
#include "generator/GeneratorRunner.h"

#include <optional>

#include "engine/core/Log.h"
#include "generator/GeneratedLevelCheck.h"
#include "generator/GeneratorEngine.h"

namespace {

// A boss was asked for but no room could take it.
bool IsBossMissing(const GeneratorOptions& options, const MapGrid& map) {
    // Without a requested boss none can be missing, so the first playable level is accepted.
    if (options.BossEnemyType.empty()) return false;
    for (const auto& cells : map)
        for (const MapItem& cell : cells)
            if (cell.IsSpecial && cell.Item && cell.Item->Name == options.BossEnemyType) return false;
    // An ordinary enemy of the same type does not count, since the cell must also be marked
    // special.
    return true;
}

}  // namespace

GeneratorResult GeneratorRunner::Generate(const GeneratorOptions& options, uint32_t seed) {
    GeneratorResult result;
    std::optional<GeneratorResult> withoutBoss;  // the first playable level, kept in case no attempt fits the boss
    std::string lastFault;
    for (int attempt = 0; attempt <= MAX_REGENERATIONS; ++attempt) {
        // Unsigned, so a seed near the maximum wraps round to 0 instead of overflowing.
        const uint32_t attemptSeed = seed + static_cast<uint32_t>(attempt);
        GeneratorEngine engine(options, attemptSeed);
        engine.AutoGenerateLevel(options);
        const auto faults = GeneratedLevelCheck::Faults(engine.MapItems);
        result.Attempts = attempt + 1;
        if (faults.empty()) {
            result.Succeeded = true;
            result.Seed = attemptSeed;
            result.MapItems = std::move(engine.MapItems);
            if (!IsBossMissing(options, result.MapItems)) return result;
            // Levels lose their boss when too few rooms fit; another seed usually places it.
            if (!withoutBoss) withoutBoss = result;
            // Clears the success flag and map, which a later failed attempt would otherwise leave
            // set.
            result = GeneratorResult{};
            lastFault = "no room for the boss";
        } else {
            lastFault = faults.front();
        }
        eng::Log::Debug("Generated level of seed " + std::to_string(attemptSeed) + " rejected: " + lastFault);
    }
    if (withoutBoss) {
        eng::Log::Warning("Generated level of seed " + std::to_string(withoutBoss->Seed) + " has no room for its boss");
        // The saved copy holds the count at the time it was found. Starting from seed 100, a
        // fallback found on the fourth attempt keeps Seed 103 but reports all 21 attempts.
        withoutBoss->Attempts = MAX_REGENERATIONS + 1;
        return *withoutBoss;
    }
    result.Seed = seed;
    result.Error = "no playable level from seed " + std::to_string(seed) + " in " + std::to_string(result.Attempts) +
                   " attempts; last fault: " + lastFault;
    return result;
}
