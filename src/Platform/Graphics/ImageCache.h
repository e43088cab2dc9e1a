#pragma once

#include "Platform/Foundation/Cache.h"
#include "Platform/Foundation/NeverDestroyed.h"
#include "Platform/Graphics/UIImage.h"

namespace platform {

/// The bytes that keeping `image` takes.
inline size_t memoryCost(const UIImage& image) {
    return sizeof(CGImage::Pixel) * image.cgImage()->width() * image.cgImage()->height();
}

/// The image that the process keeps under an equal key, else the one that `draw` makes, which is then kept
/// until others crowd it out. `Key` has `==` and `hash()`. Thread-safe.
template <class Key>
Ref<UIImage> _cachedImageForKey(const Key& key, const std::function<Ref<UIImage>()>& draw) {
    struct Hash {
        size_t operator()(const Key& hashed) const { return hashed.hash(); }
    };
    static NeverDestroyed<Cache<Key, Ref<UIImage>, Hash>> images(
        CacheLimits{.count = 256, .totalCost = 16 << 20});
    if (const auto image = images->find(key))
        return *image;
    const Ref<UIImage> image = draw();
    if (image)
        images->insert(key, image, memoryCost(*image));
    return image;
}

} // namespace platform
