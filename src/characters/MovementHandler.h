#pragma once
#include <memory>
#include <vector>

class LevelCharacter;

// Sets the movement points of the characters at the start of a turn: heroes roll their movement dice, every
// other character walks its full movement points.
class MovementHandler {
public:
    MovementHandler() = delete;

    static void CalculateResult(const std::vector<std::shared_ptr<LevelCharacter>>& characters);
};
