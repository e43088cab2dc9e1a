#pragma once

#include "Platform/Foundation/Hook.h"
#include "Platform/Foundation/OptionSet.h"
#include "Platform/UI/Presentation/UIPresentationController.h"
#include "Platform/UI/Touches/UITapGestureRecognizer.h"

namespace platform {

enum class UIPopoverArrowDirection : unsigned {
    up = 1,
    down = 2,
    left = 4,
    right = 8,
    any = 0xF,
    unknown = 0xF
};
PLATFORM_OPTION_SET(UIPopoverArrowDirection);

class UIBarButtonItem;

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
    /// An anchor in a bar, in place of `sourceView`: the item's view.
    Ref<UIBarButtonItem> barButtonItem;
    /// The ways the arrow may point. The bubble goes above or below its anchor, so only up and down decide
    /// where: with just one of them it goes where that arrow points from, otherwise where it fits.
    UIPopoverArrowDirection permittedArrowDirections = UIPopoverArrowDirection::any;

    /// Which way the arrow points, once the bubble has been placed.
    UIPopoverArrowDirection arrowDirection() const { return arrowDirection_; }
    /// Where the arrow's tip is along the bubble's top or bottom edge, from the bubble's left.
    CGFloat arrowTip() const { return arrowTip_; }

    UIView* presentedView() const override { return bubble_.get(); }
    CGRect frameOfPresentedViewInContainerView() const override;
    void presentationTransitionWillBegin() override;
    void containerViewDidLayoutSubviews() override;

    /// In a horizontally compact window the delegate is asked whether to adapt; this platform's popover
    /// itself stays a popover whatever the answer, so a delegate that wants another style presents again.
    Ref<UIPresentationController>
    _presentationControllerForTraitCollection(const UITraitCollection& traits) override;

    struct Placement {
        CGRect frame;
        UIPopoverArrowDirection arrow = UIPopoverArrowDirection::up;
        /// From the frame's left.
        CGFloat arrowTip = 0;
    };
    /// Below the anchor when it fits there, else above it, else on the side with more room, shrunk to it,
    /// unless the permitted arrows say which side; across, centred on the anchor within the margins. The
    /// arrow points at the anchor's middle, as far as the straight part of the edge reaches.
    static Placement place(CGSize contentSize, CGRect anchor, CGRect container,
                           UIPopoverArrowDirection permitted = UIPopoverArrowDirection::any);

    struct PopoverHooks {
        /// Runs when a bubble, the view that holds the presented view, has been made.
        Hook<void(UIView&)> bubbleDidInitialize;
    };
    static PopoverHooks& popoverHooks();

private:
    Ref<UIView> anchorView() const;
    CGRect anchorInContainer() const;
    /// Where the anchor is now, when no transition moves the bubble.
    void placeBubble();

    Ref<UIView> bubble_;
    Ref<UIView> outside_;
    Subscription outsideTap_;
    Subscription anchorFollowing_;
    mutable UIPopoverArrowDirection arrowDirection_ = UIPopoverArrowDirection::unknown;
    mutable CGFloat arrowTip_ = 0;
};

} // namespace platform
