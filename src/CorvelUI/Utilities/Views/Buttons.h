#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Controls/UIButton.h"

namespace corvel {

/// Whether the title is wider than the room that the button's bounds leave it.
bool isTitleTruncated(const UIButton& button);

/// Opens a gap between the image and the title, by setting all three insets of the button. In
/// `contentEdgeInsets`, left is the leading side and right the trailing one.
void setImageAndTitleSpacing(UIButton& button, CGFloat spacing, UIEdgeInsets contentEdgeInsets);

} // namespace corvel
