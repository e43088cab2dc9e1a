#pragma once

#include "Platform/Foundation/OptionSet.h"
#include "Platform/Graphics/Geometry.h"

#include <array>
#include <vector>

namespace platform {

enum class CACornerMask : unsigned {
    topLeft = 1,
    topRight = 2,
    bottomLeft = 4,
    bottomRight = 8,
    top = 3,
    bottom = 12,
    all = 15,
};
PLATFORM_OPTION_SET(CACornerMask);

/// How a rounded corner meets its straight sides.
enum class CALayerCornerCurve {
    /// A quarter circle, which meets the sides with a sudden change of curvature.
    circular,
    /// Eases into the sides, so it begins further from the corner than a quarter circle of the same radius.
    continuous,
};

/// An outline of lines and cubic curves.
class CGPath {
public:
    struct Element {
        enum class Kind { move, line, curve, close };

        Kind kind;
        /// Where the element ends, after the two control points of a curve.
        std::array<CGPoint, 3> points;

        bool operator==(const Element&) const = default;
    };

    CGPath() = default;
    explicit CGPath(std::vector<Element> elements) : elements_(std::move(elements)) {}

    static CGPath rect(CGRect rect);
    static CGPath oval(CGRect rect);

    /// The radius is limited to what fits. All rounded rectangles have the same elements, so any one can
    /// be animated into any other.
    static CGPath roundedRect(CGRect rect, CGFloat radius, CACornerMask corners = CACornerMask::all,
                              CALayerCornerCurve curve = CALayerCornerCurve::circular);

    /// How far along each side from a corner of `roundedRect` its rounding begins.
    static CGFloat cornerReach(CGRect rect, CGFloat radius,
                               CALayerCornerCurve curve = CALayerCornerCurve::circular);

    void moveTo(CGPoint point);
    void addLineTo(CGPoint point);
    void addCurveTo(CGPoint point, CGPoint control1, CGPoint control2);
    void close();

    const std::vector<Element>& elements() const { return elements_; }

    /// Includes control points.
    CGRect boundingBox() const;
    CGFloat length() const;

    bool operator==(const CGPath&) const = default;

private:
    /// `control` is how far a curve's control points lie from their corner, as a fraction of `reach`.
    static CGPath withCorners(CGRect rect, CGSize reach, CGFloat control, CACornerMask corners);

    std::vector<Element> elements_;
};

} // namespace platform
