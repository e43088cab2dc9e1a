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
    static CGPath roundedRect(CGRect rect, CGFloat radius, CACornerMask corners = CACornerMask::all);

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
    static CGPath withEllipticCorners(CGRect rect, CGSize radii, CACornerMask corners);

    std::vector<Element> elements_;
};

} // namespace platform
