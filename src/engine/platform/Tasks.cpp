/*
 * Hands callbacks to the main thread and runs jobs on detached threads, one for each job. As no
 * handle to a thread is kept, a shared count under a mutex records the jobs still running;
 * StartWorker raises it and the worker lowers it, which lets WaitAll sleep until it reaches zero.
 */
#include "engine/platform/Tasks.h"

#include <exception>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"

namespace eng {
namespace {

// Workers run detached; a count lets WaitAll wait for them.
struct Workers {
    std::mutex mutex;
    std::condition_variable idle;
    int running = 0;
};

Workers& TheWorkers() {
    static Workers* workers = new Workers;  // never destroyed: a worker may still finish during exit
    return *workers;
}

} // namespace

void Tasks::PostFor(const Object* owner, std::function<void()> fn) {
    const bool owned = owner != nullptr;
    std::weak_ptr<const void> life = owned ? owner->LifeToken() : std::weak_ptr<const void>{};
    MainThread::Post([owned, life, fn = std::move(fn)] {
        // An empty token also reads as expired, so owned tells a call without owner from one whose
        // owner is gone.
        if (owned && life.expired()) return;
        if (fn) fn();
    });
}

void Tasks::StartWorker(std::function<void()> job) {
    Workers& workers = TheWorkers();
    {
        // Counted before the thread starts, so a WaitAll right after this call cannot miss the
        // job.
        std::lock_guard lock(workers.mutex);
        ++workers.running;
    }
    std::thread([&workers, job = std::move(job)] {
        try {
            job();
        } catch (const std::exception& e) {
            Log::Error(std::string("Platform task failed: ") + e.what());
        } catch (...) {
            Log::Error("Platform task failed");
        }
        std::lock_guard lock(workers.mutex);
        if (--workers.running == 0) workers.idle.notify_all();
    }).detach();
}

void Tasks::WaitAll() {
    Workers& workers = TheWorkers();
    std::unique_lock lock(workers.mutex);
    workers.idle.wait(lock, [&] { return workers.running == 0; });
}

} // namespace eng
