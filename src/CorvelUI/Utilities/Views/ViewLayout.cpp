/*
 * Reads and sets frames apart from a view's transform, places hairlines, and draws a debugging box
 * over a layout item.
 */
#include "CorvelUI/Utilities/Views/ViewLayout.h"

#include "CorvelUI/Utilities/Views/ViewStyle.h"

namespace corvel {
namespace {

// `visualizeLayout` finds its box again by this tag, so other views in the host's tree must not
// use it.
constexpr int overlayTag = 1234;
constexpr CGFloat overlayAlpha = 0.2;

Ref<UIView> makeOverlay(UIColor color) {
    const auto overlay = make<UIView>();
    overlay->setBackgroundColor(color.withAlphaComponent(overlayAlpha));
    setBorder(*overlay, {color, 1});
    // Leaves the box's place to the constraints that `visualizeLayout` adds.
    overlay->setTranslatesAutoresizingMaskIntoConstraints(false);
    overlay->setTag(overlayTag);
    overlay->setUserInteractionEnabled(false);
    return overlay;
}

} // namespace

// Uses the center and the bounds, which a transform leaves alone. A center of (50, 50) with bounds
// of 40 by 20 gives an origin of (30, 40).
CGRect untransformedFrame(const UIView& view) {
    return CGRect::around(view.center(), view.bounds().standardized().size);
}

void setUntransformedFrame(UIView& view, CGRect frame) {
    view.setBounds({{}, frame.standardized().size});
    view.setCenter(frame.center());
}

void placeHairline(UIView& host, Ref<UIView>& hairline, std::optional<CGRect> frame, UIColor color) {
    if (!frame) {
        if (hairline)
            hairline->removeFromSuperview();
        return;
    }
    if (!hairline) {
        hairline = make<UIView>();
        hairline->setBackgroundColor(color);
    }
    // Checked first so that a hairline already in `host` keeps its place among the subviews.
    if (hairline->superview() != &host)
        host.addSubview(hairline);
    hairline->setFrame(*frame);
}

Ref<NSLayoutConstraint> withPriority(Ref<NSLayoutConstraint> constraint, UILayoutPriority priority) {
    constraint->setPriority(priority);
    return constraint;
}

void visualizeLayout(LayoutItem& item, UIColor color) {
    // A layout guide cannot hold subviews, so its box goes into the view it belongs to.
    UIView* host = item.asView() ? item.asView() : item.layoutParent();
    if (!host)
        return;
    if (UIView* existing = host->viewWithTag(overlayTag)) {
        host->bringSubviewToFront(*existing);
        return;
    }
    const auto overlay = makeOverlay(color);
    // Must come before the constraints are activated, since both ends of each need a common
    // ancestor.
    host->addSubview(overlay);
    NSLayoutConstraint::activateConstraints({
        overlay->topAnchor().constraintEqualTo(item.topAnchor()),
        overlay->bottomAnchor().constraintEqualTo(item.bottomAnchor()),
        overlay->leadingAnchor().constraintEqualTo(item.leadingAnchor()),
        overlay->trailingAnchor().constraintEqualTo(item.trailingAnchor()),
    });
}

} // namespace corvel
