#pragma once

#include "Platform/UI/Touches/UIGestureRecognizer.h"

namespace platform {

/// Two fingers that move apart or together.
class UIPinchGestureRecognizer : public UIGestureRecognizer {
public:
    /// The fingers' distance over what it was at first.
    CGFloat scale() const { return scale_; }

    /// The change of scale per second.
    CGFloat velocity() const { return velocity_; }

protected:
    void touchBegan(UITouch& touch) override;
    void touchMoved(UITouch& touch) override;
    void touchEnded(UITouch& touch) override;
    void reset() override;

private:
    CGFloat spread() const;

    CGFloat firstSpread_ = 1;
    CGFloat scale_ = 1;
    CGFloat velocity_ = 0;
    TimeInterval sampleTime_ = 0;
    CGFloat sampleScale_ = 1;
};

} // namespace platform
