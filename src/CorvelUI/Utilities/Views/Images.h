#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Graphics/UIImage.h"

namespace corvel {

/// The image's shape in one colour.
Ref<UIImage> applying(const UIImage& image, UIColor tintColor);

/// A rounded rectangle that keeps its corners at any size. None for a radius too large to draw.
Ref<UIImage> stretchableImage(UIColor fillColor, CGFloat cornerRadius = 0);

Ref<UIImage> singlePointImage(UIColor fillColor);

/// The part of the image in `rect`, which is in points. None if nothing is there.
Ref<UIImage> byCroppingTo(const UIImage& image, CGRect rect);

/// The largest square in the middle of the image; the image itself if it is square.
Ref<UIImage> byCroppingToUniformCenter(const Ref<UIImage>& image);

/// The host's image of that name, which the host is to supply; a clear point if it lacks it. Scale 0 is the
/// screen's.
Ref<UIImage> requiredImage(std::string_view name, CGFloat scale = 0);

} // namespace corvel
