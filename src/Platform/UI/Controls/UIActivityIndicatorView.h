#pragma once

#include "Platform/Layers/CADisplayLink.h"
#include "Platform/UI/Views/UIView.h"

namespace platform {

/// A spinning arc, hidden while it is stopped. It asks for frames only while it spins in a window.
class UIActivityIndicatorView : public UIView {
public:
    UIActivityIndicatorView();

    bool isAnimating() const { return isAnimating_; }
    void startAnimating() { setAnimating(true); }
    void stopAnimating() { setAnimating(false); }

    void setColor(UIColor color);

    CGSize sizeThatFits(CGSize) const override { return intrinsicContentSize(); }
    CGSize intrinsicContentSize() const override;

protected:
    void init() override;
    void layoutSubviews() override;
    void didMoveToWindow() override { setAnimating(isAnimating_); }

private:
    void setAnimating(bool animating);

    Ref<CALayer> arc_;
    Ref<CADisplayLink> link_;
    bool isAnimating_ = false;
};

} // namespace platform
