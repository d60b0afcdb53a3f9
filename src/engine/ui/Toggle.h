#pragma once
#include "engine/events/Event.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Selectable.h"

namespace eng {

class ToggleGroup;

// An on/off widget. In a group, turning one on turns the others off, and the one that is on cannot be turned
// off by a click unless the group allows switching off.
class Toggle : public Selectable {
public:
    Event<bool> ValueChanged;

    bool IsOn() const { return isOn_; }
    // Sets the state; raises ValueChanged when it changes and notify is set.
    void SetIsOn(bool on, bool notify = true);
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const { return group_.Get(); }

protected:
    void OnClicked() override;
    void OnDestroy() override;

private:
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

} // namespace eng
