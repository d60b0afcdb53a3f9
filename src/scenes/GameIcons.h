#pragma once
#include <string>

#include "scenes/IconDatabase.h"

// The game's icon databases, each filled with the pictures shipped in its folders under assets/ (art/ makes
// them). The card and character records give the image names they are looked up by.
class GameIcons {
public:
    GameIcons() = delete;

    // Hero icons and portraits, enemy icons and pictures, and the monsters the achievements show.
    static const CharIconDatabase& Characters();
    static const DiceDatabase& Dice();
    static const EquipmentDatabase& Equipment();
    static const ItemsDatabase& Items();
    static const SpellsDatabase& Spells();

    // The picture name of a die's face: kind "combat" (attack, defence and spell dice), "move" or "disarm".
    static std::string DieFaceName(const std::string& kind, int face);

    // Fills the databases again on their next use (a changed assets folder).
    static void Reload();
};
