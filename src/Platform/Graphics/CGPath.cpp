/*
 * Builds outlines as flat lists of elements and measures them. Ovals and rounded rectangles share
 * one route: the corner's reach and control distance are worked out first, then `withCorners` lays
 * four curves joined by straight sides. Each element stores three points, with its end in the
 * last, so measuring code can walk the list without knowing how a shape was made.
 */
#include "Platform/Graphics/CGPath.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// How far toward the corner the control points of a quarter circle lie.
constexpr CGFloat quarterCircleControl = 0.5522847498;

// A continuous corner, in radii: where it begins, and how far from the corner its control points lie. Its
// middle is as deep as a quarter circle's, so the two look the same size.
constexpr CGFloat continuousReach = 1.528;
// A cubic's middle lies (reach + 3 · control) / 8 from each side. That is (1.528 + 0.816) / 8 =
// 0.293 here and (1 + 1.343) / 8 = 0.293 for the quarter circle, so changing one constant means
// changing the other.
constexpr CGFloat continuousControl = 0.272;

struct CornerShape {
    CGFloat reach;
    CGFloat control;
};

CornerShape cornerShape(CGRect rect, CGFloat radius, CALayerCornerCurve curve) {
    const CGFloat halfSide = std::min(std::abs(rect.width()), std::abs(rect.height())) / 2;
    radius = std::max(0.0, std::min(radius, halfSide));
    if (curve == CALayerCornerCurve::circular || !(radius > 0))
        return {radius, radius * (1 - quarterCircleControl)};
    // Without room to ease in, as in a pill, it turns into a quarter circle.
    const CGFloat room = std::clamp((halfSide / radius - 1) / (continuousReach - 1), 0.0, 1.0);
    return {radius * std::lerp(1.0, continuousReach, room),
            radius * std::lerp(1 - quarterCircleControl, continuousControl, room)};
}

// Adds up 24 straight chords, so the result is slightly short of the true length for a bent curve.
CGFloat curveLength(CGPoint start, const std::array<CGPoint, 3>& points) {
    constexpr int segmentCount = 24;
    CGFloat length = 0;
    CGPoint previous = start;
    for (int i = 1; i <= segmentCount; ++i) {
        const CGFloat t = static_cast<CGFloat>(i) / segmentCount;
        const CGFloat u = 1 - t;
        const CGPoint point = start * (u * u * u) + points[0] * (3 * u * u * t) +
                              points[1] * (3 * u * t * t) + points[2] * (t * t * t);
        length += (point - previous).length();
        previous = point;
    }
    return length;
}

} // namespace

CGPath CGPath::rect(CGRect rect) {
    CGPath path;
    path.moveTo({rect.minX(), rect.minY()});
    path.addLineTo({rect.maxX(), rect.minY()});
    path.addLineTo({rect.maxX(), rect.maxY()});
    path.addLineTo({rect.minX(), rect.maxY()});
    path.close();
    return path;
}

CGPath CGPath::oval(CGRect rect) {
    // Each corner reaches half of its sides, so the curves meet in the middle and the lines
    // between them have no length.
    return withCorners(rect, {rect.width() / 2, rect.height() / 2}, 1 - quarterCircleControl,
                       CACornerMask::all);
}

CGPath CGPath::roundedRect(CGRect rect, CGFloat radius, CACornerMask corners, CALayerCornerCurve curve) {
    radius = std::max(0.0, std::min({radius, rect.width() / 2, rect.height() / 2}));
    const CornerShape shape = cornerShape(rect, radius, curve);
    // `withCorners` wants the control distance as a fraction of the reach; a radius of 0 would
    // divide by zero.
    return withCorners(rect, {shape.reach, shape.reach}, shape.reach > 0 ? shape.control / shape.reach : 0,
                       corners);
}

