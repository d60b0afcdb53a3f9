#pragma once
#include <functional>

class LevelCharacter;

// What the characters ask of the board, the game scene and the game context, which sit above them. Each owner
// installs its function when it starts; an empty one answers as if that owner were absent (no board, no scene,
// a Normal-mode game).
class CharacterServices {
public:
    CharacterServices() = delete;

    // The save slot's game is in Hardcore mode (dead heroes stay dead).
    static inline std::function<bool()> IsHardcoreMode;
    // The board reports an evoked creature next to the character.
    static inline std::function<bool(const LevelCharacter&)> IsNextToEvokedCreature;
    // The game scene refreshes the character's action icons.
    static inline std::function<void(LevelCharacter&)> UpdateCharacterActions;
    // The game scene builds (selected) or removes the selection marker of a character with a figure.
    static inline std::function<void(LevelCharacter&, bool)> UpdateSelectionMarker;
    // The scene builds the character's figure on its square.
    static inline std::function<void(LevelCharacter&)> BuildFigure;
    // The scene shows or hides the character's figure.
    static inline std::function<void(LevelCharacter&, bool)> ShowFigure;

    static bool Hardcore() { return IsHardcoreMode && IsHardcoreMode(); }
};
