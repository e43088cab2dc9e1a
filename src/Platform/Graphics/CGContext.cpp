#include "Platform/Graphics/CGContext.h"

#include "Platform/Foundation/NeverDestroyed.h"
#include "Platform/Graphics/Private/Cairo.h"
#include "Platform/Graphics/UIImage.h"

#include <cmath>
#include <cstring>
#include <optional>

namespace platform {
namespace {

cairo_operator_t operatorFor(CGBlendMode mode) {
    switch (mode) {
    case CGBlendMode::multiply:
        return CAIRO_OPERATOR_MULTIPLY;
    case CGBlendMode::clear:
        return CAIRO_OPERATOR_CLEAR;
    case CGBlendMode::copy:
        return CAIRO_OPERATOR_SOURCE;
    case CGBlendMode::sourceIn:
        return CAIRO_OPERATOR_IN;
    case CGBlendMode::sourceAtop:
        return CAIRO_OPERATOR_ATOP;
    case CGBlendMode::normal:
        break;
    }
    return CAIRO_OPERATOR_OVER;
}

/// Where an image is cut along one axis, in its pixels, and where the cuts land. The caps shrink together
/// when there is no room for both.
struct Cuts {
    std::array<CGFloat, 4> source;
    std::array<CGFloat, 4> destination;

    Cuts(int pixelCount, CGFloat scale, CGFloat firstCap, CGFloat lastCap, CGFloat start, CGFloat end) {
        const CGFloat total = pixelCount;
        const CGFloat first = std::clamp(std::round(firstCap * scale), 0.0, total - 1);
        const CGFloat last = std::clamp(std::round(lastCap * scale), 0.0, total - 1 - first);
        const CGFloat pointsPerPixel = std::min(1 / scale, (end - start) / std::max(1.0, first + last));
        source = {0, first, total - last, total};
        destination = {start, start + first * pointsPerPixel, end - last * pointsPerPixel, end};
    }

