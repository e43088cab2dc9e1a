/*
 * Hands the image to the layer as its contents, coloured with the tint first when it is a
 * template, and asks for a new layout only when the image's measurements change.
 */
#include "Platform/UI/Controls/UIImageView.h"

namespace platform {

UIImageView::UIImageView(Ref<UIImage> image)
    : UIView(CGRect({}, image ? image->size() : CGSize())), image_(std::move(image)) {}

void UIImageView::init() {
    UIView::init();
    setUserInteractionEnabled(false);
    showImage();
}

void UIImageView::setImage(Ref<UIImage> image) {
    if (image == image_)
        return;
    // The qualified calls leave out any override in a subclass: what is compared is what the image
    // itself contributes.
    const auto metrics = [this] {
        return std::pair(UIImageView::intrinsicContentSize(), UIImageView::alignmentRectInsets());
    };
    const auto previous = metrics();
    image_ = std::move(image);
    if (metrics() != previous)
        invalidateIntrinsicContentSize();
    showImage();
}

void UIImageView::showImage() {
    const bool isTemplate = image_ && image_->renderingMode() == UIImageRenderingMode::alwaysTemplate;
    // The tint is baked into the flat picture, so a change of tint has to come through here again.
    layer().setContents(isTemplate ? image_->_flatImageWithColor(tintColor()) : image_);
}

CGSize UIImageView::intrinsicContentSize() const {
    return image_ ? image_->size() : UIView::intrinsicContentSize();
}

bool UIImageView::_shouldAnimatePropertyWithKey(std::string_view key) const {
    return UIView::_shouldAnimatePropertyWithKey(key) || (animatesContents_ && key == "contents");
}

} // namespace platform
