/*
 * Checks how observers hear of changes: by named notifications within a process, by key paths
 * through linked objects, and by notifications between processes. An observer lasts as long as its
 * subscription, so the tests hold on to these and cancel them to end it. Much of the interest lies
 * in lifetimes: observers that change during a post, senders and observed objects that die first,
 * and objects released away from the main thread. The cross-process tests work on a folder in the
 * sandbox and need the main run loop to turn before a notification is heard.
 */
#include "Platform/Foundation/CrossProcessNotificationCenter.h"
#include "Platform/Foundation/KeyValueObserving.h"
#include "Platform/Foundation/NotificationCenter.h"

#include "support/Concurrency.h"
#include "support/LogCapture.h"
#include "support/ObservableNode.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using support::ObservableNode;
using testing::ElementsAre;

TEST(Notifications, ObserversMayComeAndGoDuringAPost) {
    NotificationCenter center;
    std::string heard;
    // Declared ahead of the observers because the first block assigns and cancels them by
    // reference while a post is under way.
    Subscription first, second, third;
    first = center.addObserver("ping", nullptr, [&](auto&) {
        first.cancel();
        second.cancel();
        third = center.addObserver("ping", nullptr, [&](auto&) { heard += "3"; });
        heard += "1";
    });
    second = center.addObserver("ping", nullptr, [&](auto&) { heard += "2"; });
    // Only "1" is heard: `second` is cancelled before its turn, and `third`, added during the
    // post, has to wait for the next one.
    center.post("ping");
    EXPECT_EQ(heard, "1");
    center.post("other");
    center.post("ping");
    EXPECT_EQ(heard, "13");
}

TEST(Notifications, FilterOfADeadSenderMatchesNothing) {
    NotificationCenter center;
    auto sender = make<Object>();
    int count = 0;
    const Subscription observer = center.addObserver("ping", sender.get(), [&](auto&) { ++count; });
    center.post("ping", sender.get());
    sender.reset();
    // A filter whose sender has died must not turn into "any sender", nor match a new object,
    // which might even be given the dead one's address.
    center.post("ping");
    center.post("ping", make<Object>().get());
    EXPECT_EQ(count, 1);
}

TEST(KeyPaths, FollowReplacedObjectsAndReportBothValues) {
    const auto root = make<ObservableNode>(), first = make<ObservableNode>(), second = make<ObservableNode>();
    second->setNumber(7);
    root->setNext(first);
    std::vector<std::string> changes;
    const auto text = [](const std::any& value) {
        return value.has_value() ? std::to_string(std::any_cast<int>(value)) : "none";
    };
    using enum KeyValueObservingOptions;
    // `initial` reports the present value at once, with no old one: "none>0".
    Subscription observation = observeKeyPath(*root, "next.number", new_ | old | initial, [&](auto& change) {
        changes.push_back(text(change.oldValue) + ">" + text(change.newValue));
    });

    first->setNumber(1);
    root->setNext(second);
    // `first` is no longer on the path, and the root's own number never was, so neither this
    // change nor the next is reported.
    first->setNumber(2);
    root->setNumber(3);
    second->setNumber(8);
    // The path now ends early, so the new value is empty: "8>none".
    root->setNext(nullptr);
    observation.cancel();
    root->setNext(first);
    EXPECT_THAT(changes, ElementsAre("none>0", "0>1", "1>7", "7>8", "8>none"));
}

TEST(KeyPaths, FallSilentWhenTheObservedObjectGoesFirst) {
    auto root = make<ObservableNode>();
    const auto next = make<ObservableNode>();
    root->setNext(next);
    int count = 0;
    const Subscription observation = observeKeyPath(*root, "next.number", {}, [&](auto&) { ++count; });
    root.reset();
    // With the root gone, the test's own reference is the only one left: the observation keeps
    // nothing on the path alive.
    EXPECT_EQ(next.use_count(), 1);
    next->setNumber(1);
    EXPECT_EQ(count, 0);
}

TEST(ObjectThreads, MainThreadObjectIsDestroyedThereAndWeakClosuresStopAtOnce) {
    struct Widget : Object {
        // Read from the type by the object system: the last release on another thread hands the
        // destruction over to the main thread.
        enum { isReleasedOnMainThread = true };
        int answer() const { return 42; }
    };
    auto widget = make<Widget>();
    const auto answer = weakly(widget.get(), &Widget::answer);
    // Counted while the widget is alive. The weak closure made before it does not keep the widget
    // alive.
    const long count = Object::liveCount();
    EXPECT_EQ(answer(), 42);

    support::onAnotherThread([&] { widget.reset(); });
    // The closure gives the empty result, 0, as soon as the last reference has gone, although the
    // object still exists until the main run loop turns.
    EXPECT_EQ(answer(), 0);
    EXPECT_EQ(Object::liveCount(), count);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(Object::liveCount(), count - 1);
}

TEST(CrossProcessNotifications, ReachOtherProcessesAndThePosterOnceEach) {
    int pings = 0;
    bool hasEnded = false;
    const Subscription ping = CrossProcessNotificationCenter::addObserver("ping", [&] { ++pings; });
    const Subscription end = CrossProcessNotificationCenter::addObserver("end", [&] { hasEnded = true; });

    // Runs in a child process, so it cannot touch the counters here. `_exit` leaves without
    // running exit handlers or static destructors.
    const auto postAndExit = [] {
        for (const char* name : {"ping", "other", "ping", "end"})
            CrossProcessNotificationCenter::post(name);
        _exit(0);
    };
    EXPECT_EXIT(postAndExit(), testing::ExitedWithCode(0), "");
    // "end" is posted last, so once it has arrived both pings should have been counted. "other"
    // has no observer and adds nothing.
    support::runUntil([&] { return hasEnded; });
    EXPECT_EQ(pings, 2);

    CrossProcessNotificationCenter::post("ping");
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(pings, 3);

    // The post has also cleared away the socket of the process that ended.
    const fs::path folder = support::sandbox() / ("notifications-" + std::to_string(getuid()));
    // The distance to the default iterator is the number of entries. The one left belongs to this
    // process.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST(CrossProcessNotifications, StayInTheProcessWhenOthersCanEnterTheFolder) {
    const fs::path folder = support::sandbox() / ("notifications-" + std::to_string(getuid()));
    fs::create_directory(folder);
    // The folder must exist with open permissions before the observer is added. Nothing may then
    // be put in it, while the process still hears its own posts.
    fs::permissions(folder, fs::perms::all);
    const support::LogCapture log;
    int pings = 0;
    const Subscription ping = CrossProcessNotificationCenter::addObserver("ping", [&] { ++pings; });
    CrossProcessNotificationCenter::post("ping");
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(pings, 1);
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_THAT(log.text(), testing::HasSubstr("not a private folder"));
}

} // namespace
} // namespace platform
