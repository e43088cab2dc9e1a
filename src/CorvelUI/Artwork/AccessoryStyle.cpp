/*
 * Describes, for one badge kind, what a view must draw: size, corners, ring, shadow and the
 * catalog that supplies the picture. The built-in kinds paint a tinted glyph on a white disc and
 * wrap it in a catalog; they carry a shadow and no ring. A custom kind hands on its owner's
 * catalog and carries a ring and rounded corners instead. The view that holds the style makes the
 * views and asks the catalog for the image.
 */
#include "CorvelUI/Artwork/AccessoryStyle.h"

#include "CorvelUI/Utilities/Geometry/Rounding.h"
#include "CorvelUI/Utilities/Views/Colors.h"
#include "CorvelUI/Utilities/Views/Images.h"
#include "Platform/Graphics/CGContext.h"
#include "Platform/UI/Application/UIScreen.h"

namespace corvel::Artwork {
namespace {

constexpr CGFloat customCornerRadius = 3;
/// The badge is a disc: a rounded rectangle whose corners meet.
constexpr CGFloat badgeDiscRadius = 14;
constexpr Shadow badgeShadow{.color = UIColor::black(), .opacity = 0.2, .radius = 3, .offset = {0, 3}};

Ref<UIImage> accessoryBadgeImage(const UIImage& glyph, UIColor tintColor) {
    const Ref<UIImage> background = stretchableImage(UIColor::white(), badgeDiscRadius);
    const CGFloat scale = UIScreen::main().scale();
    const CGRect rect{{}, AccessoryStyle::badgeSize};
    return UIImage::render(rect.size, scale, [&](CGContext& context) {
        context.draw(*background, rect);
        // Paints the glyph only where the disc already is, so the area outside the disc stays
        // transparent.
        context.setBlendMode(CGBlendMode::sourceAtop);
        // Rounded down to whole pixels: a glyph 13 points wide starts at 14 - 6.5 = 7.5, which
        // stands at scale 2 and becomes 7 at scale 1.
        const CGPoint origin{floorValue(rect.midX() - glyph.size().width / 2, scale),
                             floorValue(rect.midY() - glyph.size().height / 2, scale)};
        context.draw(*applying(glyph, tintColor), origin);
    });
}

} // namespace

const Ref<UIImage>& accessoryLockImage() {
    // Drawn on the first call, at the main screen's scale of that moment.
    static const Ref<UIImage> image =
        accessoryBadgeImage(*requiredImage("Artwork-Accessory-Lock"), decimalColor(142, 142, 147));
    return image;
}

const Ref<UIImage>& accessoryCheckmarkImage() {
    static const Ref<UIImage> image =
        accessoryBadgeImage(*requiredImage("Artwork-Accessory-Checkmark"), decimalColor(75, 217, 100));
    return image;
}

AccessoryStyle AccessoryStyle::custom(Ref<MPArtworkCatalog> artworkCatalog) {
    AccessoryStyle style(Kind::custom);
    style.customCatalog_ = std::move(artworkCatalog);
    return style;
}

Ref<MPArtworkCatalog> AccessoryStyle::artworkCatalog() const {
    switch (kind_) {
    case Kind::none:
        return nullptr;
    case Kind::lock:
        return MPArtworkCatalog::staticArtworkCatalogWithImage(accessoryLockImage());
    case Kind::verified:
        return MPArtworkCatalog::staticArtworkCatalogWithImage(accessoryCheckmarkImage());
    case Kind::custom:
        return customCatalog_;
    }
    return nullptr;
}

CGSize AccessoryStyle::size() const {
    return kind_ == Kind::none ? CGSize() : badgeSize;
}

std::optional<CGFloat> AccessoryStyle::cornerRadius() const {
    return kind_ == Kind::custom ? std::optional(customCornerRadius) : std::nullopt;
}

CGFloat AccessoryStyle::strokeWidth(CGFloat displayScale) const {
    // At scale 3 this is 2 / 3 of a point. A scale of 0 counts as 1, which avoids a division by
    // zero.
    return kind_ == Kind::custom ? 2 / std::max<CGFloat>(displayScale, 1) : 0;
}

std::optional<UIColor> AccessoryStyle::strokeColor() const {
    return kind_ == Kind::custom ? std::optional(UIColor::white()) : std::nullopt;
}

std::optional<Shadow> AccessoryStyle::shadow() const {
    return kind_ == Kind::lock || kind_ == Kind::verified ? std::optional(badgeShadow) : std::nullopt;
}

std::optional<CGPath> AccessoryStyle::shadowPath(CGRect rect) const {
    if (kind_ == Kind::none)
        return std::nullopt;
    return CGPath::oval(rect);
}

bool AccessoryStyle::operator==(const AccessoryStyle& other) const {
    // Built-in badges compare by kind alone, so their new catalog on each call does not make them
    // differ.
    if (kind_ != Kind::custom || other.kind_ != Kind::custom)
        return kind_ == other.kind_;
    // Two null catalogs are equal, and a null catalog never equals a real one; neither case
    // reaches the visual comparison.
    return customCatalog_ == other.customCatalog_ ||
           (customCatalog_ && other.customCatalog_ &&
            other.customCatalog_->isArtworkVisuallyIdenticalToCatalog(*customCatalog_));
}

} // namespace corvel::Artwork
