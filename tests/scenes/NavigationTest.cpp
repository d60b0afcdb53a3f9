/*
 * Covers moving between scenes: a controller's navigation call changes the scene stack at once and
 * starts a fade, and the new scene loads while the screen is black. While a transition or fade
 * runs, further requests must be refused without touching the stack. The tests thus check the
 * stack right after the call and the active scene only after the fade has finished. The last test
 * covers how a scene's canvas scalers adapt to the screen shape.
 */
#include "engine/ui/Graphic.h"
#include "scenes/SceneFader.h"
#include "scenes/SceneFixture.h"

namespace {

using Navigation = SceneFixture;

TEST_F(Navigation, ForwardKeepsTheSceneOnTheStackAndBackReturnsToIt) {
    auto* menu = Load<MenuTestScene>();
    menu->NavigateTo("ListTestScene", true);
    EXPECT_TRUE(menu->isInTransition);
    // The scene being left is pushed during the call, before the fade has finished.
    EXPECT_EQ(SceneContext::ScenesStack, (StackList<std::string>{{"MenuTestScene"}}));
    // A second navigation in the same frame is ignored.
    menu->NavigateTo("GameTestScene", true);
    // A second push would make the count 2 and send the player back through the same scene twice.
    EXPECT_EQ(SceneContext::ScenesStack.Count(), 1);

    FinishFade();
    EXPECT_EQ(eng::SceneManager::Current().ActiveSceneName(), "ListTestScene");
    auto* list = Current<ListTestScene>();
    ASSERT_NE(list, nullptr);
    list->NavigateBack();
    // Going back pops the entry at once too, so the stack is already empty while the fade still
    // runs.
    EXPECT_TRUE(SceneContext::ScenesStack.empty());
    FinishFade();
    EXPECT_EQ(eng::SceneManager::Current().ActiveSceneName(), "MenuTestScene");

    // Nothing to go back to: nothing happens.
    auto* again = Current<MenuTestScene>();
    again->NavigateBack();
    EXPECT_FALSE(again->isInTransition);
    EXPECT_FALSE(SceneFaderHelper::IsFading());
}

TEST_F(Navigation, ForwardWithoutKeepingLeavesTheStackAlone) {
    // Seeded with an entry so that both a wrong push and a wrong pop would show.
    SceneContext::ScenesStack.Push("QuestHubScene");
    Load<MenuTestScene>()->NavigateToGameScene(false);
    EXPECT_EQ(SceneContext::ScenesStack, (StackList<std::string>{{"QuestHubScene"}}));
}

TEST_F(Navigation, RefusedWhileAFadeRunsLeavesTheSceneAbleToNavigate) {
    auto* menu = Load<MenuTestScene>();
    // A second controller of the same scene, as the scene's panels might call.
    auto* other = menu->Owner()->AddComponent<ListTestScene>();
    menu->NavigateTo("ListTestScene", false);
    driver.Step();
    ASSERT_TRUE(SceneFaderHelper::IsFading());

    // Filled by hand because NavigateBack() does nothing on an empty stack, which would hide
    // whether the running fade refused it. The refused call must leave both entries in place.
    SceneContext::ScenesStack = StackList<std::string>{{"MenuTestScene", "QuestHubScene"}};
    other->NavigateBack();
    EXPECT_FALSE(other->isInTransition);
    EXPECT_EQ(SceneContext::ScenesStack, (StackList<std::string>{{"MenuTestScene", "QuestHubScene"}}));

    other->NavigateTo("GameTestScene", true);
    // If the flag stayed set after a refusal, this controller would ignore later navigation calls.
    EXPECT_FALSE(other->isInTransition);
    EXPECT_EQ(SceneContext::ScenesStack.Count(), 2);
}

TEST_F(Navigation, TheFaderGoesBlackLoadsThenClearsWithItsEventsInOrder) {
    SceneFaderHelper& helper = SceneFaderHelper::Instance();
    ASSERT_TRUE(helper.fader);
    std::vector<std::string> order;
    // The cover's alpha tells whether the load happened out of sight: 0.95 or more counts as
    // black.
    eng::Graphic* cover = helper.fader->FadeGraphics.at(0).Get();
    helper.fader->FadeInCompleted.Add([&] { order.push_back("black"); });
    helper.fader->FadeOutCompleted.Add([&] { order.push_back("clear"); });
    eng::SceneManager::Current().SceneLoaded.Add([&](const std::string& name) {
        order.push_back("loaded " + name + (cover->Color.a >= 0.95f ? " behind black" : " in sight"));
    });

    ASSERT_TRUE(SceneFaderHelper::LoadLevel("MenuTestScene", true));
    // A second load during the first is refused, and "ListTestScene" must not turn up in the
    // recorded order.
    EXPECT_FALSE(SceneFaderHelper::LoadLevel("ListTestScene", true));
    // The fade covers the screen and takes the pointer while it runs, also with play paused.
    eng::Time::SetTimeScale(0.0f);
    driver.Step();
    EXPECT_TRUE(helper.fader->Owner()->ActiveInHierarchy());
    FinishFade();
    eng::Time::SetTimeScale(1.0f);
    // The scene has loaded before the fader reports black, so a FadeInCompleted listener already
    // finds the new scene in place.
    EXPECT_EQ(order, (std::vector<std::string>{"loaded MenuTestScene behind black", "black", "clear"}));
    EXPECT_FALSE(helper.fader->Owner()->ActiveSelf());
}

TEST_F(Navigation, SceneNameIsTheControllersClassName) {
    EXPECT_EQ(GameTestScene().GetSceneName(), "GameTestScene");
}

} // namespace

// A scene with two canvases: one matching the width (changed on tall screens), one matching the height.
class TallTestScene : public BaseUIScene {};

namespace {

TEST_F(Navigation, OnTallScreensOnlyWidthMatchingScalersChange) {
    // The first screen has a ratio of 1.9 and raises the change; the second, about 1.78, does not.
    // The height canvas keeps 0.7 on both.
    const struct {
        glm::ivec2 screen;
        float widthCanvas, heightCanvas;
    } cases[] = {
        {{1900, 1000}, BaseUIScene::HIGH_RATIO_SCALER, 0.7f},
        {{1280, 720}, 0.2f, 0.7f},
    };
    eng::SceneManager::Register("TallTestScene", [] {
        auto* root = eng::GameObject::Create("Scene");
        eng::GameObject::Create("Wide", root)->AddComponent<eng::CanvasScaler>()->MatchWidthOrHeight = 0.2f;
        eng::GameObject::Create("High", root)->AddComponent<eng::CanvasScaler>()->MatchWidthOrHeight = 0.7f;
        root->AddComponent<TallTestScene>();
    });
    for (const auto& c : cases) {
        // Set before the load, so that the scene starts on this screen. Each case loads the scene
        // anew, and its scalers begin again at 0.2 and 0.7 instead of keeping the previous case's
        // values.
        backend.SetScreenSize(c.screen);
        eng::SceneManager::Current().LoadScene("TallTestScene");
        driver.Step();
        auto* root = Current<TallTestScene>()->Owner();
        EXPECT_FLOAT_EQ(root->FindChild("Wide")->GetComponent<eng::CanvasScaler>()->MatchWidthOrHeight, c.widthCanvas);
        EXPECT_FLOAT_EQ(root->FindChild("High")->GetComponent<eng::CanvasScaler>()->MatchWidthOrHeight, c.heightCanvas);
    }
}

} // namespace
