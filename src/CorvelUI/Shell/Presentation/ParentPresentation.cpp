/*
 * Steps from a presentation to its presenter's own presentation controller and asks that for the
 * active one, giving null as soon as a step finds nothing.
 */
#include "CorvelUI/Shell/Presentation/ParentPresentation.h"

#include "Platform/UI/Controllers/UIViewController.h"

namespace corvel {

UIPresentationController* parentPresentationController(const UIPresentationController& controller) {
    UIViewController* presenting = controller.presentingViewController();
    UIPresentationController* parent = presenting ? presenting->presentationController() : nullptr;
    return parent ? parent->_activePresentationController() : nullptr;
}

} // namespace corvel
