#pragma once

#include "CorvelUI/Components/CompositeCollectionView/CompositeComponentGroup.h"
#include "Platform/UI/Collections/UICollectionViewLayoutAttributes.h"

#include <unordered_map>

namespace corvel {

/// Which component owns which sections of a composite view. Global sections and index paths address the
/// composite view, where every component item's sections follow those of the items before it; local ones
/// address the component's own collection view. Made once for each list of groups, which it keeps; counts
/// and offsets are asked of the components when first needed and kept until invalidated. Main thread only.
///
/// Decoration views number their sections apart, a million for each item, so that a component's decoration
/// views keep their numbers while sections of other components come and go. Each component may have one
/// global header, numbered by the item's place in the list.
class CompositeCollectionViewCountData : public Object {
public:
    /// Sections each component item has, at most, when its decoration views are numbered.
    static constexpr long decorationSectionStride = 1'000'000;

    struct ComponentItemAndLocalIndexPath {
        CompositeComponentItem componentItem;
        IndexPath localIndexPath;
    };
    struct ComponentItemAndLocalSection {
        std::optional<CompositeComponentItem> componentItem;
        long localSection = 0;
    };

    explicit CompositeCollectionViewCountData(std::vector<CompositeComponentGroup> componentGroups);

    const std::vector<CompositeComponentGroup>& componentGroups() const { return componentGroups_; }

    /// The groups' items, group by group.
    const std::vector<CompositeComponentItem>& flattenedComponentItems() const {
        return flattenedComponentItems_;
    }

    long numberOfSections();

    /// The items that show their no-content view below their content. An item joins when its counts are
    /// asked and its collection view has no items, and it has a no-content view to show.
    const std::vector<CompositeComponentItem>& noContentComponentItems();

    /// Forgets every count and offset, and the no-content list.
    void invalidateCounts();

    /// Forgets every count and offset (those of later items move with this one's), and this item's place on
    /// the no-content list.
    void invalidateCounts(const CompositeComponentItem& componentItem);

    /// None when no item owns the path's section.
    std::optional<ComponentItemAndLocalIndexPath>
    componentItemAndLocalIndexPath(const IndexPath& globalIndexPath, UICollectionElementCategory category,
                                   const std::optional<std::string>& elementKind = std::nullopt);
    ComponentItemAndLocalSection
    componentItemAndLocalSection(long globalSection, UICollectionElementCategory category,
                                 const std::optional<std::string>& elementKind = std::nullopt);

    IndexPath globalIndexPath(const IndexPath& localIndexPath, UICollectionElementCategory category,
                              const std::optional<std::string>& elementKind,
                              const CompositeComponentItem& componentItem);
    long globalSection(long localSection, UICollectionElementCategory category,
                       const std::optional<std::string>& elementKind,
                       const CompositeComponentItem& componentItem);

    /// What the item's data source reports, 1 when it has none.
    long numberOfSections(const CompositeComponentItem& componentItem);

    /// The item's first global section; 0 for an item that is not here.
    long sectionOffset(const CompositeComponentItem& componentItem);

    void resetNoContentComponentItems();

private:
    std::optional<size_t> positionOf(const CompositeComponentItem& componentItem) const;
    void updateNoContentListing(const CompositeComponentItem& componentItem, long sectionCount);

    std::vector<CompositeComponentGroup> componentGroups_;
    std::vector<CompositeComponentItem> flattenedComponentItems_;
    std::unordered_map<CompositeComponentItem, long> componentItemSectionCountMap_;
    std::unordered_map<CompositeComponentItem, long> componentItemSectionOffsetMap_;
    std::vector<CompositeComponentItem> noContentComponentItems_;
};

/// An element kind that is there only for supplementary and decoration views.
std::optional<std::string> elementKindOf(const UICollectionViewLayoutAttributes& attributes);

} // namespace corvel
