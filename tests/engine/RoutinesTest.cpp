/*
 * Runs coroutines and named delayed calls through a runtime stepped by hand and checks the exact
 * frame in which each piece of work happens. One component supplies the coroutines and owns the
 * delayed calls, and both suites share the fixture that creates it. Time moves only when a test
 * calls Steps, at 0.1 s a step, so the expected frame numbers and due times can be counted by
 * hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"

namespace {

using Log = std::vector<std::string>;

class Host : public eng::Component {
public:
    Log* log = nullptr;

    // Each wait is followed by an entry holding the frame number, so a wait that ends one frame
    // early or late changes the log. The last wait is on another routine, which must finish before
    // this one goes on.
    eng::Routine Sequence() {
        log->push_back("begin");
        co_await eng::NextFrame();
        log->push_back("frame " + std::to_string(eng::Time::FrameCount()));
        co_await eng::WaitForSeconds(0.3f);
        log->push_back("scaled " + std::to_string(eng::Time::FrameCount()));
        co_await eng::WaitForSecondsRealtime(0.2f);
        log->push_back("realtime " + std::to_string(eng::Time::FrameCount()));
        co_await Child();
        log->push_back("after child " + std::to_string(eng::Time::FrameCount()));
    }
    eng::Routine Child() {
        co_await eng::WaitUntil([this] { return flag; });
        log->push_back("child " + std::to_string(eng::Time::FrameCount()));
    }
    // Counts once when started and once in each later step, so n steps add n + 1 to ticks.
    eng::Routine Forever() {
        for (;;) {
            ++ticks;
            co_await eng::NextFrame();
        }
    }
    eng::Routine Throws() {
        co_await eng::NextFrame();
        throw std::runtime_error("broken");
    }
    bool flag = false;
    int ticks = 0;
};

struct Fixture : ::testing::Test {
    eng::Runtime runtime;
    Log log;
    Host* host = nullptr;
    void SetUp() override {
        host = eng::GameObject::Create("Host")->AddComponent<Host>();
        host->log = &log;
    }
    void Steps(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) runtime.Step(dt);
    }
};

using Routines = Fixture;
using DelayedCalls = Fixture;

TEST_F(Routines, WaitsResumeOnLaterFramesInOrder) {
    host->StartRoutine(host->Sequence());
    EXPECT_EQ(log, (Log{"begin"}));  // runs at once up to its first wait
    Steps(1);                         // frame 1: the frame wait ends
    eng::Time::SetTimeScale(0.0f);
    Steps(5);                         // scaled time stands still
    EXPECT_EQ(log, (Log{"begin", "frame 1"}));
    eng::Time::SetTimeScale(1.0f);
    Steps(3);                         // frames 7..9: 0.3 s scaled
    Steps(2);                         // frames 10, 11: 0.2 s unscaled
    // The child started waiting in frame 11 with the flag still false. It sees the flag in frame
    // 12, and the parent goes on one frame after that.
    host->flag = true;
    Steps(3);
    EXPECT_EQ(log, (Log{"begin", "frame 1", "scaled 9", "realtime 11", "child 12", "after child 13"}));
    EXPECT_EQ(runtime.GetScheduler().RoutineCount(), 0u);
}

TEST_F(Routines, StopOneOrAllAndOnDeactivationOrDestroy) {
    const eng::RoutineId first = host->StartRoutine(host->Forever());
    host->StartRoutine(host->Forever());
    Steps(2);
    // Two starts plus two routines over two steps give 2 + 4 = 6. With one stopped, the next step
    // adds a single tick, making 7.
    EXPECT_EQ(host->ticks, 2 + 4);
    host->StopRoutine(first);
    Steps(1);
    EXPECT_EQ(host->ticks, 7);

    host->Owner()->SetActive(false);  // an inactive object's routines end
    host->Owner()->SetActive(true);
    Steps(2);
    EXPECT_EQ(host->ticks, 7);
    // Starting runs the body at once, so ticks is 8 here and the step below makes it 9.
    EXPECT_EQ(host->StartRoutine(host->Forever()), 1u + 2u);  // ids go on

    host->SetEnabled(false);  // disabling the component alone keeps them
    Steps(1);
    EXPECT_EQ(host->ticks, 9);
    eng::Destroy(host->Owner());
    Steps(2);
    EXPECT_EQ(runtime.GetScheduler().RoutineCount(), 0u);
}

TEST_F(Routines, AnErrorEndsOnlyThatRoutine) {
    host->StartRoutine(host->Throws());
    host->StartRoutine(host->Forever());
    Steps(3);
    EXPECT_EQ(runtime.GetScheduler().RoutineCount(), 1u);
    // One tick at the start and one for each of the three steps: the exception neither left Step
    // nor held up the other routine.
    EXPECT_EQ(host->ticks, 4);
}

TEST_F(Routines, RefusedOnAnInactiveObject) {
    host->Owner()->SetActive(false);
    // Id 0 means that nothing was started.
    EXPECT_EQ(host->StartRoutine(host->Forever()), 0u);
}

TEST_F(DelayedCalls, RunByDueTimeThenByOrderAndNeverInTheCallingFrame) {
    host->Invoke("late", 0.25f, [&] { log.push_back("late"); });
    host->Invoke("now", 0.0f, [&] { log.push_back("now"); });
    host->Invoke("early", 0.1f, [&] { log.push_back("early"); });
    host->Invoke("early2", 0.1f, [&] { log.push_back("early2"); });
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(host->IsInvoking("late"));
    Steps(1, 0.1f);
    // The zero delay was due first; the two equal due times keep the order of their Invoke calls.
    // The remaining call waits for the step that reaches 0.3 s, the first past 0.25 s.
    EXPECT_EQ(log, (Log{"now", "early", "early2"}));
    Steps(2, 0.1f);
    EXPECT_EQ(log.back(), "late");
    EXPECT_FALSE(host->IsInvoking("late"));
}

TEST_F(DelayedCalls, CancelByNameOrAllAndRepeat) {
    int repeats = 0;
    host->InvokeRepeating("tick", 0.1f, 0.2f, [&] { ++repeats; });
    host->Invoke("a", 0.1f, [&] { log.push_back("a"); });
    host->Invoke("b", 0.1f, [&] { log.push_back("b"); });
    host->CancelInvoke("a");
    EXPECT_FALSE(host->IsInvoking("a"));
    Steps(5, 0.1f);  // 0.1, 0.3, 0.5
    EXPECT_EQ(log, (Log{"b"}));
    EXPECT_EQ(repeats, 3);
    host->CancelInvoke();
    Steps(5, 0.1f);
    EXPECT_EQ(repeats, 3);
}

TEST_F(DelayedCalls, DroppedWhenTheOwnerIsDestroyed) {
    eng::Ref<Host> ref = host;
    host->Invoke("never", 0.1f, [&] { log.push_back("never"); });
    // Runs before the call below, which is due in the same step. Destroying the owner must
    // therefore drop calls that are already due, not just those of later frames.
    host->Invoke("self", 0.0f, [&] { eng::Destroy(host->Owner()); });
    host->Invoke("same frame", 0.0f, [&] { log.push_back("same frame"); });
    Steps(3);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(log.empty());
}

} // namespace
