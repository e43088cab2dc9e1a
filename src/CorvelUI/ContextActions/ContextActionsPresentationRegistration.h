#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "CorvelUI/Utilities/Views/GestureRecognizerHandler.h"
#include "Platform/UI/Controllers/UIViewController.h"
#include "Platform/UI/Controls/UIBarButtonItem.h"
#include "Platform/UI/Touches/UILongPressGestureRecognizer.h"
#include "Platform/UI/Touches/UIPreviewInteraction.h"
#include "Platform/UI/Views/UIViewPropertyAnimator.h"

namespace corvel {

class ContextActionsConfiguration;
class ContextActionsViewController;

/// Makes a view open context actions when it is pressed: a firm press grows a preview of the sheet out of
/// the view where the screen measures force, and a long press opens the sheet elsewhere. The caller keeps
/// it for as long as the view is to respond; releasing it, or unregistering, detaches it. Main thread only.
class ContextActionsPresentationRegistration : public Object, public UIPreviewInteractionDelegate {
public:
    using Handler = std::function<Ref<ContextActionsConfiguration>(ContextActionsPresentationRegistration&)>;

    static constexpr CGFloat longPressAllowableMovement = 10;

    // The firm-press preview.
    static constexpr TimeInterval previewDuration = 1.0;
    static constexpr CGFloat previewLift = 1.08;
    static constexpr CGFloat smallestStartingScale = 0.5;
    static constexpr TimeInterval commitDuration = 0.4;
    static constexpr double commitDurationFactor = 0.4;
    /// A press held below the threshold this long commits anyway.
    static constexpr TimeInterval previewTimeout = 1.0;
    static constexpr long forcedCommitFeedbackState = 2;

    ContextActionsPresentationRegistration(WeakRef<UIViewController> viewController, Handler handler);
    ~ContextActionsPresentationRegistration() override;

    UIViewController* viewController() const { return viewController_.lock().get(); }
    UIPreviewInteraction* previewInteraction() const { return previewInteraction_.get(); }
    void setPreviewInteraction(Ref<UIPreviewInteraction> interaction) {
        previewInteraction_ = std::move(interaction);
    }

    const Ref<UILongPressGestureRecognizer>& longPressGestureRecognizer() const {
        return longPressGestureRecognizer_;
    }
    /// Moves the long-press handler onto the new recognizer.
    void setLongPressGestureRecognizer(Ref<UILongPressGestureRecognizer> recognizer);

    ContextActionsViewController* orbContextActionsViewController() const { return orbSheet_.get(); }
    bool previewInteractionDidEnd() const { return previewInteractionDidEnd_; }
    UIViewPropertyAnimator* previewPhasePropertyAnimator() const { return previewPhaseAnimator_.get(); }
    UIViewPropertyAnimator* commitPhasePropertyAnimator() const { return commitPhaseAnimator_.get(); }

    bool previewInteractionShouldBegin(UIPreviewInteraction& interaction) override;
    void previewInteractionDidUpdatePreviewTransition(UIPreviewInteraction& interaction, CGFloat progress,
                                                      bool ended) override;
    void previewInteractionDidCancel(UIPreviewInteraction& interaction) override;

    void presentForLongPress(UILongPressGestureRecognizer& recognizer);
    void previewInteractionDidTimeOut(UIPreviewInteraction& interaction);
    void finishPreview(UIPreviewInteraction& interaction);

    /// Detaches from the view; the recognizer stays in the field.
    void _unregister();

private:
    bool cancelPansUnder(UIView& view);
    Ref<ContextActionsViewController>
    presentHiddenSheet(const Ref<ContextActionsConfiguration>& configuration,
                       UIPreviewInteraction& interaction);
    void preparePreviewAnimations(ContextActionsViewController& sheet, UIView& view);

    const WeakRef<UIViewController> viewController_;
    const Handler handler_;
    Ref<UIPreviewInteraction> previewInteraction_;
    bool previewInteractionDidEnd_ = false;
    Subscription previewInteractionTimeout_;
    Ref<ContextActionsViewController> orbSheet_;
    Ref<UIViewPropertyAnimator> previewPhaseAnimator_;
    Ref<UIViewPropertyAnimator> commitPhaseAnimator_;
    Ref<GestureRecognizerHandler> longPressGestureRecognizerHandler_;
    Ref<UILongPressGestureRecognizer> longPressGestureRecognizer_;
};

/// Opens the sheet for `configuration` from a rectangle in `view`: a popover pointing at it in a horizontally
/// regular key window, the bottom sheet elsewhere. On the main thread it has started when this returns.
void presentContextActions(UIViewController& presenter, const Ref<UIView>& view, CGRect sourceRect,
                           const Ref<ContextActionsConfiguration>& configuration);
void presentContextActions(UIViewController& presenter, const Ref<UIBarButtonItem>& item,
                           const Ref<ContextActionsConfiguration>& configuration);

/// Has presses on `sourceView` open the sheet of the configuration that `handler` gives at each press.
Ref<ContextActionsPresentationRegistration>
registerForPreviewing(UIViewController& presenter, UIView& sourceView,
                      ContextActionsPresentationRegistration::Handler handler);
void unregisterForPreviewing(UIViewController& presenter,
                             ContextActionsPresentationRegistration& registration);

} // namespace corvel
