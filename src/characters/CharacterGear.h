#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/GVConsts.h"

namespace eng {
class GameObject;
}

// What makes each hero class and enemy kind its own at board zoom: headgear, cloaks, faces, weapons, shields,
// and for beasts a long low body and a tail, added as shapes on the parts of its procedural figure.
class CharacterGear {
public:
    CharacterGear() = delete;

    enum class Shape { Box, Sphere, Cone, Cylinder };

    // One shape on a part of the figure ("Head", "Body", "Pose", "HandLeft", "HandRight"). Sizes and places are
    // in figure heights, so a big figure's horns are big: a box's size, a sphere's diameters, a cone's or a
    // cylinder's radius and height; turned by degrees about x, y and z. A mirrored piece also stands on the
    // other side (x and the turn about y and z negated).
    struct Piece {
        Shape Form;
        const char* On;
        glm::vec3 Size;
        glm::vec3 At;
        glm::vec3 Turn{0.0f};
        glm::vec3 Colour{1.0f};
        glm::vec3 Glow{0.0f};
        bool Mirrored = false;
    };

    static const std::vector<Piece>& Of(GVConsts::HeroesTypes heroType);
    static const std::vector<Piece>& Of(GVConsts::EnemiesTypes enemyType);

    // Adds the pieces to a figure built by eng::Figure of `height`; materials are named after `name`.
    static void Dress(eng::GameObject* figure, const std::vector<Piece>& pieces, float height, const std::string& name);
};
