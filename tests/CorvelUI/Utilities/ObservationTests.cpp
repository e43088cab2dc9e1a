/*
 * Tests which thread queued work, observers and bindings run on, and how long they live. Journal
 * notes a letter for each run; `soFar` shows what ran at once, and `onceIdle` adds what was
 * waiting for the main loop. A binding runs its block on the main thread, at once for a trigger
 * fired there and later for one from elsewhere.
 */
#include "CorvelUI/Utilities/Dispatch/DeinitTriggeredClosure.h"
#include "CorvelUI/Utilities/Dispatch/Dispatch.h"
#include "CorvelUI/Utilities/Observation/ApplicationStateObserver.h"
#include "CorvelUI/Utilities/Observation/Binding.h"
#include "CorvelUI/Utilities/Observation/KeyValueObserver.h"
#include "CorvelUI/Utilities/Observation/NotificationObserver.h"
#include "Platform/UI/Application/ApplicationNotifications.h"

#include "support/Concurrency.h"
#include "support/ObservableNode.h"

#include <gmock/gmock.h>

#include <future>

namespace corvel {
namespace {

using support::ObservableNode;
using support::onAnotherThread;

/// Writes down what ran: the letter in upper case on the main thread, in lower case elsewhere.
class Journal : public testing::Test {
protected:
    // Callers pass an upper-case letter, since it is written unchanged on the main thread.
    // `notes_` has no lock, so read it only while no other thread can be writing.
    auto note(char letter) {
        return [this, letter](auto&&...) { notes_ += isMainThread() ? letter : char(std::tolower(letter)); };
    }
    std::string soFar() { return std::exchange(notes_, ""); }
    std::string onceIdle() {
        RunLoop::main().runUntilIdle();
        return soFar();
    }
    // A binding made on the main thread notes its letter at once, so call `soFar` first to see
    // only the triggered runs.
    Ref<Binding> bind(char letter, const Ref<Object>& object) {
        return make<Binding>(Binding::Triggers{BindingTrigger::keyValue(object, "number")}, note(letter));
    }

