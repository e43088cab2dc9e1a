#pragma once

#include <algorithm>
#include <limits>
#include <optional>

namespace platform {

/// A length in points. The y axis points down.
using CGFloat = double;

inline constexpr CGFloat greatestFiniteLength = std::numeric_limits<CGFloat>::max();

struct CGPoint {
    CGFloat x = 0;
    CGFloat y = 0;

    constexpr CGPoint operator+(CGPoint other) const { return {x + other.x, y + other.y}; }
    constexpr CGPoint operator-(CGPoint other) const { return {x - other.x, y - other.y}; }
    constexpr CGPoint operator*(CGFloat factor) const { return {x * factor, y * factor}; }
    CGFloat length() const;
    bool operator==(const CGPoint&) const = default;
};

struct CGSize {
    CGFloat width = 0;
    CGFloat height = 0;

    constexpr CGSize operator*(CGFloat factor) const { return {width * factor, height * factor}; }
    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }
    bool operator==(const CGSize&) const = default;
};

struct CGVector {
    CGFloat dx = 0;
    CGFloat dy = 0;

    bool operator==(const CGVector&) const = default;
};

struct UIOffset {
    CGFloat horizontal = 0;
    CGFloat vertical = 0;

    bool operator==(const UIOffset&) const = default;
};

struct UIEdgeInsets {
    CGFloat top = 0;
    CGFloat left = 0;
    CGFloat bottom = 0;
    CGFloat right = 0;

    static constexpr UIEdgeInsets all(CGFloat inset) { return {inset, inset, inset, inset}; }

    constexpr CGFloat horizontal() const { return left + right; }
    constexpr CGFloat vertical() const { return top + bottom; }

    constexpr UIEdgeInsets operator+(UIEdgeInsets other) const {
        return {top + other.top, left + other.left, bottom + other.bottom, right + other.right};
    }
    constexpr UIEdgeInsets operator-() const { return {-top, -left, -bottom, -right}; }
    constexpr UIEdgeInsets operator-(UIEdgeInsets other) const { return *this + -other; }
    bool operator==(const UIEdgeInsets&) const = default;
};

/// The accessors read a negative size as extending the other way from the origin.
struct CGRect {
    CGPoint origin;
    CGSize size;

    constexpr CGRect() = default;
    constexpr CGRect(CGPoint point, CGSize extent) : origin(point), size(extent) {}
    constexpr CGRect(CGFloat x, CGFloat y, CGFloat width, CGFloat height)
        : origin{x, y}, size{width, height} {}

    static constexpr CGRect fromEdges(CGFloat minX, CGFloat minY, CGFloat maxX, CGFloat maxY) {
        return {minX, minY, maxX - minX, maxY - minY};
    }
    static constexpr CGRect around(CGPoint center, CGSize size) {
        return {{center.x - size.width / 2, center.y - size.height / 2}, size};
    }

    constexpr CGFloat width() const { return size.width < 0 ? -size.width : size.width; }
    constexpr CGFloat height() const { return size.height < 0 ? -size.height : size.height; }
    constexpr CGFloat minX() const { return size.width < 0 ? origin.x + size.width : origin.x; }
    constexpr CGFloat minY() const { return size.height < 0 ? origin.y + size.height : origin.y; }
    constexpr CGFloat maxX() const { return size.width < 0 ? origin.x : origin.x + size.width; }
    constexpr CGFloat maxY() const { return size.height < 0 ? origin.y : origin.y + size.height; }
    constexpr CGFloat midX() const { return origin.x + size.width / 2; }
    constexpr CGFloat midY() const { return origin.y + size.height / 2; }
    constexpr CGPoint center() const { return {midX(), midY()}; }

    constexpr bool isEmpty() const { return !(width() > 0 && height() > 0); }
    bool isFinite() const;
    constexpr CGRect standardized() const { return {minX(), minY(), width(), height()}; }

    constexpr CGRect offsetBy(CGFloat dx, CGFloat dy) const { return {origin + CGPoint{dx, dy}, size}; }
    constexpr CGRect inset(UIEdgeInsets insets) const {
        return {origin.x + insets.left, origin.y + insets.top, size.width - insets.horizontal(),
                size.height - insets.vertical()};
    }

    /// Shrinks each side, stopping at nothing. Negative amounts enlarge.
    CGRect insetBy(CGFloat dx, CGFloat dy) const;

    /// The minimum edges are inside, the maximum edges outside.
    constexpr bool contains(CGPoint point) const {
        return point.x >= minX() && point.x < maxX() && point.y >= minY() && point.y < maxY();
    }
    constexpr bool contains(const CGRect& other) const {
        return other.minX() >= minX() && other.maxX() <= maxX() && other.minY() >= minY() &&
               other.maxY() <= maxY();
    }
    bool intersects(const CGRect& other) const { return !intersection(other).isEmpty(); }

    /// The zero rectangle when they share no area.
    CGRect intersection(const CGRect& other) const;

    /// The smallest rectangle around both. An empty rectangle adds nothing.
    CGRect united(const CGRect& other) const;

    /// The smallest rectangle around this one whose edges lie on the pixels of `scale`.
    CGRect integral(CGFloat scale = 1) const;

    bool operator==(const CGRect&) const = default;
};

/// Maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty). The default is the identity.
struct CGAffineTransform {
    CGFloat a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr CGAffineTransform identity() { return {}; }
    static constexpr CGAffineTransform translation(CGFloat x, CGFloat y) { return {1, 0, 0, 1, x, y}; }
    static constexpr CGAffineTransform scale(CGFloat x, CGFloat y) { return {x, 0, 0, y, 0, 0}; }

    /// A positive angle, in radians, turns clockwise on screen.
    static CGAffineTransform rotation(CGFloat angle);

    /// This transform, followed by `next`.
    CGAffineTransform concatenating(const CGAffineTransform& next) const;

    /// The translation or the scale, followed by this transform.
    CGAffineTransform translatedBy(CGFloat x, CGFloat y) const {
        return translation(x, y).concatenating(*this);
    }
    CGAffineTransform scaledBy(CGFloat x, CGFloat y) const { return scale(x, y).concatenating(*this); }

    /// None if the transform flattens the plane.
    std::optional<CGAffineTransform> inverted() const;

    constexpr CGPoint apply(CGPoint p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The smallest rectangle around the transformed corners.
    CGRect apply(const CGRect& rect) const;

    bool isIdentity() const { return *this == CGAffineTransform{}; }
    bool isAxisAligned() const { return b == 0 && c == 0; }
    bool operator==(const CGAffineTransform&) const = default;
};

CGFloat roundToScale(CGFloat length, CGFloat scale);

/// Rounds up to a pixel, forgiving an excess that is only floating-point noise.
CGFloat ceilToScale(CGFloat length, CGFloat scale);

// The centring functions keep the size and put the origin on a pixel. A scale of 0 is the screen's.
CGRect UIRectCenteredXInRectScale(CGRect rect, CGRect container, CGFloat scale);
CGRect UIRectCenteredYInRectScale(CGRect rect, CGRect container, CGFloat scale);
CGRect UIRectCenteredIntegralRect(CGRect rect, CGRect container);

/// Moves the origin to the nearest pixel and rounds the size up to whole pixels.
CGRect UIRectIntegralWithScale(CGRect rect, CGFloat scale);

} // namespace platform
