#pragma once

#include "Platform/UI/Views/UIView.h"

namespace platform {

/// Shows an image by its content mode; a template image in the tint colour. Takes no touches.
class UIImageView : public UIView {
public:
    using UIView::UIView;

    /// Sized to the image.
    explicit UIImageView(Ref<UIImage> image);
    /// Without an image, as `UIImageView(Ref<UIImage>())`; the view's constructor that takes a layer would
    /// otherwise take a null as well.
    explicit UIImageView(std::nullptr_t) : UIImageView(Ref<UIImage>()) {}

    const Ref<UIImage>& image() const { return image_; }
    virtual void setImage(Ref<UIImage> image);

    bool isHighlighted() const { return isHighlighted_; }
    virtual void setHighlighted(bool highlighted) { isHighlighted_ = highlighted; }

    /// Whether a change of image inside an animation is a cross-fade.
    void _setAnimatesContents(bool animates) { animatesContents_ = animates; }

    CGSize sizeThatFits(CGSize) const override { return image_ ? image_->size() : CGSize(); }
    CGSize intrinsicContentSize() const override;
    UIEdgeInsets alignmentRectInsets() const override {
        return image_ ? image_->alignmentRectInsets() : UIEdgeInsets();
    }
    bool _shouldAnimatePropertyWithKey(std::string_view key) const override;

protected:
    void init() override;
    void tintColorDidChange() override { showImage(); }

private:
    void showImage();

    Ref<UIImage> image_;
    bool isHighlighted_ = false;
    bool animatesContents_ = false;
};

} // namespace platform
