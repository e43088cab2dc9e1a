#pragma once

#include "Platform/UI/Touches/UIGestureRecognizer.h"

namespace platform {

/// Fingers that stay down and still. Once it has begun they may move.
class UILongPressGestureRecognizer : public UIGestureRecognizer {
public:
    TimeInterval minimumPressDuration = 0.5;
    CGFloat allowableMovement = 10;
    size_t numberOfTouchesRequired = 1;

protected:
    void touchBegan(UITouch& touch) override;
    void touchMoved(UITouch& touch) override;
    void touchEnded(UITouch& touch) override;
    void reset() override { timer_.cancel(); }

private:
    Subscription timer_;
};

} // namespace platform
