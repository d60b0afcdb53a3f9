#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

// A few threads of its own that run posted jobs in the order they came. For a burst of small jobs (the pictures
// of a new level) where a thread for each would crowd out the main thread on a busy machine. The threads start
// with the first job; the pool waits for every posted job when it goes.
class WorkerPool {
public:
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Post(std::function<void()> job);

    // Half the machine's cores, at least one and at most `most`.
    static int HalfTheCores(int most);

private:
    void Work();

    const int size_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace eng
