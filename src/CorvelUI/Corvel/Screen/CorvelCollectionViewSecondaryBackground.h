#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Collections/UICollectionReusableView.h"

namespace corvel {

/// The one decoration view of the now-playing screen's collection view: it paints everything below the
/// primary rows in the colour that its attributes carry. Made and recycled by the collection view.
class CorvelCollectionViewSecondaryBackground : public UICollectionReusableView {
public:
    using UICollectionReusableView::UICollectionReusableView;

    /// Attributes of another class leave it clear.
    void applyLayoutAttributes(const UICollectionViewLayoutAttributes& attributes) override;
};

} // namespace corvel
