/*
 * Exercises dispatch queues, groups, operation queues, timers and the main run loop, for order,
 * for lifetime and for the time at which work runs. Blocks for the main queue run when the test
 * turns the loop, while other queues have threads of their own. Time is the simulated clock:
 * `advance` moves it and runs what falls due, whereas stepping the clock directly runs nothing on
 * the main loop by itself. Work often captures locals by reference, so a test must see it finished
 * before it returns.
 */
#include "Platform/Foundation/DispatchGroup.h"
#include "Platform/Foundation/OperationQueue.h"
#include "Platform/Foundation/Timer.h"

#include "support/Concurrency.h"

#include <gmock/gmock.h>

#include <atomic>
#include <future>

namespace platform {
namespace {

using testing::ElementsAre;

// Shared by all the tests here, so work left behind by one would run in the next.
RunLoop& loop = RunLoop::main();

TEST(QueueThreads, SerialQueueKeepsOrderAndOutlivesItsOwner) {
    std::vector<int> order;
    auto queue = make<DispatchQueue>("serial");
    // Pushing without a lock relies on the queue running one block at a time. A block on the main
    // thread would record -1, which the two checks at the end would catch.
    for (int i = 0; i < 500; ++i)
        queue->async([&, i] { order.push_back(isMainThread() ? -1 : i); });
    // The blocks still waiting must run although the last outside reference to their queue has
    // gone.
    queue.reset();
    loop.runUntilIdle();
    ASSERT_EQ(order.size(), 500u);
    EXPECT_EQ(order.front(), 0);
    EXPECT_TRUE(std::ranges::is_sorted(order));
}

TEST(QueueThreads, ConcurrentBlocksOverlapButBarriersRunAlone) {
    const auto queue = make<DispatchQueue>("concurrent", DispatchQueue::Kind::concurrent);
    std::promise<void> secondHasRun;
    // Waits for the block added after it, so this would hang for good if the two could not
    // overlap.
    queue->async([&] { secondHasRun.get_future().wait(); });
    queue->async([&] { secondHasRun.set_value(); });

    std::atomic<int> finished = 0;
    // Needs no lock, as only barriers write to it. `finished` is atomic because the ordinary
    // blocks overlap.
    std::vector<int> seenByBarriers;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 100; ++i)
            queue->async([&] { ++finished; });
        queue->async([&] { seenByBarriers.push_back(finished); }, DispatchQueue::Flags::barrier);
    }
    // Comes after the last barrier, so all three have run: each saw every block added before it
    // and none added later.
    queue->sync([&] { EXPECT_THAT(seenByBarriers, ElementsAre(100, 200, 300)); });
    loop.runUntilIdle();
}

TEST(QueueThreads, IdleMeansWorkHasStoppedHoppingBetweenQueues) {
    int hops = 0;
    // Changes sides at each call, from the main queue to a global one and back. At any moment at
    // most one queue has work, so a loop that looked only at its own would call itself idle too
    // early.
    const Block hop = [&] {
        if (++hops < 50)
            (isMainThread() ? DispatchQueue::global() : DispatchQueue::main()).async(hop);
    };
    hop();
    loop.runUntilIdle();
    EXPECT_EQ(hops, 50);
}

TEST(QueueThreads, GroupNotifiesInOrderOnceEmpty) {
    const auto group = make<DispatchGroup>();
    std::vector<int> order;
    group->enter();
    group->enter();
    for (const int i : {1, 2})
        group->notify(DispatchQueue::main(), [&, i] { order.push_back(i); });
    // Two entries less one leaves the group occupied, so no block may run yet.
    group->leave();
    loop.runUntilIdle();
    EXPECT_TRUE(order.empty());

    support::onAnotherThread([&] { group->leave(); });
    // Added after the last leave, yet it still has to run behind the two that were waiting.
    group->notify(DispatchQueue::main(), [&] { order.push_back(3); });
    loop.runUntilIdle();
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
}

TEST(QueueThreads, OperationQueueRunsItsWorkInOrderEvenAfterRelease) {
    auto queue = make<OperationQueue>("operations");
    std::promise<void> started, mayFinish;
    std::vector<int> done;
    queue->addOperation([&] {
        started.set_value();
        mayFinish.get_future().wait();
        done.push_back(1);
    });
    queue->addOperation([&] { done.push_back(2); });
    // Makes sure that the first operation is running when the queue is released. It is held until
    // `mayFinish` is set, so the second is certainly still waiting.
    started.get_future().wait();
    queue.reset();
    mayFinish.set_value();
    loop.runUntilIdle();
    EXPECT_THAT(done, ElementsAre(1, 2));
}

TEST(QueueMisuse, StopsTheProcessRatherThanHanging) {
    // The main thread would be waiting for itself. Each of these runs in a child process, whose
    // error output has to contain the given text.
    EXPECT_DEATH(DispatchQueue::main().sync([] {}), "cannot wait for the main queue");
    EXPECT_DEATH(make<DispatchGroup>()->leave(), "left more often");
}

