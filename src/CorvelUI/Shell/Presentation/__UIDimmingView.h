#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Controls/UIBarButtonItem.h"
#include "Platform/UI/Controls/UIVisualEffectView.h"
#include "Platform/UI/Touches/UITapGestureRecognizer.h"
#include "Platform/UI/Views/UIView.h"

namespace corvel {

class __UIDimmingView;

class UIDimmingViewDelegate {
public:
    virtual ~UIDimmingViewDelegate() = default;
    virtual void dimmingViewWasTapped(__UIDimmingView& view) = 0;
};

/// The veil that a presentation lays between what it covers and what it shows. It is clear until it is
/// displayed, tells its delegate of a tap on itself, and lets chosen views below keep their touches. Owned
/// by the container view of its presentation.
class __UIDimmingView : public UIView, public UIGestureRecognizerDelegate {
public:
    using UIView::UIView;
    ~__UIDimmingView() override;

    static UIColor defaultDimmingColor() { return UIColor::_dimmingViewColor(); }

    WeakRef<UIDimmingViewDelegate> delegate;
    /// In the order in which they are asked.
    std::vector<Ref<UIView>> passthroughViews;
    /// Taps go unreported, and a fade-out removes the view at its end.
    bool ignoresTouches = false;
    /// While displayed, the blurs behind keep the picture they have rather than follow what moves under a
    /// veil that hides them anyway.
    bool suppressesBackdrops = false;
    Ref<UIBarButtonItem> highlightedBarButtonItem;

    UIColor dimmingColor() const { return dimmingColor_; }
    void setDimmingColor(UIColor color) { dimmingColor_ = color; }
    bool isDisplayed() const { return displayed_; }

    /// Animates when called inside an animation.
    void display(bool show);
    void display(bool show, TimeInterval duration, TimeInterval delay);
    void dimmingRemovalAnimationDidStop() { removeFromSuperview(); }
    /// The blurs that lie behind the view.
    std::vector<Ref<UIVisualEffectView>> _backdropViewsToAnimate() const;

    UIView* hitTest(CGPoint point) override;
    bool gestureRecognizerShouldReceiveTouch(UIGestureRecognizer& recognizer, UITouch& touch) override;
    void touchesEnded(UITouch&) override {}

protected:
    void init() override;
    /// The colour of a new dimming view of this class.
    virtual UIColor classDimmingColor() const { return defaultDimmingColor(); }

private:
    void handleSingleTap(UIGestureRecognizer& recognizer);
    void rasterizeBackdrops(bool rasterize);

    UIColor dimmingColor_;
    bool displayed_ = false;
    bool inPassthroughHitTest_ = false;
    Ref<UITapGestureRecognizer> tap_;
    Subscription tapAction_;
};

} // namespace corvel
