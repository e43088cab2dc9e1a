#include "Platform/Layers/Private/Scene.h"

#include "Platform/Layers/Compositor.h"

#include <cmath>

namespace platform {
namespace {

// Less than this rounds to nothing in eight bits.
constexpr CGFloat leastVisibleOpacity = 0.002;

// Smaller opaque layers save less than it costs to test everything behind against them.
constexpr CGFloat leastOccluderArea = 64 * 64;
constexpr size_t mostOccluders = 24;

CGRect pixelsWithin(CGRect rect) {
    const CGRect inner = CGRect::fromEdges(ceilToScale(rect.minX(), 1), ceilToScale(rect.minY(), 1),
                                           -ceilToScale(-rect.maxX(), 1), -ceilToScale(-rect.maxY(), 1));
    return inner.size.isEmpty() ? CGRect() : inner;
}

/// Moves a layer that is neither scaled nor turned onto the pixel grid, where it is sharp and quick to draw.
CGAffineTransform snapped(CGAffineTransform toPixels, CGPoint corner, CGFloat scale) {
    if (!toPixels.isAxisAligned() || std::abs(toPixels.a - scale) > 1e-6 ||
        std::abs(toPixels.d - scale) > 1e-6)
        return toPixels;
    const CGPoint at = toPixels.apply(corner);
    return {scale,
            0,
            0,
            scale,
            std::floor(at.x + 0.5) - corner.x * scale,
            std::floor(at.y + 0.5) - corner.y * scale};
}

/// The band of a rounded rectangle that lies between its corners.
CGRect squarePart(const LayerState& state) {
    const CGFloat reach = state.cornerReach();
    return state.bounds().standardized().inset(
        {intersects(state.maskedCorners, CACornerMask::top) ? reach : 0, 0,
         intersects(state.maskedCorners, CACornerMask::bottom) ? reach : 0, 0});
}

/// Everything the node itself paints, in the layer's coordinates.
CGRect paintedRect(const SceneNode& node) {
    const LayerState& state = node.state;
    CGRect rect;
    if (state.backgroundColor.alpha > 0 || node.hasBorder() || state.backdrop != Backdrop())
        rect = state.bounds();
    for (const Ref<UIImage>& image : {state.contents, state.fadingContents}) {
        if (image)
            rect = rect.united(node.contentsRect(*image));
    }
    if (state.shape) {
        // A mitred join can reach five line widths out.
        const StrokeStyle& stroke = state.shape->stroke;
        const CGFloat reach = stroke.lineWidth * (stroke.lineCap == CGLineCap::round ? 0.5 : 5);
        rect = rect.united(state.shape->path.boundingBox().insetBy(-reach, -reach));
    }
    if (node.hasShadow()) {
        const CGFloat reach = shadowReach * std::max(0.0, state.shadowRadius) + 1;
        rect = rect.united(node.shadowCasterRect()
                               .offsetBy(state.shadowOffset.width, state.shadowOffset.height)
                               .insetBy(-reach, -reach));
    }
    return node.clips() ? rect.intersection(state.bounds()) : rect;
}

class SceneBuilder {
public:
    /// What a layer takes over from those above it.
    struct Inherited {
        uint64_t superlayer;
        CGAffineTransform toPixels;
        CGRect clip;
        /// Where an opaque layer reaches the frame at full strength.
        CGRect solidClip;
        /// Whether the layer or one above it is animating.
        bool isAnimating = false;
    };

    /// `pictureRoot`, if any, is the root of a picture, which is not drawn from that picture itself.
    SceneBuilder(Scene& scene, CGFloat scale, const CALayer* pictureRoot)
        : scene_(scene), scale_(scale), pictureRoot_(pictureRoot) {}

