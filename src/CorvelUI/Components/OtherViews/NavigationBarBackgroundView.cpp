/*
 * Lays a colour wash over a blur effect view for use behind a navigation bar, and can tie the blur
 * to a backdrop group named after the traits. The colour is kept in a field and given to the wash
 * both when set and at each layout; the wash joins the view at the first layout.
 */
#include "CorvelUI/Components/OtherViews/NavigationBarBackgroundView.h"

#include "CorvelUI/Utilities/Views/Traits.h"
#include "Platform/UI/Controls/UIBlurEffect.h"

namespace corvel {
namespace {

Ref<UIView> makeTintView() {
    auto view = make<UIView>();
    view->setUserInteractionEnabled(false);
    view->setAutoresizingMask(UIViewAutoresizing::flexibleSize);
    return view;
}

} // namespace

NavigationBarBackgroundView::NavigationBarBackgroundView(Ref<UIVisualEffect> effect)
    : UIVisualEffectView(std::move(effect)), tintView_(makeTintView()) {}

void NavigationBarBackgroundView::setBackgroundTintColor(std::optional<UIColor> color) {
    backgroundTintColor_ = color;
    tintView_->setBackgroundColor(color);
}

// The name is applied on the change from off to on, and from then on at trait changes. Switching
// off stops the updates and leaves the name last applied.
void NavigationBarBackgroundView::setShouldUseTraitCollectionGroupName(bool should) {
    const bool was = std::exchange(shouldUseTraitCollectionGroupName_, should);
    if (!was && should)
        applyGroupName();
}

void NavigationBarBackgroundView::applyGroupName() {
    _setGroupName(navigationBarBackdropGroupName(traitCollection()));
}

// The second argument is ignored; the frame is set directly.
void NavigationBarBackgroundView::_setFrame(CGRect frame, bool) {
    setFrame(frame);
}

void NavigationBarBackgroundView::layoutSubviews() {
    UIVisualEffectView::layoutSubviews();
    tintView_->setFrame(bounds());
    tintView_->setBackgroundColor(backgroundTintColor_);
    // Straight on the view, not in its content view, and last: the wash lies over the blur.
    if (tintView_->superview() != this)
        addSubview(tintView_);
}

void NavigationBarBackgroundView::traitCollectionDidChange(const std::optional<UITraitCollection>& previous) {
    UIVisualEffectView::traitCollectionDidChange(previous);
    if (shouldUseTraitCollectionGroupName_)
        applyGroupName();
}

// With interaction off, touches are not taken by the background.
Ref<NavigationBarBackgroundView> NavigationController::makeBackgroundView(std::optional<UIColor> tintColor) {
    auto view = make<NavigationBarBackgroundView>(make<UIBlurEffect>(UIBlurEffectStyle::light));
    view->setUserInteractionEnabled(false);
    view->setBackgroundTintColor(tintColor);
    return view;
}

} // namespace corvel
