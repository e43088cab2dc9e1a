/*
 * Stretches the hosted view over the cell and places the hairline on each layout pass.
 */
#include "CorvelUI/Corvel/Screen/CorvelLyricsCell.h"

#include "CorvelUI/Utilities/Geometry/Rounding.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"
#include "CorvelUI/Utilities/Views/LayoutInsets.h"
#include "CorvelUI/Utilities/Views/ViewLayout.h"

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
    // A view has one superview, so another cell may have taken this one since; only its present
    // host may set its frame.
    if (lyricsView_ && lyricsView_->superview() == this)
        lyricsView_->setFrame(bounds());
    layOutBottomHairline();
}

void CorvelLyricsCell::layOutBottomHairline() {
    // An empty frame tells placeHairline that no line is to show.
    std::optional<CGRect> frame;
    if (isBottomHairlineVisible_) {
        const UIEdgeInsets insets = sorvane_inheritedLayoutInsets(*this);
        const CGFloat height = 1 / safeDisplayScale(traitCollection());
        const CGRect bounds = this->bounds();
        // At scale 2, a cell of 400 by 90 with side insets of 20 gets a line at x 20, y 89.5, 360
        // wide and 0.5 high.
        frame = {insets.left, bounds.maxY() - height, bounds.width() - (insets.left + insets.right), height};
    }
    placeHairline(*this, bottomHairlineView_, frame, Theme::hairlineColor());
}

} // namespace corvel
