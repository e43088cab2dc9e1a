/*
 * Picks a swipe action's colour, a set one before the style's, and runs its handler.
 */
#include "Platform/UI/Collections/UISwipeAction.h"

namespace platform {

UIColor UISwipeAction::backgroundColor() const {
    if (backgroundColor_)
        return *backgroundColor_;
    return style_ == UISwipeActionStyle::destructive ? UIColor::systemRed() : UIColor::systemGray();
}

void UISwipeAction::perform(UIView& sourceView) {
    // Keeps the action alive if the handler drops the last other reference.
    const Ref<UISwipeAction> keepAlive = retained(this);
    if (handler_)
        handler_(*this, sourceView);
}

} // namespace platform
