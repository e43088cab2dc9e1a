#include "CorvelUI/ContextActions/ContextActionsProvider.h"
#include "CorvelUI/ContextActions/ContextActionsViewController.h"
#include "CorvelUI/ContextActions/CorvelContextActionConfiguration.h"
#include "CorvelUI/Corvel/Content/CorvelContentView.h"
#include "CorvelUI/Corvel/Controls/CorvelQueueControlsView.h"
#include "CorvelUI/Corvel/Controls/PlayerTimeControl.h"
#include "CorvelUI/Corvel/Controls/SorvaneCorvelControlsViewController.h"
#include "CorvelUI/Corvel/Player/CorvelDataProvider.h"
#include "CorvelUI/Corvel/Player/KDHVNVideoView.h"
#include "CorvelUI/Corvel/Player/PlayerNotifications.h"
#include "CorvelUI/Corvel/Screen/CorvelChevronView.h"
#include "CorvelUI/Corvel/Transport/CorvelTransportButton.h"
#include "CorvelUI/Corvel/Transport/CorvelTransportControlStackView.h"
#include "CorvelUI/Utilities/Views/Traits.h"
#include "CorvelUI/Utilities/Views/ViewStyle.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Media/Model/MPModelPodcastEpisode.h"
#include "Platform/Media/Model/MPModelSong.h"
#include "Platform/Media/Playback/HVNPlayerPath.h"
#include "Platform/Media/Playback/HVNPlayerRequest.h"
#include "Platform/Media/Playback/MPAVRoute.h"
#include "Platform/Media/Playback/MPAVRoutingController.h"
#include "Platform/Media/Playback/MPRequestResponseController.h"
#include "Platform/Media/Widgets/MPVolumeSlider.h"
#include "Platform/Media/Widgets/VTUMarqueeView.h"
#include "Platform/UI/Application/UIDevice.h"
#include "Platform/UI/Constraints/NSLayoutConstraint.h"
#include "Platform/UI/Constraints/UILayoutGuide.h"
#include "Platform/UI/Constraints/UIStackView.h"
#include "Platform/UI/Controls/UIImageView.h"
#include "Platform/UI/Controls/UILabel.h"
#include "Platform/UI/Presentation/UIAlertController.h"

#include "support/Artwork.h"
#include "support/Concurrency.h"
#include "support/HostPlayer.h"
#include "support/Screen.h"
#include "support/StringTable.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <set>
#include <thread>

using namespace corvel;
using namespace support;

namespace {

using Speed = MPDetailScrubSpeed;
using Mode = CorvelContentView::Mode;

/// Every image the controls load, each a square of its own colour.
void writeControlsImages() {
    const std::pair<const char*, const char*> images[] = {
        {"Corvel-Transport-Play", "#00f"},
        {"Corvel-Transport-Pause", "#0f0"},
        {"Corvel-Transport-Stop", "#ff0"},
        {"Corvel-Transport-Next", "#f0f"},
        {"Corvel-Transport-Previous", "#0ff"},
        {"Corvel-Transport-SkipForward", "#f80"},
        {"Corvel-Transport-SkipBack", "#08f"},
        {"Corvel-Volume-Min", "#444"},
        {"Corvel-Volume-Max", "#444"},
        {"Corvel-Wevra", "#a0a"},
        {"Corvel-More", "#0a0"},
        {"Corvel-Share", "#a00"},
        {"Corvel-Sleep", "#00a"},
        {"Corvel-Scrubber-Live", "#888"},
        {"Corvel-Artwork-Placeholder", "#888"},
        {"GenericSpeaker-Empty", "#444"},
        {"OstrelTV-Empty", "#444"},
        {"Domelo-Empty", "#444"},
    };
    for (const auto& [name, color] : images)
        writeImage(name, picture(color, 20, 20));
}

/// A host's player with a sleep timer and, when a test gives it one, a video.
class ControlsHost : public HostPlayer {
public:
    bool isAutoStopTimerActive() const override { return sleepTimeRemaining > 0; }
    TimeInterval autoStopTimeRemaining() const override { return sleepTimeRemaining; }
    Ref<KDHVNVideoView> currentItemVideoView() const override { return video; }

    TimeInterval sleepTimeRemaining = 0;
    Ref<KDHVNVideoView> video;
};

/// Writes down what the controls ask the host to do.
class RecordedActions : public ContextActionsProvider {
public:
    struct Performed {
        PerformableContextActions action;
        Ref<ContextActionsConfiguration> configuration;
    };

    std::vector<Ref<ContextAction>> topContextActions() const override { return {}; }
    std::vector<Ref<ContextAction>> scrollableContextActions() const override { return {}; }
    void performContextAction(PerformableContextActions action,
                              const Ref<ContextActionsConfiguration>& configuration) override {
        performed.push_back({action, configuration});
    }

