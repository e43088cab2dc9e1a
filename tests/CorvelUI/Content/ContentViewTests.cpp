/*
 * Tests the view that shows the playing item's artwork with its shadow and glow, a route's glyph
 * when artwork is missing, or a video in the artwork's place. The layout tests call a static
 * function with plain values and need no screen. The others put a view on a simulated device, hand
 * it catalogs, videos and player paths, advance the device's time, and read back frames, images
 * and pixel colours. Artwork can be given a delay, so the tests control which item's picture or
 * glow arrives first.
 */
#include "CorvelUI/Corvel/Content/CorvelContentView.h"
#include "CorvelUI/Corvel/Player/CorvelDataProvider.h"
#include "CorvelUI/Corvel/Player/KDHVNVideoView.h"
#include "CorvelUI/Corvel/Player/PlayerNotifications.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Media/Playback/HVNPlayerPath.h"
#include "Platform/Media/Playback/MPAVRoute.h"

#include "support/Artwork.h"
#include "support/HostPlayer.h"
#include "support/Screen.h"

using namespace corvel;
using namespace support;
using Mode = CorvelContentView::Mode;

namespace {

/// A video of a given shape that is ready when a test says so.
class TestVideoView : public KDHVNVideoView {
public:
    bool readyForDisplay() const override { return isReady; }
    CGSize preferredContentSize() const override { return size; }
    AVLayerVideoGravity videoGravity() const override { return gravity; }
    void setVideoGravity(AVLayerVideoGravity value) override { gravity = value; }

    // The fields are set before the notification goes out, because whoever hears it asks the video
    // for its readiness and size.
    void becomeReady(CGSize videoSize) {
        isReady = true;
        size = videoSize;
        NotificationCenter::defaultCenter().post(PlayerNotification_VideoViewReadyForDisplay);
    }

    // A test may also write these fields directly, but nothing is announced then. It has to call
    // preferredContentSizeDidChange itself after changing the size.
    bool isReady = false;
    CGSize size;
    AVLayerVideoGravity gravity = AVLayerVideoGravity::resize;
};

Ref<HVNPlayerPath> pathOn(Ref<MPAVRoute> route) {
    return make<HVNPlayerPath>(HVNPlayerPath::App{.bundleID = "com.ostrel.ondrel"}, std::move(route));
}

// Makes a new route on each call. A test that needs two equal paths passes one route to the other
// overload instead.
Ref<HVNPlayerPath> pathOn(MPAVRoute::Kind kind) {
    return pathOn(make<MPAVRoute>(kind, "Route"));
}

/// The layout of a square view whose artwork fills it.
CorvelContentView::Layout squareLayout(Mode mode) {
    // Stored and effective mode are the same here, so nothing overrides the mode under test. The
    // large-text test at the end covers a view that lays out playing artwork as paused.
    return CorvelContentView::layout({.bounds = {0, 0, 300, 300},
                                      .scale = 2,
                                      .proposedSize = {300, 300},
                                      .storedMode = mode,
                                      .effectiveMode = mode});
}

TEST(ContentViewLayout, ArtworkGrowsWhilePlayingAndStepsBackWhilePaused) {
    struct Case {
        Mode mode;
        CGRect artwork;
        CGRect backdrop;
        CGFloat shadowOpacity;
    };
    // Paused artwork is 0.8 of the side: 240 of 300, inset by 30. The playing backdrop reaches 56
    // past each side, 300 + 112 = 412, and lies 20 lower than centred, with 36 above and 76 below.
    // With the second flag set, the artwork lies 20 higher than centred: paused it goes from 30 to
    // 10, and playing it is 264 wide, inset by 18, with its top at -2.
    const std::vector<Case> cases{
        {Mode::corvel(true, false), {0, 0, 300, 300}, {-56, -36, 412, 412}, 0.24},
        {Mode::corvel(true, true), {18, -2, 264, 264}, {-12, -12, 324, 324}, 0.24},
        {Mode::corvel(false, false), {30, 30, 240, 240}, {70, 70, 160, 160}, 0.08},
        {Mode::corvel(false, true), {30, 10, 240, 240}, {70, 50, 160, 160}, 0.08},
        {Mode::miniPlayer(), {0, 0, 300, 300}, {-8, -4, 316, 316}, 0},
        {Mode::fullScreen(), {0, 0, 300, 300}, {150, 150, 1, 1}, 0},
    };
    for (const auto& [mode, artwork, backdrop, shadowOpacity] : cases) {
        const auto placed = squareLayout(mode);
        EXPECT_EQ(placed.artworkFrame, artwork) << mode.description();
        EXPECT_EQ(placed.backdropFrame, backdrop) << mode.description();
        EXPECT_DOUBLE_EQ(placed.shadow.opacity, shadowOpacity) << mode.description();
        EXPECT_EQ(placed.showsVideo, mode == Mode::fullScreen()) << mode.description();
    }
}

TEST(ContentViewLayout, EmptyBoundsGiveEmptyFrames) {
    for (const auto& mode : {Mode::corvel(true, false), Mode::corvel(false, true), Mode::miniPlayer()}) {
        const auto placed = CorvelContentView::layout(
            {.bounds = {}, .scale = 2, .proposedSize = {}, .storedMode = mode, .effectiveMode = mode});
        EXPECT_EQ(placed.artworkFrame, CGRect()) << mode.description();
        // The margins around the artwork must not apply here: 56 on either side would give a
        // backdrop 112 wide around nothing.
        EXPECT_EQ(placed.backdropFrame, CGRect()) << mode.description();
        EXPECT_EQ(placed.placeholderFrame, CGRect()) << mode.description();
    }
}

TEST(ContentViewLayout, FullScreenKeepsAGravityThatWasChosen) {
    // Plain resize is treated like no choice at all and becomes resizeAspect, while
    // resizeAspectFill counts as chosen and is kept.
    const auto gravityOver = [](std::optional<AVLayerVideoGravity> current) {
        return CorvelContentView::layout({.bounds = {0, 0, 300, 200},
                                          .scale = 2,
                                          .proposedSize = {300, 200},
                                          .storedMode = Mode::fullScreen(),
                                          .effectiveMode = Mode::fullScreen(),
                                          .currentVideoGravity = current})
            .videoGravity;
    };
    EXPECT_EQ(gravityOver(std::nullopt), AVLayerVideoGravity::resizeAspect);
    EXPECT_EQ(gravityOver(AVLayerVideoGravity::resize), AVLayerVideoGravity::resizeAspect);
    EXPECT_EQ(gravityOver(AVLayerVideoGravity::resizeAspectFill), AVLayerVideoGravity::resizeAspectFill);
}

class ContentViewScreen : public ScreenTest {
protected:
    explicit ContentViewScreen(DeviceProfile profile = DeviceProfile::phone())
        : ScreenTest(std::move(profile)) {
        // The view is a member and already exists when this body runs. The shared provider is put
        // in place before the view joins the window and is first laid out.
        CorvelDataProvider::shared().emplace(make<HostPlayer>(), nullptr, nullptr);
        root->addSubview(content);
        device.flush();
    }

