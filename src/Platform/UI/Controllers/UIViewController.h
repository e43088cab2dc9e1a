#pragma once

#include "Platform/Foundation/Hook.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/UI/Application/UIInterfaceOrientation.h"
#include "Platform/UI/Controllers/UIViewControllerTransitionCoordinator.h"
#include "Platform/UI/Presentation/UIStatusBarAppearance.h"
#include "Platform/UI/Views/UIView.h"

namespace platform {

class UINavigationController;
class UINavigationItem;
class UIPresentationController;
class UITabBarItem;
class PresentationTransition;

/// Owns a view and the controllers whose views lie in it. Owned by its parent or its window. Main thread
/// only. The callbacks do nothing unless they say so.
class UIViewController : public UIResponder, public UIStatusBarAppearance, public UITraitEnvironment {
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

    // MARK: Editing

    bool isEditing() const { return editing_; }
    /// Records the state. An override shows it in its views and calls this.
    virtual void setEditing(bool editing, bool animated);

    // MARK: Appearance

    /// For containers that know better than the view's window when a child comes or goes. Without them, a
    /// controller appears and disappears with its view's window. Both pass on to the children on view.
    void beginAppearanceTransition(bool isAppearing, bool animated);
    void endAppearanceTransition();

    // MARK: Traits and size

    /// Its view's while that is in a window; until then its parent's, or the screen's.
    UITraitCollection traitCollection() const override;

    /// Traits that hold for this controller and all in it, whatever its surroundings say.
    void setOverrideTraitCollection(UITraitCollection traits);

    /// Both pass the news on to the children.
    virtual void willTransitionToTraitCollection(const UITraitCollection& traits,
                                                 UIViewControllerTransitionCoordinator& coordinator);
    virtual void viewWillTransitionToSize(CGSize size, UIViewControllerTransitionCoordinator& coordinator);

    // MARK: Presentation

    /// Shows `controller` over this one's presentation context, through the presentation controller that its
    /// style asks for. The controllers and the coordinator exist when this returns, so that the caller can
    /// still set flags and add changes alongside; the transition itself starts on the next turn of the main
    /// queue. A controller that already presents, or one that is already presented, refuses; the completion
    /// is then released without running.
    void presentViewController(Ref<UIViewController> controller, bool animated, Block completion = nullptr);

    /// Closes what this controller presents, and only that; a controller that presents nothing closes itself,
    /// and a child closes the presented controller that holds it. The completion runs once it has gone.
    void dismissViewControllerAnimated(bool animated, Block completion = nullptr);

    /// Called on the controller that asks for a presentation, once the presented controller's presentation
    /// controller exists and before its transition starts, so that it can prepare what the transition shows.
    virtual void _preparePresentationControllerForPresenting(UIPresentationController&) {}

    /// Runs `transitions` with presentations and dismissals starting at once instead of on the next turn.
    static void _performWithoutDeferringTransitions(const Block& transitions);

    UIViewController* presentedViewController() const { return presented_.get(); }
    /// Whether this controller, or the presented controller that holds it, is shown in a popover now.
    bool _isInPopoverPresentation() const;
    /// The controller that presents this one or, for a child, its presented ancestor.
    UIViewController* presentingViewController() const;

    /// The size that the controller would like in a popover; zero leaves the choice to the popover. Its
    /// presentation hears of each change.
    CGSize preferredContentSize() const { return preferredContentSize_; }
    void setPreferredContentSize(CGSize size);

    UIModalPresentationStyle modalPresentationStyle() const { return modalPresentationStyle_; }
    void setModalPresentationStyle(UIModalPresentationStyle style) { modalPresentationStyle_ = style; }

    /// Chooses the animator, the interaction and, for the custom style, the presentation controller.
    WeakRef<UIViewControllerTransitioningDelegate> transitioningDelegate() const;
    void setTransitioningDelegate(WeakRef<UIViewControllerTransitioningDelegate> delegate) {
        transitioningDelegate_ = std::move(delegate);
    }
    /// Takes the place of the transitioning delegate, for those who present on someone else's behalf.
    void _setOverrideTransitioningDelegate(WeakRef<UIViewControllerTransitioningDelegate> delegate) {
        overrideTransitioningDelegate_ = std::move(delegate);
    }

    /// While this controller is presented, or on its way, through a presentation controller; else none.
    UIPresentationController* presentationController() const { return presentationController_.get(); }

    /// The coordinator of the presentation or dismissal under way that concerns this controller or its
    /// ancestors; none when nothing is under way.
    UIViewControllerTransitionCoordinator* transitionCoordinator() const;

