/*
 * Wraps a real player in the protocol that a host supplies, so that code written against the
 * protocol runs on actual playback. The path is read from the player at each call, and the
 * player's path changes are announced again as this object's own. Route choices go to the shared
 * routing controller instead of the player. The remaining answers are fixed, for a test to
 * override.
 */
#pragma once

#include "CorvelUI/Corvel/Player/PlayerProtocol.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Media/Playback/MPAVRoutingController.h"

#include "support/Playback.h"

namespace support {

/// A host's player over a real one, with no notes, video or sleep timer unless a test derives and adds them.
class HostPlayer : public corvel::PlayerProtocol {
public:
    using Speed = corvel::PlayerPlaybackSpeed;
    template <class T>
    using Ref = platform::Ref<T>;

    const Ref<platform::HVNPlayer> player = makePlayer();

    Ref<platform::HVNPlayerPath> metadataPlayerPath() const override { return player->playerPath(); }
    void selectRoute(const Ref<platform::MPAVRoute>& route) override {
        platform::MPAVRoutingController::setActiveRoute(route);
    }

    bool hasPreferredPlaybackRate() const override { return false; }
    float preferredPlaybackRate() const override { return 1; }
    // A rate that matches no speed counts as normal.
    Speed playbackSpeed(float rate) const override {
        return corvel::playbackSpeedWithRawValue(rate).value_or(Speed::normal);
    }
    // Steps through the speeds by adding one to the enumerator's integer, so it relies on them
    // being consecutive, and wraps from `double_` to `half`.
    Speed nextPlaybackSpeed(Speed after) const override {
        return after == Speed::double_ ? Speed::half : static_cast<Speed>(static_cast<int>(after) + 1);
    }

    std::optional<std::string> showNotesPlainText() const override { return std::nullopt; }
    std::optional<platform::NSAttributedString> showNotesAttributedText() const override {
        return std::nullopt;
    }
    bool prefersShowNotesOverDescription() const override { return false; }

    platform::DispatchQueue& artworkCatalogQueue() const override {
        return platform::DispatchQueue::global();
    }
    Ref<platform::UIImage> podcastPlaceholderImage(platform::CGSize) const override { return nullptr; }
    Ref<corvel::KDHVNVideoView> currentItemVideoView() const override { return nullptr; }
    Ref<corvel::VideoOverlayViewProtocol> videoOverlayView() override { return nullptr; }
    void startPictureInPicture() override {}

    bool isAutoStopTimerActive() const override { return false; }
    platform::TimeInterval autoStopTimeRemaining() const override { return 0; }

private:
    // Declared after `player`, because members are initialised in order and this one observes it;
    // it is also destroyed first.
    const platform::Subscription pathObservation_ = player->observeKey(
        std::string(platform::HVNPlayer::playerPathKey), [this] { didChange(metadataPlayerPathKey); });
};

} // namespace support
