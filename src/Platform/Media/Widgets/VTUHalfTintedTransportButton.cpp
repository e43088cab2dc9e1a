/*
 * Shows two template images stacked in one control, each with a tint of its own. Both setters pass
 * through setImage, which reduces the image to its shape and reports a new natural size; layout
 * gives both views the full bounds, and a change of state fades them together.
 */
#include "Platform/Media/Widgets/VTUHalfTintedTransportButton.h"

namespace platform {
namespace {

/// How much of the button shows while a finger is on it.
constexpr CGFloat pressedAlpha = 0.2;

} // namespace

void VTUHalfTintedTransportButton::init() {
    UIControl::init();
    // The order matters: the view added last, the tinted one, lies on top.
    for (UIImageView* view : {regularImageView_.get(), tintedImageView_.get()}) {
        // Touches must land on the control itself, not on the pictures in it.
        view->setUserInteractionEnabled(false);
        view->setContentMode(UIViewContentMode::center);
        addSubview(retained(view));
    }
    regularImageView_->setTintColor(UIColor::withWhite(0.8));
}

void VTUHalfTintedTransportButton::setRegularImage(Ref<UIImage> image) {
    setImage(*regularImageView_, std::move(image));
}

void VTUHalfTintedTransportButton::setTintedImage(Ref<UIImage> image) {
    setImage(*tintedImageView_, std::move(image));
}

void VTUHalfTintedTransportButton::setImage(UIImageView& view, Ref<UIImage> image) {
    // Only the shape of each image counts: the colours are the button's.
    if (image && image->renderingMode() != UIImageRenderingMode::alwaysTemplate)
        image = image->withRenderingMode(UIImageRenderingMode::alwaysTemplate);
    // Measured before and after, because only the larger image counts: with a tinted image 24
    // wide, a regular one going from 20 to 18 changes nothing outside.
    const CGSize before = sizeThatFits({});
    view.setImage(std::move(image));
    if (sizeThatFits({}) != before)
        invalidateIntrinsicContentSize();
    setNeedsLayout();
}

CGSize VTUHalfTintedTransportButton::sizeThatFits(CGSize) const {
    const CGSize regular = regularImageView_->sizeThatFits({}), tinted = tintedImageView_->sizeThatFits({});
    return {std::max(regular.width, tinted.width), std::max(regular.height, tinted.height)};
}

void VTUHalfTintedTransportButton::layoutSubviews() {
    UIControl::layoutSubviews();
    regularImageView_->setFrame(bounds());
    tintedImageView_->setFrame(bounds());
}

void VTUHalfTintedTransportButton::stateDidChange() {
    UIControl::stateDidChange();
    const CGFloat alpha = isHighlighted() ? pressedAlpha : 1;
    regularImageView_->setAlpha(alpha);
    tintedImageView_->setAlpha(alpha);
}

} // namespace platform
