#pragma once

#include "CorvelUI/Utilities/Views/ScreenDimensions.h"
#include "Platform/UI/Application/UIWindow.h"

namespace corvel {

/// The app's window. Tells the host when its size or its screen's dimensions change, and hands the screen's
/// size class down to its views as a trait.
class Window : public UIWindow {
public:
    explicit Window(CGRect frame);

    /// Each runs after a layout pass, once the new value has been recorded; the screen's first.
    std::function<void(ScreenDimensions)> screenDimensionsDidChangeHandler;
    std::function<void(CGSize)> boundsSizeDidChangeHandler;

    UITraitCollection traitCollection() const override;

protected:
    void init() override;
    void layoutSubviews() override;
    void traitCollectionDidChange(const std::optional<UITraitCollection>& previous) override;

private:
    struct Dimensions {
        CGSize boundsSize;
        ScreenDimensions screenDimensions;
    };

    void reportScreenChange();
    void reportBoundsChange();

    /// Made on the first read after each change of traits.
    mutable std::optional<UITraitCollection> overrideTraitCollection_;
    Dimensions lastSeenDimensions_;
};

} // namespace corvel
