/*
 * Rolls the character's disarm dice during construction; calling CalculateDisarmResult again rolls
 * anew and replaces the dice.
 */
#include "characters/TrapHandler.h"

#include "characters/DiceHelper.h"
#include "characters/LevelCharacter.h"

TrapHandler::TrapHandler(LevelCharacter& character) : Character(&character) { CalculateDisarmResult(); }

void TrapHandler::CalculateDisarmResult() {
    DisarmDices = DiceHelper::GetDisarmRollingResult(Character->GetCurrentDisarmTrapDiceCount(), DisarmResult);
}
