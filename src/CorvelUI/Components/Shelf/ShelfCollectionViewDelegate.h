#pragma once

#include "CorvelUI/Components/Shelf/ShelfGridMetrics.h"
#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Collections/UICollectionView.h"

namespace corvel {

class ShelfCollectionViewLayout;

/// What a shelf asks of its collection view's delegate: item sizes, the grid of each section's pages, the
/// headers and the insets. Every answer but the item size has a default. Counts are never negative.
class ShelfCollectionViewDelegate : public UICollectionViewDelegate {
public:
    virtual CGSize sizeForItemAtIndexPath(UICollectionView&, ShelfCollectionViewLayout&,
                                          const IndexPath&) = 0;

    /// Rows and columns of at least 1.
    virtual ShelfGridMetrics gridMetricsForSection(UICollectionView&, ShelfCollectionViewLayout&, long) {
        return {.rowCount = 1, .columnCount = 1, .interItemOffset = {10, 10}};
    }

    /// Headers above everything, kept at the visible left edge.
    virtual long numberOfGlobalHeaders(UICollectionView&, ShelfCollectionViewLayout&) { return 0; }
    virtual CGSize sizeForGlobalHeaderAtIndex(UICollectionView&, ShelfCollectionViewLayout&, long) {
        return {};
    }

    /// Headers of a section that travel with the visible area across it.
    virtual long numberOfScrollingHeadersInSection(UICollectionView&, ShelfCollectionViewLayout&, long) {
        return 0;
    }
    /// `indexPath` holds the section and, as its item, the header's index.
    virtual CGSize sizeForScrollingHeaderAtIndexPath(UICollectionView&, ShelfCollectionViewLayout&,
                                                     const IndexPath& /*indexPath*/) {
        return {};
    }

    /// Added to the insets the collection view inherits.
    virtual UIEdgeInsets contentInsetsForShelf(UICollectionView&, ShelfCollectionViewLayout&) { return {}; }
};

} // namespace corvel
