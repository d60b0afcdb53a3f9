/*
 * Turns two fixed tables of sizes and colours, and the equipment cards, into object templates:
 * builder functions filed under a path, which run when such an object is wanted. Register walks
 * the tables and the card types once and hands each entry to RegisterFigure or RegisterEquipment.
 * Those define the materials straight away, while figures and held items are put together later,
 * inside the stored lambdas. Whatever a lambda uses must therefore be copied into it or outlive
 * it. Figures and items both carry CharacterMountPoints, whose names let an item's grip be hung on
 * a hand.
 */
#include "characters/CharacterModels.h"

#include <set>
#include <vector>

#include "characters/CharacterGear.h"
#include "characters/CharacterMountPoints.h"
#include "characters/CharacterNames.h"
#include "characters/LevelCharacterVisual.h"
#include "core/cards/GameCardEquipment.h"
#include "core/cards/GameCardEquipmentHelper.h"
#include "engine/objects/GameObject.h"
#include "engine/scene3d/Animator.h"
#include "engine/scene3d/Figure.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshComponent.h"
#include "engine/scenes/ObjectTemplates.h"

namespace {

using eng::GameObject;
using H = GVConsts::HeroesTypes;
using E = GVConsts::EnemiesTypes;

// Size and colours of one figure.
struct Look {
    float Height, Width;
    glm::vec3 Body, Head, Limbs;
    bool HasHat;
};

// Each row gives height and width, then body, head and limb colours as red, green and blue from 0
// to 1, then the hat. Register makes templates only for the types listed here, so a new hero class
// needs a row as well as a name in CharacterNames.
const std::pair<H, Look> kHeroLooks[] = {
    {H::barbarian, {1.85f, 0.72f, {0.55f, 0.30f, 0.15f}, {0.85f, 0.65f, 0.50f}, {0.45f, 0.25f, 0.12f}, false}},
    {H::dwarf, {1.35f, 0.70f, {0.45f, 0.45f, 0.50f}, {0.80f, 0.55f, 0.40f}, {0.35f, 0.30f, 0.25f}, false}},
    {H::wizard, {1.80f, 0.55f, {0.20f, 0.25f, 0.65f}, {0.85f, 0.70f, 0.60f}, {0.15f, 0.20f, 0.50f}, true}},
    {H::paladin, {1.75f, 0.62f, {0.85f, 0.85f, 0.90f}, {0.90f, 0.75f, 0.65f}, {0.70f, 0.65f, 0.40f}, false}},
    {H::evoker, {1.70f, 0.55f, {0.50f, 0.15f, 0.55f}, {0.90f, 0.75f, 0.65f}, {0.35f, 0.10f, 0.40f}, false}},
    {H::druid, {1.70f, 0.58f, {0.25f, 0.50f, 0.20f}, {0.85f, 0.70f, 0.55f}, {0.40f, 0.30f, 0.15f}, false}},
    {H::assassin, {1.72f, 0.55f, {0.12f, 0.12f, 0.14f}, {0.80f, 0.65f, 0.55f}, {0.20f, 0.18f, 0.18f}, false}},
    {H::warmage, {1.75f, 0.58f, {0.65f, 0.15f, 0.15f}, {0.90f, 0.75f, 0.65f}, {0.45f, 0.40f, 0.45f}, true}},
};

// Evoked creatures and the forms heroes transform into stand here too, since they are registered
// under the monster path. Keep one row per kind: a second one would register the same path and
// material names again.
const std::pair<E, Look> kMonsterLooks[] = {
    {E::goblin_warrior, {1.20f, 0.50f, {0.35f, 0.45f, 0.20f}, {0.45f, 0.60f, 0.25f}, {0.30f, 0.40f, 0.18f}, false}},
    {E::goblin_archer, {1.20f, 0.48f, {0.45f, 0.35f, 0.20f}, {0.45f, 0.60f, 0.25f}, {0.30f, 0.40f, 0.18f}, false}},
    {E::skeleton_warrior, {1.75f, 0.50f, {0.85f, 0.83f, 0.75f}, {0.92f, 0.90f, 0.82f}, {0.80f, 0.78f, 0.70f}, false}},
    {E::orc_warrior, {1.85f, 0.75f, {0.30f, 0.38f, 0.22f}, {0.35f, 0.50f, 0.25f}, {0.30f, 0.40f, 0.20f}, false}},
    {E::orc_archer, {1.80f, 0.70f, {0.45f, 0.35f, 0.22f}, {0.35f, 0.50f, 0.25f}, {0.30f, 0.40f, 0.20f}, false}},
    {E::deadwarrior, {1.80f, 0.60f, {0.30f, 0.32f, 0.30f}, {0.55f, 0.60f, 0.50f}, {0.35f, 0.38f, 0.33f}, false}},
    {E::troll_warrior, {2.10f, 0.85f, {0.35f, 0.45f, 0.40f}, {0.40f, 0.55f, 0.45f}, {0.35f, 0.45f, 0.40f}, false}},
    {E::troll_wizard, {2.00f, 0.80f, {0.30f, 0.20f, 0.45f}, {0.40f, 0.55f, 0.45f}, {0.35f, 0.45f, 0.40f}, true}},
    {E::ifrit, {1.90f, 0.65f, {0.85f, 0.30f, 0.05f}, {0.95f, 0.55f, 0.10f}, {0.80f, 0.25f, 0.05f}, false}},
    {E::helldog, {1.00f, 0.70f, {0.45f, 0.10f, 0.08f}, {0.55f, 0.12f, 0.10f}, {0.35f, 0.08f, 0.06f}, false}},
    {E::darkknight, {1.90f, 0.70f, {0.12f, 0.12f, 0.16f}, {0.20f, 0.20f, 0.25f}, {0.10f, 0.10f, 0.14f}, false}},
    {E::ogre, {2.20f, 0.95f, {0.55f, 0.45f, 0.30f}, {0.65f, 0.55f, 0.40f}, {0.55f, 0.45f, 0.30f}, false}},
    {E::skeleton_wizard, {1.80f, 0.50f, {0.25f, 0.10f, 0.30f}, {0.92f, 0.90f, 0.82f}, {0.80f, 0.78f, 0.70f}, true}},
    {E::cyclops, {2.40f, 1.00f, {0.50f, 0.40f, 0.35f}, {0.70f, 0.55f, 0.45f}, {0.55f, 0.42f, 0.35f}, false}},
    {E::chaos_lord, {2.00f, 0.80f, {0.40f, 0.05f, 0.05f}, {0.30f, 0.25f, 0.25f}, {0.20f, 0.05f, 0.05f}, false}},
    {E::daemon, {2.30f, 0.90f, {0.55f, 0.05f, 0.10f}, {0.70f, 0.10f, 0.12f}, {0.45f, 0.05f, 0.08f}, false}},
    {E::evo_troll, {1.90f, 0.80f, {0.30f, 0.55f, 0.50f}, {0.35f, 0.65f, 0.55f}, {0.30f, 0.55f, 0.50f}, false}},
    {E::evo_minotaur, {2.10f, 0.85f, {0.45f, 0.28f, 0.15f}, {0.50f, 0.32f, 0.18f}, {0.40f, 0.25f, 0.12f}, false}},
    {E::evo_golem, {2.20f, 1.00f, {0.50f, 0.50f, 0.48f}, {0.55f, 0.55f, 0.52f}, {0.45f, 0.45f, 0.43f}, false}},
    {E::transf_wolf, {1.10f, 0.60f, {0.45f, 0.45f, 0.48f}, {0.55f, 0.55f, 0.58f}, {0.40f, 0.40f, 0.42f}, false}},
    {E::transf_leopard, {1.05f, 0.58f, {0.80f, 0.62f, 0.25f}, {0.85f, 0.70f, 0.35f}, {0.70f, 0.55f, 0.20f}, false}},
    {E::transf_lizard, {1.30f, 0.65f, {0.25f, 0.50f, 0.25f}, {0.30f, 0.60f, 0.30f}, {0.22f, 0.45f, 0.22f}, false}},
};

const std::vector<std::string>& AnimationStates() {
    using A = GVConsts::CharAnimations;
    static const std::vector<std::string> states = {
        A::Walk, A::Death, A::Hit, A::Idle, A::Block, A::Attack, A::AttackRanged, A::AttackSpell,
        A::SpellCast1, A::SpellCast2, A::SpellCast3, A::SpellCast4, A::SpellCast5, A::SpellCast6,
        A::PowerAttack1, A::PowerAttack2, A::PowerAttack3, A::PowerAttack4, A::PowerAttack5, A::PowerAttack6,
        A::SpellAttack1, A::SpellAttack2, A::SpellAttack3, A::SpellAttack4, A::SpellAttack5, A::SpellAttack6};
    return states;
}

std::string DefineColour(const std::string& name, glm::vec3 colour) {
    eng::Material material;
    material.Name = name;
    material.Color = glm::vec4(colour, 1.0f);
    eng::MaterialLibrary::Instance().Define(material);
    return name;
}

// `look` is copied into the figure description, but `gear` is captured by reference: the vector
// has to live as long as the template, since it is read each time a figure is built.
void RegisterFigure(const std::string& path, const std::string& name, const Look& look,
                    const std::vector<CharacterGear::Piece>& gear) {
    eng::FigureLook figure;
    figure.Name = name;
    figure.Height = look.Height;
    figure.Width = look.Width;
    figure.BodyMaterial = DefineColour("char_" + name + "_body", look.Body);
    figure.HeadMaterial = DefineColour("char_" + name + "_head", look.Head);
    figure.LimbMaterial = DefineColour("char_" + name + "_limbs", look.Limbs);
    figure.HasHat = look.HasHat;
    figure.HatMaterial = figure.BodyMaterial;
    eng::ObjectTemplates::Register(path, [figure, &gear](GameObject* parent) {
        GameObject* top = eng::Figure::Build(figure, parent);
        CharacterGear::Dress(top, gear, figure.Height, figure.Name);
        // Build has to leave an Animator on the top object, because the loop relies on it. States
        // it already has are kept as they are; only missing names are added.
        auto* animator = top->GetComponent<eng::Animator>();
        // The engine's figure poses any attack or spell state as a strike; the names only need to exist.
        for (const auto& state : AnimationStates())
            if (!animator->HasState(state)) animator->AddState({state, 0.8f, false});
        // The order is the contract: CharacterMountPoints::Connect picks a hand by index, 0 for
        // the right and 1 for the left, and refuses an owner with fewer than two points.
        top->AddComponent<CharacterMountPoints>()->Points = {"HandRight", "HandLeft"};
        return top;
    });
}

// A held item hanging from its "Grip" point, shaped by the card's kind: a sword with its guard, an axe, a
// hammer, a spear, a short blade, an upright staff with its glowing stone in the projectile's colour, or a shield.
struct HeldPart {
    std::shared_ptr<const eng::Mesh> Mesh;
    // Glow is the emission colour, with zero for a part that does not shine. At is the offset from
    // the item's top object, so a negative y places the part below it.
    glm::vec3 Colour, Glow, At;
};

// Picks the parts by category first and sub-category second, so a shield card is a shield whatever
// its sub-category says. A sub-category without a case of its own ends as the sword of the default
// branch, so the list is not empty for any card.
std::vector<HeldPart> HeldShape(const GameCardEquipment& card) {
    using Sub = GVConsts::EquipSubCategories;
    using eng::Mesh;
    const glm::vec3 steel{0.78f, 0.8f, 0.85f}, wood{0.45f, 0.3f, 0.15f}, gold{0.9f, 0.72f, 0.25f}, none{0.0f};
    if (card.EquipmentCategory == GVConsts::EquipCategories::Shield)
        return {{Mesh::Box({0.5f, 0.6f, 0.06f}), {0.2f, 0.35f, 0.65f}, none, {0, 0, 0.08f}},
                {Mesh::Box({0.56f, 0.08f, 0.07f}), steel, none, {0, 0.26f, 0.08f}},
                {Mesh::Sphere(0.08f), gold, none, {0, 0, 0.04f}}};
    switch (card.EquipmentSubCategory) {
        case Sub::Wand: {
            const std::string& projectile = card.Effect.ProjectileType;
            // The searches are case-sensitive and run from top to bottom, and the first match
            // wins: a name holding both "Fire" and "Green" gives the orange stone. With no match,
            // an empty name included, the stone is pale blue. It glows at 0.8 of its own colour,
            // so orange (1.0, 0.45, 0.1) emits (0.8, 0.36, 0.08).
            const glm::vec3 stone = projectile.find("Fire") != std::string::npos ? glm::vec3(1.0f, 0.45f, 0.1f)
                                    : projectile.find("Green") != std::string::npos || projectile.find("Acid") != std::string::npos
                                        ? glm::vec3(0.4f, 0.95f, 0.3f)
                                    : projectile.find("Arcane") != std::string::npos ? glm::vec3(0.7f, 0.35f, 1.0f)
                                    : projectile.find("Rainbow") != std::string::npos ? glm::vec3(1.0f, 0.5f, 0.8f)
                                                                                       : glm::vec3(0.5f, 0.85f, 1.0f);
            // A staff held upright, its stone at the height of the head, where the board's camera sees it.
            return {{Mesh::Cylinder(0.025f, 1.0f, 8), wood, none, {0, 0.3f, 0}},
                    {Mesh::Sphere(0.075f), stone, stone * 0.8f, {0, 0.84f, 0}}};
        }
        case Sub::Axe:
            return {{Mesh::Cylinder(0.03f, 0.85f, 8), wood, none, {0, -0.4f, 0}},
                    {Mesh::Box({0.3f, 0.22f, 0.03f}), steel, none, {0.12f, -0.72f, 0}}};
        case Sub::Hammer:
            return {{Mesh::Cylinder(0.03f, 0.8f, 8), wood, none, {0, -0.38f, 0}},
                    {Mesh::Box({0.34f, 0.17f, 0.17f}), steel * 0.85f, none, {0, -0.74f, 0}}};
        case Sub::Spear:
            return {{Mesh::Cylinder(0.025f, 1.5f, 8), wood, none, {0, -0.5f, 0}},
                    {Mesh::Cone(0.06f, 0.22f, 8), steel, none, {0, 0.35f, 0}}};
        case Sub::Blade:
            return {{Mesh::Box({0.05f, 0.42f, 0.015f}), steel, none, {0, -0.26f, 0}},
                    {Mesh::Box({0.14f, 0.03f, 0.04f}), gold, none, {0, -0.04f, 0}}};
        default:
            return {{Mesh::Box({0.07f, 0.85f, 0.02f}), steel, none, {0, -0.48f, 0}},
                    {Mesh::Box({0.24f, 0.04f, 0.05f}), gold, none, {0, -0.05f, 0}}};
    }
}

void RegisterEquipment(const GameCardEquipment& card) {
    const std::string name = card.PrefabName;
    std::vector<std::pair<std::shared_ptr<const eng::Mesh>, std::shared_ptr<eng::Material>>> parts;
    std::vector<glm::vec3> places;
    int index = 0;
    for (const HeldPart& part : HeldShape(card)) {
        eng::Material look;
        // The running number keeps the materials of one item apart: a sword called X gets
        // equip_X_0 for the blade and equip_X_1 for the guard.
        look.Name = "equip_" + name + "_" + std::to_string(index++);
        look.Color = glm::vec4(part.Colour, 1.0f);
        look.Emission = part.Glow;
        parts.emplace_back(part.Mesh, eng::MaterialLibrary::Instance().Define(look));
        places.push_back(part.At);
    }
    // Captured by value, because the locals are gone by the time the template is built. All
    // objects built from it share the same meshes and materials.
    eng::ObjectTemplates::Register(CharacterModels::EQUIPMENT + name, [=](GameObject* parent) {
        GameObject* top = GameObject::Create(name, parent);
        GameObject::Create("Grip", top);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            GameObject* shape = GameObject::Create("Shape", top);
            shape->localPosition = places[i];
            shape->AddComponent<eng::MeshComponent>(parts[i].first, parts[i].second);
        }
        // The entry must equal the name of the object created above, since the point is searched
        // for by name.
        top->AddComponent<CharacterMountPoints>()->Points = {"Grip"};
        return top;
    });
}

} // namespace