    /// Pieces that meet inside a pixel would leave a faint seam.
    void snapInnerCuts(CGFloat scale, CGFloat offset) {
        for (const int i : {1, 2}) {
            const CGFloat snapped = (std::round(destination[i] * scale + offset) - offset) / scale;
            if (source[i] != source[0] && source[i] != source[3])
                destination[i] = std::clamp(snapped, destination[0], destination[3]);
        }
    }
};

// Below this, the scale from pixels to points would overflow Cairo's fixed-point numbers.
constexpr CGFloat smallestExtent = 1.0 / 8;

/// Four pixels, and the same as eight lanes of two channels each: as many as a vector register holds.
using Pixels = CGImage::Pixel __attribute__((vector_size(16)));
using Lanes = std::uint16_t __attribute__((vector_size(16)));
constexpr int pixelsAtOnce = 4;

/// Multiplies four pixels of `source` into `destination`, to the bit as Cairo does: each channel becomes
/// s × d + s × (1 − αd) + d × (1 − αs), each product rounded on its own and each sum held at full. The blue
/// and red channels are worked out in one set of lanes, the green and alpha in another, each with room for
/// the product of two channels.
Pixels multiplied(Pixels source, Pixels destination) {
    // `a × b / 255`, rounded as Cairo rounds it.
    const auto times = [](Lanes a, Lanes b) {
        const Lanes product = a * b + 0x80;
        return ((product >> 8) + product) >> 8;
    };
    // For the sum of two channels: anything above full has its ninth bit set.
    const auto heldAtFull = [](Lanes sum) { return (sum | (0 - (sum >> 8))) & 0xff; };
    const auto whatAlphaLeaves = [](Pixels pixels) {
        const Pixels alpha = pixels >> 24;
        return 0xff - reinterpret_cast<Lanes>(alpha | alpha << 16);
    };
    const auto combine = [&](Lanes s, Lanes d, Lanes sourceLeaves, Lanes destinationLeaves) {
        return heldAtFull(times(d, s) + heldAtFull(times(s, destinationLeaves) + times(d, sourceLeaves)));
    };
    const Lanes s = reinterpret_cast<Lanes>(source), d = reinterpret_cast<Lanes>(destination);
    const Lanes sourceLeaves = whatAlphaLeaves(source), destinationLeaves = whatAlphaLeaves(destination);
    const Lanes blueAndRed = combine(s & 0xff, d & 0xff, sourceLeaves, destinationLeaves);
    const Lanes greenAndAlpha = combine(s >> 8, d >> 8, sourceLeaves, destinationLeaves);
    return reinterpret_cast<Pixels>(blueAndRed | greenAndAlpha << 8);
}

void multiplyRow(CGImage::Pixel* destination, const CGImage::Pixel* source, int count) {
    const auto multiply = [](CGImage::Pixel* to, const CGImage::Pixel* from) {
        Pixels s, d;
        std::memcpy(&s, from, sizeof(Pixels));
        std::memcpy(&d, to, sizeof(Pixels));
        d = multiplied(s, d);
        std::memcpy(to, &d, sizeof(Pixels));
    };
    int x = 0;
    for (; x + pixelsAtOnce <= count; x += pixelsAtOnce)
        multiply(destination + x, source + x);
    if (x < count) {
        std::array<CGImage::Pixel, pixelsAtOnce> from{}, to{};
        const size_t rest = static_cast<size_t>(count - x) * sizeof(CGImage::Pixel);
        std::memcpy(from.data(), source + x, rest);
        std::memcpy(to.data(), destination + x, rest);
        multiply(to.data(), from.data());
        std::memcpy(destination + x, to.data(), rest);
    }
}

/// The pixels of an image surface, with their place in device space.
struct SurfacePixels {
    CGImage::Pixel* first;
    int width;
    int height;
    int stride;
    /// Added to a point in device space to find its pixel.
    CGPoint offset;
};

std::optional<SurfacePixels> pixelsOf(cairo_surface_t* surface) {
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32)
        return std::nullopt;
    SurfacePixels pixels{reinterpret_cast<CGImage::Pixel*>(cairo_image_surface_get_data(surface)),
                         cairo_image_surface_get_width(surface),
                         cairo_image_surface_get_height(surface),
                         cairo_image_surface_get_stride(surface) / static_cast<int>(sizeof(CGImage::Pixel)),
                         {}};
    cairo_surface_get_device_offset(surface, &pixels.offset.x, &pixels.offset.y);
    return pixels;
}

/// Cairo multiplies one channel at a time, some ten times slower than it lays pixels over, so a picture
/// multiplied pixel for pixel onto pixels of its own kind, within a clip of whole pixels, is multiplied here,
/// to the same bits. Draws the source and answers true only then; the transform must be the identity, as
/// `placeSourceExactly` leaves it.
bool multiplyPixelForPixel(cairo_t* cairo) {
    cairo_pattern_t* pattern = cairo_get_source(cairo);
    cairo_surface_t* sourceSurface = nullptr;
    cairo_matrix_t toSource;
    cairo_pattern_get_matrix(pattern, &toSource);
    const auto isWhole = [](double value) { return value == std::floor(value); };
    if (cairo_pattern_get_surface(pattern, &sourceSurface) != CAIRO_STATUS_SUCCESS || toSource.xx != 1 ||
        toSource.yy != 1 || toSource.xy != 0 || toSource.yx != 0 || !isWhole(toSource.x0) ||
        !isWhole(toSource.y0))
        return false;
    cairo_surface_t* targetSurface = cairo_get_group_target(cairo);
    const std::optional<SurfacePixels> source = pixelsOf(sourceSurface), target = pixelsOf(targetSurface);
    if (!source || !target)
        return false;

    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cairo);
    std::vector<CGRect> parts;
    bool isWholePixels = clip->status == CAIRO_STATUS_SUCCESS;
    for (int i = 0; isWholePixels && i < clip->num_rectangles; ++i) {
        const cairo_rectangle_t& rect = clip->rectangles[i];
        const CGRect part =
            CGRect(rect.x, rect.y, rect.width, rect.height)
                .intersection(CGRect(-target->offset.x, -target->offset.y, target->width, target->height));
        // Beyond the picture's own pixels Cairo continues its edges.
        isWholePixels = isWhole(part.minX()) && isWhole(part.minY()) && isWhole(part.maxX()) &&
                        isWhole(part.maxY()) &&
                        CGRect(-toSource.x0, -toSource.y0, source->width, source->height).contains(part);
        if (!part.isEmpty())
            parts.push_back(part);
    }
    cairo_rectangle_list_destroy(clip);
    if (!isWholePixels)
        return false;

