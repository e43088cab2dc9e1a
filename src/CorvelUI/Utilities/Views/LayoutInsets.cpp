/*
 * Gives views layout insets and passes them down the view tree. A rule installed by one of the
 * `sorvane_setWants` functions sets the insets of windows and popover bubbles; views below take
 * over the edges they leave unset. A change is stored, told to the view and its controller, and
 * then carried on to the subviews. Hooks on view moves refresh a view whose superview or window
 * changes.
 */
#include "CorvelUI/Utilities/Views/LayoutInsets.h"

#include "Platform/UI/Application/UIWindow.h"
#include "Platform/UI/Controllers/UIViewController.h"
#include "Platform/UI/Presentation/UIPopoverPresentationController.h"

#include <algorithm>

namespace corvel {
namespace {

struct LayoutInsets {
    UIEdgeInsets own = unsetLayoutInsets;
    // The resolved insets: the view's own edges where they are set, and those from above
    // elsewhere. Subviews inherit from this field, not from `own`.
    UIEdgeInsets inherited;
};

/// Until someone asks about insets they are 0 everywhere, so moves need not be followed.
void followMovesOfViews() {
    static bool isFollowing = false;
    // Each read of insets comes through here, and a second round of hooks would repeat the update
    // on every move.
    if (std::exchange(isFollowing, true))
        return;
    const auto updateFirst = [](const auto& previous, UIView& view) {
        // Runs before the previous implementation, so that a view's own reaction to the move
        // already sees the new insets.
        _sorvane_updateInheritedLayoutInsets(view);
        previous(view);
    };
    UIView::hooks().didMoveToSuperview.replace(updateFirst);
    UIView::hooks().didMoveToWindow.replace(updateFirst);
}

LayoutInsets insetsOf(const UIView& view) {
    followMovesOfViews();
    const auto* insets = view.findSlot<LayoutInsets>();
    return insets ? *insets : LayoutInsets();
}

// With `own` set to 20 at left and right only, and a base of 10 at the top and 5 at the bottom,
// the result is 10, 20, 5, 20.
UIEdgeInsets fillingUnsetEdges(UIEdgeInsets own, UIEdgeInsets base) {
    const auto edge = [&](CGFloat UIEdgeInsets::*side) {
        return VTUFloatEqualToFloat(own.*side, VTULayoutSizeNoDimension) ? base.*side : own.*side;
    };
    return {edge(&UIEdgeInsets::top), edge(&UIEdgeInsets::left), edge(&UIEdgeInsets::bottom),
            edge(&UIEdgeInsets::right)};
}

CGFloat defaultMargin(const UIView& view) {
    constexpr CGFloat longestSideOfOrdinaryTablet = 1025;
    constexpr CGFloat largeTabletMargin = 32;

    const UITraitCollection traits = view.traitCollection();
    const bool isRegular = traits.horizontalSizeClass == UIUserInterfaceSizeClass::regular &&
                           traits.verticalSizeClass == UIUserInterfaceSizeClass::regular;
    // A view of 1366 by 1024 counts as large, but gets the wide margin only if both its size
    // classes are regular.
    const bool isLarge =
        std::max(view.bounds().width(), view.bounds().height()) > longestSideOfOrdinaryTablet;
    return isRegular && isLarge ? largeTabletMargin : UIViewController::_horizontalContentMarginForView(view);
}

CGFloat appMargin(CGFloat width) {
    // A width of 1000 or more gives 52, one of 834 gives 34, and one below 650 gives 20.
    if (VTUFloatGreaterThanOrEqualToFloat(width, 1000))
        return 52;
    return VTUFloatGreaterThanOrEqualToFloat(width, 650) ? 34 : 20;
}

} // namespace

UIEdgeInsets sorvane_layoutInsets(const UIView& view) {
    return insetsOf(view).own;
}

void sorvane_setLayoutInsets(UIView& view, UIEdgeInsets insets) {
    if (insets == sorvane_layoutInsets(view))
        return;
    view.slot<LayoutInsets>().own = insets;
    // Outside a window the insets are only stored. The read above has installed the move hooks,
    // which resolve them once the view enters a window.
    if (view._isInAWindow())
        _sorvane_updateInheritedLayoutInsets(view);
}

UIEdgeInsets sorvane_inheritedLayoutInsets(const UIView& view) {
    return insetsOf(view).inherited;
}

void _sorvane_updateInheritedLayoutInsets(UIView& view) {
    const LayoutInsets current = insetsOf(view);
    const bool inherits = view._isInAWindow() && view.superview();
    // Without a window or a superview, unset edges keep the values they had. A window itself has
    // no superview, so its insets come from what the rule set.
    const UIEdgeInsets updated =
        fillingUnsetEdges(current.own, inherits ? insetsOf(*view.superview()).inherited : current.inherited);
    // An unchanged result ends the walk here, and the subviews are not visited.
    if (updated == current.inherited)
        return;

    // Those who are told may rearrange the tree.
    const Ref<UIView> keepAlive = retained(&view);
    // Stored before anyone is told, so that the callbacks read the new insets.
    view.slot<LayoutInsets>().inherited = updated;
    view.sorvane_inheritedLayoutInsetsDidChange();
    if (const auto controller = retained(UIViewController::viewControllerForView(view)))
        controller->sorvane_viewInheritedLayoutInsetsDidChange();
    // Walks a copy, because a callback may add or remove subviews during the loop; the copy's
    // references also keep each of them alive.
    for (const Ref<UIView>& subview : std::vector(view.subviews()))
        _sorvane_updateInheritedLayoutInsets(*subview);
}

void sorvane_setWantsLayoutInsetsUsingBlock(LayoutInsetsRule rule) {
    // Shared, because a hook copies its implementation for each call.
    const auto applyAfterwards = [rule = std::make_shared<LayoutInsetsRule>(std::move(rule))](
                                     const auto& previous, auto& view, const auto&... arguments) {
        // The original goes first, so that the rule sees the state it leaves behind. As the rule
        // runs again on every window layout, the early return for equal insets is what stops
        // needless updates.
        previous(view, arguments...);
        sorvane_setLayoutInsets(view, (*rule)(view));
    };
    // Each hook wraps what was there before. After a second call both rules run, and the later one
    // has the last word.
    UIWindow::windowHooks().didInitialize.replace(applyAfterwards);
    UIWindow::windowHooks().layoutSubviews.replace(applyAfterwards);
    UIWindow::windowHooks().traitCollectionDidChange.replace(applyAfterwards);
    // A popover is narrower than its window, so its content takes margins of its own from the rule.
    UIPopoverPresentationController::popoverHooks().bubbleDidInitialize.replace(applyAfterwards);
}

void sorvane_setWantsDefaultLayoutInsets() {
    sorvane_setWantsLayoutInsetsUsingBlock([](const UIView& view) {
        const CGFloat margin = defaultMargin(view);
        const UIEdgeInsets margins = view.layoutMargins();
        // Each side takes the larger value: a layout margin of 20 beats a default of 16. Top and
        // bottom are given as 0.
        return UIEdgeInsets{0, std::max(margins.left, margin), 0, std::max(margins.right, margin)};
    });
}

void sorvane_setWantsSorvaneLayoutInsets() {
    sorvane_setWantsLayoutInsetsUsingBlock([](const UIView& view) {
        const CGFloat margin = appMargin(view.bounds().width());
        return UIEdgeInsets{0, margin, 0, margin};
    });
}

} // namespace corvel
