/*
 * Converts between index paths and one running index over all sections. The arithmetic works on a
 * span of counts; the collection view overloads take a fresh snapshot with `sectionCounts` on each
 * call and pass it on.
 */
#include "CorvelUI/Utilities/Views/GlobalIndex.h"

#include "CorvelUI/Utilities/Other/Collections.h"
#include "Platform/UI/Collections/UICollectionView.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace corvel {
namespace {

std::vector<long> sectionCounts(UICollectionView& collectionView) {
    // A negative section count would turn into a huge vector size, so it is clamped to 0.
    std::vector<long> counts(std::max(collectionView.numberOfSections(), 0L));
    for (size_t section = 0; section < counts.size(); ++section)
        counts[section] = collectionView.numberOfItemsInSection(static_cast<long>(section));
    return counts;
}

} // namespace

long totalItemCount(SectionCounts counts) {
    return std::reduce(counts.begin(), counts.end());
}

std::optional<IndexPath> indexPathForGlobalIndex(SectionCounts counts, long index) {
    if (index < 0)
        return std::nullopt;
    long section = 0;
    // With counts 3, 0, 2, index 3 becomes 0 after the first section, fails 0 < 0 in the empty one
    // and lands on item 0 of section 2.
    for (const long count : counts) {
        if (index < count)
            return IndexPath::forItem(index, section);
        index -= count;
        ++section;
    }
    return std::nullopt;
}

std::optional<long> globalIndex(SectionCounts counts, const IndexPath& indexPath) {
    const long section = safeSection(indexPath);
    const long item = safeItem(indexPath);
    // The section is checked before `counts[section]` is read, as a span does not promise to check
    // its bounds.
    if (section < 0 || section >= std::ssize(counts) || item < 0 || item >= counts[section])
        return std::nullopt;
    return totalItemCount(counts.first(section)) + item;
}

bool isLast(SectionCounts counts, const IndexPath& indexPath) {
    // Without the test of the last count, counts of 3, 0 would make item 2 of section 0 the last.
    return !counts.empty() && counts.back() > 0 &&
           globalIndex(counts, indexPath) == totalItemCount(counts) - 1;
}

long totalItemCount(UICollectionView& collectionView) {
    // The temporary vector lives until the call returns, so the span over it stays valid.
    return totalItemCount(sectionCounts(collectionView));
}

std::optional<IndexPath> indexPathForGlobalIndex(UICollectionView& collectionView, long index) {
    return indexPathForGlobalIndex(sectionCounts(collectionView), index);
}

std::optional<long> globalIndex(UICollectionView& collectionView, const IndexPath& indexPath) {
    return globalIndex(sectionCounts(collectionView), indexPath);
}

bool isLast(UICollectionView& collectionView, const IndexPath& indexPath) {
    return isLast(sectionCounts(collectionView), indexPath);
}

} // namespace corvel
