#pragma once

#include "Platform/Graphics/CGContext.h"
#include "Platform/Media/Playback/AVPlayerLayer.h"
#include "Platform/Media/Playback/HVNPlayer.h"
#include "Platform/UI/Views/UIView.h"

namespace platform {

class CADisplayLink;

/// Shows a player's video in its player layer, whole with bars or filling its bounds. The frames are the
/// host's: it draws each one for the player's position, and the view asks for a new one on every frame of
/// the screen, at the video's rate, while the player plays and the view is in a window. Main thread only.
class MPVideoView : public UIView {
public:
    enum class ScaleMode { aspectFit, aspectFill };

    /// Draws the picture at `time` seconds into the video, in a context of its natural size.
    using FrameRenderer = std::function<void(CGContext&, CGSize size, TimeInterval time)>;

    /// Observable through `valueForKey`.
    static constexpr std::string_view preferredContentSizeKey = "preferredContentSize";

    /// The rate at which the view asks for frames.
    static constexpr int framesPerSecond = 30;
    /// How long a change of the scale mode takes, when it is animated.
    static constexpr TimeInterval scaleModeChangeDuration = 0.3;

    explicit MPVideoView(CGRect frame = {});
    ~MPVideoView() override;

    /// Whose position the frames show.
    const Ref<HVNPlayer>& player() const { return player_; }
    void setPlayer(Ref<HVNPlayer> player);

    AVPlayerLayer& playerLayer() const { return static_cast<AVPlayerLayer&>(layer()); }

    /// The host's frames and their natural size. The first frame is drawn at once.
    void setFrameRenderer(CGSize naturalSize, FrameRenderer renderer);

    /// Whether a frame is on show.
    virtual bool readyForDisplay() const { return isReadyForDisplay_; }
    /// The video's natural size; zero until there are frames.
    virtual CGSize preferredContentSize() const { return naturalSize_; }

    virtual AVLayerVideoGravity videoGravity() const { return playerLayer().videoGravity(); }
    virtual void setVideoGravity(AVLayerVideoGravity gravity) { playerLayer().setVideoGravity(gravity); }

    /// Fitting keeps the whole picture; filling crops it to cover the bounds.
    ScaleMode scaleMode() const;
    void setScaleMode(ScaleMode mode, bool animated);
    void toggleScaleMode(bool animated);

    /// Draws the frame for the player's present position, if the host gives frames.
    void renderFrame();

    std::any valueForKey(std::string_view key) const override {
        return key == preferredContentSizeKey ? preferredContentSize() : UIView::valueForKey(key);
    }

protected:
    void didMoveToWindow() override;
    /// After the first frame has come on show.
    virtual void readyForDisplayDidChange() {}

private:
    void updateDisplayLink();

    Ref<HVNPlayer> player_;
    CGSize naturalSize_;
    FrameRenderer renderer_;
    bool isReadyForDisplay_ = false;
    Ref<CADisplayLink> displayLink_;
    Subscription playerStateChanges_;
};

} // namespace platform
