/*
 * Carries the sheet between its two homes, the custom bottom sheet and the popover, and runs its
 * dismissal and the actions of its rows. A change of width leads to an unanimated dismissal, whose
 * completion presents the same controller again in the other style through the configuration's
 * presentation source. No switch starts while the sheet is being presented or dismissed;
 * waitForTransitionEnd holds it back and followWidthClass weighs it afresh. A chosen row runs its
 * handler first, then the dismissal if the handler asked for one, and its after-dismissal work
 * last.
 */
#include "CorvelUI/ContextActions/ContextActionsViewController.h"

#include "CorvelUI/ContextActions/ContextActionPresentationController.h"
#include "CorvelUI/ContextActions/ContextActionsConfiguration.h"
#include "CorvelUI/ContextActions/InterfaceActions.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UI/Presentation/UIPopoverPresentationController.h"

namespace corvel {
namespace {

/// A spring without bounce that settles in the dismissal's duration.
AnimationTiming dismissalTiming(TimeInterval duration) {
    return {.duration = duration, .spring = Spring::settlingIn(duration, 1.0)};
}

} // namespace

// The groups are rebuilt at each appearance because a switch of style presents this same
// controller again, and the Cancel group, corners and constraints depend on the style.
void ContextActionsViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    reloadViewsConfiguration();
}

// The takeover is armed only now because its starting point is measured in the window, which the
// view has once it has appeared.
void ContextActionsViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    armTakeover();
}

void ContextActionsViewController::viewWillLayoutSubviews() {
    UIViewController::viewWillLayoutSubviews();
    // Only the popover takes its size from the content; elsewhere the constraints alone place the
    // stack.
    if (!_isInPopoverPresentation())
        return;
    stackView_->setTintColor(Theme::tintColor());
    const CGSize fitting = stackView_->systemLayoutSizeFittingSize(view()->bounds().size);
    setPreferredContentSize({popoverWidth, fitting.height});
}

void ContextActionsViewController::traitCollectionDidChange(
    const std::optional<UITraitCollection>& previous) {
    UIViewController::traitCollectionDidChange(previous);
    // Only a change to regular width is followed here. The popover hears of a narrower width
    // through adaptivePresentationStyleForPresentationController.
    if (traitCollection().horizontalSizeClass != UIUserInterfaceSizeClass::regular)
        return;
    // Traits change in the middle of layout and transitions; the switch waits for a quiet moment.
    RunLoop::main().post(weakly(this, &ContextActionsViewController::followWidthClass));
}

// Answers none so that the platform leaves the popover's style alone, and makes the change itself
// by dismissing and presenting as a sheet. During a transition it only answers; followWidthClass
// then decides later.
UIModalPresentationStyle
ContextActionsViewController::adaptivePresentationStyleForPresentationController(UIPresentationController&,
                                                                                 const UITraitCollection&) {
    if (presentingViewController() && !waitForTransitionEnd())
        dismissViewControllerAnimated(false, weakly(this, &ContextActionsViewController::presentAsSheet));
    return UIModalPresentationStyle::none;
}

// A popover is judged by the width of the controller that presents it, a sheet by its own. When
// style and width already agree nothing happens, so repeated calls change nothing.
void ContextActionsViewController::followWidthClass() {
    UIViewController* presenting = presentingViewController();
    if (!presenting || waitForTransitionEnd())
        return;
    if (_isInPopoverPresentation()) {
        if (presenting->traitCollection().horizontalSizeClass != UIUserInterfaceSizeClass::regular)
            dismissViewControllerAnimated(false, weakly(this, &ContextActionsViewController::presentAsSheet));
    } else if (traitCollection().horizontalSizeClass == UIUserInterfaceSizeClass::regular) {
        dismissViewControllerAnimated(false, weakly(this, &ContextActionsViewController::presentAsPopover));
    }
}

// True means the caller must drop its switch for now. The flag keeps several requests during one
// move down to a single callback.
bool ContextActionsViewController::waitForTransitionEnd() {
    if (!isTransitioning())
        return false;
    // A switch that comes while the sheet still moves would be lost: it is weighed again once the move
    // has ended, against the width there is then.
    if (isWaitingForTransitionEnd_)
        return true;
    UIViewControllerTransitionCoordinator* coordinator = transitionCoordinator();
    if (!coordinator)
        return true;
    // Set only once a coordinator is at hand: without one no completion would come to clear the
    // flag, and later calls would stop at the check above.
    isWaitingForTransitionEnd_ = true;
    coordinator->animateAlongsideTransition(
        nullptr, [self = weak(this)](UIViewControllerTransitionCoordinator*) {
            RunLoop::main().post([self] {
                if (const Ref<ContextActionsViewController> sheet = self.lock()) {
                    // Cleared before the width is weighed, so that a new transition under way by
                    // then can be waited for in its turn.
                    sheet->isWaitingForTransitionEnd_ = false;
                    sheet->followWidthClass();
                }
            });
        });
    return true;
}

