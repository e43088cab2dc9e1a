/*
 * Shrinks, blurs and saturates images on the CPU, with the four channels of a pixel handled
 * together as floats. The whole-image functions call the parts in filterParts with the full range,
 * so both give the same pixels. A blur runs three box filters along every row and then along every
 * column, each line by itself, which is why lines can be shared out among threads. Scales and
 * radii come from the whole image or the factor, not from the part at hand.
 */
#include "Platform/Graphics/PixelFilters.h"

#include <cmath>

namespace platform {
namespace {

using Pixel = CGImage::Pixel;

/// The four channels of a pixel, which the compiler keeps in one vector register.
using Channels = float __attribute__((vector_size(16)));
using WholeChannels = int __attribute__((vector_size(16)));

// The lowest byte comes first: 0xff804020 becomes {32, 64, 128, 255}, which is blue, green, red,
// alpha.
Channels unpack(Pixel pixel) {
    const WholeChannels whole{int(pixel & 0xff), int(pixel >> 8 & 0xff), int(pixel >> 16 & 0xff),
                              int(pixel >> 24)};
    return __builtin_convertvector(whole, Channels);
}

// Adding a half before the cut to int rounds to the nearest: 254.6 gives 255. Channels must
// already lie within 0 to 255, as a larger one would spill into its neighbour's bits.
Pixel pack(Channels channels) {
    const WholeChannels whole = __builtin_convertvector(channels + 0.5f, WholeChannels);
    return Pixel(whole[0]) | Pixel(whole[1]) << 8 | Pixel(whole[2]) << 16 | Pixel(whole[3]) << 24;
}

/// One box filter along a line. The radius may be fractional, so that an animated blur grows smoothly.
void boxFilter(const std::vector<Channels>& source, std::vector<Channels>& result, float radius) {
    const int count = static_cast<int>(source.size());
    const int whole = static_cast<int>(radius);
    const float fraction = radius - static_cast<float>(whole);
    // For radius 1.5, three pixels count fully and the two beyond them half, 4 in all, so the
    // weight is 1/4.
    const float weight = 1 / (2 * radius + 1);
    const auto at = [&](int index) { return source[std::clamp(index, 0, count - 1)]; };

    Channels sum{};
    // The sum starts as the whole pixels around index 0 and then slides, so a pixel costs the same
    // at any radius. `source` and `result` must be different vectors, because pixels already
    // passed are read again as they leave the sum.
    for (int i = -whole; i <= whole; ++i)
        sum += at(i);
    for (int i = 0; i < count; ++i) {
        const Channels entering = at(i + whole + 1);
        result[i] = (sum + (at(i - whole - 1) + entering) * fraction) * weight;
        sum += entering - at(i - whole);
    }
}

// Rows have a `lineStep` of the image's width and a `pixelStep` of 1; columns have the two
// swapped. The passes go from a to b, back to a and to b again, so the result is read from b.
// Values stay floats in between and are rounded once per direction.
void blurLines(Pixel* first, int lineCount, int lineStep, int length, int pixelStep, float radius) {
    std::vector<Channels> a(length), b(length);
    for (int line = 0; line < lineCount; ++line) {
        Pixel* pixels = first + line * lineStep;
        for (int i = 0; i < length; ++i)
            a[i] = unpack(pixels[i * pixelStep]);
        boxFilter(a, b, radius);
        boxFilter(b, a, radius);
        boxFilter(a, b, radius);
        for (int i = 0; i < length; ++i)
            pixels[i * pixelStep] = pack(b[i]);
    }
}

/// The radius of the three boxes that stand for a Gaussian blur of deviation `sigma`.
float boxRadius(const CGImage& image, CGFloat sigma) {
    // Three boxes of radius r have a variance of r(r + 1).
    const CGFloat longestSide = std::max(image.width(), image.height());
    // For sigma 2 this is √4.25 − 0.5 ≈ 1.56, and 1.56 × 2.56 ≈ 4, the variance wanted. The cap
    // bounds the first sum in boxFilter when sigma is huge.
    return static_cast<float>(std::min(std::sqrt(sigma * sigma + 0.25) - 0.5, longestSide));
}

} // namespace

PixelView pixelsOf(const CGImage& image) {
    return {image.row(0), image.width(), image.height(), image.width()};
}

// Sizes round up, so 10 pixels at factor 4 give 3 cells, the last one 2 pixels wide. `factor` must
// be at least 1.
Ref<CGImage> reduced(PixelView source, int factor) {
    const auto result = std::make_shared<CGImage>((source.width + factor - 1) / factor,
                                                  (source.height + factor - 1) / factor);
    filterParts::reduce(source, factor, *result, 0, result->height());
    return result;
}

void blur(CGImage& image, CGFloat sigma) {
    filterParts::blurAcross(image, sigma, 0, image.height());
    filterParts::blurDown(image, sigma, 0, image.width());
}

void saturate(CGImage& image, CGFloat amount) {
    filterParts::saturate(image, amount, image.bounds());
}

void filterParts::reduce(PixelView source, int factor, CGImage& result, int first, int end) {
    // A large cell is as well known from every second pixel. This also keeps the sums within 16 bits.
    const int step = factor < 4 ? 1 : std::max(2, factor / 8);
    for (int y = first; y < end; ++y) {
        // Cells at the right and bottom edges stop at the source's end, and the division by
        // `count` below averages just the pixels that were read.
        const int endY = std::min(source.height, (y + 1) * factor);
        for (int x = 0; x < result.width(); ++x) {
            const int endX = std::min(source.width, (x + 1) * factor);
            // Each word sums two channels, one in its lower and one in its upper 16 bits. At
            // factor 23 the step is 2, so a cell has 12 × 12 samples and a sum of at most 144 ×
            // 255 = 36720, which does not carry into the upper half.
            Pixel redAndBlue = 0, alphaAndGreen = 0, count = 0;
            for (int sourceY = y * factor; sourceY < endY; sourceY += step) {
                const Pixel* row = source.first + static_cast<ptrdiff_t>(sourceY) * source.stride;
                for (int sourceX = x * factor; sourceX < endX; sourceX += step, ++count) {
                    redAndBlue += row[sourceX] & 0x00ff00ff;
                    alphaAndGreen += row[sourceX] >> 8 & 0x00ff00ff;
                }
            }
            const Channels sums{float(redAndBlue & 0xffff), float(alphaAndGreen & 0xffff),
                                float(redAndBlue >> 16), float(alphaAndGreen >> 16)};
            result.row(y)[x] = pack(sums / static_cast<float>(count));
        }
    }
}

void filterParts::blurAcross(CGImage& image, CGFloat sigma, int firstRow, int endRow) {
    if (sigma > 0 && endRow > firstRow)
        blurLines(image.row(firstRow), endRow - firstRow, image.width(), image.width(), 1,
                  boxRadius(image, sigma));
}

// Needs the rows blurred first. Threads with separate column ranges write separate pixels.
void filterParts::blurDown(CGImage& image, CGFloat sigma, int firstColumn, int endColumn) {
    if (sigma > 0 && endColumn > firstColumn)
        blurLines(image.row(0) + firstColumn, endColumn - firstColumn, 1, image.height(), image.width(),
                  boxRadius(image, sigma));
}

// `part` must lie within the image, as nothing here clips it.
void filterParts::saturate(CGImage& image, CGFloat amount, CGRect part) {
    if (amount == 1)
        return;
    const auto first = static_cast<ptrdiff_t>(part.minX()), end = static_cast<ptrdiff_t>(part.maxX());
    for (int y = static_cast<int>(part.minY()); y < static_cast<int>(part.maxY()); ++y) {
        for (Pixel* pixel = image.row(y) + first; pixel != image.row(y) + end; ++pixel) {
            Channels channels = unpack(*pixel);
            const float luminance = 0.0722f * channels[0] + 0.7152f * channels[1] + 0.2126f * channels[2];
            // Each colour moves away from the luminance, or towards it below 1. Opaque red at
            // amount 2 has luminance 54, so red would reach 456 and blue −54; they end at 255 and
            // 0. The upper bound is the pixel's alpha, which keeps the colours valid as
            // premultiplied ones.
            for (int i = 0; i < 3; ++i)
                channels[i] = std::clamp(luminance + (channels[i] - luminance) * static_cast<float>(amount),
                                         0.0f, float(channels[3]));
            *pixel = pack(channels);
        }
    }
}

} // namespace platform
