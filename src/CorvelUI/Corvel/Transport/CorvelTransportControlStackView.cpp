/*
 * Widens the row's hit area to whatever its arranged subviews accept, asking each in its own
 * coordinates once the row itself has missed.
 */
#include "CorvelUI/Corvel/Transport/CorvelTransportControlStackView.h"

namespace corvel {

bool CorvelTransportControlStackView::pointInside(CGPoint point) const {
    if (UIStackView::pointInside(point))
        return true;
    return std::ranges::any_of(arrangedSubviews(), [&](const Ref<UIView>& subview) {
        return subview->pointInside(subview->convertPointFromView(point, this));
    });
}

} // namespace corvel
