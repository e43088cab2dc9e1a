#pragma once

#include "Platform/Graphics/CGContext.h"
#include "Platform/Graphics/UIImage.h"

namespace platform {

/// Where a layer's contents go when their size is not the layer's.
enum class UIViewContentMode {
    scaleToFill = 0,
    scaleAspectFit = 1,
    scaleAspectFill = 2,
    /// As `scaleToFill`, and a change of size draws the contents again.
    redraw = 3,
    center = 4,
    top = 5,
    bottom = 6,
    left = 7,
    right = 8,
    topLeft = 9,
    topRight = 10,
    bottomLeft = 11,
    bottomRight = 12,
};

CGRect placeContents(CGSize size, CGRect bounds, UIViewContentMode mode);

/// What a layer does to everything behind it, within its bounds. The default does nothing.
struct Backdrop {
    CGFloat blurRadius = 0;
    CGFloat saturation = 1;
    UIColor tint;
    /// How far what lies behind recedes, as a fraction of the layer's size.
    CGFloat zoom = 0;

    bool operator==(const Backdrop&) const = default;
};

struct Shape {
    CGPath path;
    UIColor fillColor;
    StrokeStyle stroke;

    bool operator==(const Shape&) const = default;
};

/// Everything that decides how one layer looks. A layer keeps one as its model, and its animations turn a
/// copy into what is presented.
struct LayerState {
    /// The centre, in the superlayer's coordinates.
    CGPoint position;
    CGPoint boundsOrigin;
    CGSize boundsSize;
    /// Both apply about the centre.
    CGAffineTransform transform;
    CGAffineTransform sublayerTransform;

    bool isHidden = false;
    CGFloat opacity = 1;
    /// Whether the layer and its sublayers fade as one picture rather than one by one.
    bool allowsGroupOpacity = true;
    CGBlendMode compositingMode = CGBlendMode::normal;
    bool masksToBounds = false;
    /// The widths over which the left and right edges fade out. Fading also masks to the bounds.
    UIEdgeInsets fadedEdges;

    UIColor backgroundColor;
    CGFloat cornerRadius = 0;
    CACornerMask maskedCorners = CACornerMask::all;
    CALayerCornerCurve cornerCurve = CALayerCornerCurve::circular;
    CGFloat borderWidth = 0;
    UIColor borderColor;

    UIColor shadowColor;
    CGFloat shadowOpacity = 0;
    CGFloat shadowRadius = 3;
    CGSize shadowOffset;
    /// Without a path the shadow is that of the contents, if they are all that the layer shows, and
    /// otherwise that of its rounded bounds.
    Ref<const CGPath> shadowPath;
    bool shadowPathIsBounds = false;

    Backdrop backdrop;
    /// Keeps the blurred picture of what lies behind as it was, until the layer itself changes.
    bool rasterizesBackdrop = false;

    Ref<UIImage> contents;
    UIViewContentMode contentMode = UIViewContentMode::scaleToFill;
    CGFloat contentsSaturation = 1;
    /// Set when the contents are only the visible part of a very large drawing.
    std::optional<CGRect> contentsTile;
    /// During a cross-fade: what is fading out, and how much of it is left.
    Ref<UIImage> fadingContents;
    CGFloat fadingAmount = 0;

    Ref<const Shape> shape;
    CGFloat strokeEnd = 1;

    CGRect bounds() const { return {boundsOrigin, boundsSize}; }
    CGRect frame() const { return toSuperlayer().apply(bounds()); }

    /// From the layer's coordinates to its superlayer's, before that layer's sublayer transform.
    CGAffineTransform toSuperlayer() const;

    /// The sublayer transform, in the layer's coordinates.
    CGAffineTransform placementOfSublayers() const;

    /// The corner radius, limited to what fits.
    CGFloat fittingCornerRadius() const;

    /// How far along the sides from each rounded corner its rounding begins.
    CGFloat cornerReach() const;

    /// The outline of the bounds, with their corners rounded.
    CGPath roundedBounds() const;

    bool operator==(const LayerState&) const = default;
};

} // namespace platform
