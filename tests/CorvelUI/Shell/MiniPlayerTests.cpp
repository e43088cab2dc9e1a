/*
 * Runs the mini player strip inside a real tab container on a simulated device, with a host player
 * as its source. A test usually sets the player's queue or routes, calls show(), which builds the
 * container and waits out the delay before the player's path reaches the request, and then reads
 * labels, frames and sampled colours. Later changes of path need settle() for the same reason.
 * Derived fixtures swap the player or the device profile through the base constructor. The last
 * tests hold back an artwork read on another thread while the main queue moves on to the next
 * item.
 */
#include "CorvelUI/Corvel/Content/CorvelContentView.h"
#include "CorvelUI/Corvel/MiniPlayer/MiniPlayerViewController.h"
#include "CorvelUI/Corvel/Transport/CorvelTransportButton.h"
#include "CorvelUI/Shell/TabBarController.h"
#include "Platform/Media/Playback/HVNPlayerPath.h"
#include "Platform/Media/Playback/HVNPlayerRequest.h"
#include "Platform/Media/Playback/MPAVRoute.h"
#include "Platform/Media/Playback/MPAVRoutingController.h"
#include "Platform/Media/Playback/MPRequestResponseController.h"
#include "Platform/Media/Widgets/VTUMarqueeView.h"
#include "Platform/UI/Constraints/UILayoutGuide.h"
#include "Platform/UI/Constraints/UIStackView.h"
#include "Platform/UI/Controls/UILabel.h"

#include "support/Artwork.h"
#include "support/HostPlayer.h"
#include "support/MiniPlayerImages.h"
#include "support/Screen.h"
#include "support/StringTable.h"
#include "support/Tabs.h"

#include <mutex>
#include <thread>

using namespace corvel;
using namespace support;

namespace {

Ref<UIImage> imageNamed(const char* name) {
    return UIImage::named(name);
}

class MiniPlayer : public ScreenTest {
protected:
    // Both arguments can be replaced by a derived fixture, because the player and the profile have
    // to be settled before any view exists.
    explicit MiniPlayer(Ref<HostPlayer> player = make<HostPlayer>(),
                        DeviceProfile profile = DeviceProfile::phone())
        : ScreenTest(std::move(profile)), host(std::move(player)) {
        // Strings and images are written here, ahead of show(), so the strip finds them when it is
        // built.
        writeStringTable(
            {{"MEDIA_CONTROLS_EMPTY_STATE_TITLE", "Not Playing"}, {"UNKNOWN_TITLE", "Untitled"}});
        writeMiniPlayerImages();
    }

    /// Shows the tab container and lets the player's path reach the request.
    void show() {
        // Whatever the player holds at this point is the first content the strip shows, so tests
        // set the queue beforehand.
        tabs = make<TabBarController>(host, nullptr, nullptr);
        tabs->setViewControllers({makeTab("Library", UIColor::white())});
        window->setRootViewController(tabs);
        mini = tabs->miniPlayerViewController();
        settle();
    }

    void settle() {
        // Goes 0.1 seconds past the delay, so a waiting change of path has been applied before the
        // flush draws it.
        device.advance(MiniPlayerViewController::playerPathChangeDelay + 0.1);
        device.flush();
    }

    CGRect onScreen(const UIView& view) const { return view.convertRectToView(view.bounds(), nullptr); }
    UIColor colorAtCenterOf(const UIView& view) { return device.colorAt(onScreen(view).center()); }

    const UILabel& title() const { return *mini->corvelItemTitleLabel(); }
    const UILabel& route() const { return *mini->corvelItemRouteLabel(); }

