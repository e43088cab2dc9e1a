/*
 * Tints, draws, crops and looks up images. `stretchableImage` keeps what it draws in a list shared
 * by the whole process, and `singlePointImage`, and through it the fallback of `requiredImage`,
 * take their images from that list too.
 */
#include "CorvelUI/Utilities/Views/Images.h"

#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "Platform/Graphics/CGContext.h"
#include "Platform/UI/Application/UIScreen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace corvel {

Ref<UIImage> applying(const UIImage& image, UIColor tintColor) {
    return image._flatImageWithColor(tintColor);
}

Ref<UIImage> stretchableImage(UIColor fillColor, CGFloat cornerRadius) {
    // Written so that NaN, like a negative radius, becomes 0; a NaN would never match a kept
    // entry.
    const CGFloat radius = cornerRadius > 0 ? cornerRadius : 0;
    const CGFloat scale = UIScreen::main().scale();
    // Every screen that opens makes its buttons' backgrounds again, with the same few colours: images do
    // not change, so one of each is kept for all.
    struct Made {
        UIColor color;
        CGFloat radius;
        CGFloat scale;
        Ref<UIImage> image;
    };
    constexpr size_t mostKept = 64;
    static std::vector<Made> made;
    const auto found = std::ranges::find_if(made, [&](const Made& entry) {
        return entry.color == fillColor && entry.radius == radius && entry.scale == scale;
    });
    if (found != made.end())
        return found->image;

    // Two corners and one point between them to stretch: a radius of 8 gives a square of 17
    // points, a radius of 0 a single point.
    const CGRect square{0, 0, 2 * radius + 1, 2 * radius + 1};
    const auto image = UIImage::render(square.size, scale, [&](CGContext& context) {
        context.fill(CGPath::roundedRect(square, radius), fillColor);
    });
    // A failed drawing is not kept, so the next call tries again.
    if (!image)
        return nullptr;
    const int cap = static_cast<int>(radius);
    Ref<UIImage> stretchable = image->stretchableImage(cap, cap);
    // The entry made first goes, however recently it was used, since a hit does not reorder the
    // list. Images already handed out live on through their own references.
    if (made.size() == mostKept)
        made.erase(made.begin());
    made.push_back({fillColor, radius, scale, stretchable});
    return stretchable;
}

Ref<UIImage> singlePointImage(UIColor fillColor) {
    return stretchableImage(fillColor);
}

Ref<UIImage> byCroppingTo(const UIImage& image, CGRect rect) {
    if (isApproximatelyEqual(rect.size, CGSize()))
        return nullptr;
    // Cropping happens in pixels: at scale 2, a rect of 10 by 10 points takes 20 by 20 pixels. A
    // scale that is nearly 1 counts as 1 here, while the result keeps the image's own.
    const CGFloat scale = isApproximatelyEqual(image.scale(), 1) ? 1 : image.scale();
    const auto pixels = image.cgImage()->cropped({rect.origin * scale, rect.size * scale});
    return pixels ? make<UIImage>(pixels, image.scale()) : nullptr;
}

Ref<UIImage> byCroppingToUniformCenter(const Ref<UIImage>& image) {
    const auto [width, height] = image->size();
    if (isApproximatelyEqual(width, height))
        return image;
    const CGFloat side = std::min(width, height);
    // The origin is rounded to whole points: an image of 100 by 61 is cropped at x = 20, from
    // 19.5, and y = 0.
    return byCroppingTo(*image,
                        {std::round((width - side) / 2), std::round((height - side) / 2), side, side});
}

Ref<UIImage> requiredImage(std::string_view name, CGFloat scale) {
    if (auto image = UIImage::named(name, scale))
        return image;
    // The look-up has said which image is missing. A host that lacks one loses that glyph, not the app.
    return singlePointImage(UIColor::clear());
}

} // namespace corvel
