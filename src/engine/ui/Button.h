#pragma once
#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

// A pressable widget raising Clicked when an interactable press is released on it.
class Button : public Selectable {
public:
    Event<> Clicked;

protected:
    void OnClicked() override { Clicked.Raise(); }
};

} // namespace eng
