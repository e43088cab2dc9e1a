/*
 * Opens the now-playing screen's video over the whole screen by tap, turn and pinch, closes it
 * again, and checks after each trip that the one artwork view is back in the controls. The fixture
 * builds a player with a video followed by an episode, a tab bar and the screen. The tests then
 * move a simulated clock with `advance`, `flush` and `settle` and look at who holds `artwork`.
 * Events of the overlay go through its delegate, as its buttons would send them.
 * `expectArtworkAtHome` compares against sizes noted once in the constructor, so it fits only
 * after the device is back in its first orientation.
 */
#include "CorvelUI/Corvel/Content/CorvelContentView.h"
#include "CorvelUI/Corvel/Controls/SorvaneCorvelControlsViewController.h"
#include "CorvelUI/Corvel/CorvelViewController.h"
#include "CorvelUI/Corvel/MiniPlayer/MiniPlayerViewController.h"
#include "CorvelUI/Corvel/Player/CorvelDataProvider.h"
#include "CorvelUI/Corvel/Player/KDHVNVideoView.h"
#include "CorvelUI/Corvel/Player/PlayerNotifications.h"
#include "CorvelUI/Corvel/Player/VideoOverlayViewProtocol.h"
#include "CorvelUI/Corvel/Video/CorvelFullScreenVideoAnimationController.h"
#include "CorvelUI/Corvel/Video/SorvaneCorvelFullScreenVideoViewController.h"
#include "CorvelUI/Shell/Presentation/_UICardStackPresentationController.h"
#include "CorvelUI/Shell/TabBarController.h"
#include "CorvelUI/Utilities/Settings/Settings.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Media/Model/MPModelVideo.h"
#include "Platform/Media/Playback/MPWeakTimer.h"
#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Constraints/UILayoutGuide.h"

#include "support/Artwork.h"
#include "support/HostPlayer.h"
#include "support/MiniPlayerImages.h"
#include "support/Playback.h"
#include "support/Screen.h"
#include "support/Tabs.h"

#include <numbers>

using namespace corvel;
using namespace support;

namespace {

/// A video of the player's position: green, with a white bar that grows over ten seconds.
class TestVideo : public KDHVNVideoView {
public:
    // The notification carries neither sender nor data, so whoever hears it has to look at the
    // video view itself to learn its state.
    void readyForDisplayDidChange() override {
        NotificationCenter::defaultCenter().post(PlayerNotification_VideoViewReadyForDisplay);
    }
};

/// An overlay that shows and hides at once, and writes down what it is asked.
class TestOverlay : public VideoOverlayViewProtocol {
public:
    WeakRef<VideoOverlayViewDelegate> delegate() const override { return delegate_; }
    void setDelegate(WeakRef<VideoOverlayViewDelegate> delegate) override { delegate_ = std::move(delegate); }
    WeakRef<UIViewController> hostViewController() const override { return host_; }
    void setHostViewController(WeakRef<UIViewController> host) override { host_ = std::move(host); }
    const Ref<UIView>& view() const override { return view_; }
    void setHidden(bool hidden, bool animated) override {
        view_->setHidden(hidden);
        log.push_back(std::string(hidden ? "hide" : "show") + (animated ? " animated" : ""));
    }
    // Completes before returning, so nothing in a test waits for an overlay animation. The state
    // change goes through the shorter overload, which makes both forms leave the same entries in
    // the log.
    void setHidden(bool hidden, bool animated, Block completion) override {
        setHidden(hidden, animated);
        completion();
    }

    // Needs a delegate that is set and alive. The lock ends with the call, so the reference is
    // good only while somebody else owns the delegate.
    VideoOverlayViewDelegate& events() const { return *delegate_.lock(); }

    // One entry per call, in order: "show" or "hide", with " animated" added when animation was
    // asked for.
    std::vector<std::string> log;

private:
    WeakRef<VideoOverlayViewDelegate> delegate_;
    WeakRef<UIViewController> host_;
    // Made once with the overlay, so `view()` can hand out a reference that stays good for the
    // overlay's life. Without the autoresizing mask, constraints alone place it, unless
    // `overlayFrame` of the host says otherwise.
    const Ref<UIView> view_ = [] {
        const auto view = make<UIView>();
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        view->setBackgroundColor(UIColor::withWhite(0, 0.2));
        return view;
    }();
};

// A host that has a video only for movies and makes a fresh overlay for each request, keeping all
// of them for the tests to read.
class VideoHost : public HostPlayer {
public:
    // Null when the queue has no current item and when the current one is not a movie. This is why
    // stepping from "The Loom" to the episode "After" takes the video away, while stepping between
    // two movies keeps the same view.
    Ref<KDHVNVideoView> currentItemVideoView() const override {
        const auto* current = player->queue().current();
        return current && dynamic_cast<MPModelMovie*>(current->item.content.get()) ? video : nullptr;
    }
    Ref<VideoOverlayViewProtocol> videoOverlayView() override {
        // Each request adds an overlay instead of reusing the last one, so a second opening starts
        // with an empty log and the newest overlay is at the back.
        overlays.push_back(std::make_shared<TestOverlay>());
        if (overlayFrame) {
            // As a host may make it: framed, and left to turn that frame into constraints.
            overlays.back()->view()->setTranslatesAutoresizingMaskIntoConstraints(true);
            overlays.back()->view()->setFrame(*overlayFrame);
        }
        return overlays.back();
    }
    void startPictureInPicture() override { ++pictureInPictureRequests; }

