#include "Platform/Layers/Private/ScenePainter.h"

#include "Platform/Graphics/PixelFilters.h"
#include "Platform/Layers/Compositor.h"
#include "Platform/Layers/Private/PaintingThreads.h"
#include "Platform/Layers/Private/Shadow.h"

#include <cassert>
#include <cmath>

namespace platform {
namespace {

UIColor faded(UIColor color, CGFloat alpha) {
    return color.withAlphaComponent(color.alpha * alpha);
}

/// The squares of pixels that hold the node's rounded corners. They do not overlap.
std::vector<CGRect> cornerSquares(const SceneNode& node) {
    const CGRect whole = node.toPixels.apply(node.state.bounds());
    const CGFloat radius = node.state.fittingCornerRadius(), reach = node.state.cornerReach();
    const CGRect outer = whole.integral();
    const CGFloat left = std::ceil(whole.minX() + reach * node.toPixels.a);
    const CGFloat top = std::ceil(whole.minY() + reach * node.toPixels.d);
    const CGFloat right = std::max(left, std::floor(whole.maxX() - reach * node.toPixels.a));
    const CGFloat bottom = std::max(top, std::floor(whole.maxY() - reach * node.toPixels.d));
    const std::pair<CACornerMask, CGRect> corners[] = {
        {CACornerMask::topLeft, CGRect::fromEdges(outer.minX(), outer.minY(), left, top)},
        {CACornerMask::topRight, CGRect::fromEdges(right, outer.minY(), outer.maxX(), top)},
        {CACornerMask::bottomLeft, CGRect::fromEdges(outer.minX(), bottom, left, outer.maxY())},
        {CACornerMask::bottomRight, CGRect::fromEdges(right, bottom, outer.maxX(), outer.maxY())},
    };
    std::vector<CGRect> squares;
    for (const auto& [corner, square] : corners) {
        if (radius > 0 && contains(node.state.maskedCorners, corner))
            squares.push_back(square);
    }
    return squares;
}

/// Whether `rect` with `hole` cut out still reaches all four sides of `rect`, and so has the same middle.
bool keepsMiddle(const CGRect& rect, const CGRect& hole) {
    const CGRect cut = hole.intersection(rect);
    if (cut.isEmpty())
        return true;
    const bool isAcross = cut.minX() <= rect.minX() && cut.maxX() >= rect.maxX();
    const bool isDown = cut.minY() <= rect.minY() && cut.maxY() >= rect.maxY();
    return !(isAcross && (cut.minY() <= rect.minY() || cut.maxY() >= rect.maxY())) &&
           !(isDown && (cut.minX() <= rect.minX() || cut.maxX() >= rect.maxX()));
}

/// Whether each edge of `rect`, in pixels, that lies within `area` lies on a whole pixel.
bool hasWholeEdgesWithin(const CGRect& rect, const CGRect& area) {
    const auto isWhole = [](CGFloat edge) { return std::abs(edge - std::round(edge)) < 1e-6; };
    const auto isClean = [&](CGFloat edge, CGFloat low, CGFloat high) {
        return edge <= low || edge >= high || isWhole(edge);
    };
    return isClean(rect.minX(), area.minX(), area.maxX()) && isClean(rect.maxX(), area.minX(), area.maxX()) &&
           isClean(rect.minY(), area.minY(), area.maxY()) && isClean(rect.maxY(), area.minY(), area.maxY());
}

const Ref<UIImage>& saturatedIfNeeded(const SceneNode& node, const Ref<UIImage>& image) {
    const CGFloat amount = node.state.contentsSaturation;
    if (amount == 1)
        return image;
    PaintCache::Saturated& cached = node.cache->saturated[image != node.state.contents];
    if (cached.source != image || cached.amount != amount) {
        const Ref<CGImage> pixels = image->cgImage()->cropped(image->cgImage()->bounds());
        saturate(*pixels, amount);
        cached = {image, amount,
                  make<UIImage>(pixels, image->scale(), UIImage::Style{.capInsets = image->capInsets()})};
    }
    return cached.result;
}

/// Makes what painting the node draws from and bands must not make each on their own: its desaturated
/// pictures, its shadow, and copies of its pictures at the size drawn.
void prepareDrawing(const SceneNode& node) {
    PaintCache& cache = *node.cache;
    // Cairo resamples and multiplies a picture some ten times slower than it lays one over.
    const bool isSlowToDraw = node.state.compositingMode == CGBlendMode::multiply;
    const std::array<const Ref<UIImage>*, 2> images{&node.state.contents, &node.state.fadingContents};
    for (size_t index = 0; index < images.size(); ++index) {
        const Ref<UIImage>& image = *images[index];
        const Ref<UIImage>& drawn = image ? saturatedIfNeeded(node, image) : image;
        if (drawn && !drawn->capInsets())
            cache.scaled[index].prepare(drawn, node.contentsRect(*image), node.toPixels, isSlowToDraw);
        else
            cache.scaled[index] = {};
    }
    if (const CGRect shadow = node.hasShadow() ? preparedShadowRect(node) : CGRect(); !shadow.isEmpty())
        cache.scaled[2].prepare(cache.shadow.image, shadow, node.toPixels);
    else
        cache.scaled[2] = {};
}

/// Shrinks the picture toward its centre; its edges continue outward to fill the gap.
Ref<CGImage> receded(const CGImage& image, CGFloat zoom) {
    const auto result = std::make_shared<CGImage>(image.width(), image.height());
    CGContext context(*result);
    const CGFloat factor = 1 - 2 * zoom;
    context.concatenate(
        CGAffineTransform::translation(image.width() * zoom, image.height() * zoom).scaledBy(factor, factor));
    setImageSource(cairoOf(context), image, image.bounds());
    cairo_paint(cairoOf(context));
    return result;
}

/// What lies behind `box` in `targets`, the frame and the groups open on it, in cells of `cellSize` pixels.
Ref<CGImage> reducedCopyOfWhatIsBehind(const std::vector<cairo_surface_t*>& targets, CGRect box,
                                       int cellSize) {
    Ref<CGImage> result;
    for (cairo_surface_t* target : targets) {
        cairo_surface_flush(target);
        CGPoint offset;
        cairo_surface_get_device_offset(target, &offset.x, &offset.y);
        const CGRect part = box.offsetBy(offset.x, offset.y);
        if (!CGRect(0, 0, cairo_image_surface_get_width(target), cairo_image_surface_get_height(target))
                 .contains(part))
            continue;

        const int stride = cairo_image_surface_get_stride(target) / static_cast<int>(sizeof(CGImage::Pixel));
        const auto* first = reinterpret_cast<const CGImage::Pixel*>(cairo_image_surface_get_data(target)) +
                            static_cast<ptrdiff_t>(part.minY()) * stride +
                            static_cast<ptrdiff_t>(part.minX());
        const Ref<CGImage> layer = reduced(
            {first, static_cast<int>(part.width()), static_cast<int>(part.height()), stride}, cellSize);
        if (result)
            CGContext(*result).draw(*layer, layer->bounds());
        else
            result = layer;
    }
    return result;
}

/// Keeps `image`, made of what lies behind the node in cells of `cell` pixels, in the node's cache.
void keepBackdrop(const SceneNode& node, Ref<CGImage> image, int cell) {
    PaintCache& cache = *node.cache;
    cache.backdropRect = {node.box.origin, image->bounds().size * cell};
    cache.backdrop = std::move(image);
    cache.backdropSource = node.backdropArea;
}

/// Blurs and tints what lies behind the node in `targets` into its cache.
void makeBackdrop(const SceneNode& node, const std::vector<cairo_surface_t*>& targets, CGFloat scale) {
    const Backdrop& backdrop = node.state.backdrop;
    const CGFloat sigma = backdrop.blurRadius * scale;
    const int cell = backdropCellSize(backdrop, scale);
    Ref<CGImage> image = reducedCopyOfWhatIsBehind(targets, node.backdropArea, cell);
    if (backdrop.zoom != 0)
        image = receded(*image, backdrop.zoom);
    blur(*image, sigma / cell);
    saturate(*image, backdrop.saturation);
    CGContext(*image).fill(image->bounds(), backdrop.tint);
    keepBackdrop(node, std::move(image), cell);
}

/// Cairo draws the first drawing into a surface that it knows to be clear as though replacing what is there,
/// which rounds partly covered pixels another way than laying the drawing over. What comes first depends on
/// the band or the part of a group being painted, so each surface is marked as drawn on before anything is
/// laid over it.
void markDrawnOn(cairo_surface_t* surface) {
    cairo_surface_mark_dirty(surface);
}

// Finding the parts of a group with a larger subtree would cost more than painting it whole.
constexpr size_t mostNodesToPartGroup = 128;
// About what making a group and blending it costs beyond its pixels, in pixels cleared and blended.
constexpr CGFloat pixelsThatCostAGroup = 64 * 64;

CGFloat areaOf(const CGRect& rect) {
    return rect.width() * rect.height();
}

// Fewer rows are quicker to paint on one thread than to hand out.
constexpr int leastRowsOfABand = 64;

// In the units of `ScenePainter::prepare`'s guesses, about 90 microseconds of painting on one thread; waking
// a thread for a band and waiting for it to end costs some tens.
constexpr CGFloat leastCostOfABand = 200'000;

/// What all the rows cost, from how much more each costs than the one above it.
CGFloat totalCost(const std::vector<CGFloat>& costChanges) {
    CGFloat cost = 0, total = 0;
    for (const CGFloat change : costChanges)
        total += cost += change;
    return total;
}

/// Where `rows` rows from `top`, whose costs change as `costChanges` says, are cut into at most `count` bands
/// of about the same cost, none of them thin: the top of each band, and the bottom of the last.
std::vector<CGFloat> bandEdges(CGFloat top, const std::vector<CGFloat>& costChanges, int rows, int count) {
    std::vector<CGFloat> costs(static_cast<size_t>(rows));
    CGFloat cost = 0, total = 0;
    for (size_t row = 0; row < costs.size(); ++row)
        total += costs[row] = cost += costChanges[row];
    constexpr int thinnest = leastRowsOfABand / 2;
    std::vector<CGFloat> edges{top};
    CGFloat sum = 0;
    for (int row = 0; row < rows && static_cast<int>(edges.size()) < count; ++row) {
        sum += costs[static_cast<size_t>(row)];
        const int next = static_cast<int>(edges.size());
        const CGFloat end = top + row + 1;
        if (sum >= total * next / count && end - edges.back() >= thinnest &&
            top + rows - end >= (count - next) * thinnest)
            edges.push_back(end);
    }
    edges.push_back(top + rows);
    return edges;
}

} // namespace

/// What the bands of one area share. A blur needs every band to have painted what lies behind it, so each
/// band waits for the others at each backdrop that is still to be made, and then they make it together, each
/// a share of its rows or columns. What only one can do, the last to arrive at a step does.
struct ScenePainter::Bands {
    Bands(const Scene& scene, CGImage& frame, CGFloat scale, std::vector<size_t> backdrops, int count)
        : scene(scene), frame(frame), scale(scale), count(count), backdrops(std::move(backdrops)),
          barrier(count) {}

