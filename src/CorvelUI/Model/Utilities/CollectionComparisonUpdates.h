#pragma once

#include "CorvelUI/Model/Utilities/CollectionComparisonOperation.h"
#include "Platform/UI/Collections/UICollectionView.h"

namespace corvel {

/// Animates `operations` on the items of `section` of `collectionView` as one batch update. `updates` runs
/// first, inside the batch, and is where the data source takes in the new list. Deletions, reloads and the
/// sources of moves are numbered as before the update, insertions and the destinations of moves as after it,
/// which is how the comparison numbers them.
template <class Element>
void applyCollectionComparisonOperations(
    UICollectionView& collectionView, const std::vector<CollectionComparisonOperation<Element>>& operations,
    const Block& updates, long section, UIView::Completion completion = nullptr) {
    using Kind = CollectionComparisonOperationType::Kind;
    collectionView.performBatchUpdates(
        [&] {
            if (updates)
                updates();
            for (const auto& operation : operations) {
                const IndexPath item = IndexPath::forItem(operation.index, section);
                switch (operation.type.kind()) {
                case Kind::delete_:
                    collectionView.deleteItemsAtIndexPaths({item});
                    break;
                case Kind::insert:
                    collectionView.insertItemsAtIndexPaths({item});
                    break;
                case Kind::substitute:
                    collectionView.reloadItemsAtIndexPaths({item});
                    break;
                case Kind::move:
                    collectionView.moveItemAtIndexPath(
                        IndexPath::forItem(operation.type.moveSource(), section), item);
                    break;
                }
            }
        },
        std::move(completion));
}

} // namespace corvel
