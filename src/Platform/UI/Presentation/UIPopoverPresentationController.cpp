/*
 * Shows a presented controller's view in a bubble that points at an anchor, over a full-size view
 * whose taps dismiss it. The start of the presentation builds both views; from then on placeBubble
 * runs after container layout and after each frame's layout to follow the anchor. Each placement
 * goes through frameOfPresentedViewInContainerView, which calls place and stores the arrow's side
 * and tip as a side effect, and setArrow then passes these to the bubble. The frame must therefore
 * be computed before the arrow is read.
 */
#include "Platform/UI/Presentation/UIPopoverPresentationController.h"

#include "Platform/Foundation/NeverDestroyed.h"
#include "Platform/Graphics/CGContext.h"
#include "Platform/Graphics/CGPath.h"
#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Controls/UIBarButtonItem.h"

namespace platform {
namespace {

/// The bubble: a rounded white body with an arrow on the side of the anchor, and the content inside the body.
class PopoverView : public UIView {
public:
    explicit PopoverView(UIView& content) : content_(retained(&content)) {}

    /// Which way the arrow points, and where along the bubble's edge its tip is.
    void setArrow(UIPopoverArrowDirection arrow, CGFloat tip) {
        // Called on every frame's placement, so an unchanged arrow must not ask for new layout and
        // drawing.
        if (arrow_ == arrow && tip_ == tip)
            return;
        arrow_ = arrow;
        tip_ = tip;
        // A change of side moves the body as well as the arrow, so the content needs layout and
        // the bubble needs drawing.
        setNeedsLayout();
        setNeedsDisplay();
    }

protected:
    void init() override {
        UIView::init();
        setBackgroundColor(UIColor::clear());
        addSubview(content_);
        // The corners are clipped on the content and not on the bubble, whose arrow and shadow
        // reach beyond the body.
        content_->setClipsToBounds(true);
        content_->layer().setCornerRadius(UIPopoverPresentationController::cornerRadius);
        layer().setShadowColor(UIColor::black());
        layer().setShadowOpacity(shadowOpacity);
        layer().setShadowRadius(shadowRadius);
        // Called last, so the hook receives a bubble that is already set up and may override any
        // of it.
        UIPopoverPresentationController::popoverHooks().bubbleDidInitialize(*this);
    }

    static constexpr CGFloat shadowOpacity = 0.2;
    static constexpr CGFloat shadowRadius = 12;

    void layoutSubviews() override {
        UIView::layoutSubviews();
        content_->setFrame(body());
        // A soft shadow sets the bubble apart from a light screen under it.
        layer().setShadowPath(CGPath::roundedRect(body(), UIPopoverPresentationController::cornerRadius));
    }

    void drawRect(CGContext& context, CGRect) override {
        const CGRect box = body();
        context.fill(CGPath::roundedRect(box, UIPopoverPresentationController::cornerRadius),
                     UIColor::white());
        // Half the arrow's base equals its height, so its sides slope at 45 degrees. The base lies
        // on the body's edge and the tip touches the edge of the bounds.
        const CGFloat half = UIPopoverPresentationController::arrowHeight;
        CGPath arrow;
        const bool up = arrow_ == UIPopoverArrowDirection::up;
        const CGFloat base = up ? box.minY() : box.maxY(), tip = up ? bounds().minY() : bounds().maxY();
        arrow.moveTo({tip_ - half, base});
        arrow.addLineTo({tip_, tip});
        arrow.addLineTo({tip_ + half, base});
        arrow.close();
        context.fill(arrow, UIColor::white());
    }

private:
    // The bounds less a strip of arrowHeight on the arrow's side. Layout and drawing both use it,
    // so content and background coincide.
    CGRect body() const {
        const CGFloat arrow = UIPopoverPresentationController::arrowHeight;
        const CGRect all = bounds();
        return arrow_ == UIPopoverArrowDirection::up ? CGRect{0, arrow, all.width(), all.height() - arrow}
                                                     : CGRect{0, 0, all.width(), all.height() - arrow};
    }

