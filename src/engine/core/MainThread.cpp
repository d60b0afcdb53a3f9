/*
 * Keeps a task queue and a wake handler behind one mutex, which is released before a task or the
 * handler runs, so both may call back into this class.
 */
#include "engine/core/MainThread.h"

namespace eng {

std::mutex& MainThread::Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<MainThread::Task>& MainThread::Queue() {
    static std::vector<Task> queue;
    return queue;
}

std::function<void()>& MainThread::WakeHandler() {
    static std::function<void()> wake;
    return wake;
}

void MainThread::Post(Task task) {
    std::function<void()> wake;
    {
        std::lock_guard lock(Mutex());
        Queue().push_back(std::move(task));
        wake = WakeHandler();
    }
    if (wake) wake();
}

void MainThread::Drain() {
    std::vector<Task> tasks;
    {
        std::lock_guard lock(Mutex());
        // The swap leaves an empty queue behind: tasks posted meanwhile land there and cannot
        // disturb the loop below.
        tasks.swap(Queue());
    }
    for (auto& task : tasks)
        if (task) task();
}

bool MainThread::HasPending() {
    std::lock_guard lock(Mutex());
    return !Queue().empty();
}

void MainThread::SetWakeHandler(std::function<void()> wake) {
    std::lock_guard lock(Mutex());
    WakeHandler() = std::move(wake);
}

void MainThread::Clear() {
    std::lock_guard lock(Mutex());
    Queue().clear();
}

} // namespace eng