    // One view for all movies: two screens that want the video compete for it, since a view has a
    // single superview.
    const Ref<TestVideo> video = make<TestVideo>();
    std::vector<std::shared_ptr<TestOverlay>> overlays;
    // Read when an overlay is made, so a test has to set it before the video opens.
    std::optional<CGRect> overlayFrame;
    int pictureInPictureRequests = 0;
};

/// With artwork of `artworkColor` when it is given.
HVNQueueItem movie(std::string title, std::optional<std::string> artworkColor = std::nullopt) {
    // Ten minutes is far longer than the time the tests let pass, so a movie ends during a test
    // only when one seeks near its end.
    MPModelContentItem::Basics basics{.title = std::move(title), .duration = 600};
    // Without a colour the artwork is left unset. With one, the block keeps its own copy of the
    // string, since it can run after this call has returned.
    if (artworkColor)
        basics.artwork = [color = *artworkColor] { return catalogOf(picture(color)); };
    return {make<MPModelMovie>(std::move(basics))};
}

/// Every view of a kind under `view`, itself included.
template <class View>
int countOf(const UIView& view) {
    // Subclasses of `View` count too, and so do hidden views. A container that is not a `View` but
    // holds two of them gives 0 + 1 + 1 = 2.
    int count = dynamic_cast<const View*>(&view) ? 1 : 0;
    for (const Ref<UIView>& subview : view.subviews())
        count += countOf<View>(*subview);
    return count;
}

// Brings up the player, the tabs and the now-playing screen before each test, with the video ready
// in the artwork and nothing full screen yet.
class FullScreenVideo : public ScreenTest {
protected:
    /// How the now-playing screen is opened: as the card from the mini player, which lends it its artwork,
    /// or over the whole screen with an artwork of its own.
    enum class Opening { card, fullScreen };

    explicit FullScreenVideo(DeviceProfile profile = DeviceProfile::phone(),
                             Opening opening = Opening::fullScreen)
        : ScreenTest(std::move(profile)) {
        // The images and the setting are stored before any controller is made, so they are in
        // place whenever the screens come to read them.
        writeNowPlayingImages();
        setDidPresentCorvelScrollingTip(*UserDefaults::standardUserDefaults(), true);
        // The app's own screens stand upright on a phone.
        if (UIDevice::current().userInterfaceIdiom() == UIUserInterfaceIdiom::phone)
            UIApplication::shared().setSupportedInterfaceOrientations(UIInterfaceOrientationMask::portrait);
        host->video->setPlayer(host->player);
        // At 2.5 seconds the bar is 160 * 0.25 = 40 wide and 45 high; from ten seconds on it keeps
        // the full width. The lower half stays green at any time, which lets a test probe a colour
        // there without minding the clock.
        host->video->setFrameRenderer({160, 90}, [](CGContext& context, CGSize size, TimeInterval time) {
            context.fill({{}, size}, green);
            context.fill({0, 0, size.width * std::min(time / 10, 1.0), size.height / 2}, UIColor::white());
        });
        // The episode second in the queue has no video, so `nextItem` is enough to take the video
        // away in the middle of a test.
        host->player->setQueue({movie("The Loom"), episode("After")});
        host->player->play();

        tabs = make<TabBarController>(host, nullptr, nullptr);
        tabs->setViewControllers({makeTab("Library", UIColor::white())});
        window->setRootViewController(tabs);
        // The mini player reacts to a change of the player path only after its delay; waiting a
        // little longer than that gets it ready before a screen is opened from it.
        device.advance(MiniPlayerViewController::playerPathChangeDelay + 0.1);
        device.settle();
        // The two ways differ in where the artwork comes from. The card is asked for the view it
        // got from the mini player, while the other screen is handed a new view before it is
        // presented.
        if (opening == Opening::card) {
            tabs->presentCorvel(false);
            device.settle(1);
            screen = tabs->corvelViewController();
            artwork = controls().artworkView();
        } else {
            artwork = make<CorvelContentView>();
            screen = make<CorvelViewController>();
            screen->setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
            screen->loadViewIfNeeded();
            // The controls take the artwork before the presentation begins, so the screen already
            // has it when it appears.
            screen->controlsViewController()->adoptWithArtworkView(artwork);
            tabs->presentViewController(screen, false);
            device.settle(1);
        }
        // Noted only after the screen has settled, as these are the values that each later return
        // is measured against.
        homeWindowSize = window->bounds().size;
        homeScreenFrame = screen->view()->frame();
    }

