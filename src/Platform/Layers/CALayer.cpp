/*
 * Keeps a layer's model values and the animations that play over them. An animatable setter goes
 * through animate(), which attaches an animation to the current scope's timeline and then writes
 * the goal into the model at once; the other setters write the model directly. presentation()
 * replays the animations over a copy of the model, and the timeline calls back into
 * settleAnimations() to take them off. Changes raise one flag shared by all layers, which tells
 * that the screen needs compositing. Contents are either given or drawn by the delegate in
 * displayIfNeeded().
 */
#include "Platform/Layers/CALayer.h"

#include "Platform/Foundation/Log.h"
#include "Platform/Layers/Compositor.h"
#include "Platform/Layers/Private/LayerAnimation.h"

#include <atomic>

namespace platform {
namespace {

constexpr std::string_view contentsKey = "contents";

// In points. A drawing larger than this is kept only around its visible part.
constexpr CGFloat largestWholeDrawing = 1536;
constexpr CGFloat tileMargin = 384;

constinit std::atomic<uint64_t> layerCount = 0;
constinit bool hasChanges = true;

// Hands back the current object when the new value equals it, so that set() and animate(), which
// compare the references, see no change. No value gives null.
template <class T>
Ref<const T> sharedUnlessEqual(const Ref<const T>& current, std::optional<T> value) {
    if (!value)
        return nullptr;
    return current && *current == *value ? current : std::make_shared<const T>(std::move(*value));
}

} // namespace

CALayer::CALayer(CGRect frame)
    : identifier_(++layerCount), model_{.position = frame.center(), .boundsSize = frame.standardized().size} {
}

// Others may still hold the sublayers, whose plain pointers to this layer would dangle.
CALayer::~CALayer() {
    for (const Ref<CALayer>& sublayer : sublayers_)
        sublayer->superlayer_ = nullptr;
}

bool CALayer::needsComposite() {
    return hasChanges;
}

void CALayer::setNeedsComposite(bool needs) {
    hasChanges = needs;
}

// The layer is taken out before the sibling is looked up, because removal from this same list
// would shift the position found. A null sibling, or one that is not in the list, matches nothing,
// so the layer goes on top.
void CALayer::insertSublayer(Ref<CALayer> layer, const CALayer* sibling) {
    layer->removeFromSuperlayer();
    layer->superlayer_ = this;
    sublayers_.insert(std::ranges::find(sublayers_, sibling, &Ref<CALayer>::get), std::move(layer));
    setNeedsComposite();
}

void CALayer::removeFromSuperlayer() {
    if (!superlayer_)
        return;
    // The superlayer's list may hold the last reference, and erasing it would destroy this layer
    // in the middle of the call.
    const Ref<CALayer> self = retained(this);
    std::erase(std::exchange(superlayer_, nullptr)->sublayers_, self);
    setNeedsComposite();
}

// Animations apply in the order they were attached, so a later one works on the result of those
// before it.
LayerState CALayer::presentation() const {
    LayerState state = model_;
    for (const auto& animation : animations_)
        animation->apply(state);
    return state;
}

template <class T>
void CALayer::set(T LayerState::*member, T value) {
    if (model_.*member == value)
        return;
    model_.*member = std::move(value);
    setNeedsComposite();
}

// Changes a property, with an animation if the current scope and the delegate allow it. The model
// still holds the old value until the last line, and the animation's starting values are read from
// it, so set() has to come last.
template <class T>
void CALayer::animate(std::string_view key, T LayerState::*member, T value) {
    using Animation = PropertyAnimation<T>;
    // The model holds the goal of a running animation, so setting that goal again leaves the
    // animation to play on, even outside a scope.
    if (model_.*member == value)
        return;

    // Without a new animation, a running one that is not additive would go on covering the new
    // value, so it is removed. Additive ones stay and play out over the new model.
    if (!animates(key)) {
        interruptAnimations(
            [&](const LayerAnimation& other) { return other.key == key && !other.isAdditive(); });
        return set(member, std::move(value));
    }

    const AnimationScope& scope = *AnimationScope::current();
    const auto latest = std::find_if(animations_.rbegin(), animations_.rend(),
                                     [&](const auto& other) { return other->key == key; });
    // Two changes in the same window of one timeline make one animation: opacity going from 1 to
    // 0.5 and then to 0 yields a single animation from 1 whose goal is moved to 0. In a later
    // window of that timeline, a second animation is added that starts from the model, where the
    // earlier one ends, and waits for its turn.
    const bool continuesLatest = latest != animations_.rend() && (*latest)->timeline == scope.timeline;
    if (continuesLatest && (*latest)->window == scope.window) {
        static_cast<Animation&>(**latest).setGoal(value);
    } else {
        // A value that cannot be added starts from what is on screen, because attach() is about to
        // remove the other timeline's animation and the layer would jump. This must therefore be
        // read before attach().
        const T from = Animation::canAdd || continuesLatest ? model_.*member : presentation().*member;
        auto animation = std::make_unique<Animation>(member, model_.*member, from, value);
        animation->waitsForItsWindow = continuesLatest;
        attach(std::move(animation), key);
    }
    set(member, std::move(value));
}

// The delegate is asked only inside a scope; a layer without a delegate animates whatever the
// scope covers.
bool CALayer::animates(std::string_view key) const {
    return AnimationScope::current() && (!delegate_ || delegate_->_shouldAnimatePropertyWithKey(key));
}

// Needs a current scope. Animations of the same key on the same timeline are kept, since they may
// belong to different windows; those on other timelines give way unless they are additive.
void CALayer::attach(std::unique_ptr<LayerAnimation> animation, std::string_view key) {
    const AnimationScope& scope = *AnimationScope::current();
    interruptAnimations([&](const LayerAnimation& other) {
        return other.key == key && !other.isAdditive() && other.timeline != scope.timeline;
    });
    animation->key = key;
    animation->timeline = scope.timeline;
    animation->window = scope.window;
    animation->timeShape = scope.timeShaper ? scope.timeShaper(*this, key) : std::nullopt;
    scope.timeline->didAddAnimation(*this, animation->timeShape);
    animations_.push_back(std::move(animation));
    setNeedsComposite();
}

// The timeline is only marked, not stopped: it may still drive other properties or layers, and it
// passes the mark on to its completions.
void CALayer::interruptAnimations(const std::function<bool(const LayerAnimation&)>& matches) {
    std::erase_if(animations_, [&](const auto& animation) {
        if (!matches(*animation))
            return false;
        animation->timeline->wasInterrupted_ = true;
        setNeedsComposite();
        return true;
    });
}

// Removes the animations of one timeline. At the end position the model already holds their goals,
// so nothing is written back. Otherwise each one writes to the model, and the delegate is told
// once, after the last removal, if anything differs.
void CALayer::settleAnimations(const AnimationTimeline& timeline, UIViewAnimatingPosition position) {
    const LayerState previous = model_;
    // Newest first, so that each finds the model as it left it.
    for (auto it = animations_.end(); it != animations_.begin();) {
        const LayerAnimation& animation = **--it;
        if (animation.timeline.get() != &timeline)
            continue;
        if (position != UIViewAnimatingPosition::end) {
            // The next newer animation of the same property, if one remains. It belongs to another
            // timeline, as the newer ones of this timeline are already erased.
            const auto next = std::find_if(it + 1, animations_.end(),
                                           [&](const auto& other) { return other->key == animation.key; });
            animation.writeBack(model_, next == animations_.end() ? nullptr : next->get());
        }
        it = animations_.erase(it);
    }
    if (delegate_ && model_ != previous)
        delegate_->layerDidRevert(previous);
}

void CALayer::addAnimation(const CABasicAnimation& animation) {
    const bool isStroke = animation.keyPath == "strokeEnd";
    if (!isStroke && animation.keyPath != "opacity")
        fatalError("A basic animation cannot animate " + animation.keyPath);
    if (!AnimationScope::areAnimationsEnabled())
        return;
    const auto member = isStroke ? &LayerState::strokeEnd : &LayerState::opacity;
    // attach() takes its timeline from the current scope, so this scope gives the animation a
    // timeline of its own, apart from any surrounding one. It runs only once the animation is on
    // it.
    const AnimationScope scope(make<AnimationTimeline>());
    attach(std::make_unique<PropertyAnimation<CGFloat>>(member, model_.*member, animation.fromValue,
                                                        animation.toValue),
           isStroke ? "strokeEnd" : "opacity");
    scope.timeline->run(
        {animation.duration, animation.timingFunction.value_or(CAMediaTimingFunction::linear())});
}

bool CALayer::blocksUserInteraction() const {
    return std::ranges::any_of(
        animations_, [](const auto& animation) { return !animation->timeline->allowsUserInteraction; });
}

void CALayer::setPosition(CGPoint position) {
    animate("position", &LayerState::position, position);
}

// The size must be compared before animate() writes the new one. A tile is redrawn in any content
// mode, since it covers only part of the old bounds.
void CALayer::setBounds(CGRect bounds) {
    if (isDrawn_ && bounds.size != model_.boundsSize &&
        (model_.contentMode == UIViewContentMode::redraw || model_.contentsTile))
        setNeedsDisplay();
    animate("bounds.origin", &LayerState::boundsOrigin, bounds.origin);
    animate("bounds.size", &LayerState::boundsSize, bounds.size);
}

// Keeps the bounds origin, so a scrolled layer stays scrolled when its frame changes.
void CALayer::setFrame(CGRect frame) {
    setBounds({model_.boundsOrigin, frame.standardized().size});
    setPosition(frame.center());
}

void CALayer::setTransform(const CGAffineTransform& transform) {
    animate("transform", &LayerState::transform, transform);
}

void CALayer::setSublayerTransform(const CGAffineTransform& transform) {
    animate("sublayerTransform", &LayerState::sublayerTransform, transform);
}

void CALayer::setHidden(bool hidden) {
    set(&LayerState::isHidden, hidden);
}

void CALayer::setOpacity(CGFloat opacity) {
    animate("opacity", &LayerState::opacity, opacity);
}

void CALayer::setAllowsGroupOpacity(bool allows) {
    set(&LayerState::allowsGroupOpacity, allows);
}

void CALayer::setCompositingMode(CGBlendMode mode) {
    set(&LayerState::compositingMode, mode);
}

void CALayer::setMasksToBounds(bool masks) {
    set(&LayerState::masksToBounds, masks);
}

void CALayer::setFadedEdges(UIEdgeInsets widths) {
    set(&LayerState::fadedEdges, widths);
}

void CALayer::setBackgroundColor(UIColor color) {
    animate("backgroundColor", &LayerState::backgroundColor, color);
}

void CALayer::setCornerRadius(CGFloat radius) {
    animate("cornerRadius", &LayerState::cornerRadius, radius);
}

void CALayer::setMaskedCorners(CACornerMask corners) {
    set(&LayerState::maskedCorners, corners);
}

void CALayer::setCornerCurve(CALayerCornerCurve curve) {
    set(&LayerState::cornerCurve, curve);
}

void CALayer::setBorderWidth(CGFloat width) {
    animate("borderWidth", &LayerState::borderWidth, width);
}

void CALayer::setBorderColor(UIColor color) {
    animate("borderColor", &LayerState::borderColor, color);
}

void CALayer::setShadowColor(UIColor color) {
    animate("shadowColor", &LayerState::shadowColor, color);
}

void CALayer::setShadowOpacity(CGFloat opacity) {
    animate("shadowOpacity", &LayerState::shadowOpacity, opacity);
}

void CALayer::setShadowRadius(CGFloat radius) {
    animate("shadowRadius", &LayerState::shadowRadius, radius);
}

void CALayer::setShadowOffset(CGSize offset) {
    animate("shadowOffset", &LayerState::shadowOffset, offset);
}

void CALayer::setShadowPath(std::optional<CGPath> path) {
    animate("shadowPath", &LayerState::shadowPath, sharedUnlessEqual(model_.shadowPath, std::move(path)));
}

void CALayer::setShadowPathIsBounds(bool isBounds) {
    set(&LayerState::shadowPathIsBounds, isBounds);
}

void CALayer::setRasterizesBackdrop(bool rasterizes) {
    set(&LayerState::rasterizesBackdrop, rasterizes);
}

void CALayer::setRasterizesWhileAnimating(bool rasterizes) {
    if (rasterizesWhileAnimating_ == rasterizes)
        return;
    rasterizesWhileAnimating_ = rasterizes;
    if (!rasterizes)
        pictureCompositor_ = nullptr;
    setNeedsComposite();
}

Compositor& CALayer::_pictureCompositor() {
    if (!pictureCompositor_)
        pictureCompositor_ = std::make_unique<Compositor>();
    return *pictureCompositor_;
}

void CALayer::setBackdrop(const Backdrop& backdrop) {
    animate("backdrop", &LayerState::backdrop, backdrop);
}

// Being given contents ends drawing by the delegate, even when the image is the one already shown,
// so the flags change before the comparison.
void CALayer::setContents(Ref<UIImage> contents) {
    isDrawn_ = needsDisplay_ = false;
    model_.contentsTile.reset();
    if (contents == model_.contents)
        return;
    // The fade takes its old side from the contents on screen, so it is attached before they are
    // replaced.
    fadeContentsIfAnimating();
    set(&LayerState::contents, std::move(contents));
}

void CALayer::setContentMode(UIViewContentMode mode) {
    set(&LayerState::contentMode, mode);
}

void CALayer::setContentsSaturation(CGFloat amount) {
    set(&LayerState::contentsSaturation, amount);
}

void CALayer::setShape(std::optional<Shape> shape) {
    set(&LayerState::shape, sharedUnlessEqual(model_.shape, std::move(shape)));
}

void CALayer::setStrokeEnd(CGFloat fraction) {
    animate("strokeEnd", &LayerState::strokeEnd, fraction);
}

// Within one timeline only the first change starts a fade, so several changes fade from the
// contents before all of them. Tiled contents change without a fade.
void CALayer::fadeContentsIfAnimating() {
    if (!animates(contentsKey) || model_.contentsTile)
        return;
    const bool isAlreadyFading = std::ranges::any_of(animations_, [](const auto& animation) {
        return animation->key == contentsKey && animation->timeline == AnimationScope::current()->timeline;
    });
    if (isAlreadyFading)
        return;
    // Of a fade that is cut short, the side that shows more carries on.
    const LayerState shown = presentation();
    // With a fading amount of 0.7 the older contents still show more and become the old side of
    // the new fade; with 0.3 the newer ones do.
    attach(std::make_unique<CrossFade>(shown.fadingAmount > 0.5 ? shown.fadingContents : shown.contents),
           contentsKey);
}

// Only records the request, after starting any fade while the old contents are still there. The
// drawing happens in displayIfNeeded().
void CALayer::setNeedsDisplay() {
    fadeContentsIfAnimating();
    isDrawn_ = needsDisplay_ = true;
    setNeedsComposite();
}

bool CALayer::displayIfNeeded(CGRect visibleRect, CGFloat scale) {
    if (!isDrawn_ || !delegate_)
        return false;
    const CGRect whole = bounds().standardized();
    const bool isTiled = std::max(whole.width(), whole.height()) > largestWholeDrawing;
    visibleRect = visibleRect.intersection(whole);
    // A drawing is stale when it was asked for anew, was made for another scale, or is a tile that
    // no longer covers the visible part.
    const bool isStale = needsDisplay_ || (model_.contents && model_.contents->scale() != scale) ||
                         (model_.contentsTile && !model_.contentsTile->contains(visibleRect));
    // A tiled layer out of sight keeps its request until some of it is visible.
    if (!isStale || (isTiled && visibleRect.isEmpty()))
        return false;

    // For a layer 400 wide and 5000 high that shows 1000 to 1800, the tile spans 616 to 2184, cut
    // to the layer's width. It can then scroll 384 points either way before it is drawn again.
    const CGRect area =
        isTiled ? visibleRect.insetBy(-tileMargin, -tileMargin).intersection(whole).integral(scale) : whole;
    // An empty layer has nothing to draw yet, so its request stands.
    needsDisplay_ = whole.isEmpty();
    // Written straight to the model, because set() would ask for another composite.
    model_.contentsTile = isTiled ? std::optional(area) : std::nullopt;
    model_.contents = UIImage::render(area.size, scale, [&](CGContext& context) {
        // Moves the area's corner to the image's origin, so that the delegate draws in the layer's
        // own coordinates.
        context.concatenate(CGAffineTransform::translation(-area.minX(), -area.minY()));
        delegate_->drawLayer(context, area);
    });
    return true;
}

} // namespace platform
