#include "generator/GeneratorRunner.h"

#include "engine/core/Log.h"
#include "generator/GeneratedLevelCheck.h"
#include "generator/GeneratorEngine.h"

GeneratorResult GeneratorRunner::Generate(const GeneratorOptions& options, uint32_t seed) {
    GeneratorResult result;
    std::string lastFault;
    for (int attempt = 0; attempt <= MAX_REGENERATIONS; ++attempt) {
        const uint32_t attemptSeed = seed + static_cast<uint32_t>(attempt);
        GeneratorEngine engine(options, attemptSeed);
        engine.AutoGenerateLevel(options);
        const auto faults = GeneratedLevelCheck::Faults(engine.MapItems);
        result.Attempts = attempt + 1;
        if (faults.empty()) {
            result.Succeeded = true;
            result.Seed = attemptSeed;
            result.MapItems = std::move(engine.MapItems);
            return result;
        }
        lastFault = faults.front();
        eng::Log::Debug("Generated level of seed " + std::to_string(attemptSeed) + " rejected: " + lastFault);
    }
    result.Seed = seed;
    result.Error = "no playable level from seed " + std::to_string(seed) + " in " + std::to_string(result.Attempts) +
                   " attempts; last fault: " + lastFault;
    return result;
}
