#include "CorvelUI/Corvel/Screen/CorvelControlsHeader.h"

namespace corvel {

CorvelControlsHeader::CorvelControlsHeader(CGRect frame) : UICollectionReusableView(frame) {}

CorvelControlsHeader::CorvelControlsHeader(const NSCoder&) : CorvelControlsHeader(CGRect{}) {}

void CorvelControlsHeader::setControlsView(Ref<UIView> view) {
    controlsView_ = std::move(view);
    // The controls fade parts of themselves; drawn one by one they need no offscreen group.
    controlsView_->layer().setAllowsGroupOpacity(false);
    addSubview(controlsView_);
    setNeedsLayout();
}

void CorvelControlsHeader::layoutSubviews() {
    UICollectionReusableView::layoutSubviews();
    if (controlsView_ && controlsView_->superview() == this)
        controlsView_->setFrame(bounds());
}

} // namespace corvel
