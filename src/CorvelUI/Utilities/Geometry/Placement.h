#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Foundation/OptionSet.h"
#include "Platform/Graphics/DeviceProfile.h"

namespace corvel {

/// The size to offer when there is no limit in either direction.
inline constexpr CGSize greatestFiniteMagnitudeSize{greatestFiniteLength, greatestFiniteLength};

enum class LayoutAxis : long { horizontal = 1, vertical = 2, allAxes = horizontal | vertical };
PLATFORM_OPTION_SET(LayoutAxis);

/// `rect` moved to the middle of `bounds` along `axes`, onto the pixel grid of `scale`.
CGRect centeringAlong(CGRect rect, LayoutAxis axes, CGRect bounds, CGFloat scale);

/// The largest rectangle of `rect`'s shape that fits `container`, centred in it. A size with no shape, being
/// zero both ways, stays empty.
CGRect aspectFit(CGRect rect, CGRect container, CGFloat scale);

// Each of these changes nothing unless `direction` is right-to-left.

/// The mirror image of `rect` in a container that starts at x = 0, such as a view's bounds.
CGRect flippedHorizontally(CGRect rect, UIUserInterfaceLayoutDirection direction, CGRect container);
CGRect horizontallyMirrored(CGRect rect, UIUserInterfaceLayoutDirection direction, CGRect container);

/// `x` mirrored about the middle of `container`, wherever that starts.
CGFloat flippedHorizontally(CGFloat x, UIUserInterfaceLayoutDirection direction, CGRect container);

UIEdgeInsets flippedHorizontally(UIEdgeInsets insets, UIUserInterfaceLayoutDirection direction);

} // namespace corvel
