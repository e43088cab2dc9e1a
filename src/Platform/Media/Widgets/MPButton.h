#pragma once

#include "Platform/UI/Controls/UIButton.h"

namespace platform {

/// A button that can be easier to hit than it is large, and that reports being held: `holdBegin` after it
/// has been pressed for a while, and `holdEnd` after the touch-up or the cancellation that ends the press.
class MPButton : public UIButton {
public:
    using UIButton::UIButton;

    static constexpr TimeInterval holdDelay = 0.5;

    static constexpr UIEdgeInsets easyTouchDefaultHitRectInsets() { return UIEdgeInsets::all(-12); }

    /// Negative insets widen the area that a touch may hit.
    void setHitRectInsets(UIEdgeInsets insets) { hitRectInsets_ = insets; }

    /// Still true while the touch-up that ends a hold is sent, so that its target can tell it from a tap.
    bool isHolding() const { return isHolding_; }

    bool pointInside(CGPoint point) const override { return bounds().inset(hitRectInsets_).contains(point); }
    void touchesBegan(UITouch& touch) override;
    void touchesEnded(UITouch& touch) override;

protected:
    void cancelTracking() override { endHold(); }
    bool yieldsToPans() const override { return !isHolding_; }

private:
    void beginHold();
    void endHold();

    UIEdgeInsets hitRectInsets_;
    Subscription holdTimer_;
    bool isHolding_ = false;
};

} // namespace platform
