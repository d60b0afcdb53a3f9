/*
 * Tests the fields of a consumable card in a fixed order and applies the first effect that is set.
 * Fields further down are then ignored: a card with both life points and gold only heals. The
 * returned value tells the caller what is left to do.
 */
#include "characters/ItemHandler.h"

#include "board/IGameSceneCallbacks.h"
#include "board/LevelActions.h"
#include "characters/CharacterHealth.h"
#include "characters/CharacterTurns.h"
#include "characters/LevelCharacter.h"
#include "core/cards/GameCardItem.h"

ItemHandler::ItemHandlerResults ItemHandler::HandleItemEffects(Level& level, LevelCharacter& targetChar,
                                                               const GameCardItem& item) {
    // Nothing is applied to the character here; the whole effect is left to the caller.
    if (item.IsSpawnEnemy) return ItemHandlerResults::SpawnEnemy;
    if (item.IncreaseLifePointsNotOverMax > 0) {
        CharacterHealth::IncreaseCurrentHealthPoints(targetChar, item.IncreaseLifePointsNotOverMax, true);
        return ItemHandlerResults::None;
    }
    if (item.IncreaseGold > 0) {
        const int gold = CharacterHealth::IncreasePlayerGold(&targetChar, item.IncreaseGold, 0);
        // Records the amount that IncreasePlayerGold returned, not the number on the card.
        IGameSceneCallbacks::Current().RecordGoldFound(gold);
        return ItemHandlerResults::None;
    }
    if (item.IsDoubleAttacksActions) {
        CharacterTurns::IncreaseCurrentAttackActions(targetChar, 1);
        return ItemHandlerResults::PlayEffect;
    }
    if (item.DiscoverTrapsByRange > 0) {
        LevelActions::DisarmTrapsByDistance(level, targetChar, item.DiscoverTrapsByRange);
        return ItemHandlerResults::PlayEffect;
    }
    // Using a one-turn item whose effect is already active would waste the card.
    if (!CharacterTurns::AddItemEffects(targetChar, item)) return ItemHandlerResults::Refused;
    return ItemHandlerResults::PlayEffect;
}
