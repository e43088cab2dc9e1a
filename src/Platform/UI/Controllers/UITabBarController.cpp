/*
 * Shows the view of one selected child controller and keeps a tab bar in step with the children.
 * Taps, restored state and calls from outside all reach _setSelectedViewController, the one place
 * that changes selected_ and swaps the views. The bar's items are derived from the children and
 * built again when the list, a tab's item or the traits change. Selection works before the view is
 * loaded; it is then just recorded, and shown in viewDidLoad.
 */
#include "Platform/UI/Controllers/UITabBarController.h"

namespace platform {
namespace {

constexpr const char* selectedIndexKey = "UITabBarControllerSelectedIndex";

/// Holds the selected tab's view, and keeps its safe area clear of the bar.
class TabContentView : public UIView {
public:
    using UIView::UIView;

protected:
    UIEdgeInsets safeAreaInsetsForSubviews() const override {
        // Adds only the bar's content height, as the bottom inset is already included. With an
        // inset of 34 the tabs see 83, which is the height viewDidLayoutSubviews gives the bar.
        return safeAreaInsets() + UIEdgeInsets{.bottom = UITabBar::contentHeight};
    }
};

std::optional<size_t> indexOf(const Ref<UIViewController>& controller,
                              const UITabBarController::Controllers& controllers) {
    const auto found = std::ranges::find(controllers, controller);
    return found == controllers.end() ? std::nullopt : std::optional<size_t>(found - controllers.begin());
}

} // namespace

void UITabBarController::init() {
    UIViewController::init();
    tabBar_->didTapItemHandler = weakly(this, &UITabBarController::setSelectedIndex);
}

void UITabBarController::loadView() {
    UIViewController::loadView();
    contentView_ = make<TabContentView>(view()->bounds());
    contentView_->setAutoresizingMask(UIViewAutoresizing::flexibleSize);
    view()->addSubview(contentView_);
    // Comes after the content view, so the bar lies on top of it.
    view()->addSubview(tabBar_);
}

void UITabBarController::viewDidLoad() {
    UIViewController::viewDidLoad();
    showSelectedView();
}

void UITabBarController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    const CGRect bounds = view()->bounds();
    const CGFloat height = UITabBar::contentHeight + view()->safeAreaInsets().bottom;
    tabBar_->setFrame({0, bounds.maxY() - height, bounds.width(), height});
}

void UITabBarController::traitCollectionDidChange(const std::optional<UITraitCollection>& previous) {
    UIViewController::traitCollectionDidChange(previous);
    _updateLayoutForTraitCollection(traitCollection());
}

void UITabBarController::_updateLayoutForTraitCollection(const std::optional<UITraitCollection>&) {
    _rebuildTabBarItems(false);
    tabBar_->setNeedsLayout();
}

void UITabBarController::_setViewControllers(Controllers controllers, bool animated) {
    // Worked out before the children change. A selection that is not in the new list is cleared
    // first, which takes its view out while its controller is still a child.
    const bool keepsSelection = indexOf(selected_, controllers).has_value();
    if (!keepsSelection)
        _setSelectedViewController(nullptr);
    // Works on a copy, because removal changes the list of children. Controllers that stay are
    // removed and added again too, so the children end up in the new order.
    for (const Ref<UIViewController>& child : std::vector(childViewControllers())) {
        child->willMoveToParentViewController(nullptr);
        child->removeFromParentViewController();
    }
    for (const Ref<UIViewController>& controller : controllers) {
        addChildViewController(controller);
        controller->didMoveToParentViewController(this);
    }
    _rebuildTabBarItems(animated);
    if (!keepsSelection)
        setSelectedIndex(0);
}

void UITabBarController::_rebuildTabBarItems(bool animated) {
    std::vector<Ref<UITabBarItem>> items;
    // The old observations go before new ones are made, so that repeated rebuilds do not pile up
    // several for one tab.
    itemChanges_.clear();
    for (const Ref<UIViewController>& tab : mutableChildViewControllers()) {
        items.push_back(tab->tabBarItem() ? tab->tabBarItem() : make<UITabBarItem>(tab->title(), nullptr));
        itemChanges_.push_back(tab->observeKey(
            "tabBarItem", weakly(this, [](UITabBarController& self) { self._rebuildTabBarItems(false); })));
    }
    tabBar_->setItems(std::move(items), animated);
    // A rebuilt bar has unselected buttons, so the selection is applied again.
    tabBar_->setSelectedIndex(selectedIndex());
}

std::optional<size_t> UITabBarController::selectedIndex() const {
    return indexOf(selected_, viewControllers());
}

void UITabBarController::setSelectedIndex(size_t index) {
    // An index out of range is ignored and the selection stays as it was.
    if (const Controllers tabs = viewControllers(); index < tabs.size())
        _setSelectedViewController(tabs[index]);
}

void UITabBarController::setSelectedViewController(const Ref<UIViewController>& controller) {
    if (indexOf(controller, viewControllers()))
        _setSelectedViewController(controller);
}

void UITabBarController::_setSelectedViewController(Ref<UIViewController> controller) {
    if (controller == selected_)
        return;
    // The new selection is stored before the views change hands, so selectedIndex() already gives
    // the new answer for the bar.
    const Ref<UIViewController> previous = std::exchange(selected_, std::move(controller));
    tabBar_->setSelectedIndex(selectedIndex());
    // Asking first avoids loading the former tab's view merely to remove it.
    if (previous && previous->isViewLoaded())
        previous->view()->removeFromSuperview();
    if (isViewLoaded())
        showSelectedView();
}

void UITabBarController::showSelectedView() {
    if (!selected_)
        return;
    const Ref<UIView> view = selected_->view();
    // Keeps the frame out of any animation that is running around the switch.
    UIView::performWithoutAnimation([&] { view->setFrame(contentView_->bounds()); });
    view->setAutoresizingMask(UIViewAutoresizing::flexibleSize);
    contentView_->addSubview(view);
}

void UITabBarController::encodeRestorableState(NSCoder& coder) {
    UIViewController::encodeRestorableState(coder);
    // Without a selection no index is written, and decoding then leaves the selection alone.
    if (const std::optional<size_t> index = selectedIndex())
        coder.encodeValue(std::uint64_t{*index}, selectedIndexKey);
    for (const Ref<UIViewController>& tab : viewControllers()) {
        if (tab->restorationIdentifier() && (tab == selected_ || !_ignoreUnselectedTabsForStateRestoration()))
            encodeObject(coder, *tab, *tab->restorationIdentifier());
    }
}

void UITabBarController::decodeRestorableState(const NSCoder& coder) {
    // The tabs must be in place by now: an index is checked against the current list, and a saved
    // 3 has no effect when there are three tabs.
    if (const std::optional<std::uint64_t> index = coder.decodeValue(selectedIndexKey).uint64Value())
        setSelectedIndex(*index);
    UIViewController::decodeRestorableState(coder);
}

} // namespace platform
