#pragma once
#include <string>

namespace eng {
class GameObject;
}
class LevelCharacter;
class LevelCharacterVisual;

// Builds the characters' figures under the board's object: the standard character object with its
// LevelCharacterVisual at the character's square, holding the character's own model from the catalogue (a hero
// class, an enemy kind, or the creature a hero turned into). Shows, hides and rebuilds them, and keeps the
// selection marker of the selected character.
class CharacterVisual {
public:
    CharacterVisual() = delete;

    static constexpr float FLOOR_HEIGHT = 0.003f;

    // Builds figures for every character set up from now on, under `parent`; null stops building them (the
    // figures built stay). Without `withEnemies` only the heroes get figures (where nothing is drawn, a hero's
    // figure still shows its equipment as it changes).
    static void Install(eng::GameObject* parent, bool withEnemies = true);
    // The standard character object of a character's figure, or null.
    static eng::GameObject* FigureOf(const LevelCharacter& character);
    static LevelCharacterVisual* VisualOf(const LevelCharacter& character);

    // A new figure on the character's square; an old one goes at once.
    static void Build(LevelCharacter& character);
    // A new figure for a changed form: the old one goes after the delay while the new one rises in its place,
    // with the selection marker moved over, the equipment shown again and the camera following it.
    static void Rebuild(LevelCharacter& character, float delayTime);
    static void Show(LevelCharacter& character, bool visible);
    // Builds (selected) or removes the selection marker; a deselection also stops the character's footsteps.
    static void UpdateSelectionMarker(LevelCharacter& character, bool selected);

private:
    static LevelCharacterVisual* Create(LevelCharacter& character);
};
