/*
 * Builds the rows of a context-action sheet and turns the answer of a row's handler into what the
 * sheet does next. The factories put the configuration, and for a custom-content row its handler,
 * into the storage attached to the row, and the other functions read and write that same storage.
 * When a row is chosen its handler runs first, perform then interprets the result, and the dismiss
 * flag carries the verdict back to the sheet. Work that must wait until the sheet has closed is
 * left in the row's did-dismiss handler.
 */
#include "CorvelUI/ContextActions/InterfaceActions.h"

#include "CorvelUI/ContextActions/ContextActionsConfiguration.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"

namespace corvel {

_UIInterfaceActionExtendedStorage& extendedStorage(UIInterfaceAction& action) {
    return action.slot<_UIInterfaceActionExtendedStorage>();
}

const CustomActionHandler& customHandler(UIInterfaceAction& action) {
    return extendedStorage(action)._customHandler;
}

void setCustomHandler(UIInterfaceAction& action, CustomActionHandler handler) {
    extendedStorage(action)._customHandler = std::move(handler);
}

const Block& didDismissHandler(UIInterfaceAction& action) {
    return extendedStorage(action)._didDismissHandler;
}

void setDidDismissHandler(UIInterfaceAction& action, Block handler) {
    extendedStorage(action)._didDismissHandler = std::move(handler);
}

Ref<UIInterfaceAction> makeInterfaceAction(std::string title, Ref<UIImage> image, UIInterfaceActionType type,
                                           Ref<ContextActionsConfiguration> configuration,
                                           ContextActionHandler handler) {
    const Ref<UIInterfaceAction> action = UIInterfaceAction::actionWithTitle(
        std::move(title), type, [handler = std::move(handler)](UIInterfaceAction& chosen, bool* dismiss) {
            // With DismissAction::none() this is false and the stored did-dismiss handler stays as
            // it was; the other two results close the sheet.
            const bool closes = perform(chosen, handler(chosen));
            // The flag is optional. Without it the verdict is dropped, but perform has already
            // stored its handler.
            if (dismiss)
                *dismiss = closes;
        });
    // Kept for perform, which finds the source of a Present result here.
    extendedStorage(*action)._configuration = std::move(configuration);
    action->setTitleAlignment(UIInterfaceActionTitleAlignment::leading);
    action->_setTitleTextColor(Theme::tintColor());
    action->_setImageTintColor(Theme::tintColor());
    // A missing image goes through the same call, so the row still gets its blank canvas.
    setImage(*action, std::move(image));
    return action;
}

Ref<UIInterfaceAction> makeInterfaceAction(std::string title, Ref<UIImage> image,
                                           Ref<ContextActionsConfiguration> configuration,
                                           ContextActionHandler handler) {
    return makeInterfaceAction(std::move(title), std::move(image), UIInterfaceActionType::default_,
                               std::move(configuration), std::move(handler));
}

Ref<UIInterfaceAction> makeInterfaceAction(Ref<UIViewController> viewController,
                                           Ref<ContextActionsConfiguration> configuration,
                                           ContextActionHandler handler) {
    const Ref<UIInterfaceAction> action =
        UIInterfaceAction::actionWithCustomContentViewController(std::move(viewController));
    extendedStorage(*action)._configuration = std::move(configuration);
    setCustomHandler(*action, [handler = std::move(handler),
                               row = weak(action.get())](UIInterfaceAction& chosen, bool* dismiss) {
        const DismissAction result = handler(chosen);
        // If the row went away while its handler ran, nothing is stored and the flag is set to
        // false. The locked reference lasts to the end of this statement, so the row outlives
        // perform.
        const bool closes = row.lock() ? perform(chosen, result) : false;
        if (dismiss)
            *dismiss = closes;
    });
    return action;
}

void setImage(UIInterfaceAction& action, Ref<UIImage> image) {
    if (!image)
        image = UIImage::render(emptyTrailingImageSize, 0, [](CGContext&) {});
    // Negative for a low image, which extends the rectangle beyond it: a height of 32 gives 16 -
    // 28 = -12 at top and bottom, so 32 + 24 = 56. A height of 80 gives 12 and trims it to 56.
    const CGFloat inset = image->size().height / 2 - trailingImageAlignmentHeight / 2;
    action.setTrailingImage(image->withAlignmentRectInsets({inset, 0, inset, 0}));
}

bool perform(UIInterfaceAction& action, DismissAction dismissAction) {
    if (auto* dismiss = std::get_if<DismissAction::Dismiss>(&dismissAction.value)) {
        // Always a handler, so that whoever reads it learns that the row closes the sheet.
        setDidDismissHandler(action, [completion = std::move(dismiss->completion)] {
            if (completion)
                completion();
        });
        return true;
    }
    if (auto* present = std::get_if<DismissAction::Present>(&dismissAction.value)) {
        // Copied out of the storage so that the handler below holds the configuration itself and
        // does not have to go back to the row for it.
        const Ref<ContextActionsConfiguration> configuration = extendedStorage(action)._configuration;
        if (!configuration)
            return true;
        setDidDismissHandler(action, [configuration, controller = std::move(present->viewController)] {
            // The source is read now, after the sheet has gone; a configuration that never got one shows
            // nothing rather than stopping.
            if (configuration->hasPresentationSource())
                configuration->presentationSource().present(controller);
        });
        return true;
    }
    return false;
}

} // namespace corvel
