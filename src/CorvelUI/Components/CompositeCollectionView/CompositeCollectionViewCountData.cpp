/*
 * Turns groups of components into one continuous section numbering and back. The groups are
 * flattened once, and an item's first section is the sum of the section counts before it; counts
 * come from the components' data sources on demand and are cached along with the offsets. The
 * caches do not notice changes, so invalidateCounts has to run after a component's sections change
 * and before the next translation. Ordinary elements, global headers and decoration views are
 * numbered differently, so a global section means something only together with its category and
 * kind. Counting an item also updates the list of items without content.
 */
#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionViewCountData.h"

#include "CorvelUI/Components/BrowseCollectionViewNoContentManaging.h"
#include "CorvelUI/Components/CompositeCollectionView/CompositeComponentCollectionView.h"
#include "CorvelUI/Utilities/Other/Collections.h"

#include <algorithm>

namespace corvel {

namespace {

// This order is the numbering: items follow one another group by group, and group boundaries take
// up no sections.
std::vector<CompositeComponentItem> flattened(const std::vector<CompositeComponentGroup>& groups) {
    std::vector<CompositeComponentItem> items;
    for (const auto& group : groups)
        items.insert(items.end(), group.items.begin(), group.items.end());
    return items;
}

// An absent kind compares unequal, so cells are never taken for global headers.
bool isGlobalHeader(const std::optional<std::string>& kind) {
    return kind == UICollectionElementKindGlobalHeader;
}

/// A path like `path`, in `section`: one index stays one index, and longer paths keep their item only.
IndexPath withSection(const IndexPath& path, long section) {
    if (path.count() < 2)
        return IndexPath{section};
    return IndexPath::forItem(safeItem(path), section);
}

/// Whether the component's own collection view has no item at all, and so shows its no-content view.
bool showsNoContent(const CompositeComponentItem& item, long sectionCount) {
    // Only a component that implements this interface and has a no-content view at the moment can
    // qualify.
    const auto* noContent = dynamic_cast<const _BrowseCollectionViewNoContentManaging*>(item.component.get());
    if (!noContent || !noContent->noContentView())
        return false;
    const auto collectionView = item.component->compositeComponentCollectionView();
    const auto dataSource = collectionView ? collectionView->dataSource() : nullptr;
    if (!dataSource)
        return false;
    // With a section count of zero the loop checks nothing and the result is true, as no sections
    // means no items.
    for (long section = 0; section < sectionCount; ++section)
        if (dataSource->numberOfItemsInSection(*collectionView, section) > 0)
            return false;
    return true;
}

} // namespace

// The flattened list is built from the member, not from the moved parameter, so componentGroups_
// has to be declared before flattenedComponentItems_.
CompositeCollectionViewCountData::CompositeCollectionViewCountData(
    std::vector<CompositeComponentGroup> groups)
    : componentGroups_(std::move(groups)), flattenedComponentItems_(flattened(componentGroups_)) {}

long CompositeCollectionViewCountData::numberOfSections() {
    if (flattenedComponentItems_.empty())
        return 0;
    // With counts of 2, 0 and 3, the last item's offset is 2 and the total is 2 + 3 = 5.
    const auto& last = flattenedComponentItems_.back();
    return sectionOffset(last) + numberOfSections(last);
}

const std::vector<CompositeComponentItem>& CompositeCollectionViewCountData::noContentComponentItems() {
    // Items join the list as their counts are asked; asking for all of them here lists every item that
    // has no content.
    numberOfSections();
    return noContentComponentItems_;
}

// Offsets are sums of counts, so dropping only one of the two maps would mix old and new
// numbering.
void CompositeCollectionViewCountData::invalidateCounts() {
    componentItemSectionCountMap_.clear();
    componentItemSectionOffsetMap_.clear();
    noContentComponentItems_.clear();
}

// A change in one item's count moves every item after it, so both maps are emptied whole. Other
// items stay in the no-content list until they are counted again, when updateNoContentListing
// corrects their entries.
void CompositeCollectionViewCountData::invalidateCounts(const CompositeComponentItem& componentItem) {
    componentItemSectionCountMap_.clear();
    componentItemSectionOffsetMap_.clear();
    const auto listed = std::ranges::find(noContentComponentItems_, componentItem);
    if (listed != noContentComponentItems_.end())
        noContentComponentItems_.erase(listed);
}

std::optional<CompositeCollectionViewCountData::ComponentItemAndLocalIndexPath>
CompositeCollectionViewCountData::componentItemAndLocalIndexPath(
    const IndexPath& globalIndexPath, UICollectionElementCategory category,
    const std::optional<std::string>& elementKind) {
    const auto [item, localSection] =
        componentItemAndLocalSection(safeSection(globalIndexPath), category, elementKind);
    // No item means that the section lies outside the numbering for this category and kind, so the
    // local section must not be used.
    if (!item)
        return std::nullopt;
    return ComponentItemAndLocalIndexPath{*item, withSection(globalIndexPath, localSection)};
}

CompositeCollectionViewCountData::ComponentItemAndLocalSection
CompositeCollectionViewCountData::componentItemAndLocalSection(
    long globalSection, UICollectionElementCategory category, const std::optional<std::string>& elementKind) {
    const long itemCount = static_cast<long>(flattenedComponentItems_.size());
    if (category == UICollectionElementCategory::decorationView) {
        // Undoes the decoration numbering of globalSection. Were the stride 1000, section 2003
        // would give local section 3 and position (2003 - 3 - 1) / 1000 = 1, the second item. This
        // works only while local sections stay below the stride.
        const long localSection = globalSection % decorationSectionStride;
        const long position = (globalSection - localSection - 1) / decorationSectionStride;
        if (globalSection < 0 || position >= itemCount)
            return {};
        return {flattenedComponentItems_[static_cast<size_t>(position)], localSection};
    }
    // A global header belongs to a whole component, so its section is the item's position: 2 means
    // the third item, however many sections the first two have.
    if (isGlobalHeader(elementKind)) {
        if (globalSection < 0 || globalSection >= itemCount)
            return {};
        return {flattenedComponentItems_[static_cast<size_t>(globalSection)], 0};
    }
    if (globalSection < 0)
        return {};
    long offset = 0;
    // With counts of 2, 0 and 3, section 2 passes over the second item, whose range is empty, and
    // gives local section 0 of the third. Section 5 is past the end and gives no item.
    for (const auto& item : flattenedComponentItems_) {
        const long count = numberOfSections(item);
        if (offset <= globalSection && globalSection < offset + count)
            return {item, globalSection - offset};
        offset += count;
    }
    return {};
}

IndexPath CompositeCollectionViewCountData::globalIndexPath(const IndexPath& localIndexPath,
                                                            UICollectionElementCategory category,
                                                            const std::optional<std::string>& elementKind,
                                                            const CompositeComponentItem& componentItem) {
    const long localSection = safeSection(localIndexPath);
    const long section = globalSection(localSection, category, elementKind, componentItem);
    // Returns the path with all its indexes when the section stays the same; withSection would
    // keep two at most.
    if (section == localSection)
        return localIndexPath;
    return withSection(localIndexPath, section);
}

long CompositeCollectionViewCountData::globalSection(long localSection, UICollectionElementCategory category,
                                                     const std::optional<std::string>& elementKind,
                                                     const CompositeComponentItem& componentItem) {
    // An item that is not in the list gets position 0, and sectionOffset gives it 0 as well, so it
    // is numbered like the first item rather than refused. Callers have to pass an item of these
    // groups.
    const long position = static_cast<long>(positionOf(componentItem).value_or(0));
    // The added one makes the first item's decoration sections start at one whole stride instead
    // of at 0.
    if (category == UICollectionElementCategory::decorationView)
        return (position + 1) * decorationSectionStride + localSection;
    if (isGlobalHeader(elementKind))
        return position;
    return localSection + sectionOffset(componentItem);
}

long CompositeCollectionViewCountData::numberOfSections(const CompositeComponentItem& componentItem) {
    if (const auto cached = componentItemSectionCountMap_.find(componentItem);
        cached != componentItemSectionCountMap_.end())
        return cached->second;
    const auto collectionView = componentItem.component->compositeComponentCollectionView();
    const auto dataSource = collectionView ? collectionView->dataSource() : nullptr;
    // A collection view without a data source has one section, as any collection view does.
    const long count = dataSource ? dataSource->numberOfSections(*collectionView) : 1;
    // Stored before the listing is updated, because that step calls the data source again and a
    // count asked for meanwhile is then answered from the map.
    componentItemSectionCountMap_[componentItem] = count;
    updateNoContentListing(componentItem, count);
    return count;
}

long CompositeCollectionViewCountData::sectionOffset(const CompositeComponentItem& componentItem) {
    if (const auto cached = componentItemSectionOffsetMap_.find(componentItem);
        cached != componentItemSectionOffsetMap_.end())
        return cached->second;
    long offset = 0;
    // The walk stops at the first equal item, so items have to be distinct to get offsets of their
    // own. It also counts every item it passes, which fills the count map for later lookups.
    for (const auto& item : flattenedComponentItems_) {
        if (item == componentItem) {
            componentItemSectionOffsetMap_[componentItem] = offset;
            return offset;
        }
        offset += numberOfSections(item);
    }
    return 0;
}

// Leaves the numbering alone: counts and offsets stay cached.
void CompositeCollectionViewCountData::resetNoContentComponentItems() {
    noContentComponentItems_.clear();
}

std::optional<size_t>
CompositeCollectionViewCountData::positionOf(const CompositeComponentItem& componentItem) const {
    const auto found = std::ranges::find(flattenedComponentItems_, componentItem);
    if (found == flattenedComponentItems_.end())
        return std::nullopt;
    return static_cast<size_t>(found - flattenedComponentItems_.begin());
}

void CompositeCollectionViewCountData::updateNoContentListing(const CompositeComponentItem& componentItem,
                                                              long sectionCount) {
    const auto listed = std::ranges::find(noContentComponentItems_, componentItem);
    const bool isListed = listed != noContentComponentItems_.end();
    // The position check keeps out items that are not in these groups, whose counts can still be
    // asked for. Entries stand in the order in which they were found empty, not in group order.
    const bool shows = positionOf(componentItem).has_value() && showsNoContent(componentItem, sectionCount);
    if (shows && !isListed)
        noContentComponentItems_.push_back(componentItem);
    else if (!shows && isListed)
        noContentComponentItems_.erase(listed);
}

// The result fits the elementKind parameter of the translations, where no kind leads to the
// ordinary numbering.
std::optional<std::string> elementKindOf(const UICollectionViewLayoutAttributes& attributes) {
    if (attributes.representedElementCategory() == UICollectionElementCategory::cell)
        return std::nullopt;
    return attributes.representedElementKind();
}

} // namespace corvel
