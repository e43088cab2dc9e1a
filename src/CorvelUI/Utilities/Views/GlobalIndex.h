#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Foundation/IndexPath.h"

#include <optional>
#include <span>

namespace platform {
class UICollectionView;
}

namespace corvel {

// An item's global index is its position when the items of all sections are counted in order.

/// How many items each section has.
using SectionCounts = std::span<const long>;

long totalItemCount(SectionCounts counts);

// Both are none where there is no such item.
std::optional<IndexPath> indexPathForGlobalIndex(SectionCounts counts, long index);
std::optional<long> globalIndex(SectionCounts counts, const IndexPath& indexPath);

/// Whether this is the last item of the last section. No item is, while that section is empty.
bool isLast(SectionCounts counts, const IndexPath& indexPath);

// The same, of the counts the collection view holds: inside a batch update, those from before it.

long totalItemCount(UICollectionView& collectionView);
std::optional<IndexPath> indexPathForGlobalIndex(UICollectionView& collectionView, long index);
std::optional<long> globalIndex(UICollectionView& collectionView, const IndexPath& indexPath);
bool isLast(UICollectionView& collectionView, const IndexPath& indexPath);

} // namespace corvel
