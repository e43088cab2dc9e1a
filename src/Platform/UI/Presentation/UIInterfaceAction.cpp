/*
 * Builds the two kinds of row through two factories that share one constructor: a titled row gets
 * no content controller, and a custom row gets an empty title.
 */
#include "Platform/UI/Presentation/UIInterfaceAction.h"

namespace platform {

UIInterfaceAction::UIInterfaceAction(std::string title, UIInterfaceActionType type, Handler handler,
                                     Ref<UIViewController> customContentViewController)
    : title_(std::move(title)), type_(type), handler_(std::move(handler)),
      customContentViewController_(std::move(customContentViewController)) {}

Ref<UIInterfaceAction> UIInterfaceAction::actionWithTitle(std::string title, UIInterfaceActionType type,
                                                          Handler handler) {
    return make<UIInterfaceAction>(std::move(title), type, std::move(handler), nullptr);
}

Ref<UIInterfaceAction>
UIInterfaceAction::actionWithCustomContentViewController(Ref<UIViewController> controller) {
    // The null handler becomes an empty std::function, which throws when called, so whoever uses
    // handler() must test it first.
    return make<UIInterfaceAction>("", UIInterfaceActionType::customContent, nullptr, std::move(controller));
}

} // namespace platform
