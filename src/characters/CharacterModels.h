#pragma once
#include <string>

// The procedural figures of every hero class ("Heroes/<Class>"), enemy kind, evoked creature and form a hero
// transforms into ("Monsters/char-enemy-<kind>"), and the held equipment ("Equipment/<template name>"), as
// object templates. Each figure has the animator states of every character animation and its two hand points;
// the standard character object carries the figure's scene component.
class CharacterModels {
public:
    CharacterModels() = delete;

    static inline const std::string HEROES = "Heroes/";
    static inline const std::string MONSTERS = "Monsters/";
    static inline const std::string EQUIPMENT = "Equipment/";
    // The standard character object every figure stands on (with its LevelCharacterVisual).
    static inline const std::string CHARACTER_STD = "Game/Prefabs/CharacterStd";

    // Registers every template, once: the looks are fixed, so a later call finds them there.
    static void Register();
};
