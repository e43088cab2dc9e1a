/*
 * Tests a player through the requests that its responses offer, as well as through direct calls. A
 * response offers a request where it makes sense at the moment and null otherwise, and a request
 * that is performed is answered later through the run loop. The fixture's player starts paused
 * with items A to D of 100 seconds each, and the main run loop's clock moves playback. Results are
 * mostly stated as the titles from the current item onwards, the position and the state.
 */
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Media/Playback/MPAVRoutingController.h"

#include "support/Playback.h"

#include <gmock/gmock.h>

using namespace platform;
using namespace support;
using enum HVNPlayerState;

namespace {

/// Drives the player as a screen does: by the requests that its responses offer.
class PlayerThreads : public testing::Test {
protected:
    // Asks the player for a response at each call, so the helpers below see the queue as it now
    // is. A request kept in a variable stays tied to the moment it was made, which several tests
    // use on purpose.
    Ref<HVNPlayerResponse> response() { return responseOf(*player); }
    Ref<HVNPlayerResponseTracklist> tracklist() { return response()->tracklist(); }
    Ref<HVNPlayerResponseItem> item(long index = 0) {
        return tracklist()->items().itemAtIndexPath({0, index});
    }
    HVNSeekCommand seek() { return item()->seekCommand().value(); }
    HVNChangeItemCommand change() { return tracklist()->changeItemCommand().value(); }
    HVNReorderCommand reorder() { return tracklist()->reorderCommand().value(); }

    static std::optional<NSError> perform(const Ref<HVNPlayerCommandRequest>& request) {
        // Starts with an error that stands for silence. If the completion is not called, this is
        // what comes back, so a missing answer cannot pass for success.
        std::optional<NSError> outcome = NSError{"Not answered"};
        HVNPlayerChangeRequest::performRequest(request, [&](const std::optional<NSError>& error) {
            EXPECT_FALSE(isMainThread());
            outcome = error;
        });
        // The completion writes to a local by reference and comes off the main thread, so the loop
        // has to run until idle before the outcome is read.
        RunLoop::main().runUntilIdle();
        return outcome;
    }
    static void succeed(const Ref<HVNPlayerCommandRequest>& request) {
        EXPECT_EQ(perform(request), std::nullopt);
    }
    static void wait(TimeInterval time) { RunLoop::main().advance(time); }

    void expectAt(const std::string& titles, TimeInterval elapsedTime, HVNPlayerState state) {
        EXPECT_EQ(queuedTitles(*player), titles);
        EXPECT_NEAR(player->elapsedTime(), elapsedTime, 1e-6);
        EXPECT_EQ(player->state(), state);
    }

