#pragma once

#include "CorvelUI/ContextActions/ContextActionsConfiguration.h"
#include "CorvelUI/ContextActions/ContextActionsProvider.h"
#include "CorvelUI/Corvel/Player/ChapterResultsControllerProtocol.h"
#include "CorvelUI/Corvel/Player/PlayerProtocol.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Media/Playback/HVNPlayer.h"

#include "Podcasts.h"

#include <set>

namespace example {
using namespace corvel;

/// The sample's player: the system player with every episode of the library queued, paused at the first.
/// Nothing plays out loud; position and speed run on the clock.
class ExamplePlayer : public PlayerProtocol {
public:
    static constexpr char bundleIdentifier[] = "com.ostrel.ondrel";

    ExamplePlayer();

    const Ref<HVNPlayer>& player() const { return player_; }

    /// The library's episode that is playing, if any.
    const Episode* currentEpisode() const;

    /// Plays the library's episode from its start, with every episode after it queued behind it.
    void playEpisode(const Episode& episode);

    Ref<HVNPlayerPath> metadataPlayerPath() const override { return player_->playerPath(); }
    void selectRoute(const Ref<MPAVRoute>& route) override;

    bool hasPreferredPlaybackRate() const override { return false; }
    float preferredPlaybackRate() const override { return 1; }
    PlayerPlaybackSpeed playbackSpeed(float rate) const override;
    PlayerPlaybackSpeed nextPlaybackSpeed(PlayerPlaybackSpeed after) const override;

    std::optional<std::string> showNotesPlainText() const override;
    std::optional<NSAttributedString> showNotesAttributedText() const override;
    bool prefersShowNotesOverDescription() const override { return true; }

    DispatchQueue& artworkCatalogQueue() const override { return *artworkCatalogQueue_; }
    Ref<UIImage> podcastPlaceholderImage(CGSize size) const override;
    /// The loom, while the video episode is the current item.
    Ref<KDHVNVideoView> currentItemVideoView() const override;
    Ref<VideoOverlayViewProtocol> videoOverlayView() override;
    /// The sample's overlay has no picture-in-picture button, so this is never asked for.
    void startPictureInPicture() override {}

    bool isAutoStopTimerActive() const override { return sleepDeadline_.has_value(); }
    TimeInterval autoStopTimeRemaining() const override;
    /// Pauses the player once `duration` has passed.
    void startSleepTimer(TimeInterval duration);
    /// Ends the timer, if one runs, and lets the player play on.
    void stopSleepTimer();

    void playNext(const Podcast& podcast, const Episode& episode);
    void playLater(const Podcast& podcast, const Episode& episode);
    /// Plays the episode at once, in place of the current one.
    void play(const Podcast& podcast, const Episode& episode);
    /// The library's episode and show behind the queue's current item.
    std::optional<std::pair<const Podcast*, const Episode*>> currentItem() const;

protected:
    void init() override;

private:
    const Ref<HVNPlayer> player_;
    /// Made when it is first shown.
    mutable Ref<KDHVNVideoView> videoView_;
    const Ref<DispatchQueue> artworkCatalogQueue_;
    /// The library's episode behind each queued item, by the item's content.
    std::vector<std::pair<const MPModelContentItem*, const Episode*>> episodes_;
    Subscription pathObservation_;
    std::optional<TimeInterval> sleepDeadline_;
    Subscription sleepTimer_;
};

/// The cover of a podcast, from the sample's images; none if it has none.
Ref<MPArtworkCatalog> coverCatalog(const std::string& cover);

/// The chapters of the playing episode.
class ExampleChapters : public ChapterResultsControllerProtocol {
public:
    explicit ExampleChapters(const ExamplePlayer& player) : player_(player) {}

    long numberOfItems() const override;
    PlayerChapterInfo chapter(const IndexPath& indexPath) const override;

private:
    const ExamplePlayer& player_;
};

/// A sheet about one episode of the library: from a row of the Library tab, or from the more button of the
/// playing episode.
class ExampleItemConfiguration : public ContextActionsConfiguration {
public:
    ExampleItemConfiguration(const Podcast& podcast, const Episode& episode)
        : podcast(podcast), episode(episode) {}

    const Podcast& podcast;
    const Episode& episode;
};

/// The sample's rows for the sheets: a header for the episode, then Play Next, Play Later, Save, Subscribe
/// and a sleep timer, each of which acts on the player or the library and confirms with the overlay.
class ExampleContextActions : public ContextActionsProvider {
public:
    /// How long the sleep timer of the sheet runs.
    static constexpr TimeInterval sleepTimerDuration = 15 * 60;

    explicit ExampleContextActions(Ref<ExamplePlayer> player) : player_(std::move(player)) {}

    std::vector<Ref<ContextAction>> topContextActions() const override;
    std::vector<Ref<ContextAction>> scrollableContextActions() const override;
    void performContextAction(PerformableContextActions action,
                              const Ref<ContextActionsConfiguration>& configuration) override;

    const Ref<ExamplePlayer>& player() const { return player_; }
    bool isSaved(const Episode& episode) const { return saved_.contains(&episode); }
    bool isSubscribed(const Podcast& podcast) const { return subscribed_.contains(&podcast); }

private:
    const Ref<ExamplePlayer> player_;
    std::set<const Episode*> saved_;
    std::set<const Podcast*> subscribed_;
};

} // namespace example
