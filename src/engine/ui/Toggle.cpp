/*
 * Stores the new state before telling the group, which then calls SetIsOn(false) on the other
 * toggles; those calls go no further into the group, since only turning on notifies it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace eng {

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    if (on && group_) group_->TurnedOn(this);
    if (notify) ValueChanged.Raise(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_) group_->Remove(this);
    group_ = Ref<ToggleGroup>(group);
    if (group) {
        group->Add(this);
        if (isOn_) group->TurnedOn(this);
    }
}

void Toggle::OnClicked() {
    if (isOn_ && group_ && !group_->AllowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
    if (group_) group_->Remove(this);
}

} // namespace eng
