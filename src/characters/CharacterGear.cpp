/*
 * Describes the gear of heroes and monsters as lists of simple shapes and builds them onto a
 * figure. Small builders return a few pieces each, Join strings them together, and two tables file
 * the results by hero class and enemy kind. Of fetches a list and Dress turns it into child
 * objects with meshes and materials on the figure's named parts. The tables are built at first use
 * and kept until the program ends, so the references handed out stay valid. Numbers stay fractions
 * of the figure's height until Dress and MeshOf multiply them, and the front of a figure is
 * towards negative z.
 */
#include "characters/CharacterGear.h"

#include <map>

#include <glm/gtc/quaternion.hpp>

#include "engine/objects/GameObject.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshComponent.h"

namespace {

using Piece = CharacterGear::Piece;
using S = CharacterGear::Shape;
using H = GVConsts::HeroesTypes;
using E = GVConsts::EnemiesTypes;
using V = glm::vec3;

// The palette of the pictures (art/pictures/style.py), so a figure and its icon agree.
const V METAL{0.62f, 0.64f, 0.68f}, STEEL{0.82f, 0.84f, 0.88f}, DARK{0.2f, 0.2f, 0.24f}, GOLD{0.9f, 0.7f, 0.24f},
    BONE{0.9f, 0.87f, 0.77f}, WOOD{0.5f, 0.33f, 0.18f}, LEATHER{0.45f, 0.28f, 0.15f}, FUR{0.52f, 0.41f, 0.3f},
    BLACK{0.09f, 0.08f, 0.1f}, RED{0.7f, 0.15f, 0.12f}, BLUE{0.18f, 0.4f, 0.72f}, PURPLE{0.45f, 0.22f, 0.6f},
    GREEN{0.28f, 0.5f, 0.22f}, WHITE{0.93f, 0.92f, 0.9f}, RUST{0.6f, 0.35f, 0.2f};

// Pieces shared by several figures.
std::vector<Piece> Join(std::initializer_list<std::vector<Piece>> sets) {
    // Keeps the order of the sets. Dress numbers its materials in that order, so moving a set
    // changes the material names.
    std::vector<Piece> all;
    for (const auto& set : sets) all.insert(all.end(), set.begin(), set.end());
    return all;
}
// A flattened ball: the height is its vertical diameter, and its centre stays 0.035 above the
// head's origin whatever the height.
std::vector<Piece> Cap(V colour, float height = 0.12f) { return {{S::Sphere, "Head", {0.2f, height, 0.2f}, {0, 0.035f, 0.005f}, {}, colour}}; }
std::vector<Piece> Horns(V colour, float size, float spread) {
    // One cone on the positive x side, doubled by the mirror flag. Spread is the lean from upright
    // in degrees, negated so that the horn leans outwards. Size 1.1 gives a radius of 0.0242 and a
    // height of 0.11, while the place on the head stays the same.
    return {{S::Cone, "Head", {0.022f * size, 0.1f * size, 0}, {0.075f, 0.055f, 0}, {0, 0, -spread}, colour, {}, true}};
}
std::vector<Piece> Beard(V colour, float length) {
    // The half turn about x points the cone down. Its centre drops by half the length, so a longer
    // beard grows downwards from -0.06: length 0.16 puts the centre at -0.14.
    return {{S::Cone, "Head", {0.07f, length, 0}, {0, -0.06f - length / 2, -0.045f}, {180, 0, 0}, colour}};
}
std::vector<Piece> Hood(V colour) {
    // Wider than a cap and shifted back to positive z, so that the eyes at z -0.082 still show in
    // front.
    return {{S::Sphere, "Head", {0.225f, 0.225f, 0.215f}, {0, 0.012f, 0.022f}, {}, colour},
            {S::Cone, "Head", {0.06f, 0.09f, 0}, {0, 0.09f, 0.07f}, {-50, 0, 0}, colour}};
}
std::vector<Piece> Eyes(V colour, V glow, float size = 0.022f) {
    // Flattened to 0.6 of its size in depth, so 0.022 becomes 0.0132. The glow ends up as the
    // material's emission; {} leaves the eyes unlit.
    return {{S::Sphere, "Head", {size, size, size * 0.6f}, {0.032f, 0.008f, -0.082f}, {}, colour, glow, true}};
}
// A thin sheet behind the back. The tilt of -6 degrees about x swings its lower edge away from the
// body.
std::vector<Piece> Cloak(V colour) { return {{S::Box, "Body", {0.3f, 0.46f, 0.02f}, {0, -0.06f, 0.085f}, {-6, 0, 0}, colour}}; }
std::vector<Piece> Pauldrons(V colour, float size = 1.0f) {
    // Size enlarges the ball and leaves its place alone, so big pauldrons swell around the same
    // shoulder point.
    return {{S::Sphere, "Body", V{0.13f, 0.09f, 0.13f} * size, {0.12f, 0.15f, 0}, {}, colour, {}, true}};
}
std::vector<Piece> Tusks() { return {{S::Cone, "Head", {0.012f, 0.045f, 0}, {0.03f, -0.045f, -0.078f}, {0, 0, 8}, BONE, {}, true}}; }
std::vector<Piece> Ears(V colour, float length) {
    // Turned almost flat to the side. The centre moves outwards by a third of the length so that
    // long ears stick out instead of sinking into the head: 0.11 puts it at about 0.127.
    return {{S::Cone, "Head", {0.025f, length, 0}, {0.09f + length / 3, 0.02f, 0}, {0, 0, -80}, colour, {}, true}};
}
std::vector<Piece> Nose(V colour) { return {{S::Sphere, "Head", {0.05f, 0.045f, 0.06f}, {0, -0.012f, -0.088f}, {}, colour}}; }
std::vector<Piece> GreatHelm(V colour, V visorGlow) {
    // The visor slit sits at z -0.1, right on the surface of a cylinder of radius 0.1; further
    // back the helm would swallow it. Passing {} as the glow keeps the slit dark.
    return {{S::Cylinder, "Head", {0.1f, 0.19f, 0}, {0, 0.005f, 0}, {}, colour},
            {S::Box, "Head", {0.15f, 0.018f, 0.01f}, {0, 0.012f, -0.1f}, {}, BLACK, visorGlow},
            {S::Box, "Head", {0.016f, 0.05f, 0.13f}, {0, 0.115f, 0}, {}, GOLD}};
}
std::vector<Piece> Crown() {
    // A band with three points from two cone entries: the mirrored one stands left and right, the
    // other in front.
    return {{S::Cylinder, "Head", {0.085f, 0.04f, 0}, {0, 0.085f, 0}, {}, GOLD, {0.15f, 0.1f, 0}},
            {S::Cone, "Head", {0.018f, 0.05f, 0}, {0.06f, 0.12f, 0}, {}, GOLD, {}, true},
            {S::Cone, "Head", {0.018f, 0.05f, 0}, {0, 0.12f, -0.06f}, {}, GOLD}};
}
// Held things hang from the hand downwards, as the equipment templates do.
std::vector<Piece> Club(V colour = WOOD, float size = 1.0f) {
    // Lengths, thicknesses and the drop below the hand grow together, which keeps shaft and head
    // joined. At size 1.5 the head hangs at -0.405 instead of -0.27.
    return {{S::Cylinder, "HandRight", V{0.04f, 0.34f, 0} * size, {0, -0.12f * size, -0.02f}, {}, colour},
            {S::Sphere, "HandRight", V{0.1f, 0.12f, 0.1f} * size, {0, -0.27f * size, -0.02f}, {}, colour}};
}
std::vector<Piece> Sword(V blade = METAL) {
    // The blade is 0.36 long around -0.2, so it runs from -0.02, where the guard sits, down to
    // -0.38.
    return {{S::Box, "HandRight", {0.03f, 0.36f, 0.008f}, {0, -0.2f, 0}, {}, blade},
            {S::Box, "HandRight", {0.1f, 0.02f, 0.025f}, {0, -0.02f, 0}, {}, GOLD}};
}
std::vector<Piece> Axe() {
    // The blade is shifted 0.05 to one side of the shaft, near its lower end, so the axe does not
    // look like a hammer.
    return {{S::Cylinder, "HandRight", {0.015f, 0.42f, 0}, {0, -0.16f, 0}, {}, WOOD},
            {S::Box, "HandRight", {0.13f, 0.09f, 0.012f}, {0.05f, -0.33f, 0}, {}, METAL}};
}
std::vector<Piece> Staff(V orb) {
    // Unlike the other held things this one rises above the hand: the shaft ends at 0.08 + 0.31 =
    // 0.39 and the orb at 0.42 sits on its tip. The orb glows with 0.8 of its own colour.
    return {{S::Cylinder, "HandRight", {0.014f, 0.62f, 0}, {0, 0.08f, 0}, {}, WOOD},
            {S::Sphere, "HandRight", {0.07f, 0.07f, 0.07f}, {0, 0.42f, 0}, {}, orb, orb * 0.8f}};
}
std::vector<Piece> Bow() { return {{S::Box, "HandLeft", {0.02f, 0.52f, 0.04f}, {0, -0.05f, -0.03f}, {}, WOOD}}; }
std::vector<Piece> Shield(V colour, V rim) {
    // The second colour goes to the round boss in the middle, set slightly forward so that it
    // stands out from the board.
    return {{S::Box, "HandLeft", {0.2f, 0.26f, 0.025f}, {0, -0.06f, -0.05f}, {}, colour},
            {S::Sphere, "HandLeft", {0.06f, 0.06f, 0.03f}, {0, -0.06f, -0.065f}, {}, rim}};
}
// A beast stands low: a long body over its legs, a muzzle, pricked ears and a tail.
std::vector<Piece> Beast(V coat, V eyes, float tail) {
    // Body and tail hang on "Pose", with heights of about 0.6, while muzzle and eyes follow the
    // head. The tail's centre moves back by a third of its length, so 0.3 puts it at z 0.62. Ears
    // are joined by the table entries that want them.
    return Join({{{S::Box, "Pose", {0.34f, 0.26f, 0.72f}, {0, 0.55f, 0.16f}, {}, coat},
                  {S::Box, "Head", {0.09f, 0.07f, 0.15f}, {0, -0.03f, -0.12f}, {}, coat * 0.85f},
                  {S::Sphere, "Head", {0.035f, 0.03f, 0.03f}, {0, -0.02f, -0.2f}, {}, BLACK},
                  {S::Cylinder, "Pose", {0.025f, tail, 0}, {0, 0.62f, 0.52f + tail / 3}, {-55, 0, 0}, coat}},
                 Eyes(eyes, eyes * 0.7f, 0.02f)});
}

const std::map<H, std::vector<Piece>>& Heroes() {
    // These entries use the head and the body alone; the hands stay free of gear, whereas many
    // monsters carry their weapon in this list. A class without an entry is left undressed.
    static const std::map<H, std::vector<Piece>> gear = {
        {H::barbarian, Join({Cap(METAL, 0.11f), Horns(BONE, 1.1f, 55), Beard({0.7f, 0.32f, 0.15f}, 0.08f), Pauldrons(FUR, 1.2f)})},
        {H::dwarf, Join({Cap(STEEL, 0.14f), {{S::Box, "Head", {0.014f, 0.06f, 0.012f}, {0, 0.0f, -0.095f}, {}, STEEL}},
                         Beard({0.5f, 0.3f, 0.14f}, 0.16f), Pauldrons(METAL)})},
        {H::wizard, Join({Beard(WHITE, 0.17f), {{S::Cylinder, "Head", {0.14f, 0.01f, 0}, {0, 0.07f, 0}, {}, BLUE * 0.8f}}})},
        {H::paladin, Join({GreatHelm(STEEL, {}), Cloak(BLUE), Pauldrons(STEEL)})},
        {H::evoker, Join({Hood(PURPLE), Eyes({0.85f, 0.5f, 1.0f}, {0.6f, 0.3f, 0.9f})})},
        {H::druid, Join({Hood(GREEN), Beard({0.42f, 0.3f, 0.16f}, 0.09f),
                         {{S::Cone, "Head", {0.014f, 0.15f, 0}, {0.06f, 0.13f, 0}, {0, 0, -28}, {0.78f, 0.62f, 0.42f}, {}, true},
                          {S::Cone, "Head", {0.011f, 0.07f, 0}, {0.1f, 0.14f, 0}, {0, 0, -70}, {0.78f, 0.62f, 0.42f}, {}, true}}})},
        {H::assassin, Join({Hood({0.22f, 0.22f, 0.26f}), Cloak({0.5f, 0.1f, 0.1f}),
                            {{S::Box, "Head", {0.13f, 0.06f, 0.02f}, {0, -0.035f, -0.082f}, {}, BLACK}}})},
        {H::warmage, Join({Pauldrons(GOLD), Cloak({0.5f, 0.15f, 0.08f}), Eyes({1.0f, 0.7f, 0.3f}, {0.6f, 0.3f, 0.0f})})},
    };
    return gear;
}

const std::map<E, std::vector<Piece>>& Monsters() {
    // Skin tones for the ears and noses below, so that entries of one people match.
    const V goblin{0.45f, 0.6f, 0.25f}, orc{0.35f, 0.5f, 0.25f}, troll{0.4f, 0.55f, 0.45f};
    // Fields left off the end of a piece take the defaults of Piece. Initialisation goes by
    // position, so a mirrored piece has to spell out its turn, colour and glow first; {} there
    // means zeros, that is no turn and no glow.
    static const std::map<E, std::vector<Piece>> gear = {
        {E::goblin_warrior, Join({Ears(goblin, 0.11f), Cap(LEATHER, 0.09f), Club(), Eyes({1, 0.9f, 0.2f}, {})})},
        {E::goblin_archer, Join({Ears(goblin, 0.11f), Hood({0.35f, 0.4f, 0.2f}), Bow(), Eyes({1, 0.9f, 0.2f}, {})})},
        {E::skeleton_warrior, Join({Eyes(BLACK, {0.2f, 0.5f, 0.6f}, 0.03f), Cap(RUST, 0.1f), Sword(RUST), Shield(WOOD, RUST)})},
        {E::orc_warrior, Join({Tusks(), Cap(DARK, 0.12f), {{S::Cone, "Head", {0.02f, 0.08f, 0}, {0, 0.13f, 0}, {}, METAL}},
                               Pauldrons(DARK, 1.2f), Axe(), Shield(RUST, METAL)})},
        {E::orc_archer, Join({Tusks(), Cap(RED, 0.08f), Bow(), Ears(orc, 0.05f)})},
        {E::deadwarrior, Join({Eyes({0.5f, 1, 0.4f}, {0.3f, 0.8f, 0.2f}), Cap(RUST, 0.1f), Sword(RUST), Cloak({0.25f, 0.25f, 0.22f})})},
        {E::troll_warrior, Join({Nose(troll), Tusks(), Club(WOOD, 1.3f), Pauldrons(FUR, 1.3f)})},
        {E::troll_wizard, Join({Nose(troll), Tusks(), Cap(BONE, 0.13f), Staff({0.4f, 0.9f, 1.0f}), Eyes({0.5f, 0.9f, 1}, {0.3f, 0.6f, 0.8f})})},
        {E::ifrit, Join({Eyes({1, 0.95f, 0.4f}, {1, 0.8f, 0.2f}),
                         {{S::Cone, "Head", {0.07f, 0.2f, 0}, {0, 0.13f, 0.01f}, {}, {1, 0.6f, 0.1f}, {1, 0.45f, 0.05f}},
                          {S::Cone, "Head", {0.04f, 0.13f, 0}, {0.05f, 0.1f, 0}, {0, 0, -20}, {1, 0.8f, 0.2f}, {1, 0.6f, 0.1f}, true}}})},
        {E::helldog, Join({Beast({0.4f, 0.12f, 0.1f}, {1, 0.5f, 0.1f}, 0.3f), Ears({0.25f, 0.07f, 0.06f}, 0.08f)})},
        {E::darkknight, Join({GreatHelm({0.18f, 0.18f, 0.22f}, {0.9f, 0.1f, 0.05f}), Cloak({0.4f, 0.05f, 0.05f}),
                              Pauldrons({0.15f, 0.15f, 0.18f}, 1.2f), Sword({0.3f, 0.3f, 0.35f}), Shield(BLACK, RED)})},
        {E::ogre, Join({{{S::Sphere, "Body", {0.3f, 0.28f, 0.28f}, {0, -0.04f, -0.06f}, {}, {0.68f, 0.56f, 0.42f}}},
                        Ears({0.65f, 0.55f, 0.4f}, 0.04f), Tusks(), Club(WOOD, 1.5f)})},
        {E::skeleton_wizard, Join({Hood({0.3f, 0.12f, 0.38f}), Eyes(BLACK, {0.7f, 0.3f, 1.0f}, 0.03f), Staff({0.8f, 0.4f, 1.0f})})},
        {E::cyclops, {{S::Sphere, "Head", {0.09f, 0.08f, 0.05f}, {0, 0.012f, -0.08f}, {}, WHITE},
                      {S::Sphere, "Head", {0.04f, 0.04f, 0.02f}, {0, 0.012f, -0.105f}, {}, {0.5f, 0.05f, 0.05f}},
                      {S::Cone, "Head", {0.02f, 0.06f, 0}, {0, 0.1f, -0.02f}, {}, BONE},
                      {S::Cylinder, "HandRight", {0.05f, 0.5f, 0}, {0, -0.2f, 0}, {}, WOOD}}},
        {E::chaos_lord, Join({Horns({0.15f, 0.1f, 0.12f}, 1.8f, 40), Crown(), Cloak({0.3f, 0.08f, 0.35f}),
                              Pauldrons({0.25f, 0.1f, 0.3f}, 1.3f), Sword({0.3f, 0.1f, 0.1f}), Eyes({1, 0.3f, 0.2f}, {0.9f, 0.1f, 0})})},
        {E::daemon, Join({Horns({0.15f, 0.1f, 0.1f}, 1.3f, 30), Eyes({1, 0.9f, 0.3f}, {1, 0.7f, 0}),
                          {{S::Box, "Body", {0.4f, 0.3f, 0.015f}, {0.18f, 0.1f, 0.12f}, {0, -30, -15}, {0.35f, 0.05f, 0.06f}, {}, true},
                           {S::Cylinder, "Pose", {0.02f, 0.4f, 0}, {0, 0.35f, 0.25f}, {-60, 0, 0}, {0.55f, 0.05f, 0.1f}}}})},
        {E::evo_troll, Join({Nose({0.35f, 0.65f, 0.55f}), Tusks(), Eyes(WHITE, {0.5f, 0.9f, 1.0f}), Club(WOOD, 1.2f)})},
        {E::evo_minotaur, Join({Horns(BONE, 1.6f, 75), {{S::Box, "Head", {0.09f, 0.07f, 0.08f}, {0, -0.03f, -0.09f}, {}, {0.55f, 0.36f, 0.2f}},
                                                       {S::Cylinder, "Head", {0.025f, 0.006f, 0}, {0, -0.06f, -0.13f}, {90, 0, 0}, GOLD}},
                                Axe(), Eyes({0.5f, 0.9f, 1}, {0.3f, 0.6f, 0.8f})})},
        {E::evo_golem, Join({{{S::Box, "Body", {0.34f, 0.34f, 0.24f}, {0, 0.02f, 0}, {}, {0.55f, 0.55f, 0.52f}},
                              {S::Box, "Head", {0.17f, 0.16f, 0.16f}, {0, 0, 0}, {}, {0.5f, 0.5f, 0.48f}}},
                             Pauldrons({0.45f, 0.45f, 0.43f}, 1.5f), Eyes({0.5f, 0.9f, 1}, {0.3f, 0.8f, 1.0f}, 0.03f)})},
        {E::transf_wolf, Join({Beast({0.48f, 0.48f, 0.5f}, {1, 0.85f, 0.2f}, 0.3f), Ears({0.48f, 0.48f, 0.5f}, 0.07f)})},
        {E::transf_leopard, Join({Beast({0.82f, 0.64f, 0.28f}, {0.8f, 0.9f, 0.2f}, 0.45f),
                                  {{S::Sphere, "Pose", {0.08f, 0.02f, 0.08f}, {0.1f, 0.68f, 0.0f}, {}, {0.3f, 0.2f, 0.1f}, {}, true},
                                   {S::Sphere, "Pose", {0.08f, 0.02f, 0.08f}, {0.06f, 0.68f, 0.3f}, {}, {0.3f, 0.2f, 0.1f}, {}, true}}})},
        {E::transf_lizard, Join({Beast({0.26f, 0.52f, 0.26f}, {1, 0.9f, 0.2f}, 0.55f),
                                 {{S::Cone, "Pose", {0.03f, 0.08f, 0}, {0, 0.7f, -0.1f}, {}, {0.9f, 0.5f, 0.1f}},
                                  {S::Cone, "Pose", {0.03f, 0.08f, 0}, {0, 0.7f, 0.12f}, {}, {0.9f, 0.5f, 0.1f}},
                                  {S::Cone, "Pose", {0.03f, 0.08f, 0}, {0, 0.7f, 0.34f}, {}, {0.9f, 0.5f, 0.1f}}}})},
    };
    return gear;
}

std::shared_ptr<const eng::Mesh> MeshOf(const Piece& piece, float h) {
    switch (piece.Form) {
        // A ball of diameter 1 whatever the piece's size; Dress stretches it by localScale, which
        // allows flattened shapes. The other forms are built at their final size and must not be
        // scaled again.
        case S::Sphere: return eng::Mesh::Sphere(0.5f, 8, 12);
        // Cones and cylinders read x as the radius and y as the height, which is why their third
        // number is 0 in the tables.
        case S::Cone: return eng::Mesh::Cone(piece.Size.x * h, piece.Size.y * h, 10);
        case S::Cylinder: return eng::Mesh::Cylinder(piece.Size.x * h, piece.Size.y * h, 10);
        default: return eng::Mesh::Box(piece.Size * h);
    }
}

// The tables hold degrees; glm builds a quaternion from Euler angles in radians.
glm::quat Turn(glm::vec3 degrees) { return glm::quat(glm::radians(degrees)); }

} // namespace