    void add(CALayer& layer, LayerState state, const Inherited& inherited) {
        if (!(state.opacity > leastVisibleOpacity))
            return;
        const CGAffineTransform toPixels =
            snapped(state.toSuperlayer().concatenating(inherited.toPixels), state.boundsOrigin, scale_);
        const auto fromPixels = toPixels.inverted();
        const CGRect extent = toPixels.apply(state.bounds());
        if (!fromPixels || !extent.isFinite())
            return;

        layer._setHasBeenCommitted();
        const bool isAnimating = inherited.isAnimating || (layer.isAnimating() && &layer != pictureRoot_);
        const UIColor background = state.backgroundColor;
        const bool showsPicture = isAnimating &&
                                  mayShowPicture(layer, state, toPixels, extent, inherited.clip) &&
                                  showPicture(layer, state);
        const size_t index = scene_.size();
        SceneNode& node = scene_.emplace_back(
            SceneNode{layer.identifier(), inherited.superlayer, std::move(state), toPixels});
        node.box = extent.intersection(inherited.clip).integral();
        node.showsOpaquePicture = showsPicture && layer._pictureCompositor().isPictureOpaque();
        // A drawn layer that has shrunk to nothing is never drawn again, so what it drew when it was larger
        // must not show.
        if (layer.isDrawnByDelegate() && node.state.bounds().standardized().isEmpty())
            node.state.contents = node.state.fadingContents = nullptr;
        if (!showsPicture && !node.box.isEmpty() &&
            layer.displayIfNeeded(fromPixels->apply(node.box), scale_)) {
            node.state.contents = layer.model().contents;
            node.state.contentsTile = layer.model().contentsTile;
        }
        node.visible = toPixels.apply(paintedRect(node)).intersection(inherited.clip).integral();
        node.clipCutsNothing = node.clips() && !node.hasFadedEdges() &&
                               node.state.fittingCornerRadius() == 0 && toPixels.isAxisAligned() &&
                               toPixels.a > 0 && toPixels.d > 0 && node.pixelClip().contains(inherited.clip);

        Inherited handedDown = handDown(node, inherited);
        handedDown.isAnimating = isAnimating;
        // The picture is opaque wherever the layer's own background is.
        if (background.alpha >= 1)
            node.opaque =
                pixelsWithin(toPixels.apply(squarePart(node.state))).intersection(handedDown.solidClip);
        if (!handedDown.clip.isEmpty() && !showsPicture) {
            for (const Ref<CALayer>& sublayer : layer.sublayers()) {
                if (!sublayer->model().isHidden)
                    add(*sublayer, sublayer->presentation(), handedDown);
            }
        }
        if (scene_.size() == index + 1 && scene_[index].visible.isEmpty())
            scene_.pop_back();
        else
            scene_[index].subtreeEnd = scene_.size();
    }

private:
    /// Whether the layer looks the same drawn from its picture, but for resampling: it shows nothing beyond
    /// its bounds that the clips above let through, fades as one, and paints nothing that its picture, made
    /// on its own, could not hold (a shadow or a backdrop reaches outside, a border is painted over the
    /// sublayers). A picture drawn at less than half its size would be drawn from a reduced copy.
    ///
    /// Only a layer that is moved off the pixel grid or scaled shows its picture.
    bool mayShowPicture(const CALayer& layer, const LayerState& state, const CGAffineTransform& toPixels,
                        const CGRect& extent, const CGRect& clip) const {
        if (!layer.rasterizesWhileAnimating() || !Compositor::drawsFromPictures() || &layer == pictureRoot_ ||
            state.backdrop != Backdrop() || (state.shadowOpacity > 0 && state.shadowColor.alpha > 0) ||
            (state.borderWidth > 0 && state.borderColor.alpha > 0) || state.fadedEdges != UIEdgeInsets() ||
            (state.opacity < 1 && !state.allowsGroupOpacity))
            return false;
        // Where the layer sits on whole pixels at its own size, as it does at rest, painting it as it is
        // keeps all of it that has not changed; its picture would be drawn whole.
        const auto isWhole = [](CGFloat value) { return std::abs(value - std::round(value)) < 1e-6; };
        if (toPixels.isAxisAligned() && std::abs(toPixels.a - scale_) < 1e-6 &&
            std::abs(toPixels.d - scale_) < 1e-6 && isWhole(toPixels.tx) && isWhole(toPixels.ty))
            return false;
        constexpr CGFloat leastScale = 0.5;
        if (std::hypot(toPixels.a, toPixels.b) < leastScale * scale_ ||
            std::hypot(toPixels.c, toPixels.d) < leastScale * scale_)
            return false;
        return state.masksToBounds || (toPixels.isAxisAligned() && extent.integral().contains(clip));
    }

