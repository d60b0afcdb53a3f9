/*
 * Keeps delayed calls and started routines in two lists and moves them forward in Step: due calls
 * run first, due routines resume next, and dead entries are removed last. Cancelling and stopping
 * only set flags, so code run from Step can do both while the lists are walked. Routine frames are
 * destroyed in Prune alone, which passes over those still being resumed.
 */
#include "engine/routines/Scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/Runtime.h"
#include "engine/time/Time.h"

namespace eng {
namespace {
// Frame times add up in floats; a due time reached within this margin counts as reached.
constexpr double kDueMargin = 1e-6;
} // namespace

Scheduler::~Scheduler() { Clear(); }

Scheduler& Scheduler::Current() { return Runtime::Current().GetScheduler(); }

Scheduler* Scheduler::Find() { return Runtime::HasCurrent() ? &Runtime::Current().GetScheduler() : nullptr; }

void Scheduler::Invoke(Component* owner, std::string name, float seconds, std::function<void()> fn,
                       float repeatSeconds, bool unscaled) {
    if (!fn || (owner && owner->IsDestroyed())) return;
    const double now = unscaled ? Time::UnscaledTime() : Time::ScaledTime();
    // The owner is stored twice: as a reference that tells when it is gone, and as a plain pointer
    // that is only compared, never followed. The current frame is stored too, so a call with zero
    // delay still waits for a later frame.
    calls_.push_back(std::make_shared<Call>(Call{++lastOrder_, owner, owner, std::move(name),
                                                 now + std::max(0.0f, seconds), std::max(0.0f, repeatSeconds),
                                                 unscaled, Time::FrameCount(), std::move(fn)}));
}

void Scheduler::CancelInvoke(const Component* owner, const std::optional<std::string>& name) {
    for (auto& call : calls_)
        if (call->key == owner && (!name || call->name == *name)) call->cancelled = true;
}

bool Scheduler::IsInvoking(const Component* owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const auto& call) {
        return call->key == owner && call->name == name && !call->cancelled && !call->owner.IsGone();
    });
}

RoutineId Scheduler::Start(Routine routine, Component* owner) {
    if (!routine.Valid() || (owner && owner->IsDestroyed())) return 0;
    auto entry = std::make_shared<Running>(Running{++lastId_, owner, owner, routine.Release()});
    entry->handle.promise().owner = owner;
    // Listed before the first resume, so the routine can already be found and stopped while its
    // first part runs.
    routines_.push_back(entry);
    if (!Resume(entry->handle)) {
        entry->stopped = true;
        return 0;
    }
    return entry->id;
}

void Scheduler::Stop(RoutineId id) {
    for (auto& r : routines_)
        if (r->id == id) r->stopped = true;
}

void Scheduler::StopAll(const Component* owner) {
    for (auto& r : routines_)
        if (r->key == owner) r->stopped = true;
}

bool Scheduler::IsRunning(RoutineId id) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const auto& r) { return r->id == id && !r->stopped && !r->owner.IsGone(); });
}

size_t Scheduler::RoutineCount() const {
    return std::count_if(routines_.begin(), routines_.end(),
                         [](const auto& r) { return !r->stopped && !r->owner.IsGone(); });
}

void Scheduler::Step() {
    RunCalls();
    ResumeRoutines();
    Prune();
}

void Scheduler::RunCalls() {
    const int64_t frame = Time::FrameCount();
    std::vector<std::shared_ptr<Call>> due;
    // Due calls are gathered first because a running call may append to calls_, which would upset
    // this loop.
    for (const auto& call : calls_) {
        if (call->cancelled || call->owner.IsGone() || call->frame >= frame) continue;
        const double now = call->unscaled ? Time::UnscaledTime() : Time::ScaledTime();
        if (now + kDueMargin >= call->due) due.push_back(call);
    }
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a->due != b->due ? a->due < b->due : a->order < b->order;
    });
    for (const auto& call : due) {
        // An earlier call of this frame may have cancelled it or destroyed its owner.
        if (call->cancelled || call->owner.IsGone()) continue;
        // Settled before fn runs, so a call can cancel its own repeats. The next time counts from
        // the old due time, not from now: due at 1.0 with repeat 0.5 and run at 1.1, it is next
        // due at 1.5.
        if (call->repeat > 0.0f) {
            call->due += call->repeat;
            call->frame = frame;
        } else {
            call->cancelled = true;
        }
        call->fn();
    }
}

