#pragma once

#include "Platform/Layers/AnimationTimeline.h"
#include "Platform/Layers/LayerState.h"

namespace platform {

class Compositor;
class LayerAnimation;

/// The animation of one property.
struct CABasicAnimation {
    std::string keyPath;
    CGFloat fromValue = 0;
    CGFloat toValue = 1;
    TimeInterval duration = 0.25;
    std::optional<CAMediaTimingFunction> timingFunction;
};

/// The view behind a layer.
class CALayerDelegate {
public:
    /// Whether a change of the property named `key` animates when it is made inside an animation.
    virtual bool _shouldAnimatePropertyWithKey(std::string_view key) const = 0;

    virtual void drawLayer(CGContext& context, CGRect rect) = 0;

    /// An animation that did not reach its end has put earlier values back.
    virtual void layerDidRevert(const LayerState& previous) = 0;

protected:
    ~CALayerDelegate() = default;
};

/// A rectangle of the picture on screen, and the layers on top of it. Owned by its superlayer or its view.
/// Main thread only.
///
/// Getters answer the model: where things are going. `presentation()` is where they are now. Setting a value
/// that is already there does nothing. See `LayerState` for what the properties mean.
class CALayer : public Object {
public:
    explicit CALayer(CGRect frame = {});
    ~CALayer() override;

    /// Never reused, unlike an address.
    uint64_t identifier() const { return identifier_; }

    CALayerDelegate* delegate() const { return delegate_; }
    void setDelegate(CALayerDelegate* delegate) { delegate_ = delegate; }

    // The tree. Sublayers are listed back to front.
    CALayer* superlayer() const { return superlayer_; }
    const std::vector<Ref<CALayer>>& sublayers() const { return sublayers_; }
    void addSublayer(Ref<CALayer> layer) { insertSublayer(std::move(layer), nullptr); }
    /// Directly below `sibling`, or on top when that is null.
    void insertSublayer(Ref<CALayer> layer, const CALayer* sibling);
    void removeFromSuperlayer();

    const LayerState& model() const { return model_; }
    LayerState presentation() const;

    CGPoint position() const { return model_.position; }
    CGRect bounds() const { return model_.bounds(); }
    CGRect frame() const { return model_.frame(); }
    void setPosition(CGPoint position);
    void setBounds(CGRect bounds);
    /// For a layer without a transform.
    void setFrame(CGRect frame);
    void setTransform(const CGAffineTransform& transform);
    void setSublayerTransform(const CGAffineTransform& transform);

    void setHidden(bool hidden);
    void setOpacity(CGFloat opacity);
    void setAllowsGroupOpacity(bool allows);
    void setCompositingMode(CGBlendMode mode);
    void setMasksToBounds(bool masks);
    void setFadedEdges(UIEdgeInsets widths);

    CGFloat cornerRadius() const { return model_.cornerRadius; }
    void setBackgroundColor(UIColor color);
    void setCornerRadius(CGFloat radius);
    void setMaskedCorners(CACornerMask corners);
    void setCornerCurve(CALayerCornerCurve curve);
    void setBorderWidth(CGFloat width);
    void setBorderColor(UIColor color);

    void setShadowColor(UIColor color);
    void setShadowOpacity(CGFloat opacity);
    void setShadowRadius(CGFloat radius);
    void setShadowOffset(CGSize offset);
    void setShadowPath(std::optional<CGPath> path);
    void setShadowPathIsBounds(bool isBounds);

    void setBackdrop(const Backdrop& backdrop);
    void setRasterizesBackdrop(bool rasterizes);

    /// Lets the layer and its sublayers be drawn from one kept picture of its bounds while it, or a layer
    /// above it, is animating: then only what changes within it is painted again, into the picture, and a
    /// layer that moves, scales or fades as a whole costs one drawing of the picture. The picture holds its
    /// layers on whole pixels, as they rest, and is drawn resampled, so a sharp edge may land up to half a
    /// pixel from where painting each layer at its place puts it; at rest the picture is not used. It is used
    /// only where what the layer shows lies within its bounds, or the clips above cut off the rest, and
    /// where it fades as one. Turning it off lets the picture go.
    void setRasterizesWhileAnimating(bool rasterizes);
    bool rasterizesWhileAnimating() const { return rasterizesWhileAnimating_; }
    /// For the compositor: what keeps the picture, made on first use.
    Compositor& _pictureCompositor();

    void setContents(Ref<UIImage> contents);
    void setContentMode(UIViewContentMode mode);
    void setContentsSaturation(CGFloat amount);

    void setShape(std::optional<Shape> shape);
    void setStrokeEnd(CGFloat fraction);

    /// Has the delegate draw the contents before the layer is next seen. Until the first call, a layer has
    /// no backing store.
    void setNeedsDisplay();
    bool needsDisplay() const { return needsDisplay_; }

    /// For the compositor: brings the backing store up to date for showing `visibleRect` at `scale`.
    /// Answers whether it drew.
    bool displayIfNeeded(CGRect visibleRect, CGFloat scale);
    /// Whether its delegate draws its contents, rather than being given them.
    bool isDrawnByDelegate() const { return isDrawn_ && delegate_; }

    /// Whether the layer has been part of a picture on screen at least once.
    bool hasBeenCommitted() const { return hasBeenCommitted_; }
    void _setHasBeenCommitted() { hasBeenCommitted_ = true; }

    /// Plays an animation of "strokeEnd" or "opacity" over the model, which it leaves alone.
    void addAnimation(const CABasicAnimation& animation);
    bool isAnimating() const { return !animations_.empty(); }

    /// Whether an animation that does not allow user interaction is in flight.
    bool blocksUserInteraction() const;

    /// Whether anything about any layer has changed since the screen was composited.
    static bool needsComposite();
    static void setNeedsComposite(bool needs = true);

private:
    friend class AnimationTimeline;

    bool hasBeenCommitted_ = false;

    template <class T>
    void set(T LayerState::*member, T value);
    template <class T>
    void animate(std::string_view key, T LayerState::*member, T value);
    bool animates(std::string_view key) const;
    void fadeContentsIfAnimating();
    void attach(std::unique_ptr<LayerAnimation> animation, std::string_view key);
    void interruptAnimations(const std::function<bool(const LayerAnimation&)>& matches);
    void settleAnimations(const AnimationTimeline& timeline, UIViewAnimatingPosition position);

    const uint64_t identifier_;
    LayerState model_;
    std::vector<std::unique_ptr<LayerAnimation>> animations_;

    CALayerDelegate* delegate_ = nullptr;
    CALayer* superlayer_ = nullptr;
    std::vector<Ref<CALayer>> sublayers_;

    bool isDrawn_ = false;
    bool needsDisplay_ = false;

    bool rasterizesWhileAnimating_ = false;
    std::unique_ptr<Compositor> pictureCompositor_;
};

} // namespace platform
