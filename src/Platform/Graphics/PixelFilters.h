#pragma once

#include "Platform/Graphics/CGImage.h"

namespace platform {

/// A rectangle of pixels that belong to someone else.
struct PixelView {
    const CGImage::Pixel* first;
    int width;
    int height;
    /// In pixels.
    int stride;
};

PixelView pixelsOf(const CGImage& image);

/// One pixel for each `factor` × `factor` cell, the cell's average.
Ref<CGImage> reduced(PixelView source, int factor);

/// A close likeness of a Gaussian blur of deviation `sigma` pixels. The edges continue outward.
void blur(CGImage& image, CGFloat sigma);

/// 0 is grey, 1 changes nothing.
void saturate(CGImage& image, CGFloat amount);

} // namespace platform
