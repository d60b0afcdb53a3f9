#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/platform/WorkerPool.h"

namespace {

// Every job posted runs off the calling thread, no more at once than the pool's size, and in the order posted
// when there is one thread; the pool waits for them all when it goes.
TEST(WorkerPool, RunsEveryJobOnAtMostItsThreads) {
    for (int size : {1, 3}) {
        std::atomic<int> running = 0, most = 0;
        std::mutex mutex;
        std::vector<int> order;
        bool onCaller = false;
        const auto caller = std::this_thread::get_id();
        {
            eng::WorkerPool pool(size);
            for (int job = 0; job < 64; ++job) {
                pool.Post([&, job] {
                    const int now = ++running;
                    int seen = most.load();
                    while (now > seen && !most.compare_exchange_weak(seen, now)) {
                    }
                    std::this_thread::yield();
                    std::lock_guard lock(mutex);
                    order.push_back(job);
                    onCaller = onCaller || std::this_thread::get_id() == caller;
                    --running;
                });
            }
        }
        EXPECT_EQ(order.size(), 64u) << size;
        EXPECT_LE(most.load(), size);
        EXPECT_FALSE(onCaller);
        if (size == 1) {
            EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
        }
    }
}

} // namespace
