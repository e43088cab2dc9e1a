#pragma once

#include "Platform/UI/Controls/UIControl.h"
#include "Platform/UI/Controls/UIImageView.h"

namespace platform {

/// A button drawn from two images, one over the other: the regular image in a colour of its own and the
/// tinted image over it in the tint colour, so that half of it follows the tint. Either may be none. It
/// fades while pressed, and is as large as the larger image.
class VTUHalfTintedTransportButton : public UIControl {
public:
    explicit VTUHalfTintedTransportButton(CGRect frame = {}) : UIControl(frame) {}

    const Ref<UIImage>& regularImage() const { return regularImageView_->image(); }
    void setRegularImage(Ref<UIImage> image);
    const Ref<UIImage>& tintedImage() const { return tintedImageView_->image(); }
    void setTintedImage(Ref<UIImage> image);

    UIColor regularImageColor() const { return regularImageView_->tintColor(); }
    void setRegularImageColor(UIColor color) { regularImageView_->setTintColor(color); }

    CGSize sizeThatFits(CGSize) const override;
    CGSize intrinsicContentSize() const override { return sizeThatFits({}); }

protected:
    void init() override;
    void layoutSubviews() override;
    void stateDidChange() override;
    bool yieldsToPans() const override { return true; }

private:
    void setImage(UIImageView& view, Ref<UIImage> image);

    const Ref<UIImageView> regularImageView_ = make<UIImageView>();
    const Ref<UIImageView> tintedImageView_ = make<UIImageView>();
};

} // namespace platform
