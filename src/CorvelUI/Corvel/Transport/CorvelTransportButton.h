#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Media/Widgets/MPButton.h"

namespace platform {
class NSCoder;
class NSLayoutConstraint;
} // namespace platform

namespace corvel {

/// A play, pause or skip button of the now-playing controls and the mini player. A dark disc behind its image
/// fades in and shrinks while it is pressed, and the image shrinks with it; its tint says whether it is
/// enabled. It is never smaller than the disc. Its users give it its images, handlers and hit area. Main
/// thread only.
class CorvelTransportButton : public MPButton {
public:
    static constexpr CGFloat defaultHighlightIndicatorWidth = 44;

    explicit CorvelTransportButton(CGRect frame = {}) : MPButton(UIButtonType::custom, frame) {}

    /// Never decoded.
    explicit CorvelTransportButton(const NSCoder&);

    /// The disc, centred on the image view.
    const Ref<UIView>& highlightIndicatorView() const { return highlightIndicatorView_; }
    void setHighlightIndicatorView(Ref<UIView> view) { highlightIndicatorView_ = std::move(view); }

    /// The disc's diameter before it is scaled.
    CGFloat highlightIndicatorWidth() const { return highlightIndicatorWidth_; }
    void setHighlightIndicatorWidth(CGFloat width);

    /// Every assignment animates, even one that changes nothing.
    void setHighlighted(bool highlighted) override;
    void setEnabled(bool enabled) override;

    CGSize intrinsicContentSize() const override;

protected:
    void init() override;
    void layoutSubviews() override;
    void _layoutImageView() override;

private:
    void makeHighlightIndicator();
    void animatePress();
    void animateRelease();

    Ref<UIView> highlightIndicatorView_;
    Ref<NSLayoutConstraint> highlightIndicatorWidthConstraint_;
    CGFloat highlightIndicatorWidth_ = defaultHighlightIndicatorWidth;
};

} // namespace corvel
