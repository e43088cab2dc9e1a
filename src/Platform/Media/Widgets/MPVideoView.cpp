/*
 * Draws the host's frames into the layer's contents, and runs a display link only while the
 * picture has to move. Changes of the player, its state or the window go through
 * updateDisplayLink(), which creates or invalidates the link. The link's ticks, player changes and
 * a new renderer all end in renderFrame(), which draws for the player's elapsed time.
 */
#include "Platform/Media/Widgets/MPVideoView.h"

#include "Platform/Graphics/UIImage.h"
#include "Platform/Layers/CADisplayLink.h"

namespace platform {
namespace {

AVLayerVideoGravity gravityFor(MPVideoView::ScaleMode mode) {
    return mode == MPVideoView::ScaleMode::aspectFill ? AVLayerVideoGravity::resizeAspectFill
                                                      : AVLayerVideoGravity::resizeAspect;
}

} // namespace

MPVideoView::MPVideoView(CGRect frame) : UIView(make<AVPlayerLayer>()) {
    setFrame(frame);
    setBackgroundColor(UIColor::black());
}

MPVideoView::~MPVideoView() {
    if (displayLink_)
        displayLink_->invalidate();
}

void MPVideoView::setPlayer(Ref<HVNPlayer> player) {
    player_ = std::move(player);
    // The old subscription goes first, so that a former player no longer drives this view, even
    // when the new one is null.
    playerStateChanges_ = {};
    // A seek or a pause shows at once; playing runs the display link.
    if (player_) {
        playerStateChanges_ = player_->observeChanges(weakly(this, [](MPVideoView& self) {
            self.updateDisplayLink();
            self.renderFrame();
        }));
    }
    updateDisplayLink();
    renderFrame();
}

void MPVideoView::setFrameRenderer(CGSize naturalSize, FrameRenderer renderer) {
    renderer_ = std::move(renderer);
    // The new size is stored before observers are told, so they read it from
    // preferredContentSize(). An equal size tells them nothing.
    if (std::exchange(naturalSize_, naturalSize) != naturalSize)
        didChange(preferredContentSizeKey);
    renderFrame();
}

void MPVideoView::renderFrame() {
    // Leaves the layer's contents as they are, so removing the renderer keeps the last frame on
    // show.
    if (!renderer_ || naturalSize_.width <= 0 || naturalSize_.height <= 0)
        return;
    const TimeInterval time = player_ ? player_->elapsedTime() : 0;
    const CGSize size = naturalSize_;
    layer().setContents(
        UIImage::render(size, 1, [&](CGContext& context) { renderer_(context, size, time); }));
    // The flag is not cleared again, so the hook runs once in the view's life, after the first
    // contents are set.
    if (!std::exchange(isReadyForDisplay_, true))
        readyForDisplayDidChange();
}

MPVideoView::ScaleMode MPVideoView::scaleMode() const {
    // Any gravity other than `resizeAspectFill` counts as fitting, so toggling from it leads to
    // filling.
    return videoGravity() == AVLayerVideoGravity::resizeAspectFill ? ScaleMode::aspectFill
                                                                   : ScaleMode::aspectFit;
}

void MPVideoView::setScaleMode(ScaleMode mode, bool animated) {
    if (!animated)
        return performWithoutAnimation([&] { setVideoGravity(gravityFor(mode)); });
    animate(scaleModeChangeDuration, [&] { setVideoGravity(gravityFor(mode)); });
}

void MPVideoView::toggleScaleMode(bool animated) {
    setScaleMode(scaleMode() == ScaleMode::aspectFill ? ScaleMode::aspectFit : ScaleMode::aspectFill,
                 animated);
}

void MPVideoView::didMoveToWindow() {
    UIView::didMoveToWindow();
    updateDisplayLink();
}

void MPVideoView::updateDisplayLink() {
    const bool runs = window() && player_ && player_->state() == HVNPlayerState::playing;
    if (!runs) {
        if (displayLink_)
            std::exchange(displayLink_, nullptr)->invalidate();
        return;
    }
    // Player changes also arrive during playback; a link that already runs is kept, as a second
    // would draw each frame twice.
    if (displayLink_)
        return;
    displayLink_ = make<CADisplayLink>(weakly(this, [](MPVideoView& self) { self.renderFrame(); }));
    displayLink_->setPreferredFramesPerSecond(framesPerSecond);
    displayLink_->addToRunLoop();
}

} // namespace platform
