#pragma once

#include "Platform/UI/Controls/UILabel.h"
#include "Platform/UI/Presentation/UIStatusBarAppearance.h"

namespace platform {

/// The strip along the top of the screen with the time and the battery, above every window. The application
/// owns it and tells it what to look like; it takes no touches.
class UIStatusBar : public UIView {
public:
    using UIView::UIView;

    UIStatusBarStyle style() const { return style_; }
    void setStyle(UIStatusBarStyle style, UIStatusBarAnimation animation);

    /// The colour of its content in `style`.
    static UIColor contentColor(UIStatusBarStyle style);

    UIView* hitTest(CGPoint) override { return nullptr; }

protected:
    void init() override;
    void layoutSubviews() override;
    void boundsDidChange(CGRect) override { setNeedsDisplay(); }
    void drawRect(CGContext& context, CGRect rect) override;

private:
    static constexpr TimeInterval fadeDuration = 0.3;

    const Ref<UILabel> time_ = make<UILabel>();
    UIStatusBarStyle style_ = UIStatusBarStyle::default_;
};

} // namespace platform
