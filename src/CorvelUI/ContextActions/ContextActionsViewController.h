#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "CorvelUI/Utilities/Views/GestureRecognizerHandler.h"
#include "Platform/UI/Constraints/UIStackView.h"
#include "Platform/UI/Controls/UIVisualEffectView.h"
#include "Platform/UI/Presentation/UIInterfaceActionGroupView.h"
#include "Platform/UI/Presentation/UIPresentationController.h"

namespace corvel {

class ContextActionPresentationController;
class ContextActionsConfiguration;

/// The sheet of context actions about one configuration. It asks the host's provider for its rows and
/// shows them in two groups, the second of which gives up height and scrolls, with a Cancel group below them
/// when it stands at the bottom of the screen. In a popover it has neither the Cancel group nor the blur;
/// in the firm-press preview (orb) its groups are centred and the press that opened it can drive its rows.
/// It is its own transitioning delegate and moves between the bottom sheet and the popover as the width
/// class changes. Main thread only.
class ContextActionsViewController : public UIViewController,
                                     public UIViewControllerTransitioningDelegate,
                                     public UIViewControllerAnimatedTransitioning,
                                     public UIAdaptivePresentationControllerDelegate,
                                     public UIInterfaceActionHandlerInvocationDelegate {
public:
    static constexpr CGFloat cornerRadius = 16;
    static constexpr CGFloat cancelGroupHeight = 56;
    static constexpr CGFloat cancelGroupSpacing = 8;
    static constexpr CGFloat bottomSpacing = 10;
    /// Keeps the top of the sheet clear of the status bar and leaves some of the screen visible.
    static constexpr CGFloat minimumTopSpacing = 70;
    static constexpr CGFloat popoverWidth = 347;
    /// How far the press that opened an orb sheet moves before its finger takes over the rows.
    static constexpr CGFloat takeoverHorizontalThreshold = 40;
    static constexpr CGFloat takeoverVerticalThreshold = 25;
    static constexpr TimeInterval dismissalDuration = 0.3;

    explicit ContextActionsViewController(Ref<ContextActionsConfiguration> configuration);

    const Ref<ContextActionsConfiguration>& configuration() const { return configuration_; }

    bool isOrbPresentation() const { return isOrbPresentation_; }
    void setOrbPresentation(bool isOrb) { isOrbPresentation_ = isOrb; }

    const std::vector<Ref<UIInterfaceActionGroupView>>& actionGroupViews() const { return actionGroupViews_; }
    UIInterfaceActionGroupView* scrollableActionGroupView() const { return scrollableActionGroupView_.get(); }
    UIStackView* stackView() const { return stackView_.get(); }
    UIVisualEffectView* backgroundView() const { return backgroundView_.get(); }
    UIInterfaceActionGroupView* cancelActionGroupView() const { return cancelGroupView_.get(); }

    /// The press that may still be down when the sheet appears (spelled as the platform's callers know it).
    const Ref<UIGestureRecognizer>& systemProvidedGestureRecognzier() const { return systemRecognizer_; }
    void setSystemProvidedGestureRecognzier(Ref<UIGestureRecognizer> recognizer) {
        systemRecognizer_ = std::move(recognizer);
    }

    ContextActionPresentationController* transitionPresentationController() const {
        return transitionPresentationController_.get();
    }

    /// Builds every group and constraint anew from the provider.
    void reloadViewsConfiguration();
    /// Hands the press to the group views, so its finger chooses among the rows.
    void applySystemProvidedGestureRecognizer();
    /// Whether a handler still watches the press for the move that hands it over.
    bool _isWatchingForTakeover() const { return gestureRecognizerHysterisHandler_ != nullptr; }

    // Transitioning delegate and dismissal animator.
    Ref<UIPresentationController> presentationControllerForPresentedViewController(
        UIViewController& presented, UIViewController* presenting, UIViewController& source) override;
    Ref<UIViewControllerAnimatedTransitioning>
    animationControllerForDismissedController(UIViewController&) override;
    TimeInterval transitionDuration(UIViewControllerContextTransitioning*) const override;
    void animateTransition(UIViewControllerContextTransitioning& context) override;

    UIModalPresentationStyle
    adaptivePresentationStyleForPresentationController(UIPresentationController&,
                                                       const UITraitCollection&) override;

    void interfaceActionInvokeActionHandler(UIInterfaceAction& action,
                                            const UIInterfaceAction::Handler& invokeActionHandler,
                                            Block completion) override;

    void presentAsPopover();
    void presentAsSheet();

protected:
    void init() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillLayoutSubviews() override;
    void traitCollectionDidChange(const std::optional<UITraitCollection>& previous) override;

private:
    enum class Mode { sheet, popover, orb };

    void clearGroups();
    Ref<UIInterfaceActionGroupView> makeGroupView(std::vector<Ref<UIInterfaceAction>> actions);
    Ref<UIInterfaceActionGroupView> makeCancelGroupView();
    void styleAndStackGroups(UIStackView& groupStack, bool isPopover);
    std::vector<Ref<NSLayoutConstraint>> placementConstraints(UIStackView& groupStack, Mode mode);
    void armTakeover();
    void watchTakeover(UIGestureRecognizer& recognizer);
    bool isTransitioning() const { return isBeingPresented() || isBeingDismissed(); }
    /// Moves between the bottom sheet and the popover as the width class asks, once the sheet is at rest.
    void followWidthClass();
    /// While the sheet moves, has it follow the width class once the move ends, and says so.
    bool waitForTransitionEnd();

    const Ref<ContextActionsConfiguration> configuration_;
    std::vector<Ref<NSLayoutConstraint>> constraints_;
    bool isOrbPresentation_ = false;
    Ref<UIStackView> stackView_;
    Ref<UIVisualEffectView> backgroundView_;
    std::vector<Ref<UIInterfaceActionGroupView>> actionGroupViews_;
    Ref<UIInterfaceActionGroupView> scrollableActionGroupView_;
    Ref<UIInterfaceActionGroupView> cancelGroupView_;
    std::optional<CGPoint> gestureRecognizerInitialLocation_;
    Ref<GestureRecognizerHandler> gestureRecognizerHysterisHandler_;
    bool _hasAppliedSystemRecognizer_ = false;
    Ref<UIGestureRecognizer> systemRecognizer_;
    Ref<ContextActionPresentationController> transitionPresentationController_;
    Ref<GestureRecognizerHandler> dismissTapHandler_;
    bool isWaitingForTransitionEnd_ = false;
};

} // namespace corvel
