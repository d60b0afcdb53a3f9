/*
 * Checks that handlers can be removed while their event is being raised, that a handler added with
 * an owner ends with that object, and that tasks posted from another thread wait for the next
 * runtime step.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/MainThread.h"
#include "engine/core/Runtime.h"
#include "engine/events/Event.h"
#include "engine/objects/GameObject.h"

TEST(Event, HandlersMayRemoveThemselvesAndOthersWhileRaised) {
    eng::Event<int> event;
    std::vector<std::string> calls;
    // Both tokens are declared ahead of the handlers because the first lambda captures them by
    // reference. Their real values are in place before the first Raise.
    eng::Event<int>::Token second = 0;
    eng::Event<int>::Token first = 0;
    first = event.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.Remove(first);
        event.Remove(second);
    });
    second = event.Add([&](int) { calls.push_back("second"); });
    event.Add([&](int v) { calls.push_back("third " + std::to_string(v)); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "third 1", "third 2"}));
    EXPECT_FALSE(event.Remove(first));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, AnOwnedHandlerEndsWithItsOwner) {
    eng::Runtime runtime;
    eng::Event<> event;
    auto* owner = eng::GameObject::Create("Owner");
    int calls = 0;
    event.Add(owner, [&] { ++calls; });
    event.Raise();
    eng::Destroy(owner);
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.Count(), 0u);
}

TEST(MainThread, TasksFromOtherThreadsRunAtTheNextStepInOrder) {
    eng::Runtime runtime;
    std::vector<int> order;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) eng::MainThread::Post([&order, i] { order.push_back(i); });
    });
    // Joining first means all three posts are complete, so an empty list proves that posting alone
    // runs nothing.
    worker.join();
    EXPECT_TRUE(order.empty());
    runtime.Step(0.016f);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}
