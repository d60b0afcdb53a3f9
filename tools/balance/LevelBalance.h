#pragma once
#include <string>
#include <vector>

#include "scenes/game/AutoPlayStats.h"

// The balance figures of one level over the seeds it was played with: how many runs reached the exit, the
// median turns and hero falls, and the share of runs that went over the level's turn limit.
class LevelBalance {
public:
    LevelBalance(std::string quest, int level, int turnsLimit) : Quest(std::move(quest)), Level(level), TurnsLimit(turnsLimit) {}

    void Add(const AutoPlayStats& run);

    int Runs() const { return static_cast<int>(turns.size()); }
    int ExitsReached() const { return exits; }
    double MedianTurns() const { return Median(turns); }
    double MedianFalls() const { return Median(falls); }
    // Percent of the runs over the turn limit; 0 without a limit.
    double OverLimitPercent() const;
    // The turns that 90 % of the runs stay within.
    int Turns90() const;

    // The table's head and one row per level, in the form of a Markdown table.
    static std::string Header();
    std::string Row() const;

    std::string Quest;
    int Level;
    int TurnsLimit;

private:
    static double Median(std::vector<int> values);

    int exits = 0;
    std::vector<int> turns, falls;
};
