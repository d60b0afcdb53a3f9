#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/MainThread.h"
#include "engine/objects/Object.h"
#include "engine/routines/Routine.h"

namespace eng {

// A result that arrives later on the main thread; a routine can `co_await` it (it resumes on a later frame).
template <class T>
class Pending {
public:
    Pending() : state_(std::make_shared<State>()) {}

    // Main thread only.
    void Resolve(T value) {
        state_->value = std::move(value);
        state_->done = true;
    }
    bool IsDone() const { return state_->done; }
    // The value once done (empty before).
    const std::optional<T>& Value() const { return state_->value; }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        WaitUntil wait([state = state_] { return state->done; });
        wait.await_suspend(h);
    }
    T await_resume() const { return *state_->value; }

private:
    struct State {
        bool done = false;
        std::optional<T> value;
    };
    std::shared_ptr<State> state_;
};

// Platform tasks (sign-in, remote configuration, HTTP): work that finishes on the main thread, where its callback
// is dropped when the owner (a scene object or component) is gone by then, so a closed scene is never called back.
class Tasks {
public:
    // Posts `fn` to the main thread; it is dropped if `owner` (when given) is destroyed before it runs.
    static void PostFor(const Object* owner, std::function<void()> fn);

    // Runs `work` on a worker thread, then `done(result)` on the main thread unless `owner` is gone.
    template <class R>
    static void Run(const Object* owner, std::function<R()> work, std::function<void(R)> done) {
        const bool owned = owner != nullptr;
        std::weak_ptr<const void> life = owned ? owner->LifeToken() : std::weak_ptr<const void>{};
        StartWorker([owned, life, work = std::move(work), done = std::move(done)]() mutable {
            auto result = std::make_shared<R>(work());
            MainThread::Post([owned, life, result, done = std::move(done)] {
                if (owned && life.expired()) return;
                if (done) done(std::move(*result));
            });
        });
    }

    // The same, as a result a routine awaits. Never resolved when the owner is gone (its routines stop anyway).
    template <class R>
    static Pending<R> Run(const Object* owner, std::function<R()> work) {
        Pending<R> pending;
        Run<R>(owner, std::move(work), [pending](R result) mutable { pending.Resolve(std::move(result)); });
        return pending;
    }

    // Waits for every worker started so far (shutting down, tests).
    static void WaitAll();

private:
    static void StartWorker(std::function<void()> job);
};

} // namespace eng
