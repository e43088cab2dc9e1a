#pragma once

#include "Platform/UI/Touches/UIGestureRecognizer.h"

#include <deque>

namespace platform {

/// A drag. A null view stands for the screen throughout.
class UIPanGestureRecognizer : public UIGestureRecognizer {
public:
    size_t minimumNumberOfTouches = 1;
    size_t maximumNumberOfTouches = SIZE_MAX;

    /// How far the fingers must move before it begins.
    void _setHysteresis(CGFloat distance) { hysteresis_ = distance; }

    /// Since the fingers went down, or since it was last set.
    CGPoint translationInView(const UIView* view) const;
    void setTranslation(CGPoint translation, const UIView* view);

    /// In points per second.
    CGPoint velocityInView(const UIView* view) const;

protected:
    void touchBegan(UITouch& touch) override;
    void touchMoved(UITouch& touch) override;
    void touchEnded(UITouch& touch) override;
    void reset() override;

private:
    struct Sample {
        TimeInterval time;
        CGPoint travelled;
    };

    void follow(const UITouch& touch);

    CGFloat hysteresis_ = 10;
    /// Summed move by move, so that a finger that joins or leaves causes no jump.
    CGPoint travelled_;
    CGPoint translationOrigin_;
    std::deque<Sample> recentSamples_;
};

} // namespace platform
