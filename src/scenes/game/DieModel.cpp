/*
 * Builds a die from a body box and six face quads, and decides what each face shows. Every face is
 * turned by the inverse of its landing rotation, so the geometry and CombatDie's angles cannot
 * drift apart. A face with a picture gets it as its texture; otherwise a plain quad gets small pip
 * quads as children. Materials are shared by name through the material library, and the quads are
 * shared by all dice.
 */
#include "scenes/game/DieModel.h"

#include <glm/gtc/quaternion.hpp>

#include <filesystem>
#include <map>

#include "engine/core/Resources.h"
#include "engine/objects/GameObject.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshComponent.h"
#include "scenes/game/CombatDie.h"

namespace {

// Indexed by the value of Kinds, so the order must follow that enum: combat, movement, disarm.
constexpr const char* kKindNames[] = {"combat", "move", "disarm"};
constexpr float kFace = 0.9f * DieModel::SIZE;   // the face inside the cube's bevel
constexpr float kPip = 0.17f * DieModel::SIZE;
constexpr float kPipStep = 0.27f * DieModel::SIZE;

std::shared_ptr<eng::Material> Surface(const std::string& name, glm::vec4 colour, const std::string& picture = {}) {
    // The name alone decides: a known name returns its first material, and the colour and picture
    // passed now are ignored. Two different looks therefore need two names.
    if (auto known = eng::MaterialLibrary::Instance().Find(name)) return known;
    eng::Material m;
    m.Name = name;
    m.Color = colour;
    m.TexturePath = picture;
    // The dice view has no lamp of its own: the dice glow a little so they read in any light.
    m.Emission = glm::vec3(colour) * 0.45f;
    return eng::MaterialLibrary::Instance().Define(m);
}

// Whether the face has a picture among the assets of `folder` (the assets folder now): asked of the file system
// once per face and folder, as every game builds its dice again and each question costs it a look-up.
bool HasPicture(const std::filesystem::path& folder, const std::string& picture) {
    static std::filesystem::path knownFolder;
    static std::map<std::string, bool, std::less<>> known;
    // The answers hold for one assets folder only, so a change of folder throws them all away.
    if (folder.native() != knownFolder.native()) {
        knownFolder = folder;
        known.clear();
    }
    const auto found = known.find(picture);
    if (found != known.end()) return found->second;
    const bool has = eng::Resources::Resolve(picture, {".png"}).has_value();
    known.emplace(picture, has);
    return has;
}

// The rotation that turns +Z onto a face's outward axis, keeping the face's top towards +Y once the die has
// landed on that face.
glm::quat FaceRotation(int face) {
    glm::vec3 angles(0.0f);
    CombatDie::FaceAngles(face, angles);
    // Landing turns the die by Orientation(angles). Applied to a face turned by the inverse, that
    // cancels out and leaves the quad upright towards +Z.
    return glm::inverse(CombatDie::Orientation(angles));
}

}  // namespace

std::string DieModel::FacePicture(Kinds kind, int face) {
    return "Dice/die-" + std::string(kKindNames[static_cast<int>(kind)]) + "-" + std::to_string(face);
}

glm::vec4 DieModel::PipColour(Kinds kind, int face) {
    constexpr glm::vec4 black{0.08f, 0.07f, 0.06f, 1.0f}, red{0.75f, 0.1f, 0.08f, 1.0f},
        blue{0.12f, 0.25f, 0.7f, 1.0f}, green{0.1f, 0.55f, 0.15f, 1.0f};
    switch (kind) {
    // Combat faces 1 to 3 are red, 4 and 5 blue, 6 black.
    case Kinds::Combat: return face <= 3 ? red : face <= 5 ? blue : black;
    // Disarm face 4 is red, 5 and 6 green, 1 to 3 black.
    case Kinds::Disarm: return face == 4 ? red : face >= 5 ? green : black;
    case Kinds::Movement: break;
    }
    return black;
}

