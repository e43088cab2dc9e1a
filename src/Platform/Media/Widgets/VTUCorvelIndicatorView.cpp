/*
 * Draws a row of bars whose heights follow sine waves of the display link's time, or stand at
 * fixed levels while nothing moves them. Changes of playback state, window and visibility meet in
 * updateAnimating, which pauses or resumes the link; each tick hands its timestamp to
 * showLevelsAt, which fills levels_ and has placeBars turn them into layer frames. Layout calls
 * placeBars alone, so a resize keeps the present levels. init must come first, because isAnimating
 * reads the link it makes.
 */
#include "Platform/Media/Widgets/VTUCorvelIndicatorView.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

/// Where each bar rests, as a share of the height; the pattern repeats for more bars.
constexpr CGFloat restingLevels[] = {0.35, 0.7, 0.5, 0.85};

/// Each bar swings at a rate of its own, so that the row never moves in step.
constexpr double swingsPerSecond[] = {1.9, 2.7, 2.2, 3.1};

/// The bars move smoothly enough at half the screen's rate, for half the frames.
constexpr int framesPerSecond = 30;

/// The lowest a moving bar falls, so that it never vanishes.
constexpr CGFloat lowestLevel = 0.2;

template <class T, size_t n>
T cycled(const T (&values)[n], size_t index) {
    return values[index % n];
}

} // namespace

void VTUCorvelIndicatorView::init() {
    UIView::init();
    setUserInteractionEnabled(false);
    // The view owns the link, so a callback that owned the view in turn would keep both alive for
    // good.
    link_ = make<CADisplayLink>(weakly(this, [](VTUCorvelIndicatorView& self, CADisplayLink& link) {
        self.showLevelsAt(link.timestamp());
    }));
    link_->setPreferredFramesPerSecond(framesPerSecond);
    link_->addToRunLoop();
    // Paused before the bars are made, so that setNumberOfLevels finds nothing animating and gives
    // them their resting levels.
    link_->setPaused(true);
    setNumberOfLevels(4);
}

void VTUCorvelIndicatorView::setNumberOfLevels(long count) {
    count = std::max<long>(count, 0);
    if (count == numberOfLevels())
        return;
    for (const auto& bar : bars_)
        bar->removeFromSuperlayer();
    bars_.clear();
    for (long index = 0; index < count; ++index) {
        auto bar = make<CALayer>();
        bar->setBackgroundColor(levelGuttersColor_);
        layer().addSublayer(bar);
        bars_.push_back(std::move(bar));
    }
    // New bars have no frame yet and are placed at once: at the link's last time while moving, so
    // the wave runs on unbroken, otherwise at rest.
    showLevelsAt(isAnimating() ? std::optional(link_->timestamp()) : std::nullopt);
    invalidateIntrinsicContentSize();
}

void VTUCorvelIndicatorView::setPlaybackState(VTUCorvelIndicatorPlaybackState state) {
    if (std::exchange(playbackState_, state) == state)
        return;
    updateAnimating();
}

void VTUCorvelIndicatorView::setLevelGuttersColor(UIColor color) {
    if (std::exchange(levelGuttersColor_, color) == color)
        return;
    for (const auto& bar : bars_)
        bar->setBackgroundColor(color);
}

void VTUCorvelIndicatorView::setHidden(bool hidden) {
    UIView::setHidden(hidden);
    updateAnimating();
}

void VTUCorvelIndicatorView::updateAnimating() {
    const bool animates =
        contains(playbackState_, VTUCorvelIndicatorPlaybackState::playing) && window() && !isHidden();
    if (animates == isAnimating())
        return;
    link_->setPaused(!animates);
    // Once paused, no tick will move the bars again, so they are put to rest here; on resuming,
    // the next tick sets them.
    if (!animates)
        showLevelsAt(std::nullopt);
}

void VTUCorvelIndicatorView::showLevelsAt(std::optional<TimeInterval> time) {
    levels_.resize(bars_.size());
    for (size_t index = 0; index < bars_.size(); ++index) {
        if (!time) {
            levels_[index] = cycled(restingLevels, index);
            continue;
        }
        // At time 0 the first four bars are a quarter turn apart, which gives levels of 0.6, 1,
        // 0.6 and 0.2.
        const double phase =
            2 * std::numbers::pi * (*time * cycled(swingsPerSecond, index) + static_cast<double>(index) / 4);
        levels_[index] = lowestLevel + (1 - lowestLevel) * (0.5 + 0.5 * std::sin(phase));
    }
    placeBars();
}

void VTUCorvelIndicatorView::placeBars() {
    const CGRect area = bounds();
    // The scale divides below, so one that is not set yet, 0, must not get through.
    const CGFloat scale = traitCollection().displayScale > 0 ? traitCollection().displayScale : 2;
    // The row is centred in the view, and each bar stands on its bottom edge.
    const CGFloat rowWidth = sizeThatFits({}).width;
    const CGFloat left = area.minX() + std::round((area.width() - rowWidth) / 2 * scale) / scale;
    const CGFloat barHeight = std::min(area.height(), height);
    const CGFloat bottom = area.minY() + std::round((area.height() + barHeight) / 2 * scale) / scale;
    performWithoutAnimation([&] {
        for (size_t index = 0; index < bars_.size(); ++index) {
            const CGFloat level = std::round(levels_[index] * barHeight * scale) / scale;
            bars_[index]->setFrame({left + static_cast<CGFloat>(index) * (barWidth + barSpacing),
                                    bottom - level, barWidth, level});
        }
    });
}

CGSize VTUCorvelIndicatorView::sizeThatFits(CGSize) const {
    const auto count = static_cast<CGFloat>(bars_.size());
    // Four bars take 4 * 3 + 3 * 2 = 18 points; without the check, an empty row would come out at
    // -2.
    return {count > 0 ? count * barWidth + (count - 1) * barSpacing : 0, height};
}

void VTUCorvelIndicatorView::layoutSubviews() {
    UIView::layoutSubviews();
    placeBars();
}

} // namespace platform
