/*
 * Looks up the recipe of a material by style, adapts it to the accessibility setting and folds its
 * two tints into the one colour that a backdrop takes.
 */
#include "Platform/UI/Controls/UIBlurEffect.h"

#include "Platform/UI/Application/UIDevice.h"

namespace platform {
namespace {

/// By `UIBlurEffectStyle`.
const _UIBackdropViewSettings materials[] = {
    {.blurRadius = 20, .saturation = 1.7, .grayscaleTintLevel = 0.98, .grayscaleTintAlpha = 0.82},
    {.blurRadius = 26, .saturation = 1.7, .grayscaleTintLevel = 1, .grayscaleTintAlpha = 0.32},
    {.blurRadius = 20, .saturation = 1.7, .grayscaleTintLevel = 0.1, .grayscaleTintAlpha = 0.74},
};

} // namespace

_UIBackdropViewSettings _UIBackdropViewSettings::settingsForStyle(UIBlurEffectStyle style) {
    // The style is the index, so the table must keep the order of the enumeration's values.
    _UIBackdropViewSettings settings = materials[static_cast<size_t>(style)];
    if (UIAccessibilityIsReduceTransparencyEnabled()) {
        settings.blurRadius = 0;
        settings.saturation = 1;
        // An opaque grey tint covers whatever lies behind, so blur and saturation are turned off
        // as well.
        settings.grayscaleTintAlpha = 1;
    }
    return settings;
}

_UIBackdropViewSettings _UIBackdropViewSettings::settingsForPrivateStyle(int style, int graphicsQuality) {
    // Any number other than 2010 and 2030 gives the light material.
    _UIBackdropViewSettings settings = settingsForStyle(style == 2010   ? UIBlurEffectStyle::extraLight
                                                        : style == 2030 ? UIBlurEffectStyle::dark
                                                                        : UIBlurEffectStyle::light);
    settings.graphicsQuality = graphicsQuality;
    return settings;
}

Backdrop _UIBackdropViewSettings::backdrop() const {
    const UIColor color = colorTint.value_or(UIColor::clear());
    // The two alphas multiply: a colour of alpha 0.5 at a tint alpha of 0.4 is laid over the grey
    // at 0.2.
    const UIColor tint = color.withAlphaComponent(color.alpha * colorTintAlpha)
                             .over(UIColor::withWhite(grayscaleTintLevel, grayscaleTintAlpha));
    return {blurRadius, saturation, tint, zoom};
}

} // namespace platform
