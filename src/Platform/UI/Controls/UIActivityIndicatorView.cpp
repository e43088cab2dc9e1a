/*
 * Draws three quarters of a circle on one layer and turns it by a display link. The angle comes
 * from the link's timestamp alone, so a late frame jumps ahead instead of slowing the turn. One
 * setter governs both: it shows or hides the layer and pauses the link, and it runs again when the
 * view's window changes.
 */
#include "Platform/UI/Controls/UIActivityIndicatorView.h"

#include <numbers>

namespace platform {
namespace {

constexpr CGRect arcBounds{0, 0, 20, 20};
constexpr CGFloat lineWidth = 2;
constexpr CGFloat radiansPerSecond = 2 * std::numbers::pi;

} // namespace

UIActivityIndicatorView::UIActivityIndicatorView() : UIView(arcBounds), arc_(make<CALayer>(arcBounds)) {}

void UIActivityIndicatorView::init() {
    UIView::init();
    setUserInteractionEnabled(false);
    setColor(UIColor::systemGray());
    performWithoutAnimation([this] { arc_->setStrokeEnd(0.75); });
    layer().addSublayer(arc_);
    link_ = make<CADisplayLink>(weakly(this, [](UIActivityIndicatorView& self, CADisplayLink& link) {
        self.arc_->setTransform(CGAffineTransform::rotation(link.timestamp() * radiansPerSecond));
    }));
    // It turns until someone stops it, which is nothing to wait for.
    link_->setEndless(true);
    link_->addToRunLoop();
    // After the link is made, since this sets its pause.
    setAnimating(false);
}

void UIActivityIndicatorView::setColor(UIColor color) {
    // Inset by the full line width, the oval is 16 across and its stroke reaches 18, which stays
    // inside the 20.
    arc_->setShape(Shape{.path = CGPath::oval(arcBounds.insetBy(lineWidth, lineWidth)),
                         .stroke = {color, lineWidth, CGLineCap::round}});
}

void UIActivityIndicatorView::setAnimating(bool animating) {
    isAnimating_ = animating;
    arc_->setHidden(!animating);
    link_->setPaused(!animating || !window());
}

CGSize UIActivityIndicatorView::intrinsicContentSize() const {
    return arcBounds.size;
}

void UIActivityIndicatorView::layoutSubviews() {
    UIView::layoutSubviews();
    arc_->setPosition(bounds().center());
}

} // namespace platform
