/*
 * Drives the example app on a headless device with scripted touches and turns, then checks the
 * result in the player, the list, the view tree and the drawn frames. The fixture launches the
 * app, and its helpers open and close the now-playing card, bring a row or header into sight
 * before handing it back, and run device time until the player has answered. Helpers that reach
 * into the card's list need the card to be open. The video journey runs once for each of two sets
 * of supported orientations. The later tests compare frames pixel by pixel and turn the phone with
 * the card open.
 */
#include "CorvelUI/Components/Cells/ChapterCell.h"
#include "CorvelUI/Components/Cells/SongCell.h"
#include "CorvelUI/Components/OtherViews/TitleSectionHeaderView.h"
#include "CorvelUI/ContextActions/ContextActionsViewController.h"
#include "CorvelUI/Corvel/Content/CorvelContentView.h"
#include "CorvelUI/Corvel/Controls/PlayerTimeControl.h"
#include "CorvelUI/Corvel/Controls/SorvaneCorvelControlsViewController.h"
#include "CorvelUI/Corvel/CorvelCollectionView.h"
#include "CorvelUI/Corvel/CorvelViewController.h"
#include "CorvelUI/Corvel/MiniPlayer/MiniPlayerViewController.h"
#include "CorvelUI/Corvel/Player/KDHVNVideoView.h"
#include "CorvelUI/Corvel/Screen/CorvelScrollingTipView.h"
#include "CorvelUI/Corvel/Transport/CorvelTransportButton.h"
#include "CorvelUI/Corvel/Video/SorvaneCorvelFullScreenVideoViewController.h"
#include "CorvelUI/Shell/TabBarController.h"
#include "CorvelUI/Shell/Window.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Layers/Compositor.h"
#include "Platform/Media/Playback/HVNPlayer.h"
#include "Platform/Media/Widgets/MPButton.h"
#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Application/UIDevice.h"

#include "ExamplePlayer.h"
#include "ExampleVideo.h"
#include "LibraryViewController.h"
#include "Podcasts.h"
#include "SampleApp.h"

#include <gmock/gmock.h>

#include <memory>

using namespace corvel;
using namespace platform;

namespace {

using Section = CorvelViewController::Section;

/// The example app on the headless device, driven by scripted touches only; what they did is read from the
/// player. The settings stay for the length of a test, across restarts of the app.
class NowPlayingJourney : public testing::Test {
protected:
    NowPlayingJourney() { launch(); }

    // Also used by restart(), which has destroyed the old app by then. The clock is moved past the
    // mini player's delay before a test touches anything; otherwise the mini player may not yet
    // show what is playing.
    void launch() {
        app = std::make_unique<example::SampleApp>();
        // The mini player hears of the player a moment after it appears.
        device.advance(MiniPlayerViewController::playerPathChangeDelay + 0.1);
        device.settle();
    }

    /// Quits and launches the app again, as a person would, with the settings that it left.
    void restart() {
        // After close() there is no card left to dismiss, so this step is for tests that restart
        // with the card still up. Without animation, and settled afterwards, the dismissal is over
        // before the app goes.
        if (screen())
            app->tabs().dismissViewControllerAnimated(false);
        device.settle();
        // Destroyed here and not left to the assignment in launch(), which would build the new app
        // before it let go of the old one, so that two would be alive at once.
        app.reset();
        device.settle();
        launch();
    }

    /// A tap on the mini player's artwork; the tip, if it comes, is left up.
    CorvelViewController& openWithTip() {
        const auto& artwork = app->tabs().miniPlayerViewController()->artworkView();
        // An assertion that returns early cannot be used in a function with a result, so the
        // failure is recorded here and the tap is guarded separately.
        EXPECT_TRUE(artwork);
        if (artwork)
            device.tap(*artwork);
        device.settle();
        // A second for the tip to come up over the opened card, so that callers can tell a tip
        // that stays away from one that is merely late.
        device.advance(1);
        device.settle();
        return *screen();
    }

    /// Opens the screen and puts the tip away, if it comes.
    CorvelViewController& open() {
        CorvelViewController& opened = openWithTip();
        if (const auto& tip = opened.scrollingTipView())
            device.tap(tip->doneButton());
        device.advance(1);
        device.settle();
        return opened;
    }

    /// Back at the top of the list, the button above the artwork.
    void close() {
        // The tap goes to the place the button has on the screen, so the list must be back at its
        // top and at rest before the button's centre is worked out.
        list().setContentOffset({0, 0});
        device.settle();
        device.tap(*screen()->controlsViewController()->dismissButton());
        device.settle();
    }

