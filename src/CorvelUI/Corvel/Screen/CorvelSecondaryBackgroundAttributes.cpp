/*
 * Makes, copies and compares layout attributes that carry a background colour beside what the base
 * class holds, so that the colour survives a copy and counts in a comparison.
 */
#include "CorvelUI/Corvel/Screen/CorvelSecondaryBackgroundAttributes.h"

namespace corvel {

Ref<CorvelSecondaryBackgroundAttributes>
CorvelSecondaryBackgroundAttributes::forDecorationView(const std::string& kind, const IndexPath& indexPath) {
    auto attributes = make<CorvelSecondaryBackgroundAttributes>();
    attributes->setElement(UICollectionElementCategory::decorationView, kind, indexPath);
    return attributes;
}

Ref<UICollectionViewLayoutAttributes> CorvelSecondaryBackgroundAttributes::copy() const {
    auto copy = make<CorvelSecondaryBackgroundAttributes>();
    copyInto(*copy);
    copy->backgroundColor = backgroundColor;
    return copy;
}

// The cast is unchecked and runs only once the base comparison has passed: by then `other` must be
// of this class.
bool CorvelSecondaryBackgroundAttributes::isEqual(const UICollectionViewLayoutAttributes& other) const {
    return UICollectionViewLayoutAttributes::isEqual(other) &&
           static_cast<const CorvelSecondaryBackgroundAttributes&>(other).backgroundColor == backgroundColor;
}

} // namespace corvel
