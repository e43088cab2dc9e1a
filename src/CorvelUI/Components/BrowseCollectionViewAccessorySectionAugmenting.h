#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Collections/UICollectionViewCell.h"

namespace corvel {

/// A browse screen that adds a section of its own after its content, such as a row that shows everything
/// or a count of the items. The screen numbers the rows of that section from 0.
class BrowseCollectionViewAccessorySectionAugmenting {
public:
    virtual ~BrowseCollectionViewAccessorySectionAugmenting() = default;

    /// None hides the section.
    virtual long numberOfAccessoryItems() const = 0;
    virtual void configureAccessoryCell(UICollectionViewCell& cell, long item) = 0;
    virtual void didSelectAccessoryItem(long item) = 0;
};

} // namespace corvel
