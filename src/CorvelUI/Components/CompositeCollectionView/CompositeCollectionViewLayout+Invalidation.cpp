/*
 * Works out which component layouts an invalidation or a bounds change must reach, and hands each
 * a context of its own. An invalidation first remembers the decoration views, replaces the layout
 * data, resizes the component views and then tells the component layouts, before the base class. A
 * bounds change is put to shouldInvalidateLayoutForBoundsChange; the context made for it lists one
 * reference for each component, which invalidateComponentLayouts follows in place of its general
 * pass.
 */
#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionViewLayout.h"

#include "CorvelUI/Components/CompositeCollectionView/CompositeComponentCollectionView.h"
#include "Platform/Foundation/Log.h"

namespace corvel {

// Invalidation goes down from here to the component layouts, and comes up from a component collection view
// with that component as its source. `isInvalidatingLayout` keeps the two from feeding each other.

Ref<UICollectionViewLayoutInvalidationContext>
CompositeCollectionViewLayout::makeInvalidationContext() const {
    return make<InvalidationContext>();
}

void CompositeCollectionViewLayout::invalidateLayoutWithContext(
    const Ref<UICollectionViewLayoutInvalidationContext>& context) {
    const auto composite = std::dynamic_pointer_cast<InvalidationContext>(context);
    if (!composite)
        return;
    // The earlier value is kept and put back, not simply cleared, so that an invalidation nested
    // in another leaves the flag set until the outer one ends.
    const bool wasInvalidating = isInvalidatingLayout_;
    isInvalidatingLayout_ = true;
    snapshotDecorationAttributes();
    if (collectionView()) {
        layoutData_ = makeLayoutData(insetSize(collectionView()->bounds()));
        // Without layout data the component views are only resized, not scrolled. The contexts
        // this yields join the composite context, so the next call delivers them; if there are
        // some, components not listed are left alone.
        placeComponentCollectionViews(composite.get(), nullptr);
    }
    invalidateComponentLayouts(*composite);
    UICollectionViewLayout::invalidateLayoutWithContext(context);
    isInvalidatingLayout_ = wasInvalidating;
}

void CompositeCollectionViewLayout::invalidateComponentLayouts(InvalidationContext& context) {
    // A copy, so the loop holds up if merging below replaces the context's own list.
    const auto references = context.componentInvalidationReferences();
    if (!references.empty()) {
        for (const auto& reference : references) {
            componentLayout(reference.componentItem)
                .invalidateLayoutWithContext(reference.invalidationContext);
            if (const auto view = reference.componentItem.component->compositeComponentCollectionView())
                view->mergeInvalidationContext(*reference.invalidationContext, context, *countData_,
                                               reference.componentItem, false);
        }
        return;
    }
    // An invalidation that a component started has already reached that component's layout.
    if (context.sourceComponentItem())
        return;
    for (const auto& item : countData_->flattenedComponentItems()) {
        auto& layout = componentLayout(item);
        const auto componentContext = layout.makeInvalidationContext();
        componentContext->_setInvalidateEverything(context.invalidateEverything());
        componentContext->_setInvalidateDataSourceCounts(context.invalidateDataSourceCounts());
        layout.invalidateLayoutWithContext(componentContext);
    }
}

bool CompositeCollectionViewLayout::shouldInvalidateLayoutForBoundsChange(CGRect newBounds) {
    if (!collectionView() || !layoutData_)
        return false;
    if (UICollectionViewLayout::shouldInvalidateLayoutForBoundsChange(newBounds))
        return true;
    if (layoutData_->isInvalid(insetSize(newBounds)))
        return true;
    const CGRect bounds = collectionView()->bounds();
    for (const auto& item : countData_->flattenedComponentItems())
        if (shouldInvalidateComponentLayout(item, bounds, newBounds))
            return true;
    return false;
}

bool CompositeCollectionViewLayout::shouldInvalidateComponentLayout(const CompositeComponentItem& item,
                                                                    CGRect from, CGRect to) {
    if (!layoutData_)
        return false;
    // For a component at y 500 to 900 and a screen 400 high, moving from y 0 to 50 keeps it out of
    // sight and changes nothing; moving to y 200 brings it into view and invalidates, whatever its
    // own layout would say.
    const CGRect frame = layoutData_->contentFrames(item).collectionViewLayoutFrame;
    const bool wasVisible = meets(frame, from), willBeVisible = meets(frame, to);
    if (wasVisible != willBeVisible)
        return true;
    if (!wasVisible)
        return false;
    return componentLayout(item).shouldInvalidateLayoutForBoundsChange(componentBounds(item, frame, to));
}

Ref<UICollectionViewLayoutInvalidationContext>
CompositeCollectionViewLayout::invalidationContextForBoundsChange(CGRect newBounds) {
    const auto context = std::dynamic_pointer_cast<InvalidationContext>(
        UICollectionViewLayout::invalidationContextForBoundsChange(newBounds));
    if (!context)
        fatalError("CompositeCollectionViewLayout was given a bounds-change context of another class");
    if (layoutData_) {
        std::vector<InvalidationContext::Component::Reference> references;
        for (const auto& item : countData_->flattenedComponentItems()) {
            const CGRect frame = layoutData_->contentFrames(item).collectionViewLayoutFrame;
            // Components off screen are listed too. Without layout data no references are made
            // here, and the invalidation can fall back on the general pass.
            references.push_back({item, componentLayout(item).invalidationContextForBoundsChange(
                                            componentBounds(item, frame, newBounds))});
        }
        context->setComponentInvalidationReferences(std::move(references));
    }
    return context;
}

} // namespace corvel
