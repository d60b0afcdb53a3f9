/*
 * Collects the turns and hero falls of each run of a level and condenses them into one Markdown
 * table row; the figures are computed anew from the stored runs on each call.
 */
#include "LevelBalance.h"

#include <algorithm>
#include <cstdio>

void LevelBalance::Add(const AutoPlayStats& run) {
    if (run.Outcome == AutoPlayStats::Outcomes::ExitReached) ++exits;
    turns.push_back(run.Turns);
    falls.push_back(static_cast<int>(run.XASHeroDeaths));
}

// Takes a copy, since sorting must not reorder the stored runs. An even count averages the middle
// two: 3, 5, 8, 10 gives 6.5.
double LevelBalance::Median(std::vector<int> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

double LevelBalance::OverLimitPercent() const {
    if (TurnsLimit <= 0 || turns.empty()) return 0;
    const auto over = std::count_if(turns.begin(), turns.end(), [this](int t) { return t > TurnsLimit; });
    return 100.0 * static_cast<double>(over) / static_cast<double>(turns.size());
}

int LevelBalance::Turns90() const {
    if (turns.empty()) return 0;
    std::vector<int> sorted = turns;
    std::sort(sorted.begin(), sorted.end());
    // Picks the value at 90 % of the count, rounded up: 10 runs give index 8, the ninth; 1 run
    // gives index 0.
    return sorted[(sorted.size() * 9 - 1) / 10];
}

std::string LevelBalance::Header() {
    return "| Quest | Level | Turn limit | Exits reached | Median turns | 90% within | Over limit | Median falls |\n"
           "|---|---|---|---|---|---|---|---|";
}

std::string LevelBalance::Row() const {
    char line[256];
    const std::string limit = TurnsLimit > 0 ? std::to_string(TurnsLimit) : "none";
    // Without a limit a dash is shown, since 0% would read as every run keeping within one.
    char over[16] = "-";
    if (TurnsLimit > 0) std::snprintf(over, sizeof over, "%.0f%%", OverLimitPercent());
    std::snprintf(line, sizeof line, "| %s | %d | %s | %d/%d | %g | %d | %s | %g |", Quest.c_str(), Level, limit.c_str(),
                  exits, Runs(), MedianTurns(), Turns90(), over, MedianFalls());
    return line;
}
