#pragma once

#include "CorvelUI/Model/Utilities/ContentSort.h"

namespace corvel {

/// A browse screen whose content the user can put in another order. The screen says what it shows and which
/// orders it allows; the rest follows from the offered orders and the stored choice.
class BrowseCollectionViewSortOptionsManaging {
public:
    virtual ~BrowseCollectionViewSortOptionsManaging() = default;

    virtual ContentType contentType() const = 0;
    virtual bool allowsSortType(SortType type) const = 0;

    /// The orders offered for the content that the screen allows, in the sheet's order.
    std::vector<SortType> availableSortTypes() const;

    /// Whether to show a sort button: only with a real choice, and never inside a media picker.
    bool showsSortOptions() const;

    /// What the screen's library query is to be ordered by.
    SortDescriptors currentSortDescriptors() const;
};

} // namespace corvel
