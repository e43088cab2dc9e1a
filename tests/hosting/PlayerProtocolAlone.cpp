// A host's player, written with the protocol's header alone: every type that its members take or return is
// whole there.
#include "CorvelUI/Corvel/Player/PlayerProtocol.h"

namespace {

using namespace corvel;

// Keeps its delegate and host by weak reference, so it prolongs the life of neither, while it owns
// its view from construction to destruction.
class Overlay : public VideoOverlayViewProtocol {
public:
    WeakRef<VideoOverlayViewDelegate> delegate() const override { return delegate_; }
    void setDelegate(WeakRef<VideoOverlayViewDelegate> delegate) override { delegate_ = std::move(delegate); }
    WeakRef<UIViewController> hostViewController() const override { return host_; }
    void setHostViewController(WeakRef<UIViewController> host) override {
        // The host may be empty or already gone, so it is locked before use. The title is set
        // before the move below, after which the parameter should no longer be read.
        if (const auto controller = host.lock())
            controller->setTitle("Video");
        host_ = std::move(host);
    }
    // The reference points to a member and is good only as long as the overlay lives.
    const Ref<UIView>& view() const override { return view_; }
    void setHidden(bool hidden, bool) override { view_->setHidden(hidden); }
    void setHidden(bool hidden, bool, Block completion) override {
        view_->setHidden(hidden);
        // Hiding takes effect at once and the animation flag is ignored, so the completion runs
        // before this method returns.
        completion();
    }

private:
    WeakRef<VideoOverlayViewDelegate> delegate_;
    WeakRef<UIViewController> host_;
    const Ref<UIView> view_ = make<UIView>();
};

// Answers most questions with fixed values and keeps a path and a video view of its own, so it
// needs no real playback.
class Player : public PlayerProtocol {
public:
    Ref<HVNPlayerPath> metadataPlayerPath() const override { return path; }
    // The route is dereferenced unchecked and must not be null. Only the kind of the last one
    // selected is remembered.
    void selectRoute(const Ref<MPAVRoute>& route) override { isOnDomelo = route->isDomeloRoute(); }
    bool hasPreferredPlaybackRate() const override { return false; }
    float preferredPlaybackRate() const override { return 1; }
    PlayerPlaybackSpeed playbackSpeed(float) const override { return PlayerPlaybackSpeed::normal; }
    PlayerPlaybackSpeed nextPlaybackSpeed(PlayerPlaybackSpeed) const override {
        return PlayerPlaybackSpeed::normal;
    }
    std::optional<std::string> showNotesPlainText() const override { return std::nullopt; }
    std::optional<NSAttributedString> showNotesAttributedText() const override { return std::nullopt; }
    bool prefersShowNotesOverDescription() const override { return false; }
    DispatchQueue& artworkCatalogQueue() const override { return DispatchQueue::global(); }
    Ref<UIImage> podcastPlaceholderImage(CGSize) const override { return UIImage::named("Placeholder"); }
    Ref<KDHVNVideoView> currentItemVideoView() const override { return video; }
    // Each call builds a new overlay, so a delegate or host set on one is not found on the next.
    Ref<VideoOverlayViewProtocol> videoOverlayView() override { return std::make_shared<Overlay>(); }
    void startPictureInPicture() override { video->preferredContentSizeDidChange(); }
    bool isAutoStopTimerActive() const override { return false; }
    TimeInterval autoStopTimeRemaining() const override { return 0; }

    const Ref<HVNPlayerPath> path =
        make<HVNPlayerPath>(HVNPlayerPath::App{.bundleID = "org.example.player"},
                            make<MPAVRoute>(MPAVRoute::Kind::deviceSpeaker, "Phone"));
    const Ref<KDHVNVideoView> video = make<KDHVNVideoView>();
    bool isOnDomelo = false;
};

// Returning the player as its protocol makes the compiler confirm that every pure virtual member
// has an override with the right signature.
[[maybe_unused]] Ref<PlayerProtocol> makePlayer() {
    return make<Player>();
}

} // namespace
