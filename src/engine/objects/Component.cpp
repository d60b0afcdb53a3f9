#include "engine/objects/Component.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"

namespace eng {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || IsDestroyed()) return;
    enabled_ = enabled;
    Refresh();
}

void Component::Refresh() {
    if (IsDestroyed() || tearingDown_ || !owner_) return;
    const bool ownerActive = owner_->ActiveInHierarchy();
    if (ownerActive && !awoken_) {
        awoken_ = true;
        Awake();
        if (IsDestroyed() || tearingDown_) return;
    }
    const bool shouldRun = ownerActive && enabled_ && awoken_;
    if (shouldRun == running_) return;
    running_ = shouldRun;
    if (shouldRun)
        OnEnable();
    else
        OnDisable();
}

void Component::Teardown() {
    if (IsDestroyed() || tearingDown_) return;
    tearingDown_ = true;
    if (running_) {
        running_ = false;
        OnDisable();
    }
    if (awoken_) OnDestroy();
    owner_->GetWorld().Unregister(this);
    MarkDestroyed();
}

} // namespace eng
