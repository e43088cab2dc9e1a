#pragma once

#include "Platform/UI/Controllers/UIViewController.h"
#include "Platform/UI/Presentation/UIStatusBarAppearance.h"
#include "Platform/UI/Presentation/UIViewControllerTransitioning.h"

namespace platform {

class UIPresentationController;

class UIAdaptivePresentationControllerDelegate {
public:
    virtual ~UIAdaptivePresentationControllerDelegate() = default;

    /// Asked before a dismissal that the person asked for, such as a tap beside the presented view.
    virtual bool presentationControllerShouldDismiss(UIPresentationController&) { return true; }

    /// The style to show the presented controller in, in `traits`; none keeps the controller's own. A popover
    /// asks it when its window turns horizontally compact.
    virtual UIModalPresentationStyle
    adaptivePresentationStyleForPresentationController(UIPresentationController&, const UITraitCollection&) {
        return UIModalPresentationStyle::none;
    }
};

/// Manages the views around one presented controller, from the start of its presentation to the end of its
/// dismissal: the container view that holds them, where the presented view goes, and what goes with it. The
/// presented controller owns it; it refers to both controllers weakly. Main thread only.
///
/// Subclasses add their own changes to a transition through the coordinator of the presenting controller.
class UIPresentationController : public Object, public UIStatusBarAppearance {
public:
    UIPresentationController(UIViewController& presented, UIViewController* presenting);

    UIViewController* presentedViewController() const { return presented_.lock().get(); }
    UIViewController* presentingViewController() const { return presenting_.lock().get(); }

    virtual UIModalPresentationStyle presentationStyle() const { return UIModalPresentationStyle::custom; }

    /// From the start of the presentation until the end of the dismissal.
    UIView* containerView() const { return containerView_.get(); }

    /// The view that the animator moves; by default the presented controller's own.
    virtual UIView* presentedView() const;
    virtual CGRect frameOfPresentedViewInContainerView() const;

    /// When set, they choose the views that a transition's animator gets as the "from" and the "to" view,
    /// in place of the ones the platform would give. They last as long as the presentation.
    std::function<UIView*()> _customFromViewForCurrentTransition;
    std::function<UIView*()> _customToViewForCurrentTransition;

    /// Whether the presenting view leaves the window while the presented one covers it.
    virtual bool shouldRemovePresentersView() const { return false; }

    /// Traits that the presented controller gets, whatever its surroundings say.
    const UITraitCollection& overrideTraitCollection() const { return overrideTraits_; }
    void setOverrideTraitCollection(UITraitCollection traits);

    /// The controller that stands in for this one in `traits`. By default it is the platform's controller for
    /// the style that the delegate asks for there, or this one when the delegate asks for none or for this
    /// one's own.
    virtual UIModalPresentationStyle
    adaptivePresentationStyleForTraitCollection(const UITraitCollection&) const {
        return presentationStyle();
    }
    virtual Ref<UIPresentationController>
    _presentationControllerForTraitCollection(const UITraitCollection& traits);

    /// The controller that presents now: this one, or the one that it adapted into.
    UIPresentationController* _activePresentationController() const;

    /// Whether this controller presents now, no transition runs, and nobody has moved the presented view
    /// by a transform: the time when a layout may put it where it belongs.
    bool _isSettled() const;

    WeakRef<UIAdaptivePresentationControllerDelegate> delegate;

    // MARK: Status bar

    UIStatusBarStyle preferredStatusBarStyle() const override { return UIStatusBarStyle::default_; }
    /// Whether the status bar asks this controller, rather than the presented one, while it presents.
    virtual bool forcesStatusBarAppearance() const { return false; }
    /// Whether the presented controller has the say over the status bar while it is shown.
    virtual bool _shouldPresentedViewControllerControlStatusBarAppearance() const;

    // MARK: The transitions

    virtual void presentationTransitionWillBegin() {}
    virtual void presentationTransitionDidEnd(bool /*completed*/) {}
    virtual void dismissalTransitionWillBegin() {}
    virtual void dismissalTransitionDidEnd(bool /*completed*/) {}
    virtual void containerViewDidLayoutSubviews() {}
    /// The presented controller would like another size; the container lays out again, so that a
    /// presentation that sizes the view by it places it anew.
    virtual void preferredContentSizeDidChange(UIViewController& presented);

    /// Puts the container view into `superview`, where the presentation takes place.
    virtual void _initViewHierarchyForPresentationSuperview(UIView& superview);
    CGRect _frameForTransitionViewInPresentationSuperview(const UIView& superview) const;

    /// Hands the presentation, without animation, to the controller that suits the present traits, if that
    /// is another one. Waits while a transition runs.
    void _updateAdaptation();

private:
    friend class PresentationTransition;

    WeakRef<UIViewController> presented_;
    WeakRef<UIViewController> presenting_;
    Ref<UIView> containerView_;
    /// Where the presenting view was before it left the window, to go back there.
    WeakRef<UIView> presentersHome_;
    size_t presentersIndex_ = 0;
    CGRect presentersFrame_;
    UITraitCollection overrideTraits_;
    /// While it stands in for this one.
    Ref<UIPresentationController> adapted_;
    /// The last controller made for a style that the delegate asked for, kept so that asking again for the
    /// same style gives the same one.
    Ref<UIPresentationController> standIn_;
    bool isAdapting_ = false;
};

} // namespace platform
