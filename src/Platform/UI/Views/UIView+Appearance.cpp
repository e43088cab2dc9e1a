/*
 * Manages a view's visibility, colours and snapshots, and what it takes from its surroundings:
 * tint, traits, safe area and margins. Tint is looked up through the superviews at each read,
 * while traits and safe area insets are stored in each view and pushed down the tree. Those
 * updates compare the new value with the stored one, stop if they are equal, and otherwise tell
 * the view and its controller before the subviews.
 */
#include "Platform/UI/Views/UIView.h"

#include "Platform/Layers/Compositor.h"
#include "Platform/UI/Constraints/ViewConstraints.h"
#include "Platform/UI/Controllers/UIViewController.h"

namespace platform {
namespace {

constexpr UIEdgeInsets defaultLayoutMargins = UIEdgeInsets::all(8);

} // namespace

void UIView::setHidden(bool hidden) {
    if (hidden == isHidden())
        return;
    layer_->setHidden(hidden);
    if (superview_)
        superview_->subviewDidChangeVisibility(*this);
}

std::optional<UIColor> UIView::backgroundColor() const {
    const UIColor color = layer_->model().backgroundColor;
    // The flag tells a clear colour that was set from none at all. A colour put straight on the
    // layer is reported too, unless it is clear.
    return hasBackgroundColor_ || color != UIColor::clear() ? std::optional(color) : std::nullopt;
}

void UIView::setBackgroundColor(std::optional<UIColor> color) {
    hasBackgroundColor_ = color.has_value();
    layer_->setBackgroundColor(color.value_or(UIColor::clear()));
}

UIColor UIView::tintColor() const {
    return tintColor_ ? *tintColor_ : superview_ ? superview_->tintColor() : UIColor::systemBlue();
}

void UIView::setTintColor(std::optional<UIColor> color) {
    // Resolved colours are compared, so setting the tint that a view already inherits announces
    // nothing.
    const UIColor previous = tintColor();
    tintColor_ = color;
    if (tintColor() != previous)
        announceTintColor();
}

void UIView::announceTintColor() {
    tintColorDidChange();
    forEachSubview([](UIView& subview) {
        // A subview with its own tint ends the walk, as the views below it resolve to that tint or
        // to their own.
        if (!subview.tintColor_)
            subview.announceTintColor();
    });
}

Ref<UIView> UIView::snapshotViewAfterScreenUpdates(bool afterUpdates) {
    // Pending layout is applied without animation even if the caller is inside an animation block.
    if (afterUpdates)
        performWithoutAnimation([this] { layoutIfNeeded(); });
    const Ref<UIImage> picture = Compositor::snapshot(*layer_, DeviceProfile::current()->screenScale);
    if (!picture)
        return nullptr;
    // The picture is of what is on screen, so a view in the middle of changing size is shown as it stands.
    const auto snapshot = make<UIView>(CGRect({}, layer_->presentation().bounds().size));
    snapshot->layer().setContents(picture);
    return snapshot;
}

UITraitCollection UIView::inheritedTraits() const {
    // Needs a superview, so a view at the root of a window's tree has to override this.
    return superview_->traitCollection();
}

void UIView::updateTraits() {
    // A superview that has yet to hear of its own traits will pass them on when it does.
    if (!window_ || (superview_ && !superview_->traits_))
        return;
    UITraitCollection traits = inheritedTraits();
    // Overrides are merged before the comparison and stored in `traits_`, so the subviews inherit
    // them too.
    if (controller_)
        traits = traits.merging(controller_->overrideTraits_);
    if (traits_ == traits)
        return;

    // Stored before the callbacks, which therefore read the new traits. `previous` is empty after
    // `adoptWindow` has cleared them.
    const std::optional<UITraitCollection> previous = std::exchange(traits_, std::move(traits));
    constraints_->environmentDidChange();
    setNeedsLayout();
    if (const Ref<UIViewController> controller = retained(controller_))
        controller->traitCollectionDidChange(previous);
    announceTraits(previous);
    forEachSubview([](UIView& subview) { subview.updateTraits(); });
}

void UIView::setSemanticContentAttribute(UISemanticContentAttribute attribute) {
    if (std::exchange(semanticContentAttribute_, attribute) == attribute)
        return;
    constraints_->environmentDidChange();
    setNeedsLayout();
}

UIUserInterfaceLayoutDirection UIView::effectiveUserInterfaceLayoutDirection() const {
    switch (semanticContentAttribute_) {
    case UISemanticContentAttribute::unspecified:
        return traits_ && traits_->layoutDirection ? *traits_->layoutDirection
                                                   : DeviceProfile::current()->layoutDirection;
    case UISemanticContentAttribute::forceRightToLeft:
        return UIUserInterfaceLayoutDirection::rightToLeft;
    // `playback` and `spatial` end up here along with `forceLeftToRight`.
    default:
        return UIUserInterfaceLayoutDirection::leftToRight;
    }
}

bool UIView::isRightToLeft() const {
    return effectiveUserInterfaceLayoutDirection() == UIUserInterfaceLayoutDirection::rightToLeft;
}

UIEdgeInsets UIView::_safeAreaInsetsForFrame(CGRect frame, const UIView& superview) const {
    return insetsReaching(frame, superview.bounds().size, superview.safeAreaInsetsForSubviews());
}

UIEdgeInsets UIView::insetsReaching(CGRect frame, CGSize size, UIEdgeInsets outer) {
    // With an inset of 44, a view 10 inside the edge gets 34 and one 60 inside gets 0. One that
    // starts 20 outside the edge gets 44, not 64.
    const auto reach = [](CGFloat inset, CGFloat gap) { return std::max(0.0, std::min(inset, inset - gap)); };
    return {reach(outer.top, frame.minY()), reach(outer.left, frame.minX()),
            reach(outer.bottom, size.height - frame.maxY()), reach(outer.right, size.width - frame.maxX())};
}

UIEdgeInsets UIView::inheritedSafeAreaInsets() const {
    // Built from centre and bounds rather than `frame`, so the view's transform has no effect on
    // its insets.
    return superview_ ? _safeAreaInsetsForFrame(CGRect::around(center(), bounds().size), *superview_)
                      : UIEdgeInsets();
}

void UIView::updateSafeAreaInsets() {
    const Ref<UIViewController> controller = retained(controller_);
    const UIEdgeInsets insets =
        inheritedSafeAreaInsets() + (controller ? controller->additionalSafeAreaInsets() : UIEdgeInsets());
    // Unchanged insets end the walk here. `geometryDidChange` therefore updates the subviews
    // itself after a resize.
    if (std::exchange(safeAreaInsets_, insets) == insets)
        return;
    if (!constraints_->guides().empty())
        constraints_->setNeedsSolving();
    setNeedsLayout();
    safeAreaInsetsDidChange();
    if (controller)
        controller->viewSafeAreaInsetsDidChange();
    forEachSubview([](UIView& subview) { subview.updateSafeAreaInsets(); });
}

void UIView::safeAreaInsetsForSubviewsDidChange() {
    forEachSubview([](UIView& subview) { subview.updateSafeAreaInsets(); });
}

UIEdgeInsets UIView::layoutMargins() const {
    // A controller's view with no margins set gets side margins from the controller and none above
    // or below; other views start from 8. The safe area is added either way, so 8 under an inset
    // of 44 gives 52.
    if (layoutMargins_ || !controller_)
        return layoutMargins_.value_or(defaultLayoutMargins) + safeAreaInsets_;
    const CGFloat side = UIViewController::_horizontalContentMarginForView(*this);
    return UIEdgeInsets{0, side, 0, side} + safeAreaInsets_;
}

void UIView::setLayoutMargins(UIEdgeInsets margins) {
    // Setting 8 on a view without margins still counts as a change, because an unset value equals
    // no insets.
    if (std::exchange(layoutMargins_, margins) == margins)
        return;
    constraints_->environmentDidChange();
    setNeedsLayout();
}

} // namespace platform
