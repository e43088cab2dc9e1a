#include "Platform/UI/Controls/UIVisualEffectView.h"

namespace platform {

void UIVisualEffectView::init() {
    UIView::init();
    contentView_->setAutoresizingMask(UIViewAutoresizing::flexibleSize);
    addSubview(contentView_);
    // For Reduce Transparency.
    deviceChanges_ = DeviceProfile::observe(weakly(this, &UIVisualEffectView::applyEffect));
    performWithoutAnimation([this] { applyEffect(); });
}

void UIVisualEffectView::setEffect(Ref<UIVisualEffect> effect) {
    effect_ = std::move(effect);
    applyEffect();
}

void UIVisualEffectView::applyEffect() {
    layer().setBackdrop(effect_ ? effect_->effectSettings().backdrop() : Backdrop());
}

} // namespace platform
