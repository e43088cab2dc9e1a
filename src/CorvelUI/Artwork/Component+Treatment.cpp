/*
 * Gives the artwork its shape in one of two ways: a corner radius on the image view's layer, or an
 * image laid over it, painted in the background colour around a transparent hole. A change of
 * treatment or highlight settles which treatment is in force and asks the owner for an update;
 * updateTreatmentOverlay() then applies it, when size and scale are known. The tint and the fade
 * between pictures lie beneath the treatment overlay, so that they take the same shape.
 */
#include "CorvelUI/Artwork/Component.h"

#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "CorvelUI/Utilities/Geometry/Rounding.h"
#include "CorvelUI/Utilities/Views/ViewStyle.h"
#include "Platform/Graphics/CGContext.h"
#include "Platform/Graphics/ImageCache.h"

#include <bit>
#include <cmath>

namespace corvel::Artwork {
namespace {

/// How far a continuous corner of radius 1 reaches along each edge, a little beyond where the platform's
/// continuous curve begins, so that the stretched middle of an overlay never cuts into a corner.
constexpr CGFloat continuousCornerExtent = 1.528665;
constexpr TimeInterval crossFadeDuration = 0.2;

/// What an overlay image depends on; its size is not among it, as the overlay view stretches the image.
struct ImageCacheKey {
    Treatment treatment;
    CGFloat displayScale;
    std::optional<UIColor> borderColor;
    // Painted into the image around the hole, so another colour needs another image.
    UIColor backgroundColor;

    bool operator==(const ImageCacheKey& other) const {
        return isApproximatelyEqual(displayScale, other.displayScale) &&
               backgroundColor == other.backgroundColor && treatment == other.treatment &&
               borderColor == other.borderColor;
    }