const std::vector<Piece>& CharacterGear::Of(GVConsts::HeroesTypes heroType) {
    // Static, because a reference to it is returned: an unknown type yields an empty list that
    // Dress can walk without a special case.
    static const std::vector<Piece> none;
    const auto found = Heroes().find(heroType);
    return found == Heroes().end() ? none : found->second;
}

const std::vector<Piece>& CharacterGear::Of(GVConsts::EnemiesTypes enemyType) {
    static const std::vector<Piece> none;
    const auto found = Monsters().find(enemyType);
    return found == Monsters().end() ? none : found->second;
}

void CharacterGear::Dress(eng::GameObject* figure, const std::vector<Piece>& pieces, float height,
                          const std::string& name) {
    // Counts the pieces actually placed; a piece skipped for want of its part uses no number. The
    // name passed in should tell kinds of gear apart, as two kinds under one name would define the
    // same material names.
    int index = 0;
    for (const Piece& piece : pieces) {
        // The figure must not be null. A part it lacks costs just the pieces that hang on it.
        eng::GameObject* part = figure->FindDescendant(piece.On);
        if (!part) continue;
        eng::Material look;
        look.Name = "gear_" + name + "_" + std::to_string(index++);
        look.Color = glm::vec4(piece.Colour, 1.0f);
        look.Emission = piece.Glow;
        const auto material = eng::MaterialLibrary::Instance().Define(look);
        // Both copies of a mirrored piece share the material defined above.
        for (int copy = 0; copy < (piece.Mirrored ? 2 : 1); ++copy) {
            // Reflecting across x = 0 negates x and the turns about y and z but keeps the turn
            // about x. A horn at x 0.075 turned -55 about z gets a twin at -0.075 turned +55.
            const float side = copy == 0 ? 1.0f : -1.0f;
            // Made as a child of the part, so the gear follows the part's movement and the place
            // below is local to it.
            auto* shape = eng::GameObject::Create("Gear", part);
            shape->localPosition = glm::vec3(piece.At.x * side, piece.At.y, piece.At.z) * height;
            shape->localRotation = Turn({piece.Turn.x, piece.Turn.y * side, piece.Turn.z * side});
            // A cap of 0.2 x 0.12 x 0.2 on a figure of height 2 gets the scale 0.4, 0.24, 0.4.
            if (piece.Form == S::Sphere) shape->localScale = piece.Size * height;
            shape->AddComponent<eng::MeshComponent>(MeshOf(piece, height), material);
        }
    }
}
