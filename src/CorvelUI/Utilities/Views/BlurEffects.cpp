/*
 * Both materials start from the settings of `UIBlurEffect` and override only some of the tint,
 * blur and scale fields, so whatever they leave alone is still the base's.
 */
#include "CorvelUI/Utilities/Views/BlurEffects.h"

#include "Platform/Foundation/NeverDestroyed.h"
#include "Platform/UI/Application/UIDevice.h"

namespace corvel {

const Ref<SorvaneTabBarPaletteBlurEffect>& SorvaneTabBarPaletteBlurEffect::shared() {
    static NeverDestroyed<Ref<SorvaneTabBarPaletteBlurEffect>> effect(
        make<SorvaneTabBarPaletteBlurEffect>(UIBlurEffectStyle::extraLight));
    return *effect;
}

_UIBackdropViewSettings SorvaneTabBarPaletteBlurEffect::effectSettings() const {
    constexpr int lightMaterial = 2020;

    _UIBackdropViewSettings settings = UIBlurEffect::effectSettings();
    // Under Reduce Transparency the base's own grayscale alpha stands. The colour tint and blur
    // radius below are replaced either way.
    if (!UIAccessibilityIsReduceTransparencyEnabled())
        settings.grayscaleTintAlpha = 0.72;
    settings.colorTint = UIColor::withHex(0x0f0000);
    settings.colorTintAlpha = 0.03;
    // Only the radius comes from the other style, looked up at the graphics quality that the base
    // settings already carry.
    settings.blurRadius =
        _UIBackdropViewSettings::settingsForPrivateStyle(lightMaterial, settings.graphicsQuality).blurRadius;
    return settings;
}

_UIBackdropViewSettings SorvaneContextActionsBlurEffect::effectSettings() const {
    _UIBackdropViewSettings settings = UIBlurEffect::effectSettings();
    settings.scale = 0.5;
    settings.grayscaleTintLevel = 0;
    // Without blur and zoom, the grayscale tint does the dimming alone, hence 0.4 rather than 0.1;
    // the colour tint stays the base's.
    if (UIAccessibilityIsReduceTransparencyEnabled()) {
        settings.blurRadius = 0;
        settings.grayscaleTintAlpha = 0.4;
        settings.zoom = 0;
    } else {
        settings.blurRadius = 8;
        settings.colorTint = UIColor::black();
        settings.colorTintAlpha = 0.2;
        settings.grayscaleTintAlpha = 0.1;
        settings.zoom = 0.025;
    }
    return settings;
}

} // namespace corvel
