#include "Platform/UI/Collections/UICollectionViewLayout.h"

#include "Platform/Foundation/Log.h"
#include "Platform/UI/Collections/UICollectionView.h"

namespace platform {

Ref<UICollectionViewLayoutInvalidationContext> UICollectionViewLayout::makeInvalidationContext() const {
    return make<UICollectionViewLayoutInvalidationContext>();
}

void UICollectionViewLayout::invalidateLayout() {
    const auto context = makeInvalidationContext();
    context->_setInvalidateEverything(true);
    invalidateLayoutWithContext(context);
}

void UICollectionViewLayout::invalidateLayoutWithContext(
    const Ref<UICollectionViewLayoutInvalidationContext>& context) {
    if (collectionView_)
        collectionView_->_invalidateLayoutWithContext(context);
}

bool UICollectionViewLayout::shouldInvalidateLayoutForBoundsChange(CGRect newBounds) {
    // Only a new size can move what a plain layout places; scrolling cannot.
    return collectionView_ && newBounds.size != collectionView_->bounds().size;
}

Ref<UICollectionViewLayoutInvalidationContext>
UICollectionViewLayout::invalidationContextForBoundsChange(CGRect newBounds) {
    const auto context = makeInvalidationContext();
    if (collectionView_ && newBounds.size != collectionView_->bounds().size)
        context->contentSizeAdjustment = {newBounds.width() - collectionView_->bounds().width(),
                                          newBounds.height() - collectionView_->bounds().height()};
    return context;
}

Ref<UICollectionViewLayoutAttributes> UICollectionViewLayout::initialLayoutAttributesForAppearingElement(
    const UICollectionViewLayoutAttributes& final) {
    auto initial = final.copy();
    initial->alpha = 0;
    return initial;
}

Ref<UICollectionViewLayoutAttributes> UICollectionViewLayout::finalLayoutAttributesForDisappearingElement(
    const UICollectionViewLayoutAttributes& current) {
    auto final = current.copy();
    final->alpha = 0;
    return final;
}

void UICollectionViewLayout::registerClassForDecorationViewOfKind(ViewFactory factory,
                                                                  const std::string& kind) {
    decorationFactories_[kind] = std::move(factory);
}

Ref<UICollectionReusableView> UICollectionViewLayout::_decorationViewForLayoutAttributes(
    const UICollectionViewLayoutAttributes& attributes) {
    const auto factory = decorationFactories_.find(attributes.representedElementKind());
    if (factory == decorationFactories_.end())
        fatalError("No decoration view is registered for the kind \"" + attributes.representedElementKind() +
                   "\".");
    if (!collectionView_)
        return factory->second();
    return collectionView_->_dequeueReusableDecorationView(attributes.representedElementKind(),
                                                           factory->second);
}

std::optional<IndexPath> UICollectionViewLayout::targetIndexPathForInteractivelyMovingItem(const IndexPath&,
                                                                                           CGPoint position) {
    return collectionView_ ? collectionView_->indexPathForItemAtPoint(position) : std::nullopt;
}

Ref<UICollectionViewLayoutAttributes>
UICollectionViewLayout::layoutAttributesForInteractivelyMovingItemAtIndexPath(const IndexPath& indexPath,
                                                                              CGPoint position) {
    const auto attributes = layoutAttributesForItemAtIndexPath(indexPath);
    if (!attributes)
        return nullptr;
    auto moving = attributes->copy();
    moving->setCenter(position);
    moving->zIndex = std::numeric_limits<long>::max();
    return moving;
}

bool UICollectionViewLayout::isEditing() const {
    return collectionView_ && collectionView_->isEditing();
}

} // namespace platform