// Needs a source with both a position and a living controller. It runs after the old presentation
// was dismissed, so each early return leaves the sheet off the screen.
void ContextActionsViewController::presentAsPopover() {
    setModalPresentationStyle(UIModalPresentationStyle::popover);
    if (!configuration_->hasPresentationSource())
        return;
    const PresentationSource& source = configuration_->presentationSource();
    if (!source.position())
        return;
    const Ref<UIViewController> presenter = source.viewController.lock();
    if (!presenter)
        return;
    presenter->presentViewController(retained(this), false);
    UIPresentationController* presentation = presentationController();
    if (!presentation)
        return;
    // This delegate is how the popover learns that the width has become compact. It is held
    // weakly, so the sheet does not keep itself alive through its own presentation.
    presentation->delegate = WeakRef<UIAdaptivePresentationControllerDelegate>(retained(this));
    auto* popover = dynamic_cast<UIPopoverPresentationController*>(presentation);
    if (!popover)
        return;
    if (const auto* item =
            std::get_if<PresentationSource::Position::BarButtonItem>(&source.position()->anchor)) {
        popover->barButtonItem = item->item;
    } else {
        // std::get throws if the anchor holds another alternative, so a new kind of anchor needs
        // its own branch.
        const auto& anchor = std::get<PresentationSource::Position::View>(source.position()->anchor);
        popover->sourceView = anchor.view;
        popover->sourceRect = anchor.rect;
    }
}

// The custom style makes the platform ask the transitioning delegate, this sheet, for its
// presentation controller. Unlike the popover it needs no position in the source.
void ContextActionsViewController::presentAsSheet() {
    setModalPresentationStyle(UIModalPresentationStyle::custom);
    if (!configuration_->hasPresentationSource())
        return;
    if (const Ref<UIViewController> presenter = configuration_->presentationSource().viewController.lock())
        presenter->presentViewController(retained(this), false);
}

// Made once and then handed out again, so animateTransition finds the dismissal animations on the
// controller that the platform was given.
Ref<UIPresentationController> ContextActionsViewController::presentationControllerForPresentedViewController(
    UIViewController& presented, UIViewController* presenting, UIViewController&) {
    if (!transitionPresentationController_)
        transitionPresentationController_ = make<ContextActionPresentationController>(presented, presenting);
    return transitionPresentationController_;
}

Ref<UIViewControllerAnimatedTransitioning>
ContextActionsViewController::animationControllerForDismissedController(UIViewController&) {
    // Only the orb sheet animates its own dismissal; null leaves it to the platform.
    if (!isOrbPresentation_)
        return nullptr;
    return Ref<UIViewControllerAnimatedTransitioning>(retained(this));
}

TimeInterval ContextActionsViewController::transitionDuration(UIViewControllerContextTransitioning*) const {
    return dismissalDuration;
}

// The context is captured by reference and must live until completeTransition is called. That call
// is made on each path, even when there are no dismissal animations, since the transition would
// otherwise never end.
void ContextActionsViewController::animateTransition(UIViewControllerContextTransitioning& context) {
    const Ref<ContextActionPresentationController> presentation = transitionPresentationController_;
    UIView::animate(
        dismissalTiming(transitionDuration(&context)),
        [presentation] {
            if (presentation && presentation->dismissalAnimations())
                presentation->dismissalAnimations()();
        },
        [&context, self = weak(this)](bool finished) {
            if (!finished) {
                context.completeTransition(false);
                return;
            }
            context.completeTransition(!context.transitionWasCancelled());
            // Dropped so that the next presentation makes a new controller; an unfinished
            // animation returns earlier and keeps it.
            if (const Ref<ContextActionsViewController> sheet = self.lock())
                sheet->transitionPresentationController_ = nullptr;
        });
}

void ContextActionsViewController::interfaceActionInvokeActionHandler(
    UIInterfaceAction& action, const UIInterfaceAction::Handler& invokeActionHandler, Block completion) {
    // Keeps the row alive until the dismissal has ended, when its after-dismissal work is read
    // from it.
    const Ref<UIInterfaceAction> chosen = retained(&action);
    UIInterfaceAction::Handler handler = invokeActionHandler;
    // Custom rows use their own handler in place of the one passed in. A custom row without one
    // simply closes the sheet.
    if (action.type() == UIInterfaceActionType::customContent) {
        handler = customHandler(action);
        if (!handler) {
            dismissViewControllerAnimated(true, std::move(completion));
            return;
        }
    }
    bool dismiss = false;
    if (handler)
        handler(action, &dismiss);
    // A handler that leaves the flag false keeps the sheet open: completion runs at once and the
    // after-dismissal work does not run. The Cancel row sets the flag to true and so takes the
    // path below.
    if (!dismiss) {
        if (completion)
            completion();
        return;
    }
    dismissViewControllerAnimated(true, [chosen, completion = std::move(completion)] {
        if (completion)
            completion();
        // Taken out first: the row's work runs once, even if it shows this sheet again.
        if (const Block after = std::exchange(extendedStorage(*chosen)._didDismissHandler, nullptr))
            after();
    });
}

} // namespace corvel