    void show(const std::string& svg, TimeInterval delay = 0) {
        content->artworkComponent()->setCatalog(catalogOf(svg, delay));
    }

    // The square spans 60 to 310 across and 120 to 370 down, so the point (185, 245) that the
    // tests sample is its centre.
    const Ref<CorvelContentView> content = make<CorvelContentView>(CGRect{60, 120, 250, 250});
};

TEST_F(ContentViewScreen, StartsAsAMiniPlayerWithAFaintPlaceholder) {
    const auto& component = *content->artworkComponent();
    EXPECT_EQ(content->mode(), Mode::miniPlayer());
    EXPECT_EQ(component.treatment(), Artwork::Treatment::liveRoundedCorners(3));
    EXPECT_EQ(component.placeholder(),
              Artwork::Placeholder::backgroundColor(UIColor::withWhite(0, 0.1),
                                                    _UIBackdropViewOverlayBlendMode::plain));
    // Black at 0.1 over the white screen leaves 0.9.
    EXPECT_THAT(device.colorAt({185, 245}), IsColor(UIColor::withWhite(0.9)));
    // Setting the mode it already has still asks for a layout.
    content->setMode(Mode::miniPlayer());
    EXPECT_TRUE(content->needsLayout());
    content->setMode(Mode::fullScreen());
    EXPECT_EQ(component.treatment(), Artwork::Treatment::liveRoundedCorners(0));
}

TEST_F(ContentViewScreen, PlayingArtworkHasAShadowAndAGlowOfItsColours) {
    content->setMode(Mode::corvel(true, false));
    show(picture("#3060f0", 100, 100, "<circle cx='50' cy='50' r='30' fill='#f0c020'/>"));
    device.settle();
    keepPicture("content-playing");
    EXPECT_EQ(content->artworkComponent()->imageView()->frame(), (CGRect{0, 0, 250, 250}));
    // The same margins as in the layout table: 250 + 2 × 56 = 362.
    EXPECT_EQ(content->radiosityView()->frame(), (CGRect{-56, -36, 362, 362}));
    EXPECT_DOUBLE_EQ(shadow(*content).opacity, 0.24);
    ASSERT_TRUE(content->radiosityView()->image());
    // A picture one point wide or less counts as no glow throughout these tests, so a glow that
    // has been made must be larger.
    EXPECT_GT(content->radiosityView()->image()->size().width, 1);
    // The glow darkens the white around the artwork.
    EXPECT_LT(device.colorAt({185, 360 + 30}).red, 0.97);
    EXPECT_THAT(device.colorAt({185, 245}), IsColor(UIColor::withHex(0xf0c020)));

    content->setMode(Mode::corvel(false, false));
    device.settle();
    keepPicture("content-paused");
    EXPECT_EQ(content->artworkComponent()->imageView()->frame(), (CGRect{25, 25, 200, 200}));
    EXPECT_DOUBLE_EQ(shadow(*content).opacity, 0.08);
}

TEST_F(ContentViewScreen, ItemsChangedQuicklyEndOnTheLastItemsArtworkAndGlow) {
    content->setMode(Mode::corvel(true, false));
    // Items are shown at 0, 0.15 and 0.3 seconds, so their artwork is due at 0.8, 0.25 and 0.7.
    // The first item's picture arrives last of all and must not replace the third's.
    const std::vector<std::pair<std::string, TimeInterval>> items{
        {"#20a040", 0.8}, {"#2040c0", 0.1}, {"#c02020", 0.4}};
    for (const auto& [color, delay] : items) {
        show(picture(color), delay);
        device.advance(0.15);
    }
    device.advance(1.5);
    EXPECT_THAT(device.colorAt({185, 245}), IsColor(UIColor::withHex(0xc02020)));
    const auto glow = content->radiosityView()->image();
    ASSERT_TRUE(glow);
    // The glow is judged by its strongest channel, not by an exact colour.
    const UIColor middle = glow->colorAt({glow->size().width / 2, glow->size().height / 2});
    EXPECT_GT(middle.red, middle.green);
    EXPECT_GT(middle.red, middle.blue);
}

TEST_F(ContentViewScreen, AGlowThatArrivesAfterTheItemChangedIsDropped) {
    content->setMode(Mode::corvel(true, false));
    // Artwork at hand shows at once; its glow is made in the background, and the next item comes meanwhile.
    content->artworkComponent()->setCatalog(
        MPArtworkCatalog::staticArtworkCatalogWithImage(UIImage::withData(picture("#20a040"), 1)));
    // Forces the first item's artwork in now, so that its glow is already being made when the
    // second catalog arrives.
    content->layoutIfNeeded();
    show(picture("#c02020"), 0.5);
    // The second picture is due after 0.5 seconds, so a real glow at 0.3 could only be the first
    // item's.
    device.advance(0.3);
    const auto glow = content->radiosityView()->image();
    EXPECT_TRUE(!glow || glow->size().width <= 1) << "the first item's glow shows under the second";
    device.advance(1);
    const auto second = content->radiosityView()->image();
    ASSERT_TRUE(second);
    const UIColor middle = second->colorAt({second->size().width / 2, second->size().height / 2});
    EXPECT_GT(middle.red, middle.green);
}

TEST_F(ContentViewScreen, RemoteRouteWithoutArtworkShowsTheRoutesGlyph) {
    writeImage("GenericSpeaker-Empty", picture("black", 40, 40));
    writeImage("OstrelTV-Empty", picture("black", 40, 20));
    content->setMode(Mode::corvel(false, false));
    content->setPlayerPath(pathOn(MPAVRoute::Kind::speaker));
    device.flush();
    const auto& glyph = *content->placeholderImageView();
    ASSERT_TRUE(glyph.image());
    EXPECT_FALSE(glyph.isHidden());
    // The glyph's side is 0.335 of the paused artwork's: 200 × 0.335 = 67, rounded up to whole
    // points. The picture itself stays 40 wide and is scaled.
    EXPECT_EQ(glyph.frame().size, (CGSize{std::ceil(200 * 0.335), std::ceil(200 * 0.335)}));
    EXPECT_THAT(glyph.image()->colorAt({20, 20}), IsColor(UIColor::withWhite(0, 0.4)));

    content->setPlayerPath(pathOn(MPAVRoute::Kind::ostrelTV));
    // Read without a flush, so the new route's picture has to be set by the path change itself.
    EXPECT_EQ(glyph.image()->size(), (CGSize{40, 20}));

    show(picture("red"));
    device.flush();
    // Once artwork arrives the glyph's image is removed, not merely covered.
    EXPECT_FALSE(glyph.image());
}

TEST_F(ContentViewScreen, VideoReplacesTheArtworkOnceItIsReady) {
    content->setMode(Mode::corvel(true, false));
    show(picture("red"));
    const auto video = make<TestVideoView>();
    video->setBackgroundColor(green);
    content->setVideoView(video);
    device.flush();
    // Until the video says it is ready it stays hidden and the overlay stays clear, so the red
    // artwork is still what shows.
    EXPECT_TRUE(video->isHidden());
    EXPECT_EQ(content->artworkComponent()->_treatmentOverlayView()->backgroundColor(), UIColor::clear());
    EXPECT_THAT(device.colorAt({185, 245}), IsColor(red));

    video->becomeReady({160, 90});
    device.flush();
    keepPicture("content-video");
    EXPECT_FALSE(video->isHidden());
    const CGRect artwork = content->artworkComponent()->imageView()->frame();
    // The artwork's frame takes the video's shape, 160 / 90 or about 1.78. The tolerance leaves
    // room for rounding of the frame.
    EXPECT_NEAR(artwork.width() / artwork.height(), 160.0 / 90, 0.05);
    EXPECT_EQ(content->radiosityView()->frame().size, (CGSize{1, 1}));
    // The video sits inside the artwork's overlay, so it starts at zero there and not at the
    // artwork's origin.
    EXPECT_EQ(video->frame(), (CGRect{{}, artwork.size}));
    EXPECT_THAT(device.colorAt({185, 245}), IsColor(green));
}

TEST_F(ContentViewScreen, AVideoThatGoesGivesTheArtworkItsPlaceBack) {
    content->setMode(Mode::corvel(true, false));
    show(picture("red"));
    const auto video = make<TestVideoView>();
    video->setBackgroundColor(green);
    content->setVideoView(video);
    video->becomeReady({160, 90});
    device.flush();
    ASSERT_THAT(device.colorAt({185, 245}), IsColor(green));

    // As when the queue is emptied under a playing video: nothing else about the view changes.
    content->setVideoView(nullptr);
    device.flush();
    keepPicture("content-video-gone");
    EXPECT_EQ(content->artworkComponent()->_treatmentOverlayView()->backgroundColor(), UIColor::clear());
    EXPECT_EQ(content->artworkComponent()->imageView()->frame(), (CGRect{0, 0, 250, 250}));
    EXPECT_GT(content->radiosityView()->frame().width(), 250) << "the glow is back behind the artwork";
    EXPECT_THAT(device.colorAt({185, 245}), IsColor(red));
    // A centred 16:9 frame as wide as the view would be about 141 high. This point lies 5 below
    // the view's top edge, well outside it, so a leftover overlay would show here.
    EXPECT_THAT(device.colorAt({185, 125}), IsColor(red)) << "no black band where the video's frame ended";
}

TEST_F(ContentViewScreen, TheLastItemsGlowGoesWhileTheNextItemsArtworkIsLateOrNeverComes) {
    writeImage("GenericSpeaker-Empty", picture("black", 40, 40));
    content->setMode(Mode::corvel(true, false));
    content->setPlayerPath(pathOn(MPAVRoute::Kind::speaker));
    const auto& glyph = *content->placeholderImageView();
    const auto glowShown = [&] {
        const auto glow = content->radiosityView()->image();
        return glow && glow->size().width > 1;
    };
    int item = 0;
    for (const bool comesLate : {true, false}) {
        SCOPED_TRACE(comesLate ? "late" : "never");
        // Drawn anew for each case, so that neither its picture nor its glow is at hand.
        show(picture("#2040c0", 100, 100, "<!-- " + std::to_string(++item) + " -->"));
        device.settle();
        ASSERT_TRUE(glowShown());
        ASSERT_FALSE(glyph.image());

        const std::string next = picture("#c02020", 100, 100, "<!-- " + std::to_string(++item) + " -->");
        // The second catalog's loader ignores its handler, so that request is never answered. The
        // first one answers after 3 seconds, which puts the check at 0.5 seconds well before it.
        content->artworkComponent()->setCatalog(
            comesLate ? catalogOf(next, 3)
                      : make<MPArtworkCatalog>(next, [](const MPArtworkCatalog::DataHandler&) {}));
        device.advance(0.5);
        EXPECT_FALSE(glowShown()) << "the glow of the item before stays under the empty square";
        EXPECT_TRUE(glyph.image()) << "the speaker's glyph stands in for the missing artwork";

        device.advance(3);
        device.settle();
        // In the late case the glow is back and the glyph gone after 3.5 seconds. In the other
        // case the speaker's glyph goes on standing in.
        EXPECT_EQ(glowShown(), comesLate);
        EXPECT_EQ(glyph.image() == nullptr, comesLate);
        if (comesLate) {
            const auto glow = content->radiosityView()->image();
            const UIColor middle = glow->colorAt({glow->size().width / 2, glow->size().height / 2});
            EXPECT_GT(middle.red, middle.blue) << "the glow is the new item's";
        }
    }
    // Nothing may keep waiting on the artwork that never came once its item has gone.
    const std::weak_ptr<MPArtworkCatalog> never = content->artworkComponent()->catalog();
    // The loop ends with the catalog that never answers, so that is the one watched here. The weak
    // pointer does not keep it alive, and any request or callback still holding it would make the
    // last check fail.
    content->artworkComponent()->setCatalog(nullptr);
    device.settle();
    EXPECT_TRUE(never.expired());
}

TEST_F(ContentViewScreen, AVideoThatAnnouncesANewSizeIsLaidOutAgain) {
    content->setMode(Mode::corvel(true, false));
    const auto video = make<TestVideoView>();
    content->setVideoView(video);
    video->becomeReady({160, 90});
    device.flush();
    for (const CGSize size : {CGSize{90, 160}, CGSize{100, 100}, CGSize{160, 90}}) {
        video->size = size;
        // The video is already on screen, so no second ready notification is posted. This call
        // alone has to bring about the new layout, through a tall, a square and a wide shape.
        video->preferredContentSizeDidChange();
        device.flush();
        const CGRect artwork = content->artworkComponent()->imageView()->frame();
        EXPECT_NEAR(artwork.width() / artwork.height(), size.width / size.height, 0.05) << size;
        EXPECT_EQ(video->frame(), (CGRect{{}, artwork.size}));
    }
}

TEST_F(ContentViewScreen, AReplacedVideoViewIsTakenAway) {
    const auto first = make<TestVideoView>(), second = make<TestVideoView>();
    content->setVideoView(first);
    content->setVideoView(second);
    EXPECT_FALSE(first->superview());
    // The video view belongs in the artwork's overlay, not directly in the content view.
    EXPECT_EQ(second->superview(), content->artworkComponent()->_treatmentOverlayView().get());
    content->setVideoView(nullptr);
    EXPECT_FALSE(second->superview());
}

// Each pathOn call makes a separate path object around the same route, so the two are equal
// without being the same object. The marker is put in by hand, and any fresh working out of the
// placeholder would overwrite it.
TEST_F(ContentViewScreen, AnEqualPlayerPathChangesNothing) {
    const auto route = make<MPAVRoute>(MPAVRoute::Kind::deviceSpeaker, "This phone");
    content->setPlayerPath(pathOn(route));
    EXPECT_EQ(content->artworkComponent()->placeholder(), Artwork::Placeholder::podcastEpisode());
    device.flush();
    // The placeholder is not worked out again: what the glyph view shows stays.
    const auto marker = UIImage::withData(picture("black", 10, 10), 1);
    content->placeholderImageView()->setImage(marker);
    content->setPlayerPath(pathOn(route));
    EXPECT_EQ(content->placeholderImageView()->image(), marker);
    content->setPlayerPath(pathOn(MPAVRoute::Kind::speaker));
    EXPECT_NE(content->placeholderImageView()->image(), marker);
}

TEST_F(ContentViewScreen, ShadowAnimatesWithTheFrames) {
    // Both keys have to be accepted, or the shadow would jump to its new state while the frames
    // still move.
    EXPECT_TRUE(content->_shouldAnimatePropertyWithKey("shadowOpacity"));
    EXPECT_TRUE(content->_shouldAnimatePropertyWithKey("shadowPath"));
}

DeviceProfile largeTextPhone() {
    DeviceProfile profile = DeviceProfile::phone();
    profile.contentSizeCategory = UIContentSizeCategory::accessibilityLarge;
    return profile;
}

class ContentViewLargeText : public ContentViewScreen {
protected:
    // The text size has to be in the profile handed to the base class, because the screen and the
    // view are set up there.
    ContentViewLargeText() : ContentViewScreen(largeTextPhone()) {}
};

TEST_F(ContentViewLargeText, PlayingArtworkLaysOutAsPaused) {
    content->setMode(Mode::corvel(true, false));
    device.flush();
    // The mode says playing, yet the frame is the paused one, 0.8 × 250 = 200 inset by 25, with
    // the fainter paused shadow.
    EXPECT_EQ(content->artworkComponent()->imageView()->frame(), (CGRect{25, 25, 200, 200}));
    EXPECT_DOUBLE_EQ(shadow(*content).opacity, 0.08);
}

} // namespace
