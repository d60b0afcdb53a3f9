/*
 * Draws the default options from the seed, generates a level with the same seed and writes a
 * summary line followed by the map as text. A failed generation is logged and printed instead, and
 * gives exit code 1.
 */
#include "generator/GenerateCommand.h"

#include <ostream>

#include "engine/core/Log.h"
#include "generator/GeneratorDefaults.h"
#include "generator/GeneratorEngine.h"
#include "generator/GeneratorRunner.h"
#include "generator/GeneratorTextDump.h"
#include "generator/SeededGeneratorRandom.h"

int RunGenerateCommand(uint32_t seed, std::ostream& out) {
    GeneratorOptions options;
    SeededGeneratorRandom optionsRandom(seed);  // the options draw from their own source, as the level rules do
    GeneratorDefaults::InitDefaultGeneratorOptions(options, optionsRandom);
    // Set after the defaults, so this grid size holds whatever they chose.
    options.MaxRow = options.MaxCol = GeneratorEngine::DEFAULT_GRID_SIZE;

    const GeneratorResult result = GeneratorRunner::Generate(options, seed);
    if (!result.Succeeded) {
        eng::Log::Error("Error generating level: " + result.Error);
        out << "error: " << result.Error << '\n';
        return 1;
    }
    // The size is read from the map itself, with 0 columns when it has no rows.
    out << "seed " << seed << ", level seed " << result.Seed << ", rooms " << options.RoomsCount
        << ", corridors factor " << options.CorridorsFactor << ", " << result.MapItems.size() << " x "
        << (result.MapItems.empty() ? 0 : result.MapItems[0].size()) << " cells\n"
        << GeneratorTextDump::ToText(result.MapItems);
    return 0;
}
