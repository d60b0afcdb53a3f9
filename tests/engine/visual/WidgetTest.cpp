/*
 * Tests the UI widgets by building small widget trees and using them as a player would. In the
 * fixture tests a driver feeds taps, drags, keys and waiting time to a headless 1920 x 1080
 * screen, while layouts are written for a 1280 x 720 canvas, so one canvas unit is 1.5 pixels.
 * Input takes frames to reach the widgets, so raw backend calls are followed by driver steps
 * before the result is checked. Pure calculations such as scaling and anchoring are called
 * directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputContext.h"
#include "engine/objects/GameObject.h"
#include "engine/scene3d/BoxCollider.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FloatingTextEmitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIAnimation.h"
#include "engine/ui/UITestDriver.h"
#include "engine/ui/UIWindow.h"
#include "engine/ui/WidgetTree.h"

#include <glm/gtc/quaternion.hpp>

using namespace eng;

namespace {

// A runtime on a headless screen with a canvas made for 1280 x 720 and the event system.
struct UiFixture : ::testing::Test {
    // The driver is built from both, so backend and runtime are declared first: they exist before
    // it and are destroyed after it.
    HeadlessBackend backend{glm::ivec2(1920, 1080)};
    Runtime runtime;
    UITestDriver driver{runtime, backend};
    GameObject* canvas = nullptr;

    void SetUp() override {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>()->ReferenceResolution = {1280, 720};
        EventSystem::Instance();
        // InputContext is static and outlives a test; ending a frame clears marks such as
        // IsEscKeyConsumed that an earlier test may have left.
        InputContext::EndFrame();
    }
    // A widget with an image (so it takes the pointer) under `parent`.
    GameObject* Widget(const char* name, GameObject* parent, glm::vec2 anchor, glm::vec2 size, glm::vec2 pos = {}) {
        auto* o = GameObject::Create(name, parent ? parent : canvas);
        // The anchor serves as the pivot too: {1, 0} with size 400 x 200 and position {-20, 20}
        // spans 860,20 to 1260,220 on a 1280 wide canvas.
        o->AddComponent<RectTransform>()->SetAnchoredBox(anchor, size, pos);
        o->AddComponent<Image>();
        return o;
    }
    Button* MakeButton(const char* name, GameObject* parent, glm::vec2 anchor) {
        return Widget(name, parent, anchor, {200, 80})->AddComponent<Button>();
    }
};

bool Near(const Rect& a, const Rect& b) { return glm::distance(a.Min, b.Min) < 1e-3f && glm::distance(a.Max, b.Max) < 1e-3f; }

// Sets IsEscKeyConsumed when Back goes up, as a scene that handles Back itself does.
struct ConsumingScene : Component {
    bool consume = true;
    void Update() override {
        // Cleared each frame before the key is read, so a mark lasts no longer than the frame of
        // the key.
        InputContext::IsEscKeyConsumed = false;
        if (consume && InputContext::IsBackKeyUp()) InputContext::IsEscKeyConsumed = true;
    }
};

} // namespace

TEST(CanvasScaler, MatchesWidthHeightOrABlendInLogSpace) {
    struct Case {
        glm::vec2 screen;
        float match;
        float factor;
    };
    CanvasScaler scaler;
    scaler.ReferenceResolution = {1280, 720};
    // At 1280 x 1440 the width asks for 1 and the height for 2. Halfway in log space is 2 to the
    // power 0.5, about 1.414, where a plain average would give 1.5.
    for (const Case& c : {Case{{2560, 1440}, 0.0f, 2.0f}, Case{{2560, 1440}, 1.0f, 2.0f}, Case{{1280, 1440}, 0.0f, 1.0f},
                          Case{{1280, 1440}, 1.0f, 2.0f}, Case{{1280, 1440}, 0.5f, std::sqrt(2.0f)},
                          Case{{640, 720}, 0.0f, 0.5f}}) {
        scaler.MatchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFactor(c.screen), c.factor, 1e-5f) << c.screen.x << "x" << c.screen.y << " " << c.match;
    }
    scaler.ScaleMode = CanvasScaler::Mode::ConstantPixelSize;
    EXPECT_FLOAT_EQ(scaler.ScaleFactor({2560, 1440}), 1.0f);
}

TEST(RectTransform, AnchorsPivotSizeAndPositionPlaceTheRectangle) {
    const Rect parent{{100, 50}, {900, 650}}; // 800 x 600
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
        Rect expected;
    };
    // The size is the anchor span plus sizeDelta, and the pivot lands on the anchor point plus
    // position; y grows downwards. For the stretched case 800 - 40 = 760 and 600 - 20 = 580, with
    // the centre at 510,350, which gives x 130 to 890 and y 60 to 640.
    const Case cases[] = {
        {"centre box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {{400, 300}, {600, 400}}},
        {"top-right corner, inset", {1, 0}, {1, 0}, {1, 0}, {200, 100}, {-10, 10}, {{690, 60}, {890, 160}}},
        {"bottom-left, pivot centre", {0, 1}, {0, 1}, {0.5f, 0.5f}, {100, 100}, {60, -60}, {{110, 540}, {210, 640}}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {10, 0}, {{130, 60}, {890, 640}}},
        {"bottom bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 120}, {0, 0}, {{100, 530}, {900, 650}}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Near(RectTransform::Compute(parent, c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.position),
                         c.expected))
            << c.name;
}

TEST_F(UiFixture, ScreenRectsFollowTheCanvasScaleAndWidgetScales) {
    auto* panel = Widget("Panel", nullptr, {1, 0}, {400, 200}, {-20, 20});   // top right of 1280 x 720
    auto* child = Widget("Child", panel, {0.5f, 0.5f}, {100, 50});
    const float k = 1.5f; // 1920 / 1280
    EXPECT_TRUE(Near(panel->GetComponent<RectTransform>()->ScreenRect(), {{860 * k, 20 * k}, {1260 * k, 220 * k}}));
    panel->localScale = glm::vec3(0.5f, 0.5f, 1.0f); // scaled around its top-right pivot; the child goes with it
    // Halved around 1260,20 the panel runs from 1060 to 1260 and from 20 to 120. Its centre is now
    // 1160,70, and the child around it is 50 by 25.
    EXPECT_TRUE(Near(panel->GetComponent<RectTransform>()->CanvasRect(), {{1060, 20}, {1260, 120}}));
    EXPECT_TRUE(Near(child->GetComponent<RectTransform>()->CanvasRect(), {{1135, 57.5f}, {1185, 82.5f}}));
    // Hit testing sees the same scaled rectangle.
    EXPECT_EQ(WidgetTree::HitTest(glm::vec2(1160, 70) * k), child);
    EXPECT_EQ(WidgetTree::HitTest(glm::vec2(1070, 30) * k), panel);
    EXPECT_EQ(WidgetTree::HitTest(glm::vec2(900, 100) * k), nullptr);
}

TEST_F(UiFixture, ClicksReachTheTopmostInteractableButtonOnly) {
    auto* ok = MakeButton("Ok", nullptr, {0.5f, 0.5f});
    int clicks = 0;
    ok->Clicked.Add([&] { ++clicks; });
    EXPECT_TRUE(driver.ClickButton("Ok"));

    ok->Interactable = false;
    EXPECT_FALSE(driver.ClickButton("Ok"));
    ok->Interactable = true;

    auto* cover = Widget("Cover", nullptr, {0.5f, 0.5f}, {600, 400}); // a later sibling draws on top
    EXPECT_FALSE(driver.ClickButton("Ok"));
    // The last sibling is drawn on top, so moving the button there puts it above the cover and it
    // takes clicks again.
    ok->Owner()->SetSiblingIndex(static_cast<int>(canvas->ChildCount()) - 1);
    EXPECT_TRUE(driver.ClickButton("Ok"));
    cover->SetActive(false);

    // Pressing and sliding off the button before releasing is no click.
    backend.Drag(UITestDriver::ScreenCentre(ok->Owner()), {10, 10}, 3);
    // The drag is queued on the backend; these frames play it to its release.
    driver.Step(6);
    // Only the first and the last ClickButton count; the disabled, the covered and the slid-off
    // press add nothing.
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiFixture, WidgetsTakeThePointerBeforeTheBoard) {
    MakeButton("Menu", nullptr, {0, 0});
    auto* cameraObject = GameObject::Create("Camera");
    cameraObject->localPosition = {0, 10, 0};
    cameraObject->localRotation = glm::quatLookAt(glm::vec3(0, -1, 0), glm::vec3(0, 0, -1));
    cameraObject->AddComponent<Camera>();
    auto* square = GameObject::Create("Square");
    square->AddComponent<BoxCollider>()->Size = {40, 0.2f, 40};

    std::vector<std::string> taps;
    EventSystem::Instance().SimpleTap.Add([&](const Gesture& g) { taps.push_back(g.PickedObject ? g.PickedObject->Name() : "-"); });
    driver.ClickButton("Menu");
    // A simple tap is reported only once the double-tap window has passed, so without this wait
    // the empty list would prove nothing.
    driver.Wait(0.5f);
    EXPECT_TRUE(taps.empty());
    driver.Tap({960, 540});
    driver.Wait(0.5f);
    EXPECT_EQ(taps, std::vector<std::string>{"Square"});
}

TEST_F(UiFixture, WindowReportsShownAndHiddenAfterItsTransitions) {
    auto* o = Widget("Dialog", nullptr, {0.5f, 0.5f}, {500, 300});
    o->SetActive(false);
    auto* window = o->AddComponent<UIWindow>();
    std::vector<UIWindow::VisualState> reached;
    window->TransitionCompleted.Add([&](UIWindow* w, UIWindow::VisualState s) {
        EXPECT_EQ(w, window);
        reached.push_back(s);
    });
    window->Show();
    EXPECT_TRUE(window->IsOpen());
    EXPECT_TRUE(o->ActiveSelf());
    EXPECT_TRUE(reached.empty()); // the zoom runs first
    driver.Wait(0.3f);
    EXPECT_EQ(reached, std::vector<UIWindow::VisualState>{UIWindow::VisualState::Shown});
    EXPECT_FLOAT_EQ(o->localScale.x, 1.0f);

    window->Hide();
    // IsOpen follows the call, not the transition; the Hidden report and the deactivation are
    // checked after the wait.
    EXPECT_FALSE(window->IsOpen());
    driver.Wait(0.3f);
    EXPECT_EQ(reached.back(), UIWindow::VisualState::Hidden);
    EXPECT_FALSE(o->ActiveSelf());

    window->Show();
    // Skips the transition and reports within the call: no frame runs before the checks.
    window->HideImmediate();
    EXPECT_EQ(reached.back(), UIWindow::VisualState::Hidden);
    EXPECT_FALSE(o->ActiveSelf());
    EXPECT_EQ(reached.size(), 3u); // the interrupted show never reported Shown
}

TEST_F(UiFixture, BackClosesTheFocusedWindowUnlessTheSceneConsumedIt) {
    auto* scene = GameObject::Create("Scene")->AddComponent<ConsumingScene>();
    auto* lower = Widget("Lower", nullptr, {0.5f, 0.5f}, {500, 300})->AddComponent<UIWindow>();
    auto* upper = Widget("Upper", nullptr, {0.5f, 0.5f}, {300, 200})->AddComponent<UIWindow>();
    lower->OnEscape = upper->OnEscape = UIWindow::EscapeAction::HideImmediate;
    lower->Show();
    upper->Show();
    driver.Wait(0.3f);

    // The scene marks the key as consumed, so neither window closes although both would hide on
    // Back.
    driver.PressBack();
    EXPECT_TRUE(upper->IsOpen());
    EXPECT_TRUE(lower->IsOpen());
    EXPECT_FALSE(InputContext::IsEscKeyConsumed); // cleared at the end of the frame

    scene->consume = false;
    // One press closes one window: the upper, shown last, has the focus, and the lower stays.
    driver.PressBack();
    EXPECT_FALSE(upper->IsOpen());
    EXPECT_TRUE(lower->IsOpen());

    // With None the window ignores Back; with Raise it only announces it through EscapePressed and
    // leaves closing to the listener.
    lower->OnEscape = UIWindow::EscapeAction::None;
    driver.PressBack();
    EXPECT_TRUE(lower->IsOpen());
    int raised = 0;
    lower->OnEscape = UIWindow::EscapeAction::Raise;
    lower->EscapePressed.Add([&](UIWindow*) { ++raised; });
    driver.PressBack();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(lower->IsOpen());
}

TEST_F(UiFixture, ToggleGroupKeepsOneOn) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (const char* name : {"Low", "Medium", "High"}) {
        auto* t = Widget(name, nullptr, {0.5f, 0.5f}, {100, 40}, {0, toggles.size() * 60.0f})->AddComponent<Toggle>();
        t->SetGroup(group);
        toggles.push_back(t);
    }
    toggles[0]->SetIsOn(true);
    const auto tap = [&](int i) { driver.Tap(UITestDriver::ScreenCentre(toggles[i]->Owner())); };
    tap(2);
    EXPECT_EQ(group->ActiveToggle(), toggles[2]);
    EXPECT_FALSE(toggles[0]->IsOn());
    tap(2); // the one that is on stays on
    EXPECT_TRUE(toggles[2]->IsOn());
    group->AllowSwitchOff = true;
    tap(2);
    EXPECT_EQ(group->ActiveToggle(), nullptr);
}

TEST_F(UiFixture, ScrollViewScrollsByWheelAndDragWithinItsContent) {
    auto* view = Widget("List", nullptr, {0.5f, 0.5f}, {300, 400});
    auto* scroll = view->AddComponent<ScrollView>();
    auto* content = GameObject::Create("Content", view);
    auto* contentRect = content->AddComponent<RectTransform>();
    contentRect->AnchorMin = contentRect->AnchorMax = contentRect->Pivot = glm::vec2(0.0f);
    contentRect->SizeDelta = {300, 0};
    auto* layout = content->AddComponent<LayoutGroup>();
    layout->Spacing = {0, 10};
    layout->IsFittingContent = true;
    for (int i = 0; i < 10; ++i) Widget(("Row" + std::to_string(i)).c_str(), content, {0, 0}, {300, 90});
    scroll->Content = Ref<RectTransform>(contentRect);
    // The layout needs this frame to grow the content, whose height starts at 0.
    driver.Step();
    EXPECT_FLOAT_EQ(contentRect->LayoutRect().Height(), 990.0f); // 10 rows of 90 and 9 gaps of 10
    // The furthest offset is content less viewport: 990 - 400.
    EXPECT_FLOAT_EQ(scroll->MaxOffset().y, 590.0f);

    const glm::vec2 centre = UITestDriver::ScreenCentre(view);
    backend.Wheel(centre, -2.0f); // towards the user: down the list
    driver.Step(2);
    // Two notches of 40 units each.
    EXPECT_FLOAT_EQ(scroll->ContentOffset().y, 80.0f);
    // 1500 pixels are 1000 units, which would lead to 80 + 1000 = 1080, past the end at 590.
    driver.Drag(centre, centre + glm::vec2(0, -1.5f * 1000), 4); // far up: clamped at the end
    EXPECT_FLOAT_EQ(scroll->ContentOffset().y, 590.0f);
    // Rows scrolled out of the viewport are clipped: no hit there.
    EXPECT_EQ(WidgetTree::HitTest(UITestDriver::ScreenCentre(UITestDriver::FindActive("Row0"))), nullptr);
}

TEST_F(UiFixture, InputFieldTypesUpToItsLengthAndSubmits) {
    auto* field = Widget("Name", nullptr, {0.5f, 0.5f}, {300, 60})->AddComponent<InputField>();
    field->MaxLength = 6;
    std::string submitted;
    field->Submitted.Add([&](const std::string& v) { submitted = v; });
    ASSERT_TRUE(driver.TypeInto("Name", "Zoë Müller", true));
    // The limit counts characters, not bytes: these six take eight bytes in UTF-8, and Backspace
    // below removes the two-byte ü as a whole.
    EXPECT_EQ(field->Value(), "Zoë Mü");
    EXPECT_EQ(submitted, "Zoë Mü");
    EXPECT_FALSE(field->IsFocused());
    field->Focus();
    backend.PressKey(Key::Backspace);
    driver.Step(3);
    EXPECT_EQ(field->Value(), "Zoë M");
}

TEST_F(UiFixture, BestFitPicksTheLargestSizeThatFits) {
    auto* o = Widget("Title", nullptr, {0.5f, 0.5f}, {200, 30});
    auto* text = o->AddComponent<Text>();
    text->IsBestFit = true;
    text->MinSize = 10;
    text->MaxSize = 40;
    text->IsWrapping = false;
    struct Case {
        const char* value;
        float size;
    };
    // The default measure: glyphs half the size wide, lines 1.2 sizes high (30 high allows 25).
    for (const Case& c : {Case{"Hi", 25}, Case{"Twenty characters ok", 20}, Case{"A rather long title for a box", 13},
                          Case{"A title far too long to fit this small box at all", 10}}) {
        text->Value = c.value;
        EXPECT_FLOAT_EQ(text->ResolvedFontSize(), c.size) << c.value;
    }
}

TEST(FloatingTextEmitter, TextsRiseStayThenFadeAndOutliveTheirAnchor) {
    Runtime runtime;
    auto* emitter = GameObject::Create("HudText")->AddComponent<FloatingTextEmitter>();
    auto* hero = GameObject::Create("Hero");
    hero->localPosition = {1, 0, 1};
    emitter->Show("-3", {1, 0, 0, 1}, 40, hero);
    emitter->Advance(0.4f);
    ASSERT_EQ(emitter->Texts().size(), 1u);
    const auto& t = emitter->Texts()[0];
    EXPECT_FLOAT_EQ(t.Alpha, 1.0f);
    EXPECT_GT(emitter->WorldPositionOf(t).y, 2.0f + 0.4f * 0.4f);
    emitter->Advance(0.1f); // a step past the stay fades only for the part past it
    Destroy(hero);
    emitter->Advance(1.0f);
    ASSERT_EQ(emitter->Texts().size(), 1u);
    // The fade takes 75/255 of the alpha per second: 0.1 + 1.0 s of it leave about 0.68.
    EXPECT_NEAR(emitter->Texts()[0].Alpha, 1.0f - 75.0f / 255.0f * 1.1f, 1e-4f); // fading since 0.4 s
    // The hero is gone by now, so the text has to remember where it stood.
    EXPECT_FLOAT_EQ(emitter->WorldPositionOf(emitter->Texts()[0]).x, 1.0f);
    // Fading in full takes 3.4 s; after 4.1 s the text is removed from the list.
    emitter->Advance(3.0f);
    EXPECT_TRUE(emitter->Texts().empty());
}

TEST_F(UiFixture, GridPlacesCellsInRowsAndDragEventsReachTheirWidget) {
    auto* grid = Widget("Grid", nullptr, {0, 0}, {330, 400});
    auto* layout = grid->AddComponent<LayoutGroup>();
    layout->Direction = LayoutGroup::Kind::Grid;
    layout->CellSize = {100, 50};
    layout->Spacing = {10, 5};
    layout->Padding = {5, 5, 5, 5};
    std::vector<GameObject*> cells;
    // The cells start 1 x 1 and anchored to the centre, so the layout has to set both place and
    // size.
    for (int i = 0; i < 4; ++i) cells.push_back(Widget(("Cell" + std::to_string(i)).c_str(), grid, {0.5f, 0.5f}, {1, 1}));
    cells[1]->SetActive(false); // inactive children take no place
    layout->Apply();
    // 320 wide inside the padding: three cells of 100 with gaps of 10 per row.
    const Rect expected[] = {{{5, 5}, {105, 55}}, {}, {{115, 5}, {215, 55}}, {{225, 5}, {325, 55}}};
    for (int i : {0, 2, 3}) EXPECT_TRUE(Near(cells[i]->GetComponent<RectTransform>()->LayoutRect(), expected[i])) << i;

    auto* events = cells[0]->AddComponent<PointerEvents>();
    glm::vec2 dragged(0.0f);
    int clicks = 0, ends = 0;
    events->Drag.Add([&](const PointerEventData& e) { dragged += e.Delta; });
    events->EndDrag.Add([&](const PointerEventData&) { ++ends; });
    events->Click.Add([&](const PointerEventData&) { ++clicks; });
    const glm::vec2 from = UITestDriver::ScreenCentre(cells[0]);
    // The pointer ends 60,30 from the centre of a cell 150 x 75 pixels large, still inside it, yet
    // a drag must not end as a click. The deltas add up to the path in screen pixels.
    driver.Drag(from, from + glm::vec2(60, 30), 3);
    EXPECT_EQ(dragged, glm::vec2(60, 30));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(clicks, 0);
    driver.Tap(from);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, SlideAnimationsLeaveAndReturnToTheRestPosition) {
    auto* panel = Widget("Panel", nullptr, {0.5f, 0.5f}, {200, 100}, {30, 0});
    auto* animation = panel->AddComponent<UIAnimation>();
    auto* rect = panel->GetComponent<RectTransform>();
    EXPECT_FALSE(animation->Play("Wobble"));
    ASSERT_TRUE(animation->Play("SlideOutLeft", 0.2f));
    driver.Wait(0.25f);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(rect->AnchoredPosition.x, 30.0f - 1280.0f); // one canvas width to the left
    // Starts at once 1280 to the right of the rest position, which the animation must remember:
    // the panel is standing at -1250.
    ASSERT_TRUE(animation->Play("SlideInRight", 0.2f));
    EXPECT_FLOAT_EQ(rect->AnchoredPosition.x, 30.0f + 1280.0f);
    driver.Wait(0.25f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition.x, 30.0f);
    ASSERT_TRUE(animation->Play("FadeOut", 0.0f)); // no time: at once
    // The test adds no CanvasGroup, so the fade has to supply one.
    EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->Alpha, 0.0f);
}

TEST_F(UiFixture, ProgressBarFillsItsImageWithinItsRange) {
    auto* fill = Widget("Fill", nullptr, {0, 0}, {100, 10})->GetComponent<Image>();
    auto* bar = canvas->AddComponent<ProgressBar>();
    bar->Fill = Ref<Image>(fill);
    bar->Min = 10;
    bar->Max = 30;
    struct Case {
        float value, fill;
    };
    // The fill is (value - 10) / 20 held between 0 and 1: 20 gives 0.5, 25 gives 0.75, 45 would
    // give 1.75 and -5 would give -0.75.
    for (const Case& c : {Case{20, 0.5f}, Case{45, 1.0f}, Case{-5, 0.0f}, Case{25, 0.75f}}) {
        bar->SetValue(c.value);
        EXPECT_FLOAT_EQ(fill->FillAmount, c.fill) << c.value;
    }
}