    /// Another item in the middle of the opening, another while the video is shown, and a presentation
    /// that is refused: each leaves the artwork at home.
    void openAcrossChangesAndARefusal() {
        // Once open, the video that went away in the meantime closes.
        device.tap(device.centerOf(*artwork));
        // A tenth of a second falls inside the transition of 0.3 seconds, so the item changes
        // while the artwork is between its two owners.
        device.advance(0.1);
        host->player->nextItem();
        device.settle(1);
        EXPECT_EQ(artwork->videoView(), nullptr);
        expectArtworkAtHome();

        // Another item while the video is shown closes it; the artwork comes back without the video.
        host->player->previousItem();
        // The video has to be back in the artwork before the tap, or there would be nothing to
        // open.
        device.settle(1);
        device.tap(device.centerOf(*artwork));
        device.settle(1);
        ASSERT_NE(fullScreen(), nullptr);
        host->player->nextItem();
        device.settle(1);
        EXPECT_EQ(artwork->videoView(), nullptr);
        expectArtworkAtHome();

        // The screen already presents something: the video is refused, and nothing is left waiting.
        host->player->previousItem();
        device.settle(1);
        // An empty controller takes the screen's one place for a presentation, so the video that
        // is asked for next cannot be presented.
        screen->presentViewController(make<UIViewController>(), false);
        device.settle(1);
        controls().beginFullscreenTransition();
        device.settle(1);
        // A refusal has to undo all that the start of the transition set up: the flag, the
        // reference to the controller and the hand-over of the artwork. A flag left behind would
        // be caught here and again once the other controller is gone.
        EXPECT_FALSE(controls().presentingVideo());
        EXPECT_FALSE(controls().fullscreenVideoViewController());
        EXPECT_EQ(controls().artworkView(), artwork);
        EXPECT_FALSE(artwork->isHidden());
        screen->dismissViewControllerAnimated(false);
        device.settle(1);
        expectArtworkAtHome();
    }

    SorvaneCorvelControlsViewController& controls() const { return *screen->controlsViewController(); }

    // Null when nothing is presented and also when something other than the video is, as in the
    // refused opening. The pointer owns nothing, so tests that ask the controller after it closes
    // wrap it in `retained`.
    SorvaneCorvelFullScreenVideoViewController* fullScreen() const {
        return dynamic_cast<SorvaneCorvelFullScreenVideoViewController*>(screen->presentedViewController());
    }

    // The newest overlay, so after reopening it is the one on screen. Needs the video to have been
    // opened at least once.
    TestOverlay& overlay() const { return *host->overlays.back(); }

    // The flush starts what the turn sets off but does not move the clock. Callers advance or
    // settle themselves, which lets them stop in the middle of the animation.
    void turn(UIDeviceOrientation orientation) {
        UIDevice::current().setOrientation(orientation);
        device.flush();
    }

    /// The artwork is where it belongs when it is not shown full screen: once, in the controls.
    void expectArtworkAtHome() {
        SCOPED_TRACE("the artwork at home");
        // Counted over the whole window, so a second artwork view left behind by a transition is
        // found wherever it hangs.
        EXPECT_EQ(countOf<CorvelContentView>(*window), 1);
        EXPECT_EQ(controls().artworkView(), artwork);
        EXPECT_EQ(artwork->superview(), controls().view().get());
        EXPECT_EQ(artwork->mode().kind, CorvelContentView::Mode::Kind::corvel);
        // These flags belong to a transition under way. One that stays set would hold back later
        // updates of the artwork even though its place looks right.
        EXPECT_FALSE(controls().deferArtworkModeUpdates());
        EXPECT_FALSE(artwork->deferArtworkUpdates());
        EXPECT_FALSE(controls().presentingVideo());
        EXPECT_FALSE(controls().fullscreenVideoViewController());
        // A turned phone gives the card a counter-rotation for the time of the video; here it has
        // to be gone, with the frame and the window back at their first values.
        EXPECT_TRUE(screen->view()->transform().isIdentity());
        EXPECT_EQ(screen->view()->frame(), homeScreenFrame);
        EXPECT_EQ(window->bounds().size, homeWindowSize);
        // Compared in the coordinates of the controls and within half a point, which allows for
        // rounding in layout.
        EXPECT_THAT(artwork->convertRectToView(artwork->bounds(), controls().view().get()),
                    IsRect(controls().artworkLayoutGuide()->layoutFrame(), 0.5));
    }

    // Initialized before the constructor's body runs, which already needs it. Being declared ahead
    // of the controllers, it is also destroyed after them.
    const Ref<VideoHost> host = make<VideoHost>();
    Ref<CorvelContentView> artwork;
    CGSize homeWindowSize;
    CGRect homeScreenFrame;
    Ref<TabBarController> tabs;
    Ref<CorvelViewController> screen;
};

} // namespace