    const Ref<HostPlayer> host;
    Ref<TabBarController> tabs;
    // Null until show() or the test itself has built the tab container.
    Ref<MiniPlayerViewController> mini;
};

TEST_F(MiniPlayer, SitsOverTheTabBarWithItsArtworkTitleAndTwoButtons) {
    host->player->setQueue({{make<MPModelPodcastEpisode>(MPModelContentItem::Basics{
        .title = "Tides, Currents and the Long Conversation at the End of the Harbour Wall",
        .artwork = [] { return catalogOf(picture("red")); }})}});
    show();
    keepPicture("mini-player");

    const CGRect strip = onScreen(*mini->view());
    // The height is the 48 point artwork with 8 points above and below it.
    EXPECT_EQ(strip.size, CGSize(375, 64));
    EXPECT_LT(strip.maxY(), onScreen(*tabs->tabBar()).minY() + 1) << "above the tab bar";
    EXPECT_THAT(mini->artworkView()->frame(), IsRect({20, 8, 48, 48}));
    EXPECT_THAT(mini->artworkLayoutGuide()->layoutFrame(), IsRect({20, 8, 48, 48}));
    EXPECT_THAT(colorAtCenterOf(*mini->artworkView()), IsColor(red));

    EXPECT_EQ(title().text(), "Tides, Currents and the Long Conversation at the End of the Harbour Wall");
    // The title is far too long for the strip, so it has to stop 16 points short of the play
    // button; the half point allows for rounding.
    EXPECT_LE(onScreen(title()).maxX(), onScreen(*mini->playPauseButton()).minX() - 16 + 0.5) << "cut short";
    EXPECT_FALSE(title().isHidden());
    EXPECT_TRUE(route().isHidden()) << "the device itself plays";
    EXPECT_TRUE(mini->corvelItemLargeTextMarqueeView()->isHidden());
    // Left margin 20, artwork 48 and gap 16 put the text at x 84.
    EXPECT_THAT(onScreen(*mini->corvelItemStackView()).minX(), testing::DoubleNear(20 + 48 + 16, 0.5));

    const CGRect play = onScreen(*mini->playPauseButton()), skip = onScreen(*mini->skipButton());
    EXPECT_LT(play.maxX(), skip.minX());
    EXPECT_NEAR(strip.maxX() - skip.maxX(), 20, 0.5);
    EXPECT_NEAR(skip.minX() - play.maxX(), 16, 0.5);
    EXPECT_TRUE(mini->playPauseButton()->isEnabled());
    EXPECT_EQ(mini->playPauseButton()->imageForState(UIControlState::normal),
              imageNamed("MiniPlayer-Transport-Play"));
}

TEST_F(MiniPlayer, TakesThePathItStartsWithHalfASecondLaterAndThenComesToRest) {
    host->player->setQueue({{make<MPModelPodcastEpisode>(MPModelContentItem::Basics{
        .title = "Harbour", .artwork = [] { return catalogOf(picture("red")); }})}});
    // The steps of show() are repeated by hand, since show() would run past the delay that is
    // examined here.
    tabs = make<TabBarController>(host, nullptr, nullptr);
    tabs->setViewControllers({makeTab("Library", UIColor::white())});
    window->setRootViewController(tabs);
    mini = tabs->miniPlayerViewController();
    device.flush();
    // Stops 0.1 seconds before the delay ends; the 0.2 seconds further down carry the clock to 0.1
    // seconds past it.
    device.advance(MiniPlayerViewController::playerPathChangeDelay - 0.1);
    EXPECT_EQ(mini->playerRequestController()->request()->playerPath, nullptr) << "the first run waits too";
    EXPECT_EQ(mini->artworkView()->playerPath(), nullptr);

    device.advance(0.2);
    device.settle();
    EXPECT_EQ(mini->playerRequestController()->request()->playerPath, host->metadataPlayerPath());
    EXPECT_EQ(mini->artworkView()->playerPath(), host->metadataPlayerPath());
    EXPECT_THAT(colorAtCenterOf(*mini->artworkView()), IsColor(red));

    // Counted after everything has settled, so an animation or a repeated layout that never ends
    // would show up as extra frames.
    const long frames = device.compositedFrameCount();
    device.advance(2);
    EXPECT_EQ(device.compositedFrameCount(), frames) << "nothing is left to draw once it is at rest";
}

TEST_F(MiniPlayer, ItsButtonsPlayAndPauseAndSkip) {
    // With both interval lists empty, a tap on the skip button moves on to the next item, which
    // the queued titles make visible.
    host->player->setCapabilities({.backwardJumpIntervals = {}, .forwardJumpIntervals = {}});
    show();
    const CorvelTransportButton& play = *mini->playPauseButton();
    device.tap(device.centerOf(play));
    device.advance(0.1);
    EXPECT_EQ(host->player->state(), HVNPlayerState::playing);
    // The icon shows what the next tap will do, so a playing item has the pause icon.
    EXPECT_EQ(play.imageForState(UIControlState::normal), imageNamed("MiniPlayer-Transport-Pause"));

    device.tap(device.centerOf(*mini->skipButton()));
    device.advance(0.1);
    // The queue began as A, B, C, D; the skip drops A and puts B in the title.
    EXPECT_EQ(queuedTitles(*host->player), "BCD");
    EXPECT_EQ(title().text(), "B");

    device.tap(device.centerOf(play));
    device.advance(0.1);
    EXPECT_EQ(host->player->state(), HVNPlayerState::paused);
}

TEST_F(MiniPlayer, AHoldOnSkipSeeksAndDoesNotAlsoSkip) {
    host->player->setCapabilities({.backwardJumpIntervals = {}, .forwardJumpIntervals = {}});
    host->player->play();
    show();
    // The hold counts as one after holdDelay, which leaves two seconds of seeking.
    device.longPress(device.centerOf(*mini->skipButton()), MPButton::holdDelay + 2);
    device.advance(1);
    EXPECT_EQ(queuedTitles(*host->player), "ABCD");
    // Two seconds at the seek rate are the lower bound; the ordinary playing before and after the
    // hold takes the time beyond it.
    EXPECT_GT(host->player->elapsedTime(), 2 * HVNPlayer::heldSeekRate);
    // Letting go returns the player to normal speed, not to a pause.
    EXPECT_EQ(host->player->timing().rate, 1);
}

TEST_F(MiniPlayer, WithNothingPlayingItSaysSoAndItsButtonsRest) {
    host->player->setQueue({});
    show();
    keepPicture("mini-player-empty");
    EXPECT_EQ(title().text(), "Not Playing");
    // The same dimmed black as for another app's name, which sets text that is not an item's title
    // apart.
    EXPECT_EQ(title().textColor(), UIColor::withWhite(0, 0.67));
    EXPECT_EQ(mini->artworkView()->artworkComponent()->catalog(), nullptr);
    // Disabled buttons keep their icons, so the strip looks complete even with an empty queue.
    for (const auto& [button, image] : {std::pair{mini->playPauseButton(), "MiniPlayer-Transport-Play"},
                                        {mini->skipButton(), "MiniPlayer-Transport-Next"}}) {
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(button->imageForState(UIControlState::normal), imageNamed(image));
    }
}

TEST_F(MiniPlayer, AnUntitledItemIsCalledUntitled) {
    // There is an item, though without a title, so the fallback is the one for unknown titles and
    // not the one for an empty player.
    host->player->setQueue({{make<MPModelPodcastEpisode>(MPModelContentItem::Basics{.duration = 60})}});
    show();
    EXPECT_EQ(title().text(), "Untitled");
    // The large title carries the same text while it is hidden, ready for a change of text size.
    EXPECT_EQ(mini->corvelItemLargeTextTitleLabel()->text(), "Untitled");
}

TEST_F(MiniPlayer, ARemoteRouteIsNamedAboveTheTitleAfterHalfASecond) {
    const auto kitchen = make<MPAVRoute>(MPAVRoute::Kind::speaker, "Kitchen");
    // Being on offer is not enough: the route label stays hidden until the route is made active.
    MPAVRoutingController::setRemoteRoutes({kitchen});
    show();
    EXPECT_TRUE(route().isHidden());

    MPAVRoutingController::setActiveRoute(kitchen);
    // Well inside the delay, so the request must still hold its earlier path although the host
    // already names a new one.
    device.advance(0.3);
    EXPECT_NE(mini->playerRequestController()->request()->playerPath, host->metadataPlayerPath())
        << "the request follows half a second later";
    settle();
    keepPicture("mini-player-remote");
    // The label shows the route's name in capitals.
    EXPECT_EQ(route().text(), "KITCHEN");
    EXPECT_FALSE(route().isHidden());
    EXPECT_EQ(mini->playerRequestController()->request()->playerPath, host->metadataPlayerPath());
    EXPECT_LT(onScreen(route()).maxY(), onScreen(title()).minY() + 0.5);

    MPAVRoutingController::setActiveRoute(MPAVRoutingController::systemRoute());
    settle();
    EXPECT_TRUE(route().isHidden());
}

TEST_F(MiniPlayer, ChangingTheTextSizeSwapsBetweenTheTwoLinesAndTheLargeTitle) {
    show();
    const VTUMarqueeView& marquee = *mini->corvelItemLargeTextMarqueeView();
    // Replaces the current profile while the strip is on screen; the flush lets the views take up
    // the new size before anything is read.
    const auto setTextSize = [&](UIContentSizeCategory category) {
        DeviceProfile profile = DeviceProfile::phone();
        profile.contentSizeCategory = category;
        DeviceProfile::setCurrent(profile);
        device.flush();
    };
    // The marquee takes the place of the title label, and its font grows beyond the 17 points it
    // has at the ordinary size.
    setTextSize(UIContentSizeCategory::accessibilityLarge);
    EXPECT_FALSE(marquee.isHidden());
    EXPECT_TRUE(marquee.isMarqueeEnabled()) << "at once, not at the next appearance";
    EXPECT_TRUE(title().isHidden());
    EXPECT_GT(mini->corvelItemLargeTextTitleLabel()->font().pointSize, 17);

    setTextSize(UIContentSizeCategory::large);
    EXPECT_TRUE(marquee.isHidden());
    EXPECT_FALSE(marquee.isMarqueeEnabled());
    EXPECT_FALSE(title().isHidden());
    EXPECT_FALSE(route().isHidden()) << "shown again, empty as it is";
    EXPECT_EQ(mini->corvelItemLargeTextTitleLabel()->font().pointSize, 17);
}

TEST_F(MiniPlayer, HearsThePlayerOnlyWhileItIsInTheTabContainer) {
    show();
    ASSERT_EQ(title().text(), "A");
    // Called directly to stand for leaving the container; the strip stays alive, so its title can
    // still be read.
    mini->willMoveToParentViewController(nullptr);
    host->player->setQueue({episode("Elsewhere")});
    settle();
    // The queue has changed and the delay has passed, yet the old title stays because the strip no
    // longer listens.
    EXPECT_EQ(title().text(), "A");

    mini->willMoveToParentViewController(tabs.get());
    settle();
    // The queue was not set again after the return, so the strip must have caught up with the
    // change it missed.
    EXPECT_EQ(title().text(), "Elsewhere");
}

/// The host's player names another app's player as the one to show.
class OtherAppPlayer : public HostPlayer {
public:
    // The strip follows the path given here, so it looks at the other player and not at the host's
    // own queue.
    Ref<HVNPlayerPath> metadataPlayerPath() const override { return other->playerPath(); }

