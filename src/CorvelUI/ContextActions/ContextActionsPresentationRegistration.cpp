#include "CorvelUI/ContextActions/ContextActionsPresentationRegistration.h"

#include "CorvelUI/ContextActions/ContextActionsConfiguration.h"
#include "CorvelUI/ContextActions/ContextActionsViewController.h"
#include "CorvelUI/Utilities/Dispatch/Dispatch.h"

namespace corvel {
namespace {

void present(const Ref<ContextActionsConfiguration>& configuration, Ref<UIGestureRecognizer> recognizer) {
    dispatch_to_main_queue([configuration, recognizer = std::move(recognizer)] {
        // With no source nothing can be shown; every entry point sets one, so this only guards.
        if (!configuration->hasPresentationSource())
            return;
        const auto sheet = make<ContextActionsViewController>(configuration);
        if (recognizer)
            sheet->setSystemProvidedGestureRecognzier(recognizer);
        configuration->presentationSource().present(sheet, true, UIPopoverArrowDirection::any, true);
    });
}

} // namespace

void presentContextActions(UIViewController& presenter, const Ref<UIView>& view, CGRect sourceRect,
                           const Ref<ContextActionsConfiguration>& configuration) {
    configuration->setPresentationSource(
        PresentationSource(weak(&presenter), PresentationSource::Position::view(view, sourceRect)));
    present(configuration, nullptr);
}

void presentContextActions(UIViewController& presenter, const Ref<UIBarButtonItem>& item,
                           const Ref<ContextActionsConfiguration>& configuration) {
    configuration->setPresentationSource(
        PresentationSource(weak(&presenter), PresentationSource::Position::barButtonItem(item)));
    present(configuration, nullptr);
}

Ref<ContextActionsPresentationRegistration>
registerForPreviewing(UIViewController& presenter, UIView& sourceView,
                      ContextActionsPresentationRegistration::Handler handler) {
    const auto registration =
        make<ContextActionsPresentationRegistration>(weak(&presenter), std::move(handler));
    const auto interaction = make<UIPreviewInteraction>(sourceView);
    interaction->delegate = WeakRef<UIPreviewInteractionDelegate>(registration);
    registration->setPreviewInteraction(interaction);
    const auto longPress = make<UILongPressGestureRecognizer>();
    longPress->allowableMovement = ContextActionsPresentationRegistration::longPressAllowableMovement;
    sourceView.addGestureRecognizer(longPress);
    registration->setLongPressGestureRecognizer(longPress);
    return registration;
}

void unregisterForPreviewing(UIViewController&, ContextActionsPresentationRegistration& registration) {
    registration._unregister();
}

ContextActionsPresentationRegistration::ContextActionsPresentationRegistration(
    WeakRef<UIViewController> viewController, Handler handler)
    : viewController_(std::move(viewController)), handler_(std::move(handler)) {}

ContextActionsPresentationRegistration::~ContextActionsPresentationRegistration() {
    _unregister();
}

void ContextActionsPresentationRegistration::_unregister() {
    if (longPressGestureRecognizer_)
        if (UIView* view = longPressGestureRecognizer_->view())
            view->removeGestureRecognizer(*longPressGestureRecognizer_);
    if (previewInteraction_) {
        previewInteraction_->cancelInteraction();
        previewInteraction_ = nullptr;
    }
}

void ContextActionsPresentationRegistration::setLongPressGestureRecognizer(
    Ref<UILongPressGestureRecognizer> recognizer) {
    if (longPressGestureRecognizer_ && longPressGestureRecognizerHandler_) {
        // Cleared as well, so the old recognizer's handler cannot be removed twice or fire again.
        removeHandler(*longPressGestureRecognizer_, longPressGestureRecognizerHandler_);
        longPressGestureRecognizerHandler_ = nullptr;
    }
    longPressGestureRecognizer_ = std::move(recognizer);
    if (!longPressGestureRecognizer_)
        return;
    longPressGestureRecognizerHandler_ =
        addHandler(*longPressGestureRecognizer_, weakly(this, [](ContextActionsPresentationRegistration& self,
                                                                 UILongPressGestureRecognizer& sender,
                                                                 UIGestureRecognizerState state) {
            if (state != UIGestureRecognizerState::began || !sender.view())
                return;
            // Where force is measured, the firm press answers instead.
            if (sender.view()->traitCollection().forceTouchCapability == UIForceTouchCapability::available)
                return;
            self.presentForLongPress(sender);
        }));
}

void ContextActionsPresentationRegistration::presentForLongPress(UILongPressGestureRecognizer& recognizer) {
    const Ref<ContextActionsConfiguration> configuration = handler_(*this);
    if (!configuration)
        return;
    if (const Ref<UIViewController> presenter = viewController_.lock()) {
        std::optional<PresentationSource::Position> position;
        if (UIView* view = recognizer.view())
            position = PresentationSource::Position::viewFor(retained(view));
        configuration->setPresentationSource(PresentationSource(presenter, std::move(position)));
    }
    present(configuration, retained(&recognizer));
}

} // namespace corvel
