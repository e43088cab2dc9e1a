#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Controllers/UITabBarController.h"
#include "Platform/UI/Controls/UIVisualEffectView.h"

namespace corvel {

class SorvaneTabBarPaletteBlurEffect;

/// The app's root tab container. Beside its tabs it has a palette: a blurred strip with child controllers of
/// its own, which is a band on top of the tab bar or, on a tablet in regular width, a column inside it.
class SorvaneTabController : public UITabBarController {
public:
    /// A material with content on top of it, clipped to its bounds.
    class PaletteVisualEffectView : public UIView {
    public:
        using UIView::UIView;

        const Ref<UIVisualEffectView>& backgroundView() const { return backgroundView_; }
        const Ref<UIView>& contentView() const { return contentView_; }

        const Ref<UIVisualEffect>& effect() const { return backgroundView_->effect(); }
        void setEffect(Ref<UIVisualEffect> effect) { backgroundView_->setEffect(std::move(effect)); }

        UIEdgeInsets contentInsets() const { return contentInsets_; }
        void setContentInsets(UIEdgeInsets insets);

    protected:
        void init() override;
        void layoutSubviews() override;

    private:
        const Ref<UIVisualEffectView> backgroundView_ = make<UIVisualEffectView>();
        const Ref<UIView> contentView_ = make<UIView>();
        UIEdgeInsets contentInsets_;
    };

    static constexpr CGFloat paletteHeight = 64;
    static constexpr CGFloat paletteColumnWidth = 416;

    /// Shared by every palette and by the now-playing screen.
    static const Ref<SorvaneTabBarPaletteBlurEffect>& paletteBlurEffect();

    SorvaneTabController() = default;
    explicit SorvaneTabController(const NSCoder&) {}

    /// The palette moves in the next layout, so laying out inside an animation animates it. Observable under
    /// the key "paletteVisible".
    bool paletteVisible() const { return paletteVisible_; }
    void setPaletteVisible(bool visible);

    /// How much more of a tab the palette covers in compact width. The tabs' safe area leaves the band out:
    /// a host insets its content by this itself.
    CGFloat bottomInsetForPalette() const;

    const Ref<PaletteVisualEffectView>& paletteView() const { return paletteView_; }

    /// The hairline along the palette's outer edge.
    const Ref<UIView>& separator() const { return separator_; }

    /// The children that are not tabs. The caller adds each as a child and puts its view into the palette's
    /// content view.
    const Controllers& paletteViewControllers() const { return paletteViewControllers_; }
    void setPaletteViewControllers(Controllers controllers) {
        paletteViewControllers_ = std::move(controllers);
    }

protected:
    void init() override;
    void viewDidLayoutSubviews() override;
    void traitCollectionDidChange(const std::optional<UITraitCollection>& previous) override;

    void _setViewControllers(Controllers controllers, bool animated) override;
    Controllers _viewControllersInTabBar() const override;
    Controllers mutableChildViewControllers() const override;
    void _rebuildTabBarItems(bool animated) override;
    void _updateLayoutForTraitCollection(const std::optional<UITraitCollection>& traits) override;

private:
    bool usesColumn() const;
    void installBand();
    void installColumn();
    void layOutBand(CGFloat hairline);
    void layOutColumn(CGFloat hairline);
    void setPaletteBottomInset(CGFloat inset);

    bool paletteVisible_ = false;
    const Ref<PaletteVisualEffectView> paletteView_ = make<PaletteVisualEffectView>();
    const Ref<UIView> accessoryView_ = make<UIView>();
    const Ref<UIView> separator_ = make<UIView>();
    Controllers paletteViewControllers_;
    bool isRebuildingTabBarItems_ = false;
};

} // namespace corvel