    /// Band `band`'s part in making the next backdrop, the same to the bit as `makeBackdrop`. Each pixel of
    /// a row is blurred across once the row is reduced, and then each column is blurred down, desaturated and
    /// tinted.
    void makeBackdrop(int band) {
        const auto share = [&](int total) {
            return std::pair{total * band / count, total * (band + 1) / count};
        };
        arriveAndWait();
        const Backdrop& backdrop = node().state.backdrop;
        const auto [firstRow, endRow] = share(image->height());
        filterParts::reduce(behind, cell, *image, firstRow, endRow);
        if (backdrop.zoom != 0)
            arriveAndWait();
        const CGFloat sigma = backdrop.blurRadius * scale / cell;
        filterParts::blurAcross(*image, sigma, firstRow, endRow);
        arriveAndWait();
        const auto [firstColumn, endColumn] = share(image->width());
        filterParts::blurDown(*image, sigma, firstColumn, endColumn);
        const CGRect columns = CGRect::fromEdges(firstColumn, 0, endColumn, image->height());
        filterParts::saturate(*image, backdrop.saturation, columns);
        CGContext(*image).fill(columns, backdrop.tint);
        arriveAndWait();
    }

    void arriveAndWait() {
        barrier.arriveAndWait([this] { takeNextStep(); });
    }