TEST_F(FullScreenVideo, ATapGrowsTheVideoToTheWholeScreenAndTheBackButtonPutsItBack) {
    ASSERT_EQ(artwork->videoView(), host->video) << "a ready video replaces the artwork";
    // Taken in window coordinates, because the artwork changes its superview on the way and its
    // plain frame would then mean something else.
    const CGRect home = artwork->convertRectToView(artwork->bounds(), window.get());
    device.tap(device.centerOf(*artwork));
    device.flush();
    ASSERT_NE(fullScreen(), nullptr);
    // Held so that the controller can still be asked for its artwork after it has been dismissed.
    const Ref<SorvaneCorvelFullScreenVideoViewController> video = retained(fullScreen());
    // Halfway through, the video is between where it was and the whole screen.
    device.advance(CorvelFullScreenVideoAnimationController::duration / 2);
    // The presentation layer gives what is on screen at this moment; the view's own frame can
    // already hold the end of the animation.
    const CGRect midway = artwork->layer().presentation().frame();
    EXPECT_GT(midway.width(), home.width());
    EXPECT_LT(midway.width(), 812);
    // The mode changes while the view is still growing, not once it has arrived.
    EXPECT_EQ(artwork->mode().kind, CorvelContentView::Mode::Kind::fullScreen);
    keepPicture("video-growing");

    // Together with the half above this makes one and a half durations, so the animation is over
    // before the final state is checked.
    device.advance(CorvelFullScreenVideoAnimationController::duration);
    device.settle(1);
    EXPECT_EQ(controls().fullscreenVideoViewController(), video);
    EXPECT_FALSE(controls().presentingVideo());
    EXPECT_EQ(video->artworkView(), artwork);
    EXPECT_EQ(controls().artworkView(), nullptr) << "the controls give the artwork up";
    EXPECT_EQ(artwork->superview(), video->view().get());
    EXPECT_EQ(video->view()->subviews().front(), artwork) << "below the overlay";
    // A phone shows video only on its side, however it is held.
    EXPECT_EQ(window->bounds().size, CGSize(812, 375));
    EXPECT_THAT(artwork->frame(), IsRect({0, 0, 812, 375}));
    EXPECT_FALSE(artwork->deferArtworkUpdates());
    EXPECT_EQ(video->view()->backgroundColor(), UIColor::black());
    EXPECT_EQ(UIApplication::shared().statusBarHeight(), 0) << "no status bar over the video";
    EXPECT_EQ(screen->view()->window(), window.get()) << "the screen stays under the video on a phone";
    EXPECT_FALSE(overlay().view()->isHidden());
    // What served the transition is put away at its end: no animation, no snapshot, and no mark of
    // a dismissal.
    EXPECT_EQ(video->isDismissal(), false);
    EXPECT_EQ(video->animation(), nullptr);
    EXPECT_EQ(video->snapshotView(), nullptr);
    EXPECT_EQ(countOf<CorvelContentView>(*window), 1);
    keepPicture("video-full-screen");

    overlay().events().overlayTappedBackButton(overlay());
    device.settle(1);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_EQ(video->artworkView(), nullptr);
    expectArtworkAtHome();
    EXPECT_EQ(UIApplication::shared().statusBarHeight(), 44);
}

TEST_F(FullScreenVideo, TheOverlayFillsTheVideosScreenHoweverTheHostFramedIt) {
    // No frame, the small size of the video, and a frame that starts off the corner: all three
    // must end as the full 812 by 375.
    for (const std::optional<CGRect> frame : {std::optional<CGRect>(), std::optional(CGRect{0, 0, 160, 90}),
                                              std::optional(CGRect{30, 40, 667, 375})}) {
        SCOPED_TRACE(frame ? "framed by the host" : "placed by constraints");
        host->overlayFrame = frame;
        device.tap(device.centerOf(*artwork));
        device.settle(1);
        ASSERT_NE(fullScreen(), nullptr);
        EXPECT_THAT(overlay().view()->frame(), IsRect({0, 0, 812, 375}));
        EXPECT_EQ(overlay().view()->superview(), fullScreen()->view().get());
        overlay().events().overlayTappedBackButton(overlay());
        // The artwork has to be home before the next round, because the next tap aims at its place
        // in the controls.
        device.settle(1);
        expectArtworkAtHome();
    }
}

TEST_F(FullScreenVideo, TheNextItemsArtworkGoesToTheVideoAndComesBackWithItToTheCard) {
    // Both items are movies, so stepping from one to the other changes the artwork but never
    // leaves the player without a video.
    host->player->setQueue({movie("The Loom", "red"), movie("The Weft", "blue")});
    host->player->play();
    device.settle(1);
    // The component belongs to the artwork view and moves with it, so one reference serves on the
    // whole screen and back in the controls. The catalog is read anew at each check, and none at
    // all counts as not showing the colour.
    const auto& component = *artwork->artworkComponent();
    const auto shows = [&component](const std::string& color) {
        const Ref<MPArtworkCatalog> catalog = component.catalog();
        return catalog && catalog->isArtworkVisuallyIdenticalToCatalog(*catalogOf(picture(color)));
    };
    ASSERT_TRUE(shows("red"));
    device.tap(device.centerOf(*artwork));
    device.settle(1);
    const Ref<SorvaneCorvelFullScreenVideoViewController> video = retained(fullScreen());
    ASSERT_NE(video, nullptr);
    ASSERT_EQ(video->artworkView(), artwork);

    host->player->nextItem();
    device.settle(1);
    // The same controller, not a new one: the change of item must not close the video and open it
    // again.
    ASSERT_EQ(fullScreen(), video.get()) << "a video after a video stays on the whole screen";
    EXPECT_TRUE(shows("blue"));

    overlay().events().overlayTappedBackButton(overlay());
    device.settle(1);
    expectArtworkAtHome();
    EXPECT_TRUE(shows("blue"));
    // The catalog alone shows only what was assigned. The image and one of its pixels show that
    // the new artwork was also loaded and drawn into the view.
    ASSERT_TRUE(component.hasActualImage());
    EXPECT_THAT(component.imageView()->image()->cgImage()->colorAt(10, 10), IsColor(blue));
}

