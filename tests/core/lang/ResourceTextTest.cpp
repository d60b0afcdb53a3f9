/*
 * Checks that adding a ResourceText to an object replaces the value of its Text with the string
 * found for a code, and that an object without a Text takes the component too. The resource folder
 * is static state, so the fixture points it at the test data and afterwards back at the default
 * assets.
 */
#include <gtest/gtest.h>

#include "core/lang/BaseResourceManager.h"
#include "core/lang/ResourceText.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Text.h"

namespace {

struct ResourceTextTest : ::testing::Test {
    eng::Runtime runtime;
    void SetUp() override { BaseResourceManager::SetResourceFolder(std::filesystem::path(DEEPWARD_TEST_DIR) / "fixtures"); }
    void TearDown() override { BaseResourceManager::SetResourceFolder(DEEPWARD_DEFAULT_ASSETS_DIR); }

    std::string Filled(const std::string& code) {
        auto* label = eng::GameObject::Create("Label");
        // The value is set before ResourceText is added, so that an empty code can be seen to
        // leave it alone.
        label->AddComponent<eng::Text>()->Value = "as laid out";
        label->AddComponent<ResourceText>(code);
        return label->GetComponent<eng::Text>()->Value;
    }
};

}  // namespace

TEST_F(ResourceTextTest, FillsTheTextFromTheHelpOrInterfaceTable) {
    EXPECT_EQ(Filled("helpDice"), "Roll the dice");
    EXPECT_EQ(Filled("menuPlay"), "Play");
    EXPECT_EQ(Filled(""), "as laid out");
    EXPECT_EQ(Filled("menuMissing"), "menuMissing");  // a missing key shows as the key
}

TEST_F(ResourceTextTest, AnObjectWithoutTextIsLeftAlone) {
    auto* empty = eng::GameObject::Create("NoText");
    EXPECT_NO_THROW(empty->AddComponent<ResourceText>("menuPlay"));
}
