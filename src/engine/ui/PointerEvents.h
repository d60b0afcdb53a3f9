#pragma once
#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/ui/PointerHandler.h"

namespace eng {

// Pointer events of any widget as subscribable events (a tappable panel, a draggable card). It takes drags only
// when something listens to them.
class PointerEvents : public Component, public PointerHandler {
public:
    Event<const PointerEventData&> Down, Up, Click, BeginDrag, Drag, EndDrag;

    void OnPointerDown(const PointerEventData& e) override { Down.Raise(e); }
    void OnPointerUp(const PointerEventData& e) override { Up.Raise(e); }
    void OnPointerClick(const PointerEventData& e) override { Click.Raise(e); }
    bool WantsDrag() const override { return !BeginDrag.Empty() || !Drag.Empty() || !EndDrag.Empty(); }
    void OnBeginDrag(const PointerEventData& e) override { BeginDrag.Raise(e); }
    void OnDrag(const PointerEventData& e) override { Drag.Raise(e); }
    void OnEndDrag(const PointerEventData& e) override { EndDrag.Raise(e); }
};

} // namespace eng
