#include "CorvelUI/Corvel/Controls/SorvaneCorvelControlsViewController.h"
#include "CorvelUI/Corvel/CorvelCollectionView.h"
#include "CorvelUI/Corvel/CorvelViewController.h"
#include "CorvelUI/Corvel/MiniPlayer/MiniPlayerViewController.h"
#include "CorvelUI/Corvel/Screen/CorvelScrollingTipView.h"
#include "CorvelUI/Shell/TabBarController.h"
#include "CorvelUI/Shell/Window.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Media/Model/MPModelPodcastEpisode.h"
#include "Platform/Media/Playback/HVNPlayer.h"

#include "ExamplePlayer.h"
#include "LibraryViewController.h"
#include "SampleApp.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <chrono>

namespace {

using namespace platform;
using namespace example;
using Section = corvel::CorvelViewController::Section;
using testing::Le;

/// `piece` over and over, to a little more than a megabyte.
std::string megabyteOf(std::string_view piece) {
    std::string text;
    while (text.size() < (1 << 20))
        text += piece;
    return text;
}

/// Every view under `view` whose frame is not a finite rectangle, by type.
void collectUnfiniteFrames(const UIView& view, std::vector<std::string>& faults) {
    if (!view.frame().isFinite())
        faults.push_back(typeid(view).name());
    for (const Ref<UIView>& subview : view.subviews())
        collectUnfiniteFrames(*subview, faults);
}

/// The example on a headless phone, driven the way a person uses it, with content that a host might get
/// from a careless feed. Nothing of it may crash, hang or stall the screen.
class HostileContent : public testing::Test {
protected:
    explicit HostileContent(const std::optional<std::filesystem::path>& resources = std::nullopt)
        : app_(std::make_unique<SampleApp>(resources)) {
        device_.advance(MiniPlayerViewController::playerPathChangeDelay + 0.1);
    }

    /// Plays the episode, opens the now-playing screen and lets it come to rest.
    CorvelViewController& openNowPlaying(const Podcast& podcast, const Episode& episode) {
        app_->player().play(podcast, episode);
        device_.settle();
        return openNowPlaying();
    }

    CorvelViewController& openNowPlaying() {
        app_->showNowPlaying();
        device_.settle();
        // The first screen of a new install offers its tip; a person puts it away.
        device_.advance(1);
        if (CorvelViewController* screen = app_->nowPlaying(); screen && screen->scrollingTipView())
            device_.tap(screen->scrollingTipView()->doneButton());
        device_.settle();
        return *app_->nowPlaying();
    }

    /// Drags the list up a few screens, jumps to its end, drags back down a little and returns to the top.
    void scrollThrough(CorvelViewController& screen) {
        UICollectionView& list = *screen.collectionView();
        const CGRect bounds = app_->window().bounds();
        const CGPoint low{bounds.midX(), bounds.height() * 0.8}, high{bounds.midX(), bounds.height() * 0.2};
        for (int flings = 0; flings < 3; ++flings) {
            device_.drag(low, high, 0.15);
            device_.settle();
            expectAtRest(screen);
        }
        const CGPoint end = list.clampedContentOffset({0, greatestFiniteLength});
        list.setContentOffset(end);
        device_.settle();
        expectAtRest(screen);
        EXPECT_EQ(list.contentOffset(), end);
        device_.drag(high, low, 0.15);
        device_.settle();
        expectAtRest(screen);
        list.setContentOffset(list.clampedContentOffset({0, -greatestFiniteLength}));
        device_.settle();
    }

    /// What a person sees at rest: finite frames, and rows for no more than the screen holds.
    void expectAtRest(CorvelViewController& screen) {
        std::vector<std::string> faults;
        collectUnfiniteFrames(app_->window(), faults);
        EXPECT_THAT(faults, testing::IsEmpty());
        EXPECT_THAT(screen.collectionView()->visibleCells().size(), Le(60u));
    }

    void closeNowPlaying() {
        device_.tap(*app_->nowPlaying()->controlsViewController()->dismissButton());
        device_.settle();
        EXPECT_EQ(app_->nowPlaying(), nullptr);
    }

