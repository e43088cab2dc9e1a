#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Views/UIView.h"

namespace corvel {

/// A component that shows a view of its own in place of its content when it has none. The composite
/// collection view sizes that view and places it directly below the component's content.
class _BrowseCollectionViewNoContentManaging {
public:
    virtual ~_BrowseCollectionViewNoContentManaging() = default;

    /// None shows nothing.
    virtual Ref<UIView> noContentView() const = 0;
};

} // namespace corvel
