/*
 * Supplies the theme's images. The two accessory icons and the clear point are made on first use
 * and then held in function statics, while the cloud download image is drawn from two assets and
 * cached by its colors and scale. Its size and its drawing both come from CloudDownloadParts, so a
 * layout that asks for the size first gets the size of the image that is drawn later for the same
 * traits.
 */
#include "CorvelUI/Utilities/Other/Theme/Theme.h"

#include "CorvelUI/Localization/AssetIdentifier.h"
#include "CorvelUI/Utilities/Geometry/Rounding.h"
#include "CorvelUI/Utilities/Views/Images.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/NeverDestroyed.h"
#include "Platform/Graphics/CGContext.h"

#include <algorithm>

namespace corvel {
namespace {

/// Scale 0 is the screen's.
Ref<UIImage> requiredAsset(AssetIdentifier identifier, CGFloat scale = 0) {
    return requiredImage(rawValue(identifier), scale);
}

Ref<UIImage> makeClearPoint() {
    auto image = singlePointImage(UIColor::clear());
    // Checked here because the caller keeps the result in a static, where an empty one would stay
    // for good.
    if (!image)
        fatalError("Failed to render clear single point image.");
    return image;
}

/// The two images that are drawn over each other, from their top left corners.
struct CloudDownloadParts {
    explicit CloudDownloadParts(CGFloat scale)
        : arrow(requiredAsset(AssetIdentifier::universalAddControlDownloadArrow, scale)),
          cloud(requiredAsset(AssetIdentifier::universalAddControlDownloadCloud, scale)) {}

    // Takes the larger of each dimension, so neither part is cut off: 20 by 10 and 16 by 14 give
    // 20 by 14.
    CGSize size() const {
        return {std::max(arrow->size().width, cloud->size().width),
                std::max(arrow->size().height, cloud->size().height)};
    }

    Ref<UIImage> render(UIColor color) const {
        return UIImage::render(size(), arrow->scale(), [&](CGContext& context) {
            context.draw(*applying(*arrow, color), CGPoint());
            // Drawn second, so the cloud covers the arrow where the two overlap.
            context.draw(*applying(*cloud, color), CGPoint());
        });
    }

    Ref<UIImage> arrow;
    Ref<UIImage> cloud;
};

Value components(UIColor color) {
    return Value::Array{color.red, color.green, color.blue, color.alpha};
}

} // namespace

Ref<UIImage> Theme::playAccessoryImage() {
    // The static is initialized once, even if several threads make the first call together.
    static NeverDestroyed<Ref<UIImage>> image(requiredAsset(AssetIdentifier::libraryPlay));
    return *image;
}

Ref<UIImage> Theme::shuffleAccessoryImage() {
    static NeverDestroyed<Ref<UIImage>> image(requiredAsset(AssetIdentifier::libraryShuffle));
    return *image;
}

Ref<UIImage> Theme::clearSinglePointImage() {
    static NeverDestroyed<Ref<UIImage>> image(makeClearPoint());
    return *image;
}

CGSize Theme::cloudDownloadImageSize(const UITraitCollection& traits) {
    // Loads both assets to measure them but draws nothing.
    return CloudDownloadParts(safeDisplayScale(traits)).size();
}

Ref<UIImage> Theme::cloudDownloadImage(UIColor tintColor, UIColor outlineColor,
                                       const UITraitCollection& traits) {
    // The scale is the only trait that an asset varies with.
    const CGFloat scale = safeDisplayScale(traits);
    // The key must hold everything the drawing depends on, here the tint and the scale. An input
    // added to the drawing but not to the key would return an image made for another value.
    const Value::Dictionary key{
        {"Theme.cloudDownloadImageColors", Value::Array{components(tintColor), components(outlineColor)}},
        {"Theme.cloudDownloadImageTraitCollection", scale},
    };
    return cachedObject(key, [&] { return CloudDownloadParts(scale).render(tintColor); });
}

} // namespace corvel
