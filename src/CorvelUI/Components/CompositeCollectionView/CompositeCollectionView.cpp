/*
 * Runs the layout passes of the stitched-together view, checks the classes it is wired to, and
 * makes several platform behaviours take the components into account. A layout pass lets the
 * platform do its own work first and then places the views of components without content. The
 * layout and its count data are the shared state: placement, selection settings and attribute
 * handling each ask them which components there are or which one owns an index path. Passes can be
 * held back by a nesting counter, with a flag that remembers a skipped one. Wiring to a wrong
 * class stops the program at once.
 */
#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionView.h"

#include "CorvelUI/Components/BrowseCollectionViewNoContentManaging.h"
#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionViewController.h"
#include "CorvelUI/Components/CompositeCollectionView/CompositeComponentCollectionView.h"
#include "CorvelUI/Utilities/Views/LayoutInsets.h"
#include "Platform/Foundation/Log.h"

#include <algorithm>
#include <source_location>

namespace corvel {

namespace {

/// Stops over a broken contract of the composite view, naming the view's class and where it was found.
[[noreturn]] void stop(const CompositeCollectionView& view, std::string_view what,
                       std::source_location location = std::source_location::current()) {
    // The default argument is evaluated where the function is called, so the file and line are
    // those of the failed check and not of this helper.
    const std::string_view file = location.file_name();
    const auto slash = file.find_last_of('/');
    fatalError(view.className() + std::string(what) + " (" +
               std::string(slash == std::string_view::npos ? file : file.substr(slash + 1)) + ":" +
               std::to_string(location.line()) + ")");
}

} // namespace

CompositeCollectionView::CompositeCollectionView(CGRect frame, Ref<UICollectionViewLayout> layout)
    : UICollectionView(frame, std::move(layout)) {}

CompositeCollectionView::CompositeCollectionView(const NSCoder&)
    : CompositeCollectionView(CGRect{}, make<CompositeCollectionViewLayout>()) {}

// MARK: Ignoring layout

void CompositeCollectionView::beginIgnoringLayoutSubviews() {
    ++layoutSubviewsIgnoreCount_;
}

void CompositeCollectionView::endIgnoringLayoutSubviews() {
    --layoutSubviewsIgnoreCount_;
    // Only the outermost end asks for layout. After two begins and a skipped pass, the first end
    // brings the count from 2 to 1 and does nothing; the second brings it to 0 and requests one
    // pass, however many were skipped.
    if (layoutSubviewsIgnoreCount_ == 0 && didIgnoreLayoutSubviews_) {
        didIgnoreLayoutSubviews_ = false;
        setNeedsLayout();
    }
}

void CompositeCollectionView::layoutSubviews() {
    if (layoutSubviewsIgnoreCount_ != 0) {
        didIgnoreLayoutSubviews_ = true;
        return;
    }
    UICollectionView::layoutSubviews();
    placeNoContentViews();
}

void CompositeCollectionView::placeNoContentViews() {
    const auto layoutData = compositeCollectionViewLayout().layoutData();
    // Without layout data nothing is touched: views placed earlier stay where they are and stay
    // recorded for the next pass.
    if (!layoutData)
        return;
    auto& countData = *layoutData->countData();
    std::vector<WeakRef<UIView>> placed;
    // The loop runs over a copy because it calls into components and changes the view tree; if
    // either led to the list being changed, iterating over the original could break.
    for (const auto& item : std::vector(countData.noContentComponentItems())) {
        const auto* noContent =
            dynamic_cast<const _BrowseCollectionViewNoContentManaging*>(item.component.get());
        const auto view = noContent ? noContent->noContentView() : nullptr;
        if (!view)
            continue;
        const auto frames = layoutData->contentFrames(item);
        // No frame means there is nothing to show for this component now. The view is not recorded
        // as placed either, so the clean-up below does not count it as current.
        if (!frames.noContentFrame) {
            view->removeFromSuperview();
            continue;
        }
        CGRect frame = *frames.noContentFrame;
        const auto& items = countData.flattenedComponentItems();
        if (!items.empty() && items.back() == item) {
            // The last component's view reaches at least to the bottom of the first screenful.
            const CGFloat visibleHeight = bounds().inset(contentInset()).height();
            // With bounds 844 high and a top inset of 44, the visible height is 800. A frame from
            // 300 to 500 then grows by 300 and ends at 800; one that already ends lower keeps its
            // height.
            if (frame.maxY() < visibleHeight)
                frame.size.height += visibleHeight - frame.maxY();
        }
        view->setFrame(frame);
        // Adding only when needed leaves a view that is already here at its place among its
        // siblings instead of bringing it to the front on each pass.
        if (view->superview() != this)
            addSubview(view);
        placed.push_back(view);
    }
    // A view whose component has content again, or has left, would cover what is there now.
    for (const auto& previous : placedNoContentViews_) {
        const auto view = previous.lock();
        const bool stillPlaced =
            std::ranges::any_of(placed, [&](const auto& now) { return now.lock() == view; });
        // A view that has been destroyed locks to null and is passed over. One that has since
        // moved to another superview is left to whoever put it there.
        if (view && !stillPlaced && view->superview() == this)
            view->removeFromSuperview();
    }
    placedNoContentViews_ = std::move(placed);
}

// MARK: Contract

CompositeCollectionViewLayout& CompositeCollectionView::compositeCollectionViewLayout() const {
    auto* layout = dynamic_cast<CompositeCollectionViewLayout*>(&collectionViewLayout());
    if (!layout)
        stop(*this, " should only be used with a CompositeCollectionViewLayout.");
    return *layout;
}

void CompositeCollectionView::setCollectionViewLayout(Ref<UICollectionViewLayout> layout) {
    UICollectionView::setCollectionViewLayout(std::move(layout));
    // The argument has been moved into the base by now, so the check reads back the layout that
    // the view actually holds.
    if (!dynamic_cast<CompositeCollectionViewLayout*>(&collectionViewLayout()))
        stop(*this, " should only be used with a CompositeCollectionViewLayout.");
}

void CompositeCollectionView::setDataSource(WeakRef<UICollectionViewDataSource> dataSource) {
    UICollectionView::setDataSource(std::move(dataSource));
    const auto current = UICollectionView::dataSource();
    // An empty data source passes the check, because the controller clears it in its destructor.
    if (current && !dynamic_cast<CompositeCollectionViewController*>(current.get()))
        stop(*this, " data source should be a CompositeCollectionViewController.");
}

void CompositeCollectionView::setDelegate(WeakRef<UIScrollViewDelegate> delegate) {
    UICollectionView::setDelegate(delegate);
    const auto current = delegate.lock();
    if (current && !dynamic_cast<CompositeCollectionViewController*>(current.get()))
        stop(*this, " delegate should be a CompositeCollectionViewController.");
}

// MARK: Selection

bool CompositeCollectionView::anyComponentAllows(bool (UICollectionView::*setting)() const) const {
    // The getter is called through a member pointer, which still reaches an override in the
    // component's view. Components without a collection view are passed over, and with no
    // components the answer is false.
    for (const auto& item : compositeCollectionViewLayout().countData()->flattenedComponentItems())
        if (const auto view = item.component->compositeComponentCollectionView();
            view && ((*view).*setting)())
            return true;
    return false;
}

bool CompositeCollectionView::allowsSelection() const {
    // The answer covers the view as a whole, so one permissive component turns it on for all of
    // them. The controller then decides item by item in shouldSelectItemAtIndexPath.
    return UICollectionView::allowsSelection() || anyComponentAllows(&UICollectionView::allowsSelection);
}

bool CompositeCollectionView::allowsMultipleSelection() const {
    return UICollectionView::allowsMultipleSelection() ||
           anyComponentAllows(&UICollectionView::allowsMultipleSelection);
}

bool CompositeCollectionView::_allowsSelectionDuringEditing() const {
    return UICollectionView::_allowsSelectionDuringEditing() ||
           anyComponentAllows(&UICollectionView::_allowsSelectionDuringEditing);
}

bool CompositeCollectionView::_allowsMultipleSelectionDuringEditing() const {
    return UICollectionView::_allowsMultipleSelectionDuringEditing() ||
           anyComponentAllows(&UICollectionView::_allowsMultipleSelectionDuringEditing);
}

// MARK: Updates and attributes

void CompositeCollectionView::performBatchUpdates(const Block& updates, UIView::Completion completion) {
    // Restoring the earlier value instead of false keeps the flag set for an outer batch when
    // another batch is run inside its updates.
    const bool wasPerforming = isPerformingBatchUpdates_;
    UICollectionView::performBatchUpdates(
        [&] {
            // Set inside the block, so whatever the base does before running the updates still
            // sees the old value. The block captures by reference and therefore relies on being
            // run before this call returns.
            isPerformingBatchUpdates_ = true;
            if (updates)
                updates();
        },
        std::move(completion));
    isPerformingBatchUpdates_ = wasPerforming;
}

void CompositeCollectionView::_applyLayoutAttributes(UICollectionViewLayoutAttributes* attributes,
                                                     UICollectionReusableView* view) {
    UICollectionView::_applyLayoutAttributes(attributes, view);
    if (!attributes || !view)
        return;
    // The kind matters: a global header is numbered by its component's place, not by its sections.
    const auto owner = compositeCollectionViewLayout().countData()->componentItemAndLocalIndexPath(
        attributes->indexPath(), attributes->representedElementCategory(), elementKindOf(*attributes));
    if (!owner)
        return;
    // Read again each time attributes are applied, so a reused view that passes from one component
    // to another takes on the insets of its new owner.
    if (const auto componentView = owner->componentItem.component->compositeComponentCollectionView())
        sorvane_setLayoutInsets(*view, sorvane_inheritedLayoutInsets(*componentView));
}

} // namespace corvel
