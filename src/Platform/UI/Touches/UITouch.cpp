/*
 * Gives a touch's current and previous positions in a view's coordinates, converting from the
 * stored screen positions on each call.
 */
#include "Platform/UI/Touches/UITouch.h"

#include "Platform/UI/Views/UIView.h"

namespace platform {

CGPoint UITouch::locationInView(const UIView* view) const {
    return view ? view->convertPointFromScreen(location_) : location_;
}

CGPoint UITouch::previousLocationInView(const UIView* view) const {
    return view ? view->convertPointFromScreen(previousLocation_) : previousLocation_;
}

} // namespace platform
