#pragma once

#include "Platform/UI/Collections/UICollectionReusableView.h"

namespace platform {

/// The view of one item. What it shows goes in `contentView`; the selected background shows behind it while
/// the cell is highlighted or selected.
class UICollectionViewCell : public UICollectionReusableView {
public:
    explicit UICollectionViewCell(CGRect frame = {}) : UICollectionReusableView(frame) {}

    /// Where what the cell shows goes.
    virtual UIView& contentView() const { return *contentView_; }

    UIView* backgroundView() const { return backgroundView_.get(); }
    void setBackgroundView(Ref<UIView> view);
    UIView* selectedBackgroundView() const { return selectedBackgroundView_.get(); }
    void setSelectedBackgroundView(Ref<UIView> view);

    bool isSelected() const { return isSelected_; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return isHighlighted_; }
    virtual void setHighlighted(bool highlighted);

    bool isEditing() const { return isEditing_; }
    virtual void setEditing(bool editing);

    void prepareForReuse() override;

protected:
    void init() override;
    void layoutSubviews() override;

private:
    void updateSelectedBackground();

    Ref<UIView> contentView_;
    Ref<UIView> backgroundView_;
    Ref<UIView> selectedBackgroundView_;
    bool isSelected_ = false;
    bool isHighlighted_ = false;
    bool isEditing_ = false;
};

} // namespace platform
