#pragma once

#include "CorvelUI/Artwork/AccessoryStyle.h"
#include "CorvelUI/Artwork/CachingContext.h"
#include "CorvelUI/Artwork/Placeholder.h"
#include "CorvelUI/Artwork/Treatment.h"
#include "Platform/UI/Controls/UIImageView.h"

namespace corvel::Artwork {

/// Shows one piece of artwork in one image view: asks the catalog for its image at the ideal size, shows the
/// placeholder meanwhile, shapes the corners and cross-fades what arrives.
///
/// It never lays itself out. Its owner places the image view in its own view tree and, in each layout pass,
/// asks `proposeSize` and then calls `updateContentsAndLayout` with the frame it chose; a change that needs
/// such a pass calls `requiresContentsAndLayoutUpdateHandler`. The owner owns the component, which owns its
/// image view. Main thread only.
class Component : public Object {
public:
    static constexpr bool isReleasedOnMainThread = true;

    /// Drives its own `ArtworkComponentImageView`, which can show a badge.
    Component();
    /// Drives `imageView`, which only an `ArtworkComponentImageView` lets show a badge.
    explicit Component(Ref<UIImageView> imageView);
    ~Component() override;

    /// Called when the owner should lay the artwork out again.
    Block requiresContentsAndLayoutUpdateHandler;
    /// Called after each attempt to show an image, and when the view is emptied.
    Block imageDidChangeHandler;

    const Ref<UIImageView>& imageView() const { return imageView_; }

    const Ref<CachingContext>& cachingContext() const { return cachingContext_; }
    void setCachingContext(Ref<CachingContext> context) { cachingContext_ = std::move(context); }
    const std::string& cachingIdentifier() const { return cachingIdentifier_; }
    void setCachingIdentifier(std::string identifier) { cachingIdentifier_ = std::move(identifier); }

    const Ref<MPArtworkCatalog>& catalog() const { return catalog_; }
    void setCatalog(Ref<MPArtworkCatalog> catalog);

    /// The size in points at which the image is asked for and the placeholder drawn.
    CGSize idealSize() const { return idealSize_; }
    void setIdealSize(CGSize size);

    const std::optional<Placeholder>& placeholder() const { return placeholder_; }
    void setPlaceholder(std::optional<Placeholder> placeholder);

    /// Aspect fit is refined per image: an image of about the ideal shape fills the view.
    UIViewContentMode imageViewContentMode() const { return imageViewContentMode_; }
    void setImageViewContentMode(UIViewContentMode mode);

    /// The view's background while the catalog knows no colour of its own.
    UIColor imageBackgroundColor() const { return imageBackgroundColor_; }
    void setImageBackgroundColor(UIColor color) { imageBackgroundColor_ = color; }
    /// Overrides every other choice of the view's background.
    const std::optional<UIColor>& explicitBackgroundColor() const { return explicitBackgroundColor_; }
    void setExplicitBackgroundColor(std::optional<UIColor> color);

    /// Whether the image shown came from the catalog, not from the placeholder.
    bool hasActualImage() const { return hasActualImage_; }
    /// Whether an image has been applied since the state was last reset, placeholder or not.
    bool didUpdateWithImageFromConfigurationBlock() const {
        return didUpdateWithImageFromConfigurationBlock_;
    }
    /// False while the catalog offers an image it has at hand in place of the one on its way.
    bool isBestImageRepresentation() const { return isBestImageRepresentation_; }

    AccessoryStyle accessoryStyle() const;
    void setAccessoryStyle(const AccessoryStyle& style);

    // MARK: Treatment

    /// What an overlay treatment paints outside the shape; white unless set.
    UIColor backgroundColor() const { return backgroundColor_.value_or(UIColor::white()); }
    void setBackgroundColor(std::optional<UIColor> color);

    const Treatment& treatment() const { return treatment_; }
    void setTreatment(const Treatment& treatment);
    /// The treatment in force: the live form of `treatment` while highlighted, if that is preferred.
    const Treatment& currentTreatment() const { return currentTreatment_; }

    /// A hairline around the shape of an overlay treatment.
    const std::optional<UIColor>& borderColor() const { return borderColor_; }
    void setBorderColor(std::optional<UIColor> color);