    /// True from the start of the transition to the end of its appearance callbacks.
    bool isBeingPresented() const { return isBeingPresented_; }
    bool isBeingDismissed() const { return isBeingDismissed_; }

    // MARK: Status bar

    UIStatusBarStyle preferredStatusBarStyle() const override { return UIStatusBarStyle::default_; }
    // The status bar looks again after every frame, so nothing needs to ask it to.
    /// Whether, once presented, this controller has the say over the status bar even though its presentation
    /// leaves the presenting view on screen.
    bool modalPresentationCapturesStatusBarAppearance() const { return capturesStatusBarAppearance_; }
    void setModalPresentationCapturesStatusBarAppearance(bool captures) {
        capturesStatusBarAppearance_ = captures;
    }

    // MARK: Home indicator

    /// Whether the home indicator may fade away while this controller has the say over it.
    virtual bool prefersHomeIndicatorAutoHidden() const { return false; }
    /// A child that answers in this controller's place; none by default.
    virtual UIViewController* childViewControllerForHomeIndicatorAutoHidden() const { return nullptr; }
    /// Asks the home indicator to look again.
    void setNeedsUpdateOfHomeIndicatorAutoHidden();

    // MARK: Orientation

    /// The orientations that the interface may take while this controller has the say over it: by default
    /// all of them on a tablet, and all but upside down elsewhere.
    virtual UIInterfaceOrientationMask supportedInterfaceOrientations() const;
    /// Lets the controller take orientations that the application's own list leaves out.
    void _setIgnoreAppSupportedOrientations(bool ignores) { ignoresAppSupportedOrientations_ = ignores; }
    /// Its own orientations, within the application's unless it ignores those. Never empty.
    UIInterfaceOrientationMask _allowedInterfaceOrientations() const;

    /// Platform decisions that code above the platform may replace.
    struct PresentationHooks {
        /// Who has the say over the status bar's style, and who over its visibility, below `root`.
        Hook<UIStatusBarAppearance*(UIViewController& root)> _currentStatusBarStyleViewController;
        Hook<UIStatusBarAppearance*(UIViewController& root)> _currentStatusBarHiddenViewController;
        /// Whether the presented controller's style needs a presentation controller that the platform does
        /// not have.
        Hook<bool(const UIViewController& presented)> _requiresCustomPresentationController;
        /// The presentation controller for `presented`'s style; asked of `presented`.
        Hook<Ref<UIPresentationController>(UIViewController& presented, UIViewController* presenting,
                                           UIViewController& source)>
            _presentationControllerForPresentedController;
        /// Tells `controller`, whose view fills `window`, that the status bar changes height.
        Hook<void(UIViewController& controller, UIWindow& window, CGFloat oldHeight, CGFloat newHeight)>
            statusBarWillChangeHeight;
    };
    static PresentationHooks& presentationHooks();

    /// What a full-screen controller's view does when the status bar changes height: it makes room.
    void _windowStatusBarWillChangeHeight(UIWindow& window, CGFloat oldHeight, CGFloat newHeight);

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

    friend class PresentationTransition;
    friend class UIPresentationController;

    Ref<UIView> view_;
    UIViewController* parent_ = nullptr;
    std::vector<Ref<UIViewController>> children_;

    Appearance appearance_ = Appearance::disappeared;
    bool isAppearanceAnimated_ = false;
    bool hasBegunTransition_ = false;
    bool editing_ = false;

    UITraitCollection overrideTraits_;
    UIEdgeInsets additionalSafeAreaInsets_;
    std::string title_;
    Ref<UINavigationItem> navigationItem_;
    Ref<UITabBarItem> tabBarItem_;
    std::optional<std::string> restorationIdentifier_;
    RestorationClass restorationClass_;

    UIModalPresentationStyle modalPresentationStyle_ = UIModalPresentationStyle::fullScreen;
    CGSize preferredContentSize_;
    WeakRef<UIViewControllerTransitioningDelegate> transitioningDelegate_;
    WeakRef<UIViewControllerTransitioningDelegate> overrideTransitioningDelegate_;
    Ref<UIViewController> presented_;
    UIViewController* presenting_ = nullptr;
    Ref<UIPresentationController> presentationController_;
    /// The transition under way in which this controller is the presented one.
    Ref<PresentationTransition> transition_;
    bool isBeingPresented_ = false;
    bool isBeingDismissed_ = false;
    bool capturesStatusBarAppearance_ = false;
    bool ignoresAppSupportedOrientations_ = false;
};

} // namespace platform
