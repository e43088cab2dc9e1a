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

/// The filters above in parts that threads can share, each the same to the bit as that part of the whole.
/// A blur is across every row before it is down any column.
namespace filterParts {

/// The rows from `first` up to `end` of `reduced(source, factor)`, into `result` of the size it has.
void reduce(PixelView source, int factor, CGImage& result, int first, int end);
void blurAcross(CGImage& image, CGFloat sigma, int firstRow, int endRow);
void blurDown(CGImage& image, CGFloat sigma, int firstColumn, int endColumn);
/// Within `part`, in whole pixels.
void saturate(CGImage& image, CGFloat amount, CGRect part);

} // namespace filterParts

} // namespace platform
