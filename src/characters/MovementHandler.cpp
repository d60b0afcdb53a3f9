#include "characters/MovementHandler.h"

#include "characters/DiceHelper.h"
#include "characters/Hero.h"

void MovementHandler::CalculateResult(const std::vector<std::shared_ptr<LevelCharacter>>& characters) {
    for (const auto& character : characters) {
        if (auto* hero = dynamic_cast<Hero*>(character.get())) {
            int total = 0;
            hero->MoveDices = DiceHelper::GetMovementRollingResult(hero->GetMaxMovementPoints(), total);
            hero->SetCurrentMovementSteps(total);
        } else if (character) {
            character->SetCurrentMovementSteps(character->GetMaxMovementPoints());
        }
    }
}
