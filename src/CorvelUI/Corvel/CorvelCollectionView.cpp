/*
 * Turns off the list's automatic content inset adjustment as it initialises.
 */
#include "CorvelUI/Corvel/CorvelCollectionView.h"

namespace corvel {

void CorvelCollectionView::init() {
    UICollectionView::init();
    setContentInsetAdjustmentBehavior(ContentInsetAdjustmentBehavior::never);
}

} // namespace corvel