    std::vector<Performed> performed;
};

class StillVideo : public KDHVNVideoView {
public:
    bool readyForDisplay() const override { return true; }
    CGSize preferredContentSize() const override { return {16, 9}; }
    AVLayerVideoGravity videoGravity() const override { return gravity_; }
    void setVideoGravity(AVLayerVideoGravity gravity) override { gravity_ = gravity; }

private:
    AVLayerVideoGravity gravity_ = AVLayerVideoGravity::resizeAspect;
};

/// Counts the layout passes of its view.
class CountingControls : public SorvaneCorvelControlsViewController {
public:
    int layoutCount = 0;

protected:
    void viewDidLayoutSubviews() override {
        ++layoutCount;
        SorvaneCorvelControlsViewController::viewDidLayoutSubviews();
    }
};

/// Hands the controls each response of the system player, as the now-playing screen does.
class ResponseFeed : public Object, public MPRequestResponseControllerDelegate {
public:
    ResponseFeed(const Ref<HVNPlayer>& player, SorvaneCorvelControlsViewController& controls)
        : controls_(controls) {
        const auto request = make<HVNPlayerRequest>();
        request->label = "Controls";
        request->playerPath = player->playerPath();
        controller_->setRequest(request);
    }

    void start() {
        controller_->setDelegate(weak(this));
        controller_->beginAutomaticResponseLoading();
    }

    void controllerDefersResponseReplacement(MPRequestResponseController&, Block replacement) override {
        DispatchQueue::main().async([self = weak(this), replacement] {
            replacement();
            if (const auto feed = self.lock())
                feed->controls_.setResponse(feed->controller_->response());
        });
    }

private:
    SorvaneCorvelControlsViewController& controls_;
    const Ref<MPRequestResponseController> controller_ = make<MPRequestResponseController>();
};

class Controls : public ScreenTest {
protected:
    explicit Controls(DeviceProfile profile = DeviceProfile::phone()) : ScreenTest(std::move(profile)) {
        writeStringTable({{"MEDIA_CONTROLS_EMPTY_STATE_TITLE", "Not Playing"},
                          {"CORVEL_CURRENTLY_PLAYING_TITLE", "Now Playing"},
                          {"UNKNOWN_TITLE", "Untitled"},
                          {"SPEED_HALF", "½×"},
                          {"SPEED_NORMAL", "1×"},
                          {"SPEED_ONE_AND_HALF", "1½×"},
                          {"SPEED_TWO", "2×"},
                          {"SCRUB_INSTRUCTIONS", "Slide down to scrub slower"},
                          {"SCRUBBER_LIVE", "LIVE"},
                          {"UNKNOWN_DURATION", "--:--"}});
        writeControlsImages();
        MPAVRoutingController::setRemoteRoutes({kitchen});
        CorvelDataProvider::shared().emplace(host, actions, nullptr);
    }

    ~Controls() override { MPAVRoutingController::setRemoteRoutes({}); }

    enum class Responses { fromThePlayer, byHand };

    /// Loads the controls over the whole window and lends them an artwork view. With responses from the
    /// player, they keep coming, and the controls are shown at rest; otherwise the test gives them.
    void show(Responses responses = Responses::fromThePlayer) {
        rootController->addChildViewController(controls);
        controls->view()->setFrame(root->bounds());
        root->addSubview(controls->view());
        controls->didMoveToParentViewController(rootController.get());
        controls->adoptWithArtworkView(artwork);
        if (responses == Responses::byHand)
            return;
        feed = make<ResponseFeed>(host->player, *controls);
        feed->start();
        device.settle();
    }

    CGRect onScreen(const UIView& view) const { return view.convertRectToView(view.bounds(), nullptr); }
    CGRect onScreen(const UILayoutGuide& guide) const {
        return guide.owningView()->convertRectToView(guide.layoutFrame(), nullptr);
    }

    PlayerTimeControl& timeControl() const { return *controls->timeControl(); }
    CGFloat knobX() const { return onScreen(*timeControl().knobView()).midX(); }
    CGFloat trackY() const { return onScreen(*timeControl().trackLayoutGuide()).midY(); }
    CGFloat knobSide() const { return timeControl().knobView()->layer().presentation().boundsSize.width; }
    std::string title() const { return controls->titleLabel()->text(); }
    std::string subtitle() const {
        return controls->subtitleButton()->titleForState(UIControlState::normal).value_or("");
    }
    std::string titleOf(const UIButton& button) const {
        return button.titleForState(UIControlState::normal).value_or("");
    }

    void tap(const UIView& view) {
        device.tap(view);
        device.settle();
    }