    const SceneNode& node() const { return scene[backdrops[made]]; }

    /// What one band does for all between the parts of `makeBackdrop`.
    void takeNextStep() {
        const Backdrop& backdrop = node().state.backdrop;
        switch (step) {
        case Step::begin: {
            cell = backdropCellSize(backdrop, scale);
            const CGRect area = node().backdropArea;
            behind = {frame.row(static_cast<int>(area.minY())) + static_cast<ptrdiff_t>(area.minX()),
                      static_cast<int>(area.width()), static_cast<int>(area.height()), frame.width()};
            image = std::make_shared<CGImage>((behind.width + cell - 1) / cell,
                                              (behind.height + cell - 1) / cell);
            step = backdrop.zoom != 0 ? Step::recede : Step::blurAcross;
            break;
        }
        case Step::recede:
            image = receded(*image, backdrop.zoom);
            step = Step::blurAcross;
            break;
        case Step::blurAcross:
            step = Step::finish;
            break;
        case Step::finish:
            keepBackdrop(node(), std::exchange(image, nullptr), cell);
            ++made;
            step = Step::begin;
            break;
        }
    }

    const Scene& scene;
    CGImage& frame;
    const CGFloat scale;
    const int count;
    /// The nodes, in the order of painting.
    const std::vector<size_t> backdrops;
    PaintingBarrier barrier;
    size_t made = 0;
    /// What the bands have just done.
    enum class Step { begin, recede, blurAcross, finish } step = Step::begin;
    // The backdrop being made.
    int cell = 1;
    PixelView behind{};
    Ref<CGImage> image;
};

ScenePainter::ScenePainter(const Scene& scene, CGImage& frame, CGFloat scale)
    : scene_(scene), scale_(scale), context_(frame),
      cairo_(cairoOf(context_)), targets_{cairo_get_target(cairo_)} {}

struct ScenePainter::Plan {
    CGFloat top = 0;
    std::vector<size_t> backdrops;
    /// For each row from `top`, how much more the row costs to paint than the one above it.
    std::vector<CGFloat> costChanges;
};

void ScenePainter::paintInBands(const Scene& scene, CGImage& frame, CGFloat scale, CGRect area,
                                int threadCount) {
    ScenePainter whole(scene, frame, scale);
    const std::optional<size_t> cover = whole.coverOf(area);
    whole.firstVisible_ = cover.value_or(0);
    const int mostBands = std::clamp(static_cast<int>(area.height()) / leastRowsOfABand, 1, threadCount);
    Plan plan{.top = area.minY(),
              .costChanges = std::vector<CGFloat>(static_cast<size_t>(area.height()) + 1)};
    if (mostBands == 1 || scene.empty() || !whole.prepare(0, area, false, plan))
        return whole.paint(area, cover);
    const int count = std::min(mostBands, static_cast<int>(totalCost(plan.costChanges) / leastCostOfABand));
    if (count <= 1)
        return whole.paint(area, cover);

    // The bands share the cost, not the rows: the bars at the top and bottom of a screen cost several times
    // the rows of content between them.
    const std::vector<CGFloat> edges =
        bandEdges(area.minY(), plan.costChanges, static_cast<int>(area.height()), count);
    Bands bands(scene, frame, scale, std::move(plan.backdrops), static_cast<int>(edges.size()) - 1);
    PaintingThreads::shared().run(bands.count, [&](int index) {
        const auto edge = [&](int band) { return edges[static_cast<size_t>(band)]; };
        ScenePainter painter(scene, frame, scale);
        painter.bands_ = &bands;
        painter.band_ = index;
        // Each band starts behind the same node as the whole area would, so that any backdrop is made from
        // the same pixels.
        painter.paint(CGRect::fromEdges(area.minX(), edge(index), area.maxX(), edge(index + 1)), cover);
    });
}

std::optional<size_t> ScenePainter::coverOf(CGRect area) const {
    const auto cover = std::find_if(scene_.rbegin(), scene_.rend(), [&](const SceneNode& node) {
        return node.opaque.contains(area) && !node.visible.isEmpty();
    });
    if (cover == scene_.rend())
        return std::nullopt;
    return static_cast<size_t>(scene_.rend() - cover) - 1;
}

void ScenePainter::paint(CGRect area, std::optional<size_t> cover) {
    firstVisible_ = cover.value_or(0);
    {
        const CGContext::SavedState saved(context_);
        context_.clip(area);
        if (!cover) {
            context_.setBlendMode(CGBlendMode::clear);
            cairo_paint(cairo_);
            context_.setBlendMode(CGBlendMode::normal);
            markDrawnOn(cairo_get_target(cairo_));
        }
        if (!scene_.empty())
            paintSubtree(0, area, 1);
    }
    reach(scene_.size());
}

bool ScenePainter::prepare(size_t index, CGRect area, bool isInGroup, Plan& plan) const {
    const SceneNode& node = scene_[index];
    area = area.intersection(node.subtreeVisible);
    if (area.isEmpty() || node.subtreeEnd <= firstVisible_)
        return true;
    isInGroup = isInGroup || needsGroup(index);
    if (const CGRect own = area.intersection(node.visible); index >= firstVisible_ && !own.isEmpty()) {
        // Roughly what painting a pixel costs, against filling it with a colour.
        const CGFloat cost = 1 + (node.state.contents ? 2 : 0) + (node.readsBackdrop() ? 3 : 0) +
                             (node.hasShadow() ? 2 : 0) + (needsGroup(index) ? 2 : 0);
        const CGFloat last = static_cast<CGFloat>(plan.costChanges.size() - 1);
        const CGFloat top = std::clamp(std::floor(own.minY() - plan.top), 0.0, last);
        const CGFloat bottom = std::clamp(std::ceil(own.maxY() - plan.top), 0.0, last);
        plan.costChanges[static_cast<size_t>(top)] += cost * own.width();
        plan.costChanges[static_cast<size_t>(bottom)] -= cost * own.width();
        if (node.cache)
            prepareDrawing(node);
        if (node.readsBackdrop() && !node.backdropArea.isEmpty() && !node.cache->backdrop) {
            // A backdrop within a group is made from the group's pixels too, and each band holds only its
            // own.
            const CGRect frame(0, 0, cairo_image_surface_get_width(targets_[0]),
                               cairo_image_surface_get_height(targets_[0]));
            if (isInGroup || !frame.contains(node.backdropArea))
                return false;
            plan.backdrops.push_back(index);
        }
    }
    for (size_t child = index + 1; child < node.subtreeEnd; child = scene_[child].subtreeEnd) {
        if (!prepare(child, area, isInGroup, plan))
            return false;
    }
    return true;
}

void ScenePainter::reach(size_t index) {
    if (!bands_)
        return;
    for (; nextBackdrop_ < bands_->backdrops.size() && bands_->backdrops[nextBackdrop_] < index;
         ++nextBackdrop_)
        bands_->makeBackdrop(band_);
}

bool ScenePainter::needsGroup(size_t index) const {
    const SceneNode& node = scene_[index];
    const LayerState& state = node.state;
    if (node.hasFadedEdges())
        return true;
    const int parts = (node.subtreeEnd > index + 1 ? 2 : 0) + node.hasShadow() + node.hasBorder() +
                      (state.backgroundColor.alpha > 0) + (state.backdrop != Backdrop()) +
                      (state.contents || state.fadingContents) + (state.shape ? 2 : 0);
    return parts > 1 &&
           (state.compositingMode != CGBlendMode::normal || (state.opacity < 1 && state.allowsGroupOpacity));
}

void ScenePainter::paintSubtree(size_t index, CGRect area, CGFloat alpha) {
    reach(index);
    const SceneNode& node = scene_[index];
    area = area.intersection(node.subtreeVisible);
    if (area.isEmpty() || node.subtreeEnd <= firstVisible_)
        return;
    alpha *= std::min(1.0, node.state.opacity);

    const CGContext::SavedState saved(context_);
    context_.setBlendMode(node.state.compositingMode);
    if (needsGroup(index))
        paintAsGroup(index, area, alpha);
    else
        paintClipped(index, area, alpha);
}

void ScenePainter::paintAsGroup(size_t index, CGRect area, CGFloat alpha) {
    for (const CGRect& part : paintedParts(index, area)) {
        const CGContext::SavedState saved(context_);
        context_.clip(part);
        cairo_push_group(cairo_);
        markDrawnOn(cairo_get_group_target(cairo_));
        targets_.push_back(cairo_get_group_target(cairo_));
        context_.setBlendMode(CGBlendMode::normal);
        paintClipped(index, part, 1);
        reach(scene_[index].subtreeEnd);
        fadeEdges(scene_[index]);
        targets_.pop_back();
        cairo_pop_group_to_source(cairo_);
        cairo_paint_with_alpha(cairo_, alpha);
    }
}

std::vector<CGRect> ScenePainter::paintedParts(size_t index, CGRect area) const {
    const SceneNode& group = scene_[index];
    // Blending nothing over what lies behind leaves it as it is in these modes. In the others it clears it.
    const CGBlendMode mode = group.state.compositingMode;
    const bool leavesWhatIsUnpainted =
        mode == CGBlendMode::normal || mode == CGBlendMode::multiply || mode == CGBlendMode::sourceAtop;
    if (!leavesWhatIsUnpainted || group.subtreeEnd - index > mostNodesToPartGroup ||
        !Compositor::paintsGroupsInParts())
        return {area};
    std::vector<CGRect> parts;
    // Parts that overlap become one; so do parts near enough that one group costs less than two.
    const auto add = [&](CGRect part) {
        for (auto other = parts.begin(); other != parts.end();) {
            const CGRect united = part.united(*other);
            if (part.intersects(*other) ||
                areaOf(united) <= areaOf(part) + areaOf(*other) + pixelsThatCostAGroup) {
                part = united;
                parts.erase(other);
                other = parts.begin();
            } else {
                ++other;
            }
        }
        parts.push_back(part);
    };
    for (size_t at = index; at < group.subtreeEnd; ++at) {
        const SceneNode& node = scene_[at];
        // A blur reads the group's pixels around what it covers.
        if (node.readsBackdrop())
            return {area};
        if (const CGRect part = node.visible.intersection(area); !part.isEmpty())
            add(part);
        // Where the edge of a part crossed a rounded corner, Cairo would put back the pixels of the corner
        // beside that edge a little otherwise than it does whole; so each corner lies within one part.
        if (node.clips()) {
            for (const CGRect& square : cornerSquares(node)) {
                if (const CGRect part = square.intersection(area); part.intersects(node.subtreeVisible))
                    add(part);
            }
        }
    }
    return parts;
}

void ScenePainter::paintClipped(size_t index, CGRect area, CGFloat alpha) {
    const SceneNode& node = scene_[index];
    if (node.clips())
        withinBounds(node, area, node.subtreeEnd, [&] { paintLayers(index, area, alpha); });
    else
        paintLayers(index, area, alpha);
}

void ScenePainter::paintLayers(size_t index, CGRect area, CGFloat alpha) {
    const SceneNode& node = scene_[index];
    const CGRect ownArea = area.intersection(node.visible);
    if (index >= firstVisible_ && !ownArea.isEmpty())
        paintOwn(node, ownArea, alpha);
    for (size_t child = index + 1; child < node.subtreeEnd; child = scene_[child].subtreeEnd)
        paintSubtree(child, area, alpha);
    reach(node.subtreeEnd);
    if (node.hasBorder() && !ownArea.isEmpty()) {
        const CGContext::SavedState saved(context_);
        context_.clip(ownArea);
        paintBorder(node, alpha);
    }
}

/// Runs `paint` with the node's rounded bounds as its clip.
///
/// Cairo builds a mask for every operation under a curved clip, however far it is from the curve. So the clip
/// is the plain rectangle, and afterwards the corners get back the pixels they had before.
void ScenePainter::withinBounds(const SceneNode& node, CGRect area, size_t end, const Block& paint) {
    const CGContext::SavedState saved(context_);
    const CGAffineTransform& toPixels = node.toPixels;
    if (!toPixels.isAxisAligned() || toPixels.a < 0 || toPixels.d < 0) {
        context_.concatenate(toPixels);
        context_.clip(node.state.roundedBounds());
        cairo_identity_matrix(cairo_);
        return paint();
    }

    std::vector<std::pair<CGRect, CairoSurface>> corners;
    for (const CGRect& square : cornerSquares(node)) {
        const CGRect rect = square.intersection(area);
        if (rect.isEmpty())
            continue;
        CairoSurface copy(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(rect.width()),
                                                     static_cast<int>(rect.height())));
        cairo_t* copier = cairo_create(copy.get());
        cairo_set_source_surface(copier, targets_.back(), -rect.minX(), -rect.minY());
        cairo_paint(copier);
        cairo_destroy(copier);
        corners.emplace_back(rect, std::move(copy));
    }