TEST_F(FullScreenVideo, TurningThePhoneOpensItSidewaysOverTheTurnedCardAndTurningBackClosesIt) {
    turn(UIDeviceOrientation::landscapeLeft);
    device.flush();
    ASSERT_NE(fullScreen(), nullptr);
    const Ref<SorvaneCorvelFullScreenVideoViewController> video = retained(fullScreen());
    EXPECT_EQ(video->supportedInterfaceOrientations(), UIInterfaceOrientationMask::landscape);
    // Device and interface turn against each other: with the device at landscapeLeft, the content
    // has to stand at landscapeRight to look upright.
    EXPECT_EQ(UIApplication::shared().interfaceOrientation(), UIInterfaceOrientation::landscapeRight);
    EXPECT_EQ(window->bounds().size, CGSize(812, 375));
    // The card keeps its look: it and the picture of it stand turned back against the device.
    const CGAffineTransform turned = screen->view()->transform();
    // For a rotation, atan2(b, a) is its angle. A quarter turn back has a = 0 and b = -1, which
    // gives minus half of pi.
    EXPECT_NEAR(std::atan2(turned.b, turned.a), -std::numbers::pi / 2, 1e-9);
    ASSERT_NE(video->snapshotView(), nullptr);
    EXPECT_EQ(video->snapshotView()->transform(), turned);
    // The middle of the turned window: 812 / 2 = 406 and 375 / 2 = 187.5.
    EXPECT_EQ(video->snapshotView()->center(), CGPoint(406, 187.5));
    device.advance(CorvelFullScreenVideoAnimationController::duration / 2);
    keepPicture("video-turning");

    device.settle(1);
    // The snapshot stands in for the card only during the transition and is dropped once the video
    // has arrived.
    EXPECT_EQ(video->snapshotView(), nullptr);
    EXPECT_THAT(artwork->frame(), IsRect({0, 0, 812, 375}));
    EXPECT_TRUE(artwork->transform().isIdentity());
    keepPicture("video-landscape");

    turn(UIDeviceOrientation::portrait);
    device.settle(1);
    EXPECT_EQ(UIApplication::shared().interfaceOrientation(), UIInterfaceOrientation::portrait);
    expectArtworkAtHome();
}

TEST_F(FullScreenVideo, QuickTurnsAChangeOfItemAndARefusalLeaveNoStuckFlagAndNoLostView) {
    // Back and forth before the video has finished opening, and again.
    for (int round = 0; round < 2; ++round) {
        turn(UIDeviceOrientation::landscapeLeft);
        device.advance(0.1);
        turn(UIDeviceOrientation::portrait);
        // The turn back comes while the opening still runs, so the closing cannot begin yet. It
        // must be remembered and carried out afterwards, which the settled state below confirms.
        EXPECT_TRUE(controls().presentingVideo()) << "still opening";
        device.settle(1);
        expectArtworkAtHome();
        EXPECT_EQ(UIApplication::shared().interfaceOrientation(), UIInterfaceOrientation::portrait);
    }

    // Runs on the same screen after the quick turns, so a flag they left set would show up in here
    // as well.
    openAcrossChangesAndARefusal();
}

TEST_F(FullScreenVideo, APinchOnTheVideoOpensItTooButNotOneBesideIt) {
    const CGPoint center = device.centerOf(*artwork);
    // This pinch is centred 150 points below the lower edge of the artwork's guide and is
    // otherwise the same as the second, so the place alone decides.
    device.pinch({center.x, controls().artworkLayoutGuide()->layoutFrame().maxY() + 150}, 40, 120, 0.3);
    device.settle(1);
    EXPECT_EQ(fullScreen(), nullptr);
    device.pinch(center, 40, 120, 0.3);
    device.settle(1);
    EXPECT_NE(fullScreen(), nullptr);
}

TEST_F(FullScreenVideo, TheOneVideoViewShowsWhereTheItemIsOnScreen) {
    const CorvelContentView& mini = *tabs->miniPlayerViewController()->artworkView();
    // Both artwork views name the same video view, but only one of them can have it as a
    // descendant. Which one does is what this test follows.
    EXPECT_EQ(mini.videoView(), host->video) << "the mini player's artwork is the video too";
    EXPECT_TRUE(host->video->isDescendantOfView(*artwork)) << "but the screen over it shows it";
    // Kept for the end, where a second screen of the same kind has to give the video exactly this
    // frame again.
    const CGRect shown = host->video->frame();

    screen->dismissViewControllerAnimated(false);
    device.settle(1);
    EXPECT_TRUE(host->video->isDescendantOfView(mini)) << "the mini player takes it back";
    EXPECT_LT(host->video->frame().width(), shown.width());
    EXPECT_FALSE(host->video->isHidden());
    // The dismissed controller is replaced in the fixture as well, so `screen` and `controls()`
    // refer to the one that is now presented.
    screen = make<CorvelViewController>();
    screen->setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
    screen->loadViewIfNeeded();
    const auto second = make<CorvelContentView>();
    screen->controlsViewController()->adoptWithArtworkView(second);
    tabs->presentViewController(screen, false);
    device.settle(1);
    EXPECT_TRUE(host->video->isDescendantOfView(*second));
    EXPECT_EQ(host->video->frame(), shown) << "the mini player, under the screen, leaves it be";
}

