/*
 * Insets give a frame from the owner's current bounds; other guides report their last solved one.
 */
#include "Platform/UI/Constraints/UILayoutGuide.h"

#include "Platform/UI/Views/UIView.h"

namespace platform {

CGRect UILayoutGuide::layoutFrame() const {
    return owningView_ && insetsInOwner_ ? owningView_->bounds().inset(insetsInOwner_(*owningView_))
                                         : solvedFrame_;
}

} // namespace platform