    const Ref<ControlsHost> host = make<ControlsHost>();
    const Ref<RecordedActions> actions = std::make_shared<RecordedActions>();
    const Ref<MPAVRoute> kitchen = make<MPAVRoute>(MPAVRoute::Kind::speaker, "Kitchen");
    const Ref<CountingControls> controls = make<CountingControls>();
    const Ref<CorvelContentView> artwork = make<CorvelContentView>();
    Ref<ResponseFeed> feed;
};

HVNQueueItem episodeOf(std::string title, std::string author, std::string podcastAuthor,
                       TimeInterval duration = 600, bool isExplicit = false) {
    const auto podcast = make<MPModelPodcast>(
        "Harbour Hours",
        MPModelPodcast::Details{.author = make<MPModelPodcastAuthor>(std::move(podcastAuthor)),
                                .supportsSubscription = true});
    return {make<MPModelPodcastEpisode>(
        MPModelContentItem::Basics{.title = std::move(title),
                                   .duration = duration,
                                   .artwork = [] { return catalogOf(picture("#3060f0")); }},
        MPModelPodcastEpisode::Details{.podcast = podcast,
                                       .author = make<MPModelPodcastAuthor>(std::move(author)),
                                       .isExplicit = isExplicit})};
}

TEST_F(Controls, StandInOneChainFromTheChevronToTheBottomRow) {
    host->player->setQueue({episodeOf("Slack Water", "Ines Varga", "Harbour Radio")});
    show();
    keepPicture("controls");

    EXPECT_THAT(onScreen(*controls->artworkLayoutGuide()), IsRect({32, 32, 311, 311}));
    EXPECT_THAT(onScreen(*artwork), IsRect({32, 32, 311, 311}));
    EXPECT_THAT(onScreen(*controls->dismissButton()), IsRect({0, 0, 375, 32}));
    EXPECT_EQ(onScreen(*controls->chevronView()).minY(), 11);
    EXPECT_EQ(onScreen(*controls->chevronView()).midX(), 187.5);
    EXPECT_FALSE(controls->queueControlsView()->superview()) << "the screen places it";

    const CGRect track = onScreen(*timeControl().trackLayoutGuide());
    EXPECT_THAT(track, IsRect({32, 343 + 20, 311, 3}));
    EXPECT_EQ(title(), "Slack Water");
    EXPECT_EQ(subtitle(), "Ines Varga — Harbour Radio");
    const CGFloat titleBaseline =
        onScreen(*controls->titleLabel()).minY() + controls->titleLabel()->font().ascender();
    EXPECT_NEAR(titleBaseline, track.maxY() + 52, 1);

    const CGRect transport = onScreen(*controls->transportControlsStackView());
    EXPECT_EQ(transport.minX(), 40);
    EXPECT_EQ(transport.width(), 295);
    const CGRect volume = onScreen(*controls->volumeSlider()->trackLayoutGuide());
    EXPECT_NEAR(transport.maxY(), volume.minY(), 0.5) << "the transport row stretches to the volume";
    const CGRect row = onScreen(*controls->secondaryTransportControlsGuide());
    EXPECT_THAT(row, IsRect({32, 812 - 32 - 28, 311, 28}));
    EXPECT_NEAR(volume.maxY(), row.minY() - 24, 0.5);
    EXPECT_EQ(onScreen(*controls->playbackSpeedButton()).minX(), 32);
    EXPECT_EQ(onScreen(*controls->contextButton()).maxX(), 343);
    EXPECT_NEAR(onScreen(*controls->wevraButton()).midX(), 187.5, 0.5);

    const CGFloat left = onScreen(*controls->leftButton()).midX(),
                  middle = onScreen(*controls->playPauseStopButton()).midX(),
                  right = onScreen(*controls->rightButton()).midX();
    EXPECT_LT(left, middle);
    EXPECT_LT(middle, right);
    EXPECT_FALSE(controls->contextButton()->isHidden());
    EXPECT_TRUE(controls->subtitleButton()->isEnabled());
}

TEST_F(Controls, TheChevronDismissAreaAndGuidesAreNamedForLayoutDebugging) {
    show();
    EXPECT_EQ(controls->chevronView()->_layoutDebuggingIdentifier(), "chevronView");
    EXPECT_EQ(controls->dismissButton()->_layoutDebuggingIdentifier(), "dismissButton");
    EXPECT_EQ(controls->artworkLayoutGuide()->identifier, "artworkLayoutGuide");
    EXPECT_EQ(controls->secondaryTransportControlsGuide()->identifier, "secondaryTransportControlsGuide");
}

TEST_F(Controls, PlayingArtworkGlowsAndSpringsBackOnPause) {
    host->player->setQueue({episodeOf("Slack Water", "Ines Varga", "Harbour Radio")});
    show();
    const UIView& image = *artwork->artworkComponent()->imageView();
    EXPECT_EQ(artwork->mode(), Mode::corvel(false, false));
    EXPECT_THAT(image.frame(), IsRect({31.1, 31.1, 248.8, 248.8}, 0.5)) << "paused, at 0.8";

    tap(*controls->playPauseStopButton());
    EXPECT_EQ(host->player->state(), HVNPlayerState::playing);
    EXPECT_EQ(artwork->mode(), Mode::corvel(true, false));
    EXPECT_THAT(image.frame(), IsRect({0, 0, 311, 311}));
    EXPECT_DOUBLE_EQ(shadow(*artwork).opacity, 0.24);
    ASSERT_TRUE(artwork->radiosityView()->image()) << "the coloured glow";
    EXPECT_GT(artwork->radiosityView()->image()->size().width, 1);
    EXPECT_EQ(controls->playPauseStopButton()->imageForState(UIControlState::normal),
              UIImage::named("Corvel-Transport-Pause"));
    keepPicture("controls-playing");

    device.tap(*controls->playPauseStopButton());
    device.advance(0.1);
    const CGFloat midway = image.layer().presentation().boundsSize.width;
    EXPECT_GT(midway, 248.8);
    EXPECT_LT(midway, 311) << "it springs, rather than jumps";
    device.settle();
    EXPECT_EQ(host->player->state(), HVNPlayerState::paused);
    EXPECT_THAT(image.frame(), IsRect({31.1, 31.1, 248.8, 248.8}, 0.5));
    EXPECT_DOUBLE_EQ(shadow(*artwork).opacity, 0.08);
}

TEST_F(Controls, TheKnobFollowsPlaybackAndAScrubSlowsDownAndSeeksOnce) {
    host->player->setQueue({episodeOf("Slack Water", "Ines Varga", "Harbour Radio", 3600)});
    host->player->seek(60);
    show();
    const CGPoint start{knobX(), trackY()};
    device.touchDown(start);
    device.advance(0.5);
    EXPECT_NEAR(knobSide(), 28, 0.1);
    EXPECT_EQ(timeControl().elapsedTimeLabel()->transform().ty, 10)
        << "the grown knob covers the elapsed time";
    EXPECT_EQ(title(), "Hi-Speed Scrubbing");
    EXPECT_TRUE(controls->timeControlScrubbing());
    EXPECT_EQ(artwork->mode(), Mode::corvel(false, true));
    device.touchMove({start.x + 40, start.y});
    device.advance(0.1);

    const std::vector<std::pair<CGFloat, std::string>> bands{
        {100, "Half-Speed Scrubbing"}, {160, "Quarter-Speed Scrubbing"}, {210, "Fine Scrubbing"}};
    for (const auto& [below, expected] : bands) {
        device.touchMove({start.x + 40, start.y + below});
        device.advance(0.1);
        EXPECT_EQ(title(), expected);
        EXPECT_EQ(subtitle(), "Slide down to scrub slower");
    }

    const CGFloat held = knobX();
    host->player->seek(3000);
    device.advance(0.5);
    EXPECT_EQ(knobX(), held) << "a response mid-scrub does not move the knob";

    const TimeInterval before = host->player->elapsedTime();
    device.touchUp();
    device.settle();
    EXPECT_NE(host->player->elapsedTime(), before);
    EXPECT_NEAR(host->player->elapsedTime(), timeControl().selectedElapsedTime(), 0.01) << "lifting seeks";
    EXPECT_NEAR(timeControl().selectedElapsedTime(), 60 + 3600 * 40.0 / 311, 10);
    EXPECT_EQ(title(), "Slack Water") << "the item's texts come back";
    EXPECT_EQ(subtitle(), "Ines Varga — Harbour Radio");
    EXPECT_NEAR(knobSide(), 6, 0.1);
    EXPECT_EQ(timeControl().elapsedTimeLabel()->transform().ty, 0);
}

TEST_F(Controls, TheKnobMovesThirtyTimesASecond) {
    host->player->setQueue({episode("Short", 10)});
    show();
    tap(*controls->playPauseStopButton());
    std::set<CGFloat> places;
    const TimeInterval start = Clock::now();
    while (Clock::now() < start + 1) {
        device.step();
        places.insert(knobX());
    }
    EXPECT_NEAR(static_cast<double>(places.size()), PlayerTimeControl::framesPerSecond, 1);
}

TEST_F(Controls, ATickOfPlaybackLaysOutNothingButTheScrubber) {
    host->player->setQueue({episodeOf("Slack Water", "Ines Varga", "Harbour Radio", 3600)});
    show();
    tap(*controls->playPauseStopButton());
    const int before = controls->layoutCount;
    device.advance(2);
    EXPECT_EQ(controls->layoutCount, before);
}

TEST_F(Controls, LiveItemsShowTheBadgeAndOddDurationsDoNoHarm) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN(),
                     infinity = std::numeric_limits<double>::infinity();
    struct Case {
        HVNQueueItem item;
        bool showsBadge;
        std::string remaining;
    };
    const std::vector<Case> cases{
        {liveEpisode("Live"), true, ""},
        {episode("Zero", 0), false, "--:--"},
        {episode("Negative", -20), false, "--:--"},
        {episode("Infinite", infinity), false, ""},
        {episode("Not a number", nan), false, "--:--"},
        {episode("Thirty hours", 30 * 3600), false, "-30:00:00"},
    };
    show();
    for (const auto& [item, showsBadge, remaining] : cases) {
        host->player->setQueue({item});
        device.settle();
        const std::string name = *item.content->title();
        EXPECT_EQ(title(), name);
        EXPECT_EQ(!timeControl().liveLabel()->isHidden(), showsBadge) << name;
        if (!remaining.empty()) {
            EXPECT_EQ(timeControl().remainingTimeLabel()->text(), remaining) << name;
        }
        if (name == "Live")
            keepPicture("controls-live");
        tap(*controls->playPauseStopButton());
        device.advance(1);
        EXPECT_TRUE(std::isfinite(knobX())) << name;
        EXPECT_GE(knobX(), 32 - 0.5) << name;
        EXPECT_LE(knobX(), 343 + 0.5) << name;
        tap(*controls->playPauseStopButton());
    }
}

