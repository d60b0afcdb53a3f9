#pragma once
#include <map>

#include <glm/glm.hpp>

#include "engine/events/Event.h"
#include "engine/input/Gesture.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/InputEvent.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/scene3d/Layers.h"
#include "engine/ui/PointerHandler.h"

namespace eng {

// The one receiver of the runtime's input. A pointer pressed on a widget belongs to the widgets until released
// (press, click, drag, wheel); anywhere else it goes to the gesture recogniser, whose gestures carry the scene
// object picked under them (box colliders on PickMask seen by the main camera). Typed text and keys go to the
// focused input field. After every component's step, the Back key goes to the window kit unless the scene
// consumed it (InputContext::IsEscKeyConsumed); then the per-frame flags are cleared.
class EventSystem : public Component {
public:
    // The event system of the current world, created (surviving scene loads) on first use.
    static EventSystem& Instance();

    Event<const Gesture&> SimpleTap, DoubleTap, DragStart, Drag, DragEnd, Pinch, Twist;
    LayerMask PickMask = Layers::ALL;

    // Delivers one event as the runtime would (the runtime's InputReceived calls it).
    void HandleEvent(const InputEvent& e);
    // True while any pointer pressed on a widget is held.
    bool IsPointerOverWidgets() const { return !uiPointers_.empty(); }
    GestureRecognizer& Gestures() { return recognizer_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    struct UiPointer {
        Ref<Component> Press; // a PointerHandler component
        Ref<Component> DragTarget;
        glm::vec2 PressPosition{0.0f};
        glm::vec2 LastPosition{0.0f};
        bool IsDragging = false;
    };
    void PointerDown(int key, const InputEvent& e, PointerButton button);
    void PointerMove(int key, const InputEvent& e);
    void PointerUp(int key, const InputEvent& e);
    void Wheel(const InputEvent& e);
    void RaiseGesture(const Gesture& g);
    PointerEventData Data(const UiPointer& p, glm::vec2 position, int key) const;

    GestureRecognizer recognizer_;
    std::map<int, UiPointer> uiPointers_;
    uint64_t inputToken_ = 0;
    bool isSubscribed_ = false;
};

} // namespace eng