    const Ref<HVNPlayer> other =
        make<HVNPlayer>(HVNPlayerPath::App{.bundleID = "com.example.radio", .displayName = "Harbour Radio"});
};

class MiniPlayerOfAnotherApp : public MiniPlayer {
protected:
    MiniPlayerOfAnotherApp() : MiniPlayer(make<OtherAppPlayer>()) {}
};

TEST_F(MiniPlayerOfAnotherApp, ShowsThatAppsNameOverThePlaceholder) {
    // The fixture keeps its player as a HostPlayer; the static cast holds because this fixture's
    // constructor made an OtherAppPlayer.
    std::static_pointer_cast<OtherAppPlayer>(host)->other->setQueue({episode("Shipping forecast")});
    show();
    keepPicture("mini-player-other-app");
    // The queued episode has a title of its own, but the app's name is shown in its place.
    EXPECT_EQ(title().text(), "Harbour Radio");
    EXPECT_EQ(title().textColor(), UIColor::withWhite(0, 0.67));
    // A placeholder catalog is set here, unlike with an empty queue, where the catalog is null. It
    // belongs to no player, hence the null path.
    EXPECT_NE(mini->artworkView()->artworkComponent()->catalog(), nullptr);
    EXPECT_EQ(mini->artworkView()->playerPath(), nullptr);
    // 0x88 of 255 is about 0.53, the grey at the centre of the placeholder.
    EXPECT_THAT(colorAtCenterOf(*mini->artworkView()), IsColor(UIColor::withWhite(0x88 / 255.0), 0.05));
    EXPECT_FALSE(mini->playPauseButton()->isEnabled());
    EXPECT_FALSE(mini->skipButton()->isEnabled());
}

class MiniPlayerInLargeText : public MiniPlayer {
protected:
    MiniPlayerInLargeText() : MiniPlayer(make<HostPlayer>(), largeText()) {}

