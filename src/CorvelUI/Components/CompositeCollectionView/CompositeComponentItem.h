#pragma once

#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionComponent.h"
#include "Platform/Graphics/Geometry.h"

#include <optional>

namespace corvel {

/// Places a component in a row of the composite view. Holds the component strongly.
struct CompositeComponentItem {
    Ref<CompositeCollectionComponent> component;
    /// Points across its row; none takes the whole width of the composite content.
    std::optional<CGFloat> preferredWidth;

    /// The same component object, and widths that are both none or that differ by less than the geometry
    /// tolerance.
    bool operator==(const CompositeComponentItem& other) const;

    /// The component's identity with the width rounded to whole points; none counts as 0.
    long hashValue() const;
};

} // namespace corvel

template <>
struct std::hash<corvel::CompositeComponentItem> {
    size_t operator()(const corvel::CompositeComponentItem& item) const {
        return static_cast<size_t>(item.hashValue());
    }
};
