#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Controllers/UIViewController.h"

namespace corvel {

// The controller's restoration settings, for screens that are restored only on phones: on any other device
// the setters do nothing.
std::optional<std::string> sorvaneRestorationIdentifier(const UIViewController& controller);
void setSorvaneRestorationIdentifier(UIViewController& controller, std::optional<std::string> identifier);
UIViewController::RestorationClass sorvaneRestorationClass(const UIViewController& controller);
void setSorvaneRestorationClass(UIViewController& controller, UIViewController::RestorationClass factory);

/// Whether `ancestor` contains the controller, at any depth. No controller is its own descendant.
bool isDescendantOf(const UIViewController& controller, const UIViewController& ancestor);

} // namespace corvel