    // Static because it supplies an argument to the base constructor, at a time when there is no
    // finished object to call a member on.
    static DeviceProfile largeText() {
        DeviceProfile profile = DeviceProfile::phone();
        profile.contentSizeCategory = UIContentSizeCategory::accessibilityExtraLarge;
        return profile;
    }
};

TEST_F(MiniPlayerInLargeText, ShowsOneLargeTitleThatScrolls) {
    // Long enough to overflow the marquee, since a title that fits would give it nothing to
    // scroll.
    host->player->setQueue(
        {episode("An hour with the keeper of the lighthouse at the end of the long pier")});
    show();
    keepPicture("mini-player-large-text");
    const VTUMarqueeView& marquee = *mini->corvelItemLargeTextMarqueeView();
    EXPECT_FALSE(marquee.isHidden());
    EXPECT_TRUE(marquee.isMarqueeEnabled());
    EXPECT_TRUE(title().isHidden());
    // The large title stands alone, so the route line gives way along with the ordinary title.
    EXPECT_TRUE(route().isHidden());
    EXPECT_GT(mini->corvelItemLargeTextTitleLabel()->font().pointSize, 17);
    EXPECT_LE(onScreen(marquee).maxX(), onScreen(*mini->playPauseButton()).minX() + 0.5);

    // The marquee rests at its start first; one second beyond the rest is enough for the offset to
    // leave 0.
    device.advance(VTUMarqueeView::restingDuration + 1);
    EXPECT_GT(marquee.contentOffset(), 0);
}

} // namespace

