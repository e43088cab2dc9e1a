#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Controls/UIBlurEffect.h"

namespace corvel {

// Both materials read Reduce Transparency each time they are asked for their settings.

/// The material of the palette above the tab bar: a little clearer and warmer than the bar's own.
class SorvaneTabBarPaletteBlurEffect : public UIBlurEffect {
public:
    using UIBlurEffect::UIBlurEffect;

    /// The one that every palette and the now-playing screen share.
    static const Ref<SorvaneTabBarPaletteBlurEffect>& shared();

    _UIBackdropViewSettings effectSettings() const override;
};

/// The material behind a sheet of context actions, which dims the screen and pushes it back.
class SorvaneContextActionsBlurEffect : public UIBlurEffect {
public:
    using UIBlurEffect::UIBlurEffect;

    _UIBackdropViewSettings effectSettings() const override;
};

} // namespace corvel
