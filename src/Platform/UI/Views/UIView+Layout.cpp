/*
 * Settles layout and hands constraint requests to `ViewConstraints`. `setNeedsLayout` marks the
 * view and flags its ancestors, so that `layOutTree` goes down only where something is pending.
 * `layoutIfNeeded` alternates between solving and laying out the tree, because each can create
 * work for the other, and both loops are bounded by `mostLayoutPasses`.
 */
#include "Platform/UI/Views/UIView.h"

#include "Platform/Foundation/Log.h"
#include "Platform/UI/Constraints/LayoutEngine.h"
#include "Platform/UI/Constraints/ViewConstraints.h"
#include "Platform/UI/Controllers/UIViewController.h"

namespace platform {
namespace {

// Real layouts settle in a few passes. One that has not by now never will.
constexpr int mostLayoutPasses = 48;

} // namespace

void UIView::setNeedsLayout() {
    needsLayout_ = true;
    // Done even if the view was already marked, because `layOutTree` clears the ancestors' flags
    // before it visits their subviews.
    tellAncestorsOfPendingLayout();
}

void UIView::tellAncestorsOfPendingLayout() {
    for (UIView* view = superview_; view; view = view->superview_)
        view->hasPendingLayoutBelow_ = true;
}

bool UIView::hasPendingLayout() const {
    return needsLayout_ || hasPendingLayoutBelow_ || constraints_->needsSolving();
}

void UIView::layoutIfNeeded() {
    // Layout callbacks may take the view out of the superview that owns it.
    const Ref<UIView> keepAlive = retained(this);
    // The island's host may lie above this view, and laying out may give it more to solve.
    constraints_->solveIfNeeded();
    for (int pass = 0; pass < mostLayoutPasses; ++pass) {
        layOutTree();
        if (!constraints_->solveIfNeeded())
            return;
    }
}

void UIView::layOutTree() {
    for (int pass = 0; pass < mostLayoutPasses; ++pass) {
        // A view that is not a host drops its own mark, which would otherwise keep
        // `hasPendingLayout` true.
        if (constraints_->needsSolving() && !constraints_->isHost())
            constraints_->clearNeedsSolving();
        // Solving may have changed any of the flags, so the pass starts over.
        if (constraints_->needsSolving() && constraints_->solveIfNeeded())
            continue;
        // While the view's own callbacks run, a nested `layoutIfNeeded` skips this branch and goes
        // on to the subviews.
        if (needsLayout_ && !isLayingOut_) {
            const Ref<UIViewController> controller = retained(controller_);
            isLayingOut_ = true;
            if (controller)
                controller->viewWillLayoutSubviews();
            // Cleared between the two callbacks: a request made in `viewWillLayoutSubviews` is met
            // by this pass, and one made while laying out brings another.
            needsLayout_ = false;
            performLayoutSubviews();
            if (controller)
                controller->viewDidLayoutSubviews();
            isLayingOut_ = false;
        } else if (std::exchange(hasPendingLayoutBelow_, false)) {
            forEachSubview([](UIView& subview) {
                if (subview.hasPendingLayout())
                    subview.layOutTree();
            });
        } else {
            return;
        }
    }
    logError("The layout of a " + className() + " does not settle");
    // Whatever is still pending on this view is dropped, so it rests until something asks again.
    needsLayout_ = hasPendingLayoutBelow_ = false;
    constraints_->clearNeedsSolving();
}

void UIView::layoutSubviews() {
    constraints_->solveIfNeeded();
}

bool UIView::translatesAutoresizingMaskIntoConstraints() const {
    return constraints_->isPlacedByFrame;
}

void UIView::setTranslatesAutoresizingMaskIntoConstraints(bool translates) {
    if (std::exchange(constraints_->isPlacedByFrame, translates) == translates)
        return;
    // Both are marked, because the view may have constraints of its own and its superview may hold
    // those that place it.
    constraints_->setNeedsSolving();
    if (superview_)
        superview_->constraints_->setNeedsSolving();
}

const std::vector<Ref<NSLayoutConstraint>>& UIView::constraints() const {
    return constraints_->installed();
}

void UIView::addLayoutGuide(Ref<UILayoutGuide> guide) {
    constraints_->addGuide(std::move(guide));
}

UILayoutGuide& UIView::layoutMarginsGuide() {
    return constraints_->marginsGuide();
}

UILayoutGuide& UIView::safeAreaLayoutGuide() {
    return constraints_->safeAreaGuide();
}

void UIView::invalidateIntrinsicContentSize() {
    // The size of a view placed by its frame does not enter the constraints, but its superview is
    // told in either case.
    if (!constraints_->isPlacedByFrame)
        constraints_->setNeedsSolving();
    if (superview_)
        superview_->subviewDidInvalidateIntrinsicContentSize(*this);
}

void UIView::setContentHuggingPriority(UILayoutPriority priority, UILayoutConstraintAxis axis) {
    if (std::exchange(constraints_->hugging[static_cast<size_t>(axis)], priority) != priority)
        invalidateIntrinsicContentSize();
}

void UIView::setContentCompressionResistancePriority(UILayoutPriority priority, UILayoutConstraintAxis axis) {
    if (std::exchange(constraints_->compressionResistance[static_cast<size_t>(axis)], priority) != priority)
        invalidateIntrinsicContentSize();
}

void UIView::setNeedsUpdateConstraints() {
    constraints_->needsUpdate = true;
    constraints_->setNeedsSolving();
}

void UIView::updateConstraintsIfNeeded() {
    // The flag is cleared first, so that a request made inside `updateConstraints` survives.
    if (std::exchange(constraints_->needsUpdate, false))
        updateConstraints();
}

CGSize UIView::systemLayoutSizeFittingSize(CGSize size, UILayoutPriority horizontalPriority,
                                           UILayoutPriority verticalPriority) {
    updateConstraintsIfNeeded();
    // The qualified call skips overrides and gives the answer for no intrinsic size, so a
    // difference means that a subclass has one.
    const bool hasIntrinsicSize = intrinsicContentSize() != UIView::intrinsicContentSize();
    if (constraints().empty() && !hasIntrinsicSize)
        return sizeThatFits(size);
    return LayoutEngine(*this).fittingSize({size, horizontalPriority, verticalPriority});
}

} // namespace platform
