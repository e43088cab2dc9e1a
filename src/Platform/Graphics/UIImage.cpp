/*
 * Finds, decodes, draws and restyles bitmaps that carry a scale and a style. A lookup by name
 * tries a cache first, then searches the bundle, reads the file and decodes it; bytes in memory
 * are decoded directly. Restyled copies share the pixels of their source, while flattening to a
 * colour makes new pixels and keeps them in a second cache. An entry of either cache holds a weak
 * reference to what it was made from, and counts as a hit only if that still matches.
 */
#include "Platform/Graphics/UIImage.h"

#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/Cache.h"
#include "Platform/Foundation/Files.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/NeverDestroyed.h"
#include "Platform/Graphics/CGContext.h"
#include "Platform/Graphics/DeviceProfile.h"

#include <fmt/format.h>

#include <cmath>

namespace platform {
namespace {

constexpr size_t fileSizeLimit = 64 << 20;
// Costs are bytes of decoded pixels, not file sizes.
constexpr CacheLimits assetCacheLimits{.count = 1024, .totalCost = 24 << 20};

struct Asset {
    // Weak, so that the cache does not keep a replaced main bundle alive.
    WeakRef<Bundle> bundle;
    // Null when the lookup failed, so that a failure is remembered too.
    Ref<UIImage> image;
};

/// A picture flattened to one colour, for the same symbol or silhouette is tinted alike over and over.
struct FlatKey {
    // Compared and hashed by address only; it does not keep the picture alive.
    const CGImage* source;
    UIColor color;
    bool operator==(const FlatKey&) const = default;
};

struct FlatKeyHash {
    size_t operator()(const FlatKey& key) const {
        size_t hash = std::hash<const CGImage*>()(key.source);
        for (const CGFloat part : {key.color.red, key.color.green, key.color.blue, key.color.alpha})
            hash = hash * 31 + std::hash<CGFloat>()(part);
        return hash;
    }
};

struct Flattened {
    /// The source as it was when flattened: another picture may be made later at the same address.
    WeakRef<const CGImage> source;
    Ref<const CGImage> pixels;
};

constexpr CacheLimits flatCacheLimits{.count = 256, .totalCost = 8 << 20};

// Zero, a negative number and NaN all fail the comparison and give the screen's scale.
CGFloat scaleOrScreens(CGFloat scale) {
    return scale > 0 ? scale : DeviceProfile::current()->screenScale;
}

// Only the first four bytes are looked at: whatever does not begin like a PNG is tried as SVG.
Ref<const CGImage> decodeData(std::string_view bytes, CGFloat scale) {
    return bytes.starts_with("\x89PNG") ? CGImage::decodePNG(bytes) : CGImage::renderSVG(bytes, scale);
}

/// An image's file in the bundle: its SVG, else the PNG nearest the scale.
struct AssetFile {
    std::filesystem::path path;
    // For an SVG the scale to render at, for a PNG the one its file name states, so that the size
    // in points comes out right either way.
    CGFloat scale = 0;
    bool isSVG = false;
};

std::optional<AssetFile> findAsset(const Bundle& bundle, const std::string& name, CGFloat scale) {
    if (const auto svg = bundle.pathForResource(name + ".svg", "Images"))
        return AssetFile{*svg, scale, true};
    // Scale 4 tries 4, 3, 2, 1 and scale 1.5 tries 2, 3, 2, 1. The repeated name costs one more
    // lookup, and only when the earlier ones failed.
    for (const CGFloat fileScale : {std::round(scale), 3.0, 2.0, 1.0}) {
        const std::string suffix = fileScale == 1 ? ".png" : fmt::format("@{}x.png", fileScale);
        if (const auto png = bundle.pathForResource(name + suffix, "Images"))
            return AssetFile{*png, fileScale, false};
    }
    return std::nullopt;
}

Ref<UIImage> decodeAsset(const AssetFile& file) {
    const auto contents = readFile(file.path, fileSizeLimit);
    if (!contents)
        return nullptr;
    UIImage::Style style;
    if (file.isSVG && contents->find("currentColor") != std::string::npos)
        style.renderingMode = UIImageRenderingMode::alwaysTemplate;
    const auto pixels =
        file.isSVG ? CGImage::renderSVG(*contents, file.scale) : CGImage::decodePNG(*contents);
    return pixels ? make<UIImage>(pixels, file.scale, style) : nullptr;
}

/// Tells the host, once for each name or file, which image it lacks or cannot be drawn.
Ref<UIImage> loadAsset(const Bundle& bundle, const std::string& name, CGFloat scale) {
    const auto file = findAsset(bundle, name, scale);
    if (!file) {
        // The name is recorded only on failure, and under another prefix than an undecodable file,
        // so each problem gets its own warning.
        if (bundle.isFirstReportOf("image " + name))
            logWarning(fmt::format("The image \"{}\" is missing", name));
        return nullptr;
    }
    Ref<UIImage> image = decodeAsset(*file);
    if (!image && bundle.isFirstReportOf("image file " + file->path.string()))
        logWarning(fmt::format("The image file {} could not be decoded", file->path.string()));
    return image;
}

} // namespace

UIImage::UIImage(Ref<const CGImage> pixels, CGFloat scale) : UIImage(std::move(pixels), scale, Style()) {}

UIImage::UIImage(Ref<const CGImage> pixels, CGFloat scale, Style style)
    : pixels_(std::move(pixels)), scale_(scale), style_(std::move(style)) {}

Ref<UIImage> UIImage::named(std::string_view name, CGFloat scale) {
    static NeverDestroyed<Cache<std::string, Asset>> assets(assetCacheLimits);
    // Settled before the key is built, so that 0 and the screen's own scale share one entry.
    scale = scaleOrScreens(scale);
    const Ref<Bundle> bundle = Bundle::mainBundle();
    const std::string key = fmt::format("{}@{}", name, scale);
    // An entry made from an earlier main bundle is passed over, and the insertion below uses the
    // same key for the new one.
    if (const auto asset = assets->find(key); asset && asset->bundle.lock() == bundle)
        return asset->image;

    const Ref<UIImage> image = loadAsset(*bundle, std::string(name), scale);
    // A failed lookup costs 0, so only the count limit bears on it.
    const size_t cost =
        image ? sizeof(CGImage::Pixel) * image->pixels_->width() * image->pixels_->height() : 0;
    assets->insert(key, {bundle, image}, cost);
    return image;
}

Ref<UIImage> UIImage::withData(std::string_view bytes, CGFloat scale) {
    const auto pixels = decodeData(bytes, scale);
    if (!pixels)
        logError("An image could not be decoded");
    return pixels ? make<UIImage>(pixels, scale) : nullptr;
}

Ref<UIImage> UIImage::render(CGSize size, CGFloat scale, const std::function<void(CGContext&)>& draw) {
    scale = scaleOrScreens(scale);
    // Part of a pixel takes a whole one: 10.2 points at scale 2 are 20.4 pixels, so 21, and the
    // image then reports 10.5 points.
    const CGFloat width = ceilToScale(size.width * scale, 1);
    const CGFloat height = ceilToScale(size.height * scale, 1);
    // Must come before the canvas is allocated.
    if (!CGImage::canHaveSize(width, height))
        return nullptr;
    const auto pixels = std::make_shared<CGImage>(width, height);
    // The context lives only until this method returns, so `draw` must not keep a reference to it.
    CGContext context(*pixels, scale);
    draw(context);
    return make<UIImage>(pixels, scale);
}

// `change` works on a copy of the style. The new image shares the pixels, and this one stays as it
// was.
Ref<UIImage> UIImage::restyled(const std::function<void(Style&)>& change) const {
    Style style = style_;
    change(style);
    return make<UIImage>(pixels_, scale_, std::move(style));
}

Ref<UIImage> UIImage::withRenderingMode(UIImageRenderingMode mode) const {
    return restyled([&](Style& style) { style.renderingMode = mode; });
}

Ref<UIImage> UIImage::withAlignmentRectInsets(UIEdgeInsets insets) const {
    return restyled([&](Style& style) { style.alignmentRectInsets = insets; });
}

Ref<UIImage> UIImage::resizableImageWithCapInsets(UIEdgeInsets insets) const {
    return restyled([&](Style& style) { style.capInsets = insets; });
}

Ref<UIImage> UIImage::stretchableImage(int leftCapWidth, int topCapHeight) const {
    // The cap opposite a given one, leaving a single point between them: a left cap of 8 in a
    // width of 20 gives 20 - 8 - 1 = 11 on the right. A cap that fills the extent gives 0, never
    // less.
    const auto farCap = [](CGFloat cap, CGFloat extent) {
        return cap > 0 ? std::max(0.0, extent - cap - 1) : 0;
    };
    const CGFloat left = leftCapWidth, top = topCapHeight;
    return resizableImageWithCapInsets({top, left, farCap(top, size().height), farCap(left, size().width)});
}

Ref<UIImage> UIImage::_flatImageWithColor(UIColor color) const {
    static NeverDestroyed<Cache<FlatKey, Flattened, FlatKeyHash>> flattened(flatCacheLimits);
    const FlatKey key{pixels_.get(), color};
    // Compares ownership, not addresses, so it works even when the source has gone and tells a new
    // picture at a reused address from the old one.
    const auto isOf = [&](const Flattened& entry) {
        return !entry.source.owner_before(pixels_) && !pixels_.owner_before(entry.source);
    };
    Ref<const CGImage> flat;
    if (const std::optional<Flattened> found = flattened->find(key); found && isOf(*found)) {
        flat = found->pixels;
    } else {
        // A copy to paint on, since the source is const and may be shared by other images.
        const Ref<CGImage> made = pixels_->cropped(pixels_->bounds());
        CGContext context(*made);
        // Keeps the alpha already there as the weight of the colour: opaque red over a pixel of
        // alpha 0.5 leaves red at alpha 0.5.
        context.setBlendMode(CGBlendMode::sourceIn);
        context.fill(made->bounds(), color);
        // A flattened picture of 100 by 100 pixels costs 40,000 bytes, so the 8 MiB limit has room
        // for 209 of them.
        flattened->insert(key, {pixels_, made}, 4 * static_cast<size_t>(made->width()) * made->height());
        flat = made;
    }
    // The cached pixels carry neither scale nor style, so images that differ only in those share
    // one entry. The insets are kept, but the rendering mode goes back to automatic.
    return make<UIImage>(
        flat, scale_, Style{UIImageRenderingMode::automatic, style_.capInsets, style_.alignmentRectInsets});
}

UIColor UIImage::colorAt(CGPoint point) const {
    if (!CGRect({}, size()).contains(point))
        return UIColor::clear();
    // Truncation picks the pixel that covers the point: 3.7 at scale 2 is 7.4, so pixel 7.
    return pixels_->colorAt(static_cast<int>(point.x * scale_), static_cast<int>(point.y * scale_));
}

} // namespace platform
