#pragma once

#include "Platform/UI/Views/UIView.h"

namespace platform {

enum class _UIBackdropViewOverlayBlendMode {
    plain = 0,
    /// Darkens what lies behind instead of covering it, so that the colours of a blurred backdrop show
    /// through.
    darken = 1,
};

inline void _setDrawsAsBackdropOverlayWithBlendMode(UIView& view, _UIBackdropViewOverlayBlendMode mode) {
    const bool isPlain = mode == _UIBackdropViewOverlayBlendMode::plain;
    view.layer().setCompositingMode(isPlain ? CGBlendMode::normal : CGBlendMode::multiply);
}

} // namespace platform