    bool isHighlighted() const { return isHighlighted_; }
    void setHighlighted(bool highlighted);
    bool prefersAutomaticHighlightTreatment() const { return prefersAutomaticHighlightTreatment_; }
    void setPrefersAutomaticHighlightTreatment(bool prefers);

    /// Laid over the image, under the treatment; none while clear.
    UIColor foregroundOverlayColor() const { return foregroundOverlayColor_; }
    void setForegroundOverlayColor(UIColor color);
    const Ref<UIView>& foregroundOverlayView() const { return foregroundOverlayView_; }

    /// Lies over the image and carries the overlay treatment; owners may put views of their own in it.
    const Ref<UIImageView>& _treatmentOverlayView() const { return treatmentOverlayView_; }
    const Ref<UIImageView>& _fadeImageView() const { return fadeImageView_; }
    /// Puts `view` into the image view directly below the treatment overlay, unless it is already somewhere
    /// inside the image view.
    void insertBelowTreatmentOverlay(const Ref<UIView>& view);

    // MARK: Layout

    /// The size the artwork takes within `size` (the ideal size when none): the image's own shape when it
    /// is shown whole and is not of the ideal shape, a square for a circle.
    CGSize proposeSize(std::optional<CGSize> size, CGFloat displayScale);

    /// Places the image view at `frame` and asks for the image if it is not already on its way. False, with
    /// the view hidden, when there is neither a catalog nor a placeholder.
    bool updateContentsAndLayout(CGRect frame, CGFloat displayScale);

    /// Forgets the image that was loaded, so that the next update asks again.
    void resetImageState();

protected:
    void init() override;

private:
    void requireContentsAndLayoutUpdate() const;
    void updateContentMode(const UIImage* image);
    void configureBackgroundColor(const Ref<MPArtworkCatalog>& loaded);
    bool needsRequest(const Ref<MPArtworkCatalog>& loaded) const;
    void request(const Ref<MPArtworkCatalog>& loaded, CGFloat scale);
    void applyImage(Ref<UIImage> image, bool isBestRepresentation, CGFloat scale);
    void reportLoadingFinished();

    // Treatment, overlays and fade.
    void updateCurrentTreatment();
    void updateTreatmentOverlay(CGSize size, CGFloat scale);
    void updateForegroundOverlay();
    void crossFade(Ref<UIImage> image);

    Ref<CachingContext> cachingContext_;
    std::string cachingIdentifier_;
    std::optional<UIColor> backgroundColor_;
    UIColor imageBackgroundColor_ = UIColor::clear();
    bool isHighlighted_ = false;
    /// What is loaded from; kept while the owner assigns catalogs of the same artwork.
    Ref<MPArtworkCatalog> internalCatalog_;
    Ref<MPArtworkCatalog> catalog_;
    CGSize idealSize_;
    const Ref<UIImageView> imageView_;
    UIViewContentMode imageViewContentMode_ = UIViewContentMode::scaleAspectFit;
    std::optional<Placeholder> placeholder_;
    bool prefersAutomaticHighlightTreatment_ = true;
    Treatment treatment_;
    Treatment currentTreatment_;
    std::optional<UIColor> borderColor_;
    std::optional<UIColor> explicitBackgroundColor_;
    const Ref<UIImageView> treatmentOverlayView_;
    const Ref<UIImageView> fadeImageView_;
    UIColor foregroundOverlayColor_ = UIColor::clear();
    Ref<UIView> foregroundOverlayView_;

    bool isBackgroundColorConfigured_ = false;
    bool didUpdateWithImageFromConfigurationBlock_ = false;
    bool hasActualImage_ = false;
    bool isBestImageRepresentation_ = true;
    bool appliedEmptyState_ = false;
    /// True while the catalog is being handed the image view: what it delivers meanwhile was at hand.
    bool isApplyingArtworkCatalogDestination_ = false;
    CGFloat lastProposedAspectRatio_ = 1;
    /// Between the report of a start and that of a finish to the coordinator.
    bool isLoading_ = false;
};

} // namespace corvel::Artwork
