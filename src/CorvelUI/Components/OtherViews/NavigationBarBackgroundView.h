#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Controls/UIVisualEffectView.h"

namespace corvel {

/// A blur with a wash of colour over it, of the kind that lies behind a bar. It joins the backdrop group
/// that its traits name, so that it blurs as the bars around it do. Main thread only.
class NavigationBarBackgroundView : public UIVisualEffectView {
public:
    explicit NavigationBarBackgroundView(Ref<UIVisualEffect> effect = nullptr);

    const std::optional<UIColor>& backgroundTintColor() const { return backgroundTintColor_; }
    /// Shown at once.
    void setBackgroundTintColor(std::optional<UIColor> color);

    bool shouldUseTraitCollectionGroupName() const { return shouldUseTraitCollectionGroupName_; }
    /// Turning it off leaves the group it joined.
    void setShouldUseTraitCollectionGroupName(bool should);

    /// Only the frame is set.
    void _setFrame(CGRect frame, bool forceUpdateBackgroundImage);
    void updateBackgroundImage() {}

    /// Kept for whoever styles bars; the view never reads it.
    const Ref<Object>& appearanceStorage() const { return appearanceStorage_; }
    void setAppearanceStorage(Ref<Object> storage) { appearanceStorage_ = std::move(storage); }

    UIView& tintView() const { return *tintView_; }

protected:
    void layoutSubviews() override;
    void traitCollectionDidChange(const std::optional<UITraitCollection>& previous) override;

private:
    void applyGroupName();

    std::optional<UIColor> backgroundTintColor_;
    bool shouldUseTraitCollectionGroupName_ = true;
    const Ref<UIView> tintView_;
    Ref<Object> appearanceStorage_;
};

/// The home of the bars' background maker.
class NavigationController {
public:
    /// A light blur under `tintColor`, which takes no touches.
    static Ref<NavigationBarBackgroundView> makeBackgroundView(std::optional<UIColor> tintColor);
};

} // namespace corvel