TEST_F(Controls, TheSpeedButtonCyclesThroughTheSpeeds) {
    show();
    const MPButton& speed = *controls->playbackSpeedButton();
    EXPECT_FALSE(speed.isHidden());
    std::vector<std::pair<std::string, float>> seen{{titleOf(speed), host->player->playbackRate()}};
    for (int taps = 0; taps < 5; ++taps) {
        tap(speed);
        seen.emplace_back(titleOf(speed), host->player->playbackRate());
    }
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, float>>{
                        {"1×", 1}, {"1×", 1.25}, {"1½×", 1.5}, {"2×", 2}, {"½×", 0.5}, {"1×", 1}}));

    auto capabilities = host->player->capabilities();
    capabilities.playbackRates = {1};
    host->player->setCapabilities(capabilities);
    device.settle();
    EXPECT_TRUE(speed.isHidden()) << "one rate is no choice";
}

TEST_F(Controls, TheSleepButtonCountsDownAndComesBackWhenTheTimerEnds) {
    show();
    const UIButton& sleep = *controls->queueControlsView()->sleepButton();
    EXPECT_TRUE(sleep.isEnabled()) << "the device itself plays";
    host->sleepTimeRemaining = 15 * 60;
    NotificationCenter::defaultCenter().post(PlayerNotification_AutoStopModeDidChange);
    EXPECT_EQ(titleOf(sleep), "15:00");
    host->sleepTimeRemaining = 14 * 60 + 59;
    NotificationCenter::defaultCenter().post(PlayerNotification_PeriodicUpdate);
    EXPECT_EQ(titleOf(sleep), "14:59");
    EXPECT_TRUE(controls->queueControlsView()->isShowingSleepTimer());

    host->sleepTimeRemaining = 0;
    NotificationCenter::defaultCenter().post(PlayerNotification_PeriodicUpdate);
    EXPECT_EQ(titleOf(sleep), "Sleep Timer");
    EXPECT_FALSE(controls->queueControlsView()->isShowingSleepTimer());

    MPAVRoutingController::setActiveRoute(kitchen);
    device.settle();
    EXPECT_FALSE(sleep.isEnabled()) << "a timer needs the device to play";
}

