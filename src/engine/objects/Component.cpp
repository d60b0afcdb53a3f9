/*
 * Turns the owner's activity, the enabled flag and whether Awake has run into the life steps of a
 * component. Refresh compares the state these call for with running_ and runs OnEnable or
 * OnDisable when the two differ; Teardown ends the life for good. Delayed calls and routines go to
 * the Scheduler with this component as their owner, so each kind can be dropped in one call.
 */
#include "engine/objects/Component.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/core/Log.h"
#include "engine/routines/Scheduler.h"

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
        // Set before the call so that a Refresh from inside Awake cannot run it twice. enabled_ is
        // read afterwards, so an Awake that disables the component gets no OnEnable.
        awoken_ = true;
        Awake();
        if (IsDestroyed() || tearingDown_) return;
    }
    const bool shouldRun = ownerActive && enabled_ && awoken_;
    if (shouldRun == running_) return;
    running_ = shouldRun;
    if (shouldRun) {
        owner_->GetWorld().Resume(this);
        OnEnable();
    } else {
        // Routines end with their object's activity (not with the enabled flag), as delayed calls do not.
        if (!ownerActive) StopAllRoutines();
        OnDisable();
    }
}

void Component::Invoke(std::string name, float seconds, std::function<void()> fn) {
    Scheduler::Current().Invoke(this, std::move(name), seconds, std::move(fn));
}

void Component::InvokeRepeating(std::string name, float seconds, float repeatSeconds, std::function<void()> fn) {
    Scheduler::Current().Invoke(this, std::move(name), seconds, std::move(fn), repeatSeconds);
}

void Component::CancelInvoke(const std::string& name) {
    if (auto* s = Scheduler::Find()) s->CancelInvoke(this, name);
}

void Component::CancelInvoke() {
    if (auto* s = Scheduler::Find()) s->CancelInvoke(this);
}

bool Component::IsInvoking(const std::string& name) const {
    auto* s = Scheduler::Find();
    return s && s->IsInvoking(this, name);
}

RoutineId Component::StartRoutine(Routine routine) {
    // The enabled flag is not asked: a disabled component on an active object may start routines.
    if (!owner_ || !owner_->ActiveInHierarchy() || IsDestroyed()) {
        Log::Warning("Routine not started: " + (owner_ ? owner_->Name() : std::string("?")) + " is inactive");
        return 0;
    }
    return Scheduler::Current().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineId id) {
    if (auto* s = Scheduler::Find()) s->Stop(id);
}

void Component::StopAllRoutines() {
    if (auto* s = Scheduler::Find()) s->StopAll(this);
}

void Component::Teardown() {
    if (IsDestroyed() || tearingDown_) return;
    // Set first, so a Refresh or second Teardown from inside the hooks does nothing.
    tearingDown_ = true;
    if (running_) {
        running_ = false;
        OnDisable();
    }
    if (awoken_) OnDestroy();
    // After the hooks, so that whatever they scheduled is dropped too.
    CancelInvoke();
    StopAllRoutines();
    owner_->GetWorld().Unregister(this);
    MarkDestroyed();
}

} // namespace eng
