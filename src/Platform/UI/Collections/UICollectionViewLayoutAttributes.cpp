#include "Platform/UI/Collections/UICollectionViewLayoutAttributes.h"

namespace platform {

namespace {

Ref<UICollectionViewLayoutAttributes> attributes(UICollectionElementCategory category, std::string kind,
                                                 IndexPath indexPath) {
    auto attributes = make<UICollectionViewLayoutAttributes>();
    attributes->setElement(category, std::move(kind), std::move(indexPath));
    return attributes;
}

} // namespace

Ref<UICollectionViewLayoutAttributes> UICollectionViewLayoutAttributes::forCell(const IndexPath& indexPath) {
    return attributes(UICollectionElementCategory::cell, {}, indexPath);
}

Ref<UICollectionViewLayoutAttributes>
UICollectionViewLayoutAttributes::forSupplementaryView(const std::string& kind, const IndexPath& indexPath) {
    return attributes(UICollectionElementCategory::supplementaryView, kind, indexPath);
}

Ref<UICollectionViewLayoutAttributes>
UICollectionViewLayoutAttributes::forDecorationView(const std::string& kind, const IndexPath& indexPath) {
    return attributes(UICollectionElementCategory::decorationView, kind, indexPath);
}

void UICollectionViewLayoutAttributes::setElement(UICollectionElementCategory category, std::string kind,
                                                  IndexPath indexPath) {
    category_ = category;
    kind_ = std::move(kind);
    indexPath_ = std::move(indexPath);
}

Ref<UICollectionViewLayoutAttributes> UICollectionViewLayoutAttributes::copy() const {
    auto copy = make<UICollectionViewLayoutAttributes>();
    copyInto(*copy);
    return copy;
}

void UICollectionViewLayoutAttributes::copyInto(UICollectionViewLayoutAttributes& copy) const {
    copy.frame = frame;
    copy.alpha = alpha;
    copy.zIndex = zIndex;
    copy.isHidden = isHidden;
    copy.indexPath_ = indexPath_;
    copy.category_ = category_;
    copy.kind_ = kind_;
}

bool UICollectionViewLayoutAttributes::isEqual(const UICollectionViewLayoutAttributes& other) const {
    return typeid(*this) == typeid(other) && frame == other.frame && alpha == other.alpha &&
           zIndex == other.zIndex && isHidden == other.isHidden && indexPath_ == other.indexPath_ &&
           category_ == other.category_ && kind_ == other.kind_;
}

} // namespace platform
