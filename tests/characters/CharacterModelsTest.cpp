#include <gtest/gtest.h>

#include "characters/CharacterModels.h"
#include "characters/CharacterMountPoints.h"
#include "characters/Enemy.h"
#include "characters/Hero.h"
#include "core/GVConsts.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/scene3d/Animator.h"
#include "engine/scene3d/MountPoint.h"
#include "engine/scenes/ObjectTemplates.h"

namespace {

class CharacterModelsTest : public ::testing::Test {
protected:
    void SetUp() override { CharacterModels::Register(); }

    // The figure of a template: its animator knows every character animation and both hands are found.
    static void ExpectFigure(const std::string& path) {
        SCOPED_TRACE(path);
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
        EXPECT_EQ(points->GetPoint(0)->Name(), "HandRight");
        EXPECT_EQ(points->GetPoint(1)->Name(), "HandLeft");
        EXPECT_EQ(points->GetPoint(2), nullptr);
    }

    eng::Runtime runtime;
};

TEST_F(CharacterModelsTest, EveryHeroAndMonsterHasAFigure) {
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
    ASSERT_TRUE(points->Connect(shield, 1));
    EXPECT_EQ(shield->GetComponent<eng::MountPoint>()->Holder.Get(), points->GetPoint(1));
    EXPECT_FALSE(points->Connect(nullptr, 0));
}

} // namespace
