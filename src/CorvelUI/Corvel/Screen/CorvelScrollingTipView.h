#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Controls/UIButton.h"
#include "Platform/UI/Controls/UIImageView.h"
#include "Platform/UI/Controls/UILabel.h"
#include "Platform/UI/Controls/UIVisualEffectView.h"

namespace platform {
class NSCoder;
}

namespace corvel {

/// A one-time hint on the now-playing screen that it scrolls: a blurred, rounded card with a picture, a
/// title, a text and a done button. It builds, lays out and measures the card and reports the button; when it
/// shows, what dims behind it and what done does are up to the screen. Main thread only.
class CorvelScrollingTipView : public UIView {
public:
    CorvelScrollingTipView();
    /// Never decoded.
    explicit CorvelScrollingTipView(const NSCoder&);

    /// Runs at each tap of the done button.
    std::function<void()> doneButtonHandler;

    UIImageView& imageView() const { return *imageView_; }
    UILabel& titleLabel() const { return *titleLabel_; }
    UILabel& subtitleLabel() const { return *subtitleLabel_; }
    UIButton& doneButton() const { return *doneButton_; }
    UIVisualEffectView& visualEffectView() const { return *visualEffectView_; }

    /// The room inside the card around its contents, for a width, on the pixel grid of `scale`: it grows
    /// with the width and is never below 17.
    static CGFloat margin(CGFloat width, CGFloat scale);

    // In points.
    static constexpr CGFloat cardInset = 8;
    static constexpr CGFloat cardCornerRadius = 8;
    static constexpr CGFloat spacing = 10;

    /// The proposed width, or at the zero size the natural width, and the height that the card needs,
    /// within `safeAreaInsets`.
    CGSize sizeThatFits(CGSize size, UIEdgeInsets safeAreaInsets) const;
    CGSize sizeThatFits(CGSize size) const override { return sizeThatFits(size, safeAreaInsets()); }

protected:
    void init() override;
    void layoutSubviews() override;

private:
    CGFloat displayScale() const;

    const Ref<UIImageView> imageView_;
    const Ref<UILabel> titleLabel_;
    const Ref<UILabel> subtitleLabel_;
    const Ref<UIButton> doneButton_;
    const Ref<UIVisualEffectView> visualEffectView_;
};

} // namespace corvel
