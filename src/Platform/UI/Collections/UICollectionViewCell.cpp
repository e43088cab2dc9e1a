#include "Platform/UI/Collections/UICollectionViewCell.h"

namespace platform {

void UICollectionViewCell::init() {
    UICollectionReusableView::init();
    contentView_ = make<UIView>(bounds());
    contentView_->setAutoresizingMask(UIViewAutoresizing::flexibleSize);
    addSubview(contentView_);
}

void UICollectionViewCell::setBackgroundView(Ref<UIView> view) {
    if (backgroundView_)
        backgroundView_->removeFromSuperview();
    backgroundView_ = std::move(view);
    if (backgroundView_) {
        backgroundView_->setFrame(bounds());
        insertSubview(backgroundView_, 0);
    }
}

void UICollectionViewCell::setSelectedBackgroundView(Ref<UIView> view) {
    if (selectedBackgroundView_)
        selectedBackgroundView_->removeFromSuperview();
    selectedBackgroundView_ = std::move(view);
    if (selectedBackgroundView_) {
        selectedBackgroundView_->setFrame(bounds());
        insertSubviewBelow(selectedBackgroundView_, *contentView_);
    }
    updateSelectedBackground();
}

void UICollectionViewCell::setSelected(bool selected) {
    isSelected_ = selected;
    updateSelectedBackground();
}

void UICollectionViewCell::setHighlighted(bool highlighted) {
    isHighlighted_ = highlighted;
    updateSelectedBackground();
}

void UICollectionViewCell::setEditing(bool editing) {
    if (isEditing_ == editing)
        return;
    isEditing_ = editing;
    setNeedsLayout();
}

void UICollectionViewCell::prepareForReuse() {
    UICollectionReusableView::prepareForReuse();
    setSelected(false);
    setHighlighted(false);
}

void UICollectionViewCell::layoutSubviews() {
    UICollectionReusableView::layoutSubviews();
    contentView_->setFrame(bounds());
    for (UIView* view : {backgroundView_.get(), selectedBackgroundView_.get()})
        if (view)
            view->setFrame(bounds());
}

void UICollectionViewCell::updateSelectedBackground() {
    if (selectedBackgroundView_)
        selectedBackgroundView_->setHidden(!(isSelected_ || isHighlighted_));
}

} // namespace platform
