/*
 * Gives the characters in the list their steps for the turn, choosing between dice and the fixed
 * value by the object's runtime type; null entries are skipped.
 */
#include "characters/MovementHandler.h"

#include "characters/DiceHelper.h"
#include "characters/Hero.h"

void MovementHandler::CalculateResult(const std::vector<std::shared_ptr<LevelCharacter>>& characters) {
    for (const auto& character : characters) {
        if (auto* hero = dynamic_cast<Hero*>(character.get())) {
            hero->SetCurrentMovementSteps(DiceHelper::RollMovement(hero->GetMaxMovementPoints(), hero->MoveDices));
        } else if (character) {
            character->SetCurrentMovementSteps(character->GetMaxMovementPoints());
        }
    }
}
