#pragma once

#include "Platform/Layers/LayerState.h"

namespace platform {

// The value `t` of the way from `from` to `to`. A spring takes `t` past both ends.
CGFloat interpolate(CGFloat from, CGFloat to, double t);
CGPoint interpolate(CGPoint from, CGPoint to, double t);
UIColor interpolate(UIColor from, UIColor to, double t);
Backdrop interpolate(const Backdrop& from, const Backdrop& to, double t);
Ref<const CGPath> interpolate(const Ref<const CGPath>& from, const Ref<const CGPath>& to, double t);

// `value`, set back by the part of the way from `from` to `to` that is still to go at `t`.
CGPoint displace(CGPoint value, CGPoint from, CGPoint to, double t);
CGSize displace(CGSize value, CGSize from, CGSize to, double t);
CGAffineTransform displace(const CGAffineTransform& value, const CGAffineTransform& from,
                           const CGAffineTransform& to, double t);

} // namespace platform
