/*
 * Implements the rectangle and transform arithmetic and the rounding to pixels. Rounding goes
 * through `roundToScale` and `ceilToScale`, which multiply by the scale, round, and divide again,
 * so results stay in points.
 */
#include "Platform/Graphics/Geometry.h"

#include "Platform/Graphics/DeviceProfile.h"

#include <cmath>

namespace platform {
namespace {

// In pixels: far above rounding errors, far below anything visible.
constexpr CGFloat pixelNoise = 1e-6;

// Zero, negative and NaN scales all fall back to the current profile's, so such results can change
// with the profile.
CGFloat usableScale(CGFloat scale) {
    return scale > pixelNoise ? scale : DeviceProfile::current()->screenScale;
}

} // namespace

CGFloat CGPoint::length() const {
    return std::hypot(x, y);
}

bool CGRect::isFinite() const {
    return std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(size.width) &&
           std::isfinite(size.height);
}

CGRect CGRect::insetBy(CGFloat dx, CGFloat dy) const {
    // Stopping at half the side leaves an empty rectangle at the centre: a width of 10 inset by 8
    // moves each edge by 5.
    dx = std::min(dx, width() / 2);
    dy = std::min(dy, height() / 2);
    return standardized().inset({dy, dx, dy, dx});
}

CGRect CGRect::intersection(const CGRect& other) const {
    const CGRect shared = fromEdges(std::max(minX(), other.minX()), std::max(minY(), other.minY()),
                                    std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY()));
    // Tests the raw size, because `CGRect::isEmpty` reads a negative width as an extent. Spans 0
    // to 10 and 20 to 30 give a width of -10, which is a gap.
    return shared.size.isEmpty() || other.isEmpty() ? CGRect() : shared;
}

CGRect CGRect::united(const CGRect& other) const {
    if (isEmpty() || other.isEmpty())
        return isEmpty() ? other : *this;
    return fromEdges(std::min(minX(), other.minX()), std::min(minY(), other.minY()),
                     std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY()));
}

CGRect CGRect::integral(CGFloat scale) const {
    // Negating around a ceiling gives a floor with the same tolerance: a left edge at 2.9999999
    // goes to 3, not 2.
    return fromEdges(-ceilToScale(-minX(), scale), -ceilToScale(-minY(), scale), ceilToScale(maxX(), scale),
                     ceilToScale(maxY(), scale));
}

CGAffineTransform CGAffineTransform::rotation(CGFloat angle) {
    // Quarter turns come out exact, which keeps turned views on the pixel grid.
    const auto cleaned = [](CGFloat value) { return std::abs(value) < 1e-12 ? 0 : value; };
    const CGFloat cosine = cleaned(std::cos(angle));
    const CGFloat sine = cleaned(std::sin(angle));
    return {cosine, sine, -sine, cosine, 0, 0};
}

CGAffineTransform CGAffineTransform::concatenating(const CGAffineTransform& next) const {
    // The offset is where this transform sends the origin, carried on through `next`. Order
    // matters: doubling and then moving by 10 takes 1 to 12, the reverse takes it to 22.
    const CGPoint offset = next.apply(CGPoint{tx, ty});
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            offset.x,
            offset.y};
}

std::optional<CGAffineTransform> CGAffineTransform::inverted() const {
    const CGFloat determinant = a * d - b * c;
    // Also refuses subnormal, infinite and NaN determinants, which would make the divisions below
    // meaningless.
    if (!std::isnormal(determinant))
        return std::nullopt;
    const CGAffineTransform linear{
        d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0};
    // The offset was added last, so it is taken off first, before the linear part is undone.
    return linear.translatedBy(-tx, -ty);
}

CGRect CGAffineTransform::apply(const CGRect& rect) const {
    // A negative scale gives a negative size, which `standardized` turns back.
    if (isAxisAligned())
        return CGRect(apply(rect.origin), {a * rect.size.width, d * rect.size.height}).standardized();
    // The centre maps to the centre, and the absolute terms add up to the full extent: a 10 × 10
    // square turned by 45° needs 14.14 each way.
    return CGRect::around(apply(rect.center()), {std::abs(a) * rect.width() + std::abs(c) * rect.height(),
                                                 std::abs(b) * rect.width() + std::abs(d) * rect.height()});
}

CGFloat roundToScale(CGFloat length, CGFloat scale) {
    scale = usableScale(scale);
    return std::round(length * scale) / scale;
}

CGFloat ceilToScale(CGFloat length, CGFloat scale) {
    scale = usableScale(scale);
    // At scale 2, 10.0000001 stays 10, while 10.1 becomes 10.5.
    return std::ceil(length * scale - pixelNoise) / scale + 0.0; // Adding zero clears the sign of -0.
}

CGRect UIRectCenteredXInRectScale(CGRect rect, CGRect container, CGFloat scale) {
    rect.origin.x = roundToScale(container.midX() - rect.size.width / 2, scale);
    return rect;
}

CGRect UIRectCenteredYInRectScale(CGRect rect, CGRect container, CGFloat scale) {
    rect.origin.y = roundToScale(container.midY() - rect.size.height / 2, scale);
    return rect;
}

CGRect UIRectCenteredIntegralRect(CGRect rect, CGRect container) {
    return UIRectCenteredYInRectScale(UIRectCenteredXInRectScale(rect, container, 1), container, 1);
}

CGRect UIRectIntegralWithScale(CGRect rect, CGFloat scale) {
    // Unlike `integral`, this need not cover the original: at scale 1, x from 0.4 to 2.4 becomes 0
    // to 2.
    return {roundToScale(rect.minX(), scale), roundToScale(rect.minY(), scale),
            ceilToScale(rect.width(), scale), ceilToScale(rect.height(), scale)};
}

} // namespace platform
