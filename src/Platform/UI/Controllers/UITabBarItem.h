#pragma once

#include "Platform/Graphics/UIImage.h"

namespace platform {

/// What stands for a controller in a tab bar. The image may be null; it is tinted unless it asks not to be.
class UITabBarItem : public Object {
public:
    UITabBarItem(std::string title, Ref<UIImage> image)
        : title_(std::move(title)), image_(std::move(image)) {}

    const std::string& title() const { return title_; }
    const Ref<UIImage>& image() const { return image_; }

private:
    const std::string title_;
    const Ref<UIImage> image_;
};

} // namespace platform
