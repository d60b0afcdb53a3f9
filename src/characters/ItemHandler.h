#pragma once

class GameCardItem;
class Level;
class LevelCharacter;

// Applies a consumable item card to a character.
class ItemHandler {
public:
    // SpawnEnemy: the caller releases the card's enemy. PlayEffect: the caller plays the item's effect.
    // Refused: the same effect is already active; the caller keeps the card.
    enum class ItemHandlerResults { None = 0, SpawnEnemy = 1, PlayEffect = 2, Refused = 3 };

    ItemHandler() = delete;

    static ItemHandlerResults HandleItemEffects(Level& level, LevelCharacter& targetChar, const GameCardItem& item);
};
