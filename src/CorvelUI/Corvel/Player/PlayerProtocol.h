#pragma once

#include "CorvelUI/Corvel/Player/KDHVNVideoView.h"
#include "CorvelUI/Corvel/Player/PlayerPlaybackSpeed.h"
#include "CorvelUI/Corvel/Player/VideoOverlayViewProtocol.h"
#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Graphics/NSAttributedString.h"
#include "Platform/Graphics/UIImage.h"
#include "Platform/Media/Playback/HVNPlayerPath.h"
#include "Platform/Media/Playback/MPAVRoute.h"

namespace corvel {

/// The host's media player, as the screens see it. The host derives from it and hands the object to the tab
/// container. Called on the main thread only.
class PlayerProtocol : public Object {
public:
    static constexpr std::string_view metadataPlayerPathKey = "metadataPlayerPath";

    /// The player whose responses the screens show. Call `didChange(metadataPlayerPathKey)` when it changes.
    virtual Ref<HVNPlayerPath> metadataPlayerPath() const = 0;

    /// The user picked another output.
    virtual void selectRoute(const Ref<MPAVRoute>& route) = 0;

    // MARK: Speed

    /// When true, the speed button shows `preferredPlaybackRate` in place of the playing item's own rate.
    virtual bool hasPreferredPlaybackRate() const = 0;
    virtual float preferredPlaybackRate() const = 0;

    /// Which of the five speeds `rate` counts as.
    virtual PlayerPlaybackSpeed playbackSpeed(float rate) const = 0;

    /// The speed that a tap on the speed button switches to.
    virtual PlayerPlaybackSpeed nextPlaybackSpeed(PlayerPlaybackSpeed after) const = 0;

    // MARK: Show notes

    virtual std::optional<std::string> showNotesPlainText() const = 0;

    /// Without them there is no show-notes section.
    virtual std::optional<NSAttributedString> showNotesAttributedText() const = 0;

    /// Asked when the notes and the episode's description say the same: true keeps the notes, false drops
    /// them.
    virtual bool prefersShowNotesOverDescription() const = 0;

    // MARK: Artwork and video

    /// Where model objects are asked for their artwork catalogs, which may take a while.
    virtual DispatchQueue& artworkCatalogQueue() const = 0;

    /// What stands in for an episode's artwork, if anything.
    virtual Ref<UIImage> podcastPlaceholderImage(CGSize size) const = 0;

    /// Shown in place of the artwork; none unless the current item is a video.
    virtual Ref<KDHVNVideoView> currentItemVideoView() const = 0;

    /// The controls over full-screen video. Asked once each time the video goes full screen.
    virtual Ref<VideoOverlayViewProtocol> videoOverlayView() = 0;

    /// The person asked to keep the video playing in a small window of its own.
    virtual void startPictureInPicture() = 0;

    // MARK: Sleep timer

    virtual bool isAutoStopTimerActive() const = 0;
    virtual TimeInterval autoStopTimeRemaining() const = 0;

    std::any valueForKey(std::string_view key) const override;
};

/// The video view of the item that the host's player is playing, if it is a video.
Ref<KDHVNVideoView> currentPlayerVideoView();

} // namespace corvel
