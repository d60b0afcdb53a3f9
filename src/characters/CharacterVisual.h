#pragma once
#include <string>

#include "engine/objects/Component.h"

namespace eng {
class GameObject;
}
class LevelCharacter;

// The figure of one character on the board: built when the character takes its square, it stands where the
// character's walk has brought it, faces its way and plays the animator's walk while it moves. Heroes, their
// creatures and monsters wear different colours; a character that no longer plays leaves the board.
class CharacterVisual : public eng::Component {
public:
    // Builds figures for every character set up from now on, under `parent`; null stops building them.
    static void Install(eng::GameObject* parent);
    // The figure object of a character, or null.
    static eng::GameObject* FigureOf(const LevelCharacter& character);

    std::string CharId;  // the character it shows, looked up on the board every frame

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static void Build(LevelCharacter& character);
    static void Show(LevelCharacter& character, bool visible);
};
