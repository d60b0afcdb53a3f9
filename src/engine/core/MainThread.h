#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

// The main thread's task queue. Any thread may Post; the runtime runs the posted tasks, in order, at the start
// of each frame. Platform services and HTTP finish their work through it, so game code only ever runs on the
// main thread.
class MainThread {
public:
    using Task = std::function<void()>;

    // Thread-safe. Wakes a sleeping window loop (see SetWakeHandler).
    static void Post(Task task);
    // Runs the tasks posted so far (tasks posted while draining wait for the next frame). Main thread only.
    static void Drain();
    static bool HasPending();
    // Called (on the posting thread) after each Post; the window back end uses it to end its wait for input.
    static void SetWakeHandler(std::function<void()> wake);
    // Drops every pending task (a new runtime starts with an empty queue).
    static void Clear();

private:
    static std::mutex& Mutex();
    static std::vector<Task>& Queue();
    static std::function<void()>& WakeHandler();
};

} // namespace eng
