#include <gtest/gtest.h>

#include "core/lang/CultureContext.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/scene3d/Light.h"
#include "scenes/UIHelper.h"

namespace {

TEST(UIHelper, ParseColor) {
    const struct {
        const char* text;
        glm::vec4 expected;
    } cases[] = {
        {"#FF8000", {1.0f, 128 / 255.0f, 0.0f, 1.0f}},
        {"0x00FF00", {0.0f, 1.0f, 0.0f, 1.0f}},
        {"#0x0000FF", {0.0f, 0.0f, 1.0f, 1.0f}},
        {"FFFFFF80", {1.0f, 1.0f, 1.0f, 128 / 255.0f}},
        {"#ZZ", {0.0f, 0.0f, 0.0f, 1.0f}},
    };
    for (const auto& c : cases) EXPECT_EQ(UIHelper::ParseColor(c.text), c.expected) << c.text;
}

TEST(UIHelper, LightTypeByKindAndParentName) {
    eng::Runtime runtime;
    using T = GVConsts::LevelLightTypes;
    const struct {
        const char* parent;
        eng::Light::Kind kind;
        T expected;
    } cases[] = {
        {"TorchWall01", eng::Light::Kind::Point, T::Torch},
        {"torcia", eng::Light::Kind::Point, T::Torch},
        {"Furnace", eng::Light::Kind::Point, T::Furnace},
        {"FIXED_LAMP", eng::Light::Kind::Point, T::Fixed},
        {"Chest", eng::Light::Kind::Point, T::General},
        {"Torch", eng::Light::Kind::Directional, T::Directonal},
    };
    for (const auto& c : cases) {
        auto* parent = eng::GameObject::Create(c.parent);
        auto* light = eng::GameObject::Create("Light", parent)->AddComponent<eng::Light>();
        light->Type = c.kind;
        EXPECT_EQ(UIHelper::GetLevelLightType(light), c.expected) << c.parent;
    }
}

TEST(UIHelper, ShortDateAndTimeFollowTheLanguage) {
    const DateTime date = DateTime::FromCivil(2026, 3, 7, 14, 5, 0, 0, DateTime::Kind::Local);
    CultureContext::SetCurrentCulture("de");
    EXPECT_EQ(UIHelper::ToShortDateString(date), "07.03.2026");
    EXPECT_EQ(UIHelper::ToShortTimeString(date), "14:05");
    CultureContext::SetCurrentCulture("en");
    EXPECT_EQ(UIHelper::ToShortDateString(date), "3/7/2026");
    EXPECT_EQ(UIHelper::ToShortTimeString(date), "2:05 PM");
    CultureContext::SetCurrentCulture("");
}

} // namespace