TEST_F(Controls, TheRouteButtonPicksANamedRouteForTheVolumeToo) {
    show();
    const MPButton& route = *controls->wevraButton();
    EXPECT_EQ(titleOf(route), "") << "the device's speaker has no name to show";
    EXPECT_EQ(controls->volumeSlider()->route(), MPAVRoutingController::systemRoute());
    ASSERT_TRUE(controls->mediaControlsViewController()) << "made when the controls appeared";

    tap(route);
    UIAlertController* sheet = controls->mediaControlsViewController()->routeSheet();
    ASSERT_TRUE(sheet);
    const auto row = std::ranges::find(sheet->actions(), "Kitchen", &UIAlertAction::title);
    ASSERT_NE(row, sheet->actions().end());
    tap(*sheet->_buttonForAction(**row));
    EXPECT_EQ(MPAVRoutingController::activeRoute(), kitchen);
    EXPECT_EQ(titleOf(route), "Kitchen");
    EXPECT_EQ(controls->volumeSlider()->route(), kitchen);
    keepPicture("controls-route");

    MPAVRoutingController::setActiveRoute(nullptr);
    device.settle();
    EXPECT_EQ(titleOf(route), "");
    MPAVRoutingController::systemRoute()->setOutput(MPAVRoute::Kind::deviceAccessory, "Headphones");
    EXPECT_EQ(titleOf(route), "Headphones") << "the device's route now ends in headphones";
    MPAVRoutingController::systemRoute()->setOutput(MPAVRoute::Kind::deviceSpeaker, "Speaker");

    controls->removeFromParentViewController();
    controls->view()->removeFromSuperview();
    device.settle();
    EXPECT_FALSE(controls->mediaControlsViewController()) << "gone with the controls";
}

