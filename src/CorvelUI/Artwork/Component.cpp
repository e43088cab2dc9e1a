/*
 * Loads one piece of artwork into an image view and lays it out. Setters record a change, drop
 * what it makes stale and call requiresContentsAndLayoutUpdateHandler; the owner is expected to
 * respond with updateContentsAndLayout(), which places the view, colours its background and asks
 * the catalog if needed. Answers come back through applyImage(), at once or later, and can ask for
 * another layout when the picture's shape is not the one last proposed. The
 * LoadingStatusCoordinator hears when loading begins and ends. Everything belongs on the main
 * thread.
 */
#include "CorvelUI/Artwork/Component.h"

#include "CorvelUI/Artwork/ArtworkComponentImageView.h"
#include "CorvelUI/Artwork/LoadingStatusCoordinator.h"
#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "CorvelUI/Utilities/Geometry/Rounding.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/RunLoop.h"

#include <fmt/format.h>

namespace corvel::Artwork {
namespace {

/// How far apart two aspect ratios may be and still count as the same shape.
constexpr CGFloat aspectTolerance = 0.1;

CGFloat aspectRatio(CGSize size) {
    return safeDivided(size.width, size.height);
}

bool areAspectRatiosClose(CGFloat a, CGFloat b) {
    // The difference is absolute: 1 and 1.08 are close, 1 and 1.2 are not.
    return std::abs(a - b) <= aspectTolerance;
}

void requireMainQueue() {
    if (!isMainThread())
        fatalError("Artwork components are used on the main thread only");
}

} // namespace

Component::Component() : Component(make<ArtworkComponentImageView>()) {}

Component::Component(Ref<UIImageView> imageView)
    : imageView_(std::move(imageView)), treatmentOverlayView_(make<UIImageView>()),
      fadeImageView_(make<UIImageView>()) {}

Component::~Component() {
    clearArtworkCatalogs(*imageView_);
    // A component destroyed in the middle of a load must still report its end.
    reportLoadingFinished();
}

void Component::init() {
    Object::init();
    requireMainQueue();
    imageView_->setClipsToBounds(true);

    fadeImageView_->setFrame(imageView_->bounds());
    fadeImageView_->setAutoresizingMask(UIViewAutoresizing::flexibleSize);
    fadeImageView_->setHidden(true);
    // Added before the treatment overlay, which therefore lies on top and shapes the fading
    // picture too.
    imageView_->addSubview(fadeImageView_);

    treatmentOverlayView_->setFrame(imageView_->bounds());
    treatmentOverlayView_->setAutoresizingMask(UIViewAutoresizing::flexibleSize);
    imageView_->addSubview(treatmentOverlayView_);

    if (auto* const artworkImageView = dynamic_cast<ArtworkComponentImageView*>(imageView_.get())) {
        // Weak, because the component owns the image view and a strong reference back would keep
        // both alive.
        artworkImageView->setArtworkComponent(weak(this));
    } else {
        fmt::print("\"Warning: using a custom UIImageView for {} makes the `accessoryStyle` unsupported\"\n",
                   className());
    }
    updateContentMode(nullptr);
}

void Component::requireContentsAndLayoutUpdate() const {
    // Held in a local, so that the handler may be replaced while it runs.
    if (const Block handler = requiresContentsAndLayoutUpdateHandler)
        handler();
}

// MARK: Properties

void Component::setCatalog(Ref<MPArtworkCatalog> catalog) {
    const Ref<MPArtworkCatalog> old = std::exchange(catalog_, catalog);
    if (!catalog) {
        if (!old)
            return;
        internalCatalog_ = nullptr;
    } else {
        // Artwork that looks the same keeps its image and its running request: catalog_ takes the
        // new catalog, while internalCatalog_ stays with the old one.
        const bool isChanged = !old || !old->isArtworkVisuallyIdenticalToCatalog(*catalog);
        catalog->setDestinationScale(safeDisplayScale(imageView_->traitCollection()));
        if (!isChanged)
            return;
        catalog->setRenderHint(catalog->renderHint() | MPArtworkCatalog::renderHintRadiosity);
        internalCatalog_ = catalog;
    }
    resetImageState();
    requireContentsAndLayoutUpdate();
}

void Component::setIdealSize(CGSize size) {
    if (isApproximatelyEqual(std::exchange(idealSize_, size), size))
        return;
    if (internalCatalog_)
        internalCatalog_->setFittingSize(size);
    // The placeholder's image is asked for at the ideal size, so it must be applied again.
    appliedEmptyState_ = false;
    requireContentsAndLayoutUpdate();
}

void Component::setPlaceholder(std::optional<Placeholder> placeholder) {
    // The argument has been moved from, so the old value is compared with the member, which
    // already holds the new one.
    if (std::exchange(placeholder_, std::move(placeholder)) == placeholder_)
        return;
    appliedEmptyState_ = false;
    isBackgroundColorConfigured_ = false;
    requireContentsAndLayoutUpdate();
}

void Component::setImageViewContentMode(UIViewContentMode mode) {
    if (std::exchange(imageViewContentMode_, mode) != mode)
        updateContentMode(imageView_->image().get());
}

void Component::setExplicitBackgroundColor(std::optional<UIColor> color) {
    explicitBackgroundColor_ = color;
    requireContentsAndLayoutUpdate();
}

AccessoryStyle Component::accessoryStyle() const {
    const auto* const artworkImageView = dynamic_cast<const ArtworkComponentImageView*>(imageView_.get());
    return artworkImageView ? artworkImageView->accessoryStyle() : AccessoryStyle::none();
}

void Component::setAccessoryStyle(const AccessoryStyle& style) {
    if (auto* const artworkImageView = dynamic_cast<ArtworkComponentImageView*>(imageView_.get()))
        artworkImageView->setAccessoryStyle(style);
}

void Component::resetImageState() {
    // needsRequest() takes the catalog tied to the image view as the last one asked, so untying it
    // makes the next pass ask again. The old picture stays until request() clears it.
    clearArtworkCatalogs(*imageView_);
    isBackgroundColorConfigured_ = false;
    didUpdateWithImageFromConfigurationBlock_ = false;
    hasActualImage_ = false;
    isBestImageRepresentation_ = true;
}

void Component::updateContentMode(const UIImage* image) {
    requireMainQueue();
    UIViewContentMode mode = imageViewContentMode_;
    // Fitting a picture of nearly the right shape would leave thin bars. One of 100 by 95 in an
    // ideal square differs by about 0.05, so it fills the view and loses a little at the edges.
    if (mode == UIViewContentMode::scaleAspectFit && image &&
        areAspectRatiosClose(aspectRatio(idealSize_), aspectRatio(image->size())))
        mode = UIViewContentMode::scaleAspectFill;
    if (imageView_->contentMode() != mode)
        imageView_->setContentMode(mode);
}

// MARK: Layout

CGSize Component::proposeSize(std::optional<CGSize> proposed, CGFloat displayScale) {
    const CGSize size = proposed.value_or(idealSize_);
    const UIImage* const image = imageView_->image().get();
    // Without an image there is no shape to keep, and a side of zero would spoil the divisions
    // below.
    if (!image || image->size().width <= comparisonEpsilon || image->size().height <= comparisonEpsilon) {
        // Remembered for applyImage(), which asks for a new layout when the picture it shows needs
        // another ratio.
        lastProposedAspectRatio_ = aspectRatio(size);
        return size;
    }
    // Reads treatment_ and not the treatment in force, so a highlight does not change the size.
    if (treatment_.isArtistCircle()) {
        const CGFloat side = std::min(size.width, size.height);
        lastProposedAspectRatio_ = 1;
        return {side, side};
    }
    const CGSize imageSize = image->size();
    const CGFloat widthFactor = size.width / imageSize.width, heightFactor = size.height / imageSize.height;
    if (imageViewContentMode_ == UIViewContentMode::scaleAspectFit &&
        !areAspectRatiosClose(aspectRatio(idealSize_), aspectRatio(imageSize)) &&
        isNotApproximatelyEqual(widthFactor, heightFactor)) {
        // An image of 200 by 100 proposed 100 by 100 has the factors 0.5 and 1; the smaller one
        // gives 100 by 50, so the whole image fits.
        const CGFloat factor = std::min(widthFactor, heightFactor);
        lastProposedAspectRatio_ = aspectRatio(imageSize);
        return {floorValue(imageSize.width * factor, displayScale),
                floorValue(imageSize.height * factor, displayScale)};
    }
    lastProposedAspectRatio_ = aspectRatio(size);
    return size;
}

// Returns false when there is neither a catalog nor a placeholder, and the view is hidden. Calls
// may repeat: needsRequest() keeps a mere layout pass from loading again.
bool Component::updateContentsAndLayout(CGRect frame, CGFloat displayScale) {
    const Ref<MPArtworkCatalog> loaded = internalCatalog_;
    if (!loaded && !placeholder_) {
        imageView_->setFrame(frame);
        imageView_->setImage(nullptr);
        imageView_->setHidden(true);
        if (const Block handler = imageDidChangeHandler)
            handler();
        // Nothing more will arrive, so nobody may go on waiting for it.
        reportLoadingFinished();
        return false;
    }
    const CGFloat scale = safeDisplayScale(displayScale);
    if (isNotApproximatelyEqual(imageView_->frame(), frame))
        imageView_->setFrame(frame);
    // Follows setFrame(), as the foreground overlay takes its frame from the image view's bounds.
    updateTreatmentOverlay(frame.size, scale);
    configureBackgroundColor(loaded);
    if (needsRequest(loaded))
        request(loaded, scale);
    if (imageView_->isHidden())
        imageView_->setHidden(false);
    return true;
}

// Needs a catalog or a placeholder, which updateContentsAndLayout() ensures: without a catalog,
// placeholder_ is read unchecked.
void Component::configureBackgroundColor(const Ref<MPArtworkCatalog>& loaded) {
    if (explicitBackgroundColor_) {
        imageView_->setBackgroundColor(explicitBackgroundColor_);
        return;
    }
    // Done once for a catalog or placeholder; resetImageState() and setPlaceholder() clear the
    // flag.
    if (isBackgroundColorConfigured_)
        return;
    if (loaded) {
        _setDrawsAsBackdropOverlayWithBlendMode(*imageView_, _UIBackdropViewOverlayBlendMode::plain);
        const auto analysis = loaded->existingColorAnalysis();
        imageView_->setBackgroundColor(analysis ? analysis->backgroundColor : imageBackgroundColor_);
    } else if (placeholder_->kind() == Placeholder::Kind::backgroundColor) {
        imageView_->setBackgroundColor(placeholder_->color());
        _setDrawsAsBackdropOverlayWithBlendMode(
            *imageView_, placeholder_->blend().value_or(_UIBackdropViewOverlayBlendMode::plain));
    } else {
        imageView_->setBackgroundColor(UIColor::clear());
        _setDrawsAsBackdropOverlayWithBlendMode(*imageView_, _UIBackdropViewOverlayBlendMode::plain);
    }
    isBackgroundColorConfigured_ = true;
}

bool Component::needsRequest(const Ref<MPArtworkCatalog>& loaded) const {
    const Ref<MPArtworkCatalog> current = artworkCatalog(*imageView_);
    if (loaded)
        return current != loaded;
    // Without a catalog, one request is enough to untie the old one and show the placeholder;
    // appliedEmptyState_ remembers that it was made.
    return current || !appliedEmptyState_;
}

void Component::request(const Ref<MPArtworkCatalog>& loaded, CGFloat scale) {
    isLoading_ = true;
    LoadingStatusCoordinator::shared().artworkComponentDidBeginLoading(*this);
    imageView_->setImage(nullptr);
    // Set before applyImage(), whose call for a layout can lead straight back to needsRequest();
    // while false, it would start the same request again.
    appliedEmptyState_ = true;
    if (!loaded) {
        clearArtworkCatalogs(*imageView_);
        return applyImage(nullptr, true, scale);
    }
    // The catalog may answer inside setProgressiveDestination(). The flag makes applyImage() show
    // such an image without a fade, and restoring the earlier value keeps nested requests right.
    const bool wasApplying = std::exchange(isApplyingArtworkCatalogDestination_, true);
    loaded->setFittingSize(idealSize_);
    loaded->setDestinationScale(scale);
    loaded->setCacheIdentifier(cachingIdentifier_, cachingContext_);
    loaded->setProgressiveDestination(
        *imageView_, [self = weak(this), scale](Object&, Ref<UIImage> image, bool isBestRepresentation) {
            // An image that is not yet the best is shown all the same: the better one follows.
            if (const auto component = self.lock())
                component->applyImage(std::move(image), isBestRepresentation, scale);
        });
    isApplyingArtworkCatalogDestination_ = wasApplying;
    appliedEmptyState_ = false;
    // Nothing was at hand, so the view stays empty until the catalog answers, late or never. The owner
    // hears of it now: what it shows around the artwork (the glow of its colours) belongs to what was there.
    if (isLoading_)
        if (const Block handler = imageDidChangeHandler)
            handler();
}

void Component::applyImage(Ref<UIImage> image, bool isBestRepresentation, CGFloat scale) {
    requireMainQueue();
    didUpdateWithImageFromConfigurationBlock_ = true;
    Ref<UIImage> shown = image;
    // A missing image is replaced by the placeholder's, asked for in pixels: an ideal size of 50
    // by 50 at scale 2 asks for 100 by 100.
    if (!shown && placeholder_)
        shown = placeholder_->image({idealSize_.width * scale, idealSize_.height * scale});
    hasActualImage_ = image != nullptr;
    isBestImageRepresentation_ = isBestRepresentation;
    updateContentMode(image.get());

    if (shown) {
        // Only a real image that arrives after the request has returned fades in; a placeholder
        // appears at once.
        if (!isApplyingArtworkCatalogDestination_ && image)
            crossFade(shown);
        else
            imageView_->setImage(shown);
        const CGFloat shownRatio = aspectRatio(shown->size()), idealRatio = aspectRatio(idealSize_);
        // The ratio a layout should have: the ideal one if the shapes are close, otherwise the
        // picture's. A picture of 200 by 100 after a square proposal gives 2 against 1, so a new
        // layout is asked for.
        const CGFloat expected = areAspectRatiosClose(shownRatio, idealRatio) ? idealRatio : shownRatio;
        if (isNotApproximatelyEqual(lastProposedAspectRatio_, expected))
            requireContentsAndLayoutUpdate();
    }
    if (const Block handler = imageDidChangeHandler)
        handler();
    reportLoadingFinished();
}

void Component::reportLoadingFinished() {
    // The first answer ends the load. A better image that follows finds the flag cleared and
    // reports nothing.
    if (std::exchange(isLoading_, false))
        LoadingStatusCoordinator::shared().artworkComponentDidFinishLoading(*this);
}

} // namespace corvel::Artwork
