#pragma once

#include "Platform/UI/Controls/UIBlurEffect.h"
#include "Platform/UI/Views/UIView.h"

namespace platform {

/// Shows what lies behind it through a material. A change of effect animates.
class UIVisualEffectView : public UIView {
public:
    explicit UIVisualEffectView(Ref<UIVisualEffect> effect = nullptr) : effect_(std::move(effect)) {}

    /// Fills the view. Subviews go here.
    const Ref<UIView>& contentView() const { return contentView_; }

    const Ref<UIVisualEffect>& effect() const { return effect_; }
    void setEffect(Ref<UIVisualEffect> effect);

    /// Whether the blur keeps the picture it has of what lies behind rather than following it, for as long as
    /// the view itself stays as it is. Whatever covers the view may ask for it, to spare the work.
    bool shouldRasterizeEffectsView() const { return layer().model().rasterizesBackdrop; }
    void setShouldRasterizeEffectsView(bool rasterizes) { layer().setRasterizesBackdrop(rasterizes); }

    /// Backdrop views that share a group name belong together, as the bars of one screen do. Only kept.
    const std::string& _groupName() const { return groupName_; }
    void _setGroupName(std::string name) { groupName_ = std::move(name); }

    /// Every effect view that exists, the oldest first.
    static std::vector<Ref<UIVisualEffectView>> allBackdropViews();

protected:
    void init() override;

private:
    void applyEffect();

    Ref<UIVisualEffect> effect_;
    const Ref<UIView> contentView_ = make<UIView>();
    Subscription deviceChanges_;
    std::string groupName_;
};

} // namespace platform
