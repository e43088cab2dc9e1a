#pragma once

#include "CorvelUI/Corvel/Player/KDHVNVideoView.h"
#include "CorvelUI/Corvel/Player/VideoOverlayViewProtocol.h"
#include "Platform/Media/Playback/HVNPlayer.h"

namespace platform {
class UIButton;
class UILabel;
} // namespace platform

namespace example {
using namespace corvel;

/// The sample's one video: a loom weaving a portrait row by row, with the shuttle running across, drawn for
/// the player's position. It says when its first frame is ready, as a host's video must.
class ExampleVideoView : public KDHVNVideoView {
public:
    /// The picture's own size.
    static constexpr CGSize naturalSize{640, 360};
    /// How long one portrait takes to weave; then the loom starts the next.
    static constexpr TimeInterval portraitDuration = 40;

    explicit ExampleVideoView(Ref<HVNPlayer> player) : player_(std::move(player)) {}

    static void drawFrame(CGContext& context, CGSize size, TimeInterval time);

protected:
    void init() override;
    void readyForDisplayDidChange() override;

private:
    const Ref<HVNPlayer> player_;
};

/// The controls over the full-screen video: Done at the top, which leaves it, the episode's title, and a
/// Play or Pause button at the bottom. They fade in and out.
class ExampleVideoOverlay : public Object, public VideoOverlayViewProtocol {
public:
    static constexpr TimeInterval fadeDuration = 0.25;

    explicit ExampleVideoOverlay(Ref<HVNPlayer> player) : player_(std::move(player)) {}

    WeakRef<VideoOverlayViewDelegate> delegate() const override { return delegate_; }
    void setDelegate(WeakRef<VideoOverlayViewDelegate> delegate) override { delegate_ = std::move(delegate); }
    WeakRef<UIViewController> hostViewController() const override { return hostViewController_; }
    void setHostViewController(WeakRef<UIViewController> controller) override {
        hostViewController_ = std::move(controller);
    }
    const Ref<UIView>& view() const override { return view_; }
    void setHidden(bool hidden, bool animated) override { setHidden(hidden, animated, nullptr); }
    void setHidden(bool hidden, bool animated, Block completion) override;

    const Ref<UIButton>& doneButton() const { return doneButton_; }
    const Ref<UIButton>& playPauseButton() const { return playPauseButton_; }

protected:
    void init() override;

private:
    void updatePlayPauseButton();
    void playOrPause();

    const Ref<HVNPlayer> player_;
    WeakRef<VideoOverlayViewDelegate> delegate_;
    WeakRef<UIViewController> hostViewController_;
    Ref<UIView> view_;
    Ref<UIButton> doneButton_;
    Ref<UIButton> playPauseButton_;
    Ref<UILabel> titleLabel_;
    Subscription playerChanges_;
};

} // namespace example
