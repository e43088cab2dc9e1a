/*
 * Lets the restoration setters through only on a phone, and climbs the chain of parents to tell
 * containment.
 */
#include "CorvelUI/Utilities/Views/ViewControllers.h"

#include "Platform/UI/Application/UIDevice.h"

namespace corvel {
namespace {

// Asks the device and not a controller's traits, so the answer does not depend on which controller
// is being set.
bool restoresState() {
    return UIDevice::current().userInterfaceIdiom() == UIUserInterfaceIdiom::phone;
}

} // namespace

std::optional<std::string> sorvaneRestorationIdentifier(const UIViewController& controller) {
    return controller.restorationIdentifier();
}

void setSorvaneRestorationIdentifier(UIViewController& controller, std::optional<std::string> identifier) {
    if (restoresState())
        controller.setRestorationIdentifier(std::move(identifier));
}

UIViewController::RestorationClass sorvaneRestorationClass(const UIViewController& controller) {
    return controller.restorationClass();
}

void setSorvaneRestorationClass(UIViewController& controller, UIViewController::RestorationClass factory) {
    if (restoresState())
        controller.setRestorationClass(std::move(factory));
}

// The search starts at the parent, which keeps a controller from matching itself, and ends with
// false at a controller that has none.
bool isDescendantOf(const UIViewController& controller, const UIViewController& ancestor) {
    const UIViewController* parent = controller.parentViewController();
    return parent && (parent == &ancestor || isDescendantOf(*parent, ancestor));
}

} // namespace corvel
