#include "Platform/UI/Presentation/UIPopoverPresentationController.h"

#include "Platform/Foundation/NeverDestroyed.h"
#include "Platform/Graphics/CGContext.h"
#include "Platform/Graphics/CGPath.h"
#include "Platform/UI/Controls/UIBarButtonItem.h"

namespace platform {
namespace {

/// The bubble: a rounded white body with an arrow on the side of the anchor, and the content inside the body.
class PopoverView : public UIView {
public:
    explicit PopoverView(UIView& content) : content_(retained(&content)) {}

    void setArrow(UIPopoverArrowDirection arrow) {
        arrow_ = arrow;
        setNeedsLayout();
        setNeedsDisplay();
    }

protected:
    void init() override {
        UIView::init();
        setBackgroundColor(UIColor::clear());
        addSubview(content_);
        content_->setClipsToBounds(true);
        content_->layer().setCornerRadius(UIPopoverPresentationController::cornerRadius);
        layer().setShadowColor(UIColor::black());
        layer().setShadowOpacity(shadowOpacity);
        layer().setShadowRadius(shadowRadius);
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
        const CGFloat middle = bounds().midX(), half = UIPopoverPresentationController::arrowHeight;
        CGPath arrow;
        const bool up = arrow_ == UIPopoverArrowDirection::up;
        const CGFloat base = up ? box.minY() : box.maxY(), tip = up ? bounds().minY() : bounds().maxY();
        arrow.moveTo({middle - half, base});
        arrow.addLineTo({middle, tip});
        arrow.addLineTo({middle + half, base});
        arrow.close();
        context.fill(arrow, UIColor::white());
    }

private:
    CGRect body() const {
        const CGFloat arrow = UIPopoverPresentationController::arrowHeight;
        const CGRect all = bounds();
        return arrow_ == UIPopoverArrowDirection::up ? CGRect{0, arrow, all.width(), all.height() - arrow}
                                                     : CGRect{0, 0, all.width(), all.height() - arrow};
    }

    const Ref<UIView> content_;
    UIPopoverArrowDirection arrow_ = UIPopoverArrowDirection::up;
};

} // namespace

UIPopoverPresentationController::UIPopoverPresentationController(UIViewController& presented,
                                                                 UIViewController* presenting)
    : UIPresentationController(presented, presenting) {
    setOverrideTraitCollection({.horizontalSizeClass = UIUserInterfaceSizeClass::compact});
}

UIPopoverPresentationController::PopoverHooks& UIPopoverPresentationController::popoverHooks() {
    static NeverDestroyed<PopoverHooks> hooks(PopoverHooks{Hook<void(UIView&)>([](UIView&) {})});
    return *hooks;
}

UIPopoverPresentationController::Placement
UIPopoverPresentationController::place(CGSize contentSize, CGRect anchor, CGRect container,
                                       UIPopoverArrowDirection permitted) {
    const CGRect inner = container.inset({margin, margin, margin, margin});
    CGSize size{std::min(contentSize.width, inner.width()),
                std::min(contentSize.height, inner.height() - arrowHeight)};
    const bool mayGoBelow = contains(permitted, UIPopoverArrowDirection::up);
    const bool mayGoAbove = contains(permitted, UIPopoverArrowDirection::down);
    const bool isSideChosen = mayGoBelow != mayGoAbove;
    const bool fitsBelow = isSideChosen ? mayGoBelow
                                        : anchor.maxY() + size.height + arrowHeight <= inner.maxY() ||
                                              anchor.minY() - size.height - arrowHeight < inner.minY();
    // On a side that was chosen for it, the bubble shrinks to the room there rather than cover the anchor.
    if (isSideChosen) {
        const CGFloat room = fitsBelow ? inner.maxY() - std::max(anchor.maxY(), inner.minY())
                                       : std::min(anchor.minY(), inner.maxY()) - inner.minY();
        size.height = std::clamp(room - arrowHeight, 0.0, size.height);
    }
    const CGFloat height = size.height + arrowHeight;
    const CGFloat x = std::clamp(anchor.midX() - size.width / 2, inner.minX(), inner.maxX() - size.width);
    const CGFloat y = fitsBelow ? std::max(anchor.maxY(), inner.minY()) : anchor.minY() - height;
    return {{x, std::min(y, inner.maxY() - height), size.width, height},
            fitsBelow ? UIPopoverArrowDirection::up : UIPopoverArrowDirection::down};
}

CGRect UIPopoverPresentationController::anchorInContainer() const {
    UIView* const item = barButtonItem ? barButtonItem->view() : nullptr;
    const Ref<UIView> source = item ? retained(item) : sourceView.lock();
    if (!source || !containerView())
        return {};
    const CGRect rect = item || sourceRect.isEmpty() ? source->bounds() : sourceRect;
    return source->convertRectToView(rect, containerView());
}

CGRect UIPopoverPresentationController::frameOfPresentedViewInContainerView() const {
    UIViewController* presented = presentedViewController();
    if (!presented || !containerView())
        return {};
    const CGSize preferred = presented->preferredContentSize();
    const Placement placement =
        place(preferred.width > 0 && preferred.height > 0 ? preferred : defaultContentSize,
              anchorInContainer(), containerView()->bounds(), permittedArrowDirections);
    arrowDirection_ = placement.arrow;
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
            UIViewController* presented = self.presentedViewController();
            const Ref<UIAdaptivePresentationControllerDelegate> delegate = self.delegate.lock();
            if (gesture.state() != UIGestureRecognizerState::ended || !presented ||
                presented->isBeingPresented() || presented->isBeingDismissed() ||
                (delegate && !delegate->presentationControllerShouldDismiss(self)))
                return;
            presented->dismissViewControllerAnimated(true);
        }));
    outside_->addGestureRecognizer(tap);
    containerView()->addSubview(outside_);
    bubble_ = make<PopoverView>(*presented->view());
    bubble_->setFrame(frameOfPresentedViewInContainerView());
    static_cast<PopoverView&>(*bubble_).setArrow(arrowDirection_);
}

void UIPopoverPresentationController::containerViewDidLayoutSubviews() {
    UIPresentationController::containerViewDidLayoutSubviews();
    UIViewController* presented = presentedViewController();
    if (!bubble_ || !presented || presented->isBeingPresented() || presented->isBeingDismissed())
        return;
    bubble_->setFrame(frameOfPresentedViewInContainerView());
    static_cast<PopoverView&>(*bubble_).setArrow(arrowDirection_);
}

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