    context_.clip(node.pixelClip());
    paint();
    reach(end);

    context_.setBlendMode(CGBlendMode::copy);
    cairo_set_fill_rule(cairo_, CAIRO_FILL_RULE_EVEN_ODD);
    for (const auto& [rect, copy] : corners) {
        const CGContext::SavedState savedForCorner(context_);
        context_.clip(rect);
        cairo_set_source_surface(cairo_, copy.get(), rect.minX(), rect.minY());
        appendRect(cairo_, rect.insetBy(-1, -1));
        context_.concatenate(toPixels);
        appendPath(cairo_, node.state.roundedBounds());
        cairo_fill(cairo_);
    }
}

/// Whether leaving `hole` out of the node's painting in `area` changes none of the pixels around it. Under a
/// clip with a hole Cairo rounds edges that fall between pixels another way, so each edge that shows must lie
/// on a whole pixel; but for a shadow's, where the shadow has faded to nothing. Each picture must also keep
/// its middle, which decided where Cairo sampled a scaled picture before pictures were placed alike under any
/// clip; that is now only more careful than it needs to be.
bool ScenePainter::mayPaintAround(const SceneNode& node, CGRect hole, CGRect area) const {
    const LayerState& state = node.state;
    if (hole.isEmpty() || !keepsMiddle(area, hole) || !node.toPixels.isAxisAligned() || state.shape ||
        node.hasBorder())
        return false;
    const auto isClean = [&](CGRect rect, bool needsWholeEdges) {
        const CGRect drawn = area.intersection(node.toPixels.apply(rect).integral());
        return keepsMiddle(drawn, hole) &&
               (!needsWholeEdges || hasWholeEdgesWithin(node.toPixels.apply(rect), area));
    };
    const bool fills =
        state.backgroundColor.alpha > 0 || (!node.readsBackdrop() && state.backdrop.tint.alpha > 0);
    if (fills && ((state.cornerRadius > 0 && !node.clips()) || !isClean(state.bounds(), true)))
        return false;
    for (const Ref<UIImage>& image : {state.contents, state.fadingContents}) {
        if (image && (image->capInsets() || !isClean(node.contentsRect(*image), true)))
            return false;
    }
    if (node.hasShadow() && !isClean(preparedShadowRect(node), false))
        return false;
    // The backdrop is drawn within the bounds rounded to whole pixels, which may be narrower than the box.
    return !node.readsBackdrop() || keepsMiddle(area.intersection(node.pixelClip()), hole);
}

