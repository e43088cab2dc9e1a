#pragma once

#include "CorvelUI/Artwork/ArtworkCaching.h"
#include "CorvelUI/Artwork/ArtworkComponentBackgroundConfigurable.h"
#include "CorvelUI/Artwork/Component.h"
#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionViewAwareTableCell.h"
#include "CorvelUI/Components/Shelf/ShelfCollectionViewLayoutAttributes.h"
#include "CorvelUI/Components/Text/Stacking/TextStackView.h"
#include "CorvelUI/Components/Text/TextLayout.h"
#include "CorvelUI/ContextActions/ContextActionsPreviewingSource.h"
#include "Platform/Foundation/NotificationCenter.h"

namespace corvel {

class NotificationObserver;

/// The base of every list row that shows a piece of artwork on its leading side and a stack of texts
/// beside it. It owns the artwork, the text stack, the row's separators (the hosted row's own, or two
/// hairlines of its own inside a shelf) and the row's look while a preview of it is open. It shows no text
/// of its own: subclasses add components to `textStackView` and set the artwork. Every setter and the
/// layout are virtual, so that a subclass's overrides hold throughout. Main thread only.
class HorizontalLockupCollectionViewCell : public CompositeCollectionViewAwareTableCell,
                                           public ContextActionsPreviewingSource,
                                           public ArtworkCaching,
                                           public TextCaching,
                                           public ArtworkComponentBackgroundConfigurable {
public:
    using RowPosition = ShelfCollectionViewLayoutAttributes::RowPosition;

    /// Where the separator starts.
    enum class LeadingSeparatorAlignment { alignedWithArtwork, alignedWithText };

    /// Where the separator ends: short of the trailing layout inset by an adjustment, at an exact inset
    /// from the trailing edge, or at the edge itself.
    class TrailingSeparatorAlignment {
    public:
        enum class Kind { matchingTrailingLayoutInset, exactTrailingLayout, default_ };

        static TrailingSeparatorAlignment matchingTrailingLayoutInset(CGFloat adjustment) {
            return {Kind::matchingTrailingLayoutInset, adjustment};
        }
        static TrailingSeparatorAlignment exactTrailingLayout(CGFloat inset) {
            return {Kind::exactTrailingLayout, inset};
        }
        static TrailingSeparatorAlignment default_() { return {Kind::default_, 0}; }

        Kind kind() const { return kind_; }
        /// The adjustment or the inset; 0 for the default.
        CGFloat value() const { return value_; }

        /// Values are compared approximately.
        bool operator==(const TrailingSeparatorAlignment& other) const;

    private:
        TrailingSeparatorAlignment(Kind kind, CGFloat value) : kind_(kind), value_(value) {}

        Kind kind_;
        CGFloat value_;
    };

    /// The room that rows leave for a library button at their trailing end.
    static constexpr CGFloat defaultLibraryAddKeepLocalPadding = 16;

    explicit HorizontalLockupCollectionViewCell(CGRect frame = {});
    ~HorizontalLockupCollectionViewCell() override;

    /// The height of a row of `textComponents` beside artwork of the given size, measured with template
    /// text before any row exists. The width is left open.
    static CGSize estimatedSize(const UITraitCollection& traits,
                                const std::vector<Ref<Text::StackView::Component>>& textComponents,
                                CGSize artworkSize = {}, UIEdgeInsets artworkEdgeInsets = {});

    virtual UIEdgeInsets artworkEdgeInsets() const { return artworkEdgeInsets_; }
    virtual void setArtworkEdgeInsets(UIEdgeInsets insets);
    /// The size the artwork is asked for and laid out at; a change waits for the next layout.
    virtual CGSize artworkSize() const { return artworkSize_; }
    virtual void setArtworkSize(CGSize size);
    std::optional<UIColor> artworkComponentBackgroundColor() const override;
    void setArtworkComponentBackgroundColor(std::optional<UIColor> color) override;
    virtual const Artwork::Treatment& artworkTreatment() const { return artworkTreatment_; }
    virtual void setArtworkTreatment(const Artwork::Treatment& treatment);
    virtual const std::optional<Artwork::Placeholder>& artworkPlaceholder() const {
        return artworkPlaceholder_;
    }
    virtual void setArtworkPlaceholder(std::optional<Artwork::Placeholder> placeholder);
    virtual const std::optional<UIColor>& artworkExplicitBackgroundColor() const {
        return artworkExplicitBackgroundColor_;
    }
    virtual void setArtworkExplicitBackgroundColor(std::optional<UIColor> color);
    virtual const Artwork::AccessoryStyle& artworkAccessoryStyle() const { return artworkAccessoryStyle_; }
    virtual void setArtworkAccessoryStyle(const Artwork::AccessoryStyle& style);
    virtual const Ref<MPArtworkCatalog>& lockupArtworkCatalog() const { return lockupArtworkCatalog_; }
    virtual void setLockupArtworkCatalog(Ref<MPArtworkCatalog> catalog);

    /// A disabled row dims its texts and takes no selection.
    virtual bool isDisabled() const { return isDisabled_; }
    virtual void setIsDisabled(bool disabled);

    /// Inside a shelf, the row draws hairlines of its own, below every row but the last and, when allowed,
    /// above the first.
    virtual bool allowsCustomBottomSeparator() const { return allowsCustomBottomSeparator_; }
    virtual void setAllowsCustomBottomSeparator(bool allows);
    virtual bool allowsCustomTopSeparator() const { return allowsCustomTopSeparator_; }
    virtual void setAllowsCustomTopSeparator(bool allows);
    virtual LeadingSeparatorAlignment leadingSeparatorAlignment() const { return leadingSeparatorAlignment_; }
    virtual void setLeadingSeparatorAlignment(LeadingSeparatorAlignment alignment);
    virtual TrailingSeparatorAlignment trailingSeparatorAlignment() const {
        return trailingSeparatorAlignment_;
    }
    virtual void setTrailingSeparatorAlignment(TrailingSeparatorAlignment alignment);

    /// A subclass that sets the separator inset itself reads `proposedHorizontalLockupSeparatorInset`, which
    /// each layout writes, and the layout leaves the inset alone.
    virtual bool wantsCustomHandlingOfSeparatorInset() const { return wantsCustomHandlingOfSeparatorInset_; }
    virtual void setWantsCustomHandlingOfSeparatorInset(bool wants);
    virtual UIEdgeInsets proposedHorizontalLockupSeparatorInset() const {
        return proposedHorizontalLockupSeparatorInset_;
    }
    virtual void setProposedHorizontalLockupSeparatorInset(UIEdgeInsets inset) {
        proposedHorizontalLockupSeparatorInset_ = inset;
    }

    const Ref<Text::StackView>& textStackView() const { return textStackView_; }
    const Ref<Artwork::Component>& artworkComponent() const { return artworkComponent_; }

    /// From the shelf that shows the row; a middle row elsewhere.
    RowPosition rowPosition() const { return rowPosition_; }
    UIView* customTopSeparatorView() const { return customTopSeparatorView_.get(); }
    UIView* customBottomSeparatorView() const { return customBottomSeparatorView_.get(); }

    Ref<Artwork::CachingContext> artworkCachingContext() const override { return artworkCachingContext_; }
    void setArtworkCachingContext(Ref<Artwork::CachingContext> context) override;
    const Ref<Text::Drawing::Cache>& textDrawingCache() const override { return textDrawingCache_; }
    void setTextDrawingCache(Ref<Text::Drawing::Cache> cache) override;

    /// While a preview of the row is open, its artwork is clipped live and it shows no separators.
    virtual void previewWillBegin();
    virtual void previewDidEnd();
    void contextActionsPreviewWillBegin() final { previewWillBegin(); }
    void contextActionsPreviewDidEnd() final { previewDidEnd(); }

    /// Lets go of the artwork that was asked for.
    void clearArtworkCatalogs();

    void applyLayoutAttributes(const UICollectionViewLayoutAttributes& attributes) override;
    void sorvane_inheritedLayoutInsetsDidChange() override;

protected:
    void init() override;
    void layoutSubviews() override;
    void traitCollectionDidChange(const std::optional<UITraitCollection>& previous) override;

    /// After the user's text size changed. A subclass styles its texts again here.
    virtual void handlePreferredContentSizeDidChangeNotification(const Notification&) {}

private:
    UIEdgeInsets editingAdjusted(UIEdgeInsets insets) const;
    void layOutHairlines(CGFloat leading, CGRect contentBounds, CGFloat scale);

    UIEdgeInsets artworkEdgeInsets_{4, 0, 4, 8};
    CGSize artworkSize_{40, 40};
    Artwork::Treatment artworkTreatment_;
    std::optional<Artwork::Placeholder> artworkPlaceholder_;
    std::optional<UIColor> artworkExplicitBackgroundColor_;
    Artwork::AccessoryStyle artworkAccessoryStyle_;
    Ref<MPArtworkCatalog> lockupArtworkCatalog_;
    bool isDisabled_ = false;
    bool allowsCustomBottomSeparator_ = false;
    bool allowsCustomTopSeparator_ = false;
    LeadingSeparatorAlignment leadingSeparatorAlignment_ = LeadingSeparatorAlignment::alignedWithArtwork;
    TrailingSeparatorAlignment trailingSeparatorAlignment_ = TrailingSeparatorAlignment::default_();
    const Ref<Text::StackView> textStackView_;
    const Ref<Artwork::Component> artworkComponent_;
    bool wantsCustomHandlingOfSeparatorInset_ = false;
    UIEdgeInsets proposedHorizontalLockupSeparatorInset_;
    std::optional<Artwork::Treatment> originalPreviewArtworkTreatment_;
    std::optional<UITableViewCellSeparatorStyle> originalPreviewSeparatorStyle_;
    Ref<Artwork::CachingContext> artworkCachingContext_;
    Ref<Text::Drawing::Cache> textDrawingCache_;
    Ref<UIView> customTopSeparatorView_;
    Ref<UIView> customBottomSeparatorView_;
    RowPosition rowPosition_ = RowPosition::middle;
    Ref<NotificationObserver> preferredContentSizeDidChangeObserver_;
};

} // namespace corvel
