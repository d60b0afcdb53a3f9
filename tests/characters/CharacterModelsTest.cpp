/*
 * Checks the figure templates that CharacterModels::Register provides: they exist, can be
 * animated, have hands to hold equipment and can be told apart. SetUp registers them, and the
 * tests instantiate them by path, a folder prefix joined to the prefab name that a Hero, an Enemy
 * or a card reports. A prefab name without a matching template therefore fails here. SilhouetteOf
 * reduces a figure to its size and a set of marks, which the last test compares pair by pair.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "characters/CharacterModels.h"
#include "characters/CharacterMountPoints.h"
#include "characters/Enemy.h"
#include "characters/Hero.h"
#include "core/GVConsts.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/scene3d/Animator.h"
#include "engine/objects/World.h"
#include "engine/scene3d/Aabb.h"
#include "engine/scene3d/MeshComponent.h"
#include "engine/scene3d/MountPoint.h"
#include "engine/scenes/ObjectTemplates.h"

namespace {

class CharacterModelsTest : public ::testing::Test {
protected:
    void SetUp() override { CharacterModels::Register(); }

    // The figure of a template: its animator knows every character animation and both hands are found.
    static void ExpectFigure(const std::string& path) {
        // Adds the path to the failure messages, as the same checks run for a long row of figures.
        SCOPED_TRACE(path);
        // A failed ASSERT leaves this helper but not the caller's loop, so the remaining figures
        // are still checked.
        ASSERT_TRUE(eng::ObjectTemplates::Exists(path));
        eng::GameObject* figure = eng::Instantiate(path);
        auto* animator = figure->GetComponent<eng::Animator>();
        ASSERT_TRUE(animator);
        using A = GVConsts::CharAnimations;
        for (const auto& state : {A::Walk, A::Death, A::Hit, A::Idle, A::Block, A::Attack, A::AttackRanged,
                                  A::AttackSpell, A::SpellCast6, A::PowerAttack3, A::SpellAttack1})
            EXPECT_TRUE(animator->HasState(state)) << state;
        auto* points = figure->GetComponent<CharacterMountPoints>();
        ASSERT_TRUE(points);
        // Point 0 is the right hand and 1 the left. An index past them gives null, so callers must
        // check before they use the result.
        EXPECT_EQ(points->GetPoint(0)->Name(), "HandRight");
        EXPECT_EQ(points->GetPoint(1)->Name(), "HandLeft");
        EXPECT_EQ(points->GetPoint(2), nullptr);
    }

    eng::Runtime runtime;
};

TEST_F(CharacterModelsTest, EveryHeroAndMonsterHasAFigure) {
    // Walks the enum itself, so a class or kind added later is covered without a change here and
    // fails until it has a figure.
    for (auto type : EnumMembers<GVConsts::HeroesTypes>()) ExpectFigure(CharacterModels::HEROES + Hero(type).GetPrefab());
    for (auto type : EnumMembers<GVConsts::EnemiesTypes>())
        ExpectFigure(CharacterModels::MONSTERS + Enemy(type).GetPrefab());
}

TEST_F(CharacterModelsTest, EquipmentHangsFromAHand) {
    for (auto type : {GVConsts::EquipCardTypes::WeaponDefBarbarian, GVConsts::EquipCardTypes::Wand1,
                      GVConsts::EquipCardTypes::Shield1}) {
        const GameCardEquipment card(type);
        ASSERT_TRUE(eng::ObjectTemplates::Exists(CharacterModels::EQUIPMENT + card.PrefabName)) << card.PrefabName;
    }
    eng::GameObject* figure = eng::Instantiate(CharacterModels::HEROES + "Paladin");
    eng::GameObject* shield = eng::Instantiate(CharacterModels::EQUIPMENT + "Shield1");
    const auto* points = figure->GetComponent<CharacterMountPoints>();
    // Connect hangs the shield on the left hand and records that hand as its holder. A null object
    // is turned down with false.
    ASSERT_TRUE(points->Connect(shield, 1));
    EXPECT_EQ(shield->GetComponent<eng::MountPoint>()->Holder.Get(), points->GetPoint(1));
    EXPECT_FALSE(points->Connect(nullptr, 0));
}

// What a player tells a figure by at board zoom: its outline (the box around all its shapes, standing at rest)
// and the shapes and colours it carries.
struct Silhouette {
    // Extents along the world axes: y is the height and z the length.
    glm::vec3 size{0.0f};
    // A set, so a mesh used twice in the same colour counts once.
    std::set<std::string> marks;  // each shape's mesh and colour, coarsely
};

Silhouette SilhouetteOf(const std::string& path) {
    eng::GameObject* figure = eng::Instantiate(path);
    Silhouette s;
    eng::Aabb box;
    bool first = true;
    for (auto* mesh : figure->GetComponentsInChildren<eng::MeshComponent>(true)) {
        // Mesh bounds are local to their object; the world matrix brings them into one space
        // before they are joined.
        const eng::Aabb bounds = mesh->MeshData->Bounds.Transformed(mesh->Owner()->WorldMatrix());
        // The first mesh starts the box, so the default box never becomes part of the size.
        box = first ? bounds : eng::Aabb{glm::min(box.Min, bounds.Min), glm::max(box.Max, bounds.Max)};
        first = false;
        // A shape without a material counts as white.
        const glm::vec4 c = mesh->SharedMaterial ? mesh->SharedMaterial->Color : glm::vec4(1.0f);
        // Colour channels are rounded to tenths: 0.48 and 0.52 both give 5, so a barely different
        // tint does not count as a difference.
        s.marks.insert(mesh->MeshData->Key + " " + std::to_string(std::lround(c.r * 10)) +
                       std::to_string(std::lround(c.g * 10)) + std::to_string(std::lround(c.b * 10)));
    }
    s.size = box.Max - box.Min;
    // The result holds copies only, so the figure can go at once and does not pile up over the
    // many calls.
    eng::Destroy(figure);
    return s;
}

TEST_F(CharacterModelsTest, EveryClassAndKindIsToldApartBySilhouetteAndColour) {
    // Keyed by prefab name for the size checks. The pair loop starts b behind a, so a pair is
    // compared once and no figure meets itself.
    std::map<std::string, Silhouette> figures;
    for (auto type : EnumMembers<GVConsts::HeroesTypes>())
        figures[Hero(type).GetPrefab()] = SilhouetteOf(CharacterModels::HEROES + Hero(type).GetPrefab());
    for (auto type : EnumMembers<GVConsts::EnemiesTypes>())
        figures[Enemy(type).GetPrefab()] = SilhouetteOf(CharacterModels::MONSTERS + Enemy(type).GetPrefab());
    // Each carries something of its own: no two share the same shapes in the same colours.
    for (auto a = figures.begin(); a != figures.end(); ++a)
        for (auto b = std::next(a); b != figures.end(); ++b) EXPECT_NE(a->second.marks, b->second.marks) << a->first << " / " << b->first;
    // Size: an ogre towers over a barbarian, a goblin stands below one; beasts are longer than they are tall.
    const float barbarian = figures["Barbarian"].size.y;
    // The factors ask for a clear gap: with a barbarian 2.0 high, an ogre must exceed 2.2 and a
    // goblin warrior stay below 1.5.
    EXPECT_GT(figures["char-enemy-ogre"].size.y, barbarian * 1.1f);
    EXPECT_GT(figures["char-enemy-cyclops"].size.y, barbarian * 1.2f);
    EXPECT_LT(figures["char-enemy-goblin_warrior"].size.y, barbarian * 0.75f);
    EXPECT_LT(figures["Dwarf"].size.y, barbarian * 0.8f);
    // A beast 1.0 high must be more than 0.6 long.
    for (const char* beast : {"char-enemy-helldog", "char-enemy-transf_wolf", "char-enemy-transf_leopard",
                              "char-enemy-transf_lizard"})
        EXPECT_GT(figures[beast].size.z, figures[beast].size.y * 0.6f) << beast;
}

} // namespace
