/*
 * Computes the values that animations show between two ends. `interpolate` blends the ends
 * themselves, while `displace` shifts a given value by what is left of the way, so several changes
 * can be stacked on one value and each fades to nothing as `t` reaches 1. Colours and backdrops
 * hold `t` within 0 to 1; the other types follow it past the ends.
 */
#include "Platform/Layers/Private/Interpolation.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

/// A transform as a scale, a shear, a rotation and a translation, which can change one by one without the
/// shape collapsing in between.
struct TransformParts {
    // A mirroring such as a = -1, d = 1 would read as half a turn, so it keeps the angle 0 and its
    // sign stays in `upright`. Turning back by the angle otherwise brings b to 0.
    explicit TransformParts(const CGAffineTransform& t)
        : angle(t.isAxisAligned() && t.a * t.d <= 0 ? 0 : std::atan2(t.b, t.a)),
          upright(t.concatenating(CGAffineTransform::rotation(-angle))) {
        // Turning back has also turned the translation, so the original one is restored.
        upright.tx = t.tx;
        upright.ty = t.ty;
    }

    // Must stay declared before `upright`, whose initializer reads it.
    CGFloat angle;
    CGAffineTransform upright;
};

} // namespace

CGFloat interpolate(CGFloat from, CGFloat to, double t) {
    return std::lerp(from, to, t);
}

CGPoint interpolate(CGPoint from, CGPoint to, double t) {
    return displace(to, from, to, t);
}

UIColor interpolate(UIColor from, UIColor to, double t) {
    t = std::clamp(t, 0.0, 1.0);
    const CGFloat alpha = interpolate(from.alpha, to.alpha, t);
    // Weighted by alpha, so that fading from clear does not pass through its black.
    const CGFloat share = alpha > 0 ? to.alpha * t / alpha : t;
    // From clear to opaque at t = 0.5, alpha is 0.5 and the share 1, so the colour is already
    // wholly that of `to`.
    return {interpolate(from.red, to.red, share), interpolate(from.green, to.green, share),
            interpolate(from.blue, to.blue, share), alpha};
}

Backdrop interpolate(const Backdrop& from, const Backdrop& to, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {interpolate(from.blurRadius, to.blurRadius, t), interpolate(from.saturation, to.saturation, t),
            interpolate(from.tint, to.tint, t), interpolate(from.zoom, to.zoom, t)};
}

Ref<const CGPath> interpolate(const Ref<const CGPath>& from, const Ref<const CGPath>& to, double t) {
    using Element = CGPath::Element;
    if (t == 0)
        return from;
    // Paths whose elements differ in kind or number cannot be paired point by point, so the new
    // one shows as soon as `t` leaves 0.
    if (!from || !to ||
        !std::ranges::equal(from->elements(), to->elements(), {}, &Element::kind, &Element::kind))
        return to;
    std::vector<Element> elements = to->elements();
    for (size_t i = 0; i < elements.size(); ++i) {
        for (size_t j = 0; j < elements[i].points.size(); ++j)
            elements[i].points[j] = interpolate(from->elements()[i].points[j], elements[i].points[j], t);
    }
    return std::make_shared<CGPath>(std::move(elements));
}

CGPoint displace(CGPoint value, CGPoint from, CGPoint to, double t) {
    // With a value of 100 and a way from 0 to 100, t = 0.25 gives 25.
    return value + (from - to) * (1 - t);
}

CGSize displace(CGSize value, CGSize from, CGSize to, double t) {
    return {value.width + (from.width - to.width) * (1 - t),
            value.height + (from.height - to.height) * (1 - t)};
}

CGAffineTransform displace(const CGAffineTransform& value, const CGAffineTransform& from,
                           const CGAffineTransform& to, double t) {
    const TransformParts start(from), end(to);
    TransformParts result(value);
    // b is left out because it is 0 in every upright part.
    for (const auto part : {&CGAffineTransform::a, &CGAffineTransform::c, &CGAffineTransform::d,
                            &CGAffineTransform::tx, &CGAffineTransform::ty})
        result.upright.*part += (start.upright.*part - end.upright.*part) * (1 - t);
    // From 170 to -170 degrees the plain difference is 340; the remainder makes it -20, so the
    // layer does not spin the long way round.
    const CGFloat shortestTurn = std::remainder(start.angle - end.angle, 2 * std::numbers::pi);

    const CGAffineTransform& upright = result.upright;
    // Scale and shear come first, then rotation, then translation, the order that undoes the
    // split.
    return CGAffineTransform{upright.a, 0, upright.c, upright.d, 0, 0}
        .concatenating(CGAffineTransform::rotation(result.angle + shortestTurn * (1 - t)))
        .concatenating(CGAffineTransform::translation(upright.tx, upright.ty));
}

} // namespace platform
