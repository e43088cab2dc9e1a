/*
 * Keeps the component collection views sized and scrolled to match the composite view, and renews
 * the layout data that says where each component's content lies. prepareLayout makes new data when
 * the inset size changes, then runs placeComponentCollectionViews, which collects a context for
 * each component layout that asks to be invalidated at its new bounds, and sends these straight
 * on. The invalidation path uses the same placing step with its own context as the collector.
 * Editing state goes from the composite view down to the component layouts.
 */
#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionViewLayout.h"

#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionView.h"
#include "CorvelUI/Components/CompositeCollectionView/CompositeComponentCollectionView.h"
#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "Platform/Foundation/Log.h"
#include "Platform/UI/Application/UIScreen.h"

#include <cmath>

namespace corvel {

UICollectionView& componentCollectionView(const CompositeComponentItem& item) {
    const auto view = item.component->compositeComponentCollectionView();
    if (!view)
        fatalError("A composite component has no collection view of its own");
    return *view;
}

UICollectionViewLayout& componentLayout(const CompositeComponentItem& item) {
    return componentCollectionView(item).collectionViewLayout();
}

// Starts with an empty list of groups, not null, so that the loops over items simply do nothing
// before setCountData.
CompositeCollectionViewLayout::CompositeCollectionViewLayout()
    : countData_(make<CompositeCollectionViewCountData>(std::vector<CompositeComponentGroup>{})) {}

// MARK: Count data and layout data

void CompositeCollectionViewLayout::setCountData(Ref<CompositeCollectionViewCountData> countData) {
    // Compared by identity and before the move: an equal list in a new object still counts as a
    // change.
    const bool changed = countData != countData_;
    countData_ = std::move(countData);
    if (!changed)
        return;
    // A batch update brings its own invalidation once its changes are applied.
    const auto* composite = dynamic_cast<const CompositeCollectionView*>(collectionView());
    if (composite && composite->isPerformingBatchUpdates())
        return;
    invalidateLayout();
}

Ref<CompositeCollectionViewLayoutData>
CompositeCollectionViewLayout::makeLayoutData(CGSize collectionViewBoundsSize) const {
    return make<CompositeCollectionViewLayoutData>(countData_, collectionViewBoundsSize, displayScale());
}

CGFloat CompositeCollectionViewLayout::displayScale() const {
    const UICollectionView* view = collectionView();
    const CGFloat scale = view ? view->traitCollection().displayScale : 0;
    // Zero is how a trait collection says the scale is unspecified; the main screen's scale stands
    // in then, and also when there is no view.
    if (scale < 0 || isApproximatelyEqual(scale, 0))
        return UIScreen::main().scale();
    return scale;
}

UIEdgeInsets CompositeCollectionViewLayout::compositeContentInset() const {
    return collectionView() ? collectionView()->contentInset() : UIEdgeInsets();
}

CGSize CompositeCollectionViewLayout::insetSize(CGRect rect) const {
    const UIEdgeInsets inset = compositeContentInset();
    return {rect.width() - inset.horizontal(), rect.height() - inset.vertical()};
}

// MARK: Preparation

void CompositeCollectionViewLayout::prepareLayout() {
    UICollectionViewLayout::prepareLayout();
    if (!collectionView())
        return;
    const CGSize size = insetSize(collectionView()->bounds());
    // Scrolling prepares the layout again at the same size, and keeps every frame.
    if (!layoutData_ || layoutData_->collectionViewBoundsSize() != size)
        layoutData_ = makeLayoutData(size);
    const auto context = make<InvalidationContext>();
    // Resizing a component view may invalidate this layout, which then makes new layout data.
    const Ref<CompositeCollectionViewLayoutData> layoutData = layoutData_;
    placeComponentCollectionViews(context.get(), layoutData.get());
    // Sent directly to the component layouts, not through this layout's own invalidation, which
    // would replace the layout data just used.
    for (const auto& reference : context->componentInvalidationReferences())
        componentLayout(reference.componentItem).invalidateLayoutWithContext(reference.invalidationContext);
}

CGSize CompositeCollectionViewLayout::collectionViewContentSize() const {
    return layoutData_ ? layoutData_->contentSize() : CGSize();
}

// Turns the composite bounds into bounds for one component's view, with the origin counted from
// the component's start. With no insets and no preferred width, a component starting at y 500
// under composite bounds at y 620, 390 by 844, gets y 120 and the same size; with the composite
// bounds at y 300 the distance is -200 and becomes 0.
CGRect CompositeCollectionViewLayout::componentBounds(const CompositeComponentItem& item,
                                                      CGRect componentFrame, CGRect compositeBounds) const {
    const UIEdgeInsets inset = compositeContentInset();
    // Never scrolled before the component's start; a NaN counts as the start too.
    const auto scrolled = [](CGFloat distance) { return distance > 0 ? distance : 0; };
    return {scrolled(compositeBounds.minX() - componentFrame.minX()),
            scrolled(compositeBounds.minY() - componentFrame.minY()),
            item.preferredWidth.value_or(compositeBounds.width()) + inset.horizontal(),
            compositeBounds.height() + inset.vertical()};
}

void CompositeCollectionViewLayout::placeComponentCollectionViews(
    InvalidationContext* context, CompositeCollectionViewLayoutData* layoutData) {
    if (!collectionView())
        return;
    const CGRect compositeBounds = collectionView()->bounds();
    const UIEdgeInsets compositeInset = collectionView()->contentInset();
    std::vector<InvalidationContext::Component::Reference> references;
    // Held for the whole loop, so that the list being walked survives if a resize leads to new
    // count data.
    const Ref<CompositeCollectionViewCountData> countData = countData_;
    for (const auto& item : countData->flattenedComponentItems()) {
        const auto& contentView = item.component->compositeComponentContentView();
        UICollectionView& view = componentCollectionView(item);
        UICollectionViewLayout& layout = view.collectionViewLayout();
        Ref<UICollectionViewLayoutInvalidationContext> pending;

        // The layout is asked before the view takes the new bounds, because it may compare them
        // with the bounds the view still has. The first context made is kept through the second
        // resize, so an item adds one reference at most.
        const auto resize = [&](CGRect bounds) {
            if (!isApproximatelyEqual(bounds, contentView->bounds()))
                contentView->setBounds(bounds);
            if (isApproximatelyEqual(bounds, view.bounds()))
                return;
            if (!pending && layout.shouldInvalidateLayoutForBoundsChange(bounds))
                pending = layout.invalidationContextForBoundsChange(bounds);
            view.setBounds(bounds);
        };

        // The size first, where the view is scrolled now, so that the component is measured at its new
        // width; then, with frames to go by, where it scrolls to.
        resize({view.bounds().origin, componentBounds(item, CGRect(), compositeBounds).size});
        if (layoutData) {
            const CGRect frame = layoutData->contentFrames(item).collectionViewLayoutFrame;
            // Off while the position and inset are set, so that the view does not shift its offset
            // by itself; the former setting is then restored.
            const bool adjustsOffset = view._isAutomaticContentOffsetAdjustmentEnabled();
            view._setAutomaticContentOffsetAdjustmentEnabled(false);
            resize(componentBounds(item, frame, compositeBounds));
            if (!isApproximatelyEqual(compositeInset, view.contentInset()))
                view.setContentInset(compositeInset);
            view._setAutomaticContentOffsetAdjustmentEnabled(adjustsOffset);
        }
        if (pending)
            references.push_back({item, pending});
    }
    if (context) {
        // Added to the list, not put in its place: a bounds-change context can arrive with
        // references for the components already, and these must survive.
        auto all = context->componentInvalidationReferences();
        all.insert(all.end(), references.begin(), references.end());
        context->setComponentInvalidationReferences(std::move(all));
    }
}

// MARK: Editing

bool CompositeCollectionViewLayout::canBeEdited() const {
    for (const auto& item : countData_->flattenedComponentItems())
        if (componentLayout(item).canBeEdited())
            return true;
    return false;
}

bool CompositeCollectionViewLayout::isEditing() const {
    return collectionView() && collectionView()->isEditing();
}

// Called with true while the composite view is not editing, this hands down false; layouts that
// cannot be edited are not told.
void CompositeCollectionViewLayout::setEditing(bool) {
    // The composite view's state is the one that counts, whatever the caller asks.
    for (const auto& item : countData_->flattenedComponentItems()) {
        auto& layout = componentLayout(item);
        if (layout.canBeEdited())
            layout.setEditing(isEditing());
    }
}

} // namespace corvel
