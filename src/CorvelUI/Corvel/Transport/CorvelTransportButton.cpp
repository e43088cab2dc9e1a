#include "CorvelUI/Corvel/Transport/CorvelTransportButton.h"

#include "Platform/Foundation/Log.h"
#include "Platform/UI/Constraints/NSLayoutConstraint.h"

namespace corvel {

namespace {

/// The disc is larger than it looks at rest, so that it seems to close in on the finger.
constexpr CGFloat restingIndicatorScale = 1.4;
constexpr CGFloat pressedIndicatorScale = 1.2;
constexpr CGFloat pressedIndicatorAlpha = 0.1;
constexpr CGFloat pressedImageScale = 0.8;

/// A press answers quickly; the release lingers, and the disc grows back faster than it fades.
constexpr TimeInterval pressDuration = 0.2;
constexpr TimeInterval releaseFadeDuration = 0.47;
constexpr TimeInterval releaseGrowDuration = 0.2;

/// The tint of a disabled button is its enabled tint at this alpha.
constexpr CGFloat disabledTintAlpha = 0.5;

CGAffineTransform uniformScale(CGFloat factor) {
    return CGAffineTransform::scale(factor, factor);
}

AnimationTiming pressTiming(TimeInterval duration) {
    return {.duration = duration, .options = UIViewAnimationOptions::allowUserInteraction};
}

} // namespace

CorvelTransportButton::CorvelTransportButton(const NSCoder&) : MPButton(UIButtonType::custom) {
    fatalError("init(coder:) has not been implemented");
}

void CorvelTransportButton::init() {
    MPButton::init();
    makeHighlightIndicator();
}

void CorvelTransportButton::makeHighlightIndicator() {
    highlightIndicatorView_ = make<UIView>();
    highlightIndicatorView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    highlightIndicatorView_->setBackgroundColor(UIColor::black());
    highlightIndicatorView_->setAlpha(0);
    highlightIndicatorView_->setTransform(uniformScale(restingIndicatorScale));
    insertSubview(highlightIndicatorView_, 0);

    const Ref<UIImageView>& image = imageView();
    if (!image)
        return;
    UIView& disc = *highlightIndicatorView_;
    highlightIndicatorWidthConstraint_ =
        disc.widthAnchor().constraintEqualToConstant(highlightIndicatorWidth_);
    NSLayoutConstraint::activateConstraints({
        highlightIndicatorWidthConstraint_,
        disc.heightAnchor().constraintEqualTo(disc.widthAnchor()),
        disc.centerXAnchor().constraintEqualTo(image->centerXAnchor()),
        disc.centerYAnchor().constraintEqualTo(image->centerYAnchor()),
    });
}

void CorvelTransportButton::setHighlightIndicatorWidth(CGFloat width) {
    highlightIndicatorWidth_ = width;
    if (highlightIndicatorWidthConstraint_)
        highlightIndicatorWidthConstraint_->setConstant(width);
    invalidateIntrinsicContentSize();
    // The disc's new size does not lay the button out by itself, and its rounding comes from that layout.
    setNeedsLayout();
}

void CorvelTransportButton::setHighlighted(bool highlighted) {
    MPButton::setHighlighted(highlighted);
    if (isHighlighted())
        animatePress();
    else
        animateRelease();
}

void CorvelTransportButton::animatePress() {
    UIView::animate(pressTiming(pressDuration), [&] {
        if (const Ref<UIImageView>& image = imageView())
            image->setTransform(uniformScale(pressedImageScale));
        highlightIndicatorView_->setAlpha(pressedIndicatorAlpha);
        highlightIndicatorView_->setTransform(uniformScale(pressedIndicatorScale));
    });
}

void CorvelTransportButton::animateRelease() {
    UIView::animate(pressTiming(releaseFadeDuration), [&] {
        if (const Ref<UIImageView>& image = imageView())
            image->setTransform(CGAffineTransform::identity());
        highlightIndicatorView_->setAlpha(0);
    });
    UIView::animate(pressTiming(releaseGrowDuration),
                    [&] { highlightIndicatorView_->setTransform(uniformScale(restingIndicatorScale)); });
}

void CorvelTransportButton::setEnabled(bool enabled) {
    MPButton::setEnabled(enabled);
    setTintColor(UIColor::withWhite(0, isEnabled() ? 1 : disabledTintAlpha));
}

CGSize CorvelTransportButton::intrinsicContentSize() const {
    const CGSize natural = MPButton::intrinsicContentSize();
    return {std::max(natural.width, highlightIndicatorWidth_),
            std::max(natural.height, highlightIndicatorWidth_)};
}

void CorvelTransportButton::layoutSubviews() {
    MPButton::layoutSubviews();
    highlightIndicatorView_->layer().setCornerRadius(highlightIndicatorView_->bounds().width() / 2);
}

/// Places the image as if it were not scaled, so that a layout in the middle of a press keeps the press.
void CorvelTransportButton::_layoutImageView() {
    if (const Ref<UIImageView>& image = imageView())
        image->placeAt(imageRectForContentRect(contentRectForBounds(bounds())));
}

} // namespace corvel