void ScenePainter::paintOwn(const SceneNode& node, CGRect area, CGFloat alpha) {
    const LayerState& state = node.state;
    const CGContext::SavedState saved(context_);
    context_.clip(area);
    // The clips above, which round fractional bounds to whole pixels, may make what is painted narrower.
    if (const CGRect hole = node.hidden.intersection(area);
        mayPaintAround(node, hole, context_.clipBounds())) {
        // One clip of whole pixels with a hole, rather than a painting for each part around it.
        cairo_set_fill_rule(cairo_, CAIRO_FILL_RULE_EVEN_ODD);
        appendRect(cairo_, area);
        appendRect(cairo_, hole);
        cairo_clip(cairo_);
        cairo_set_fill_rule(cairo_, CAIRO_FILL_RULE_WINDING);
    }
    if (node.readsBackdrop() && !node.backdropArea.isEmpty()) {
        reach(static_cast<size_t>(&node - scene_.data()) + 1);
        paintBackdrop(node, area, alpha);
    }
    // Bands have them prepared before they start.
    if (!bands_ && node.cache)
        prepareDrawing(node);

    context_.concatenate(node.toPixels);
    if (node.hasShadow())
        paintShadow(context_, node, alpha);
    if (!node.readsBackdrop())
        fillRoundedBounds(node, faded(state.backdrop.tint, alpha));
    fillRoundedBounds(node, faded(state.backgroundColor, alpha));
    paintContents(node, alpha);
    if (state.shape) {
        StrokeStyle stroke = state.shape->stroke;
        stroke.color = faded(stroke.color, alpha);
        context_.fill(state.shape->path, faded(state.shape->fillColor, alpha));
        context_.stroke(state.shape->path, stroke, state.strokeEnd);
    }
}