TEST_F(FullScreenVideo, TheOverlayHidesAfterFiveSecondsOfPlayingAndTapsToggleItAndTheScaleMode) {
    device.tap(device.centerOf(*artwork));
    device.settle(1);
    SorvaneCorvelFullScreenVideoViewController& video = *fullScreen();
    // The overlay starts out hidden and is then shown, both without animation.
    EXPECT_EQ(overlay().log, (std::vector<std::string>{"hide", "show"}));
    EXPECT_EQ(overlay().hostViewController().lock().get(), &video);
    // Still shown after 4.8 seconds and hidden after 5.2, which puts the limit of five between the
    // two checks. The home indicator goes and comes with the overlay.
    device.advance(4.8);
    EXPECT_FALSE(overlay().view()->isHidden());
    EXPECT_FALSE(UIApplication::shared().isHomeIndicatorAutoHidden());
    device.advance(0.4);
    EXPECT_TRUE(overlay().view()->isHidden());
    EXPECT_EQ(overlay().log.back(), "hide animated");
    EXPECT_TRUE(video.prefersHomeIndicatorHidden());
    EXPECT_TRUE(UIApplication::shared().isHomeIndicatorAutoHidden());

    // The half second afterwards makes this a tap on its own. A second tap within 0.1 seconds, as
    // further down, would make a double tap of it.
    const auto tapOnce = [&] {
        device.tap({100, 300});
        device.advance(0.5);
    };
    tapOnce();
    EXPECT_FALSE(overlay().view()->isHidden()) << "a tap brings it back";
    EXPECT_FALSE(video.prefersHomeIndicatorHidden());
    // Bringing the overlay back also starts the countdown anew, or it would stay until the next
    // tap.
    EXPECT_TRUE(video.idleTimer());
    tapOnce();
    EXPECT_TRUE(overlay().view()->isHidden());

    // Two taps change the scale mode and leave the overlay as it was.
    EXPECT_EQ(host->video->scaleMode(), MPVideoView::ScaleMode::aspectFit);
    device.tap({100, 300});
    device.advance(0.1);
    device.tap({100, 300});
    device.settle(1);
    EXPECT_EQ(host->video->scaleMode(), MPVideoView::ScaleMode::aspectFill);
    EXPECT_TRUE(overlay().view()->isHidden());
    // Filled, 160 by 90 becomes 812 by 456.75 and covers this point. Fitted, it would be about 667
    // wide and end near x = 739, leaving black here. The point lies in the lower half of the
    // picture, so the white bar cannot reach it.
    EXPECT_THAT(device.colorAt({790, 360}), IsColor(green)) << "filled, the picture covers the screen";

    // Paused, the overlay stays; playing again starts the countdown.
    tapOnce();
    host->player->pause();
    // Twice the limit. While paused there is no timer at all, instead of one that fires and is
    // ignored.
    device.advance(10);
    EXPECT_FALSE(overlay().view()->isHidden());
    EXPECT_FALSE(video.idleTimer());
    host->player->play();
    device.advance(5.2);
    EXPECT_TRUE(overlay().view()->isHidden());

    overlay().events().overlayTappedPictureInPictureButton(overlay());
    EXPECT_EQ(host->pictureInPictureRequests, 1);
    EXPECT_EQ(fullScreen(), &video) << "picture in picture only asks the player";
}

TEST_F(FullScreenVideo, TheOverlayStaysWhileAnyInteractionWithItLasts) {
    device.tap(device.centerOf(*artwork));
    device.settle(1);
    SorvaneCorvelFullScreenVideoViewController& video = *fullScreen();
    using Event = MPVideoOverlayUserEventType;
    // One event from the overlay, with whether the countdown must be running right after it.
    struct Step {
        enum { begin, end, cancel } what;
        Event event;
        bool timerRuns;
    };
    // Scrubbing begins twice but needs one end, so what is under way is kept by kind and not
    // counted: after that end only the volume holds the overlay, and its cancel starts the timer.
    // The last step ends something that never began and must not disturb the running timer.
    for (const Step& step : std::vector<Step>{{Step::begin, Event::scrubbing, false},
                                              {Step::begin, Event::scrubbing, false},
                                              {Step::begin, Event::adjustingVolume, false},
                                              {Step::end, Event::scrubbing, false},
                                              {Step::cancel, Event::adjustingVolume, true},
                                              {Step::end, Event::pickingRoute, true}}) {
        VideoOverlayViewDelegate& events = overlay().events();
        if (step.what == Step::begin)
            events.overlayDidBegin(overlay(), step.event);
        else if (step.what == Step::end)
            events.overlayDidEnd(overlay(), step.event);
        else
            events.overlayDidCancel(overlay(), step.event);
        EXPECT_EQ(video.idleTimer() != nullptr, step.timerRuns) << int(step.what) << " " << int(step.event);
    }
}

