/*
 * Tells corner treatments apart by kind, and by radius only where the kind has one, and maps
 * overlay forms to their live forms.
 */
#include "CorvelUI/Artwork/Treatment.h"

#include "CorvelUI/Utilities/Geometry/Comparison.h"

#include <cmath>
#include <limits>

namespace corvel::Artwork {
namespace {

/// A radius that no integer can hold hashes as 0: equality, not the hash, tells such treatments apart.
long truncatedRadius(CGFloat radius) {
    constexpr auto limit = static_cast<CGFloat>(std::numeric_limits<long>::max());
    // Casting NaN, an infinity or a value beyond the range of long would be undefined, so these
    // are caught first.
    return std::isfinite(radius) && std::abs(radius) < limit ? static_cast<long>(std::trunc(radius)) : 0;
}

} // namespace

bool Treatment::isRoundedCorners() const {
    return kind_ == Kind::overlayRoundedCorners || kind_ == Kind::liveRoundedCorners;
}

bool Treatment::isArtistCircle() const {
    return kind_ == Kind::overlayArtistCircle || kind_ == Kind::liveArtistCircle;
}

Treatment Treatment::liveEquivalent() const {
    switch (kind_) {
    case Kind::overlayRoundedCorners:
        return liveRoundedCorners(radius_);
    case Kind::overlayArtistCircle:
        return liveArtistCircle();
    default:
        // Live forms and the default come back unchanged, so applying this twice gives the same as
        // once.
        return *this;
    }
}

bool Treatment::operator==(const Treatment& other) const {
    // The kinds already match here, so checking this one's kind covers both radii.
    return kind_ == other.kind_ && (!isRoundedCorners() || isApproximatelyEqual(radius_, other.radius_));
}

long Treatment::hashValue() const {
    switch (kind_) {
    case Kind::overlayRoundedCorners:
        // A radius of 8.5 truncates to 8 and gives 8 ^ 10 = 2, the same as an overlay circle; such
        // collisions are left to equality.
        return truncatedRadius(radius_) ^ 10;
    case Kind::liveRoundedCorners:
        return truncatedRadius(radius_) ^ 11;
    case Kind::default_:
        return 1;
    case Kind::overlayArtistCircle:
        return 2;
    case Kind::liveArtistCircle:
        return 3;
    }
    return 0;
}

} // namespace corvel::Artwork
