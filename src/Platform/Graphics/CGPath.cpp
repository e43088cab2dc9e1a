#include "Platform/Graphics/CGPath.h"

namespace platform {
namespace {

// How far toward the corner the control points of a quarter circle lie.
constexpr CGFloat quarterCircleControl = 0.5522847498;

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
    return withEllipticCorners(rect, {rect.width() / 2, rect.height() / 2}, CACornerMask::all);
}

CGPath CGPath::roundedRect(CGRect rect, CGFloat radius, CACornerMask corners) {
    radius = std::max(0.0, std::min({radius, rect.width() / 2, rect.height() / 2}));
    return withEllipticCorners(rect, {radius, radius}, corners);
}

CGPath CGPath::withEllipticCorners(CGRect rect, CGSize radii, CACornerMask corners) {
    const CGPoint right{radii.width, 0}, left{-radii.width, 0}, down{0, radii.height}, up{0, -radii.height};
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
        const CGFloat reach = contains(corners, mask) ? 1 : 0;
        const CGFloat control = reach * (1 - quarterCircleControl);
        if (path.elements_.empty())
            path.moveTo(corner + toStart * reach);
        else
            path.addLineTo(corner + toStart * reach);
        path.addCurveTo(corner + toEnd * reach, corner + toStart * control, corner + toEnd * control);
    }
    path.close();
    return path;
}

void CGPath::moveTo(CGPoint point) {
    elements_.push_back({Element::Kind::move, {point, point, point}});
}

void CGPath::addLineTo(CGPoint point) {
    elements_.push_back({Element::Kind::line, {point, point, point}});
}

void CGPath::addCurveTo(CGPoint point, CGPoint control1, CGPoint control2) {
    elements_.push_back({Element::Kind::curve, {control1, control2, point}});
}

void CGPath::close() {
    const auto start = std::find_if(elements_.rbegin(), elements_.rend(), [](const Element& element) {
        return element.kind == Element::Kind::move;
    });
    if (start != elements_.rend())
        elements_.push_back({Element::Kind::close, start->points});
}

CGRect CGPath::boundingBox() const {
    if (elements_.empty())
        return {};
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
        if (element.kind == Element::Kind::curve)
            length += curveLength(current, element.points);
        else if (element.kind != Element::Kind::move)
            length += (element.points[2] - current).length();
        current = element.points[2];
    }
    return length;
}

} // namespace platform
