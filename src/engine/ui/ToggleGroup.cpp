/*
 * Keeps the list of member toggles and turns the others off when one reports being turned on.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace eng {

Toggle* ToggleGroup::ActiveToggle() const {
    for (const auto& t : toggles_)
        if (t && t->IsOn()) return t.Get();
    return nullptr;
}

void ToggleGroup::Add(Toggle* toggle) {
    for (const auto& t : toggles_)
        if (t.Get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::Remove(Toggle* toggle) {
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                  [&](const Ref<Toggle>& t) { return !t || t.Get() == toggle; }),
                   toggles_.end());
}

void ToggleGroup::TurnedOn(Toggle* toggle) {
    // Walks a copy, because SetIsOn raises ValueChanged and a handler that joins or leaves the
    // group would change toggles_ during the loop.
    const auto copy = toggles_;
    for (const auto& t : copy)
        if (t && t.Get() != toggle) t->SetIsOn(false);
}

} // namespace eng
