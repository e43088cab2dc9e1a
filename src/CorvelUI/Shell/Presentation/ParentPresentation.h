#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Presentation/UIPresentationController.h"

namespace corvel {

/// The presentation controller that now shows the controller presenting `controller`'s, when that one was
/// itself presented: the presentation that another of the same kind stacks on. None for a presentation
/// from a controller that nobody presented.
UIPresentationController* parentPresentationController(const UIPresentationController& controller);

} // namespace corvel
