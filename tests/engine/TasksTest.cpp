/*
 * Checks that work started in the background hands its result back during a step of the runtime,
 * either to a callback or to a waiting routine.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Tasks.h"

namespace {

class Waiter : public eng::Component {
public:
    int result = 0;
    eng::Routine Fetch() {
        // Run without a callback gives something to await; the routine goes on with the returned
        // value.
        result = co_await eng::Tasks::Run<int>(this, [] { return 42; });
    }
};

TEST(Tasks, CallbacksRunOnTheMainThreadAndAreDroppedWhenTheOwnerIsGone) {
    eng::Runtime runtime;
    auto* kept = eng::GameObject::Create("Kept");
    auto* gone = eng::GameObject::Create("Gone");
    std::vector<std::string> calls;
    eng::Tasks::Run<int>(kept, [] { return 7; }, [&](int v) { calls.push_back("kept " + std::to_string(v)); });
    eng::Tasks::Run<int>(gone, [] { return 8; }, [&](int) { calls.push_back("gone"); });
    eng::Tasks::PostFor(gone, [&] { calls.push_back("posted gone"); });
    eng::Tasks::PostFor(nullptr, [&] { calls.push_back("posted"); });
    eng::Tasks::WaitAll();
    // WaitAll waits for the work but delivers nothing; callbacks stay queued until the next step.
    EXPECT_TRUE(calls.empty());  // nothing runs off the main thread
    // Destroyed after its work finished but before delivery, so both of its queued callbacks must
    // be dropped.
    eng::Destroy(gone);
    runtime.Step(0.016f);
    // Delivery order between finished work and posted calls is not part of the test, so the
    // entries are sorted first.
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"kept 7", "posted"}));
}

TEST(Tasks, ARoutineAwaitsAResult) {
    eng::Runtime runtime;
    auto* waiter = eng::GameObject::Create("W")->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->Fetch());
    eng::Tasks::WaitAll();
    runtime.Step(0.016f);  // the result arrives
    runtime.Step(0.016f);  // the routine resumes
    EXPECT_EQ(waiter->result, 42);
}

} // namespace
