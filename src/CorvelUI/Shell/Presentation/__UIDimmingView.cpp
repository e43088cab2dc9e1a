/*
 * Draws the veil as a background colour and decides who gets a touch on it: a passthrough view, or
 * its own tap recognizer, which reports to the delegate. Displaying or hiding the veil swaps that
 * colour with clear and, if asked to, freezes or releases the blurs behind it.
 */
#include "CorvelUI/Shell/Presentation/__UIDimmingView.h"

#include "Platform/UI/Touches/UITouch.h"

namespace corvel {

void __UIDimmingView::init() {
    UIView::init();
    // Asked here and not in a constructor, where a subclass's override would not be reached.
    dimmingColor_ = classDimmingColor();
    setBackgroundColor(UIColor::clear());
    tap_ = make<UITapGestureRecognizer>();
    tapAction_ = tap_->addTarget(weakly(this, &__UIDimmingView::handleSingleTap));
    tap_->delegate = WeakRef<UIGestureRecognizerDelegate>(retained(this));
    addGestureRecognizer(tap_);
}

__UIDimmingView::~__UIDimmingView() {
    tap_->delegate.reset();
}

std::vector<Ref<UIVisualEffectView>> __UIDimmingView::_backdropViewsToAnimate() const {
    std::vector<Ref<UIVisualEffectView>> behind;
    for (Ref<UIVisualEffectView>& view : UIVisualEffectView::allBackdropViews()) {
        if (_viewOrderRelativeToView(*view) == -2)
            behind.push_back(std::move(view));
    }
    return behind;
}

void __UIDimmingView::rasterizeBackdrops(bool rasterize) {
    if (!suppressesBackdrops)
        return;
    for (const Ref<UIVisualEffectView>& view : _backdropViewsToAnimate())
        view->setShouldRasterizeEffectsView(rasterize);
}

void __UIDimmingView::display(bool show) {
    // Only the colour may take part in a surrounding animation; the switch of the blurs happens at
    // once.
    UIView::performWithoutAnimation([&] { rasterizeBackdrops(show); });
    setBackgroundColor(show ? dimmingColor_ : UIColor::clear());
    displayed_ = show;
}

void __UIDimmingView::display(bool show, TimeInterval duration, TimeInterval delay) {
    rasterizeBackdrops(show);
    const bool removesItself = !show && ignoresTouches;
    UIView::animate(
        {.duration = duration, .delay = delay},
        [&] { setBackgroundColor(show ? dimmingColor_ : UIColor::clear()); },
        removesItself ? weakly(this, [](__UIDimmingView& self) { self.dimmingRemovalAnimationDidStop(); })
                      : UIView::Completion());
    // Changes as soon as the fade is requested, so `isDisplayed` tells the state aimed at, even
    // during the delay.
    displayed_ = show;
}

UIView* __UIDimmingView::hitTest(CGPoint point) {
    // A passthrough view that holds this one must not come back here.
    if (inPassthroughHitTest_)
        return nullptr;
    UIView* hit = UIView::hitTest(point);
    // A subview's hit or a miss stands. Passthrough views are asked only when the veil itself
    // would take the touch.
    if (hit != this)
        return hit;
    // Iterates over a copy, as the hit tests run other views' code, which could change the list.
    for (const Ref<UIView>& passthrough : std::vector(passthroughViews)) {
        if (!passthrough->window() || passthrough->window() != window())
            continue;
        if (!passthrough->convertRectToView(passthrough->bounds(), this).contains(point))
            continue;
        inPassthroughHitTest_ = true;
        UIView* found = passthrough->hitTest(convertPointToView(point, passthrough.get()));
        inPassthroughHitTest_ = false;
        if (found)
            return found;
    }
    return hit;
}

bool __UIDimmingView::gestureRecognizerShouldReceiveTouch(UIGestureRecognizer& recognizer, UITouch& touch) {
    // A touch that begins on a subview of the veil is no tap on the veil. Other recognizers are
    // not restricted.
    return &recognizer != tap_.get() || touch.view() == recognizer.view();
}

void __UIDimmingView::handleSingleTap(UIGestureRecognizer& recognizer) {
    if (recognizer.state() != UIGestureRecognizerState::ended || ignoresTouches)
        return;
    // The locked reference keeps the delegate alive through the call, even if its handling of the
    // tap lets go of it.
    if (const Ref<UIDimmingViewDelegate> receiver = delegate.lock())
        receiver->dimmingViewWasTapped(*this);
}

} // namespace corvel
