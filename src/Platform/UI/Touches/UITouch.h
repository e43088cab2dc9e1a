#pragma once

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Object.h"
#include "Platform/Graphics/Geometry.h"

namespace platform {

class UIGestureRecognizer;
class UIView;

enum class UITouchPhase { began, moved, ended, cancelled };

/// One finger, from going down until it lifts.
class UITouch : public Object {
public:
    /// An ordinary touch has a force of 1.
    static constexpr CGFloat maximumPossibleForce = 6;

    UITouchPhase phase() const { return phase_; }
    bool isDown() const { return phase_ == UITouchPhase::began || phase_ == UITouchPhase::moved; }
    TimeInterval timestamp() const { return timestamp_; }
    CGFloat force() const { return force_; }

    /// The view it went down on, which it keeps alive. It stays the same wherever the finger goes.
    UIView* view() const { return view_.get(); }

    CGPoint locationOnScreen() const { return location_; }

    /// A null view stands for the screen.
    CGPoint locationInView(const UIView* view) const;
    CGPoint previousLocationInView(const UIView* view) const;

    /// How far it is from where it went down, on screen.
    CGFloat distanceMoved() const { return (location_ - startLocation_).length(); }

private:
    friend class TouchDispatcher;

    UITouchPhase phase_ = UITouchPhase::began;
    TimeInterval timestamp_ = 0;
    CGFloat force_ = 1;
    CGPoint location_;
    CGPoint previousLocation_;
    CGPoint startLocation_;
    Ref<UIView> view_;
    /// Whether the view has been told that it began, and not yet that it is over.
    bool isDeliveredToView_ = false;
};

} // namespace platform
