/*
 * Copies the looks of a view's layer out as plain values and writes them back. The shadow and
 * border getters read the layer's model, while the setters go through the layer itself.
 */
#include "CorvelUI/Utilities/Views/ViewStyle.h"

#include "CorvelUI/Utilities/Geometry/Comparison.h"

namespace corvel {

Shadow Shadow::scaled(CGFloat factor) const {
    // A factor of 0.5 turns opacity 0.4 and radius 10 into 0.2 and 5. Near 1 the shadow comes back
    // untouched, so it still equals the original under the exact `==`.
    return isApproximatelyEqual(factor, 1) ? *this : Shadow{color, opacity * factor, radius * factor, offset};
}

Shadow shadow(const UIView& view) {
    const LayerState& layer = view.layer().model();
    // The order must match the fields of `Shadow`.
    return {layer.shadowColor, layer.shadowOpacity, layer.shadowRadius, layer.shadowOffset};
}

void setShadow(UIView& view, const Shadow& shadow) {
    view.layer().setShadowColor(shadow.color);
    view.layer().setShadowOffset(shadow.offset);
    view.layer().setShadowRadius(shadow.radius);
    view.layer().setShadowOpacity(shadow.opacity);
}

bool shadowPathIsBounds(const UIView& view) {
    return view.layer().model().shadowPathIsBounds;
}

void setShadowPathIsBounds(UIView& view, bool isBounds) {
    view.layer().setShadowPathIsBounds(isBounds);
}

Border border(const UIView& view) {
    return {view.layer().model().borderColor, view.layer().model().borderWidth};
}

void setBorder(UIView& view, const Border& border) {
    view.layer().setBorderWidth(border.width);
    view.layer().setBorderColor(border.color);
}

CGFloat cornerRadius(const UIView& view) {
    return view.layer().cornerRadius();
}

void setCornerRadius(UIView& view, CGFloat radius) {
    view.layer().setCornerRadius(radius);
}

} // namespace corvel
