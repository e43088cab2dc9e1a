#pragma once

#include "Platform/Foundation/NSCoder.h"
#include "Platform/UI/Controllers/UIViewControllerTransitionCoordinator.h"
#include "Platform/UI/Views/UIView.h"

namespace platform {

class UINavigationController;
class UINavigationItem;
class UITabBarItem;

/// Owns a view and the controllers whose views lie in it. Owned by its parent or its window. Main thread
/// only. The callbacks do nothing unless they say so.
class UIViewController : public UIResponder {
public:
    /// Makes a controller anew for restoring its state.
    using RestorationClass = std::function<Ref<UIViewController>(const NSCoder&)>;

    ~UIViewController() override;

    // MARK: The view

    /// Loads the view if it has not been.
    const Ref<UIView>& view();
    UIView* viewIfLoaded() const { return view_.get(); }
    bool isViewLoaded() const { return view_ != nullptr; }
    void loadViewIfNeeded() { view(); }

    static UIViewController* viewControllerForView(const UIView& view) { return view.viewController(); }

    /// The side margin of a controller's view.
    static CGFloat _horizontalContentMarginForView(const UIView& view);

    /// What the parent's own bars add to the safe area of this controller's view.
    UIEdgeInsets additionalSafeAreaInsets() const { return additionalSafeAreaInsets_; }
    void setAdditionalSafeAreaInsets(UIEdgeInsets insets);

    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    UINavigationItem& navigationItem();
    UINavigationController* navigationController() const;

    /// Observable. A tab without one shows its title.
    const Ref<UITabBarItem>& tabBarItem() const { return tabBarItem_; }
    void setTabBarItem(Ref<UITabBarItem> item);

    // MARK: Containment

    UIViewController* parentViewController() const { return parent_; }
    const std::vector<Ref<UIViewController>>& childViewControllers() const { return children_; }

    /// Tells the child that it will move. The caller adds its view and then tells it that it did.
    void addChildViewController(Ref<UIViewController> child);

    /// The caller first tells the child that it will move, and removes its view. This tells it that it did.
    void removeFromParentViewController();

    virtual void willMoveToParentViewController(UIViewController*) {}
    virtual void didMoveToParentViewController(UIViewController*) {}

    // MARK: Appearance

    /// For containers that know better than the view's window when a child comes or goes. Without them, a
    /// controller appears and disappears with its view's window. Both pass on to the children on view.
    void beginAppearanceTransition(bool isAppearing, bool animated);
    void endAppearanceTransition();

    // MARK: Traits and size

    /// Its view's while that is in a window; until then its parent's, or the screen's.
    virtual UITraitCollection traitCollection() const;

    /// Traits that hold for this controller and all in it, whatever its surroundings say.
    void setOverrideTraitCollection(UITraitCollection traits);

    /// Both pass the news on to the children.
    virtual void willTransitionToTraitCollection(const UITraitCollection& traits,
                                                 UIViewControllerTransitionCoordinator& coordinator);
    virtual void viewWillTransitionToSize(CGSize size, UIViewControllerTransitionCoordinator& coordinator);

    // MARK: State restoration

    const std::optional<std::string>& restorationIdentifier() const { return restorationIdentifier_; }
    void setRestorationIdentifier(std::optional<std::string> identifier) {
        restorationIdentifier_ = std::move(identifier);
    }
    const RestorationClass& restorationClass() const { return restorationClass_; }
    void setRestorationClass(RestorationClass factory) { restorationClass_ = std::move(factory); }

    /// Saves nothing by default. An override saves its own state, and the children that it wants restored
    /// with `encodeObject`.
    virtual void encodeRestorableState(NSCoder&) {}

    /// By default, hands each child that has an identifier what was saved of it.
    virtual void decodeRestorableState(const NSCoder& coder);

    /// Saves `controller`'s state under `key`.
    static void encodeObject(NSCoder& coder, UIViewController& controller, std::string key);

    // MARK: Extension points

    virtual void sorvane_viewInheritedLayoutInsetsDidChange() {}

    UIResponder* nextResponder() const override { return view_ ? view_->superview() : nullptr; }

protected:
    /// Calls `setView`; by default with a plain view the size of the screen.
    virtual void loadView();
    void setView(Ref<UIView> view);
    virtual void viewDidLoad() {}

    // A parent hears each before its children. An appearance that is called off goes on to disappear without
    // having appeared, and likewise the other way round.
    virtual void viewWillAppear(bool /*animated*/) {}
    virtual void viewDidAppear(bool /*animated*/) {}
    virtual void viewWillDisappear(bool /*animated*/) {}
    virtual void viewDidDisappear(bool /*animated*/) {}

    virtual void viewWillLayoutSubviews() {}
    virtual void viewDidLayoutSubviews() {}
    virtual void viewSafeAreaInsetsDidChange() {}

    /// Just before the view hears of it.
    virtual void traitCollectionDidChange(const std::optional<UITraitCollection>& /*previous*/) {}

private:
    friend class UIView;
    enum class Appearance { disappeared, appearing, appeared, disappearing };

    void viewWillMoveToWindow(UIWindow* window);
    void viewDidMoveToWindow();
    void startAppearanceChange(bool isAppearing, bool animated);
    void finishAppearanceChange();
    bool isInExplicitTransition() const;

    Ref<UIView> view_;
    UIViewController* parent_ = nullptr;
    std::vector<Ref<UIViewController>> children_;

    Appearance appearance_ = Appearance::disappeared;
    bool isAppearanceAnimated_ = false;
    bool hasBegunTransition_ = false;

    UITraitCollection overrideTraits_;
    UIEdgeInsets additionalSafeAreaInsets_;
    std::string title_;
    Ref<UINavigationItem> navigationItem_;
    Ref<UITabBarItem> tabBarItem_;
    std::optional<std::string> restorationIdentifier_;
    RestorationClass restorationClass_;
};

} // namespace platform
