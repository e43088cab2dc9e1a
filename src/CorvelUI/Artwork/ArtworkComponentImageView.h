#pragma once

#include "CorvelUI/Artwork/AccessoryStyle.h"
#include "Platform/UI/Controls/UIImageView.h"

namespace corvel::Artwork {
class Component;
}

namespace corvel {

/// The image view that an artwork component drives. It draws the component's badge at its bottom trailing
/// corner, in a ring or with a shadow, and passes its highlight on to the component. The badge and its ring
/// are siblings of the view, above it in its superview, so that they are not clipped with the artwork.
class ArtworkComponentImageView : public UIImageView {
public:
    using UIImageView::UIImageView;

    WeakRef<Artwork::Component> artworkComponent() const { return artworkComponent_; }
    void setArtworkComponent(WeakRef<Artwork::Component> component) {
        artworkComponent_ = std::move(component);
    }

    const Artwork::AccessoryStyle& accessoryStyle() const { return accessoryStyle_; }
    void setAccessoryStyle(const Artwork::AccessoryStyle& style);

    /// Where the badge's image was last asked for. Only an answer from this catalog reaches the badge.
    const Ref<MPArtworkCatalog>& accessoryArtworkCatalog() const { return accessoryArtworkCatalog_; }
    void setAccessoryArtworkCatalog(Ref<MPArtworkCatalog> catalog) {
        accessoryArtworkCatalog_ = std::move(catalog);
    }
    const Ref<UIImageView>& accessoryImageView() const { return accessoryImageView_; }
    const Ref<UIView>& accessoryStrokeView() const { return accessoryStrokeView_; }

    virtual void layoutAccessoryImageView();
    virtual void layoutAccessoryStrokeView();

    void setFrame(CGRect frame) override;
    void setHighlighted(bool highlighted) override;

protected:
    void didMoveToSuperview() override;
    void traitCollectionDidChange(const std::optional<UITraitCollection>& previous) override;

private:
    void setAccessoryImageView(Ref<UIImageView> view);
    void setAccessoryStrokeView(Ref<UIView> view);
    void configureBadge(UIImageView& badge, const Artwork::AccessoryStyle& style);
    Ref<UIView> configuredStrokeView(const Artwork::AccessoryStyle& style);
    void requestBadgeImage(const Ref<MPArtworkCatalog>& catalog);

    WeakRef<Artwork::Component> artworkComponent_;
    Ref<MPArtworkCatalog> accessoryArtworkCatalog_;
    Artwork::AccessoryStyle accessoryStyle_;
    Ref<UIImageView> accessoryImageView_;
    Ref<UIView> accessoryStrokeView_;
};

} // namespace corvel
