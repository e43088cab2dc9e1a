#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Constraints/NSLayoutConstraint.h"
#include "Platform/UI/Views/UIView.h"

#include <optional>

namespace corvel {

/// The frame that the view would have without its transform. Setting it also moves the bounds' origin to 0.
CGRect untransformedFrame(const UIView& view);
void setUntransformedFrame(UIView& view, CGRect frame);

/// Shows `hairline` in `host` at `frame`, making it in `color` the first time. Without a frame it leaves
/// `host`, and is kept for when it shows again.
void placeHairline(UIView& host, Ref<UIView>& hairline, std::optional<CGRect> frame, UIColor color);

/// Sets the priority and hands the constraint back, for use in a list of constraints.
Ref<NSLayoutConstraint> withPriority(Ref<NSLayoutConstraint> constraint, UILayoutPriority priority);

/// For debugging: covers a view or a layout guide with a see-through box. A view holds one box at most, for
/// itself, its guides and its subviews together.
void visualizeLayout(LayoutItem& item, UIColor color);

} // namespace corvel
