/*
 * Runs the palette beside the tabs, in one of two forms. A trait change picks the form and moves
 * the views to their parents, and the layout pass derives the frames from `paletteVisible_`, so
 * showing or hiding flips that flag and asks for layout. The remaining overrides keep the
 * palette's children out of the platform's handling of tabs, though they are child controllers
 * like the tabs.
 */
#include "CorvelUI/Shell/SorvaneTabController.h"

#include "CorvelUI/Shell/__UIShims.h"
#include "CorvelUI/Utilities/Geometry/Rounding.h"
#include "CorvelUI/Utilities/Views/BlurEffects.h"

namespace corvel {
namespace {

// The band reaches this far under the tab bar, so that no gap opens when its spring overshoots.
constexpr CGFloat bandOverlap = 4;
// Puts the top of a hidden band just below the top edge of the bar, so that its hairline is
// covered too.
constexpr CGFloat hiddenBandOffset = 1;
constexpr CGFloat columnSeparatorInset = 4;

} // namespace

const Ref<SorvaneTabBarPaletteBlurEffect>& SorvaneTabController::paletteBlurEffect() {
    return SorvaneTabBarPaletteBlurEffect::shared();
}

void SorvaneTabController::init() {
    __UIShims::load();
    UITabBarController::init();
    separator_->setBackgroundColor(UIColor::_barHairlineShadowColor());
}

void SorvaneTabController::setPaletteVisible(bool visible) {
    // Setting the same value again ends here, so observers hear only of real changes.
    if (std::exchange(paletteVisible_, visible) == visible)
        return;
    // The band covers the tabs' content without taking it from their safe area: hosts that inset their
    // content by `bottomInsetForPalette` hear of it here.
    didChange("paletteVisible");
    // Layout that was already pending must not ride along with the palette's animation.
    if (const Ref<UIViewController> selected = selectedViewController())
        UIView::performWithoutAnimation([&] { selected->view()->layoutIfNeeded(); });
    view()->setNeedsLayout();
}

CGFloat SorvaneTabController::bottomInsetForPalette() const {
    const bool isCompact = traitCollection().horizontalSizeClass == UIUserInterfaceSizeClass::compact;
    // The column takes width inside the tab bar and covers no height of a tab, so regular width
    // gives 0 even while the palette is visible.
    return paletteVisible_ && isCompact ? paletteHeight : 0;
}

// MARK: Band or column

bool SorvaneTabController::usesColumn() const {
    const UITraitCollection traits = traitCollection();
    // A phone keeps the band even when its width is regular, as some have in landscape.
    return traits.horizontalSizeClass == UIUserInterfaceSizeClass::regular &&
           traits.userInterfaceIdiom != UIUserInterfaceIdiom::phone;
}

void SorvaneTabController::traitCollectionDidChange(const std::optional<UITraitCollection>& previous) {
    UITabBarController::traitCollectionDidChange(previous);
    // Both install methods set the same properties and parents, so each fully replaces the other's
    // work. A property set in just one of them would linger after a switch.
    if (usesColumn())
        installColumn();
    else
        installBand();
    if (previous && previous->horizontalSizeClass != traitCollection().horizontalSizeClass)
        view()->setNeedsLayout();
}

void SorvaneTabController::installBand() {
    tabBar()->setBackgroundEffects({});
    tabBar()->setTranslucent(false);
    tabBar()->setBackgroundColor(UIColor::white());
    _setAccessoryView(nullptr);
    paletteView_->setEffect(paletteBlurEffect());
    paletteView_->contentView()->addSubview(separator_);
    // Below the opaque bar, which hides the overlap of a visible band and the whole of a hidden
    // one.
    view()->insertSubviewBelow(paletteView_, *tabBar());
}

void SorvaneTabController::installColumn() {
    tabBar()->setTranslucent(true);
    tabBar()->setBackgroundColor(UIColor::clear());
    tabBar()->setBackgroundEffects({paletteBlurEffect()});
    _setAccessoryView(accessoryView_);
    // The bar itself carries the material in this form; an effect here would lay a second blur
    // over it.
    paletteView_->setEffect(nullptr);
    accessoryView_->addSubview(separator_);
    accessoryView_->addSubview(paletteView_);
}

void SorvaneTabController::viewDidLayoutSubviews() {
    UITabBarController::viewDidLayoutSubviews();
    // One device pixel: a third of a point at a scale of 3.
    const CGFloat hairline = 1 / safeDisplayScale(traitCollection());
    if (usesColumn())
        layOutColumn(hairline);
    else
        layOutBand(hairline);
}

void SorvaneTabController::layOutBand(CGFloat hairline) {
    const CGRect bar = tabBar()->frame();
    // With the bar's top at 700, a visible band starts at 636 and ends at 704, 4 under the bar. A
    // hidden one starts at 701.
    const CGFloat top = bar.minY() + (paletteVisible_ ? -paletteHeight : hiddenBandOffset);
    // Takes the overlap off the content, which stays 64 high and clear of the bar.
    setPaletteBottomInset(bandOverlap);
    paletteView_->setFrame({0, top, bar.width(), paletteHeight + bandOverlap});
    separator_->setFrame({0, 0, bar.width(), hairline});
}

void SorvaneTabController::layOutColumn(CGFloat hairline) {
    // Hiding narrows only the accessory view. The palette keeps its full width, so its content is
    // not laid out anew while it moves.
    const CGSize size{paletteVisible_ ? paletteColumnWidth : 0, tabBar()->frame().height()};
    const bool isRightToLeft =
        traitCollection().layoutDirection == UIUserInterfaceLayoutDirection::rightToLeft;
    setPaletteBottomInset(0);
    paletteView_->setFrame(
        {isRightToLeft ? size.width - paletteColumnWidth : hairline, 0, paletteColumnWidth, size.height});
    separator_->setFrame({isRightToLeft ? size.width : 0, columnSeparatorInset, hairline,
                          size.height - 2 * columnSeparatorInset});

    // Without this check every layout pass would force another one on the tab bar.
    if (accessoryView_->frame().size == size)
        return;
    accessoryView_->setFrame({accessoryView_->frame().origin, size});
    tabBar()->setNeedsLayout();
    // Lays the bar out now, so that an animation around this pass also takes in the bar's own
    // changes.
    tabBar()->layoutIfNeeded();
}

void SorvaneTabController::setPaletteBottomInset(CGFloat inset) {
    // Starts from the present insets, so that the other three edges keep their values.
    UIEdgeInsets insets = paletteView_->contentInsets();
    insets.bottom = inset;
    paletteView_->setContentInsets(insets);
}

// MARK: Keeping the palette's controllers out of the tab bar

void SorvaneTabController::_setViewControllers(Controllers controllers, bool animated) {
    // A copy, so that exactly the controllers taken out here are put back, even if the member
    // changes during the platform's call.
    const Controllers palette = paletteViewControllers_;
    // The platform's method must find only tabs among the children. Afterwards the palette's
    // controllers are added again, behind the tabs.
    for (const Ref<UIViewController>& controller : palette)
        controller->removeFromParentViewController();
    UITabBarController::_setViewControllers(std::move(controllers), animated);
    for (const Ref<UIViewController>& controller : palette)
        addChildViewController(controller);
}

UITabBarController::Controllers SorvaneTabController::_viewControllersInTabBar() const {
    Controllers tabs = childViewControllers();
    for (const Ref<UIViewController>& controller : paletteViewControllers_)
        std::erase(tabs, controller);
    return tabs;
}

UITabBarController::Controllers SorvaneTabController::mutableChildViewControllers() const {
    // The shortened list is given out only while the flag is set; at other times the palette's
    // controllers count as ordinary children.
    return isRebuildingTabBarItems_ ? _viewControllersInTabBar()
                                    : UITabBarController::mutableChildViewControllers();
}

void SorvaneTabController::_rebuildTabBarItems(bool animated) {
    // The former value is put back instead of false, so a rebuild nested in another guarded call
    // does not end the guard of the outer one.
    const bool wasRebuilding = std::exchange(isRebuildingTabBarItems_, true);
    UITabBarController::_rebuildTabBarItems(animated);
    isRebuildingTabBarItems_ = wasRebuilding;
}

void SorvaneTabController::_updateLayoutForTraitCollection(const std::optional<UITraitCollection>& traits) {
    const bool wasRebuilding = std::exchange(isRebuildingTabBarItems_, true);
    UITabBarController::_updateLayoutForTraitCollection(traits);
    isRebuildingTabBarItems_ = wasRebuilding;
}

} // namespace corvel