void CharacterModels::Register() {
    // Each board asks again; the tables never change.
    static bool registered = false;
    if (registered) return;
    eng::ObjectTemplates::Register(CHARACTER_STD, [](GameObject* parent) {
        GameObject* figure = GameObject::Create("CharacterStd", parent);
        figure->AddComponent<LevelCharacterVisual>();
        return figure;
    });
    for (const auto& [type, look] : kHeroLooks) {
        // The template name serves twice, as the end of the path and inside the material names:
        // barbarian gives "Heroes/Barbarian" and "char_Barbarian_body".
        const std::string name = CharacterNames::HeroTemplateName(type);
        RegisterFigure(HEROES + name, name, look, CharacterGear::Of(type));
    }
    for (const auto& [type, look] : kMonsterLooks) {
        const std::string name = CharacterNames::EnemyTemplateName(type);
        RegisterFigure(MONSTERS + name, name, look, CharacterGear::Of(type));
    }
    std::vector<GVConsts::EquipCardTypes> types;
    // Takes each value from 0 up to and including ArmorDefWarmage, so this stretch of the enum
    // must have no gaps. Types numbered after it come in only through CatalogueTypes.
    for (int i = 0; i <= static_cast<int>(GVConsts::EquipCardTypes::ArmorDefWarmage); ++i)
        types.push_back(static_cast<GVConsts::EquipCardTypes>(i));
    for (auto type : GameCardEquipmentHelper::CatalogueTypes()) types.push_back(type);
    std::set<std::string> prefabs;
    for (auto type : types) {
        const GameCardEquipment card(type);
        // Several types can share one prefab name, and insert reports only the first as new, so
        // the first card decides the shape. Cards without a prefab name are passed over.
        if (!card.PrefabName.empty() && prefabs.insert(card.PrefabName).second) RegisterEquipment(card);
    }
    // Set last, so that an exception part-way leaves the flag clear and the next call starts
    // again.
    registered = true;
}
