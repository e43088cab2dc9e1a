#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Controls/UIBarButtonItem.h"

namespace corvel {

using BarButtonHandler = std::function<void(UIBarButtonItem&)>;

// Each makes an item that owns `handler` and calls it when tapped. An empty handler is a programmer error.
Ref<UIBarButtonItem> makeBarButtonItem(UIBarButtonSystemItem systemItem, BarButtonHandler handler);
Ref<UIBarButtonItem> makeBarButtonItem(Ref<UIImage> image, UIBarButtonItemStyle style,
                                       BarButtonHandler handler);
Ref<UIBarButtonItem> makeBarButtonItem(std::optional<std::string> title, UIBarButtonItemStyle style,
                                       BarButtonHandler handler);

/// Empty for an item that `makeBarButtonItem` did not make.
BarButtonHandler barButtonHandler(const UIBarButtonItem& item);

} // namespace corvel