TEST_F(FullScreenVideo, AStateChangeWhileTheControllerGoesAwayIsIgnored) {
    auto video = make<SorvaneCorvelFullScreenVideoViewController>(nullptr);
    // Watches without owning, so it tells whether the controller is really gone.
    const WeakRef<SorvaneCorvelFullScreenVideoViewController> watched = video;
    // Heard first: lets the controller go in the middle of the post.
    const Subscription release = NotificationCenter::defaultCenter().addObserver(
        MPAVControllerPlaybackStateChangedNotification, nullptr,
        [&](const Notification&) { video = nullptr; });
    // The view is loaded after the observer above was added, because the order of adding decides
    // who hears the post first.
    video->loadViewIfNeeded();
    host->player->pause();
    // Expired means the observer dropped the last strong reference: neither the notification
    // center nor the controller itself keeps it alive. The second post then arrives with no
    // controller left.
    EXPECT_TRUE(watched.expired());
    host->player->play();
}

TEST_F(FullScreenVideo, OffersItsArtworkOnlyToTheScreensTargetAndOnlyWhileItHoldsIt) {
    // The screen offers its artwork to the card's target and to the video's, and to no other.
    for (const auto& [identifier, offered] : std::vector<std::pair<std::string, bool>>{
             {"Artwork", true}, {"FullScreen", true}, {"Palette", false}}) {
        _UIPresentationDonationTarget target(identifier, make<UIView>());
        const Ref<_UIPresentationDonationItem> item = screen->donationItemForTarget(target);
        EXPECT_EQ(item != nullptr, offered) << identifier;
        if (item) {
            // The item keeps the artwork's own identifier, even when the target that asked is the
            // one for the full screen.
            EXPECT_EQ(item->identifier(), "Artwork");
        }
    }

    device.tap(device.centerOf(*artwork));
    device.settle(1);
    SorvaneCorvelFullScreenVideoViewController& video = *fullScreen();
    EXPECT_TRUE(video.prefersStatusBarHidden());
    EXPECT_EQ(video.modalPresentationStyle(), UIModalPresentationStyle::fullScreen);
    // The other way round there is one match only, and it is exact: the lowercase spelling is
    // refused.
    for (const auto& [identifier, offered] : std::vector<std::pair<std::string, bool>>{
             {"Artwork", true}, {"FullScreen", false}, {"artwork", false}}) {
        _UIPresentationDonationTarget target(identifier, make<UIView>());
        EXPECT_EQ(video.donationItemForTarget(target) != nullptr, offered) << identifier;
    }
    // With its artwork taken away, the controller has nothing to offer even to the matching
    // target.
    video.setArtworkView(nullptr);
    _UIPresentationDonationTarget target("Artwork", make<UIView>());
    EXPECT_EQ(video.donationItemForTarget(target), nullptr);
    EXPECT_EQ(screen->donationItemForTarget(target), nullptr) << "the controls gave their artwork up";
    // Handed back, so that the controller holds the artwork again when the test ends.
    video.setArtworkView(artwork);
    EXPECT_EQ(video.transitionDuration(nullptr), 0.3);
}

namespace {

// The same screen on a tablet, which the fixture does not limit to portrait.
class TabletFullScreenVideo : public FullScreenVideo {
protected:
    TabletFullScreenVideo() : FullScreenVideo(DeviceProfile::tablet()) {}
};

// On a phone, opened as the card, with the artwork lent by the mini player.
class CardFullScreenVideo : public FullScreenVideo {
protected:
    CardFullScreenVideo() : FullScreenVideo(DeviceProfile::phone(), Opening::card) {}
};

// On a tablet, opened through the tabs, again with the artwork lent by the mini player.
class TabletCardFullScreenVideo : public FullScreenVideo {
protected:
    TabletCardFullScreenVideo() : FullScreenVideo(DeviceProfile::tablet(), Opening::card) {}
};

} // namespace

TEST_F(CardFullScreenVideo, OpensFromTheCardByATapOrATurnAndLeavesTheCardAsItWas) {
    ASSERT_NE(artwork, nullptr) << "the mini player lent its artwork";
    ASSERT_EQ(artwork->videoView(), host->video);
    EXPECT_EQ(screen->modalPresentationStyle(), _UIModalPresentationCardStack);
    device.tap(device.centerOf(*artwork));
    device.settle(1);
    ASSERT_NE(fullScreen(), nullptr);
    EXPECT_EQ(fullScreen()->artworkView(), artwork);
    EXPECT_EQ(screen->view()->window(), window.get()) << "the card stays under the video";
    overlay().events().overlayTappedBackButton(overlay());
    device.settle(1);
    expectArtworkAtHome();

    // The second trip starts from the card that the first one left, so it also shows that opening
    // again still works.
    turn(UIDeviceOrientation::landscapeLeft);
    device.advance(CorvelFullScreenVideoAnimationController::duration / 2);
    keepPicture("video-card-turning");
    device.settle(1);
    ASSERT_NE(fullScreen(), nullptr);
    EXPECT_EQ(window->bounds().size, CGSize(812, 375));
    turn(UIDeviceOrientation::portrait);
    device.settle(1);
    expectArtworkAtHome();
    openAcrossChangesAndARefusal();
}

