#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace eng {

class Component;

// A frame-stepped routine: a C++20 coroutine the scheduler resumes when what it awaits is due.
//
//     eng::Routine Blink() {
//         co_await eng::WaitForSeconds(0.8f);   // scaled time
//         co_await eng::NextFrame();
//         co_await eng::WaitUntil([this] { return done; });
//         co_await Other();                     // runs another routine to its end
//     }
//     StartRoutine(Blink());
//
// A wait always ends on a later frame than the one it began in, so a routine never resumes inside the call that
// started it. A routine runs at once up to its first wait when started.
class Routine {
public:
    struct Wait {
        enum class Kind { Frame, Scaled, Unscaled, Until };
        Kind kind = Kind::Frame;
        double at = 0.0;        // Scaled / Unscaled: due time
        int64_t frame = 0;      // the frame the wait began in
        std::function<bool()> until;
    };

    struct promise_type {
        Wait wait;
        Component* owner = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // An error inside a routine is logged and ends that routine; the game goes on.
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine frame over (to the scheduler).
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine inside a routine starts it (for the same owner) and waits until it has ended.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.Valid(); }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}
};
inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

// Identifies a started routine, for StopRoutine; 0 is none.
using RoutineId = uint64_t;

// The things a routine can await. Each only works inside an eng::Routine.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Seconds of scaled time (stops while the time scale is 0).
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Seconds of unscaled time (runs while play is paused).
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Until the condition holds; it is checked once per frame.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// While the condition holds.
struct WaitWhile : WaitUntil {
    explicit WaitWhile(std::function<bool()> c) : WaitUntil([c = std::move(c)] { return !c(); }) {}
};

} // namespace eng
