#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Collections/UICollectionView.h"

namespace corvel {

/// The now-playing screen's list. Its content never moves for the device's safe area: the screen insets it
/// itself, the same on every device. Main thread only.
class CorvelCollectionView : public UICollectionView {
public:
    using UICollectionView::UICollectionView;

    /// None, whatever the device and wherever the list stands.
    UIEdgeInsets _safeAreaInsetsForFrame(CGRect, const UIView&) const override { return {}; }

protected:
    void init() override;
};

} // namespace corvel