void ScenePainter::fillRoundedBounds(const SceneNode& node, UIColor color) {
    if (!(color.alpha > 0))
        return;
    // A layer that clips has its corners rounded by the clip.
    if (node.state.cornerRadius > 0 && !node.clips())
        context_.fill(node.state.roundedBounds(), color);
    else
        context_.fill(node.state.bounds(), color);
}

void ScenePainter::paintContents(const SceneNode& node, CGFloat alpha) {
    const LayerState& state = node.state;
    const auto draw = [&](const Ref<UIImage>& image, CGFloat share) {
        if (image && share > 0)
            context_.draw(*saturatedIfNeeded(node, image), node.contentsRect(*image), share,
                          node.cache->scaled[image == state.contents ? 0 : 1]);
    };
    if (node.showsOpaquePicture && alpha >= 1 && state.compositingMode == CGBlendMode::normal) {
        // Replacing what lies behind gives the same pixels as blending over it, and costs less.
        const CGContext::SavedState saved(context_);
        context_.setBlendMode(CGBlendMode::copy);
        draw(state.contents, 1);
        return;
    }
    if (!state.contents || !state.fadingContents) {
        draw(state.fadingContents, alpha * state.fadingAmount);
        draw(state.contents, alpha * (1 - state.fadingAmount));
        return;
    }
    // Added rather than layered, or two opaque pictures would let the background through half way.
    cairo_push_group(cairo_);
    cairo_set_operator(cairo_, CAIRO_OPERATOR_ADD);
    draw(state.fadingContents, state.fadingAmount);
    draw(state.contents, 1 - state.fadingAmount);
    cairo_pop_group_to_source(cairo_);
    cairo_paint_with_alpha(cairo_, alpha);
}