TEST_F(Controls, LongTitlesScrollTogetherAndShortOnesStayCentred) {
    host->player->setQueue(
        {episodeOf("The Long Conversation at the End of the Harbour Wall, the Second Evening",
                   "Ines Varga and the Evening Crew of the Lighthouse", "Harbour Radio")});
    show();
    device.advance(4);
    const VTUMarqueeView& titleMarquee = *controls->titleMarqueeView();
    const VTUMarqueeView& subtitleMarquee = *controls->subtitleMarqueeView();
    EXPECT_TRUE(titleMarquee.isScrolling());
    EXPECT_TRUE(subtitleMarquee.isScrolling());
    EXPECT_NE(titleMarquee.contentOffset(), 0);
    EXPECT_EQ(titleMarquee.contentOffset(), subtitleMarquee.contentOffset()) << "in step";
    EXPECT_EQ(titleMarquee.frame().width(), 311 + 48);

    host->player->setQueue({episodeOf(
        "The Long Conversation at the End of the Harbour Wall, the Second Evening", "Ines", "Radio")});
    device.advance(4);
    EXPECT_TRUE(titleMarquee.isScrolling());
    EXPECT_FALSE(subtitleMarquee.isScrolling()) << "a short subtitle stands still beside a long title";
    EXPECT_EQ(subtitleMarquee.contentOffset(), 0);
    EXPECT_NEAR(onScreen(*controls->subtitleButton()).midX(), 187.5, 0.5);

    host->player->setQueue({episodeOf("Tides", "Ines", "Radio")});
    device.settle();
    EXPECT_FALSE(titleMarquee.isScrolling());
    EXPECT_FALSE(subtitleMarquee.isScrolling());
    EXPECT_NEAR(onScreen(*controls->titleLabel()).midX(), 187.5, 0.5);
}

TEST_F(Controls, ACatalogOfAnEarlierItemIsDropped) {
    // The first item's catalog is slow to read: it comes only after the second item's.
    std::atomic<bool> isSecondRead = false;
    const auto item = [](std::string color, std::function<void()> read) {
        return HVNQueueItem{make<MPModelPodcastEpisode>(
            MPModelContentItem::Basics{.title = color, .duration = 60, .artwork = [color, read] {
                                           read();
                                           return catalogOf(picture(color));
                                       }})};
    };
    host->player->setQueue({item("#ff0000",
                                 [&] {
                                     while (!isSecondRead)
                                         std::this_thread::yield();
                                     // Long enough for the second catalog to reach the main queue first.
                                     std::this_thread::sleep_for(std::chrono::milliseconds(100));
                                 }),
                            item("#00ff00", [&] { isSecondRead = true; })});
    show(Responses::byHand);
    controls->setResponse(responseOf(*host->player));
    host->player->nextItem();
    controls->setResponse(responseOf(*host->player));
    device.settle();
    EXPECT_EQ(title(), "#00ff00");
    EXPECT_THAT(device.colorAt(onScreen(*artwork).center()), IsColor(green));
}

TEST_F(Controls, ShareSleepAndPodcastPointAtTheControlsThemselves) {
    host->player->setQueue({episodeOf("Slack Water", "Ines Varga", "Harbour Radio")});
    show();
    CorvelQueueControlsView& queue = *controls->queueControlsView();
    queue.setFrame({20, 600, 335, 50});
    root->addSubview(controls->queueControlsView());
    device.settle();

    tap(*queue.shareButton());
    tap(*queue.sleepButton());
    tap(*controls->subtitleButton());
    ASSERT_EQ(actions->performed.size(), 3u);
    const std::pair<PerformableContextActions, UIView*> expected[] = {
        {PerformableContextActions::share, queue.shareButton().get()},
        {PerformableContextActions::sleep, queue.sleepButton().get()},
        {PerformableContextActions::presentPodcast, controls->subtitleButton().get()}};
    for (size_t index = 0; index < 3; ++index) {
        const auto& [action, configuration] = actions->performed[index];
        EXPECT_EQ(action, expected[index].first);
        const auto& corvel = dynamic_cast<const CorvelContextActionConfiguration&>(*configuration);
        EXPECT_EQ(*corvel.modelObject()->title(), "Slack Water");
        const auto& anchor = std::get<PresentationSource::Position::View>(
            configuration->presentationSource().position()->anchor);
        EXPECT_EQ(anchor.view.get(), expected[index].second);
        EXPECT_EQ(anchor.rect, expected[index].second->bounds()) << "in the control's own coordinates";
        if (expected[index].second->frame().origin != CGPoint{}) {
            EXPECT_NE(anchor.rect, expected[index].second->frame());
        }
    }

    CGRect moreRect;
    controls->presentContextActions = [&](UIView& source, CGRect rect, const auto&) {
        EXPECT_EQ(&source, controls->contextButton().get());
        moreRect = rect;
    };
    tap(*controls->contextButton());
    EXPECT_EQ(moreRect, controls->contextButton()->bounds());

    host->player->setQueue(
        {{make<MPModelSong>(MPModelContentItem::Basics{.title = "A Song", .duration = 100})}});
    device.settle();
    EXPECT_TRUE(controls->contextButton()->isHidden());
    EXPECT_FALSE(controls->subtitleButton()->isEnabled());
    EXPECT_EQ(subtitle(), " ") << "a song without artist or album";
    controls->presentContextActions = [](UIView&, CGRect, const auto&) {
        ADD_FAILURE() << "no sheet for a song";
    };
    queue.shareHandler();
    EXPECT_EQ(actions->performed.size(), 3u);
}