    /// Brings the layer's picture up to date and makes it all that the layer shows; false if it has none.
    bool showPicture(CALayer& layer, LayerState& state) const {
        const Ref<UIImage>& picture = layer._pictureCompositor().updatePicture(layer, scale_);
        if (!picture)
            return false;
        state.contents = picture;
        state.contentMode = UIViewContentMode::scaleToFill;
        state.contentsTile = std::nullopt;
        state.contentsSaturation = 1;
        state.fadingContents = nullptr;
        state.fadingAmount = 0;
        state.shape = nullptr;
        state.backgroundColor = UIColor();
        return true;
    }

    static Inherited handDown(const SceneNode& node, const Inherited& inherited) {
        const LayerState& state = node.state;
        Inherited result{node.layer, state.placementOfSublayers().concatenating(node.toPixels),
                         node.clips() ? node.box : inherited.clip, inherited.solidClip};
        if (state.opacity < 1 || state.compositingMode != CGBlendMode::normal || node.hasFadedEdges() ||
            !node.toPixels.isAxisAligned())
            result.solidClip = {};
        else if (node.clips())
            result.solidClip =
                pixelsWithin(node.toPixels.apply(squarePart(state))).intersection(inherited.solidClip);
        return result;
    }

    Scene& scene_;
    const CGFloat scale_;
    const CALayer* const pictureRoot_;
};

/// `rect` without `cover`, where what is left is a rectangle; otherwise all of it.
CGRect uncovered(CGRect rect, const CGRect& cover) {
    const CGRect hidden = rect.intersection(cover);
    if (hidden == rect)
        return {};
    UIEdgeInsets cut;
    if (hidden.width() == rect.width()) {
        cut.top = hidden.minY() == rect.minY() ? hidden.height() : 0;
        cut.bottom = hidden.maxY() == rect.maxY() ? hidden.height() : 0;
    } else if (hidden.height() == rect.height()) {
        cut.left = hidden.minX() == rect.minX() ? hidden.width() : 0;
        cut.right = hidden.maxX() == rect.maxX() ? hidden.width() : 0;
    }
    return rect.inset(cut);
}

/// What a backdrop needs of its box to be right where it can be seen: the blur reads its neighbours, and
/// drawing it scaled up reads one cell further.
CGRect backdropAreaOf(const SceneNode& node, CGFloat scale) {
    const CGRect& box = node.box;
    // The visible part may be only a shadow beside the box.
    const CGRect seen = node.visible.intersection(box);
    if (seen.isEmpty())
        return {};
    // A zoom moves every part of the picture, and a rasterized backdrop keeps its picture as long as its
    // layer stays as it is, however much of it shows.
    if (node.state.backdrop.zoom != 0 || node.state.rasterizesBackdrop)
        return box;
    const int cell = backdropCellSize(node.state.backdrop, scale);
    const CGFloat sigma = node.state.backdrop.blurRadius * scale / cell;
    const CGFloat radius = std::sqrt(sigma * sigma + 0.25) - 0.5;
    // Three box filters, each reaching one cell past its whole radius.
    const CGFloat reach = (3 * (std::floor(radius) + 1) + 2) * cell;
    const auto toCell = [&](CGFloat edge, CGFloat start, CGFloat end) {
        return std::min(end, start + std::ceil((edge + reach - start) / cell) * cell);
    };
    return CGRect::fromEdges(box.minX(), box.minY(), toCell(seen.maxX(), box.minX(), box.maxX()),
                             toCell(seen.maxY(), box.minY(), box.maxY()));
}

/// The largest part of `rect` that one of `covers` hides, if it is worth painting around.
CGRect largestHiddenPart(CGRect rect, const std::vector<CGRect>& covers) {
    CGRect largest;
    for (const CGRect& cover : covers) {
        const CGRect hidden = rect.intersection(cover);
        if (hidden.width() * hidden.height() >
            std::max(largest.width() * largest.height(), leastOccluderArea))
            largest = hidden;
    }
    return largest;
}

void cullHidden(Scene& scene, CGFloat scale) {
    std::vector<CGRect> occluders;
    for (size_t index = scene.size(); index-- > 0;) {
        SceneNode& node = scene[index];
        // A border is painted after the sublayers, so they do not hide it.
        if (!node.hasBorder() || node.subtreeEnd == index + 1) {
            for (auto occluder = occluders.begin(); occluder != occluders.end() && !node.visible.isEmpty();
                 ++occluder)
                node.visible = uncovered(node.visible, *occluder);
            node.hidden = largestHiddenPart(node.visible, occluders);
        }

        node.subtreeVisible = node.visible;
        if (node.readsBackdrop() && !node.visible.isEmpty()) {
            // A blur needs all that lies behind it, also where the result is covered.
            node.backdropArea = backdropAreaOf(node, scale);
            for (CGRect& occluder : occluders)
                occluder = uncovered(occluder, node.backdropArea);
            std::erase_if(occluders, [&](const CGRect& occluder) {
                return occluder.isEmpty() || occluder.intersects(node.backdropArea);
            });
            node.subtreeVisible = node.visible.united(node.backdropArea);
        } else if (node.opaque.width() * node.opaque.height() >= leastOccluderArea &&
                   !node.visible.isEmpty()) {
            if (occluders.size() == mostOccluders)
                occluders.erase(std::ranges::min_element(
                    occluders, {}, [](const CGRect& rect) { return rect.width() * rect.height(); }));
            occluders.push_back(node.opaque);
        }
        for (size_t child = index + 1; child < node.subtreeEnd; child = scene[child].subtreeEnd)
            node.subtreeVisible = node.subtreeVisible.united(scene[child].subtreeVisible);
    }
}

} // namespace

int backdropCellSize(const Backdrop& backdrop, CGFloat scale) {
    // In points. A blur is worked out on cells this large at most: finer ones cost more and look the same.
    constexpr CGFloat largestCell = 4;
    const CGFloat sigma = backdrop.blurRadius * scale;
    return static_cast<int>(std::max(1.0, std::round(std::min(sigma / 1.5, largestCell * scale))));
}

CGRect SceneNode::contentsRect(const UIImage& image) const {
    if (state.contentsTile)
        return *state.contentsTile;
    const CGRect bounds = state.bounds().standardized();
    CGRect rect = placeContents(image.size(), bounds, state.contentMode);
    // A backing store is rounded up to whole pixels; squeezing it back would blur it.
    const CGSize excess{image.size().width - rect.width(), image.size().height - rect.height()};
    if (std::min(excess.width, excess.height) > -1e-6 &&
        std::max(excess.width, excess.height) * image.scale() < 1)
        rect = {bounds.minX() + roundToScale(rect.minX() - bounds.minX(), image.scale()),
                bounds.minY() + roundToScale(rect.minY() - bounds.minY(), image.scale()), image.size().width,
                image.size().height};
    return rect;
}

bool SceneNode::castsShadowOfContents() const {
    return !state.shadowPath && !state.shadowPathIsBounds && state.contents &&
           state.backgroundColor.alpha <= 0;
}

CGRect SceneNode::pixelClip() const {
    const CGRect exact = toPixels.apply(state.bounds());
    return CGRect::fromEdges(std::round(exact.minX()), std::round(exact.minY()), std::round(exact.maxX()),
                             std::round(exact.maxY()));
}

CGRect SceneNode::shadowCasterRect() const {
    if (castsShadowOfContents())
        return contentsRect(*state.contents);
    return state.shadowPath ? state.shadowPath->boundingBox() : state.bounds().standardized();
}

Scene prepareScene(CALayer& root, CGRect frame, CGFloat scale, size_t expectedSize, SceneRoot kind) {
    LayerState state = root.presentation();
    state.position = CGRect({}, state.boundsSize).center();
    state.transform = {};
    state.opacity = 1;
    if (kind == SceneRoot::picture)
        state.compositingMode = CGBlendMode::normal;

    Scene scene;
    scene.reserve(expectedSize);
    SceneBuilder(scene, scale, kind == SceneRoot::picture ? &root : nullptr)
        .add(root, std::move(state), {0, CGAffineTransform::scale(scale, scale), frame, frame});
    cullHidden(scene, scale);
    return scene;
}

} // namespace platform
