#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Graphics/Geometry.h"

#include <optional>

namespace corvel {

/// Where a component's content lies in the composite view, and its no-content view directly below it.
struct CompositeComponentCollectionViewContentFrames {
    CGRect collectionViewLayoutFrame;
    /// None when the component shows no no-content view.
    std::optional<CGRect> noContentFrame;

    /// What the two cover together, from the content's top left corner.
    CGRect frame() const;

    bool operator==(const CompositeComponentCollectionViewContentFrames&) const = default;
};

} // namespace corvel
