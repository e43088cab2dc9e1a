#pragma once

#include "CorvelUI/Artwork/Component.h"
#include "CorvelUI/Utilities/Views/ViewStyle.h"
#include "Platform/Media/Playback/AVLayerVideoGravity.h"

namespace platform {
class AVPlayerLayer;
class HVNPlayerPath;
} // namespace platform

namespace corvel {

class Binding;
class KDHVNVideoView;

/// The current item's artwork or, for a video, its video, with a glow of the artwork's colours behind it and,
/// while the item plays on another device and there is no artwork, that device's glyph over it. One stands in
/// the now-playing controls, one in the mini player, and the controls lend theirs to full-screen video.
/// Users set the artwork component's catalog. Main thread only.
class CorvelContentView : public UIView {
public:
    /// The layout family.
    struct Mode {
        enum class Kind { corvel, miniPlayer, fullScreen };

        /// In the now-playing controls: the artwork is large while the item plays and shrinks while paused.
        static constexpr Mode corvel(bool playing, bool scrubbing) {
            return {Kind::corvel, playing, scrubbing};
        }
        static constexpr Mode miniPlayer() { return {Kind::miniPlayer}; }
        static constexpr Mode fullScreen() { return {Kind::fullScreen}; }

        Kind kind = Kind::miniPlayer;
        bool playing = false;
        bool scrubbing = false;

        bool operator==(const Mode& other) const {
            return kind == other.kind &&
                   (kind != Kind::corvel || (playing == other.playing && scrubbing == other.scrubbing));
        }
        std::string description() const;
    };

    /// Where everything goes in one layout pass.
    struct Layout {
        CGRect artworkFrame;
        CGRect backdropFrame;
        CGRect placeholderFrame;
        Shadow shadow;
        AVLayerVideoGravity videoGravity = AVLayerVideoGravity::resize;
        bool showsVideo = false;
    };

    /// What a layout pass depends on.
    struct LayoutInputs {
        CGRect bounds;
        CGFloat scale = 1;
        /// What the artwork asks for.
        CGSize proposedSize;
        Mode storedMode;
        Mode effectiveMode;
        /// Present while a video view is ready with a size of its own.
        std::optional<CGSize> readyVideoSize;
        std::optional<AVLayerVideoGravity> currentVideoGravity;
    };

    static Layout layout(const LayoutInputs& inputs);

    explicit CorvelContentView(CGRect frame = {});

    Mode mode() const { return mode_; }
    /// Applies the mode's configuration even when it is unchanged.
    void setMode(Mode mode);

    const Ref<KDHVNVideoView>& videoView() const { return videoView_; }
    void setVideoView(Ref<KDHVNVideoView> videoView);

    /// The player whose route decides the placeholder.
    const Ref<HVNPlayerPath>& playerPath() const { return playerPath_; }
    void setPlayerPath(Ref<HVNPlayerPath> path);

    /// While true, layout keeps the artwork's ideal size, so that a hand-over between presentations asks for
    /// no image at the sizes it passes through.
    bool deferArtworkUpdates() const { return deferArtworkUpdates_; }
    void setDeferArtworkUpdates(bool defers);

    const Ref<Artwork::Component>& artworkComponent() const { return artworkComponent_; }
    const Ref<UIImageView>& radiosityView() const { return radiosityView_; }
    const Ref<UIImageView>& placeholderImageView() const { return placeholderImageView_; }

    /// Puts the video view back where it is shown, after someone else has borrowed it. A content view
    /// that comes on screen, or is given its video again, does so itself when the borrower is off screen.
    void attachVideoLayer();
    void updatePlaceholder();
    AVPlayerLayer* accessibilityPlayerVideoLayer() const;

    /// The shadow animates along with the frames.
    bool _shouldAnimatePropertyWithKey(std::string_view key) const override;

protected:
    void init() override;
    void layoutSubviews() override;
    void didMoveToWindow() override;

private:
    void takeBackVideoViewIfUnseen();
    static std::vector<WeakRef<CorvelContentView>>& allContentViews();
    bool isRouteLocal() const;
    void updateArtworkConfiguration();
    void updateRadiosity();
    Mode effectiveMode() const;
    void logLayout(const Mode& effective, bool showsVideo) const;

    Mode mode_;
    Ref<KDHVNVideoView> videoView_;
    Ref<Binding> videoBinding_;
    const Ref<Artwork::Component> artworkComponent_;
    const Ref<UIImageView> radiosityView_;
    const Ref<UIImageView> placeholderImageView_;
    Ref<HVNPlayerPath> playerPath_;
    bool deferArtworkUpdates_ = false;
};

} // namespace corvel