    cairo_surface_flush(targetSurface);
    for (const CGRect& part : parts) {
        const auto at = [](const SurfacePixels& pixels, CGFloat x, CGFloat y) {
            return pixels.first + static_cast<ptrdiff_t>(y + pixels.offset.y) * pixels.stride +
                   static_cast<ptrdiff_t>(x + pixels.offset.x);
        };
        const int width = static_cast<int>(part.width());
        for (CGFloat y = part.minY(); y < part.maxY(); ++y) {
            CGImage::Pixel* destination = at(*target, part.minX(), y);
            const CGImage::Pixel* from = at(*source, part.minX() + toSource.x0, y + toSource.y0);
            multiplyRow(destination, from, width);
        }
    }
    cairo_surface_mark_dirty(targetSurface);
    return true;
}

} // namespace

CairoSurface surfaceOf(const CGImage& image, CGRect area) {
    auto* first =
        const_cast<CGImage::Pixel*>(image.row(static_cast<int>(area.minY()))) + static_cast<int>(area.minX());
    return CairoSurface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(first), CAIRO_FORMAT_ARGB32, static_cast<int>(area.width()),
        static_cast<int>(area.height()), image.width() * static_cast<int>(sizeof(CGImage::Pixel))));
}

void setSource(cairo_t* cairo, UIColor color) {
    cairo_set_source_rgba(cairo, color.red, color.green, color.blue, color.alpha);
}

