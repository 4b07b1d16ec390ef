/*
 * Covers the two ways work crosses threads: SdkThread runs delayed tasks away from the caller, on
 * a clock the caller passes to Pump, and ActionQueue gathers tasks for whichever thread drains it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "sdk/ActionQueue.h"
#include "sdk/SdkThread.h"

namespace {

TEST(SdkThreadTest, WorkRunsOnTheSdkThreadWhenDueInOrderAndBeforePumpReturns) {
    sdk::SdkThread& t = sdk::SdkThread::Get();
    t.Reset();
    // Sets the clock to 100, so the delays below fall due at 100.5 and 100.2.
    t.Pump(100);
    const auto main = std::this_thread::get_id();
    std::vector<int> order;
    std::atomic<bool> offMain{true};
    auto note = [&](int n) {
        return [&, n] {
            // A plain vector is enough because the main thread reads it only after Pump has
            // returned.
            order.push_back(n);
            offMain = offMain && std::this_thread::get_id() != main;
        };
    };
    t.Post(0.5, note(3));
    t.Post(0.2, note(1));
    t.Post(0.2, note(2));
    t.Pump(100.1);
    EXPECT_TRUE(order.empty());
    t.Pump(100.3);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    t.Pump(101);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(offMain);
    EXPECT_EQ(t.Pending(), 0u);
}

TEST(SdkThreadTest, AMainThreadQueueTakesWorkFromAnyThreadAndDrainsItAllOldestFirst) {
    sdk::ActionQueue q;
    std::vector<int> ran;
    std::thread other([&] {
        for (int i = 0; i < 100; ++i) q.Enqueue([&ran, i] { ran.push_back(i); });
    });
    other.join();
    // Work queued while draining runs in the same drain.
    q.Enqueue([&] { q.Enqueue([&] { ran.push_back(1000); }); });
    // 100 tasks, the outer one and the one it queues; the outer one records nothing, hence 101
    // entries.
    EXPECT_EQ(q.Drain(), 102);
    ASSERT_EQ(ran.size(), 101u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(ran[i], i);
    EXPECT_EQ(ran.back(), 1000);
    EXPECT_EQ(q.Size(), 0u);
}

}  // namespace