TEST_F(Controls, AHoldEndsWithTheHandlerThatBeganItAndIsNotAlsoATap) {
    host->player->setCapabilities({.backwardJumpIntervals = {}, .forwardJumpIntervals = {}});
    host->player->setQueue({episodeOf("Slack Water", "Ines Varga", "Harbour Radio")});
    show();
    tap(*controls->playPauseStopButton());
    const CGPoint right = device.centerOf(*controls->rightButton());
    device.touchDown(right);
    device.advance(MPButton::holdDelay + 1);
    EXPECT_EQ(host->player->timing().rate, HVNPlayer::heldSeekRate);

    // The item now offers jumps, and the button stands for one: its configuration has no hold.
    host->player->setCapabilities({.backwardJumpIntervals = {-15}, .forwardJumpIntervals = {30}});
    device.settle(0.5);
    ASSERT_TRUE(std::holds_alternative<TransportControlsController::ButtonConfiguration::Description::Jump>(
        controls->rightButtonConfiguration()->description.kind));
    device.touchUp();
    device.settle();
    EXPECT_EQ(host->player->timing().rate, 1) << "the seek ended";
    EXPECT_EQ(title(), "Slack Water") << "and the lift did not also skip";
}

TEST_F(Controls, AnotherAppsPlayerShowsItsNameAndNothingPlayingSaysSo) {
    show();
    const auto other =
        make<HVNPlayer>(HVNPlayerPath::App{.bundleID = "com.example.radio", .displayName = "Radio"});
    other->setQueue({episode("Elsewhere")});
    controls->setResponse(make<HVNPlayerResponse>(other->playerPath(), 1));
    EXPECT_FALSE(controls->response()) << "only the system player counts";
    EXPECT_FALSE(timeControl().isEnabled());
    EXPECT_EQ(title(), "Now Playing");
    EXPECT_EQ(subtitle(), "Radio");
    EXPECT_TRUE(timeControl().isHidden());
    EXPECT_EQ(controls->titleLabel()->textColor(), UIColor::systemGray());

    host->player->setQueue({});
    device.settle();
    EXPECT_EQ(title(), "Not Playing");
    EXPECT_EQ(subtitle(), "");
    EXPECT_FALSE(controls->playPauseStopButton()->isEnabled());
    EXPECT_TRUE(controls->playPauseStopButton()->imageForState(UIControlState::normal)) << "play, greyed";
}

TEST_F(Controls, AnExplicitEpisodeWearsItsBadgeInTheSubtitleColour) {
    host->player->setQueue({episodeOf("Slack Water", "Ines Varga", "Harbour Radio", 600, true)});
    show();
    EXPECT_EQ(title(), "Slack Water \U0001F174");
    const auto& runs = controls->titleLabel()->attributedText().runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs.back().attributes.foregroundColor, UIColor::systemGray());
}

TEST_F(Controls, AVideoGoesFullScreenOnceByATapOrByTurningThePhone) {
    host->video = make<StillVideo>();
    host->player->setQueue({episodeOf("Slack Water", "Ines Varga", "Harbour Radio")});
    show();
    artwork->setVideoView(host->video);
    int made = 0;
    controls->makeFullscreenVideoViewController = [&](Block) {
        ++made;
        return make<UIViewController>();
    };

    device.tap({187, 20});
    device.settle();
    EXPECT_EQ(made, 0) << "above the artwork is the dismiss area";

    device.tap(device.centerOf(*artwork));
    device.advance(0.05);
    device.tap(device.centerOf(*artwork));
    device.settle();
    EXPECT_EQ(made, 1) << "a second tap during the presentation presents nothing";
    ASSERT_TRUE(controls->fullscreenVideoViewController());
    EXPECT_FALSE(controls->presentingVideo());

    UIDevice::current().setOrientation(UIDeviceOrientation::faceUp);
    device.settle();
    EXPECT_TRUE(controls->fullscreenVideoViewController()) << "face up says nothing";
    UIDevice::current().setOrientation(UIDeviceOrientation::portrait);
    device.settle();
    EXPECT_FALSE(controls->fullscreenVideoViewController());
    EXPECT_FALSE(controls->presentedViewController());

    UIDevice::current().setOrientation(UIDeviceOrientation::landscapeLeft);
    device.settle();
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(controls->fullscreenVideoViewController());
    UIDevice::current().setOrientation(UIDeviceOrientation::portraitUpsideDown);
    device.settle();
    EXPECT_TRUE(controls->fullscreenVideoViewController());
    UIDevice::current().setOrientation(UIDeviceOrientation::portrait);
    device.settle();
}

