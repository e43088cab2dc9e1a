#pragma once

#include "Platform/Graphics/Geometry.h"

namespace platform {

enum class CGBlendMode {
    normal = 0,
    multiply = 1,
    clear = 16,
    copy = 17,
    sourceIn = 18,
    sourceAtop = 20,
};

/// An sRGB colour, not premultiplied. Components outside 0…1 are kept, and clamped when drawn.
struct UIColor {
    CGFloat red = 0;
    CGFloat green = 0;
    CGFloat blue = 0;
    CGFloat alpha = 0;

    static constexpr UIColor withWhite(CGFloat white, CGFloat alpha = 1) {
        return {white, white, white, alpha};
    }

    /// From 0xRRGGBB.
    static constexpr UIColor withHex(unsigned rgb, CGFloat alpha = 1) {
        return {(rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
    }

    static constexpr UIColor clear() { return withWhite(0, 0); }
    static constexpr UIColor black() { return withWhite(0); }
    static constexpr UIColor white() { return withWhite(1); }
    static constexpr UIColor systemGray() { return withHex(0x8a8a91); }
    static constexpr UIColor systemRed() { return withHex(0xf0443a); }
    static constexpr UIColor systemBlue() { return withHex(0x1a73f0); }
    /// Lighter than `systemGray`: for what cannot be used now.
    static constexpr UIColor systemMidGray() { return withHex(0xa5a5ab); }
    static constexpr UIColor systemDarkPink() { return withHex(0xc8265e); }
    /// The hairline between the rows of a list.
    static constexpr UIColor tableSeparatorLightColor() { return withHex(0x3c3c43, 0.29); }
    static constexpr UIColor _barHairlineShadowColor() { return withWhite(0, 0.22); }
    /// Laid over what a presentation covers.
    static constexpr UIColor _dimmingViewColor() { return withWhite(0, 0.4); }

    constexpr UIColor withAlphaComponent(CGFloat newAlpha) const { return {red, green, blue, newAlpha}; }

    /// This colour painted on top of `background`.
    UIColor over(UIColor background) const;

    size_t hash() const;
    bool operator==(const UIColor&) const = default;
};

/// The alpha that disabled content is drawn with.
constexpr CGFloat UIInterfaceGetContentDisabledAlpha() {
    return 0.35;
}

} // namespace platform