TEST_F(CardFullScreenVideo, AVideoThatPlaysToItsEndIntoAnEpisodeLeavesTheEpisodesArtworkEverywhere) {
    // This episode has artwork of its own, unlike the one in the fixture's queue, so a red view at
    // the end would mean the change was missed.
    host->player->setQueue(
        {movie("The Loom", "red"), episode("After", [] { return catalogOf(picture("blue")); })});
    host->player->play();
    device.settle(1);
    // Three things have to agree: the catalog that was set, the video being gone, and the pixel on
    // screen. A view that missed an update while changing owners could pass the first and fail the
    // last.
    const auto showsBlue = [&](const CorvelContentView& view) {
        const Ref<MPArtworkCatalog> catalog = view.artworkComponent()->catalog();
        EXPECT_TRUE(catalog && catalog->isArtworkVisuallyIdenticalToCatalog(*catalogOf(picture("blue"))));
        EXPECT_EQ(view.videoView(), nullptr);
        EXPECT_THAT(device.colorAt(device.centerOf(view)), IsColor(blue));
    };
    device.tap(device.centerOf(*artwork));
    device.settle(1);
    ASSERT_NE(fullScreen(), nullptr);

    // The episode's artwork is read while the video goes back to the card, with nobody holding the view.
    host->player->seek(599.5);
    // The movie lasts 600 seconds, so from 599.5 half a second remains and one second runs past
    // its end into the episode.
    device.advance(1);
    device.settle(1);
    ASSERT_EQ(fullScreen(), nullptr) << "an episode has no video to show full screen";
    expectArtworkAtHome();
    keepPicture("video-ended-into-episode");
    {
        SCOPED_TRACE("on the card");
        showsBlue(*artwork);
    }

    tabs->dismissCorvel(false);
    device.settle(1);
    // The very view that was full screen before goes back to the mini player; it is not replaced
    // by a copy.
    ASSERT_EQ(tabs->miniPlayerViewController()->artworkView(), artwork);
    {
        SCOPED_TRACE("in the mini player");
        showsBlue(*artwork);
    }

    tabs->presentCorvel(false);
    device.settle(1);
    ASSERT_TRUE(tabs->corvelViewController());
    // Asked through the tabs and not through `screen`, which still refers to the controller of the
    // first opening.
    ASSERT_EQ(tabs->corvelViewController()->controlsViewController()->artworkView(), artwork);
    SCOPED_TRACE("on the card opened again");
    showsBlue(*artwork);
}

TEST_F(TabletCardFullScreenVideo, OpensFromTheSidePanelAndGivesTheArtworkBack) {
    ASSERT_NE(artwork, nullptr);
    device.tap(device.centerOf(*artwork));
    device.settle(1);
    ASSERT_NE(fullScreen(), nullptr);
    // The tablet is already on its side when the video opens, so the window's size does not change
    // on the way.
    EXPECT_THAT(artwork->frame(), IsRect({0, 0, 1024, 768}));
    overlay().events().overlayTappedBackButton(overlay());
    device.settle(1);
    expectArtworkAtHome();
    openAcrossChangesAndARefusal();
}

TEST_F(TabletFullScreenVideo, AChangeOfItemAndARefusalLeaveNoStuckFlagAndNoLostView) {
    openAcrossChangesAndARefusal();
}

TEST_F(TabletFullScreenVideo, TurnsWithTheTabletAndGivesTheArtworkBack) {
    device.tap(device.centerOf(*artwork));
    device.settle(1);
    SorvaneCorvelFullScreenVideoViewController* video = fullScreen();
    ASSERT_NE(video, nullptr);
    // Unlike on a phone, each orientation is allowed, so turning the device upright is no request
    // to close.
    EXPECT_EQ(video->supportedInterfaceOrientations(), UIInterfaceOrientationMask::all);
    EXPECT_EQ(screen->view()->window(), nullptr) << "on a tablet the video takes the screen's place";
    EXPECT_THAT(artwork->frame(), IsRect({0, 0, 1024, 768}));

    turn(UIDeviceOrientation::portrait);
    device.settle(1);
    EXPECT_EQ(fullScreen(), video) << "turning a tablet does not close the video";
    EXPECT_THAT(artwork->frame(), IsRect({0, 0, 768, 1024}));
    keepPicture("video-tablet-portrait");

    overlay().events().overlayTappedBackButton(overlay());
    device.settle(1);
    // The tablet has not been turned back, so the sizes noted at the start do not apply and
    // `expectArtworkAtHome` cannot be used. Owner, superview and flag are checked one by one
    // instead.
    EXPECT_EQ(countOf<CorvelContentView>(*window), 1);
    EXPECT_EQ(controls().artworkView(), artwork);
    EXPECT_EQ(artwork->superview(), controls().view().get());
    EXPECT_EQ(screen->view()->window(), window.get());
    EXPECT_FALSE(controls().presentingVideo());
}
