#pragma once

#include "Platform/UI/Controls/UIControl.h"

namespace platform {

class UIImageView;

/// A value from 0 to 1, set by dragging a thumb along a track, with an optional image at each end. Sends
/// `valueChanged` throughout a drag.
class UISlider : public UIControl {
public:
    using UIControl::UIControl;

    CGFloat value() const { return value_; }
    void setValue(CGFloat value);

    /// The filled part of the track; the tint colour when absent.
    void setMinimumTrackTintColor(std::optional<UIColor> color);
    /// The rest of the track; a faint grey when absent.
    void setMaximumTrackTintColor(std::optional<UIColor> color);
    void setMinimumValueImage(Ref<UIImage> image);
    void setMaximumValueImage(Ref<UIImage> image);

    virtual CGRect trackRectForBounds(CGRect bounds) const;
    CGRect thumbRect() const;

    CGSize intrinsicContentSize() const override;
    bool pointInside(CGPoint point) const override;

protected:
    void init() override;
    void layoutSubviews() override;
    void tintColorDidChange() override { setNeedsLayout(); }
    bool beginTrackingWithTouch(UITouch& touch) override;
    bool continueTrackingWithTouch(UITouch& touch) override;

private:
    CGFloat thumbTravel() const;
    bool isOnThumb(CGPoint point) const;

    CGFloat value_ = 0;
    std::optional<UIColor> minimumTrackTintColor_;
    std::optional<UIColor> maximumTrackTintColor_;
    Ref<UIImageView> minimumImageView_, maximumImageView_;
    Ref<UIView> track_, filledTrack_, thumb_;
    /// From the thumb's centre to where the finger took hold of it.
    CGFloat grabOffset_ = 0;
};

} // namespace platform