void Scheduler::ResumeRoutines() {
    // A copy, since a resumed routine may start others and grow routines_; those have already run
    // to their first wait and are not in it.
    const auto frame = routines_;
    for (const auto& r : frame) {
        // The flags are tested before the handle is touched, because the frame of a stopped entry
        // may already be destroyed.
        if (r->stopped || r->owner.IsGone() || !IsDue(r->handle.promise().wait)) continue;
        if (!Resume(r->handle)) r->stopped = true;
    }
}

bool Scheduler::Resume(Routine::Handle handle) {
    resuming_.push_back(handle);
    handle.resume();
    resuming_.pop_back();
    return !handle.done();
}

bool Scheduler::IsDue(const Routine::Wait& wait) {
    // Tested first, so a condition is not called in the frame its wait began.
    if (Time::FrameCount() <= wait.frame) return false;
    switch (wait.kind) {
    case Routine::Wait::Kind::Frame: return true;
    case Routine::Wait::Kind::Scaled: return Time::ScaledTime() + kDueMargin >= wait.at;
    case Routine::Wait::Kind::Unscaled: return Time::UnscaledTime() + kDueMargin >= wait.at;
    case Routine::Wait::Kind::Until: return !wait.until || wait.until();
    }
    return true;
}

void Scheduler::Prune() {
    std::erase_if(calls_, [](const auto& call) { return call->cancelled || call->owner.IsGone(); });
    std::vector<Routine::Handle> ended;
    std::erase_if(routines_, [&](const auto& r) {
        if (!r->stopped && !r->owner.IsGone()) return false;
        if (std::find(resuming_.begin(), resuming_.end(), r->handle) != resuming_.end()) return false;
        ended.push_back(r->handle);
        return true;
    });
    // Destroying a frame runs its locals' destructors, which may start or stop routines: do it last.
    for (auto handle : ended) handle.destroy();
}

std::optional<double> Scheduler::SecondsUntilDue() const {
    double soonest = std::numeric_limits<double>::infinity();
    auto consider = [&](bool unscaled, double at) {
        if (unscaled) {
            soonest = std::min(soonest, std::max(0.0, at - Time::UnscaledTime()));
        } else if (Time::TimeScale() > 0.0f) {
            // Turns scaled time into real seconds: 3 scaled seconds left at time scale 2 are 1.5.
            // At scale 0 the entry is left out, as it cannot come due.
            soonest = std::min(soonest, std::max(0.0, (at - Time::ScaledTime()) / Time::TimeScale()));
        }
    };
    for (const auto& call : calls_)
        if (!call->cancelled && !call->owner.IsGone()) consider(call->unscaled, call->due);
    for (const auto& r : routines_) {
        if (r->stopped || r->owner.IsGone()) continue;
        const auto& wait = r->handle.promise().wait;
        switch (wait.kind) {
        case Routine::Wait::Kind::Scaled: consider(false, wait.at); break;
        case Routine::Wait::Kind::Unscaled: consider(true, wait.at); break;
        default: return 0.0;
        }
    }
    if (soonest == std::numeric_limits<double>::infinity()) return std::nullopt;
    return soonest;
}

void Scheduler::Clear() {
    calls_.clear();
    // Calls go at once, but a routine that itself called this keeps its frame until a later Prune
    // finds it no longer resuming.
    for (auto& r : routines_) r->stopped = true;
    Prune();
}

} // namespace eng
