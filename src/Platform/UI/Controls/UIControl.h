#pragma once

#include "Platform/Foundation/HandlerList.h"
#include "Platform/UI/Views/UIView.h"

namespace platform {

enum class UIControlState : unsigned {
    normal = 0,
    highlighted = 1 << 0,
    disabled = 1 << 1,
    selected = 1 << 2
};
PLATFORM_OPTION_SET(UIControlState);

enum class UIControlEvents : unsigned {
    touchDown = 1 << 0,
    touchDragInside = 1 << 2,
    touchDragOutside = 1 << 3,
    touchDragEnter = 1 << 4,
    touchDragExit = 1 << 5,
    touchUpInside = 1 << 6,
    touchUpOutside = 1 << 7,
    touchCancel = 1 << 8,
    valueChanged = 1 << 12,
    /// Sent by `MPButton`.
    holdBegin = 1 << 24,
    holdEnd = 1 << 25,
};
PLATFORM_OPTION_SET(UIControlEvents);

/// A view that follows a touch and reports events to its targets.
///
/// A single tap on a control is the control's, whatever recognizers its ancestors have. While it tracks, it
/// also keeps the touch from their pans, unless `yieldsToPans`.
class UIControl : public UIView {
public:
    using UIView::UIView;

    bool isEnabled() const { return !contains(state_, UIControlState::disabled); }
    /// Disabling cancels tracking.
    virtual void setEnabled(bool enabled);
    bool isHighlighted() const { return contains(state_, UIControlState::highlighted); }
    virtual void setHighlighted(bool highlighted) { setStateBit(UIControlState::highlighted, highlighted); }
    bool isSelected() const { return contains(state_, UIControlState::selected); }
    virtual void setSelected(bool selected) { setStateBit(UIControlState::selected, selected); }
    UIControlState state() const { return state_; }

    bool isTracking() const { return trackedTouch_ != nullptr; }
    bool isTouchInside() const { return isTouchInside_; }

    /// `action` runs for each of `events`.
    Subscription addTarget(UIControlEvents events, std::function<void(UIControl&)> action);
    void sendActionsForControlEvents(UIControlEvents events);

    void touchesBegan(UITouch& touch) override;
    void touchesMoved(UITouch& touch) override;
    void touchesEnded(UITouch& touch) override;
    void touchesCancelled(UITouch& touch) override;
    bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override;

protected:
    /// The first two answer whether to go on tracking.
    virtual bool beginTrackingWithTouch(UITouch&) { return true; }
    virtual bool continueTrackingWithTouch(UITouch&) { return true; }
    virtual void endTrackingWithTouch(UITouch&) {}
    virtual void cancelTracking() {}

    virtual bool yieldsToPans() const { return false; }
    virtual void stateDidChange() {}

private:
    void setStateBit(UIControlState bit, bool isSet);
    void stopTracking();
    void abandonTouch();
    bool isNear(const UITouch& touch) const;

    UIControlState state_ = UIControlState::normal;
    HandlerList<UIControl&, UIControlEvents> targets_;
    /// Only compared. The dispatcher keeps it alive until it has told the control that it is over.
    const UITouch* trackedTouch_ = nullptr;
    bool isTouchInside_ = false;
};

} // namespace platform