    HeadlessDevice device_;
    std::unique_ptr<SampleApp> app_;
};

/// How long a whole journey through one hostile episode may take: several times what the slowest needs under
/// the sanitizers on a busy machine, so that only a stall fails it, never the load that other tests bring.
constexpr auto journeyLimit = std::chrono::seconds(240);

struct HostileTexts {
    const char* name;
    std::string title;
    std::string text;
};

void PrintTo(const HostileTexts& texts, std::ostream* stream) {
    *stream << texts.name;
}

class HostileTextsTest : public HostileContent, public testing::WithParamInterface<HostileTexts> {};

TEST_P(HostileTextsTest, ShowInTheMiniPlayerAndTheNowPlayingScreen) {
    const HostileTexts& texts = GetParam();
    const Podcast podcast{texts.title, texts.title, "Cover-SlackWater", texts.text};
    const Episode episode{.title = texts.title,
                          .duration = 600,
                          .description = texts.text,
                          .notes = {{texts.text}, {"The show's page", "https://example.org/notes"}},
                          .chapters = {{texts.title, 0}, {texts.text, 300}}};
    const auto start = std::chrono::steady_clock::now();

    CorvelViewController& screen = openNowPlaying(podcast, episode);
    expectAtRest(screen);
    screen.setDescriptionExpanded(true);
    screen.setShowNotesExpanded(true);
    screen.setChaptersExpanded(true);
    device_.settle();
    scrollThrough(screen);
    closeNowPlaying();

    EXPECT_THAT(std::chrono::steady_clock::now() - start, Le(journeyLimit));
    EXPECT_EQ(app_->player().currentEpisode(), &episode);
}

INSTANTIATE_TEST_SUITE_P(
    HostileContent, HostileTextsTest,
    testing::Values(HostileTexts{"Empty", "", ""}, HostileTexts{"Blank", " \n\t ", "\n\n\n"},
                    HostileTexts{"Megabyte", megabyteOf("Long title "), megabyteOf("Very long notes. ")},
                    HostileTexts{"MegabyteWithoutSpaces", megabyteOf("x"), megabyteOf("y")},
                    HostileTexts{"InvalidUTF8", "Bad \xff\xfe bytes \xc3(", "Cut short \xe2\x82"},
                    HostileTexts{"MixedDirections",
                                 "Hello \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d 123 \xd9\x85\xd8\xb1",
                                 "\xe2\x80\xae"
                                 "reversed\xe2\x80\xac and \xd7\xa2\xd7\x91\xd7\xa8\xd7\x99\xd7\xaa"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostileContent, TenThousandChaptersShowOnlyTheRowsOnScreen) {
    const Podcast podcast{"Many Chapters", "Someone", "Cover-RoomTone", "A show"};
    Episode episode{.title = "Chaptered", .duration = 100'000, .description = "Many chapters."};
    for (int chapter = 0; chapter < 10'000; ++chapter)
        episode.chapters.push_back({"Chapter " + std::to_string(chapter), chapter * 10.0});
    const auto start = std::chrono::steady_clock::now();

    CorvelViewController& screen = openNowPlaying(podcast, episode);
    screen.setChaptersExpanded(true);
    device_.settle();
    scrollThrough(screen);
    closeNowPlaying();

    EXPECT_THAT(std::chrono::steady_clock::now() - start, Le(journeyLimit));
}

TEST_F(HostileContent, AQueueOfAHundredThousandShowsOnlyTheRowsOnScreen) {
    std::vector<HVNQueueItem> queue;
    for (int item = 0; item < 100'000; ++item)
        queue.push_back({make<MPModelPodcastEpisode>(
            MPModelContentItem::Basics{.title = "Item " + std::to_string(item), .duration = 60})});
    const auto start = std::chrono::steady_clock::now();
    app_->player().player()->setQueue(std::move(queue));
    app_->player().player()->play();
    device_.settle();

    CorvelViewController& screen = openNowPlaying();
    const auto queueSection = std::ranges::find(screen.sections(), Section::queue);
    ASSERT_NE(queueSection, screen.sections().end());
    EXPECT_THAT(
        screen.numberOfItemsInSection(*screen.collectionView(), queueSection - screen.sections().begin()),
        Le(CorvelViewController::tracklistLength));
    scrollThrough(screen);
    closeNowPlaying();

    EXPECT_THAT(std::chrono::steady_clock::now() - start, Le(journeyLimit));
}

/// A host folder with neither a string table nor images.
class WithoutResources : public HostileContent {
protected:
    WithoutResources() : HostileContent(support::sandbox() / "Empty") {}
};

TEST_F(WithoutResources, EveryScreenOpensWithKeysForTextsAndNothingForImages) {
    const Podcast& podcast = podcasts().front();
    CorvelViewController& screen = openNowPlaying(podcast, podcast.episodes.front());
    expectAtRest(screen);
    device_.tap(*screen.controlsViewController()->contextButton());
    device_.settle();
    EXPECT_NE(screen.presentedViewController(), nullptr);
    screen.dismissViewControllerAnimated(false);
    device_.settle();
    scrollThrough(screen);
    closeNowPlaying();
    app_->tabs().setSelectedIndex(1);
    device_.settle();
}

/// Settings live under a path that cannot be a folder, since a file stands in its way.
class UnwritableSettings : public HostileContent {
protected:
    UnwritableSettings() : HostileContent(blockSettingsFolder()) {}

    static std::optional<std::filesystem::path> blockSettingsFolder() {
        setenv("XDG_CONFIG_HOME", support::writeFile("blocked", "").c_str(), 1);
        return std::nullopt;
    }
};

TEST_F(UnwritableSettings, ChangesHoldForTheRunThoughTheyCannotBeSaved) {
    const Podcast& podcast = podcasts().front();
    CorvelViewController& screen = openNowPlaying(podcast, podcast.episodes.front());
    screen.setDescriptionExpanded(true);
    device_.settle();
    EXPECT_TRUE(screen.descriptionExpanded());
    scrollThrough(screen);
    closeNowPlaying();

    CorvelViewController& again = openNowPlaying();
    EXPECT_TRUE(again.descriptionExpanded());
    EXPECT_EQ(again.scrollingTipView(), nullptr);
}

} // namespace
