#include "CorvelUI/ContextActions/ContextActionsPresentationRegistration.h"

#include "CorvelUI/ContextActions/ContextActionPresentationController.h"
#include "CorvelUI/ContextActions/ContextActionsConfiguration.h"
#include "CorvelUI/ContextActions/ContextActionsPreviewingSource.h"
#include "CorvelUI/ContextActions/ContextActionsViewController.h"
#include "CorvelUI/Utilities/Geometry/Placement.h"
#include "CorvelUI/Utilities/Geometry/Rounding.h"
#include "CorvelUI/Utilities/Views/BlurEffects.h"
#include "CorvelUI/Utilities/Views/ViewLayout.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/UI/Scrolling/UIScrollView.h"
#include "Platform/UI/Touches/UIPanGestureRecognizer.h"
#include "Platform/UI/Views/UITimingCurveProvider.h"

#include <fmt/format.h>

namespace corvel {
namespace {

constexpr std::string_view logPrefix = "[UIPreviewInteraction] ";

void log(std::string_view line) {
    logInfo(fmt::format("{}{}", logPrefix, line));
}

/// How the hidden sheet starts: shrunk to about the pressed view's size, over its middle.
CGAffineTransform startingTransform(const UIView& root, const UIView& view, const UIView* snapshot) {
    const auto ratio = [](CGFloat part, CGFloat whole) {
        const CGFloat value = part / whole;
        return std::isnan(value) || value < ContextActionsPresentationRegistration::smallestStartingScale
                   ? ContextActionsPresentationRegistration::smallestStartingScale
                   : value;
    };
    const CGAffineTransform scale =
        CGAffineTransform::scale(ratio(view.bounds().width(), root.bounds().width()),
                                 ratio(view.bounds().height(), root.bounds().height()));
    if (!snapshot)
        return scale;
    const CGRect from = snapshot->frame(), to = root.frame();
    return scale.concatenating(
        CGAffineTransform::translation(from.midX() - to.midX(), from.midY() - to.midY()));
}

} // namespace

bool ContextActionsPresentationRegistration::cancelPansUnder(UIView& view) {
    std::vector<UIScrollView*> scrollViews;
    for (UIView* each = &view; each; each = each->superview()) {
        if (auto* scrollView = dynamic_cast<UIScrollView*>(each)) {
            if (scrollView->isDragging())
                return false;
            scrollViews.push_back(scrollView);
        }
    }
    for (UIScrollView* scrollView : scrollViews) {
        scrollView->panGestureRecognizer().setEnabled(false);
        scrollView->panGestureRecognizer().setEnabled(true);
    }
    return true;
}

bool ContextActionsPresentationRegistration::previewInteractionShouldBegin(
    UIPreviewInteraction& interaction) {
    const Ref<UIView> view = retained(interaction.view());
    if (!view || view->traitCollection().forceTouchCapability != UIForceTouchCapability::available)
        return false;
    const Ref<UIViewController> presenter = viewController_.lock();
    if (!presenter || !cancelPansUnder(*view))
        return false;
    const Ref<ContextActionsConfiguration> configuration = handler_(*this);
    if (!configuration)
        return false;

    const CGPoint location = interaction.locationInCoordinateSpace(view.get());
    configuration->setPresentationSource(PresentationSource(
        presenter, PresentationSource::Position::view(view, {location.x, location.y, 0, 0})));
    const Ref<ContextActionsViewController> sheet = presentHiddenSheet(configuration, interaction);
    if (!sheet)
        return false;
    preparePreviewAnimations(*sheet, *view);

    previewInteractionTimeout_ =
        scheduleTimer(previewTimeout, [self = retained(this), interaction = retained(&interaction)] {
            self->previewInteractionDidTimeOut(*interaction);
        });
    previewInteractionDidEnd_ = false;
    return true;
}

Ref<ContextActionsViewController> ContextActionsPresentationRegistration::presentHiddenSheet(
    const Ref<ContextActionsConfiguration>& configuration, UIPreviewInteraction& interaction) {
    const auto sheet = make<ContextActionsViewController>(configuration);
    sheet->setOrbPresentation(true);
    sheet->setSystemProvidedGestureRecognzier(longPressGestureRecognizer_);
    UIViewController::_performWithoutDeferringTransitions([&] {
        configuration->presentationSource().present(sheet, true, UIPopoverArrowDirection::any, false);
        UIView& root = *sheet->view();
        root.setUserInteractionEnabled(false);
        root.setAlpha(0);
        root.setHidden(true);
    });
    orbSheet_ = sheet;
    if (!sheet->transitionPresentationController()) {
        log("transitionPresentationController == nil");
        finishPreview(interaction);
        return nullptr;
    }
    return sheet;
}

void ContextActionsPresentationRegistration::preparePreviewAnimations(ContextActionsViewController& sheet,
                                                                      UIView& view) {
    ContextActionPresentationController& presentation = *sheet.transitionPresentationController();
    const Ref<UIVisualEffectView> background = presentation.backgroundView();
    if (auto* source = dynamic_cast<ContextActionsPreviewingSource*>(&view))
        source->contextActionsPreviewWillBegin();

    Ref<UIView> snapshot = view.snapshotViewAfterScreenUpdates(true);
    UIView* container = presentation.containerView();
    if (snapshot && container) {
        container->insertSubviewAbove(snapshot, *background);
        snapshot->setFrame(view.convertRectToView(view.bounds(), container));
        view.setHidden(true);
    } else {
        snapshot = nullptr;
    }
    background->setBackgroundColor(UIColor::clear());
    const auto blur = make<SorvaneContextActionsBlurEffect>(UIBlurEffectStyle::light);

    previewPhaseAnimator_ = make<UIViewPropertyAnimator>(previewDuration, CAMediaTimingFunction::linear());
    previewPhaseAnimator_->addAnimations([background, blur, snapshot] {
        background->setEffect(blur);
        if (snapshot)
            snapshot->setTransform(CGAffineTransform::scale(previewLift, previewLift));
    });

    const Ref<UIView> root = sheet.view();
    const CGAffineTransform start = startingTransform(*root, view, snapshot.get());
    root->setTransform(start);

    commitPhaseAnimator_ = make<UIViewPropertyAnimator>(commitDuration, make<UISpringTimingParameters>(1.0));
    commitPhaseAnimator_->addAnimations([snapshot, root, background] {
        if (snapshot) {
            snapshot->setTransform(CGAffineTransform::identity());
            snapshot->setAlpha(0);
            setUntransformedFrame(*snapshot, centeringAlong(snapshot->bounds(), LayoutAxis::allAxes,
                                                            background->bounds(),
                                                            safeDisplayScale(root->traitCollection())));
        }
        root->setTransform(CGAffineTransform::identity());
        root->setAlpha(1);
    });
    presentation.setDismissalAnimations([root = weak(root.get()), start] {
        if (const Ref<UIView> view = root.lock()) {
            view->setAlpha(0);
            view->setTransform(start);
        }
    });
}

void ContextActionsPresentationRegistration::previewInteractionDidUpdatePreviewTransition(
    UIPreviewInteraction& interaction, CGFloat progress, bool ended) {
    log(fmt::format("didUpdatePreviewTransition {} {}", progress, ended));
    const Ref<ContextActionsPresentationRegistration> keepAlive = retained(this);
    const double fraction = progress * progress;
    if (previewPhaseAnimator_ && (fraction < 1 || previewPhaseAnimator_->fractionComplete() != 0))
        previewPhaseAnimator_->setFractionComplete(fraction);
    if (!ended)
        return;
    previewInteractionDidEnd_ = true;
    if (orbSheet_) {
        UIView& root = *orbSheet_->view();
        root.setUserInteractionEnabled(true);
        root.setHidden(false);
    }
    if (commitPhaseAnimator_)
        commitPhaseAnimator_->startAnimation();
    if (previewPhaseAnimator_) {
        previewPhaseAnimator_->pauseAnimation();
        previewPhaseAnimator_->continueAnimation(make<UISpringTimingParameters>(1.0), commitDurationFactor);
    }
    orbSheet_ = nullptr;
    finishPreview(interaction);
}

void ContextActionsPresentationRegistration::previewInteractionDidTimeOut(UIPreviewInteraction& interaction) {
    if (previewInteractionDidEnd_)
        return;
    log("previewInteractionTimeout");
    previewInteractionDidUpdatePreviewTransition(interaction, 1.0, true);
    if (previewInteraction_) {
        previewInteraction_->_actuateFeedbackForStateIfNeeded(forcedCommitFeedbackState);
        previewInteraction_->cancelInteraction();
    }
}

void ContextActionsPresentationRegistration::previewInteractionDidCancel(UIPreviewInteraction& interaction) {
    if (previewInteractionDidEnd_) {
        log("cancel after interaction ended");
        return;
    }
    log("cancel");
    const Ref<ContextActionsPresentationRegistration> keepAlive = retained(this);
    finishPreview(interaction);
    orbSheet_ = nullptr;
    if (const Ref<UIViewPropertyAnimator> commit = std::exchange(commitPhaseAnimator_, nullptr))
        commit->stopAnimation(true);
    if (const Ref<UIViewPropertyAnimator> preview = std::exchange(previewPhaseAnimator_, nullptr))
        preview->stopAnimation(true);
}

void ContextActionsPresentationRegistration::finishPreview(UIPreviewInteraction& interaction) {
    previewInteractionTimeout_.cancel();
    if (orbSheet_)
        orbSheet_->dismissViewControllerAnimated(false);
    const Ref<UIView> view = retained(interaction.view());
    if (!view)
        return;
    interaction.cancelInteraction();
    if (auto* source = dynamic_cast<ContextActionsPreviewingSource*>(view.get()))
        source->contextActionsPreviewDidEnd();
    view->setHidden(false);
}

} // namespace corvel
