#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace eng {
class GameObject;
class Mesh;
}
class CombatDie;

// The 3D dice of the dice panels: an ivory cube whose six faces lie where CombatDie's landing angles turn them
// to the viewer. A face shows the dice picture of its kind and number when the game ships one, else plain pips
// coloured by what the face counts for.
class DieModel {
public:
    enum class Kinds { Combat, Movement, Disarm };

    DieModel() = delete;

    static constexpr float SIZE = 1.0f;

    // A die of that kind under `parent`, landed on face 1.
    static CombatDie* Create(const std::string& name, eng::GameObject* parent, Kinds kind);

    // The picture of a face: "Dice/die-combat-3".
    static std::string FacePicture(Kinds kind, int face);
    // The pips' colour of a face: combat dice red for the attack faces, blue for the heroes' shield and black for
    // the enemies'; disarm dice red where the trap goes off, green where it is disarmed; movement dice black.
    static glm::vec4 PipColour(Kinds kind, int face);
    // The pips of a face on a grid of three by three, from the face's top left: cell = column + 3 * row.
    static int PipCells(int face, int cells[6]);

private:
    // A square of `size` in the XY plane facing +Z, its picture upright seen from there.
    static std::shared_ptr<const eng::Mesh> FaceQuad(float size);
};
