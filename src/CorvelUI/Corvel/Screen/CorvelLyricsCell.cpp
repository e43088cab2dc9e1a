#include "CorvelUI/Corvel/Screen/CorvelLyricsCell.h"

#include "CorvelUI/Utilities/Geometry/Rounding.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"
#include "CorvelUI/Utilities/Views/LayoutInsets.h"

namespace corvel {

CorvelLyricsCell::CorvelLyricsCell(CGRect frame) : UICollectionViewCell(frame) {}

CorvelLyricsCell::CorvelLyricsCell(const NSCoder&) : CorvelLyricsCell(CGRect{}) {}

void CorvelLyricsCell::setLyricsView(Ref<UIView> view) {
    lyricsView_ = std::move(view);
    addSubview(lyricsView_);
    setNeedsLayout();
}

void CorvelLyricsCell::layoutSubviews() {
    UICollectionViewCell::layoutSubviews();
    if (lyricsView_ && lyricsView_->superview() == this)
        lyricsView_->setFrame(bounds());
    layOutBottomHairline();
}

void CorvelLyricsCell::layOutBottomHairline() {
    if (!isBottomHairlineVisible_) {
        if (bottomHairlineView_)
            bottomHairlineView_->removeFromSuperview();
        return;
    }
    if (!bottomHairlineView_) {
        bottomHairlineView_ = make<UIView>();
        bottomHairlineView_->setBackgroundColor(Theme::hairlineColor());
    }
    if (bottomHairlineView_->superview() != this)
        addSubview(bottomHairlineView_);
    const UIEdgeInsets insets = sorvane_inheritedLayoutInsets(*this);
    const CGFloat height = 1 / safeDisplayScale(traitCollection());
    const CGRect bounds = this->bounds();
    bottomHairlineView_->setFrame(
        {insets.left, bounds.maxY() - height, bounds.width() - (insets.left + insets.right), height});
}

} // namespace corvel
