/*
 * Compares and hashes component items by the component's identity and its preferred width.
 */
#include "CorvelUI/Components/CompositeCollectionView/CompositeComponentItem.h"

#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "CorvelUI/Utilities/Geometry/Rounding.h"

namespace corvel {

bool CompositeComponentItem::operator==(const CompositeComponentItem& other) const {
    // Component pointers are compared, so equal contents do not make equal items. Matching
    // has_value() here lets the next line dereference both widths.
    if (component != other.component || preferredWidth.has_value() != other.preferredWidth.has_value())
        return false;
    return !preferredWidth || isApproximatelyEqual(*preferredWidth, *other.preferredWidth);
}

long CompositeComponentItem::hashValue() const {
    const long identity = static_cast<long>(std::hash<const void*>()(component.get()));
    return identity ^ (preferredWidth ? roundedIntValue(*preferredWidth) : 0);
}

} // namespace corvel
