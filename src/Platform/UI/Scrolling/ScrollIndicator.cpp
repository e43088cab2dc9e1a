/*
 * Draws a scroll bar as one layer whose length and place along a track follow the content offset.
 * `show` works both out afresh on each call and makes the layer when there is none; `fadeOut` only
 * takes its opacity to 0, so the layer stays for the next `show`.
 */
#include "Platform/UI/Scrolling/ScrollIndicator.h"

#include "Platform/UI/Views/UIView.h"

#include <cmath>

namespace platform {
namespace {

constexpr CGFloat shortestLength = 36;
constexpr CGFloat shortestSqueezedLength = 8;
constexpr AnimationTiming fadeTiming{
    .duration = 0.25, .delay = 0.3, .options = UIViewAnimationOptions::allowUserInteraction};

} // namespace

void ScrollIndicator::show(CALayer& parent, CGRect track, CGFloat offset, const ScrollRange& range) {
    const CGFloat travel = range.maximum - range.minimum;
    if (!isEnabled || travel <= 0 || track.size.isEmpty())
        return fadeOut();

    const bool isVertical = track.height() > track.width();
    const CGFloat trackLength = isVertical ? track.height() : track.width();
    const CGFloat restingLength =
        std::max(shortestLength, trackLength * range.viewport / (range.viewport + travel));
    // Past an end the bar shrinks by the overshoot. A track and viewport of 600 with a travel of
    // 1800 give a length of 150, and 50 when pulled 100 too far.
    const CGFloat length =
        std::max(shortestSqueezedLength, restingLength - std::abs(offset - range.clamp(offset)));
    const CGFloat start = (trackLength - length) * (range.clamp(offset) - range.minimum) / travel;

    UIView::performWithoutAnimation([&] {
        if (!bar_) {
            bar_ = make<CALayer>();
            bar_->setBackgroundColor(UIColor::withWhite(0, 0.35));
            bar_->setCornerRadius(thickness / 2);
        }
        // Sublayers added since the last call would cover the bar.
        if (parent.sublayers().empty() || parent.sublayers().back() != bar_)
            parent.addSublayer(bar_);
        bar_->setOpacity(1);
        bar_->setFrame(isVertical ? CGRect(track.minX(), track.minY() + start, thickness, length)
                                  : CGRect(track.minX() + start, track.minY(), length, thickness));
    });
}

void ScrollIndicator::fadeOut() {
    if (isShown())
        UIView::animate(fadeTiming, [this] { bar_->setOpacity(0); });
}

} // namespace platform
