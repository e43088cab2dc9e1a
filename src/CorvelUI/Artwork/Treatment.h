#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Graphics/Geometry.h"

namespace corvel::Artwork {

/// How the corners of a piece of artwork are shaped. An overlay form paints the background colour over what
/// lies outside the shape, which costs nothing to composite; a live form has the layer clip, which also works
/// over a backdrop that changes.
class Treatment {
public:
    enum class Kind {
        overlayRoundedCorners,
        liveRoundedCorners,
        default_,
        overlayArtistCircle,
        liveArtistCircle
    };

    constexpr Treatment() = default;

    static constexpr Treatment overlayRoundedCorners(CGFloat radius) {
        return {Kind::overlayRoundedCorners, radius};
    }
    static constexpr Treatment liveRoundedCorners(CGFloat radius) {
        return {Kind::liveRoundedCorners, radius};
    }
    static constexpr Treatment default_() { return {}; }
    static constexpr Treatment overlayArtistCircle() { return {Kind::overlayArtistCircle, 0}; }
    static constexpr Treatment liveArtistCircle() { return {Kind::liveArtistCircle, 0}; }

    Kind kind() const { return kind_; }
    /// Only the two rounded-corner kinds have one.
    CGFloat radius() const { return radius_; }

    bool isRoundedCorners() const;
    bool isArtistCircle() const;

    /// The form that clips the layer itself, used while the artwork is highlighted.
    Treatment liveEquivalent() const;

    /// Radii are equal when approximately so; an overlay form never equals a live one.
    bool operator==(const Treatment& other) const;
    long hashValue() const;

private:
    constexpr Treatment(Kind kind, CGFloat radius) : kind_(kind), radius_(radius) {}

    Kind kind_ = Kind::default_;
    CGFloat radius_ = 0;
};

} // namespace corvel::Artwork
