/*
 * Puts the backdrop of the current effect on the layer, again whenever the effect or the device
 * profile changes, and enters each view in a shared list of weak references, so that being listed
 * keeps no view alive.
 */
#include "Platform/UI/Controls/UIVisualEffectView.h"

#include "Platform/Foundation/NeverDestroyed.h"

namespace platform {
namespace {

std::vector<WeakRef<UIVisualEffectView>>& registry() {
    static NeverDestroyed<std::vector<WeakRef<UIVisualEffectView>>> views;
    return *views;
}

} // namespace

std::vector<Ref<UIVisualEffectView>> UIVisualEffectView::allBackdropViews() {
    // With the expired entries gone, each lock below yields a view.
    std::erase_if(registry(), [](const WeakRef<UIVisualEffectView>& view) { return view.expired(); });
    std::vector<Ref<UIVisualEffectView>> views;
    for (const WeakRef<UIVisualEffectView>& view : registry())
        views.push_back(view.lock());
    return views;
}

void UIVisualEffectView::init() {
    UIView::init();
    // Pruning here too keeps the list from growing when nobody asks for it.
    std::erase_if(registry(), [](const WeakRef<UIVisualEffectView>& view) { return view.expired(); });
    registry().push_back(retained(this));
    contentView_->setAutoresizingMask(UIViewAutoresizing::flexibleSize);
    addSubview(contentView_);
    // For Reduce Transparency.
    deviceChanges_ = DeviceProfile::observe(weakly(this, &UIVisualEffectView::applyEffect));
    // The first effect is no change to be seen, so it must not animate in.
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
