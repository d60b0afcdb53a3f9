/*
 * Fills a spell's target square by copying row and column; a null character passed alone leaves it
 * at (0, 0) with no character.
 */
#include "board/SpellTargetSquare.h"

#include "board/LevelSquare.h"
#include "characters/LevelCharacter.h"

SpellTargetSquare::SpellTargetSquare(std::shared_ptr<LevelCharacter> character) : Character(std::move(character)) {
    if (Character) {
        Row = Character->Row;
        Col = Character->Col;
    }
}

SpellTargetSquare::SpellTargetSquare(const LevelSquare& square, bool useCharacter)
    : Row(square.Row), Col(square.Col), Character(useCharacter ? square.Character : nullptr) {}
