/*
 * Copies the background colour out of the layout's attributes whenever they are applied.
 */
#include "CorvelUI/Corvel/Screen/CorvelCollectionViewSecondaryBackground.h"

#include "CorvelUI/Corvel/Screen/CorvelSecondaryBackgroundAttributes.h"

namespace corvel {

void CorvelCollectionViewSecondaryBackground::applyLayoutAttributes(
    const UICollectionViewLayoutAttributes& attributes) {
    UICollectionReusableView::applyLayoutAttributes(attributes);
    const auto* secondary = dynamic_cast<const CorvelSecondaryBackgroundAttributes*>(&attributes);
    // Setting clear in the other case keeps a recycled view from showing its earlier colour.
    setBackgroundColor(secondary ? secondary->backgroundColor : UIColor::clear());
}

} // namespace corvel
