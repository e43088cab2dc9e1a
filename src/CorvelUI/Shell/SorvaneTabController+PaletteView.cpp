/*
 * Stacks a content view on a material and, at each layout, gives the material the full bounds and
 * the content the bounds less the insets.
 */
#include "CorvelUI/Shell/SorvaneTabController.h"

namespace corvel {

void SorvaneTabController::PaletteVisualEffectView::init() {
    UIView::init();
    setClipsToBounds(true);
    addSubview(backgroundView_);
    addSubview(contentView_);
}

void SorvaneTabController::PaletteVisualEffectView::setContentInsets(UIEdgeInsets insets) {
    contentInsets_ = insets;
    // New insets take effect at the next layout.
    setNeedsLayout();
}

void SorvaneTabController::PaletteVisualEffectView::layoutSubviews() {
    UIView::layoutSubviews();
    backgroundView_->setFrame(bounds());
    contentView_->setFrame(bounds().inset(contentInsets_));
}

} // namespace corvel
