#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Media/Support/VTUFloat.h"
#include "Platform/UI/Views/UIView.h"

namespace corvel {

// Content insets that flow down the view tree, so that every screen keeps the same side margins. A window
// gets its own from a rule, and any view may override single edges for itself and all below it. When what a
// view inherits changes, `UIView::sorvane_inheritedLayoutInsetsDidChange` and its controller's
// `sorvane_viewInheritedLayoutInsetsDidChange` run, parents first. Main thread only.

inline constexpr UIEdgeInsets unsetLayoutInsets{VTULayoutSizeNoDimension, VTULayoutSizeNoDimension,
                                                VTULayoutSizeNoDimension, VTULayoutSizeNoDimension};

/// The view's own insets. An edge that is `VTULayoutSizeNoDimension` is left to the superview.
UIEdgeInsets sorvane_layoutInsets(const UIView& view);

/// For a view outside a window, this takes effect at its next move.
void sorvane_setLayoutInsets(UIView& view, UIEdgeInsets insets);

/// The view's own edges where it sets them, and elsewhere what its superview inherits.
UIEdgeInsets sorvane_inheritedLayoutInsets(const UIView& view);

void _sorvane_updateInheritedLayoutInsets(UIView& view);

// MARK: Window rules, for the host to install. A rule lasts for the life of the process, and the one that was
// installed last has the last word.

using LayoutInsetsRule = std::function<UIEdgeInsets(UIView&)>;

/// Every window takes its insets from `rule` when it is made, when it is laid out and when its traits change,
/// and every popover's bubble when it is made.
void sorvane_setWantsLayoutInsetsUsingBlock(LayoutInsetsRule rule);

/// The platform's side margins.
void sorvane_setWantsDefaultLayoutInsets();

/// Side margins of 20, 34 or 52, by the window's width.
void sorvane_setWantsSorvaneLayoutInsets();

} // namespace corvel