    NotificationCenter& center = NotificationCenter::defaultCenter();
    Ref<ObservableNode> node = make<ObservableNode>();

private:
    std::string notes_;
};
using DispatchThreads = Journal;
using ObserverThreads = Journal;
using BindingThreads = Journal;

TEST_F(DispatchThreads, RunsAtOnceOnlyOnTheMainThread) {
    dispatch_to_main_queue(note('A'));
    // Waiting for the main queue from the main thread would never end, so B has to run in place.
    // From the global queue the call does wait, which puts D before e.
    dispatch_sync_main_queue(note('B'));
    onAnotherThread([&] { dispatch_to_main_queue(note('C')); });
    EXPECT_EQ(soFar(), "AB");

    DispatchQueue::global().async([&] {
        dispatch_sync_main_queue(note('D'));
        note('E')();
    });
    EXPECT_EQ(onceIdle(), "CDe");
}

TEST_F(DispatchThreads, DelayedWorkIsNeverInlineAndRunsOnItsQueue) {
    dispatch_after(0.5, DispatchQueue::global(), note('B'));
    // Even a delay of 0 leaves A for the loop to run.
    dispatch_after_main_queue(0, note('A'));
    EXPECT_EQ(soFar(), "");
    RunLoop::main().advance(0.49);
    EXPECT_EQ(soFar(), "A");
    RunLoop::main().advance(0.01);
    EXPECT_EQ(soFar(), "b");
}

TEST_F(DispatchThreads, DeinitTriggeredClosureRunsWhereItsLastOwnerLetsGo) {
    // Both blocks share one trigger, so clearing the first does nothing. The last is cleared on
    // another thread, and the closure runs there.
    Block completion = [trigger = make<DeinitTriggeredClosure>(note('A'))] {};
    Block copy = completion;
    completion = nullptr;
    EXPECT_EQ(soFar(), "");
    onAnotherThread([&] { copy = nullptr; });
    EXPECT_EQ(soFar(), "a");
}

TEST_F(ObserverThreads, KeyValueObserverReportsTheNewValueOnTheChangingThreadUntilReleased) {
    auto observer = make<KeyValueObserver>(node, "number", [&](ObservableNode& changed, auto& change) {
        EXPECT_EQ(&changed, node.get());
        // Without options the change carries just the new value.
        EXPECT_FALSE(change.oldValue.has_value());
        note(char(std::any_cast<int>(change.newValue)))();
    });
    node->setNumber('A');
    onAnotherThread([&] { node->setNumber('B'); });
    observer.reset();
    node->setNumber('C');
    EXPECT_EQ(onceIdle(), "Ab");

    observer = make<KeyValueObserver>(node, "number", KeyValueObservingOptions::initial, note('I'));
    EXPECT_EQ(soFar(), "I");
    // The observer does not own the node, so the node may go first, as it does on the next line.
    EXPECT_EQ(node.use_count(), 1);
    node.reset();
}

TEST_F(ObserverThreads, NotificationsFromOtherThreadsWaitForTheMainQueueByDefault) {
    const auto anySender = make<NotificationObserver>("ping", nullptr, note('A'));
    auto oneSender = make<NotificationObserver>("ping", node, note('B'));
    const auto anyThread = make<NotificationObserver>("ping", nullptr, false, note('C'));
    center.post("ping", node.get());
    center.post("ping", make<Object>().get());
    EXPECT_EQ(soFar(), "ABCAC");

    onAnotherThread([&] { center.post("ping", node.get()); });
    // A and B are waiting for the main queue here, and releasing B's observer drops its delivery.
    // C was made with false and has already run on the posting thread.
    oneSender.reset();
    EXPECT_EQ(onceIdle(), "cA");
}

TEST_F(ObserverThreads, ObserverReleasedDuringDeliveryLastsUntilItsHandlerReturns) {
    const auto check = [&](const auto& makeObserver, const Block& fire) {
        std::promise<void> entered, released;
        // The promises hold the handler open while the observer is released. A release that waited
        // for the handler would hang, because `released` is set only afterwards. The h before d
        // shows that the handler finished before its captures were destroyed, and that this
        // happened on the other thread.
        Ref<Object> observer = makeObserver([&, guard = make<DeinitTriggeredClosure>(note('D'))](auto&...) {
            entered.set_value();
            released.get_future().wait();
            note('H')();
        });
        std::thread other(fire);
        entered.get_future().wait();
        observer.reset();
        released.set_value();
        other.join();
        EXPECT_EQ(soFar(), "hd");
    };
    check([&](auto handler) { return make<KeyValueObserver>(node, "number", handler); },
          [&] { node->setNumber(1); });
    check([&](auto handler) { return make<NotificationObserver>("ping", nullptr, false, handler); },
          [&] { center.post("ping"); });
}

TEST_F(BindingThreads, RunsWhenMadeAndInsideEachTriggerOnTheMainThread) {
    auto binding = make<Binding>(Binding::Triggers{BindingTrigger::keyValue(node, "number"),
                                                   BindingTrigger::notification("ping", node)},
                                 note('A'));
    EXPECT_EQ(soFar(), "A");
    EXPECT_EQ(node.use_count(), 1);
    EXPECT_THAT(binding->description(),
                testing::MatchesRegex("<Binding: 0x[0-9a-f]{16} observers=\\[<KeyValueObserver: [^>]*>, "
                                      "<NotificationObserver: [^>]*>]>"));
    node->setNumber(1);
    center.post("ping", node.get());
    // Has no sender and so does not match the trigger bound to `node`.
    center.post("ping");
    EXPECT_EQ(soFar(), "AA");
    binding.reset();
    node->setNumber(2);
    EXPECT_EQ(onceIdle(), "");
}

TEST_F(BindingThreads, BackgroundTriggersShareOnePassInTheOrderTheyFirstFired) {
    const auto other = make<ObservableNode>();
    const auto a = bind('A', node), b = bind('B', other);
    auto released = bind('C', other);
    soFar();
    onAnotherThread([&] {
        // Ten changes give one run for each binding that remains. `other` changes first, so B
        // comes before A although A was made first; C is released while it waits and does not run.
        for (int i = 0; i < 5; ++i) {
            other->setNumber(i);
            node->setNumber(i);
        }
    });
    released.reset();
    EXPECT_EQ(soFar(), "");
    EXPECT_EQ(onceIdle(), "BA");
}

TEST_F(BindingThreads, MadeElsewhereItLivesUntilItsFirstRun) {
    // The returned reference is dropped at once, so the pending first run has to keep the binding
    // alive.
    onAnotherThread([&] { bind('A', node); });
    EXPECT_EQ(soFar(), "");
    EXPECT_EQ(onceIdle(), "A");
}

TEST_F(BindingThreads, BlockMayFireOtherBindings) {
    const auto inner = bind('B', node);
    const auto outer = make<Binding>(Binding::Triggers{BindingTrigger::notification("ping")}, [&] {
        node->setNumber(1);
        note('A')();
    });
    soFar();
    // B runs inside the outer block, before the A that follows setNumber, so a nested trigger is
    // not put off.
    center.post("ping");
    EXPECT_EQ(soFar(), "BA");
}

TEST(ApplicationState, ReachesEveryHandlerButOneAddedMeanwhile) {
    using enum ApplicationStateObserver::ApplicationState;
    auto& observer = ApplicationStateObserver::shared();
    // Static because the handlers stay with the shared observer after the test ends; a local
    // vector would be gone if a later notification reached them.
    static std::vector<ApplicationStateObserver::ApplicationState> states;
    constexpr auto record = [](auto state) { states.push_back(state); };
    const UUID first = observer.addUpdateHandler(record);
    EXPECT_NE(first,
              observer.addUpdateHandler([&observer, record](auto) { observer.addUpdateHandler(record); }));

    NotificationCenter::defaultCenter().post(UIApplicationWillResignActiveNotification);
    NotificationCenter::defaultCenter().post(UIApplicationDidBecomeActiveNotification);
    // The handler added during the first post misses it and hears the second, which makes two
    // didBecomeActive entries. The one added during the second post hears neither.
    EXPECT_THAT(states, testing::ElementsAre(willResignActive, didBecomeActive, didBecomeActive));
}

} // namespace
} // namespace corvel