    Ref<HVNPlayer> player = makePlayer();
};

TEST_F(PlayerThreads, PositionRunsOnTheClockAtTheRate) {
    EXPECT_FALSE(response()->pause());
    succeed(response()->play());
    EXPECT_FALSE(response()->play());
    wait(10);
    succeed(item()->playbackRateCommand()->setPlaybackRate(2));
    // Taken at position 10 with the rate at 2. Five seconds later the snapshot alone works out 10
    // + 5 × 2 = 20, the same as the player.
    const HVNPlayerItemDurationSnapshot earlier = item()->duration();
    wait(5);
    expectAt("ABCD", 20, playing);
    EXPECT_NEAR(HVNPlayerItemDurationSnapshotGetElapsedTimeForCurrentTime(earlier), 20, 1e-6);

    succeed(response()->pause());
    wait(500);
    expectAt("ABCD", 20, paused);
    EXPECT_EQ(item()->duration().rate, 0);
    EXPECT_EQ(item()->duration().defaultRate, 2);
    // The old snapshot knows nothing of the pause and goes on counting. After 505 seconds it would
    // be at 1020, so it stops at the item's length of 100.
    EXPECT_EQ(HVNPlayerItemDurationSnapshotGetElapsedTimeForCurrentTime(earlier), 100);

    succeed(response()->play());
    // Stopping goes back to the start of the current item, unlike pausing, and leaves the queue as
    // it is.
    succeed(response()->stop());
    expectAt("ABCD", 0, stopped);
}

TEST_F(PlayerThreads, AnItemThatEndsGivesWayAndTheLastStaysAtItsEnd) {
    std::vector<HVNPlayerState> posted;
    const auto observation = NotificationCenter::defaultCenter().addObserver(
        MPAVControllerPlaybackStateChangedNotification, player.get(), [&](const Notification& notification) {
            posted.push_back(
                std::any_cast<HVNPlayerState>(notification.userInfo.at(MPAVControllerNewStateParameter)));
        });
    player->setPlaybackRate(2);
    player->play();
    // At double rate 55 seconds cover 110 of playback: A ends after 100 and B is at 10. The rest
    // of the queue takes 145 seconds, so the long wait below reaches the end of D and stays there.
    wait(55);
    expectAt("BCD", 10, playing);
    wait(1000);
    expectAt("D", 100, paused);
    EXPECT_FALSE(change().nextItem());
    // Passing from one item to the next posts no change of state, so just the start and the final
    // pause are heard.
    EXPECT_THAT(posted, testing::ElementsAre(playing, paused));

    // Playing again from the end of the last item begins it anew.
    succeed(response()->play());
    expectAt("D", 0, playing);
}

TEST_F(PlayerThreads, SeeksAndJumpsStayWithinTheItem) {
    // One request is made at position 0 and performed twice. It counts from where playback is at
    // that time: 20 becomes 5, so the jump is 15 seconds, and from 5 it stops at 0.
    const auto back = seek().jumpByInterval(seek().preferredBackwardJumpIntervals().front());
    succeed(seek().changePositionToElapsedInterval(20));
    succeed(back);
    expectAt("ABCD", 5, paused);
    succeed(back);
    expectAt("ABCD", 0, paused);
    succeed(seek().changePositionToElapsedInterval(1e9));
    expectAt("ABCD", 100, paused);
    // A position that is not a number and a rate of 0 are refused with an error, whereas a
    // position beyond the end is merely limited to it.
    EXPECT_TRUE(perform(seek().changePositionToElapsedInterval(NAN)));
    EXPECT_TRUE(perform(item()->playbackRateCommand()->setPlaybackRate(0)));

    player->seek(90);
    player->play();
    // A jump from 90 by 30 passes the end while playing. The next item begins at 0, and the 20
    // seconds left over are dropped.
    succeed(seek().jumpByInterval(30));
    expectAt("BCD", 0, playing);
}

TEST_F(PlayerThreads, AHeldSeekWindsUntilReleasedOrTheItemChanges) {
    succeed(seek().beginSeekWithDirection(HVNPlayerDirection::forwards));
    // Three seconds of winding move 30 seconds, ten times normal speed, even though the player is
    // paused. The second wait shows that nothing moves after the release.
    wait(3);
    succeed(seek().endSeek());
    wait(3);
    expectAt("ABCD", 30, paused);

    player->play();
    succeed(seek().beginSeekWithDirection(HVNPlayerDirection::backwards));
    // Winding back from 30 reaches the start after 3 seconds and holds there. After the release
    // normal playback goes on, which gives 10 after ten seconds.
    wait(20);
    succeed(seek().endSeek());
    wait(10);
    expectAt("ABCD", 10, playing);

    const HVNSeekCommand ofFirstItem = seek();
    succeed(ofFirstItem.beginSeekWithDirection(HVNPlayerDirection::forwards));
    // From 10 the remaining 90 seconds wind by in 9. The change of item ends the winding, so the
    // last 2 seconds play B at the normal rate.
    wait(9 + 2);
    // Releasing is accepted even though its item has gone, but a seek made for that item fails and
    // leaves B where it is.
    succeed(ofFirstItem.endSeek());
    EXPECT_TRUE(perform(ofFirstItem.changePositionToElapsedInterval(50)));
    expectAt("BCD", 2, playing);
}

TEST_F(PlayerThreads, GoingBackRestartsFirst) {
    succeed(change().nextItem());
    player->seek(40);
    // At 40 seconds into B the first step back returns to its start. From the start, the second
    // goes to A.
    succeed(change().previousItem());
    expectAt("BCD", 0, paused);
    succeed(change().previousItem());
    expectAt("ABCD", 0, paused);
    // Choosing an item outright starts playback, while the steps back and forward above left the
    // player paused.
    succeed(change().changeToItem(*item(2)));
    expectAt("CD", 0, playing);
}

TEST_F(PlayerThreads, ChapterRequestsCountFromWherePlaybackIsWhenTheyArrive) {
    EXPECT_FALSE(change().nextChapter() || change().previousChapter());
    HVNQueueItem chaptered = episode("B");
    chaptered.chapterStartTimes = {0, 30, 60};
    player->setQueue({episode("A"), chaptered, episode("C")}, 1);
    // Both requests are made at position 0 and used again for the cases below, so they must find
    // the chapter from the position at the time they are performed.
    const auto next = change().nextChapter(), previous = change().previousChapter();

    const struct {
        TimeInterval from;
        Ref<HVNPlayerCommandRequest> request;
        std::string titles;
        TimeInterval to;
    } cases[] = {{0, next, "BC", 30},      {30, next, "BC", 60},    {70, next, "C", 0},
                 {40, previous, "BC", 30}, {31, previous, "BC", 0}, {1, previous, "ABC", 0}};
    // The queue is set anew for each case, since some of them change the current item. Going back
    // at 40, ten seconds into a chapter, returns to its start at 30, but at 31 it goes to the
    // chapter before, at 0. At 1 there is no earlier chapter, so A begins. Going forward from the
    // last chapter leads to C.
    for (const auto& [from, request, titles, to] : cases) {
        SCOPED_TRACE(from);
        player->setQueue({episode("A"), chaptered, episode("C")}, 1);
        player->seek(from);
        succeed(request);
        expectAt(titles, to, paused);
    }
}

TEST_F(PlayerThreads, LiveContentNeverEndsAndCannotBeMoved) {
    player->setPlaybackRate(2);
    player->setQueue({liveEpisode("L"), episode("A")});
    player->play();
    // The rate was set to 2, yet 1000 seconds of waiting give a position of 1000, so live content
    // runs at the normal rate. It also passes the 100 seconds at which the other items end.
    wait(1000);
    expectAt("LA", 1000, playing);
    EXPECT_TRUE(item()->duration().isLiveContent);
    EXPECT_FALSE(item()->seekCommand() || item()->playbackRateCommand() || change().previousItem());
}

TEST_F(PlayerThreads, EditingTheQueueLeavesPlaybackAlone) {
    player->play();
    wait(7);
    // The current item can be neither moved nor removed. For the others a move places the first
    // item right after the second: B after C gives ACBD, then D after A gives ADCB.
    EXPECT_FALSE(reorder().canMoveItem(*item(0)));
    EXPECT_TRUE(reorder().canMoveItem(*item(1)));
    succeed(reorder().moveItem(*item(1), *item(2)));
    expectAt("ACBD", 7, playing);
    succeed(reorder().moveItem(*item(3), *item(0)));
    // Moving an item after itself succeeds and changes nothing.
    succeed(reorder().moveItem(*item(2), *item(2)));
    expectAt("ADCB", 7, playing);

    EXPECT_FALSE(item(0)->remove());
    const auto remove = item(2)->remove();
    succeed(remove);
    // The item is no longer in the queue, so the same request fails the second time.
    EXPECT_TRUE(perform(remove));
    player->insertNext(episode("N"));
    player->append(episode("Z"));
    expectAt("ANDBZ", 7, playing);

    succeed(tracklist()->resetCommand().clear());
    // Clearing takes the playing item too. The wait shows that the clock does not carry an empty
    // queue along.
    wait(500);
    expectAt("", 0, stopped);
    EXPECT_FALSE(response()->play() || tracklist()->playingItemIndexPath() ||
                 tracklist()->changeItemCommand());
    // With nothing playing, the inserted item becomes the current one, which the next line finds
    // at index 0.
    player->insertNext(episode("N"));
    EXPECT_EQ(item()->duration().duration, 100);
}

TEST_F(PlayerThreads, EditsThatPlaybackHasOvertakenFail) {
    // All three are valid while A plays. Once B is current, B can be neither removed nor moved,
    // and A is no longer there for D to follow, so each request fails and the queue keeps its
    // order.
    const auto overtaken = {item(1)->remove(), reorder().moveItem(*item(1), *item(2)),
                            reorder().moveItem(*item(3), *item(0))};
    player->nextItem();
    for (const auto& request : overtaken)
        EXPECT_TRUE(perform(request));
    EXPECT_EQ(queuedTitles(*player), "BCD");
}

TEST_F(PlayerThreads, LikingAndDislikingExcludeEachOther) {
    succeed(item()->likeCommand().changeValue(true));
    // Taking back a dislike that was not given must leave the like alone. Setting the dislike
    // further down does replace it, and taking that back leaves no feedback, not the earlier like.
    succeed(item()->dislikeCommand().changeValue(false));
    EXPECT_TRUE(item()->likeCommand().value());
    EXPECT_FALSE(item(1)->likeCommand().value());
    succeed(item()->dislikeCommand().changeValue(true));
    EXPECT_FALSE(item()->likeCommand().value());
    succeed(item()->dislikeCommand().changeValue(false));
    EXPECT_EQ(player->queue().current()->feedback, HVNFeedback::none);
}

TEST_F(PlayerThreads, RequestsArriveLaterAndReportFailure) {
    const auto play = response()->play();
    player->setCommandError(NSError{"Out of reach"});
    EXPECT_EQ(perform(play), NSError{"Out of reach"});
    // With no request there is nobody to answer, so the helper's starting value comes back.
    EXPECT_EQ(perform(nullptr), NSError{"Not answered"});

    player->setCommandError(std::nullopt);
    // Performing merely queues the request: the state is still paused on the next line, and a turn
    // of the run loop without any time passing carries it out.
    HVNPlayerChangeRequest::performRequest(play);
    EXPECT_EQ(player->state(), paused);
    wait(0);
    EXPECT_EQ(player->state(), playing);

    // The request does not keep the player alive, and it still gets an answer, an error, once the
    // player has been released.
    player.reset();
    EXPECT_EQ(perform(play), NSError{"The player has gone"});
}

TEST_F(PlayerThreads, ThePathFollowsTheActiveRoute) {
    const auto kitchen = make<MPAVRoute>(MPAVRoute::Kind::speaker, "Kitchen");
    const auto local = player->playerPath();
    int pathChanges = 0;
    const auto observation =
        player->observeKey(std::string(HVNPlayer::playerPathKey), [&] { ++pathChanges; });

    // Plugging in another output changes what the device's route is, not which route is active, so
    // observers of the path hear nothing.
    MPAVRoutingController::systemRoute()->setOutput(MPAVRoute::Kind::deviceAccessory, "Headphones");
    EXPECT_TRUE(local->route()->isDeviceRoute());
    EXPECT_FALSE(local->route()->isDeviceSpeakerRoute());
    EXPECT_EQ(pathChanges, 0);

    MPAVRoutingController::setRemoteRoutes({kitchen});
    EXPECT_THAT(MPAVRoutingController::availableRoutes(), testing::ElementsAre(local->route(), kitchen));
    MPAVRoutingController::setActiveRoute(kitchen);
    // A response built from the earlier local path still names the kitchen, so the route it
    // reports follows the active one.
    EXPECT_EQ(make<HVNPlayerResponse>(local)->playerPath()->route(), kitchen);
    EXPECT_FALSE(player->playerPath()->isEqual(*local));

    // Removing the active route brings playback back to the device. Together with the move to the
    // kitchen that makes two changes of path.
    MPAVRoutingController::setRemoteRoutes({});
    EXPECT_TRUE(player->playerPath()->isEqual(*local));
    EXPECT_EQ(pathChanges, 2);
}

} // namespace
