#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Scrolling/UIScrollView.h"

namespace corvel {

// Several parties add to a scroll view's insets. Each swaps what it added before for what it adds now, and
// leaves the others' share alone.

void applyScrollIndicatorInsetAdditions(UIScrollView& scrollView, UIEdgeInsets oldInsets,
                                        UIEdgeInsets newInsets);

/// The offset follows the top inset, so that the content keeps its distance from whatever is above it.
void applyContentInsetAdditions(UIScrollView& scrollView, UIEdgeInsets oldInsets, UIEdgeInsets newInsets,
                                std::optional<bool> animated = std::nullopt);

} // namespace corvel
