#pragma once

#include "Platform/UI/Collections/UICollectionViewLayoutAttributes.h"
#include "Platform/UI/Views/UIView.h"

namespace platform {

class UICollectionView;

/// A view that a collection view shows for one of its elements and keeps for reuse once the element leaves
/// the screen.
class UICollectionReusableView : public UIView {
public:
    explicit UICollectionReusableView(CGRect frame = {}) : UIView(frame) {}

    const std::string& reuseIdentifier() const { return reuseIdentifier_; }

    /// The view that shows this one; none while it waits for reuse.
    UICollectionView* _collectionView() const { return collectionView_; }

    /// Before it is handed out again.
    virtual void prepareForReuse() {}

    /// The attributes it was last given.
    const Ref<UICollectionViewLayoutAttributes>& _layoutAttributes() const { return attributes_; }

    /// Takes what the view shows of its attributes, beyond the frame and alpha that its collection view sets.
    virtual void applyLayoutAttributes(const UICollectionViewLayoutAttributes&) {}

private:
    friend class UICollectionView;
    friend class UICollectionViewLayout;

    std::string reuseIdentifier_;
    UICollectionView* collectionView_ = nullptr;
    Ref<UICollectionViewLayoutAttributes> attributes_;
};

} // namespace platform