TEST_F(Controls, TheScreenSizeClassSetsTheSpacings) {
    host->player->setQueue({episodeOf("Slack Water", "Ines Varga", "Harbour Radio")});
    show();
    struct Case {
        long sizeClass;
        CGFloat font, titles, buttons, volume, time;
    };
    for (const auto& [sizeClass, font, titles, buttons, volume, time] :
         {Case{1, 17, 44, -20, -24, 20}, Case{2, 22, 52, -20, -24, 20}, Case{3, 22, 84, -18, -44, 24},
          Case{6, 22, 52, -32, -24, 20}}) {
        controls->setOverrideTraitCollection(traitCollectionWithScreenSizeClass(sizeClass));
        device.settle();
        EXPECT_EQ(controls->titleLabel()->font().pointSize, font) << sizeClass;
        EXPECT_EQ(controls->titlesYConstraint()->constant(), titles) << sizeClass;
        EXPECT_EQ(controls->buttonsYConstraint()->constant(),
                  buttons - controls->view()->safeAreaInsets().bottom)
            << sizeClass;
        EXPECT_EQ(controls->volumeSliderBottomConstraint()->constant(), volume) << sizeClass;
        EXPECT_EQ(controls->timeControlLayoutGuideTopAnchor()->constant(), time) << sizeClass;
    }
}

class TabletControls : public Controls {
protected:
    TabletControls() : Controls(DeviceProfile::tablet()) {}
};

TEST_F(TabletControls, TurningTheTabletLeavesTheVideoWhereItIs) {
    host->video = make<StillVideo>();
    show();
    artwork->setVideoView(host->video);
    controls->makeFullscreenVideoViewController = [](Block) { return make<UIViewController>(); };
    UIDevice::current().setOrientation(UIDeviceOrientation::landscapeLeft);
    device.settle();
    EXPECT_FALSE(controls->presentedViewController());
    EXPECT_EQ(onScreen(*controls->artworkLayoutGuide()).width(), 352) << "never wider than the largest";
    UIDevice::current().setOrientation(UIDeviceOrientation::portrait);
}

class LargestTextRightToLeftControls : public Controls {
protected:
    LargestTextRightToLeftControls()
        : Controls([] {
              DeviceProfile profile = DeviceProfile::phone();
              profile.contentSizeCategory = UIContentSizeCategory::accessibilityExtraExtraExtraLarge;
              profile.layoutDirection = UIUserInterfaceLayoutDirection::rightToLeft;
              return profile;
          }()) {}
};

TEST_F(LargestTextRightToLeftControls, StartHigherWithLargerTitlesAndMirrorOnlyTheBottomRow) {
    host->player->setQueue({episodeOf("Slack Water", "Ines Varga", "Harbour Radio")});
    show();
    keepPicture("controls-largest-rtl");
    EXPECT_EQ(onScreen(*controls->artworkLayoutGuide()).minY(), 5);
    EXPECT_EQ(controls->timeControlLayoutGuideTopAnchor()->constant(), -10);
    EXPECT_GT(controls->titleLabel()->font().pointSize, 22);
    EXPECT_EQ(controls->titlesStackView()->spacing(), 45);
    EXPECT_EQ(controls->wevraButton()->titleEdgeInsets(),
              (UIEdgeInsets{.top = 0, .left = -8, .bottom = 0, .right = 8}));
    const auto speed = controls->playbackSpeedButton()->attributedTitleForState(UIControlState::normal);
    ASSERT_TRUE(speed);
    EXPECT_EQ(speed->runs().front().attributes.paragraphStyle->baseWritingDirection,
              NSWritingDirection::leftToRight)
        << "a speed reads as written: 1× does not turn into ×1";
    EXPECT_LT(onScreen(*controls->leftButton()).midX(), onScreen(*controls->rightButton()).midX())
        << "the transport row never mirrors";
    EXPECT_GT(onScreen(*controls->playbackSpeedButton()).midX(), onScreen(*controls->contextButton()).midX());

    const CGRect row = onScreen(*controls->secondaryTransportControlsGuide());
    EXPECT_LE(row.maxY(), 812) << "nothing falls off the screen";
    EXPECT_GE(onScreen(*controls->transportControlsStackView()).height(), 44);
}

} // namespace

namespace {

TEST_F(Controls, TheMoreButtonOpensTheSheetOfThePlayingEpisode) {
    host->player->setQueue({episodeOf("Slack Water", "Ines Varga", "Harbour Radio")});
    show();
    tap(*controls->contextButton());
    device.settle();
    auto* sheet = dynamic_cast<ContextActionsViewController*>(rootController->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->cancelActionGroupView()) << "the bottom sheet of a compact window";
    const auto& configuration =
        dynamic_cast<const CorvelContextActionConfiguration&>(*sheet->configuration());
    EXPECT_EQ(*configuration.modelObject()->title(), "Slack Water");
    const auto& anchor =
        std::get<PresentationSource::Position::View>(configuration.presentationSource().position()->anchor);
    EXPECT_EQ(anchor.view, controls->contextButton());
    EXPECT_EQ(anchor.rect, controls->contextButton()->bounds());
}

} // namespace
