/*
 * Fills the template registry and the material library with what the Dungeon01 board is made of,
 * each entry found by its string path. The model groups define their materials through Colour or
 * Surface, then hand ObjectTemplates a lambda that creates an object under a given parent, hangs
 * meshes on it with Part, adds boxes with Collider and attaches behaviour components. These
 * lambdas can run after the registering function has returned, so they capture by value, and
 * materials travel as shared pointers. Register runs the groups in turn and uses the first
 * template as the sign that the work is done.
 */
#include "board/Dungeon01Models.h"

#include <glm/glm.hpp>

#include <string>
#include <utility>
#include <vector>

#include "board/LevelItemExit.h"
#include "board/LevelItemTrapVisual.h"
#include "board/LevelItemVisual.h"
#include "board/LevelSquareVisual.h"
#include "characters/ParticleProjectile.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/scene3d/Animator.h"
#include "engine/scene3d/BoxCollider.h"
#include "engine/scene3d/Layers.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshComponent.h"
#include "engine/scene3d/ParticleEmitter.h"
#include "engine/scenes/ObjectTemplates.h"
#include "generator/RoomTemplates.h"

namespace {

using eng::GameObject;
using eng::Mesh;

// Tile, wall and decoration sizes are multiples of this, but many offsets, such as the door posts
// at 0.65 and the torch inset of 0.3, are plain numbers chosen for 1.5 and do not follow a change
// here.
constexpr float SQUARE = 1.5f;  // world size of a board square
// These two prefixes are built during static initialisation, so Register must not be called from
// another file's static initialiser, where they could still be unconstructed.
const std::string TILES = "Game/Tileset/Dungeon01/tiles/";
const std::string ITEMS = "Game/Tileset/Dungeon01/items/";

// Transparency follows from the alpha: the shadow's 0.35 makes a transparent material, while an
// alpha of 1 stays opaque. The name is the key in the library, so two different looks need two
// different names.
std::shared_ptr<eng::Material> Colour(const std::string& name, glm::vec4 colour, glm::vec3 emission = {},
                                      float raise = 0) {
    eng::Material material;
    material.Name = name;
    material.Color = colour;
    material.Emission = emission;
    material.IsTransparent = colour.a < 1.0f;
    material.Raise = raise;
    return eng::MaterialLibrary::Instance().Define(material);
}

// A surface of stone, wood or metal: a board texture (assets/Textures, drawn by art/pictures/board.py) that
// repeats once a square, tinted.
std::shared_ptr<eng::Material> Surface(const std::string& name, const char* texture, glm::vec3 tint = glm::vec3(1)) {
    eng::Material material;
    material.Name = name;
    material.Color = glm::vec4(tint, 1.0f);
    material.TexturePath = std::string("Textures/") + texture;
    material.TextureTiling = SQUARE;
    return eng::MaterialLibrary::Instance().Define(material);
}

// Creates a child of the parent with one mesh, placed relative to that parent. The returned object
// lets a caller hang more on the part, as the torch does with its flame and the door posts with
// their colliders.
GameObject* Part(GameObject* parent, const char* name, std::shared_ptr<const Mesh> mesh,
                 std::shared_ptr<eng::Material> material, glm::vec3 position = {}) {
    GameObject* part = GameObject::Create(name, parent);
    part->localPosition = position;
    part->AddComponent<eng::MeshComponent>(std::move(mesh), std::move(material));
    return part;
}

// Size and centre are in the object's own space, so an object already raised to its middle needs
// no centre, while one whose origin lies on the floor has to pass half its height.
void Collider(GameObject* object, const char* layer, glm::vec3 size, glm::vec3 centre = {}) {
    auto* collider = object->AddComponent<eng::BoxCollider>();
    collider->Size = size;
    collider->Center = centre;
    collider->Layer = eng::Layers::Define(layer);
}

// --- the standard templates

void RegisterStandard() {
    // The flat pieces are stacked in thin steps so that they do not flicker against each other or
    // the floor: the item shadow lies at 0.01, highlights and the selection ring at 0.02 and the
    // overlay at 0.03.
    const auto shadow = Colour("board_shadow", {0, 0, 0, 0.35f});
    const auto hlDefault = Colour("board_highlight", {1, 1, 1, 0.5f}, {}, 0.01f);
    const auto marker = Colour("board_selected", {1.0f, 0.85f, 0.2f, 0.8f}, {0.4f, 0.3f, 0.0f}, 0.01f);

    // Register tests for this very path to decide whether everything is already in place, so the
    // path has to stay the same in both places.
    eng::ObjectTemplates::Register("Game/Prefabs/SquareStd", [](GameObject* parent) {
        GameObject* square = GameObject::Create("SquareStd", parent);
        square->AddComponent<LevelSquareVisual>();
        Collider(square, "RAYCAST", {SQUARE, 0.05f, SQUARE});  // what a tap picks under a figure
        return square;
    });
    // Capturing the shared pointer keeps the shadow material alive for as long as the template
    // exists, and every item made from it uses the same one.
    eng::ObjectTemplates::Register("Game/Prefabs/ItemStd", [shadow](GameObject* parent) {
        GameObject* item = GameObject::Create("ItemStd", parent);
        Part(item, "Shadow", Mesh::Plane(SQUARE * 0.8f, SQUARE * 0.8f), shadow, {0, 0.01f, 0});
        item->AddComponent<LevelItemVisual>();
        return item;
    });
    // The plane is 0.94 of a square, 1.41 wide, which leaves a gap of 0.09 between the highlights
    // of neighbouring squares so that each square can still be told apart.
    eng::ObjectTemplates::Register("Game/Prefabs/HlStd", [hlDefault](GameObject* parent) {
        GameObject* highlight = GameObject::Create("HlStd", parent);
        Part(highlight, "Plane", Mesh::Plane(SQUARE * 0.94f, SQUARE * 0.94f), hlDefault, {0, 0.02f, 0});
        return highlight;
    });
    eng::ObjectTemplates::Register("Game/Prefabs/HlSelectedChar", [marker](GameObject* parent) {
        GameObject* ring = GameObject::Create("HlSelectedChar", parent);
        Part(ring, "Ring", Mesh::Cylinder(0.65f, 0.02f, 24), marker, {0, 0.02f, 0});
        return ring;
    });
    eng::ObjectTemplates::Register("Game/Prefabs/OverlayStd", [shadow](GameObject* parent) {
        GameObject* overlay = GameObject::Create("OverlayStd", parent);
        Part(overlay, "Plane", Mesh::Plane(SQUARE, SQUARE), shadow, {0, 0.03f, 0});
        return overlay;
    });
}

// --- highlight materials: one colour per action, drawn a little above the floor

void RegisterHighlights() {
    struct Highlight {
        const char* name;
        glm::vec4 colour;
    };
    // The short names become library keys under Game/Highlights/, and code that looks a highlight
    // up has to use the full path. The alpha sets how strongly the floor shows through.
    static const Highlight highlights[] = {
        {"tl_hi_move", {0.25f, 0.55f, 1.0f, 0.45f}},        {"tl_hi_enter", {0.2f, 1.0f, 0.4f, 0.55f}},
        {"tl_hi_search", {1.0f, 0.9f, 0.3f, 0.45f}},        {"tl_hi_search_full", {1.0f, 0.75f, 0.1f, 0.6f}},
        {"tl_hi_disarm", {0.9f, 0.5f, 0.1f, 0.5f}},         {"tl_hi_attack", {1.0f, 0.15f, 0.1f, 0.5f}},
        {"tl_hi_attack_range", {1.0f, 0.35f, 0.5f, 0.5f}},  {"tl_hi_attack_wand", {0.8f, 0.2f, 1.0f, 0.5f}},
        {"tl_hi_spell", {0.4f, 0.3f, 1.0f, 0.5f}},          {"tl_hi_lock", {0.5f, 0.5f, 0.5f, 0.5f}},
        {"tl_hi_key", {1.0f, 1.0f, 0.6f, 0.5f}},            {"tl_hi_item_pass", {0.3f, 1.0f, 0.9f, 0.5f}},
    };
    // The returned materials are dropped here because the library is where they are wanted. The
    // glow is 30% of the colour: tl_hi_move with (0.25, 0.55, 1.0) gets an emission of (0.075,
    // 0.165, 0.3).
    for (const auto& h : highlights) {
        Colour(std::string("Game/Highlights/") + h.name, h.colour, glm::vec3(h.colour) * 0.3f, 0.01f);
    }
}

// --- floor tiles


void RegisterFloor(const std::string& name, float width, float depth, std::shared_ptr<eng::Material> material) {
    // The slab is 0.04 smaller than its footprint, so a tile of 1.5 becomes 1.46 and a thin joint
    // shows between neighbours. It is 0.1 thick and centred at -0.05, which puts its upper face at
    // height 0, the level that the heights of items and highlights are measured from.
    eng::ObjectTemplates::Register(TILES + name, [name, width, depth, material](GameObject* parent) {
        GameObject* tile = GameObject::Create(name, parent);
        Part(tile, "Floor", Mesh::Box({width - 0.04f, 0.1f, depth - 0.04f}), material, {0, -0.05f, 0});
        return tile;
    });
}

// Registers three fixed tiles and then one floor per entry of ROOM_TEMPLATES, named after that
// entry. The border tile covers two by two squares, the other two fixed ones a single square.
void RegisterTiles() {
    RegisterFloor("tile001", SQUARE, SQUARE, Surface("tile_path", "floor-path", {0.85f, 0.82f, 0.78f}));
    RegisterFloor("tile_empty01", SQUARE, SQUARE, Colour("tile_empty", {0.08f, 0.08f, 0.1f, 1}));
    RegisterFloor("tile_border", 2 * SQUARE, 2 * SQUARE, Colour("tile_border", {0.05f, 0.05f, 0.07f, 1}));

    // Rooms: a flagstone floor tinted by the room's family, with a torch in one corner that fades in when seen.
    const glm::vec3 families[] = {{1.0f, 0.92f, 0.8f}, {0.9f, 0.84f, 0.95f}, {0.82f, 0.95f, 0.86f},
                                  {1.0f, 0.85f, 0.7f},  {0.82f, 0.84f, 0.95f}, {0.98f, 0.92f, 0.7f}};
    const auto torchMaterial = Surface("room_torch", "wood-planks", {0.7f, 0.55f, 0.4f});
    const auto flameMaterial = Colour("room_flame", {1.0f, 0.75f, 0.3f, 1}, {1.0f, 0.55f, 0.15f});
    for (const RoomTemplate& room : ROOM_TEMPLATES) {
        // The fifth character of the room's name selects its family, so names must keep a digit
        // from 1 upwards there. A '1' gives 0, the first tint with floor-room; a '2' gives 1, the
        // second tint with floor-stone. A '7' would give 6, which wraps round to the first tint.
        const int family = room.name[4] - '1';
        const std::string name = room.name;
        const float width = SQUARE * static_cast<float>(room.w);
        const float depth = SQUARE * static_cast<float>(room.h);
        // The material is named by the digit alone, so all rooms of a family ask for the same name
        // with the same texture and tint. Making either depend on something else about the room
        // would need a name that differs as well.
        const auto floor = Surface(std::string("room_") + room.name[4], family % 2 ? "floor-stone" : "floor-room",
                                   families[family % 6]);
        // The copy capture gives each template its own name, size and floor, since those locals
        // end with this pass of the loop.
        eng::ObjectTemplates::Register(TILES + name, [=](GameObject* parent) {
            GameObject* tile = GameObject::Create(name, parent);
            Part(tile, "Floor", Mesh::Box({width - 0.04f, 0.1f, depth - 0.04f}), floor, {0, -0.05f, 0});
            // The torch stands 0.3 in from the corner at negative x and z. For a room two squares
            // wide, width is 3.0 and the torch is at x = -1.2. Flame and light are children of the
            // torch, so their heights add to its 0.25: the flame sits at 0.61 and the light at
            // 0.65.
            GameObject* torch = Part(tile, "Torch", Mesh::Cylinder(0.08f, 0.5f), torchMaterial,
                                     {-width / 2 + 0.3f, 0.25f, -depth / 2 + 0.3f});
            Part(torch, "Flame", Mesh::Cone(0.1f, 0.25f), flameMaterial, {0, 0.36f, 0});
            GameObject* light = GameObject::Create("Light", torch);
            light->localPosition = {0, 0.4f, 0};
            auto* lamp = light->AddComponent<eng::Light>();
            lamp->Color = {1.0f, 0.7f, 0.4f};
            lamp->Intensity = 1.5f;
            lamp->Range = 6;
            return tile;
        });
    }
}

// --- items

// A model of one or more parts, with a collider on a layer that stops sight or blocks the way.
struct Shape {
    // Mesh and material are shared, so copying a Shape into a template's lambda copies only
    // pointers. The position is relative to the item's origin on the floor.
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<eng::Material> material;
    glm::vec3 position;
};

// Registers a template whose meshes are made once, by the caller, and shared by all items created
// from it. A null layer means no collider. The layer is kept as a bare pointer until an item is
// created, so it has to be a string literal or something that lives as long.
void RegisterItem(const std::string& name, std::vector<Shape> shapes, const char* layer, glm::vec3 colliderSize,
                  float height = 0) {
    eng::ObjectTemplates::Register(ITEMS + name, [name, shapes, layer, colliderSize, height](GameObject* parent) {
        GameObject* item = GameObject::Create(name, parent);
        item->localPosition.y = height;
        for (const Shape& shape : shapes) Part(item, "Part", shape.mesh, shape.material, shape.position);
        // Raising the centre by half the height stands the box on the item's origin: a chest
        // collider 0.6 high has its centre at 0.3 and reaches from 0 to 0.6.
        if (layer) Collider(item, layer, colliderSize, {0, colliderSize.y / 2, 0});
        return item;
    });
}

// Walls and doors run along x: the board turns the ones on a vertical separator.
void RegisterWallsAndDoors() {
    const auto stone = Surface("wall_stone", "wall-stone");
    const auto darkStone = Surface("wall_stone_dark", "wall-stone", {0.75f, 0.75f, 0.8f});
    const auto wood = Surface("door_wood", "wood-door");
    const auto iron = Surface("door_iron", "metal-plate", {0.7f, 0.7f, 0.75f});
    // A wall is 0.1 longer than a square, so it reaches 0.05 past each end and overlaps the next
    // wall, leaving no slit at the joint for a line of sight to slip through.
    const glm::vec3 wallSize{SQUARE + 0.1f, 1.6f, 0.3f};
    const char* walls[] = {"awall_h_05", "awall_h_06"};
    for (const char* wall : walls) {
        for (const char* variant : {"", "_1", "_2", "_3"}) {
            // Only the _3 variant gets the darker stone. Testing the first character before the
            // second keeps the check from reading past the end of an empty suffix.
            const bool dark = variant[0] && variant[1] == '3';
            RegisterItem(std::string(wall) + variant, {{Mesh::Box(wallSize), dark ? darkStone : stone, {0, 0.8f, 0}}},
                         "WALLS", wallSize);
        }
    }
    // A door stands open: its leaf swung back against the wall, so only its two posts stop a line of sight.
    const struct {
        const char* name;
        std::shared_ptr<eng::Material> leaf, posts;
    } doors[] = {{"door01", wood, iron}, {"door02", iron, stone}};
    for (const auto& door : doors) {
        // The loop variable is a reference into a local array, but capturing it by value copies
        // the whole entry, so the template holds its own materials.
        eng::ObjectTemplates::Register(ITEMS + door.name, [door](GameObject* parent) {
            GameObject* item = GameObject::Create(door.name, parent);
            // The leaf is long in z, from 0.02 to 0.62, and therefore stands at right angles to
            // the wall line beside the left post. It gets no collider, so it does not narrow the
            // opening.
            Part(item, "Leaf", Mesh::Box({0.08f, 1.4f, 0.6f}), door.leaf, {-0.55f, 0.7f, 0.32f});
            // The posts are centred at 0.65 on either side and 0.12 thick, which leaves an opening
            // of 1.18 between them. Each collider sits on the post object itself, already raised
            // to its middle, so it needs no centre offset.
            for (const float x : {-0.65f, 0.65f}) {
                const glm::vec3 postSize{0.12f, 1.5f, 0.3f};
                GameObject* post = Part(item, "Post", Mesh::Box(postSize), door.posts, {x, 0.75f, 0});
                Collider(post, "WALLS", postSize);
            }
            return item;
        });
    }

    // The exit: a green gate, with a red bar across it while it is closed.
    const auto gate = Colour("exit_gate", {0.2f, 0.7f, 0.3f, 1}, {0.05f, 0.25f, 0.08f});
    const auto closed = Colour("exit_closed", {0.8f, 0.1f, 0.1f, 1}, {0.3f, 0.0f, 0.0f});
    eng::ObjectTemplates::Register(ITEMS + "exit01", [gate, closed](GameObject* parent) {
        GameObject* exit = GameObject::Create("exit01", parent);
        Part(exit, "Stairs", Mesh::Box({SQUARE * 0.9f, 0.1f, SQUARE * 0.9f}), gate, {0, 0.05f, 0});
        Part(exit, "PillarLeft", Mesh::Box({0.15f, 1.2f, 0.15f}), gate, {-0.6f, 0.6f, 0});
        Part(exit, "PillarRight", Mesh::Box({0.15f, 1.2f, 0.15f}), gate, {0.6f, 0.6f, 0});
        GameObject* bar = Part(exit, "Closed", Mesh::Box({1.3f, 0.15f, 0.15f}), closed, {0, 0.8f, 0});
        // The exit component receives the red bar as the object that stands for the closed state,
        // which is why the bar is a part of its own. The exit carries no collider.
        exit->AddComponent<LevelItemExit>()->DisabledObject = bar;
        return exit;
    });
}

// Registers what stands or lies on a square. Solid pieces go through RegisterItem with a collider
// on the ITEMS layer; the trap needs extra components and so has its own lambda, and the dropped
// bags pass a null layer.
void RegisterFurniture() {
    const auto chestWood = Surface("chest_wood", "wood-chest");
    const auto gold = Colour("chest_gold", {0.95f, 0.8f, 0.2f, 1}, {0.2f, 0.15f, 0.0f});
    const auto purple = Colour("special_glow", {0.6f, 0.2f, 0.8f, 1}, {0.25f, 0.05f, 0.35f});
    const auto steel = Surface("armory_steel", "metal-plate");
    const auto spikes = Colour("trap_spikes", {0.7f, 0.7f, 0.7f, 1});
    const auto rock = Surface("block_rock", "floor-stone", {0.7f, 0.68f, 0.65f});
    const auto plate = Surface("trap_plate", "metal-rust");
    const glm::vec3 chestSize{0.9f, 0.6f, 0.6f};
    for (const char* chest : {"chest01", "chest02", "chest03", "chest04"}) {
        // The lid is slightly wider and deeper than the chest and spans 0.57 to 0.67, sinking a
        // little into the body so that no gap shows. The collider covers the body only.
        RegisterItem(chest, {{Mesh::Box(chestSize), chestWood, {0, 0.3f, 0}}, {Mesh::Box({0.95f, 0.1f, 0.65f}), gold, {0, 0.62f, 0}}},
                     "ITEMS", chestSize);
    }
    for (const char* special : {"special01", "special02"}) {
        RegisterItem(special, {{Mesh::Box({0.5f, 0.8f, 0.5f}), rock, {0, 0.4f, 0}}, {Mesh::Sphere(0.25f), purple, {0, 1.0f, 0}}},
                     "ITEMS", {0.6f, 1.2f, 0.6f});
    }
    for (const char* armory : {"armory01", "armory02"}) {
        RegisterItem(armory, {{Mesh::Box({1.2f, 1.3f, 0.4f}), chestWood, {0, 0.65f, 0}}, {Mesh::Box({0.1f, 1.0f, 0.1f}), steel, {-0.3f, 0.8f, 0.25f}},
                              {Mesh::Box({0.1f, 1.0f, 0.1f}), steel, {0.3f, 0.8f, 0.25f}}},
                     "ITEMS", {1.2f, 1.3f, 0.4f});
    }
    RegisterItem("block01", {{Mesh::Box({1.3f, 1.1f, 1.3f}), rock, {0, 0.55f, 0}}}, "ITEMS", {1.3f, 1.1f, 1.3f});

    // A trap: a plate of spikes that springs with its animation.
    eng::ObjectTemplates::Register(ITEMS + "trap_dmg", [spikes, plate](GameObject* parent) {
        GameObject* trap = GameObject::Create("trap_dmg", parent);
        Part(trap, "Plate", Mesh::Box({1.1f, 0.04f, 1.1f}), plate, {0, 0.02f, 0});
        for (float x : {-0.3f, 0.3f}) {
            for (float z : {-0.3f, 0.3f}) Part(trap, "Spike", Mesh::Cone(0.1f, 0.35f), spikes, {x, 0.18f, z});
        }
        // The state is named Trap, and whatever plays the animation has to ask for it by that
        // name. No collider is added, so a trap does not block the ITEMS layer.
        auto* animator = trap->AddComponent<eng::Animator>();
        animator->AddState({"Trap", 1.0f, false});
        trap->AddComponent<LevelItemTrapVisual>();
        return trap;
    });

    // Decorations: barrels, crates, statues, tables... one shape each, by number.
    const auto barrel = Surface("deco_barrel", "wood-planks");
    const auto bone = Colour("deco_bone", {0.85f, 0.82f, 0.72f, 1});
    const auto moss = Colour("deco_moss", {0.25f, 0.45f, 0.2f, 1});
    struct Decoration {
        const char* name;
        int widthCols;
        int heightRows;
        int shape;  // 0 box, 1 cylinder, 2 sphere, 3 cone
    };
    // The columns and rows give the footprint in squares. The order of the entries matters too,
    // because the position in this table picks the material below; inserting a row in the middle
    // changes the look of those after it.
    static const Decoration decorations[] = {
        {"decoration01", 3, 2, 0}, {"decoration02", 2, 3, 0}, {"decoration03", 2, 1, 1}, {"decoration04", 1, 2, 1},
        {"decoration05", 2, 1, 0}, {"decoration06", 1, 2, 0}, {"decoration07", 1, 1, 2}, {"decoration08", 1, 1, 3},
        {"decoration09", 1, 1, 1}, {"decoration10_1", 3, 3, 0}, {"decoration10_2", 3, 3, 2},
        {"decoration11", 1, 1, 3}, {"decoration12", 1, 1, 2}, {"decoration13", 1, 1, 1}, {"decoration14", 1, 1, 0},
        {"decoration15", 1, 1, 3}, {"decoration16", 1, 1, 1}, {"decoration17", 1, 1, 0}, {"decoration18", 1, 1, 2},
        {"decoration19", 1, 1, 1},
    };
    const std::shared_ptr<eng::Material> decoMaterials[] = {barrel, chestWood, bone, moss};
    for (std::size_t i = 0; i < std::size(decorations); ++i) {
        const Decoration& d = decorations[i];
        // A footprint fills 70% of its squares and every decoration is 0.8 high. For decoration01,
        // 3 by 2 squares, that is 3.15 by 0.8 by 2.1.
        const glm::vec3 size{SQUARE * static_cast<float>(d.widthCols) * 0.7f, 0.8f,
                             SQUARE * static_cast<float>(d.heightRows) * 0.7f};
        std::shared_ptr<const Mesh> mesh;
        // Round shapes take their radius from the shorter side to stay inside the footprint:
        // decoration03, 2 by 1 squares, measures 2.1 by 1.05 and becomes a cylinder of radius
        // 0.525. Its collider is still the full box.
        switch (d.shape) {
            case 1: mesh = Mesh::Cylinder(std::min(size.x, size.z) / 2, size.y); break;
            case 2: mesh = Mesh::Sphere(std::min(size.x, size.z) / 2); break;
            case 3: mesh = Mesh::Cone(std::min(size.x, size.z) / 2, size.y); break;
            default: mesh = Mesh::Box(size); break;
        }
        // The four materials repeat in turn: decoration01 at index 0 is barrel wood, and
        // decoration10_2 at index 10 is bone, since 10 % 4 is 2.
        RegisterItem(d.name, {{mesh, decoMaterials[i % 4], {0, size.y / 2, 0}}}, "ITEMS", size);
    }

    // Bags of dropped things, small and without a collider.
    const auto cloth = Colour("drop_cloth", {0.6f, 0.5f, 0.35f, 1});
    const auto potion = Colour("drop_potion", {0.9f, 0.1f, 0.2f, 1}, {0.3f, 0.0f, 0.05f});
    const auto book = Colour("drop_book", {0.2f, 0.3f, 0.7f, 1});
    RegisterItem("drop_item", {{Mesh::Sphere(0.22f), cloth, {0, 0.2f, 0}}}, nullptr, {});
    RegisterItem("drop_gold", {{Mesh::Cylinder(0.2f, 0.12f), gold, {0, 0.06f, 0}}}, nullptr, {});
    RegisterItem("drop_potion_life", {{Mesh::Sphere(0.15f), potion, {0, 0.15f, 0}}}, nullptr, {});
    RegisterItem("drop_book", {{Mesh::Box({0.35f, 0.08f, 0.45f}), book, {0, 0.04f, 0}}}, nullptr, {});
}

// --- particle effects: an emitter per name; projectiles also fly

std::string ExplosionTemplate(const std::string& projectile) { return "Particles/" + projectile + "Explosion"; }

// How a burst emits: a short puff of particles that removes itself once its last particle has faded.
struct Burst {
    float rate, duration, lifetime, speed, size;
};
// Where a projectile lands: short and fast.
constexpr Burst kLandingBurst{80.0f, 0.15f, 0.45f, 2.5f, 0.3f};
// Where a level event happens: a second long.
constexpr Burst kEventBurst{60.0f, 1.0f, 1.0f, 3.0f, 0.2f};

// The template at `path` of a burst named `name` in `colour`, fading out as its particles age.
void RegisterBurst(const std::string& path, const std::string& name, glm::vec4 colour, Burst burst) {
    // The effect schedules its own removal as it is created. The last particle may be emitted at
    // the end of the duration and then lives a full lifetime, so the delay is their sum: 0.6
    // seconds for a landing burst, 2 seconds for an event. With rate times duration, these emit
    // about 12 and 60 particles.
    eng::ObjectTemplates::Register(path, [name, colour, burst](GameObject* parent) {
        GameObject* effect = GameObject::Create(name, parent);
        auto* emitter = effect->AddComponent<eng::ParticleEmitter>();
        emitter->Rate = burst.rate;
        emitter->Duration = burst.duration;
        emitter->Lifetime = burst.lifetime;
        emitter->Speed = burst.speed;
        emitter->Size = burst.size;
        emitter->StartColor = colour;
        emitter->EndColor = {colour.r, colour.g, colour.b, 0};
        eng::Destroy(effect, emitter->Duration + emitter->Lifetime);
        return effect;
    });
}

// Registers three kinds of effect: plain named ones, projectiles with a matching explosion each,
// and event bursts under a path prefix of their own.
void RegisterParticles() {
    static const char* names[] = {
        "Death", "ExitLevel", "ProjectileFire", "ProjectileAcid", "ProjectileArcane", "ProjectileChaos",
        "ProjectileDarkness", "ProjectileDisk", "ProjectileGreenFire", "ProjectileHoly", "ProjectileIce",
        "ProjectileLightning", "ProjectileLightningBall", "ProjectileRainbow", "ProjectileArrow", "EffectBerserk",
        "EffectRitualAttack", "EffectNegative", "EffectRitualFire", "EffectHolyDefense", "EffectWeaponBreak",
        "EffectForceField", "EffectRitualBless", "AoePlague", "EffectShield", "EffectRitualHeal",
        "EffectRitualShield", "EffectVision", "AoeArrowRain", "EffectRitualBlueLight", "EffectRitualSunLight",
        "EffectRitualRedLight", "EffectEffectBerserk", "EffectBite", "EffectRitualMana", "EffectRitualCurse",
        "EffectBlackHole", "EffectRitualDispel", "EffectIceBlock", "EffectPoisonSmoke", "EffectSlimeSplat",
        "EffectRitualEvoke", "EffectRitualDisarm", "EffectWebTrap", "EffectRitualZombie", "EffectSearchChar",
        "EffectSearchTile", "EffectSpellTarget",
    };
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const std::string name = names[i];
        // A colour of its own per effect, spread around the hue circle.
        const float hue = static_cast<float>(i) / static_cast<float>(std::size(names));
        const glm::vec4 colour{0.5f + 0.5f * std::cos(6.283f * hue), 0.5f + 0.5f * std::cos(6.283f * (hue - 0.33f)),
                               0.5f + 0.5f * std::cos(6.283f * (hue - 0.67f)), 1.0f};
        eng::ObjectTemplates::Register("Particles/" + name, [name, colour](GameObject* parent) {
            GameObject* effect = GameObject::Create(name, parent);
            auto* emitter = effect->AddComponent<eng::ParticleEmitter>();
            emitter->StartColor = colour;
            emitter->EndColor = {colour.r, colour.g, colour.b, 0};
            // The name's prefix decides the behaviour. A projectile keeps emitting while it flies,
            // so it loops, and it carries the path of its explosion. Other effects keep the
            // emitter's default timing, and this template does not schedule their removal.
            if (name.starts_with("Projectile")) {
                emitter->IsLooping = true;
                auto* projectile = effect->AddComponent<ParticleProjectile>();
                projectile->IsArrow = name == "ProjectileArrow";
                projectile->ExplosionPrefab = ExplosionTemplate(name);
            }
            return effect;
        });
        // The path comes from the same helper that filled ExplosionPrefab, so ProjectileFire and
        // its burst agree on Particles/ProjectileFireExplosion. The burst also takes the
        // projectile's colour.
        if (name.starts_with("Projectile"))
            RegisterBurst(ExplosionTemplate(name), name + "Explosion", colour, kLandingBurst);
    }
    // The particles of level events: a burst of the event's own colour where the event happens.
    static const std::pair<const char*, glm::vec4> events[] = {
        {"EarthGroundExplosions", {0.55f, 0.4f, 0.25f, 1}}, {"FireGroundFlames", {1.0f, 0.45f, 0.1f, 1}},
        {"FireBigBang", {1.0f, 0.6f, 0.15f, 1}},           {"FireExplosion", {1.0f, 0.35f, 0.05f, 1}},
        {"FireSplinters", {1.0f, 0.75f, 0.3f, 1}},         {"FireBoom", {0.95f, 0.25f, 0.05f, 1}},
        {"FireEnchantCircle", {1.0f, 0.5f, 0.6f, 1}},      {"HolyBlast", {1.0f, 0.95f, 0.7f, 1}},
        {"Cyclone", {0.7f, 0.85f, 1.0f, 1}},
    };
    for (const auto& [name, colour] : events)
        RegisterBurst("ParticlesEvents/" + std::string(name), name, colour, kEventBurst);
}

} // namespace

// SquareStd is the first template registered below, so finding it means an earlier call has been
// here and the rest is skipped. If something else registered that path beforehand, none of these
// models would be added.
void Dungeon01Models::Register() {
    if (eng::ObjectTemplates::Exists("Game/Prefabs/SquareStd")) return;
    RegisterStandard();
    RegisterHighlights();
    RegisterTiles();
    RegisterWallsAndDoors();
    RegisterFurniture();
    RegisterParticles();
}
