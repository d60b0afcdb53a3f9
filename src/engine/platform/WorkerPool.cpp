/*
 * Feeds posted jobs through one queue to threads that Post adds as the backlog grows. One mutex
 * guards the queue and the stop flag; the destructor raises the flag, wakes the threads and joins
 * them, and each leaves only when the queue is empty.
 */
#include "engine/platform/WorkerPool.h"

#include <algorithm>
#include <utility>

namespace eng {

WorkerPool::WorkerPool(int threads) : size_(std::max(1, threads)) {}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        // A thread more while there are fewer than jobs waiting (and than the pool's size).
        if (static_cast<int>(threads_.size()) < size_ && threads_.size() < jobs_.size()) {
            threads_.emplace_back(&WorkerPool::Work, this);
        }
    }
    wake_.notify_one();
}

int WorkerPool::HalfTheCores(int most) {
    // hardware_concurrency may give 0, which becomes 1; 8 cores with most 3 give 4, cut to 3.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, std::max(1, most));
}

void WorkerPool::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, and every job is done
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // Released while the job runs, so other threads can take jobs and the job itself can post
        // more.
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace eng
