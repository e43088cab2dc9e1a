#pragma once

#include "Platform/Graphics/CGContext.h"
#include "Platform/Layers/CALayer.h"

namespace platform {

/// Bitmaps that are costly to make and are carried from one frame's node to the next.
struct PaintCache {
    struct Shadow {
        CGPath path;
        Ref<UIImage> silhouette;
        UIColor color;
        CGFloat radius = 0;
        Ref<const CGImage> image;
        CGRect rect;
    };
    struct Saturated {
        Ref<UIImage> source;
        CGFloat amount = 1;
        Ref<UIImage> result;
    };

    Shadow shadow;
    /// For the contents and for the fading contents.
    std::array<Saturated, 2> saturated;
    /// For the contents and for the fading contents, then for the shadow.
    std::array<ScaledCopy, 3> scaled;
    /// What lay behind the layer, blurred and tinted. Dropped when that changes.
    Ref<const CGImage> backdrop;
    CGRect backdropRect;
    /// The part of the layer's box that `backdrop` was made from.
    CGRect backdropSource;
};

/// One layer as one frame presents it. Rectangles are in whole pixels of the frame.
struct SceneNode {
    uint64_t layer;
    uint64_t superlayer;
    LayerState state;
    CGAffineTransform toPixels;

    /// The node's descendants follow it, up to this index.
    size_t subtreeEnd = 0;

    /// The layer's bounds, within the clips above it.
    CGRect box;
    /// Where the node's own painting can be seen, and where that of its whole subtree can.
    CGRect visible;
    CGRect subtreeVisible;
    /// Where it hides everything behind it.
    CGRect opaque;
    /// The part of `box` that a backdrop is made from: from the box's top left corner to as far as the blur
    /// reaches from where it can be seen. Starting where the whole box would gives the same pixels.
    CGRect backdropArea;
    /// A part of `visible` that layers in front hide, where what is left around it is not a rectangle: the
    /// ring of a shadow around the picture that casts it, say.
    CGRect hidden;

    /// Whether the node clips, but around all that the layers above it let be seen and with square corners,
    /// so that its clip cuts nothing off its sublayers.
    bool clipCutsNothing = false;
    /// Whether the contents are a picture of the layer's subtree in which every pixel is opaque.
    bool showsOpaquePicture = false;

    Ref<PaintCache> cache;

    bool clips() const { return state.masksToBounds || hasFadedEdges(); }
    bool hasFadedEdges() const { return state.fadedEdges.left > 0 || state.fadedEdges.right > 0; }
    bool hasShadow() const { return state.shadowOpacity > 0 && state.shadowColor.alpha > 0; }
    bool hasBorder() const { return state.borderWidth > 0 && state.borderColor.alpha > 0; }
    bool readsBackdrop() const {
        return state.backdrop.blurRadius > 0 || state.backdrop.saturation != 1 || state.backdrop.zoom != 0;
    }

    /// Where `image` is drawn as the layer's contents, in the layer's coordinates.
    CGRect contentsRect(const UIImage& image) const;

    /// The bounds in the frame, rounded to whole pixels as painting clips to them.
    CGRect pixelClip() const;

    /// What casts the shadow, in the layer's coordinates: its contents if `castsShadowOfContents`.
    CGRect shadowCasterRect() const;
    bool castsShadowOfContents() const;
};

/// The layers that can be seen in a frame, back to front, parents before their sublayers.
using Scene = std::vector<SceneNode>;

/// The side of the square cells, in pixels, on which a backdrop is blurred.
int backdropCellSize(const Backdrop& backdrop, CGFloat scale);

/// How far a shadow spreads, in blur radii.
inline constexpr CGFloat shadowReach = 3;

/// What the tree under the root of a scene is painted for.
enum class SceneRoot {
    /// The screen, or a snapshot.
    screen,
    /// The picture that a rasterizing root is drawn from: the root is painted as though it blended normally,
    /// since the picture is blended as the root would be.
    picture,
};

/// Flattens the tree under `root`, drawing the backing stores that are due, and works out what opaque layers
/// hide. `root`'s bounds fill `frame`, whatever its own position, transform and opacity. A layer below that
/// rasterizes while it is animating becomes one node that shows its picture.
Scene prepareScene(CALayer& root, CGRect frame, CGFloat scale, size_t expectedSize = 0,
                   SceneRoot kind = SceneRoot::screen);

} // namespace platform
