#pragma once
#include <cstdint>
#include <string>

// The bounds of numbers that come from files (level data, saved games): what the board and the rules can take.
// Dice and gold beyond them are clamped with a warning; a counter no game can reach (one that would overflow the
// rules' arithmetic) refuses the file.
class DataBounds {
public:
    DataBounds() = delete;

    static constexpr int MAX_MAP_CELLS = 64;  // rows and columns of a map
    static constexpr int MAX_DICE = 12;
    static constexpr int MAX_GOLD = 1'000'000;
    // Turns, dungeon numbers, health, experience, statistics: far beyond any game, far below overflow.
    static constexpr int MAX_COUNTER = 1'000'000'000;

    // Keeps value within [low, high]; true when it had to.
    static bool Clamp(int& value, int low, int high);
    // Throws RecordError naming `what` when value is outside [low, high].
    static void Require(int64_t value, int64_t low, int64_t high, const std::string& what);
    // Require within [-MAX_COUNTER, MAX_COUNTER], or [0, MAX_COUNTER] for a count.
    static void RequireCounter(int value, const std::string& what, bool isCount = true);
};
