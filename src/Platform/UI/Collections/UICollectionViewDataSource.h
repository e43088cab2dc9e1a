#pragma once

#include "Platform/Foundation/IndexPath.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class UICollectionReusableView;
class UICollectionView;
class UICollectionViewCell;

/// What a collection view shows. Counts are asked for when they are first needed, and again after a reload
/// or a batch update; views only for elements on screen.
class UICollectionViewDataSource {
public:
    virtual ~UICollectionViewDataSource() = default;

    virtual long numberOfSections(UICollectionView&) { return 1; }
    virtual long numberOfItemsInSection(UICollectionView&, long section) = 0;

    /// Dequeues the cell from the collection view and fills it.
    virtual std::shared_ptr<UICollectionViewCell> cellForItemAtIndexPath(UICollectionView&,
                                                                         const IndexPath&) = 0;
    virtual std::shared_ptr<UICollectionReusableView>
    viewForSupplementaryElementOfKind(UICollectionView&, const std::string& /*kind*/, const IndexPath&) {
        return nullptr;
    }

    virtual bool canMoveItemAtIndexPath(UICollectionView&, const IndexPath&) { return false; }

    /// After an interactive movement ends, with the item already in its new place on screen.
    virtual void moveItemAtIndexPath(UICollectionView&, const IndexPath& /*source*/,
                                     const IndexPath& /*target*/) {}
};

/// A data source that also answers the questions a collection view asks only of its closer collaborators.
class UICollectionViewDataSource_Private : public UICollectionViewDataSource {
public:
    /// Whether the item may be edited, as by swiping it or showing its editing controls.
    virtual bool _canEditItemAtIndexPath(UICollectionView&, const IndexPath&) { return true; }
};

/// Hears which items will soon be on screen, to fetch what they show ahead of time.
class UICollectionViewDataSourcePrefetching {
public:
    virtual ~UICollectionViewDataSourcePrefetching() = default;

    virtual void prefetchItemsAtIndexPaths(UICollectionView&, const std::vector<IndexPath>&) = 0;

    /// Items that were prefetched and are no longer about to be seen.
    virtual void cancelPrefetchingForItemsAtIndexPaths(UICollectionView&, const std::vector<IndexPath>&) {}
};

} // namespace platform