    const Ref<UIView> content_;
    UIPopoverArrowDirection arrow_ = UIPopoverArrowDirection::up;
    // Measured from the bubble's left edge, in its own coordinates.
    CGFloat tip_ = 0;
};

/// The arrow's tip along an edge `width` long, for an anchor whose middle is `anchorMiddle` along it. The
/// arrow stands on the straight part of the edge, between the rounded corners.
CGFloat arrowTipAlong(CGFloat width, CGFloat anchorMiddle) {
    // Half the base is arrowHeight wide, so this keeps the whole base clear of the corner. With a
    // radius and an arrow height of 10 each, the tip of an edge 200 long stays between 20 and 180.
    const CGFloat lowest =
        UIPopoverPresentationController::cornerRadius + UIPopoverPresentationController::arrowHeight;
    const CGFloat highest = width - lowest;
    // An edge too short for that gets its arrow in the middle; std::clamp is undefined when its
    // bounds are reversed.
    if (highest < lowest)
        return width / 2;
    return std::clamp(anchorMiddle, lowest, highest);
}

} // namespace

UIPopoverPresentationController::UIPopoverPresentationController(UIViewController& presented,
                                                                 UIViewController* presenting)
    : UIPresentationController(presented, presenting) {
    setOverrideTraitCollection({.horizontalSizeClass = UIUserInterfaceSizeClass::compact});
}

// One set of hooks for the process, made on first use with a callback that does nothing. A
// replacement affects bubbles initialized after it is set.
UIPopoverPresentationController::PopoverHooks& UIPopoverPresentationController::popoverHooks() {
    static NeverDestroyed<PopoverHooks> hooks(PopoverHooks{Hook<void(UIView&)>([](UIView&) {})});
    return *hooks;
}

// Say margin and arrow height are both 10, the container is 400 by 800, the anchor spans x 300 to
// 340 and y 500 to 540, and the content is 300 by 400. The wanted height is 410, with 250 free
// below and 490 above, so the bubble goes above with its arrow down. Its centred x of 170 is
// clamped to 90, its y is 500 - 410 = 90, and the tip is 320 - 90 = 230 along its edge.
UIPopoverPresentationController::Placement
UIPopoverPresentationController::place(CGSize contentSize, CGRect anchor, CGRect container,
                                       UIPopoverArrowDirection permitted) {
    const CGRect inner = container.inset({margin, margin, margin, margin});
    const CGFloat width = std::min(contentSize.width, inner.width());
    const CGFloat wanted = std::min(contentSize.height + arrowHeight, inner.height());
    // The bubble never covers its anchor: on each side it has the room between the anchor and the margin.
    const CGFloat roomBelow = std::max(0.0, inner.maxY() - std::max(anchor.maxY(), inner.minY()));
    const CGFloat roomAbove = std::max(0.0, std::min(anchor.minY(), inner.maxY()) - inner.minY());
    // The arrow points at the anchor, so an upward arrow means a bubble below it.
    const bool mayGoBelow = contains(permitted, UIPopoverArrowDirection::up);
    const bool mayGoAbove = contains(permitted, UIPopoverArrowDirection::down);
    bool below;
    // A single permitted side is taken whatever its room. With both or neither permitted, below
    // wins if the bubble fits there, then above if it fits there, and otherwise the roomier side,
    // with a tie going below.
    if (mayGoBelow != mayGoAbove)
        below = mayGoBelow;
    else if (wanted <= roomBelow || wanted <= roomAbove)
        below = wanted <= roomBelow;
    else
        below = roomBelow >= roomAbove;
    // Where it does not fit, it shrinks to the room there, and its content scrolls or gives way.
    const CGFloat height = std::max(arrowHeight, std::min(wanted, below ? roomBelow : roomAbove));
    // The width was capped at the inner width, so the upper bound cannot fall under the lower one.
    const CGFloat x = std::clamp(anchor.midX() - width / 2, inner.minX(), inner.maxX() - width);
    const CGFloat y =
        below ? std::max(anchor.maxY(), inner.minY()) : std::min(anchor.minY(), inner.maxY()) - height;
    return {{x, y, width, height},
            below ? UIPopoverArrowDirection::up : UIPopoverArrowDirection::down,
            arrowTipAlong(width, anchor.midX() - x)};
}

// A bar button item that has a view wins over sourceView; an item without one falls back to it.
Ref<UIView> UIPopoverPresentationController::anchorView() const {
    UIView* const item = barButtonItem ? barButtonItem->view() : nullptr;
    return item ? retained(item) : sourceView.lock();
}

CGRect UIPopoverPresentationController::anchorInContainer() const {
    const Ref<UIView> source = anchorView();
    if (!source || !containerView())
        return {};
    const bool isItem = barButtonItem && barButtonItem->view();
    // An item is pointed at as a whole, and an empty sourceRect likewise stands for the whole
    // source view.
    const CGRect rect = isItem || sourceRect.isEmpty() ? source->bounds() : sourceRect;
    return source->convertRectToView(rect, containerView());
}

CGRect UIPopoverPresentationController::frameOfPresentedViewInContainerView() const {
    UIViewController* presented = presentedViewController();
    if (!presented || !containerView())
        return {};
    const CGSize preferred = presented->preferredContentSize();
    // The preferred size counts only if both sides are positive; 300 by 0 gives the default size
    // for both.
    const Placement placement =
        place(preferred.width > 0 && preferred.height > 0 ? preferred : defaultContentSize,
              anchorInContainer(), containerView()->bounds(), permittedArrowDirections);
    arrowDirection_ = placement.arrow;
    arrowTip_ = placement.arrowTip;
    return placement.frame;
}

void UIPopoverPresentationController::presentationTransitionWillBegin() {
    UIPresentationController::presentationTransitionWillBegin();
    UIViewController* presented = presentedViewController();
    outside_ = make<UIView>(containerView()->bounds());
    outside_->setAutoresizingMask(UIViewAutoresizing::flexibleSize);
    const auto tap = make<UITapGestureRecognizer>();
    outsideTap_ =
        tap->addTarget(weakly(this, [](UIPopoverPresentationController& self, UIGestureRecognizer& gesture) {
            // The tap is ignored while the controller is still arriving or already leaving, or
            // when the delegate refuses. Without a delegate nothing stands in the way.
            UIViewController* presented = self.presentedViewController();
            const Ref<UIAdaptivePresentationControllerDelegate> delegate = self.delegate.lock();
            if (gesture.state() != UIGestureRecognizerState::ended || !presented ||
                presented->isBeingPresented() || presented->isBeingDismissed() ||
                (delegate && !delegate->presentationControllerShouldDismiss(self)))
                return;
            presented->dismissViewControllerAnimated(true);
        }));
    outside_->addGestureRecognizer(tap);
    // Added to the container before the bubble is made, so that it can lie behind it.
    containerView()->addSubview(outside_);
    bubble_ = make<PopoverView>(*presented->view());
    bubble_->setFrame(frameOfPresentedViewInContainerView());
    static_cast<PopoverView&>(*bubble_).setArrow(arrowDirection_, arrowTip_);
    // The anchor lies in another presentation's views, which lay themselves out without telling this one:
    // after each frame's layout the bubble goes to where the anchor is now.
    anchorFollowing_ = UIApplication::shared()._observeFramesAfterLayout(
        weakly(this, &UIPopoverPresentationController::placeBubble));
}

void UIPopoverPresentationController::containerViewDidLayoutSubviews() {
    UIPresentationController::containerViewDidLayoutSubviews();
    placeBubble();
}

void UIPopoverPresentationController::placeBubble() {
    UIViewController* presented = presentedViewController();
    // During either transition the bubble's frame belongs to the animation, and placing it here
    // would disturb the slide.
    if (!bubble_ || !presented || !containerView() || presented->isBeingPresented() ||
        presented->isBeingDismissed())
        return;
    // Out of the window, as a row that its list has let go of, the anchor is nowhere to point at: the bubble
    // stays where it last pointed.
    const Ref<UIView> anchor = anchorView();
    if (anchor && anchor->window() != containerView()->window())
        return;
    const CGRect frame = frameOfPresentedViewInContainerView();
    // With the matching test in setArrow, an anchor that stays still costs no new layout, though
    // this runs on every frame.
    if (bubble_->frame() != frame)
        bubble_->setFrame(frame);
    static_cast<PopoverView&>(*bubble_).setArrow(arrowDirection_, arrowTip_);
}

// Both paths return this controller, so a compact width does not replace the popover; the delegate
// is called for compact widths only.
Ref<UIPresentationController>
UIPopoverPresentationController::_presentationControllerForTraitCollection(const UITraitCollection& traits) {
    const Ref<UIPresentationController> self = retained(this);
    if (traits.horizontalSizeClass != UIUserInterfaceSizeClass::compact)
        return self;
    if (const Ref<UIAdaptivePresentationControllerDelegate> delegate = this->delegate.lock())
        delegate->adaptivePresentationStyleForPresentationController(*this, traits);
    return self;
}

} // namespace platform
