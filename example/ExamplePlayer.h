#pragma once

#include "CorvelUI/ContextActions/ContextActionsProvider.h"
#include "CorvelUI/Corvel/Player/ChapterResultsControllerProtocol.h"
#include "CorvelUI/Corvel/Player/PlayerProtocol.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Media/Playback/HVNPlayer.h"

#include "Podcasts.h"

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
    Ref<KDHVNVideoView> currentItemVideoView() const override { return nullptr; }
    Ref<VideoOverlayViewProtocol> videoOverlayView() override { return nullptr; }
    void startPictureInPicture() override {}

    bool isAutoStopTimerActive() const override { return false; }
    TimeInterval autoStopTimeRemaining() const override { return 0; }

protected:
    void init() override;

private:
    const Ref<HVNPlayer> player_;
    const Ref<DispatchQueue> artworkCatalogQueue_;
    /// The library's episode behind each queued item, by the item's content.
    std::vector<std::pair<const MPModelContentItem*, const Episode*>> episodes_;
    Subscription pathObservation_;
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

/// The sample has no actions of its own for the sheets yet.
class ExampleContextActions : public ContextActionsProvider {
public:
    std::vector<Ref<ContextAction>> topContextActions() const override { return {}; }
    std::vector<Ref<ContextAction>> scrollableContextActions() const override { return {}; }
    void performContextAction(PerformableContextActions, const Ref<ContextActionsConfiguration>&) override {}
};

} // namespace example
