/*
 * Turns test actions into input queued on the headless back end, then steps the runtime until no
 * input frames are pending. Widgets are looked up by name among active objects, and actions aim at
 * the centre of their screen rectangle. Results are read back from the widgets after those frames
 * have run.
 */
#include "engine/ui/UITestDriver.h"

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

GameObject* FindIn(GameObject* o, const std::string& name) {
    // An inactive object hides its whole subtree from the search.
    if (!o->ActiveSelf()) return nullptr;
    if (o->Name() == name) return o;
    for (GameObject* child : o->Children())
        if (GameObject* found = FindIn(child, name)) return found;
    return nullptr;
}

} // namespace

UITestDriver::UITestDriver(Runtime& runtime, HeadlessBackend& backend, float frameSeconds)
    : FrameSeconds(frameSeconds), runtime_(runtime), backend_(backend) {
    runtime_.SetBackend(&backend_);
}

GameObject* UITestDriver::FindActive(const std::string& name) {
    const size_t slash = name.find('/');
    // Without a slash the position is npos, and substr then yields the whole name.
    const std::string head = name.substr(0, slash);
    for (GameObject* root : Runtime::Current().GetWorld().Roots()) {
        GameObject* found = FindIn(root, head);
        if (!found || slash == std::string::npos) {
            if (found) return found;
            continue;
        }
        // A path below the first object of that name: every object on it active.
        GameObject* at = found->Find(name.substr(slash + 1));
        // Climbs from the target up to the head object, which FindIn already found active. A path
        // that fails here moves on to the next root; other objects named like the head in the same
        // root are not tried.
        for (GameObject* o = at; o && o != found; o = o->Parent())
            if (!o->ActiveSelf()) at = nullptr;
        if (at) return at;
    }
    return nullptr;
}

glm::vec2 UITestDriver::ScreenCentre(const GameObject* object) {
    const auto* rt = object ? object->GetComponent<RectTransform>() : nullptr;
    return rt ? rt->ScreenRect().Center() : glm::vec2(-1.0f);
}

void UITestDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime_.Step(FrameSeconds);
}

// Rounds up to whole frames: at 60 frames a second, 0.11 s is 6.6 frames and runs 7.
void UITestDriver::Wait(float seconds) { Step(static_cast<int>(seconds / FrameSeconds + 0.999f)); }

void UITestDriver::Deliver() {
    while (backend_.PendingFrames() > 0) Step();
}

bool UITestDriver::ClickButton(const std::string& objectName) {
    GameObject* o = FindActive(objectName);
    auto* button = o ? o->GetComponent<Button>() : nullptr;
    if (!button) return false;
    bool clicked = false;
    // The tap runs frames in which a click handler may destroy the button, so the reference is
    // tested before it is used again.
    const Ref<Button> ref(button);
    const auto token = button->Clicked.Add([&] { clicked = true; });
    Tap(ScreenCentre(o));
    // The handler captures a local variable by reference and must not outlive this call.
    if (ref) ref->Clicked.Remove(token);
    return clicked;
}

bool UITestDriver::TypeInto(const std::string& objectName, const std::string& text, bool submit) {
    GameObject* o = FindActive(objectName);
    auto* field = o ? o->GetComponent<InputField>() : nullptr;
    if (!field) return false;
    const Ref<InputField> ref(field);
    Tap(ScreenCentre(o));
    // A covered field does not get the focus, and text typed then would go elsewhere or nowhere.
    if (!ref || !ref->IsFocused()) return false;
    backend_.TypeText(text);
    if (submit) backend_.PressKey(Key::Enter);
    Deliver();
    return true;
}

void UITestDriver::Tap(glm::vec2 screenPoint) {
    backend_.Tap(screenPoint);
    Deliver();
}

void UITestDriver::Drag(glm::vec2 from, glm::vec2 to, int moves) {
    backend_.Drag(from, to, moves);
    Deliver();
}

void UITestDriver::PressBack() {
    backend_.PressBack();
    Deliver();
}

} // namespace eng
