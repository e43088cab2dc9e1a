/*
 * Runs a request controller against a real player and checks which responses reach its delegate,
 * and when. The controller calls the delegate off the main thread; the delegate passes each
 * replacement block to the main queue and stores it there. A test then runs the stored blocks when
 * it likes, and a delivered response becomes the controller's own when its block runs. The fixture
 * sets path and delegate up front, so loading waits just for start().
 */
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Media/Playback/HVNPlayerRequest.h"
#include "Platform/Media/Playback/MPRequestResponseController.h"

#include "support/Playback.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace support;

namespace {

/// Keeps the replacement blocks, for the test to run when it likes.
struct Delegate : MPRequestResponseControllerDelegate {
    // Appending on the main queue keeps the vector to one thread, so it needs no lock. The queued
    // block holds a bare `this`, so the delegate must outlive it.
    void controllerDefersResponseReplacement(MPRequestResponseController&, Block replacement) override {
        EXPECT_FALSE(isMainThread());
        DispatchQueue::main().async([this, replacement] { replacements.push_back(replacement); });
    }

    // In order of delivery and never cleared, so counts run over the whole test.
    std::vector<Block> replacements;
};

class RequestControllerThreads : public testing::Test {
protected:
    RequestControllerThreads() {
        request->playerPath = player->playerPath();
        controller->setDelegate(delegate);
    }

    void start() {
        controller->setRequest(request);
        controller->beginAutomaticResponseLoading();
    }

    // Drains the main loop first, since the delegate's append is itself queued there.
    size_t deliveredCount() {
        RunLoop::main().runUntilIdle();
        return delegate->replacements.size();
    }

    // With nothing delivered the index wraps round and at() throws, which fails the test.
    Ref<HVNPlayerResponse> acceptLatest() {
        delegate->replacements.at(deliveredCount() - 1)();
        return controller->response();
    }

    Ref<HVNPlayer> player = makePlayer();
    const Ref<HVNPlayerRequest> request = make<HVNPlayerRequest>();
    const Ref<Delegate> delegate = std::make_shared<Delegate>();
    Ref<MPRequestResponseController> controller = make<MPRequestResponseController>();
};

TEST_F(RequestControllerThreads, WaitsForARequestAndItsPath) {
    controller->beginAutomaticResponseLoading();
    controller->beginAutomaticResponseLoading();
    EXPECT_EQ(deliveredCount(), 0u);
    request->playerPath = nullptr;
    controller->setRequest(request);
    EXPECT_EQ(deliveredCount(), 0u);

    // A new path on the request is followed by an explicit call that asks for the reload.
    request->playerPath = player->playerPath();
    controller->setNeedsReloadForSignificantRequestChange();
    EXPECT_EQ(deliveredCount(), 1u);
    // Delivered but not yet run, so the controller still has no response.
    EXPECT_FALSE(controller->response());
    EXPECT_EQ(acceptLatest()->state(), HVNPlayerState::paused);
}

TEST_F(RequestControllerThreads, ChangesOfOneTurnComeAsOneResponseAndPlainPlaybackAsNone) {
    start();
    HVNPlayerChangeRequest::performRequest(acceptLatest()->play());
    EXPECT_EQ(acceptLatest()->state(), HVNPlayerState::playing);
    // Seek and rate change fall in one turn and give the third response together. From 10 at rate
    // 2, advancing 44 reaches 98 without another; 2 more reach 102 and bring the fourth.
    player->seek(10);
    player->setPlaybackRate(2);
    RunLoop::main().advance(44);
    EXPECT_EQ(deliveredCount(), 3u);

    RunLoop::main().advance(2);
    EXPECT_EQ(deliveredCount(), 4u);
    EXPECT_EQ(acceptLatest()->tracklist()->items().itemAtIndexPath({0, 0})->entryID(),
              player->queue().current()->id);
}

TEST_F(RequestControllerThreads, TheTracklistStartsAtThePlayingItemAndWidensWithTheRange) {
    player->nextItem();
    start();
    // A length of 0 still yields the playing item, and 100 stops at the 3 items there are.
    for (const auto& [length, count] : {std::pair{0, 1}, {2, 2}, {100, 3}}) {
        request->tracklistRange.length = length;
        controller->setNeedsReload();
        const auto tracklist = acceptLatest()->tracklist();
        const auto& items = tracklist->items();
        EXPECT_EQ(items.totalItemCount(), count);
        EXPECT_EQ(
            items.itemAtIndexPath(tracklist->playingItemIndexPath().value())->metadataObject()->anyObject(),
            player->queue().current()->item.content);
        EXPECT_FALSE(items.indexPathForGlobalIndex(-1) || items.indexPathForGlobalIndex(count));
        EXPECT_FALSE(items.itemAtIndexPath({0, count}) || items.itemAtIndexPath({1, 0}));
    }
}

TEST_F(RequestControllerThreads, ALateReplacementNeverBringsBackAnOlderResponseOrPlayer) {
    start();
    ASSERT_EQ(deliveredCount(), 1u);
    player->play();
    const auto newer = acceptLatest();
    // The first block is older than the response already accepted, so running it changes nothing.
    delegate->replacements.front()();
    EXPECT_EQ(controller->response(), newer);

    player->pause();
    ASSERT_EQ(deliveredCount(), 3u);
    request->playerPath = make<HVNPlayerPath>(HVNPlayerPath::App{.bundleID = "org.example.radio"}, nullptr);
    controller->setNeedsReloadForSignificantRequestChange();
    // This block was made for the former player, so it is refused once the path has changed.
    delegate->replacements.back()();
    EXPECT_EQ(controller->response(), newer);
    EXPECT_EQ(acceptLatest()->playerPath(), request->playerPath);
    player->play();
    EXPECT_EQ(deliveredCount(), 4u);
}

TEST_F(RequestControllerThreads, OneEndStopsLoadingAndTheNextBeginCatchesUp) {
    start();
    controller->beginAutomaticResponseLoading();
    const auto last = acceptLatest();
    player->play();
    // Ends before the loop has turned, so the response to play() is not delivered. One end
    // outweighs two begins.
    controller->endAutomaticResponseLoading();
    controller->setNeedsReload();
    EXPECT_EQ(deliveredCount(), 1u);
    EXPECT_EQ(controller->response(), last);

    controller->beginAutomaticResponseLoading();
    EXPECT_EQ(acceptLatest()->state(), HVNPlayerState::playing);
}

TEST_F(RequestControllerThreads, EachPartyMayGoFirst) {
    // Without a delegate the controller takes the response by itself.
    controller->setDelegate({});
    start();
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(controller->response()->tracklist());

    controller->setDelegate(delegate);
    player.reset();
    EXPECT_FALSE(acceptLatest()->tracklist());

    const WeakRef<MPRequestResponseController> released = controller;
    // The controller goes with a reload pending: none is delivered, and the old block neither
    // revives it nor keeps it alive.
    controller->setNeedsReload();
    controller.reset();
    EXPECT_EQ(deliveredCount(), 1u);
    delegate->replacements.back()();
    EXPECT_TRUE(released.expired());
}

} // namespace
