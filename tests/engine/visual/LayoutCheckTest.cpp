/*
 * Checks that the layout checker names layout faults and stays quiet on sound layouts. The fixture
 * builds a scaled canvas with one full-size panel; each case fills that panel through small
 * builder helpers and gives a part of the fault text it expects. One test walks the table and
 * compares the returned faults. Boxes are given in canvas units from the top left, while faults
 * speak in screen pixels, so the expected numbers are the units times 0.625.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

using namespace eng;

namespace {

// A panel of the reference canvas (1280 x 720, matching the width) on a phone of 800 x 480: 0.625 px a unit.
struct LayoutCheckTest : ::testing::Test {
    // Declared before the runtime, which is handed its address in SetUp: members are destroyed in
    // reverse order, so the backend outlives the runtime.
    HeadlessBackend backend{glm::ivec2(800, 480)};
    Runtime runtime;
    GameObject* panel = nullptr;

    void SetUp() override {
        runtime.SetBackend(&backend);
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>()->ReferenceResolution = {1280, 720};
        panel = Box("Panel", canvas, {0, 0}, {1280, 720});
    }
    static GameObject* Box(const char* name, GameObject* parent, glm::vec2 pos, glm::vec2 size) {
        auto* o = GameObject::Create(name, parent);
        o->AddComponent<RectTransform>()->SetAnchoredBox({0, 0}, size, pos);
        return o;
    }
    static Button* ButtonAt(const char* name, GameObject* parent, glm::vec2 pos, glm::vec2 size = {200, 80}) {
        GameObject* o = Box(name, parent, pos, size);
        o->AddComponent<Image>();
        return o->AddComponent<Button>();
    }
    static Text* TextAt(const char* name, GameObject* parent, glm::vec2 pos, glm::vec2 size, const char* value,
                        float min = 24, float max = 40) {
        // With the default sizes a text is drawn at 15 to 25 px (24 and 40 times 0.625), above the
        // 14 px limit, so a case that is not about size raises no size fault.
        auto* text = Box(name, parent, pos, size)->AddComponent<Text>();
        text->Value = value;
        text->IsBestFit = true;
        text->MinSize = min;
        text->MaxSize = max;
        return text;
    }
};

TEST_F(LayoutCheckTest, FindsWhatAPlayerWouldSeeAsBroken) {
    using ::testing::HasSubstr;
    struct Case {
        const char* what;
        std::function<void(GameObject*)> build;
        const char* fault;  // empty: a sound layout
    } cases[] = {
        {"a label inside its button, a backdrop beyond the screen",
         [](GameObject* p) {
             TextAt("Caption", ButtonAt("Ok", p, {100, 100})->Owner(), {0, 0}, {200, 80}, "Ok");
             Box("Shade", p, {-2000, -2000}, {6000, 6000})->AddComponent<Image>();
         },
         ""},
        {"a button off the right edge", [](GameObject* p) { ButtonAt("Far", p, {1200, 100}); },
         "Panel/Far (750,62)-(875,112) leaves the screen"},
        {"two buttons on each other",
         [](GameObject* p) {
             // A spans 100 to 300 by 100 to 180 units and B starts at 250,120, so they share 50 by
             // 60. In pixels A is 62.5,62.5 to 187.5,112.5, and the halves print as the even
             // neighbour: 62, 188 and 112.
             ButtonAt("A", p, {100, 100});
             ButtonAt("B", p, {250, 120});
         },
         "Panel/A (62,62)-(188,112) overlaps Panel/B"},
        {"a text over a button", [](GameObject* p) {
             ButtonAt("A", p, {100, 100});
             TextAt("Note", p, {100, 150}, {300, 60}, "Hello");
         },
         "Panel/A (62,62)-(188,112) overlaps Panel/Note"},
        {"a best-fit text allowed too small", [](GameObject* p) { TextAt("Tiny", p, {0, 0}, {400, 30}, "Hi", 12, 20); },
         "Panel/Tiny is drawn at 12.5 px, below 14.0"},
        {"a text larger than its box",
         [](GameObject* p) { TextAt("Long", p, {0, 0}, {100, 30}, "A sentence far too long for it"); },
         "does not fit its box"},
        {"an empty text and an invisible button on each other",
         [](GameObject* p) {
             ButtonAt("Hidden", p, {100, 100})->Owner()->SetActive(false);
             TextAt("Empty", p, {100, 100}, {200, 80}, "");
         },
         ""},
        {"a row scrolled out of its list",
         [](GameObject* p) {
             // Row5 starts 1000 units down, at 625 px on a screen 480 high, and passes only
             // because the 200 unit high view cuts it off.
             GameObject* view = Box("View", p, {0, 0}, {400, 200});
             view->AddComponent<Image>();
             auto* scroll = view->AddComponent<ScrollView>();
             GameObject* content = Box("Content", view, {0, 0}, {400, 1200});
             scroll->Content = content->GetComponent<RectTransform>();
             ButtonAt("Row0", content, {0, 0}, {400, 200});
             ButtonAt("Row5", content, {0, 1000}, {400, 200});
             ButtonAt("Below", p, {0, 220});
         },
         ""},
    };
    for (const Case& c : cases) {
        // Starts from an empty panel, since leftovers of the last case would add faults to this
        // one.
        for (GameObject* child : panel->Children()) Destroy(child);
        c.build(panel);
        const auto faults = LayoutCheck::Check(panel);
        // ElementsAre takes exactly one fault, so an overlap reported once from each side would
        // fail too.
        if (*c.fault == '\0')
            EXPECT_THAT(faults, ::testing::IsEmpty()) << c.what;
        else
            EXPECT_THAT(faults, ::testing::ElementsAre(HasSubstr(c.fault))) << c.what;
    }
}

} // namespace
