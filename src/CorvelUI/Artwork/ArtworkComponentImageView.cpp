/*
 * Keeps a badge and its ring next to the artwork view and in step with the style, the frame, the
 * superview and the display scale. A new style reuses or makes the two views, puts them in the
 * superview and asks the style's catalog for a picture; the badge is placed when the picture
 * arrives and again when the frame changes. As the two are siblings and not subviews, their frames
 * are in superview coordinates, and they must be inserted, moved and removed by hand.
 */
#include "CorvelUI/Artwork/ArtworkComponentImageView.h"

#include "CorvelUI/Artwork/Component.h"
#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "CorvelUI/Utilities/Geometry/Rounding.h"
#include "CorvelUI/Utilities/Views/ViewStyle.h"

namespace corvel {
namespace {

/// How far the badge sits inside the artwork's bottom trailing corner.
constexpr CGFloat badgeInset = 5;

/// `rect` mirrored about the middle of `frame`, both in the same coordinates.
CGRect mirroredWithin(CGRect rect, UIUserInterfaceLayoutDirection direction, CGRect frame) {
    // With the artwork from x 100 to 200, a badge from 167 to 195 moves to 100 + 200 - 195 = 105,
    // which keeps its 5 points from the edge.
    if (direction == UIUserInterfaceLayoutDirection::rightToLeft)
        rect.origin.x = frame.minX() + frame.maxX() - rect.maxX();
    return rect;
}

/// The badge's natural size, shrunk to a third of the artwork's longer side.
CGSize badgeSize(CGSize natural, CGRect frame) {
    const CGFloat longest = std::max(natural.width, natural.height);
    const CGFloat limit = std::max(frame.width(), frame.height()) / 3;
    // A natural size of zero returns here, so the divisions below do not meet it. A 28 point badge
    // keeps its size on artwork of 84 points or more and becomes 20 by 20 on artwork of 60.
    if (limit >= longest)
        return natural;
    if (isApproximatelyEqual(longest, natural.width))
        return {limit, natural.height / natural.width * limit};
    return {natural.width / natural.height * limit, limit};
}

} // namespace

void ArtworkComponentImageView::setAccessoryStyle(const Artwork::AccessoryStyle& style) {
    // Equal custom styles may hold different catalogs with the same artwork; the badge then stays
    // with the one it already asked.
    if (style == accessoryStyle_)
        return;
    accessoryStyle_ = style;
    const Ref<MPArtworkCatalog> catalog = style.artworkCatalog();
    // Replaced before the new request, so that a late answer from the previous catalog is dropped.
    accessoryArtworkCatalog_ = catalog;
    if (!catalog)
        return setAccessoryImageView(nullptr);

    const Ref<UIImageView> badge = accessoryImageView_ ? accessoryImageView_ : make<UIImageView>();
    configureBadge(*badge, style);
    // Goes before setAccessoryImageView(): when the badge is new, the ring is only stored here and
    // is inserted there together with the badge.
    setAccessoryStrokeView(configuredStrokeView(style));
    if (const auto shadow = style.shadow()) {
        // A new badge still has empty bounds; layoutAccessoryImageView() sets the path and the
        // shadow again once the picture has arrived.
        badge->layer().setShadowPath(style.shadowPath(badge->bounds()));
        setShadow(*badge, *shadow);
    }
    setAccessoryImageView(badge);
    // Uses accessoryImageView_ as the destination, so the badge must be set by now.
    requestBadgeImage(catalog);
}

void ArtworkComponentImageView::configureBadge(UIImageView& badge, const Artwork::AccessoryStyle& style) {
    // A reused badge still has the last style's picture and shadow, so both are taken away first.
    badge.setImage(nullptr);
    badge.layer().setShadowOpacity(0);
    const auto radius = style.cornerRadius();
    // Clipping rounds a custom picture's corners, but it would also cut off the shadow of a
    // built-in badge, which has no radius and stays unclipped.
    badge.setClipsToBounds(radius.has_value());
    badge.layer().setCornerCurve(radius ? CALayerCornerCurve::continuous : CALayerCornerCurve::circular);
    setCornerRadius(badge, radius.value_or(0));
}

Ref<UIView> ArtworkComponentImageView::configuredStrokeView(const Artwork::AccessoryStyle& style) {
    const CGFloat width = style.strokeWidth(safeDisplayScale(traitCollection()));
    const auto color = style.strokeColor();
    if (!color || width <= 0)
        return nullptr;
    const Ref<UIView> stroke = accessoryStrokeView_ ? accessoryStrokeView_ : make<UIView>();
    stroke->setBackgroundColor(color);
    const auto radius = style.cornerRadius();
    stroke->setClipsToBounds(radius.has_value());
    stroke->layer().setCornerCurve(radius ? CALayerCornerCurve::continuous : CALayerCornerCurve::circular);
    // The ring is a filled view behind the badge. Its radius is larger by its own width, so that
    // both curves share a centre: 1 + 3 = 4 at scale 2.
    setCornerRadius(*stroke, radius ? width + *radius : 0);
    return stroke;
}

void ArtworkComponentImageView::requestBadgeImage(const Ref<MPArtworkCatalog>& catalog) {
    catalog->setFittingSize(Artwork::AccessoryStyle::badgeSize);
    catalog->setDestinationScale(safeDisplayScale(traitCollection()));
    const auto view = weak(this);
    const WeakRef<MPArtworkCatalog> requested = catalog;
    catalog->setDestination(*accessoryImageView_, [view, requested](Object& destination, Ref<UIImage> image) {
        const auto self = view.lock();
        auto* const badge = dynamic_cast<UIImageView*>(&destination);
        const auto catalog = requested.lock();
        // The catalog may have been replaced while the image loaded; such an answer must not reach
        // the badge.
        if (!self || !badge || !catalog || self->accessoryArtworkCatalog_ != catalog)
            return;
        if (!image)
            return self->setAccessoryImageView(nullptr);
        badge->setImage(std::move(image));
        self->layoutAccessoryImageView();
    });
}

// MARK: Moving the badge with the view

void ArtworkComponentImageView::setAccessoryImageView(Ref<UIImageView> view) {
    if (view == accessoryImageView_)
        return;
    if (accessoryImageView_)
        accessoryImageView_->removeFromSuperview();
    accessoryImageView_ = std::move(view);
    if (!accessoryImageView_) {
        // The ring leaves the superview but stays in accessoryStrokeView_, where
        // configuredStrokeView() can take it up again.
        if (accessoryStrokeView_)
            accessoryStrokeView_->removeFromSuperview();
        return;
    }
    // Without a superview the views are only stored, and didMoveToSuperview() inserts them later.
    if (UIView* const parent = superview()) {
        parent->addSubview(accessoryImageView_);
        if (accessoryStrokeView_)
            parent->insertSubviewBelow(accessoryStrokeView_, *accessoryImageView_);
    }
}

void ArtworkComponentImageView::setAccessoryStrokeView(Ref<UIView> view) {
    if (view == accessoryStrokeView_)
        return;
    if (accessoryStrokeView_)
        accessoryStrokeView_->removeFromSuperview();
    accessoryStrokeView_ = std::move(view);
    if (accessoryStrokeView_ && accessoryImageView_) {
        if (UIView* const parent = accessoryImageView_->superview())
            parent->insertSubviewBelow(accessoryStrokeView_, *accessoryImageView_);
    }
}

void ArtworkComponentImageView::didMoveToSuperview() {
    UIImageView::didMoveToSuperview();
    UIView* const parent = superview();
    if (parent && accessoryImageView_) {
        parent->insertSubviewAbove(accessoryImageView_, *this);
        if (accessoryStrokeView_)
            parent->insertSubviewBelow(accessoryStrokeView_, *accessoryImageView_);
        return;
    }
    // The view has left its superview, and its siblings would stay behind on their own.
    if (accessoryImageView_)
        accessoryImageView_->removeFromSuperview();
    if (accessoryStrokeView_)
        accessoryStrokeView_->removeFromSuperview();
}

void ArtworkComponentImageView::setFrame(CGRect frame) {
    const CGRect previous = this->frame();
    UIImageView::setFrame(frame);
    // A move without a change of size counts too, as the badge is placed in superview coordinates.
    if (this->frame() != previous)
        layoutAccessoryImageView();
}

void ArtworkComponentImageView::traitCollectionDidChange(const std::optional<UITraitCollection>& previous) {
    UIImageView::traitCollectionDidChange(previous);
    if (!previous || safeDisplayScale(*previous) != safeDisplayScale(traitCollection()))
        layoutAccessoryStrokeView();
}

void ArtworkComponentImageView::setHighlighted(bool highlighted) {
    const bool before = isHighlighted();
    UIImageView::setHighlighted(highlighted);
    if (isHighlighted() == before)
        return;
    if (const auto component = artworkComponent_.lock())
        component->setHighlighted(isHighlighted());
}

// MARK: Placing

void ArtworkComponentImageView::layoutAccessoryImageView() {
    if (!accessoryImageView_)
        return;
    const CGRect artwork = frame();
    const CGSize natural = accessoryImageView_->sizeThatFits({});
    const CGSize size = badgeSize(natural, artwork);
    const CGRect corner{artwork.maxX() - size.width - badgeInset, artwork.maxY() - size.height - badgeInset,
                        size.width, size.height};
    // Mirrored within the artwork's own frame, which is where the badge is placed.
    accessoryImageView_->setFrame(mirroredWithin(corner, effectiveUserInterfaceLayoutDirection(), artwork));

    if (const auto path = accessoryStyle_.shadowPath(accessoryImageView_->bounds()))
        accessoryImageView_->layer().setShadowPath(path);
    if (const auto shadow = accessoryStyle_.shadow()) {
        // A badge shrunk from 28 to 20 has its shadow scaled by 20 / 28, about 0.71. A natural
        // width of zero leaves the factor at 1 and is not divided by.
        const CGFloat factor = size.width < natural.width ? size.width / natural.width : 1;
        setShadow(*accessoryImageView_, shadow->scaled(factor));
    }
    // Comes last, because the ring takes its frame from the badge's.
    layoutAccessoryStrokeView();
}

void ArtworkComponentImageView::layoutAccessoryStrokeView() {
    if (!accessoryImageView_ || !accessoryStrokeView_)
        return;
    const CGFloat width = accessoryStyle_.strokeWidth(safeDisplayScale(traitCollection()));
    // Negative insets enlarge the frame: a 28 point badge with a ring of 1 gets a view of 30
    // behind it.
    accessoryStrokeView_->setFrame(accessoryImageView_->frame().insetBy(-width, -width));
}

} // namespace corvel
