#pragma once

#include "Platform/Foundation/Object.h"
#include "Platform/Graphics/UIColor.h"

#include <cstdint>
#include <filesystem>
#include <mutex>

namespace platform {

/// A bitmap of premultiplied 0xAARRGGBB pixels, in rows without padding. Whoever makes one fills it and then
/// shares it as `Ref<const CGImage>`, which any thread may read.
class CGImage {
public:
    using Pixel = std::uint32_t;

    /// Transparent. The size must be one that `canHaveSize` accepts.
    CGImage(int width, int height);

    static bool canHaveSize(CGFloat width, CGFloat height);

    /// None for bytes that are not a PNG image of a usable size.
    static Ref<const CGImage> decodePNG(std::string_view bytes);

    /// Draws an SVG document with `scale` pixels to each of its units. It cannot refer to other files.
    static Ref<const CGImage> renderSVG(std::string_view bytes, CGFloat scale);

    /// A PNG or SVG picture, as large as fits in `limit` pixels, or at its own size if that is empty. None
    /// for anything else.
    static Ref<const CGImage> decodeFitting(std::string_view bytes, CGSize limit);

    /// A copy of the same shape, as large as fits in `limit` pixels. None for an absurd size.
    Ref<const CGImage> scaledToFit(CGSize limit) const;

    bool writePNG(const std::filesystem::path& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    CGRect bounds() const { return {0, 0, static_cast<CGFloat>(width_), static_cast<CGFloat>(height_)}; }

    Pixel* row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
    const Pixel* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }

    /// Clear outside the image.
    UIColor colorAt(int x, int y) const;

    /// A copy of the whole pixels that `rect` touches; none if there are none.
    Ref<CGImage> cropped(CGRect rect) const;

    /// The image at half its size, made once. Drawing from it keeps large reductions fast and smooth.
    const CGImage& halved() const;

private:
    const int width_;
    const int height_;
    std::vector<Pixel> pixels_;

    mutable std::once_flag halvedOnce_;
    mutable Ref<const CGImage> halved_;
};

} // namespace platform
