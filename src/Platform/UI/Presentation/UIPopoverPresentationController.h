#pragma once

#include "Platform/UI/Presentation/UIPresentationController.h"
#include "Platform/UI/Touches/UITapGestureRecognizer.h"

namespace platform {

enum class UIPopoverArrowDirection : unsigned { up = 1, down = 2, left = 4, right = 8, unknown = 0xF };

/// Shows the presented controller in a bubble beside an anchor, with an arrow pointing at it. The content
/// gets a compact width, so that it lays itself out as it would in a narrow window. A tap beside the bubble
/// dismisses it.
class UIPopoverPresentationController : public UIPresentationController {
public:
    static constexpr CGSize defaultContentSize{320, 480};
    static constexpr CGFloat arrowHeight = 13;
    static constexpr CGFloat cornerRadius = 13;
    /// The least distance between the bubble and the container's edges.
    static constexpr CGFloat margin = 10;

    UIPopoverPresentationController(UIViewController& presented, UIViewController* presenting);

    UIModalPresentationStyle presentationStyle() const override { return UIModalPresentationStyle::popover; }

    /// The anchor: a rectangle in the coordinates of `sourceView`, or its bounds when empty.
    WeakRef<UIView> sourceView;
    CGRect sourceRect;

    /// Which way the arrow points, once the bubble has been placed.
    UIPopoverArrowDirection arrowDirection() const { return arrowDirection_; }

    UIView* presentedView() const override { return bubble_.get(); }
    CGRect frameOfPresentedViewInContainerView() const override;
    void presentationTransitionWillBegin() override;
    void containerViewDidLayoutSubviews() override;

    struct Placement {
        CGRect frame;
        UIPopoverArrowDirection arrow = UIPopoverArrowDirection::up;
    };
    /// Below the anchor when it fits there, else above it; across, centred on the anchor within the margins.
    static Placement place(CGSize contentSize, CGRect anchor, CGRect container);

private:
    CGRect anchorInContainer() const;

    Ref<UIView> bubble_;
    Ref<UIView> outside_;
    Subscription outsideTap_;
    mutable UIPopoverArrowDirection arrowDirection_ = UIPopoverArrowDirection::unknown;
};

} // namespace platform
