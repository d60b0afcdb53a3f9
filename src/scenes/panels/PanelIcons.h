#pragma once
#include <string>

#include "scenes/IconDatabase.h"

// The icon databases of the panels, one entry for every picture name the character and card records can ask for,
// each at its place under the assets folder. Entries hold the picture's resource path only: the picture is read
// when it is drawn, and until its file exists the engine's placeholder shows in its place.
class PanelIcons {
public:
    PanelIcons() = delete;

    // Hero icons ("Heroes/Icons"), the heroes' wide pictures ("Heroes/icons-wide") and the enemies' icons.
    static const CharIconDatabase& Characters();
    static const SpellsDatabase& Spells();
    // The equipment cards, with the centred pictures of belts and accessories where their files exist.
    static const EquipmentDatabase& Equipment();
    static const ItemsDatabase& Items();
    // The faces of the combat, movement and disarm dice.
    static const DiceDatabase& Dice();

    // The picture shown for an entry: its resource path, or empty (a plain colour) without one.
    template <class Item>
    static std::string SpriteOf(const Item* item) {
        return item && item->Icon ? item->Icon->path : std::string();
    }

    // The suffix of an equipment card's centred picture name.
    static constexpr const char* CENTRED_SUFFIX = "-centred";

    // Small pictures of the panels.
    static constexpr const char* GOLD = "Icons/Stats/icon-gold";
    static constexpr const char* ATTACK = "Icons/Stats/icon-attack";
    static constexpr const char* DEFENSE = "Icons/Stats/icon-defense";
    static constexpr const char* MOVEMENT = "Icons/Stats/icon-movement";
    // The die faces a row of dice shows: the combat die's sword and hero shield, a movement die.
    static constexpr const char* ATTACK_DIE = "Dice/die-combat-1";
    static constexpr const char* DEFENSE_DIE = "Dice/die-combat-4";
    static constexpr const char* MOVEMENT_DIE = "Dice/die-move-6";
    static constexpr const char* HEALTH = "Icons/Stats/icon-health";
    static constexpr const char* DEAD = "Icons/Stats/icon-dead";
    // A category's picture: "Icons/Categories/icon-equip-weapon", "Icons/Categories/icon-spell-fire".
    static std::string EquipCategoryIcon(const std::string& lowerCaseCategory);
    static std::string SpellCategoryIcon(const std::string& categoryName);
};