// Writes only as many cells as it returns and leaves the rest of the array untouched, so callers
// must stop at the count. Face 2 gives cells 0 and 8, the top left and bottom right corners; a
// face outside 1 to 6 gives none.
int DieModel::PipCells(int face, int cells[6]) {
    static const int kCells[6][6] = {{4}, {0, 8}, {0, 4, 8}, {0, 2, 6, 8}, {0, 2, 4, 6, 8}, {0, 2, 3, 5, 6, 8}};
    const int count = face >= 1 && face <= 6 ? face : 0;
    for (int i = 0; i < count; ++i) cells[i] = kCells[face - 1][i];
    return count;
}

std::shared_ptr<const eng::Mesh> DieModel::FaceQuad(float size) {
    auto mesh = std::make_shared<eng::Mesh>();
    const float h = size * 0.5f;
    mesh->Key = "die face " + std::to_string(size);
    const glm::vec3 n(0.0f, 0.0f, 1.0f);
    // The corners run counter-clockwise seen from +Z, starting at the top left, where the
    // picture's coordinates are (0, 0).
    mesh->Vertices = {{{-h, h, 0}, n, {0, 0}}, {{-h, -h, 0}, n, {0, 1}}, {{h, -h, 0}, n, {1, 1}}, {{h, h, 0}, n, {1, 0}}};
    mesh->Indices = {0, 1, 2, 0, 2, 3};
    mesh->Bounds = eng::Aabb{{-h, -h, 0.0f}, {h, h, 0.0f}};
    return mesh;
}

CombatDie* DieModel::Create(const std::string& name, eng::GameObject* parent, Kinds kind) {
    static const auto faceMesh = FaceQuad(kFace);
    static const auto pipMesh = FaceQuad(kPip);
    const std::filesystem::path folder = eng::Resources::Folder();
    eng::GameObject* die = eng::GameObject::Create(name, parent);
    eng::GameObject* body = eng::GameObject::Create("Body", die);
    body->AddComponent<eng::MeshComponent>(eng::Mesh::Box(glm::vec3(SIZE * 0.98f)),
                                           Surface("die_body", {0.72f, 0.68f, 0.6f, 1.0f}));
    for (int face = 1; face <= 6; ++face) {
        eng::GameObject* side = eng::GameObject::Create("Face" + std::to_string(face), die);
        side->localRotation = FaceRotation(face);
        // The offset is turned along with the face, which pushes it outwards. The body reaches
        // 0.49 and the faces lie at 0.502, a gap that keeps the surfaces from flickering through
        // each other.
        side->localPosition = side->localRotation * glm::vec3(0.0f, 0.0f, SIZE * 0.5f + 0.002f);
        const std::string picture = FacePicture(kind, face);
        if (HasPicture(folder, picture)) {
            side->AddComponent<eng::MeshComponent>(faceMesh, Surface("die_" + picture, glm::vec4(1.0f), picture));
            continue;
        }
        side->AddComponent<eng::MeshComponent>(faceMesh, Surface("die_face", {0.93f, 0.9f, 0.82f, 1.0f}));
        const glm::vec4 colour = PipColour(kind, face);
        // Only red and blue go into the name. That is enough for the four colours of PipColour,
        // but a new one must differ from them in red or blue, or it would get the material of
        // another.
        const auto pips = Surface("die_pip_" + std::to_string(static_cast<int>(colour.r * 100)) + "_" +
                                      std::to_string(static_cast<int>(colour.b * 100)),
                                  colour);
        int cells[6];
        const int count = PipCells(face, cells);
        for (int i = 0; i < count; ++i) {
            eng::GameObject* pip = eng::GameObject::Create("Pip", side);
            const int column = cells[i] % 3, row = cells[i] / 3;
            // Cell 5 is column 2, row 1, and lands at (0.27, 0); cell 6 is column 0, row 2, at
            // (-0.27, -0.27). Rows count downwards while Y points up, hence the minus.
            pip->localPosition = {kPipStep * static_cast<float>(column - 1), -kPipStep * static_cast<float>(row - 1),
                                  0.002f};
            pip->AddComponent<eng::MeshComponent>(pipMesh, pips);
        }
    }
    // A new CombatDie is stopped, and face 1 has zero angles, so the unturned die already shows
    // face 1.
    return die->AddComponent<CombatDie>();
}