    // Null while no app is running as well as while the card is closed, which makes it usable as a
    // check in both cases. list() and sectionOf() dereference it and so need an open card.
    CorvelViewController* screen() const { return app ? app->nowPlaying() : nullptr; }
    UICollectionView& list() const { return *screen()->collectionView(); }

    // The index is looked up from the sections that the screen has now. For a section that is
    // absent the result equals the number of sections, one past the last valid index, so callers
    // ask for sections that are there.
    long sectionOf(Section section) const {
        const auto& sections = screen()->sections();
        return std::ranges::find(sections, section) - sections.begin();
    }

    /// Scrolls until the row is in the middle of the screen.
    UICollectionViewCell& showRow(long row, Section section = Section::queue) {
        // The jump is made without animation and settled first, since the cell is asked for by its
        // path once the row is on screen. The row must exist: the result is dereferenced
        // unchecked.
        const IndexPath path{sectionOf(section), row};
        list().scrollToItemAtIndexPath(path, UICollectionViewScrollPosition::centeredVertically, false);
        device.settle();
        return *list().cellForItemAtIndexPath(path);
    }

    /// The header of an expandable section, scrolled into sight.
    TitleSectionHeaderView& showHeader(Section section) {
        const IndexPath path = IndexPath::forItem(0, sectionOf(section));
        // The layout knows where the header belongs even while it is out of sight. The view itself
        // is asked for after the scrolling below.
        const auto attributes =
            list().layoutAttributesForSupplementaryElementOfKind(UICollectionElementKindSectionHeader, path);
        // Puts the header 200 points below the top of the list's visible part, as far as the list
        // can scroll. A header at 1000 gives an offset of 800; one at 150 would give -50, which is
        // clamped to what the list allows.
        list().setContentOffset(list().clampedContentOffset({0, attributes->frame.minY() - 200}));
        device.settle();
        // The cast to a reference throws if the header is of another type, which fails the test at
        // once instead of handing on a wrong view.
        return dynamic_cast<TitleSectionHeaderView&>(
            *list().supplementaryViewForElementKind(UICollectionElementKindSectionHeader, path));
    }

    // The same button opens a collapsed section and closes an expanded one. The movement that
    // follows the tap is left for the caller to run.
    void tapShowOrHide(Section section) { device.tap(*showHeader(section).accessibilitySystemStyleButton()); }

    /// Lets the player carry out what it was asked and its next response reach the screen.
    void waitFor(const std::function<bool()>& isDone) {
        // At most 100 steps of 0.05 seconds, so five seconds of device time. Running out is not
        // reported here, which is why callers state the awaited condition again as an expectation.
        // If it holds from the start, the device just settles.
        for (int step = 0; step < 100 && !isDone(); ++step)
            device.advance(0.05);
        device.settle();
    }

    HVNPlayer& player() const { return *app->player().player(); }

    /// The titles of what is queued after the current episode.
    std::vector<std::string> upcoming() const {
        // The titles are copied out, so a list taken before a touch still holds the old order when
        // it is compared with a later one.
        std::vector<std::string> titles;
        for (const auto& entry : player().queue().upcoming())
            titles.push_back(*entry.item.content->title());
        return titles;
    }

    // Empty when the queue has no current entry, so a comparison with a real title fails instead
    // of dereferencing nothing.
    std::string current() const {
        const auto& entry = player().queue().current();
        return entry ? *entry->item.content->title() : "";
    }