namespace {

/// Reads of the artwork catalog that wait until the test lets them go on, on another thread.
class MiniPlayerThreads : public MiniPlayer {
protected:
    /// Reads run side by side, so that a held one does not hold up the next.
    class Player : public HostPlayer {
    public:
        // With a serial queue, the first read would wait for a second one that could not begin
        // until the first had ended.
        DispatchQueue& artworkCatalogQueue() const override { return *queue; }

        const Ref<DispatchQueue> queue =
            make<DispatchQueue>("artwork catalogs", DispatchQueue::Kind::concurrent);
    };

    MiniPlayerThreads() : MiniPlayer(make<Player>()) {}

    // The optional block runs on the thread that reads the artwork, before the catalog is
    // returned, so a block that waits holds the catalog back. Both are captured by value and stay
    // valid however late the read comes.
    static HVNQueueItem episodeIn(const std::string& title, Ref<MPArtworkCatalog> catalog,
                                  std::function<void()> whileReading = nullptr) {
        return {make<MPModelPodcastEpisode>(
            MPModelContentItem::Basics{.title = title, .duration = 100, .artwork = [catalog, whileReading] {
                                           if (whileReading)
                                               whileReading();
                                           return catalog;
                                       }})};
    }
};

TEST_F(MiniPlayerThreads, ALateCatalogOfAnEarlierItemIsDropped) {
    // The first item's catalog is still being read when the second item plays and its catalog arrives.
    const auto secondArrived = std::make_shared<std::atomic<bool>>(false);
    // Made before the first item, whose block needs it to queue it.
    const HVNQueueItem second = episodeIn("Second", catalogOf(picture("blue")), [secondArrived] {
        // Two turns of the main queue later, the catalog that this read returns has been handed over.
        DispatchQueue::main().async(
            [secondArrived] { DispatchQueue::main().async([secondArrived] { *secondArrived = true; }); });
    });
    const HVNQueueItem first =
        episodeIn("First", catalogOf(picture("red")), [player = host->player, second, secondArrived] {
            // The block runs off the main queue, so the change of queue is sent there. The reading
            // thread then waits, and its red catalog comes back after the blue one.
            DispatchQueue::main().async([player, second] { player->setQueue({second}); });
            // A bound, so that a fault fails the test rather than hangs it.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!*secondArrived && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::yield();
        });
    host->player->setQueue({first});
    show();
    // Gives the held read time to return its red picture, so the check sees the state after the
    // late arrival.
    device.advance(1);
    EXPECT_EQ(title().text(), "Second");
    EXPECT_THAT(colorAtCenterOf(*mini->artworkView()), IsColor(blue)) << "the first item's artwork came late";
}

/// Content the strip has no way to show, neither an episode, a song, a TV episode nor a movie.
class Clip : public MPModelContentItem {
public:
    Clip() : MPModelContentItem({.title = "Clip", .duration = 100}) {}
};

TEST_F(MiniPlayerThreads, ALateCatalogIsDroppedWhenTheItemAfterIsOfAnotherKind) {
    // While the first item's catalog is read, an item that the strip cannot show takes its place.
    struct Watch {
        // Guards the two fields below, which are written on the main queue and read by the waiting
        // thread.
        std::mutex mutex;
        Ref<MPRequestResponseController> controller;
        Ref<HVNPlayerResponse> before;
    };
    const auto watch = std::make_shared<Watch>();
    const HVNQueueItem first = episodeIn("First", catalogOf(picture("red")), [this, watch] {
        // The response is noted before the queue changes, and the lock is held across both steps.
        // A different response seen later must therefore have come after the note was taken.
        DispatchQueue::main().async([this, watch] {
            const std::lock_guard lock(watch->mutex);
            watch->controller = tabs->miniPlayerViewController()->playerRequestController();
            watch->before = watch->controller->response();
            host->player->setQueue({HVNQueueItem{make<Clip>()}});
        });
        // Once the next response is in, the mini player has handled it before anything else reaches the main
        // queue.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The lock is taken anew on each turn and released in between; holding it throughout would
        // keep the main queue's block from ever filling in the fields.
        while (std::chrono::steady_clock::now() < giveUp) {
            const std::lock_guard lock(watch->mutex);
            // The controller is null until the main queue's block has run, so the loop does not
            // mistake that time for a new response.
            if (watch->controller && watch->controller->response() != watch->before)
                break;
        }
        // The old response leads back to this item, and so to this block: let go of it.
        const std::lock_guard lock(watch->mutex);
        watch->controller = nullptr;
        watch->before = nullptr;
    });
    host->player->setQueue({first});
    show();
    device.advance(1);
    // The clip has no picture of its own to look for, so the check is that the first item's red
    // has not appeared.
    EXPECT_THAT(colorAtCenterOf(*mini->artworkView()), Not(IsColor(red)))
        << "the artwork of an item that no longer plays came late";
}

} // namespace
