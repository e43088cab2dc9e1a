#include "CorvelUI/Utilities/Views/GlobalIndex.h"

#include "CorvelUI/Utilities/Other/Collections.h"

#include <numeric>

namespace corvel {

long totalItemCount(SectionCounts counts) {
    return std::reduce(counts.begin(), counts.end());
}

std::optional<IndexPath> indexPathForGlobalIndex(SectionCounts counts, long index) {
    if (index < 0)
        return std::nullopt;
    long section = 0;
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
    if (section < 0 || section >= std::ssize(counts) || item < 0 || item >= counts[section])
        return std::nullopt;
    return totalItemCount(counts.first(section)) + item;
}

bool isLast(SectionCounts counts, const IndexPath& indexPath) {
    return !counts.empty() && counts.back() > 0 &&
           globalIndex(counts, indexPath) == totalItemCount(counts) - 1;
}

} // namespace corvel
