/*
 * Keeps the constraints installed on a view, counts the references that reach into it from
 * constraints further up, and uses those counts to split the view tree into islands that are
 * solved apart. Installing or uninstalling adjusts the counts on the views between each
 * constrained item and the container, then marks the affected island. A later solveIfNeeded hands
 * a marked island to its LayoutEngine. Changes of frame, environment or superview come back in as
 * new marks, or as the removal of constraints that would span a broken link in the tree.
 */
#include "Platform/UI/Constraints/ViewConstraints.h"

#include "Platform/UI/Constraints/LayoutEngine.h"
#include "Platform/UI/Views/UIView.h"

namespace platform {
namespace {

// An item lies within itself, and a null item lies within nothing.
bool liesWithin(const LayoutItem* item, const LayoutItem& outer) {
    while (item && item != &outer)
        item = item->layoutParent();
    return item != nullptr;
}

} // namespace

ViewConstraints::ViewConstraints(UIView& view) : view_(view) {}
ViewConstraints::~ViewConstraints() = default;

ViewConstraints& ViewConstraints::of(const UIView& view) {
    return *view.constraints_;
}

void ViewConstraints::install(Ref<NSLayoutConstraint> constraint) {
    constraint->container_ = &view_;
    // Counting comes before marking, because the counts decide which view is the host that
    // setNeedsSolving finds.
    countReferences(*constraint, 1);
    installed_.push_back(std::move(constraint));
    setNeedsSolving();
}

// Holding the reference by value keeps the constraint alive and comparable while std::erase runs,
// even when the caller passes an element of installed_ itself.
void ViewConstraints::uninstall(Ref<NSLayoutConstraint> constraint) {
    countReferences(*constraint, -1);
    constraint->container_ = nullptr;
    std::erase(installed_, constraint);
    setNeedsSolving();
}

void ViewConstraints::countReferences(const NSLayoutConstraint& constraint, int change) {
    for (LayoutItem* item :
         {constraint.first_.item, constraint.second_ ? constraint.second_->item : nullptr}) {
        if (!item || item == &view_)
            continue;
        if (const UIView* view = item->asView())
            of(*view).outerReferences_ += change;
        // For a label in C in B in this view, the label's outer count changes by one, and so do
        // the inner counts of C and B. Each item must lie below this view, since the walk ends
        // only on reaching it.
        for (const UIView* parent = item->layoutParent(); parent != &view_; parent = parent->superview()) {
            ViewConstraints& crossed = of(*parent);
            crossed.innerReferences_ += change;
            // After an addition the inner count is at least 1, so this holds only when a removal
            // has brought it back to 0. The view is then a host again and must be solved on its
            // own.
            if (crossed.isHost())
                crossed.setNeedsSolving();
        }
    }
}

void ViewConstraints::addGuide(Ref<UILayoutGuide> guide) {
    if (guide->owningView_ == &view_)
        return;
    // The former owner lets go first: removeGuide does nothing unless owningView_ still names it.
    // The by-value reference keeps the guide alive meanwhile.
    if (guide->owningView_)
        of(*guide->owningView_).removeGuide(*guide);
    guide->owningView_ = &view_;
    guides_.push_back(std::move(guide));
}

void ViewConstraints::removeGuide(UILayoutGuide& guide) {
    if (guide.owningView_ != &view_)
        return;
    dropConstraintsReaching(guide);
    guide.owningView_ = nullptr;
    std::erase(guides_, retained(&guide));
}

UILayoutGuide& ViewConstraints::marginsGuide() {
    return insetGuide(marginsGuide_, &UIView::layoutMargins);
}

UILayoutGuide& ViewConstraints::safeAreaGuide() {
    return insetGuide(safeAreaGuide_, &UIView::safeAreaInsets);
}

UILayoutGuide& ViewConstraints::insetGuide(Ref<UILayoutGuide>& guide,
                                           UIEdgeInsets (UIView::*insets)() const) {
    if (!guide) {
        guide = make<UILayoutGuide>();
        guide->insetsInOwner_ = insets;
        // From here on guides_ is not empty, so frameDidChange counts the view's size as read and
        // environmentDidChange marks its island.
        addGuide(guide);
    }
    return *guide;
}

bool ViewConstraints::isHost() const {
    // A view without a superview is a host whatever its counts, which is also what ends the
    // recursion in host().
    return !view_.superview() || (isPlacedByFrame && innerReferences_ == 0);
}

ViewConstraints& ViewConstraints::host() {
    return isHost() ? *this : of(*view_.superview()).host();
}

void ViewConstraints::setNeedsSolving() {
    ViewConstraints& island = host();
    island.needsSolving_ = true;
    island.view_.tellAncestorsOfPendingLayout();
}

bool ViewConstraints::solveIfNeeded() {
    ViewConstraints& island = host();
    // A nested call during a solve returns false here instead of starting a second solve of the
    // same island.
    if (!island.needsSolving_ || island.isSolving_)
        return false;
    const Ref<UIView> keepAlive = retained(&island.view_);
    // Held here while it works, because what it calls may rearrange the islands.
    auto engine = island.engine_ ? std::move(island.engine_) : std::make_unique<LayoutEngine>(island.view_);
    island.isSolving_ = true;
    engine->updateConstraints();
    // Cleared between the two steps: marks made while constraints are updated are covered by this
    // pass, while marks made during layOut stay and lead to another one.
    island.needsSolving_ = false;
    engine->layOut();
    island.isSolving_ = false;
    island.engine_ = std::move(engine);
    return true;
}

void ViewConstraints::frameDidChange(bool didResize, bool didMove) {
    if (!isPlacedByFrame)
        return;
    // A constraint that only reaches through the view to what lies inside reads where the view stands, not
    // its size; a constraint on the view itself, or one of its own or of its guides, reads the size too.
    const bool isSizeRead = outerReferences_ > 0 || !installed_.empty() || !guides_.empty();
    // Counts above 0 mean a container further up, so there is a superview. With an inner count of
    // 2, no outer references and nothing installed, a move marks the superview's island but a mere
    // resize does not.
    if ((outerReferences_ > 0 || innerReferences_ > 0) && (didMove || (didResize && isSizeRead)))
        of(*view_.superview()).setNeedsSolving();
    // During a solve the engine is moved out of engine_, so isSolving_ stands in for it.
    if (didResize && (engine_ || isSolving_))
        setNeedsSolving();
}

void ViewConstraints::environmentDidChange() {
    if (!isPlacedByFrame || engine_ || !installed_.empty() || !guides_.empty())
        setNeedsSolving();
    if (outerReferences_ > 0)
        of(*view_.superview()).setNeedsSolving();
}

void ViewConstraints::willLeaveSuperview() {
    // Has to happen while the superview chain is whole, because uninstalling walks it to take the
    // counts back. Constraints installed on this view or below it stay.
    if (outerReferences_ > 0 || innerReferences_ > 0)
        dropConstraintsReaching(view_);
    if (!isPlacedByFrame) {
        // Marks the island being left, which loses a member; the next line marks the one this view
        // will head.
        setNeedsSolving();
        needsSolving_ = true; // It is about to be a host itself.
    }
}

void ViewConstraints::didJoinSuperview() {
    if (!isPlacedByFrame)
        setNeedsSolving();
}

void ViewConstraints::viewWillBeDestroyed() {
    while (!installed_.empty())
        uninstall(installed_.back());
    // A guide that others still hold must not keep pointing at the destroyed view.
    for (const Ref<UILayoutGuide>& guide : guides_)
        guide->owningView_ = nullptr;
}

void ViewConstraints::dropConstraintsReaching(LayoutItem& item) {
    for (const UIView* ancestor = item.layoutParent(); ancestor; ancestor = ancestor->superview()) {
        // Iterates over a copy, because deactivating a constraint takes it out of installed_.
        for (const Ref<NSLayoutConstraint>& constraint : std::vector(of(*ancestor).installed_)) {
            if (liesWithin(constraint->first_.item, item) ||
                (constraint->second_ && liesWithin(constraint->second_->item, item)))
                constraint->setActive(false);
        }
    }
}

} // namespace platform