    // Declared before the app, so it exists when the constructor launches the app and is destroyed
    // after it.
    HeadlessDevice device;
    std::unique_ptr<example::SampleApp> app;
};

// Rows count from zero: row 1 of the chapters is the second chapter, and row 1 of the queue is
// upcoming().at(1).
TEST_F(NowPlayingJourney, ATappedChapterSeeksAndATappedQueueRowPlays) {
    open();
    tapShowOrHide(Section::chapters);
    device.settle();
    // Open chapters are set off from the queue below by a rule.
    const auto queueHeader =
        std::dynamic_pointer_cast<TitleSectionHeaderView>(list().supplementaryViewForElementKind(
            UICollectionElementKindSectionHeader, IndexPath::forItem(0, sectionOf(Section::queue))));
    // Stops the test here if the header is missing or of another type, since the next line
    // dereferences it.
    ASSERT_TRUE(queueHeader);
    EXPECT_TRUE(queueHeader->isTopHairlineVisible());
    auto& chapter = dynamic_cast<ChapterCell&>(showRow(1, Section::chapters));
    EXPECT_EQ(chapter.title(), "Mid-channel");
    device.tap(chapter);
    waitFor([&] { return player().elapsedTime() >= 640; });
    EXPECT_NEAR(player().elapsedTime(), 640, 0.5);
    // A chapter tap moves within the episode, so the title must not have changed along with the
    // time.
    EXPECT_EQ(current(), "The Ferryman's Last Crossing");

    // Read before the tap, because playing the row changes what is upcoming.
    const std::string third = upcoming().at(1);
    device.tap(showRow(1));
    waitFor([&] { return current() == third; });
    EXPECT_EQ(current(), third);
    // The list goes back to its top, with the new episode's controls.
    EXPECT_NEAR(list().contentOffset().y, 0, 0.5);
}

// Moves one row down and one up, and works out each expected order by hand from the titles before
// the first drag. At least five episodes must be queued after the current one.
TEST_F(NowPlayingJourney, ARowDraggedDownOrUpLandsWhereItWasDropped) {
    open();
    const std::vector<std::string> before = upcoming();
    // Takes hold of row `from` by its reorder control and carries it `rows` places, negative for
    // upwards. The grip is a point worked out before the touch, so it stays put while the cell
    // follows the finger.
    const auto drag = [&](long from, long rows) {
        auto& cell = dynamic_cast<SongCell&>(showRow(from));
        const CGPoint grip = device.centerOf(*cell.tableViewCell()._reorderControl());
        const CGFloat height = cell.bounds().height();
        device.touchDown(grip);
        // The extra tenth of a row keeps the finger off the exact multiple of the height: two rows
        // down is a slide of 2.1 heights, three rows up one of 2.9.
        device.slide(grip + CGPoint{0, height * static_cast<CGFloat>(rows) + height * 0.1}, 0.4);
        // The finger rests for a moment before it lifts, so the row is dropped where it was
        // carried and not in the middle of the slide.
        device.advance(0.2);
        device.touchUp();
    };

    // With fewer than five titles, resize() fills up with empty strings, so the comparison fails
    // without reading past the end.
    const auto firstFive = [&] {
        std::vector<std::string> titles = upcoming();
        titles.resize(5);
        return titles;
    };

    // With the titles a b c d e, row 0 dropped two places down gives b c a d e.
    drag(0, 2);
    const std::vector<std::string> down{before[1], before[2], before[0], before[3], before[4]};
    waitFor([&] { return firstFive() == down; });
    EXPECT_EQ(firstFive(), down);

    // This starts from the order the first drag left: in b c a d e, row 4 is e, and three places
    // up makes it b e c a d.
    drag(4, -3);
    const std::vector<std::string> up{before[1], before[4], before[2], before[0], before[3]};
    waitFor([&] { return firstFive() == up; });
    EXPECT_EQ(firstFive(), up);
    // The rows show the player's order.
    EXPECT_EQ(dynamic_cast<SongCell&>(showRow(1)).title(), before[4]);
}

// The row is swiped towards its leading side, and the revealed button is then tapped by position,
// not through a view.
TEST_F(NowPlayingJourney, ASwipedRowIsRemovedByItsButton) {
    open();
    const std::vector<std::string> before = upcoming();
    UICollectionViewCell& row = showRow(1);
    const CGPoint middle = device.centerOf(row);
    device.drag(middle, middle - CGPoint{150, 0}, 0.2);
    device.advance(0.5);
    // The button is revealed at the trailing end of the row.
    const CGRect frame = row.convertRectToView(row.bounds(), nullptr);
    // Half the button's width in from the row's trailing edge is the middle of the button. The
    // height is that of the row's middle, where the swipe was made.
    device.tap({frame.maxX() - UITableViewCell::swipeActionWidth / 2, middle.y});
    waitFor([&] { return upcoming().size() == before.size() - 1; });
    std::vector<std::string> expected = before;
    // Index 1 is the row that was swiped. Comparing whole lists also shows that the others kept
    // their order.
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(upcoming(), expected);
}

// Covers three lifetimes of the same settings: a second opening in the same run, then two
// restarts, one with the notes left open and one with them left closed.
TEST_F(NowPlayingJourney, TheTipShowsOnceAndTheSectionsStayAsTheyWereLeftAcrossARestart) {
    CorvelViewController& first = openWithTip();
    ASSERT_TRUE(first.scrollingTipView());
    device.tap(first.scrollingTipView()->doneButton());
    device.advance(1);
    device.settle();
    EXPECT_FALSE(first.scrollingTipView());

    // Show opens the notes with a movement: midway the queue's header is between where it was and where
    // it goes.
    const auto queueHeaderY = [&] {
        const auto header = list().supplementaryViewForElementKind(
            UICollectionElementKindSectionHeader, IndexPath::forItem(0, sectionOf(Section::queue)));
        // The presentation layer tells where the header is drawn at this moment of a movement,
        // while the view's own frame may already hold the destination. A header that is not on
        // screen gives -1, which the check for a positive height below rules out at the start.
        return header ? header->layer().presentation().frame().minY() : -1.0;
    };
    // Scrolled into place before the first height is read. The showHeader() at the tap then finds
    // the list where it should be, so the difference measured comes from the opening alone.
    showHeader(Section::showNotes);
    const CGFloat collapsed = queueHeaderY();
    ASSERT_GT(collapsed, 0);
    device.tap(*showHeader(Section::showNotes).accessibilitySystemStyleButton());
    // Two steps are enough for the movement to have begun but not ended, so a jump straight to the
    // end, or no movement at all, fails the checks on `midway`.
    device.step();
    device.step();
    const CGFloat midway = queueHeaderY();
    device.settle();
    const CGFloat expanded = queueHeaderY();
    // Open, the section has two items; closed, it has one, as the last check of this test expects.
    EXPECT_EQ(list().numberOfItemsInSection(sectionOf(Section::showNotes)), 2);
    EXPECT_GT(expanded, collapsed + 10);
    EXPECT_GT(midway, collapsed + 1);
    EXPECT_LT(midway, expanded - 1);

    close();
    CorvelViewController& again = openWithTip();
    EXPECT_FALSE(again.scrollingTipView());
    EXPECT_EQ(list().numberOfItemsInSection(sectionOf(Section::showNotes)), 2);

    // The card is still up here, so restart() dismisses it first.
    restart();
    CorvelViewController& afterRestart = openWithTip();
    EXPECT_FALSE(afterRestart.scrollingTipView());
    EXPECT_EQ(list().numberOfItemsInSection(sectionOf(Section::showNotes)), 2);

    // Hide closes them, also with a movement, and that too is kept.
    showHeader(Section::showNotes);
    // From here to the end of the test, `open` is this height and hides the fixture's open().
    const CGFloat open = queueHeaderY();
    device.tap(*showHeader(Section::showNotes).accessibilitySystemStyleButton());
    device.step();
    device.step();
    const CGFloat closing = queueHeaderY();
    device.settle();
    // Closing is checked the other way round: midway the header must be above where it was and
    // still below where it comes to rest.
    EXPECT_LT(closing, open - 1);
    EXPECT_GT(closing, queueHeaderY() + 1);
    restart();
    openWithTip();
    EXPECT_EQ(list().numberOfItemsInSection(sectionOf(Section::showNotes)), 1);
}

/// The same, in an app whose phone screens stand upright only, and in one whose screens turn too.
class VideoJourney : public NowPlayingJourney,
                     public testing::WithParamInterface<UIInterfaceOrientationMask> {
protected:
    // The fixture's constructor has already launched the app when this runs, so the orientations
    // take effect on a running app.
    VideoJourney() { UIApplication::shared().setSupportedInterfaceOrientations(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(AppOrientations, VideoJourney,
                         testing::Values(UIInterfaceOrientationMask::portrait,
                                         UIInterfaceOrientationMask::all),
                         [](const auto& info) {
                             // These become part of the test names, which must be unique within
                             // the suite. Any mask other than portrait is named "Turning", so a
                             // third value needs a name of its own.
                             return info.param == UIInterfaceOrientationMask::portrait ? "Upright"
                                                                                       : "Turning";
                         });

} // namespace

// One artwork view is followed through three openings: by a tap, by a turn, and by a turn taken
// back halfway. After each, the card is checked against the place measured before the first.
TEST_P(VideoJourney, TheVideoOpensFullScreenByATapOrATurnAndTheCardComesBackAsItWas) {
    // The loops run to the end without a break, so with several video episodes the last one is
    // used.
    const example::Episode* loom = nullptr;
    for (const example::Podcast& podcast : example::podcasts())
        for (const example::Episode& episode : podcast.episodes)
            if (episode.isVideo)
                loom = &episode;
    ASSERT_TRUE(loom);
    app->player().playEpisode(*loom);
    const auto& mini = app->tabs().miniPlayerViewController()->artworkView();
    waitFor([&] { return mini->videoView() != nullptr; });
    EXPECT_TRUE(mini->videoView()) << "the mini player shows the video in place of the artwork";

    open();
    SorvaneCorvelControlsViewController& controls = *screen()->controlsViewController();
    // Held for the whole test because the full-screen controller takes over this very view and
    // gives it back. The later checks compare identity, so an equal-looking replacement would
    // fail.
    const Ref<CorvelContentView> artwork = controls.artworkView();
    ASSERT_TRUE(artwork && artwork->videoView());
    EXPECT_TRUE(artwork->videoView()->window()) << "the card shows the video too";
    // Measured in the window's coordinates, so it can be compared whichever view holds the artwork
    // in between.
    const CGRect home = artwork->convertRectToView(artwork->bounds(), &app->window());
    // Null when there is no full-screen controller and also when it is of another type. It is
    // asked afresh each time, since the controller comes and goes.
    const auto fullScreen = [&] {
        return dynamic_cast<SorvaneCorvelFullScreenVideoViewController*>(
            controls.fullscreenVideoViewController().get());
    };
    // Checks the state, the view's parent and its place, with half a point of tolerance, and that
    // the interface is upright with no leftover transform on the tabs or the card.
    const auto expectCardAsItWas = [&] {
        SCOPED_TRACE("the card as it was");
        EXPECT_FALSE(controls.presentingVideo());
        EXPECT_FALSE(controls.fullscreenVideoViewController());
        EXPECT_EQ(controls.artworkView(), artwork);
        EXPECT_EQ(artwork->superview(), controls.view().get());
        EXPECT_FALSE(artwork->isHidden());
        const CGRect now = artwork->convertRectToView(artwork->bounds(), &app->window());
        EXPECT_NEAR(now.minX(), home.minX(), 0.5);
        EXPECT_NEAR(now.minY(), home.minY(), 0.5);
        EXPECT_NEAR(now.width(), home.width(), 0.5);
        EXPECT_NEAR(now.height(), home.height(), 0.5);
        EXPECT_EQ(UIApplication::shared().interfaceOrientation(), UIInterfaceOrientation::portrait);
        EXPECT_TRUE(app->tabs().view()->transform().isIdentity()) << "drawn upright";
        EXPECT_TRUE(screen()->view()->transform().isIdentity()) << "drawn upright";
    };

    // A tap: open in a third of a second, on its side, with the overlay up.
    device.tap(*artwork);
    device.advance(0.35);
    ASSERT_TRUE(fullScreen());
    SorvaneCorvelFullScreenVideoViewController& video = *fullScreen();
    EXPECT_EQ(video.artworkView(), artwork);
    EXPECT_NE(UIApplication::shared().interfaceOrientation(), UIInterfaceOrientation::portrait);
    auto& overlay = dynamic_cast<example::ExampleVideoOverlay&>(*video.videoOverlayView());
    EXPECT_FALSE(overlay.view()->isHidden());
    device.advance(SorvaneCorvelFullScreenVideoViewController::idleInterval + 0.5);
    EXPECT_TRUE(overlay.view()->isHidden()) << "hidden after a while of playing";
    // Read after the turn, as the window's bounds may differ from the upright ones.
    const CGPoint middle = app->window().bounds().center();
    device.tap(middle);
    // A full second separates this tap from the two below, so the three cannot run together into
    // one gesture.
    device.advance(1);
    EXPECT_FALSE(overlay.view()->isHidden()) << "a tap brings it back";

    const auto& picture = dynamic_cast<const MPVideoView&>(*artwork->videoView());
    const MPVideoView::ScaleMode mode = picture.scaleMode();
    device.tap(middle);
    // The two taps are a tenth of a second apart, close enough to count as one double tap.
    device.advance(0.1);
    device.tap(middle);
    device.advance(1);
    EXPECT_NE(picture.scaleMode(), mode) << "two taps change the scale mode";
    EXPECT_FALSE(overlay.view()->isHidden()) << "and leave the overlay as it was";

    // Closes the controller that `video` refers to, so neither it nor the overlay is used from
    // here on.
    device.tap(*overlay.doneButton());
    device.advance(1);
    expectCardAsItWas();

    // Turning the phone opens it, turning back closes it; quickly back and forth leaves nothing behind.
    UIDevice::current().setOrientation(UIDeviceOrientation::landscapeLeft);
    device.flush();
    device.advance(0.35);
    EXPECT_TRUE(fullScreen());
    UIDevice::current().setOrientation(UIDeviceOrientation::portrait);
    device.flush();
    device.advance(1);
    expectCardAsItWas();
    UIDevice::current().setOrientation(UIDeviceOrientation::landscapeRight);
    device.flush();
    // The phone turns back after a tenth of a second, while the opening, which is given 0.35
    // seconds above, is still under way. The longer wait afterwards leaves time for both
    // movements.
    device.advance(0.1);
    UIDevice::current().setOrientation(UIDeviceOrientation::portrait);
    device.flush();
    device.advance(1.5);
    expectCardAsItWas();
}

// Presents a sheet on a card that is already on its way out, then checks that both are gone and
// that the tabs still work.
TEST_F(NowPlayingJourney, ASheetOpenedOnACardThatFallsBackGoesWithIt) {
    // The card follows a slow pan up from the palette, falls back when flicked down, and its more button is
    // tapped on the way down.
    const CGPoint palette = HeadlessDevice::centerOf(*app->tabs().miniPlayerViewController()->view());
    device.touchDown(palette);
    device.slide({palette.x, 300}, 2);
    ASSERT_TRUE(screen());
    // Held by a Ref because the card it belongs to is about to fall away.
    const Ref<MPButton> more = screen()->controlsViewController()->contextButton();
    // 100 points in 0.05 seconds is 2000 points a second downwards, a flick, unlike the slow pan
    // before it.
    device.slide({palette.x, 400}, 0.05);
    device.touchUp();
    device.step();
    // The button's centre is taken after a step of the fall, since the card has moved since the
    // finger lifted.
    device.tap(HeadlessDevice::centerOf(*more));
    device.step();
    ASSERT_TRUE(screen());
    EXPECT_TRUE(dynamic_cast<ContextActionsViewController*>(screen()->presentedViewController()))
        << "the sheet comes up on the falling card";

    device.settle();
    EXPECT_EQ(app->tabs().presentedViewController(), nullptr);
    // The one subview expected is the view of the tabs; a card or sheet left behind would add to
    // the count.
    EXPECT_EQ(app->window().subviews().size(), 1u) << "nothing is left on screen over the tabs";
    device.tap(*app->tabs().miniPlayerViewController()->artworkView());
    device.settle();
    EXPECT_TRUE(screen()) << "the card opens again";
}

/// How far two pictures of the same size lie apart: the largest difference of any channel of any pixel, in
/// steps of 1/255, and how many pixels differ by more than `few` steps in some channel.
struct PictureDifference {
    int largest = 0;
    long pixelsBeyondFew = 0;
};

// Takes the largest channel difference of each pair of pixels, then keeps the overall maximum and
// counts the pixels beyond `few`. For 0xff102030 and 0xff102839 the channels differ by 9, 8, 0 and
// 0, so the pixel's value is 9, and it counts when `few` is 8.
PictureDifference differenceOf(const CGImage& a, const CGImage& b, int few) {
    EXPECT_EQ(a.bounds(), b.bounds());
    PictureDifference difference;
    // The check on the sizes does not stop the function, so the loops stay within the smaller
    // picture.
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const CGImage::Pixel p = a.row(y)[x], q = b.row(y)[x];
            int largest = 0;
            for (int shift = 0; shift < 32; shift += 8)
                largest = std::max(largest, std::abs(int(p >> shift & 0xff) - int(q >> shift & 0xff)));
            difference.largest = std::max(difference.largest, largest);
            // Strictly more than `few`: a pixel that differs by exactly that much is not counted.
            difference.pixelsBeyondFew += largest > few;
        }
    }
    return difference;
}

// Records the same opening and closing twice, first drawn from the kept picture and then painted
// whole, and compares the two recordings frame by frame.
TEST_F(NowPlayingJourney, TheCardBehindDrawnFromItsPictureLooksAsPaintedWholeAndExactlySoAtRest) {
    // The card behind keeps its picture from one opening to the next, and brings it up to date with what
    // has changed since: here, the library scrolled.
    open();
    // This first round puts the tip away and leaves the card behind with a picture; the scrolling
    // that follows makes that picture out of date.
    close();
    device.drag({200, 600}, {200, 420}, 0.3);
    device.settle();
    // Each frame of a tap's rise and of a closing's descent, and the screen at rest after each.
    const auto openAndClose = [&] {
        const auto copy = [&] { return device.frame()->cropped(device.frame()->bounds()); };
        const auto isMoving = [&] {
            return app->tabs().miniPlayerPaletteInteraction()->animation() != nullptr;
        };
        std::vector<Ref<CGImage>> moving, resting;
        device.touchDown(HeadlessDevice::centerOf(*app->tabs().miniPlayerViewController()->artworkView()));
        device.advance(0.05);
        device.touchUp();
        // The first frame is kept before any step, then one after each step. The limit of 600
        // frames, and of 1200 for both movements together, ends the recording if a movement never
        // does.
        for (moving.push_back(copy()); isMoving() && moving.size() < 600; moving.push_back(copy()))
            device.step();
        device.settle();
        resting.push_back(copy());
        device.tap(*screen()->controlsViewController()->dismissButton());
        // The flush comes before the first question whether anything moves, so that the tap has
        // taken effect and the loop does not end before the descent begins.
        for (device.flush(); isMoving() && moving.size() < 1200; moving.push_back(copy()))
            device.step();
        device.settle();
        resting.push_back(copy());
        return std::pair{moving, resting};
    };
    const auto [moving, resting] = openAndClose();
    Compositor::setDrawsFromPictures(false);
    const auto [movingWhole, restingWhole] = openAndClose();
    // The switch is static and would outlast this test, so it is set back before any assertion can
    // leave the test early.
    Compositor::setDrawsFromPictures(true);

    // The picture holds its layers on whole pixels, as they rest, and is resampled as a whole, where each
    // layer painted on its own lands between pixels: sharp edges come out as much as half a pixel apart.
    // Anything stale or misplaced differs by far more, and over far more of the screen.
    constexpr int few = 8;
    // Both recordings are read by the same index below, so a different number of frames must stop
    // the test.
    ASSERT_EQ(moving.size(), movingWhole.size());
    int largest = 0;
    for (size_t frame = 0; frame < moving.size(); ++frame) {
        const PictureDifference difference = differenceOf(*moving[frame], *movingWhole[frame], few);
        largest = std::max(largest, difference.largest);
        // Fewer than one pixel in a hundred may differ by more than `few`: in a frame of 400 by
        // 800, fewer than 3200.
        EXPECT_LT(difference.pixelsBeyondFew, moving[frame]->width() * moving[frame]->height() / 100)
            << "moving frame " << frame;
    }
    EXPECT_GT(largest, 0) << "so the moving frames were drawn from the picture";
    RecordProperty("largestDifferenceWhileMoving", largest);
    // The two resting frames are the open card and the tabs after closing. Here the tolerance is
    // zero.
    for (size_t frame = 0; frame < resting.size(); ++frame)
        EXPECT_EQ(differenceOf(*resting[frame], *restingWhole[frame], 0).largest, 0) << "at rest " << frame;
}

// The turn happens with the finger still down, so the pull has to be given up without closing the
// card, and the late lift must change nothing.
TEST_F(NowPlayingJourney, TurningThePhoneWhileAFingerPullsTheCardDownLeavesItOpen) {
    UIApplication::shared().setSupportedInterfaceOrientations(UIInterfaceOrientationMask::all);
    open();
    const CGPoint middle = app->window().bounds().center();
    device.touchDown(middle);
    device.slide({middle.x, middle.y + 300}, 0.4);
    // Offset plus top inset is zero at rest and negative when pulled down. With an inset of 50,
    // the list rests at -50, and an offset of -170 gives -120, which passes.
    ASSERT_LT(list().contentOffset().y + list().adjustedContentInset().top, -100) << "pulled well down";

    UIDevice::current().setOrientation(UIDeviceOrientation::landscapeLeft);
    device.flush();
    device.advance(1);
    device.settle();
    ASSERT_TRUE(screen());
    EXPECT_EQ(app->tabs().presentedViewController(), screen());
    EXPECT_NEAR(list().contentOffset().y + list().adjustedContentInset().top, 0, 0.5) << "back at rest";
    const CGRect window = app->window().bounds();
    ASSERT_GT(window.width(), window.height());
    const auto onScreen = [](const UIView& view) { return view.convertRectToView(view.bounds(), nullptr); };
    EXPECT_EQ(onScreen(*screen()->view()).width(), window.width()) << "the card at the turned width";
    const CGRect behind = onScreen(*app->tabs().view());
    EXPECT_GT(behind.width(), window.width() * 0.9) << "and the card behind it";
    EXPECT_NEAR(behind.midX(), window.midX(), 0.5);
    // Samples the strip of the card behind that shows above the front card: 20 points in from its
    // right edge and 5 above the front card's top. Pure black would sum to 0.
    const UIColor edge = device.colorAt({behind.maxX() - 20, onScreen(*screen()->view()).minY() - 5});
    EXPECT_GT(edge.red + edge.green + edge.blue, 0.3) << "no black band beside the card behind";

    device.touchUp();
    device.settle();
    EXPECT_EQ(app->tabs().presentedViewController(), screen()) << "the cancelled finger lifts to no effect";
    UIDevice::current().setOrientation(UIDeviceOrientation::portrait);
    device.flush();
    device.advance(1);
    device.settle();
}

// Goes through both ways of getting there, turning an open card and opening a card on a turned
// phone, and asks the same of each.
TEST_F(NowPlayingJourney, OnAPhoneOnItsSideTheCardKeepsItsControlsWhole) {
    UIApplication::shared().setSupportedInterfaceOrientations(UIInterfaceOrientationMask::all);
    const auto turn = [&](UIDeviceOrientation orientation) {
        UIDevice::current().setOrientation(orientation);
        device.flush();
        device.advance(1);
        device.settle();
    };
    const auto windowFrameOf = [&](const UIView& view) {
        return view.convertRectToView(view.bounds(), &app->window());
    };
    open();
    // The upright width is the measure for both rounds, so it is taken before the first turn.
    const CGFloat uprightTimeWidth = screen()->controlsViewController()->timeControl()->bounds().width();
    close();

    for (const bool opensSideways : {false, true}) {
        SCOPED_TRACE(opensSideways ? "opened on its side" : "turned while open");
        if (opensSideways)
            turn(UIDeviceOrientation::landscapeLeft);
        open();
        if (!opensSideways)
            turn(UIDeviceOrientation::landscapeLeft);
        ASSERT_TRUE(UIInterfaceOrientationIsLandscape(UIApplication::shared().interfaceOrientation()));
        SorvaneCorvelControlsViewController& controls = *screen()->controlsViewController();

        const PlayerTimeControl& time = *controls.timeControl();
        EXPECT_GE(time.bounds().width(), uprightTimeWidth) << "at least as wide as upright";
        EXPECT_LE(windowFrameOf(*time.elapsedTimeLabel()).maxX(),
                  windowFrameOf(*time.remainingTimeLabel()).minX())
            << "the times stand apart";
        // Listed from left to right, because the loop compares each button with the one before it.
        const std::vector<const UIView*> buttons{
            controls.leftButton().get(), controls.playPauseStopButton().get(), controls.rightButton().get()};
        for (size_t index = 0; index < buttons.size(); ++index) {
            EXPECT_GE(buttons[index]->bounds().width(), 44) << index;
            EXPECT_FALSE(buttons[index]->isHidden()) << index;
            if (index > 0) {
                EXPECT_LE(windowFrameOf(*buttons[index - 1]).maxX(), windowFrameOf(*buttons[index]).minX())
                    << index;
            }
        }

        // The list scrolls to the transport buttons, which work as upright.
        const CGRect play = windowFrameOf(*controls.playPauseStopButton());
        // Scrolls by the distance between the button and the middle of the window, counted from
        // the list at its top: a button at 500 in a window with its middle at 200 gives 300. The
        // offset is clamped, so the button may stop short of the middle, and the next check makes
        // sure that it can be tapped.
        list().setContentOffset(
            list().clampedContentOffset({0, play.midY() - app->window().bounds().midY()}));
        device.settle();
        ASSERT_TRUE(app->window().bounds().contains(device.centerOf(*controls.playPauseStopButton())));
        // Any change of state counts, so the test does not depend on whether the player was
        // playing or paused.
        const HVNPlayerState before = player().state();
        device.tap(*controls.playPauseStopButton());
        waitFor([&] { return player().state() != before; });
        EXPECT_NE(player().state(), before);

        // Closed and turned upright again, so that both rounds start from the same state.
        // `controls` belongs to the card just closed and is fetched anew in the next round.
        close();
        turn(UIDeviceOrientation::portrait);
    }
}
