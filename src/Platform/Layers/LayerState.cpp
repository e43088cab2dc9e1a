/*
 * Works out where a layer's contents and coordinates land. Each answer is computed afresh from the
 * state's current values, so a copy altered by animations gives its own. Both of a layer's
 * transforms go through one helper, which makes them act about the centre of the bounds.
 */
#include "Platform/Layers/LayerState.h"

namespace platform {
namespace {

// Takes `pivot` to the origin first, so that a rotation or scale turns about it, and then carries
// the origin to `destination`.
CGAffineTransform about(CGPoint pivot, const CGAffineTransform& transform, CGPoint destination) {
    return transform.translatedBy(-pivot.x, -pivot.y)
        .concatenating(CGAffineTransform::translation(destination.x, destination.y));
}

} // namespace

CGRect placeContents(CGSize size, CGRect bounds, UIViewContentMode mode) {
    using enum UIViewContentMode;
    // An empty size must leave here, as the ratios below divide by it.
    if (mode == scaleToFill || mode == redraw || size.isEmpty())
        return bounds;
    if (mode == scaleAspectFit || mode == scaleAspectFill) {
        // A size of 100 by 50 in bounds of 200 by 200 gives the ratios 2 and 4: fit makes it 200
        // by 100, fill 400 by 200, which overhangs the bounds.
        const auto [fit, fill] = std::minmax({bounds.width() / size.width, bounds.height() / size.height});
        return CGRect::around(bounds.center(), size * (mode == scaleAspectFit ? fit : fill));
    }

    CGRect rect = CGRect::around(bounds.center(), size);
    // Each axis is settled on its own: a corner mode sets both, while `left` keeps the centred y.
    if (mode == left || mode == topLeft || mode == bottomLeft)
        rect.origin.x = bounds.minX();
    if (mode == right || mode == topRight || mode == bottomRight)
        rect.origin.x = bounds.maxX() - size.width;
    if (mode == top || mode == topLeft || mode == topRight)
        rect.origin.y = bounds.minY();
    if (mode == bottom || mode == bottomLeft || mode == bottomRight)
        rect.origin.y = bounds.maxY() - size.height;
    return rect;
}

CGAffineTransform LayerState::toSuperlayer() const {
    return about(bounds().center(), transform, position);
}

CGAffineTransform LayerState::placementOfSublayers() const {
    return sublayerTransform.isIdentity() ? sublayerTransform
                                          : about(bounds().center(), sublayerTransform, bounds().center());
}

CGFloat LayerState::fittingCornerRadius() const {
    // A radius of 30 in bounds of 100 by 40 becomes 20; a negative one becomes 0.
    return std::max(0.0, std::min({cornerRadius, bounds().width() / 2, bounds().height() / 2}));
}

CGFloat LayerState::cornerReach() const {
    return CGPath::cornerReach(bounds(), fittingCornerRadius(), cornerCurve);
}

CGPath LayerState::roundedBounds() const {
    return CGPath::roundedRect(bounds(), cornerRadius, maskedCorners, cornerCurve);
}

} // namespace platform