TEST(Timers, FireAtTheirOwnTimesUnlessCancelled) {
    const TimeInterval start = Clock::now();
    std::vector<TimeInterval> times;
    const Block record = [&] { times.push_back(Clock::now() - start); };
    const Subscription late = scheduleTimer(3, record);
    Subscription cancelled;
    // At 1 it records the time, cancels the other timer due at that same moment and asks for
    // another record at 1 + 0.5 = 1.5.
    const Subscription early = scheduleTimer(1, [&] {
        record();
        cancelled.cancel();
        DispatchQueue::main().asyncAfter(0.5, record);
    });
    cancelled = scheduleTimer(1, record);

    // Moves past 1 and 1.5 in one go. Each block still sees its own due time and not the 2 at
    // which the advance ends.
    loop.advance(2);
    EXPECT_THAT(times, ElementsAre(1, 1.5));
    EXPECT_EQ(loop.nextWorkTime(), start + 3);
    loop.advance(1);
    EXPECT_THAT(times, ElementsAre(1, 1.5, 3));
    EXPECT_EQ(loop.nextWorkTime(), std::nullopt);
}

TEST(Timers, RepeatWithoutDriftSkipMissedTurnsAndCanEndThemselves) {
    int count = 0;
    Subscription timer = scheduleRepeatingTimer(0.1, [&] {
        if (++count == 103)
            timer.cancel();
    });
    // 600 frames of 1/60 second make 10 seconds, and so 100 turns of 0.1. The frames do not line
    // up with the turns, so a timer that counted from the frame on which it fired would fall
    // behind.
    for (int frame = 0; frame < 600; ++frame)
        loop.advance(1.0 / 60);
    EXPECT_EQ(count, 100);

    // Jumps over some 50 turns without running the loop. They are made up for by a single one, the
    // 101st.
    Clock::stepTo(Clock::now() + 5.05);
    loop.runUntilIdle();
    EXPECT_EQ(count, 101);
    // There is time for 100 more turns, but the block cancels its own timer at the 103rd.
    loop.advance(10);
    EXPECT_EQ(count, 103);
}

// The main thread only waits here, turning no run loop, so whatever runs the blocks is the queue's own.
TEST(QueueThreads, AQueueOtherThanTheMainOneTimesItsOwnDelayedWork) {
    const auto queue = make<DispatchQueue>("timed");
    const auto hasRun = [](std::future<bool>& ran) {
        // The limit is in real time, so that a block that never runs fails the test instead of
        // hanging it. `get` would wait without limit and is reached only when the result is ready.
        return ran.wait_for(std::chrono::seconds(20)) == std::future_status::ready && ran.get();
    };

    std::promise<bool> atOnce;
    std::future<bool> ranAtOnce = atOnce.get_future();
    queue->asyncAfter(0, [&] { atOnce.set_value(!isMainThread()); });
    EXPECT_TRUE(hasRun(ranAtOnce));

    std::promise<bool> later;
    std::future<bool> ranLater = later.get_future();
    const TimeInterval start = Clock::now();
    queue->asyncAfter(0.5, [&] { later.set_value(Clock::now() >= start + 0.5); });
    Clock::stepTo(start + 0.4);
    // Gives the queue a chance to run anything it wrongly believes to be due at 0.4.
    queue->sync([] {});
    EXPECT_EQ(ranLater.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    Clock::stepTo(start + 0.6);
    EXPECT_TRUE(hasRun(ranLater));
    loop.runUntilIdle();
}

// A stepped run stops the clock at each background block's own time too, and lets it finish before the
// main loop's later work, so that runs repeat. One block is timed from the queue's own thread.
TEST(QueueThreads, SteppingRunsABackgroundQueuesDelayedWorkAtItsOwnTime) {
    const auto queue = make<DispatchQueue>("stepped");
    const TimeInterval start = Clock::now();
    // Written on the queue's thread and read on the main one.
    std::atomic<TimeInterval> firstRanAt = 0, lastRanAt = 0;
    TimeInterval seenByMainTimer = 0;
    queue->asyncAfter(0.5, [&] { firstRanAt = Clock::now() - start; });
    // The second delay counts from the moment the first block runs: 0.25 + 0.5 = 0.75.
    queue->asyncAfter(0.25, [&] { queue->asyncAfter(0.5, [&] { lastRanAt = Clock::now() - start; }); });
    // Due after the queue's block at 0.5. It would see 0 if the loop went on without waiting for
    // that block.
    const Subscription timer = scheduleTimer(0.7, [&] { seenByMainTimer = firstRanAt; });

    loop.advance(1);
    EXPECT_DOUBLE_EQ(firstRanAt, 0.5);
    EXPECT_DOUBLE_EQ(seenByMainTimer, 0.5);
    EXPECT_DOUBLE_EQ(lastRanAt, 0.75);
}

TEST(RunLoop, WorkAddedDuringATurnWaitsForTheNext) {
    int runs = 0;
    // The block adds one post and one timer that is due at once. Neither may run in the same turn,
    // or work that keeps adding work would never let the turn end.
    loop.post([&] {
        loop.post([&] { ++runs; });
        scheduleTimer(0, [&] { ++runs; }).detach();
    });
    EXPECT_TRUE(loop.runReadyWork());
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(loop.runReadyWork());
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(loop.runReadyWork());
}

} // namespace
} // namespace platform
