#pragma once

#include "Platform/UI/Touches/UIGestureRecognizer.h"

namespace platform {

/// One or more taps of one or more fingers.
class UITapGestureRecognizer : public UIGestureRecognizer {
public:
    int numberOfTapsRequired = 1;
    size_t numberOfTouchesRequired = 1;

protected:
    void touchBegan(UITouch& touch) override;
    void touchMoved(UITouch& touch) override;
    void touchEnded(UITouch& touch) override;
    void reset() override;

private:
    int tapCount_ = 0;
    size_t touchesInThisTap_ = 0;
    CGPoint firstLocation_;
    Subscription nextTapTimeout_;
};

} // namespace platform