    size_t hash() const {
        // Both zeros hash alike, as they compare alike.
        const auto scaleBits = displayScale == 0 ? 0 : std::bit_cast<uint64_t>(displayScale);
        return static_cast<size_t>(treatment.hashValue()) ^ scaleBits ^
               (borderColor ? borderColor->hash() : 0) ^ backgroundColor.hash();
    }
};

/// One pixel wide when there is a border, none otherwise.
StrokeStyle borderStroke(const std::optional<UIColor>& borderColor, CGFloat scale) {
    // Half a point at scale 2. The scale is a divisor, so it must not be zero.
    return {.color = borderColor.value_or(UIColor::clear()), .lineWidth = borderColor ? 1 / scale : 0};
}

/// Paints `background` over `square`, cuts `hole` out of it and outlines the hole.
void drawOverlay(CGContext& context, CGRect square, const CGPath& hole, UIColor background,
                 const StrokeStyle& stroke) {
    context.fill(square, background);
    {
        // Puts the blend mode back at the end of the block; otherwise the outline would be drawn
        // in clear mode and erase instead of paint.
        const CGContext::SavedState saved(context);
        context.setBlendMode(CGBlendMode::clear);
        context.fill(hole, UIColor::black());
    }
    if (stroke.lineWidth > comparisonEpsilon)
        context.stroke(hole, stroke);
}

/// A square with a rounded hole whose corners are its own corners, and whose middle point stretches.
Ref<UIImage> roundedCornerOverlay(UIColor background, std::optional<UIColor> borderColor, CGFloat scale,
                                  CGFloat radius) {
    const StrokeStyle stroke = borderStroke(borderColor, scale);
    // With radius 8, scale 2 and a border this is 8 * 1.528665 + 0.25 = 12.48, rounded up to 12.5.
    // The cap is then 13 and the square 27, which leaves one point between the caps to stretch.
    const CGFloat extent = ceilingValue(radius * continuousCornerExtent + stroke.lineWidth / 2, scale);
    const CGFloat cap = std::ceil(extent);
    const CGRect square{0, 0, 2 * cap + 1, 2 * cap + 1};
    // The outline is centred on the hole's edge, so half its width is kept free. At scale 2 an
    // inset of 0.25 lets the half point line run from 0 to 0.5, inside the image.
    const CGFloat inset = ceilingValue(stroke.lineWidth, scale) / 2;
    const CGPath hole = CGPath::roundedRect(square.insetBy(inset, inset), radius, CACornerMask::all,
                                            CALayerCornerCurve::continuous);
    const Ref<UIImage> image = UIImage::render(square.size, scale, [&](CGContext& context) {
        drawOverlay(context, square, hole, background, stroke);
    });
    return image ? image->resizableImageWithCapInsets({cap, cap, cap, cap}) : nullptr;
}

Ref<UIImage> circleOverlay(UIColor background, std::optional<UIColor> borderColor, CGFloat scale,
                           CGRect rect) {
    const StrokeStyle stroke = borderStroke(borderColor, scale);
    const CGFloat inset = ceilingValue(stroke.lineWidth, scale) / 2;
    const CGPath hole = CGPath::oval(rect.insetBy(inset, inset));
    return UIImage::render(rect.size, scale,
                           [&](CGContext& context) { drawOverlay(context, rect, hole, background, stroke); });
}

} // namespace

void Component::setBackgroundColor(std::optional<UIColor> color) {
    // Compares what backgroundColor() answers and not the stored optional, so a call that leaves
    // the colour in force unchanged asks for no update.
    const UIColor before = backgroundColor();
    backgroundColor_ = color;
    if (backgroundColor() != before)
        requireContentsAndLayoutUpdate();
}

void Component::setBorderColor(std::optional<UIColor> color) {
    borderColor_ = color;
    requireContentsAndLayoutUpdate();
}

void Component::setTreatment(const Treatment& treatment) {
    // std::exchange() stores the new value and gives back the old one for the comparison.
    if (std::exchange(treatment_, treatment) != treatment)
        updateCurrentTreatment();
}

void Component::setHighlighted(bool highlighted) {
    if (std::exchange(isHighlighted_, highlighted) != highlighted)
        updateCurrentTreatment();
}

void Component::setPrefersAutomaticHighlightTreatment(bool prefers) {
    if (std::exchange(prefersAutomaticHighlightTreatment_, prefers) != prefers)
        updateCurrentTreatment();
}

void Component::setForegroundOverlayColor(UIColor color) {
    if (std::exchange(foregroundOverlayColor_, color) != color)
        updateForegroundOverlay();
}

void Component::updateCurrentTreatment() {
    // A highlight swaps in the live equivalent only with the automatic preference. treatment_
    // itself stays as it was set, so it comes back into force when the highlight ends.
    const bool isLive = isHighlighted_ && prefersAutomaticHighlightTreatment_;
    const Treatment current = isLive ? treatment_.liveEquivalent() : treatment_;
    // A highlight without that preference ends here, as the treatment in force is the same.
    if (std::exchange(currentTreatment_, current) == current)
        return;
    const bool isLiveRoundedCorners = current.kind() == Treatment::Kind::liveRoundedCorners;
    imageView_->layer().setCornerCurve(isLiveRoundedCorners ? CALayerCornerCurve::continuous
                                                            : CALayerCornerCurve::circular);
    // A live circle also gets 0 here: its radius depends on the size and is set in
    // updateTreatmentOverlay().
    setCornerRadius(*imageView_, isLiveRoundedCorners ? current.radius() : 0);
    requireContentsAndLayoutUpdate();
}

void Component::updateTreatmentOverlay(CGSize size, CGFloat scale) {
    const ImageCacheKey key{currentTreatment_, scale, borderColor_, backgroundColor()};
    switch (currentTreatment_.kind()) {
    case Treatment::Kind::overlayRoundedCorners:
        treatmentOverlayView_->setImage(_cachedImageForKey(key, [&] {
            return roundedCornerOverlay(key.backgroundColor, borderColor_, scale, currentTreatment_.radius());
        }));
        break;
    case Treatment::Kind::overlayArtistCircle: {
        const CGRect rect{{}, size};
        // An empty size has nothing to draw. It must not reach the cache either: the key holds no
        // size, so a later, larger layout would find the empty result.
        treatmentOverlayView_->setImage(rect.isEmpty() ? nullptr : _cachedImageForKey(key, [&] {
            return circleOverlay(key.backgroundColor, borderColor_, scale, rect);
        }));
        break;
    }
    case Treatment::Kind::liveArtistCircle:
        // A circle is a quarter circle at each corner.
        imageView_->layer().setCornerCurve(CALayerCornerCurve::circular);
        // Half the shorter side, so 40 for an area of 120 by 80, and never negative.
        setCornerRadius(*imageView_, std::max<CGFloat>(0, std::min(size.width, size.height) * 0.5));
        break;
    case Treatment::Kind::liveRoundedCorners:
    case Treatment::Kind::default_:
        // Removes an overlay left by an earlier treatment; live rounded corners already have their
        // radius from updateCurrentTreatment().
        treatmentOverlayView_->setImage(nullptr);
        break;
    }
    // This view is given no autoresizing mask, so it has to follow the image view's bounds here.
    if (foregroundOverlayView_)
        foregroundOverlayView_->setFrame(imageView_->bounds());
}

void Component::insertBelowTreatmentOverlay(const Ref<UIView>& view) {
    // A view already inside keeps its place. Others go under the overlay, which must stay on top
    // to cut them to shape.
    if (!view->isDescendantOfView(*imageView_))
        imageView_->insertSubviewBelow(view, *treatmentOverlayView_);
}

void Component::updateForegroundOverlay() {
    if (foregroundOverlayColor_.alpha > 0) {
        if (!foregroundOverlayView_) {
            foregroundOverlayView_ = make<UIView>(imageView_->bounds());
            foregroundOverlayView_->setUserInteractionEnabled(false);
            imageView_->insertSubviewBelow(foregroundOverlayView_, *treatmentOverlayView_);
        }
        foregroundOverlayView_->setBackgroundColor(foregroundOverlayColor_);
    } else if (foregroundOverlayView_) {
        // A fully transparent colour needs no view. The member is cleared first, and the returned
        // reference keeps the view alive for the removal.
        std::exchange(foregroundOverlayView_, nullptr)->removeFromSuperview();
    }
}

void Component::crossFade(Ref<UIImage> image) {
    const Ref<UIImage> replaced = imageView_->image();
    // The old picture moves to the fade view, which lies above the image view's own picture,
    // before the new one is set; fading it out then reveals the new one.
    fadeImageView_->setImage(replaced);
    // Without an old picture, the fade starts from the plain background colour.
    fadeImageView_->setBackgroundColor(replaced ? std::nullopt : imageView_->backgroundColor());
    fadeImageView_->setAlpha(1);
    fadeImageView_->setHidden(false);
    imageView_->setImage(std::move(image));
    // Keeps the component and its views alive until the completion block has run.
    const Ref<Component> self = retained(this);
    UIView::animate(
        crossFadeDuration, [self] { self->fadeImageView_->setAlpha(0); },
        [self](bool) {
            self->fadeImageView_->setImage(nullptr);
            self->fadeImageView_->setBackgroundColor(std::nullopt);
            self->fadeImageView_->setHidden(true);
        });
}

} // namespace corvel::Artwork
