/*
 * Records in a routine's promise what it waits for; the scheduler reads that record later to
 * decide when to resume it. The awaitables here all end in SetWait, and awaiting a child routine
 * becomes a wait on a condition that asks whether the child still runs.
 */
#include "engine/routines/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/routines/Scheduler.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

void SetWait(Routine::Handle h, Routine::Wait::Kind kind, double at = 0.0, std::function<bool()> until = {}) {
    auto& wait = h.promise().wait;
    wait.kind = kind;
    wait.at = at;
    wait.frame = Time::FrameCount();
    wait.until = std::move(until);
}

} // namespace

void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine ended by an error: ") + e.what());
    } catch (...) {
        Log::Error("Routine ended by an unknown error");
    }
}

void Routine::ChildAwaiter::await_suspend(Handle parent) {
    Scheduler& scheduler = Scheduler::Current();
    // Start runs the child up to its first wait before returning. If it ends there the id is 0,
    // which no entry carries, so the parent goes on in a later frame.
    const RoutineId id = scheduler.Start(std::move(child), parent.promise().owner);
    SetWait(parent, Wait::Kind::Until, 0.0, [id] { return !Scheduler::Current().IsRunning(id); });
}

void NextFrame::await_suspend(Routine::Handle h) const { SetWait(h, Routine::Wait::Kind::Frame); }

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    SetWait(h, Routine::Wait::Kind::Scaled, Time::ScaledTime() + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    SetWait(h, Routine::Wait::Kind::Unscaled, Time::UnscaledTime() + seconds);
}

void WaitUntil::await_suspend(Routine::Handle h) { SetWait(h, Routine::Wait::Kind::Until, 0.0, std::move(condition)); }

} // namespace eng
