#pragma once

#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionViewLayoutData.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/UI/Collections/UICollectionViewLayout.h"

namespace corvel {

class CompositeCollectionView;

/// The layout of a composite collection view: a layout of the components' own layouts. It stacks the
/// components' content as its layout data says, keeps each component's collection view as large as the
/// composite view and scrolled to the part of the component that is on screen, and answers every question
/// about an element with what the owning component's layout says, moved onto the component's content and
/// numbered in the composite view. Invalidation travels both ways between it and the component layouts.
/// Owned by its collection view; it holds the components only through its count data. Main thread only.
class CompositeCollectionViewLayout : public UICollectionViewLayout {
public:
    /// Names the component layouts an invalidation reaches, and the component whose own layout started it.
    class InvalidationContext : public UICollectionViewLayoutInvalidationContext {
    public:
        struct Component {
            /// A component layout to invalidate, with the context to use.
            struct Reference {
                CompositeComponentItem componentItem;
                Ref<UICollectionViewLayoutInvalidationContext> invalidationContext;
            };
        };

        virtual const std::vector<Component::Reference>& componentInvalidationReferences() const {
            return componentInvalidationReferences_;
        }
        virtual void setComponentInvalidationReferences(std::vector<Component::Reference> references) {
            componentInvalidationReferences_ = std::move(references);
        }
        virtual const std::optional<CompositeComponentItem>& sourceComponentItem() const {
            return sourceComponentItem_;
        }
        virtual void setSourceComponentItem(std::optional<CompositeComponentItem> item) {
            sourceComponentItem_ = std::move(item);
        }

    private:
        std::vector<Component::Reference> componentInvalidationReferences_;
        std::optional<CompositeComponentItem> sourceComponentItem_;
    };

    using DecorationAttributes =
        std::map<std::string, std::map<IndexPath, Ref<UICollectionViewLayoutAttributes>>>;

    CompositeCollectionViewLayout();
    /// A layout has nothing of its own to restore: it starts as a new one does.
    explicit CompositeCollectionViewLayout(const NSCoder&) : CompositeCollectionViewLayout() {}

    const Ref<CompositeCollectionViewCountData>& countData() const { return countData_; }
    /// A new object invalidates the layout, unless the composite view is in the middle of a batch update.
    virtual void setCountData(Ref<CompositeCollectionViewCountData> countData);

    const Ref<CompositeCollectionViewLayoutData>& layoutData() const { return layoutData_; }
    virtual void setLayoutData(Ref<CompositeCollectionViewLayoutData> layoutData) {
        layoutData_ = std::move(layoutData);
    }

    /// Layout data for the current count data and a content area of `collectionViewBoundsSize`; not kept.
    virtual Ref<CompositeCollectionViewLayoutData> makeLayoutData(CGSize collectionViewBoundsSize) const;

    /// True while an invalidation runs, so that the component layouts it reaches do not pass it back up.
    bool isInvalidatingLayout() const { return isInvalidatingLayout_; }
    void setIsInvalidatingLayout(bool invalidating) { isInvalidatingLayout_ = invalidating; }

    /// The items of the last batch update the layout was told of.
    const std::vector<UICollectionViewUpdateItem>& currentCollectionViewUpdates() const {
        return currentCollectionViewUpdates_;
    }

    void prepareLayout() override;
    CGSize collectionViewContentSize() const override;

    std::vector<Ref<UICollectionViewLayoutAttributes>>
    layoutAttributesForElementsInRect(CGRect rect) override;
    Ref<UICollectionViewLayoutAttributes>
    layoutAttributesForItemAtIndexPath(const IndexPath& indexPath) override;
    Ref<UICollectionViewLayoutAttributes>
    layoutAttributesForDecorationViewOfKind(const std::string& kind, const IndexPath& indexPath) override;
    Ref<UICollectionViewLayoutAttributes>
    layoutAttributesForSupplementaryViewOfKind(const std::string& kind, const IndexPath& indexPath) override;
    void prepareForCollectionViewUpdates(const std::vector<UICollectionViewUpdateItem>& items) override;
    std::vector<IndexPath> indexPathsToDeleteForDecorationViewOfKind(const std::string& kind) override;
    Ref<UICollectionReusableView>
    _decorationViewForLayoutAttributes(const UICollectionViewLayoutAttributes& attributes) override;

    Ref<UICollectionViewLayoutInvalidationContext> makeInvalidationContext() const override;
    void invalidateLayoutWithContext(const Ref<UICollectionViewLayoutInvalidationContext>& context) override;
    bool shouldInvalidateLayoutForBoundsChange(CGRect newBounds) override;
    Ref<UICollectionViewLayoutInvalidationContext>
    invalidationContextForBoundsChange(CGRect newBounds) override;

    /// Whether any component layout can be edited.
    bool canBeEdited() const override;
    bool isEditing() const override;
    /// Hands the composite view's editing state to every component layout that can be edited.
    void setEditing(bool editing) override;

private:
    CGFloat displayScale() const;
    UIEdgeInsets compositeContentInset() const;
    CGSize insetSize(CGRect rect) const;
    CGRect componentBounds(const CompositeComponentItem& item, CGRect componentFrame,
                           CGRect compositeBounds) const;
    void placeComponentCollectionViews(InvalidationContext* context,
                                       CompositeCollectionViewLayoutData* layoutData);
    void invalidateComponentLayouts(InvalidationContext& context);
    bool shouldInvalidateComponentLayout(const CompositeComponentItem& item, CGRect from, CGRect to);

    void recordDecorationAttributes(const Ref<UICollectionViewLayoutAttributes>& attributes);
    void snapshotDecorationAttributes();

    Ref<CompositeCollectionViewCountData> countData_;
    Ref<CompositeCollectionViewLayoutData> layoutData_;
    DecorationAttributes decorationLayoutAttributes_;
    DecorationAttributes lastDecorationLayoutAttributes_;
    int64_t lastDecorationLayoutAttributesRevision_ = 0;
    std::vector<UICollectionViewUpdateItem> currentCollectionViewUpdates_;
    bool isInvalidatingLayout_ = false;
};

/// The component's own collection view.
UICollectionView& componentCollectionView(const CompositeComponentItem& item);
/// The layout of the component's own collection view.
UICollectionViewLayout& componentLayout(const CompositeComponentItem& item);

} // namespace corvel
