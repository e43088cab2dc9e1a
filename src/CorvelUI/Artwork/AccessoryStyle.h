#pragma once

#include "CorvelUI/Utilities/Views/ViewStyle.h"
#include "Platform/Graphics/CGPath.h"
#include "Platform/Media/Model/MPArtworkCatalog.h"

namespace corvel::Artwork {

/// The badge at the bottom trailing corner of a piece of artwork.
class AccessoryStyle {
public:
    enum class Kind { none, lock, verified, custom };

    static constexpr CGSize badgeSize{28, 28};

    AccessoryStyle() = default;
    static AccessoryStyle none() { return {}; }
    static AccessoryStyle lock() { return AccessoryStyle(Kind::lock); }
    static AccessoryStyle verified() { return AccessoryStyle(Kind::verified); }
    /// The catalog's picture, small and rounded, in a white ring.
    static AccessoryStyle custom(Ref<MPArtworkCatalog> artworkCatalog);

    Kind kind() const { return kind_; }

    /// Where the badge comes from. The built-in badges give a new catalog on each call.
    Ref<MPArtworkCatalog> artworkCatalog() const;
    CGSize size() const;
    std::optional<CGFloat> cornerRadius() const;
    /// A hairline of two pixels, or two points on a display coarser than one pixel to the point.
    CGFloat strokeWidth(CGFloat displayScale) const;
    std::optional<UIColor> strokeColor() const;
    std::optional<Shadow> shadow() const;
    std::optional<CGPath> shadowPath(CGRect rect) const;

    /// Custom styles are equal when their catalogs show the same artwork.
    bool operator==(const AccessoryStyle& other) const;

private:
    explicit AccessoryStyle(Kind kind) : kind_(kind) {}

    Kind kind_ = Kind::none;
    Ref<MPArtworkCatalog> customCatalog_;
};

/// The built-in badges: a glyph on a white disc, made once for the process.
const Ref<UIImage>& accessoryLockImage();
const Ref<UIImage>& accessoryCheckmarkImage();

} // namespace corvel::Artwork
