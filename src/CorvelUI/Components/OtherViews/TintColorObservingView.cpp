/*
 * Hands the new tint to the owner's callback once the base class is done.
 */
#include "CorvelUI/Components/OtherViews/TintColorObservingView.h"

namespace corvel {

void TintColorObservingView::tintColorDidChange() {
    UIView::tintColorDidChange();
    if (const auto callback = tintColorDidChangeCallback)
        callback(tintColor());
}

} // namespace corvel