CGFloat CGPath::cornerReach(CGRect rect, CGFloat radius, CALayerCornerCurve curve) {
    return cornerShape(rect, std::min({radius, rect.width() / 2, rect.height() / 2}), curve).reach;
}

// Goes clockwise from the left side of the top left corner. A corner outside the mask gets a share
// of 0, which collapses its curve onto the corner point instead of dropping it, so the result has
// nine elements whatever the mask. With a reach of 10 and a control of 0.4477, a corner at (0, 0)
// curves from (0, 10) to (10, 0) through (0, 4.477) and (4.477, 0).
CGPath CGPath::withCorners(CGRect rect, CGSize reach, CGFloat control, CACornerMask corners) {
    const CGPoint right{reach.width, 0}, left{-reach.width, 0}, down{0, reach.height}, up{0, -reach.height};
    const struct {
        CACornerMask mask;
        CGPoint corner, toStart, toEnd;
    } clockwise[] = {
        {CACornerMask::topLeft, {rect.minX(), rect.minY()}, down, right},
        {CACornerMask::topRight, {rect.maxX(), rect.minY()}, left, down},
        {CACornerMask::bottomRight, {rect.maxX(), rect.maxY()}, up, left},
        {CACornerMask::bottomLeft, {rect.minX(), rect.maxY()}, right, up},
    };

    CGPath path;
    for (const auto& [mask, corner, toStart, toEnd] : clockwise) {
        const CGFloat share = contains(corners, mask) ? 1 : 0;
        const CGFloat nearCorner = share * control;
        if (path.elements_.empty())
            path.moveTo(corner + toStart * share);
        else
            path.addLineTo(corner + toStart * share);
        path.addCurveTo(corner + toEnd * share, corner + toStart * nearCorner, corner + toEnd * nearCorner);
    }
    path.close();
    return path;
}

void CGPath::moveTo(CGPoint point) {
    // Repeating the point fills the unused control slots, so `boundingBox` can read all three
    // without adding a stray (0, 0).
    elements_.push_back({Element::Kind::move, {point, point, point}});
}

void CGPath::addLineTo(CGPoint point) {
    elements_.push_back({Element::Kind::line, {point, point, point}});
}

void CGPath::addCurveTo(CGPoint point, CGPoint control1, CGPoint control2) {
    elements_.push_back({Element::Kind::curve, {control1, control2, point}});
}

void CGPath::close() {
    // Closing returns to the latest move, not to the first. Storing that point lets `length` count
    // the closing side like a line. Without a move, nothing is added.
    const auto start = std::find_if(elements_.rbegin(), elements_.rend(), [](const Element& element) {
        return element.kind == Element::Kind::move;
    });
    if (start != elements_.rend())
        elements_.push_back({Element::Kind::close, start->points});
}

CGRect CGPath::boundingBox() const {
    if (elements_.empty())
        return {};
    // Starts from a real point, because starting from zero would pull the origin into the box. A
    // cubic stays within the hull of its end and control points, so the box may be too large but
    // does not cut the curve.
    CGPoint least = elements_.front().points[0];
    CGPoint greatest = least;
    for (const Element& element : elements_) {
        for (const CGPoint point : element.points) {
            least = {std::min(least.x, point.x), std::min(least.y, point.y)};
            greatest = {std::max(greatest.x, point.x), std::max(greatest.y, point.y)};
        }
    }
    return CGRect::fromEdges(least.x, least.y, greatest.x, greatest.y);
}

CGFloat CGPath::length() const {
    CGFloat length = 0;
    CGPoint current;
    for (const Element& element : elements_) {
        // A move only changes the current point. A 100 × 50 `rect` gives 100 + 50 + 100 for its
        // lines and 50 for the close.
        if (element.kind == Element::Kind::curve)
            length += curveLength(current, element.points);
        else if (element.kind != Element::Kind::move)
            length += (element.points[2] - current).length();
        current = element.points[2];
    }
    return length;
}

} // namespace platform