void ScenePainter::paintBackdrop(const SceneNode& node, CGRect area, CGFloat alpha) {
    const PaintCache& cache = *node.cache;
    if (!cache.backdrop) {
        assert(!bands_ && "bands have their backdrops made between them");
        makeBackdrop(node, targets_, scale_);
    }

    const auto draw = [&] { context_.draw(*cache.backdrop, cache.backdropRect, alpha); };
    if (node.clips())
        draw();
    else
        withinBounds(node, area, static_cast<size_t>(&node - scene_.data()) + 1, draw);
}

void ScenePainter::paintBorder(const SceneNode& node, CGFloat alpha) {
    const LayerState& state = node.state;
    context_.concatenate(node.toPixels);
    appendPath(cairo_, state.roundedBounds());
    appendPath(cairo_, CGPath::roundedRect(state.bounds().insetBy(state.borderWidth, state.borderWidth),
                                           state.fittingCornerRadius() - state.borderWidth,
                                           state.maskedCorners, state.cornerCurve));
    cairo_set_fill_rule(cairo_, CAIRO_FILL_RULE_EVEN_ODD);
    setSource(cairo_, faded(state.borderColor, alpha));
    cairo_fill(cairo_);
}

void ScenePainter::fadeEdges(const SceneNode& node) {
    const CGRect bounds = node.state.bounds();
    const auto fade = [&](CGFloat edge, CGFloat width) {
        if (width == 0)
            return;
        const CGContext::SavedState saved(context_);
        context_.concatenate(node.toPixels);
        cairo_pattern_t* gradient = cairo_pattern_create_linear(edge, 0, edge + width, 0);
        cairo_pattern_add_color_stop_rgba(gradient, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(gradient, 1, 0, 0, 0, 0);
        cairo_set_source(cairo_, gradient);
        cairo_pattern_destroy(gradient);
        cairo_set_operator(cairo_, CAIRO_OPERATOR_DEST_OUT);
        appendRect(cairo_, CGRect(edge, bounds.minY(), width, bounds.height()).insetBy(-1, -1));
        placeSourceExactly(cairo_, {edge + width / 2, bounds.midY()});
        cairo_fill(cairo_);
    };
    fade(bounds.minX(), std::max(0.0, node.state.fadedEdges.left));
    fade(bounds.maxX(), -std::max(0.0, node.state.fadedEdges.right));
}

} // namespace platform
