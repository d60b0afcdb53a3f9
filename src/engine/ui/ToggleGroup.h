#pragma once
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace eng {

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff = false;

    // The toggle that is on, or null.
    Toggle* ActiveToggle() const;
    const std::vector<Ref<Toggle>>& Toggles() const { return toggles_; }

private:
    friend class Toggle;
    void Add(Toggle* toggle);
    void Remove(Toggle* toggle);
    // Turns every other toggle off.
    void TurnedOn(Toggle* toggle);

    std::vector<Ref<Toggle>> toggles_;
};

} // namespace eng
