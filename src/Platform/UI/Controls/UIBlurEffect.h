#pragma once

#include "Platform/Layers/LayerState.h"

namespace platform {

enum class UIBlurEffectStyle { extraLight = 0, light = 1, dark = 2 };

/// The recipe of a material: blur, saturate, then a grey tint and a coloured one.
struct _UIBackdropViewSettings {
    /// The rating of full quality, which is the only one here.
    static constexpr int fullGraphicsQuality = 1000;

    CGFloat blurRadius = 0;
    CGFloat saturation = 1;
    CGFloat grayscaleTintLevel = 1;
    CGFloat grayscaleTintAlpha = 0;
    std::optional<UIColor> colorTint;
    CGFloat colorTintAlpha = 0;
    /// The resolution that is good enough for what lies behind. The compositor works that out from the
    /// radius, so this is only kept.
    CGFloat scale = 0.25;
    CGFloat zoom = 0;
    int graphicsQuality = fullGraphicsQuality;

    /// Follows Reduce Transparency.
    static _UIBackdropViewSettings settingsForStyle(UIBlurEffectStyle style);

    /// 2010, 2020 and 2030 are the extra-light, the light and the dark material.
    static _UIBackdropViewSettings settingsForPrivateStyle(int style, int graphicsQuality);

    Backdrop backdrop() const;
};

class UIVisualEffect : public Object {
public:
    virtual _UIBackdropViewSettings effectSettings() const = 0;
};

class UIBlurEffect : public UIVisualEffect {
public:
    explicit UIBlurEffect(UIBlurEffectStyle style) : style_(style) {}

    UIBlurEffectStyle style() const { return style_; }
    _UIBackdropViewSettings effectSettings() const override {
        return _UIBackdropViewSettings::settingsForStyle(style_);
    }

private:
    const UIBlurEffectStyle style_;
};

} // namespace platform
