#include "Platform/Media/Model/ArtworkAnalysis.h"

#include "Platform/Graphics/CGContext.h"
#include "Platform/Graphics/PixelFilters.h"

#include <map>

namespace platform {
namespace {

constexpr int thumbnailSide = 32;

/// Colours that agree in the top three bits of each channel count as one.
constexpr CGImage::Pixel shadeMask = 0xe0e0e0e0;

/// The glow is this many pixels on its longer side, of which the margin takes a share on every side. The
/// blur has died away before it reaches the edge.
constexpr CGFloat glowSide = 96;
constexpr CGFloat glowMarginShare = 0.17;
constexpr CGFloat glowBlur = 5.5;
constexpr CGFloat glowOpacity = 0.5;

struct ShadeTally {
    int count = 0;
    UIColor sum;

    void add(UIColor color) {
        ++count;
        sum = {sum.red + color.red, sum.green + color.green, sum.blue + color.blue, sum.alpha + color.alpha};
    }
    UIColor average() const {
        return {sum.red / count, sum.green / count, sum.blue / count, sum.alpha / count};
    }
};

} // namespace

MPArtworkColorAnalysis analyzeColors(const CGImage& artwork) {
    CGImage thumbnail(thumbnailSide, thumbnailSide);
    CGContext(thumbnail).draw(artwork, thumbnail.bounds());

    std::map<CGImage::Pixel, ShadeTally> shades;
    constexpr int last = thumbnailSide - 1;
    for (int i = 0; i < last; ++i) {
        for (const auto& [x, y] : {std::pair(i, 0), {last, i}, {last - i, last}, {0, last - i}})
            shades[thumbnail.row(y)[x] & shadeMask].add(thumbnail.colorAt(x, y));
    }
    const auto commonest =
        std::ranges::max_element(shades, {}, [](const auto& shade) { return shade.second.count; });
    return {commonest->second.average()};
}

Ref<UIImage> makeRadiosityImage(const CGImage& artwork) {
    const CGSize size = artwork.bounds().size * (glowSide / std::max(artwork.width(), artwork.height()));
    const auto glow = std::make_shared<CGImage>(ceilToScale(size.width, 1), ceilToScale(size.height, 1));
    const CGRect core = glow->bounds().insetBy(size.width * glowMarginShare, size.height * glowMarginShare);
    CGContext(*glow).draw(artwork, core, glowOpacity);
    blur(*glow, glowBlur * std::min(size.width, size.height) / glowSide);
    return make<UIImage>(glow, 1);
}

} // namespace platform
