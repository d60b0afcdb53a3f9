#pragma once
#include <memory>

class LevelCharacter;
class LevelSquare;

// A square a spell reaches, with the character on it that the spell may affect.
class SpellTargetSquare {
public:
    int Row = 0;
    int Col = 0;
    std::shared_ptr<LevelCharacter> Character;  // null: the square only

    // The square of a character, with the character.
    explicit SpellTargetSquare(std::shared_ptr<LevelCharacter> character);
    // A square, with its character only when useCharacter.
    SpellTargetSquare(const LevelSquare& square, bool useCharacter);
};