void setImageSource(cairo_t* cairo, const CGImage& image, CGRect area) {
    cairo_set_source_surface(cairo, surfaceOf(image, area).get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
}

void placeSourceExactly(cairo_t* cairo, CGPoint anchor) {
    cairo_matrix_t toSource;
    cairo_get_matrix(cairo, &toSource);
    CGPoint at = anchor;
    cairo_matrix_transform_point(&toSource, &at.x, &at.y);
    if (cairo_matrix_invert(&toSource) != CAIRO_STATUS_SUCCESS)
        return;
    cairo_matrix_t pattern;
    cairo_pattern_get_matrix(cairo_get_source(cairo), &pattern);
    cairo_matrix_multiply(&toSource, &toSource, &pattern);
    CGPoint source = at;
    cairo_matrix_transform_point(&toSource, &source.x, &source.y);
    // Cairo hands the pixel library a fixed-point copy of the transform, corrected to agree with the exact
    // one at the middle of what is drawn, so the same picture drawn within two clips is sampled a little
    // apart. Steps that the fixed point holds exactly, with even multipliers so that no product rounds, leave
    // nothing to correct; the offset makes the rounded transform agree with the exact one at the anchor,
    // which the clip does not move.
    const auto steps = [](double value, double step) { return std::nearbyint(value / step) * step; };
    constexpr double multiplierStep = 0x1p-15, offsetStep = 0x1p-16;
    toSource.xx = steps(toSource.xx, multiplierStep);
    toSource.yx = steps(toSource.yx, multiplierStep);
    toSource.xy = steps(toSource.xy, multiplierStep);
    toSource.yy = steps(toSource.yy, multiplierStep);
    toSource.x0 = steps(source.x - toSource.xx * at.x - toSource.xy * at.y, offsetStep);
    toSource.y0 = steps(source.y - toSource.yx * at.x - toSource.yy * at.y, offsetStep);
    // A source keeps the user space of when it was set, so it is set again.
    cairo_pattern_t* placed = cairo_pattern_reference(cairo_get_source(cairo));
    cairo_pattern_set_matrix(placed, &toSource);
    cairo_identity_matrix(cairo);
    cairo_set_source(cairo, placed);
    cairo_pattern_destroy(placed);
}

void appendPath(cairo_t* cairo, const CGPath& path) {
    using enum CGPath::Element::Kind;
    for (const auto& [kind, p] : path.elements()) {
        if (kind == move)
            cairo_move_to(cairo, p[2].x, p[2].y);
        else if (kind == line)
            cairo_line_to(cairo, p[2].x, p[2].y);
        else if (kind == curve)
            cairo_curve_to(cairo, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
        else
            cairo_close_path(cairo);
    }
}

void appendRect(cairo_t* cairo, CGRect rect) {
    // Cairo's coordinates wrap at 2^23 pixels, which a long list's content passes. Only such a rectangle is
    // cut to the clip: a cut moves where Cairo rounds the far edges, so the same rectangle under two clips
    // would come out a little apart.
    constexpr CGFloat farthestUncut = 1 << 21;
    cairo_matrix_t toPixels;
    cairo_get_matrix(cairo, &toPixels);
    const CGRect inPixels =
        CGAffineTransform{toPixels.xx, toPixels.yx, toPixels.xy, toPixels.yy, toPixels.x0, toPixels.y0}.apply(
            rect);
    if (!CGRect::fromEdges(-farthestUncut, -farthestUncut, farthestUncut, farthestUncut).contains(inPixels)) {
        CGFloat minX = 0, minY = 0, maxX = 0, maxY = 0;
        cairo_clip_extents(cairo, &minX, &minY, &maxX, &maxY);
        rect = rect.intersection(CGRect::fromEdges(minX, minY, maxX, maxY).insetBy(-1, -1));
    }
    cairo_rectangle(cairo, rect.minX(), rect.minY(), rect.width(), rect.height());
}

std::recursive_mutex& fontMutex() {
    static NeverDestroyed<std::recursive_mutex> mutex;
    return *mutex;
}

CGContext::SavedState::SavedState(CGContext& context) : context_(context) {
    cairo_save(cairoOf(context_));
}

CGContext::SavedState::~SavedState() {
    cairo_restore(cairoOf(context_));
}

CGContext::CGContext(CGImage& target, CGFloat scale)
    : backend_(reinterpret_cast<Backend*>(cairo_create(surfaceOf(target, target.bounds()).get()))) {
    cairo_scale(cairoOf(*this), scale, scale);
}

CGContext::~CGContext() {
    cairo_destroy(cairoOf(*this));
}

CGAffineTransform CGContext::transform() const {
    cairo_matrix_t m;
    cairo_get_matrix(cairoOf(*this), &m);
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

void CGContext::concatenate(const CGAffineTransform& transform) {
    // Nothing shows through a flat transform, and Cairo would refuse all further drawing.
    if (!transform.inverted())
        return clip(CGRect());
    const cairo_matrix_t matrix = toCairo(transform);
    cairo_transform(cairoOf(*this), &matrix);
}

void CGContext::clip(CGRect rect) {
    appendRect(cairoOf(*this), rect);
    cairo_clip(cairoOf(*this));
}

void CGContext::clip(const CGPath& path) {
    appendPath(cairoOf(*this), path);
    cairo_clip(cairoOf(*this));
}

CGRect CGContext::clipBounds() const {
    CGFloat minX = 0, minY = 0, maxX = 0, maxY = 0;
    cairo_clip_extents(cairoOf(*this), &minX, &minY, &maxX, &maxY);
    return CGRect::fromEdges(minX, minY, maxX, maxY);
}

void CGContext::setBlendMode(CGBlendMode mode) {
    cairo_set_operator(cairoOf(*this), operatorFor(mode));
}

void CGContext::fill(CGRect rect, UIColor color) {
    setSource(cairoOf(*this), color);
    appendRect(cairoOf(*this), rect);
    cairo_fill(cairoOf(*this));
}

void CGContext::fill(const CGPath& path, UIColor color) {
    setSource(cairoOf(*this), color);
    appendPath(cairoOf(*this), path);
    cairo_fill(cairoOf(*this));
}

void CGContext::stroke(const CGPath& path, const StrokeStyle& style, CGFloat fraction) {
    if (!(fraction > 0))
        return;
    const SavedState saved(*this);
    cairo_t* cairo = cairoOf(*this);
    if (style.lineCap == CGLineCap::round) {
        cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    }
    if (const CGFloat length = fraction < 1 ? path.length() : 0; length > 0) {
        const double dashes[] = {length * fraction, 2 * length};
        cairo_set_dash(cairo, dashes, 2, 0);
    }
    cairo_set_line_width(cairo, style.lineWidth);
    setSource(cairo, style.color);
    appendPath(cairo, path);
    cairo_stroke(cairo);
}

void CGContext::draw(const UIImage& image, CGRect rect, CGFloat alpha) {
    if (!image.capInsets())
        draw(*image.cgImage(), rect, alpha);
    else if (rect.isFinite() && !rect.isEmpty())
        drawStretched(image, rect, alpha);
}

void CGContext::draw(const UIImage& image, CGPoint origin, CGFloat alpha) {
    draw(image, CGRect(origin, image.size()), alpha);
}

void CGContext::draw(const CGImage& image, CGRect rect, CGFloat alpha) {
    const CGImage& source = sourceFor(image, rect, transform());
    drawPart(source, source.bounds(), rect, alpha);
}

void CGContext::draw(const UIImage& image, CGRect rect, CGFloat alpha, const ScaledCopy& copy) {
    if (image.capInsets())
        draw(image, rect, alpha);
    else
        draw(*image.cgImage(), rect, alpha, copy);
}

void CGContext::draw(const CGImage& image, CGRect rect, CGFloat alpha, const ScaledCopy& copy) {
    const CGAffineTransform toPixels = transform();
    if (!copy.pixels_ || ScaledCopy::drawingOf(image, rect, toPixels) != copy.drawing_)
        return draw(image, rect, alpha);
    const CGRect placed = toPixels.apply(rect);
    const SavedState saved(*this);
    cairo_t* cairo = cairoOf(*this);
    clip(rect);
    cairo_identity_matrix(cairo);
    cairo_set_source_surface(cairo, surfaceOf(*copy.pixels_, copy.pixels_->bounds()).get(),
                             std::floor(placed.minX()), std::floor(placed.minY()));
    if (alpha >= 1 && cairo_get_operator(cairo) == CAIRO_OPERATOR_MULTIPLY && multiplyPixelForPixel(cairo))
        return;
    cairo_paint_with_alpha(cairo, alpha);
}

const CGImage& CGContext::sourceFor(const CGImage& image, CGRect rect, const CGAffineTransform& toPixels) {
    // Bilinear sampling, the only fast kind, skips pixels below half size.
    const CGFloat width = rect.width() * std::hypot(toPixels.a, toPixels.b);
    const CGFloat height = rect.height() * std::hypot(toPixels.c, toPixels.d);
    const CGImage* source = &image;
    while (source->width() > 2 * std::max(width, 1.0) && source->height() > 2 * std::max(height, 1.0))
        source = &source->halved();
    return *source;
}

std::optional<ScaledCopy::Drawing> ScaledCopy::drawingOf(const CGImage& image, CGRect rect,
                                                         const CGAffineTransform& toPixels) {
    if (!toPixels.isAxisAligned() || !(toPixels.a > 0) || !(toPixels.d > 0) || !rect.isFinite())
        return std::nullopt;
    const CGImage& source = CGContext::sourceFor(image, rect, toPixels);
    const CGRect placed = toPixels.apply(rect);
    // A picture drawn pixel for pixel is not resampled, and one too small is not drawn.
    if (placed.size == source.bounds().size || std::min(placed.width(), placed.height()) < smallestExtent)
        return std::nullopt;
    return Drawing{&source,
                   placed.size,
                   {placed.minX() - std::floor(placed.minX()), placed.minY() - std::floor(placed.minY())}};
}

void ScaledCopy::prepare(const Ref<const CGImage>& image, CGRect rect, const CGAffineTransform& toPixels,
                         bool evenInPlace) {
    // A larger copy would hold more memory than resampling costs time.
    constexpr CGFloat mostPixels = 1024 * 1024;
    const std::optional<Drawing> drawing = image ? drawingOf(*image, rect, toPixels) : std::nullopt;
    const CGRect placed = toPixels.apply(rect);
    // The pixels that the drawing touches, from the one where its top left corner falls.
    const CGRect area = CGRect::fromEdges(std::floor(placed.minX()), std::floor(placed.minY()),
                                          std::ceil(placed.maxX()), std::ceil(placed.maxY()));
    if (!drawing || area.width() * area.height() > mostPixels) {
        *this = {};
        return;
    }
    const bool isSameDrawing = image == image_ && *drawing == drawing_;
    if (isSameDrawing && pixels_)
        return;
    const bool hasMoved = area.origin != origin_;
    image_ = image;
    drawing_ = *drawing;
    origin_ = area.origin;
    pixels_ = nullptr;
    if (!isSameDrawing || (!hasMoved && !evenInPlace))
        return;

    // Sampled as `CGContext::drawPart` samples the picture, its place moved by whole pixels.
    const auto pixels =
        std::make_shared<CGImage>(static_cast<int>(area.width()), static_cast<int>(area.height()));
    CGContext context(*pixels);
    cairo_t* cairo = cairoOf(context);
    const CGImage& source = *drawing->source;
    context.concatenate(CGAffineTransform::translation(-area.minX(), -area.minY()));
    context.concatenate(toPixels);
    context.concatenate(CGAffineTransform::translation(rect.minX(), rect.minY())
                            .scaledBy(rect.width() / source.width(), rect.height() / source.height()));
    setImageSource(cairo, source, source.bounds());
    placeSourceExactly(cairo, {source.width() / 2.0, source.height() / 2.0});
    cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cairo);
    pixels_ = pixels;
}

void ScaledCopy::prepare(const Ref<UIImage>& picture, CGRect rect, const CGAffineTransform& toPixels,
                         bool evenInPlace) {
    if (picture != picture_)
        *this = {};
    picture_ = picture;
    prepare(picture ? picture->cgImage() : nullptr, rect, toPixels, evenInPlace);
}

void CGContext::drawStretched(const UIImage& image, CGRect rect, CGFloat alpha) {
    const CGImage& pixels = *image.cgImage();
    const UIEdgeInsets caps = *image.capInsets();
    Cuts x(pixels.width(), image.scale(), caps.left, caps.right, rect.minX(), rect.maxX());
    Cuts y(pixels.height(), image.scale(), caps.top, caps.bottom, rect.minY(), rect.maxY());
    if (const CGAffineTransform toPixels = transform(); toPixels.isAxisAligned()) {
        x.snapInnerCuts(toPixels.a, toPixels.tx);
        y.snapInnerCuts(toPixels.d, toPixels.ty);
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& xs, const auto& ys) {
                return CGRect::fromEdges(xs[column], ys[row], xs[column + 1], ys[row + 1]);
            };
            drawPart(pixels, cell(x.source, y.source), cell(x.destination, y.destination), alpha);
        }
    }
}

void CGContext::drawPart(const CGImage& image, CGRect part, CGRect rect, CGFloat alpha) {
    const CGRect extent = transform().apply(rect);
    if (part.isEmpty() || !rect.isFinite() || std::min(extent.width(), extent.height()) < smallestExtent)
        return;

    const SavedState saved(*this);
    cairo_t* cairo = cairoOf(*this);
    clip(rect);
    concatenate(CGAffineTransform::translation(rect.minX(), rect.minY())
                    .scaledBy(rect.width() / part.width(), rect.height() / part.height()));
    setImageSource(cairo, image, part);
    placeSourceExactly(cairo, {part.width() / 2, part.height() / 2});
    if (alpha >= 1 && cairo_get_operator(cairo) == CAIRO_OPERATOR_MULTIPLY && multiplyPixelForPixel(cairo))
        return;
    cairo_paint_with_alpha(cairo, alpha);
}

} // namespace platform
