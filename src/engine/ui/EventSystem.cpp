/*
 * Routes input events to widgets, the focused text field or the gesture recogniser. A primary
 * press on a widget stores an entry under its pointer key, and moves and the release with that key
 * follow the entry; keys without one go to the recogniser. Enabling subscribes to the runtime's
 * input, and disabling unsubscribes and drops all pointer state. Each frame, Update gives the
 * recogniser the time, then LateUpdate handles Back and ends the input frame.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Runtime.h"
#include "engine/input/InputContext.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/scene3d/Physics.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIWindow.h"
#include "engine/ui/WidgetTree.h"

namespace eng {

namespace {

// The nearest PointerHandler component at or above `o` (stopping at the canvas) that satisfies `wanted`.
template <class Pred>
Component* FindHandler(GameObject* o, Pred wanted) {
    for (; o; o = o->Parent()) {
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->ComponentAt(i);
            auto* handler = dynamic_cast<PointerHandler*>(c);
            // The predicate runs last, so it is asked only of live, enabled handlers.
            if (handler && !c->IsDestroyed() && c->IsActiveAndEnabled() && wanted(*handler)) return c;
        }
        // Checked after the components, so handlers on the canvas object itself still count.
        if (o->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

// Casting a null component gives null, so callers test only the result.
PointerHandler* AsHandler(const Ref<Component>& c) { return dynamic_cast<PointerHandler*>(c.Get()); }

// Mouse buttons and fingers share one key space: fingers keep their ids, mouse buttons are negative.
int PointerKey(const InputEvent& e) {
    if (e.kind == PointerKind::Touch) return e.pointerId;
    // The extra -1 keeps button value 0 away from finger id 0: value 0 gives -1 and value 2 gives
    // -3.
    return -1 - static_cast<int>(e.button);
}

} // namespace

EventSystem& EventSystem::Instance() {
    // Searching first lets each canvas call this on waking and still share one instance.
    if (auto* existing = World::Current().FindObjectOfType<EventSystem>(true)) return *existing;
    auto* o = GameObject::Create("EventSystem");
    o->SetSurvivesSceneLoads(true);
    return *o->AddComponent<EventSystem>();
}

void EventSystem::Awake() {
    // Both callbacks capture this, which is sound because the recogniser is a member and ends with
    // the component. PickMask is read at each pick, so a change applies to the next one.
    recognizer_.OnGesture = [this](const Gesture& g) { RaiseGesture(g); };
    recognizer_.Picker = [this](glm::vec2 p) -> Ref<GameObject> {
        const auto hit = Physics::ScreenPick(p, Canvas::ScreenSize(), PickMask);
        return hit ? hit->Object : Ref<GameObject>();
    };
}

void EventSystem::OnEnable() {
    // The flag prevents a second subscription, which would deliver each event twice.
    if (!Runtime::HasCurrent() || isSubscribed_) return;
    inputToken_ = Runtime::Current().InputReceived.Add([this](const InputEvent& e) { HandleEvent(e); });
    isSubscribed_ = true;
}

void EventSystem::OnDisable() {
    // The runtime may already be gone; the flag is cleared either way, so a later enable can
    // subscribe again.
    if (isSubscribed_ && Runtime::HasCurrent()) Runtime::Current().InputReceived.Remove(inputToken_);
    isSubscribed_ = false;
    recognizer_.Reset();
    uiPointers_.clear();
}

void EventSystem::RaiseGesture(const Gesture& g) {
    // Indexed by the numeric value of the gesture type, so the order must match that enum, and a
    // new type needs an entry here.
    static Event<const Gesture&> EventSystem::*const byType[] = {&EventSystem::SimpleTap, &EventSystem::DoubleTap,
                                                                  &EventSystem::DragStart, &EventSystem::Drag,
                                                                  &EventSystem::DragEnd,   &EventSystem::Pinch,
                                                                  &EventSystem::Twist};
    (this->*byType[static_cast<int>(g.Type)]).Raise(g);
}

// Delta is measured from LastPosition, so callers build the data before updating it: last (10, 10)
// and now (14, 10) give (4, 0).
PointerEventData EventSystem::Data(const UiPointer& p, glm::vec2 position, int key) const {
    PointerEventData d;
    d.PointerId = key;
    d.Position = position;
    d.PressPosition = p.PressPosition;
    d.Delta = position - p.LastPosition;
    return d;
}

void EventSystem::HandleEvent(const InputEvent& e) {
    switch (e.type) {
    case InputEvent::Type::PointerDown: {
        const PointerButton button = e.button == MouseButton::Right    ? PointerButton::Secondary
                                     : e.button == MouseButton::Middle ? PointerButton::Middle
                                                                       : PointerButton::Primary;
        PointerDown(PointerKey(e), e, button);
        break;
    }
    case InputEvent::Type::PointerMove:
        // No button is held, so there is no press that this move could belong to.
        if (e.kind == PointerKind::Mouse && e.button == MouseButton::None) break; // hovering
        PointerMove(PointerKey(e), e);
        break;
    case InputEvent::Type::PointerUp: PointerUp(PointerKey(e), e); break;
    case InputEvent::Type::Wheel: Wheel(e); break;
    case InputEvent::Type::Text:
        if (auto* field = InputField::Focused()) field->TypeText(e.text);
        break;
    case InputEvent::Type::KeyDown:
        if (auto* field = InputField::Focused(); field && (e.key == Key::Backspace || e.key == Key::Enter))
            field->PressKey(e.key);
        break;
    case InputEvent::Type::FocusLost:
    case InputEvent::Type::Minimised:
        recognizer_.Reset();
        // The matching release may not arrive after this, so held widgets are told now and their
        // entries dropped.
        for (auto& [key, p] : uiPointers_)
            if (auto* h = AsHandler(p.Press)) h->OnPressCancelled();
        uiPointers_.clear();
        break;
    default: break;
    }
}

void EventSystem::PointerDown(int key, const InputEvent& e, PointerButton button) {
    GameObject* hit = WidgetTree::HitTest(e.position);
    auto* focused = InputField::Focused();
    if (!hit) {
        // A press outside the widgets ends text entry and still starts a gesture.
        if (focused) focused->Unfocus();
        recognizer_.PointerDown(key, e.position, button, Time::UnscaledTime());
        return;
    }
    if (button != PointerButton::Primary) return; // other buttons on widgets do nothing
    UiPointer p;
    p.PressPosition = p.LastPosition = e.position;
    // Press and drag handlers are looked up separately, so they may differ: a button inside a
    // draggable list takes the press while the list takes the drag.
    p.Press = Ref<Component>(FindHandler(hit, [](PointerHandler&) { return true; }));
    p.DragTarget = Ref<Component>(FindHandler(hit, [](PointerHandler& h) { return h.WantsDrag(); }));
    // Pressing the focused field itself keeps its focus; a press on another widget, or on one
    // without a handler, removes it.
    if (focused && (!p.Press || p.Press.Get() != static_cast<Component*>(focused))) focused->Unfocus();
    if (auto* h = AsHandler(p.Press)) h->OnPointerDown(Data(p, e.position, key));
    uiPointers_[key] = p;
}

void EventSystem::PointerMove(int key, const InputEvent& e) {
    const auto it = uiPointers_.find(key);
    if (it == uiPointers_.end()) {
        recognizer_.PointerMove(key, e.position, Time::UnscaledTime());
        return;
    }
    UiPointer& p = it->second;
    auto* drag = AsHandler(p.DragTarget);
    // Small movements stay a press. At the threshold the press is cancelled and the drag begins at
    // the original press position, followed by the first OnDrag in the same event.
    if (!p.IsDragging && drag && glm::distance(e.position, p.PressPosition) >= GestureRecognizer::DRAG_THRESHOLD) {
        p.IsDragging = true;
        if (auto* press = AsHandler(p.Press)) press->OnPressCancelled();
        drag->OnBeginDrag(Data(p, p.PressPosition, key));
    }
    if (p.IsDragging && drag) drag->OnDrag(Data(p, e.position, key));
    // Updated on each move, even before a drag starts, so deltas cover one move and not the whole
    // way from the press.
    p.LastPosition = e.position;
}

void EventSystem::PointerUp(int key, const InputEvent& e) {
    const auto it = uiPointers_.find(key);
    if (it == uiPointers_.end()) {
        recognizer_.PointerUp(key, e.position, Time::UnscaledTime());
        return;
    }
    // Copied and erased before any handler runs, so a handler that disables this component and
    // clears the map cannot leave a dangling entry. IsPointerOverWidgets also no longer counts
    // this pointer.
    const UiPointer p = it->second;
    uiPointers_.erase(it);
    const PointerEventData data = Data(p, e.position, key);
    // A drag ends without OnPointerUp or a click, as its press was cancelled when it began.
    if (p.IsDragging) {
        if (auto* drag = AsHandler(p.DragTarget)) drag->OnEndDrag(data);
        return;
    }
    auto* press = AsHandler(p.Press);
    if (!press) return;
    press->OnPointerUp(data);
    // A click only when released over the pressed widget (or something inside it).
    GameObject* over = WidgetTree::HitTest(e.position);
    // Press is tested again in case OnPointerUp destroyed the widget.
    if (over && p.Press && (over == p.Press->Owner() || over->IsChildOf(p.Press->Owner()))) press->OnPointerClick(data);
}

void EventSystem::Wheel(const InputEvent& e) {
    // A wheel turn over a widget stops here even if no handler wants it, so it does not reach the
    // scene's gestures.
    if (GameObject* hit = WidgetTree::HitTest(e.position)) {
        if (Component* c = FindHandler(hit, [](PointerHandler& h) { return h.WantsScroll(); })) {
            PointerEventData d;
            d.Position = e.position;
            d.ScrollDelta = e.wheel.y;
            dynamic_cast<PointerHandler*>(c)->OnScroll(d);
        }
        return;
    }
    recognizer_.Wheel(e.wheel.y, e.position, Time::UnscaledTime());
}

// Uses the same unscaled clock as the pointer calls, so gesture timing is consistent and runs
// while play is paused.
void EventSystem::Update() { recognizer_.Update(Time::UnscaledTime()); }

void EventSystem::LateUpdate() {
    // Must come before EndFrame, which clears the flags read here. Running in LateUpdate gives the
    // scene's Update the chance to consume the key first.
    if (InputContext::IsBackKeyUp() && !InputContext::IsEscKeyConsumed) UIWindow::HandleBack();
    InputContext::EndFrame();
}

} // namespace eng
