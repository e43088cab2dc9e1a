/*
 * Swaps one party's share of a scroll view's insets by taking off its old amount and adding its
 * new one, so the old amount passed in must be exactly what that party added last.
 */
#include "CorvelUI/Utilities/Views/ScrollInsets.h"

namespace corvel {

void applyScrollIndicatorInsetAdditions(UIScrollView& scrollView, UIEdgeInsets oldInsets,
                                        UIEdgeInsets newInsets) {
    if (oldInsets != newInsets)
        scrollView.setScrollIndicatorInsets(scrollView.scrollIndicatorInsets() - oldInsets + newInsets);
}

void applyContentInsetAdditions(UIScrollView& scrollView, UIEdgeInsets oldInsets, UIEdgeInsets newInsets,
                                std::optional<bool> animated) {
    if (oldInsets == newInsets)
        return;
    // Left on, the scroll view would move the offset too, and the change would count twice.
    const bool adjustedOffset = scrollView._isAutomaticContentOffsetAdjustmentEnabled();
    scrollView._setAutomaticContentOffsetAdjustmentEnabled(false);

    scrollView.setContentInset(scrollView.contentInset() - oldInsets + newInsets);
    // When the top inset goes from 20 to 50, an offset of -20 becomes -50: content that rested
    // below the old inset now rests below the new one.
    const CGPoint offset = scrollView.contentOffset() + CGPoint{0, oldInsets.top - newInsets.top};
    if (animated.has_value())
        scrollView.setContentOffsetAnimated(offset, *animated);
    else
        scrollView.setContentOffset(offset);

    // Puts back the setting as it was found, which may have been off.
    scrollView._setAutomaticContentOffsetAdjustmentEnabled(adjustedOffset);
}

} // namespace corvel
