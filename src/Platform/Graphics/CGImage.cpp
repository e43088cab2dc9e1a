/*
 * Turns PNG and SVG bytes into bitmaps and derives scaled, cropped and halved copies from existing
 * ones. Decoding and scaling check the size with `canHaveSize` before the new image is allocated,
 * then draw into it through a `CGContext`. `decodeFitting` picks the route from the leading bytes:
 * a PNG is decoded whole and then scaled, while an SVG is rendered directly at its final size.
 * Failure on these routes is a null pointer.
 */
#include "Platform/Graphics/CGImage.h"

#include "Platform/Graphics/PixelFilters.h"
#include "Platform/Graphics/Private/Cairo.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>

namespace platform {
namespace {

constexpr CGFloat longestSide = 32767; // Cairo's limit.
constexpr CGFloat largestArea = 1 << 26;

/// Reads the size from the header, so that a small file cannot make the decoder take gigabytes.
bool announcesUsableSize(std::string_view png) {
    // A PNG starts with an 8-byte signature, then the length and the name of its first chunk, 4
    // bytes each, so the width is at 16 and the height at 20, both big-endian.
    constexpr size_t widthOffset = 16, heightOffset = 20, fieldSize = 4;
    const auto field = [&](size_t offset) {
        CGFloat number = 0;
        for (const char byte : png.substr(offset, fieldSize))
            number = number * 256 + static_cast<unsigned char>(byte);
        return number;
    };
    // The length test must come first: `substr` throws when the offset is past the end.
    return png.size() > heightOffset + fieldSize &&
           CGImage::canHaveSize(field(widthOffset), field(heightOffset));
}

// Cairo asks for the bytes piece by piece. The view behind `closure` shrinks from the front, so it
// doubles as the read position; a truncated file ends in a read error.
cairo_status_t readFromView(void* closure, unsigned char* destination, unsigned length) {
    auto& remaining = *static_cast<std::string_view*>(closure);
    if (remaining.size() < length)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(destination, remaining.data(), length);
    remaining.remove_prefix(length);
    return CAIRO_STATUS_SUCCESS;
}

// The smaller ratio wins, so both sides fit: 300 × 200 in 100 × 100 gives 100 × 67. It may also
// enlarge. A side never rounds down to 0, so 1000 × 1 becomes 100 × 1.
CGSize pixelsFitting(CGSize size, CGSize limit) {
    if (size.isEmpty())
        return {};
    const CGFloat factor =
        limit.isEmpty() ? 1 : std::min(limit.width / size.width, limit.height / size.height);
    return {std::max(1.0, std::round(size.width * factor)), std::max(1.0, std::round(size.height * factor))};
}

Ref<const CGImage> renderDocument(std::string_view svg, const std::function<CGSize(CGSize)>& pixelsForSize) {
    const std::lock_guard lock(fontMutex()); // A document may hold text.
    // Declared after the lock, so the document is released while the lock is still held.
    const std::unique_ptr<RsvgHandle, void (*)(void*)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr),
        g_object_unref);
    CGSize size;
    if (!document || !rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &size.width, &size.height))
        return nullptr;
    const CGSize pixels = pixelsForSize(size);
    if (!CGImage::canHaveSize(pixels.width, pixels.height))
        return nullptr;
    const auto image = std::make_shared<CGImage>(pixels.width, pixels.height);
    const CGContext context(*image);
    const RsvgRectangle viewport{0, 0, pixels.width, pixels.height};
    return rsvg_handle_render_document(document.get(), cairoOf(context), &viewport, nullptr) ? image
                                                                                             : nullptr;
}

} // namespace

CGImage::CGImage(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

bool CGImage::canHaveSize(CGFloat width, CGFloat height) {
    // A NaN fails these comparisons and is refused too. The area limit is tighter than the two
    // sides together: 8192 × 8192 just passes, 32767 × 32767 does not.
    return width >= 1 && height >= 1 && width <= longestSide && height <= longestSide &&
           width * height <= largestArea;
}

Ref<const CGImage> CGImage::decodePNG(std::string_view bytes) {
    if (!announcesUsableSize(bytes))
        return nullptr;
    const CairoSurface decoded(cairo_image_surface_create_from_png_stream(readFromView, &bytes));
    if (cairo_surface_status(decoded.get()) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    const auto image = std::make_shared<CGImage>(cairo_image_surface_get_width(decoded.get()),
                                                 cairo_image_surface_get_height(decoded.get()));
    const CGContext context(*image);
    cairo_set_source_surface(cairoOf(context), decoded.get(), 0, 0);
    cairo_paint(cairoOf(context));
    return image;
}

Ref<const CGImage> CGImage::renderSVG(std::string_view bytes, CGFloat scale) {
    return renderDocument(bytes, [&](CGSize size) {
        return CGSize{std::round(size.width * scale), std::round(size.height * scale)};
    });
}

Ref<const CGImage> CGImage::decodeFitting(std::string_view bytes, CGSize limit) {
    if (!bytes.starts_with("\x89PNG"))
        return renderDocument(bytes, [&](CGSize size) { return pixelsFitting(size, limit); });
    const auto image = decodePNG(bytes);
    return image ? image->scaledToFit(limit) : nullptr;
}

Ref<const CGImage> CGImage::scaledToFit(CGSize limit) const {
    const CGSize size = pixelsFitting(bounds().size, limit);
    if (!canHaveSize(size.width, size.height))
        return nullptr;
    const auto image = std::make_shared<CGImage>(size.width, size.height);
    CGContext(*image).draw(*this, image->bounds());
    return image;
}

bool CGImage::writePNG(const std::filesystem::path& path) const {
    return cairo_surface_write_to_png(surfaceOf(*this, bounds()).get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

UIColor CGImage::colorAt(int x, int y) const {
    const Pixel pixel = x >= 0 && x < width_ && y >= 0 && y < height_ ? row(y)[x] : 0;
    const CGFloat alpha = pixel >> 24;
    if (alpha == 0)
        return UIColor::clear();
    // Dividing by alpha undoes the premultiplication: 0x80400000 has alpha 128 and red 64, which
    // gives red 0.5.
    return {(pixel >> 16 & 0xff) / alpha, (pixel >> 8 & 0xff) / alpha, (pixel & 0xff) / alpha, alpha / 255};
}

Ref<CGImage> CGImage::cropped(CGRect rect) const {
    // Clipping before rounding outward keeps the copy inside the rows: x from 1.5 to 3.2 becomes
    // columns 1 to 3. A sliver thinner than the rounding tolerance can still vanish here, hence
    // the check afterwards.
    const CGRect area = rect.isFinite() ? rect.intersection(bounds()).integral() : CGRect();
    if (area.isEmpty())
        return nullptr;
    const auto result = std::make_shared<CGImage>(area.width(), area.height());
    for (int y = 0; y < result->height_; ++y)
        std::copy_n(row(static_cast<int>(area.minY()) + y) + static_cast<int>(area.minX()), result->width_,
                    result->row(y));
    return result;
}

const CGImage& CGImage::halved() const {
    // Several threads may share a const image, so the first caller makes the copy while others
    // wait for it. The reference returned lives as long as this image.
    std::call_once(halvedOnce_, [this] { halved_ = reduced(pixelsOf(*this), 2); });
    return *halved_;
}

} // namespace platform
