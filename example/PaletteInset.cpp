/*
 * Finds the tab container among a tab's ancestors and turns the palette height it reports into a
 * bottom content inset, observing the container so that a change brings another layout pass.
 */
#include "PaletteInset.h"

#include "CorvelUI/Shell/SorvaneTabController.h"

namespace example {
namespace {

corvel::SorvaneTabController* tabContainerOf(const UIViewController& tab) {
    for (UIViewController* parent = tab.parentViewController(); parent;
         parent = parent->parentViewController())
        if (auto* container = dynamic_cast<corvel::SorvaneTabController*>(parent))
            return container;
    return nullptr;
}

} // namespace

CGFloat PaletteInset::of(const UIViewController& tab) {
    const corvel::SorvaneTabController* container = tabContainerOf(tab);
    return container ? container->bottomInsetForPalette() : 0;
}

void PaletteInset::apply(UIViewController& tab, UIScrollView& view) {
    corvel::SorvaneTabController* container = tabContainerOf(tab);
    // Layout calls this repeatedly, so the observation is made once, as soon as a container is
    // found.
    if (container && !paletteChanges_)
        paletteChanges_ = container->observeKey("paletteVisible", [tab = weak(&tab)] {
            if (const Ref<UIViewController> controller = tab.lock(); controller && controller->isViewLoaded())
                controller->view()->setNeedsLayout();
        });
    UIEdgeInsets insets = view.contentInset();
    insets.bottom = container ? container->bottomInsetForPalette() : 0;
    // Written only when it differs, so that a layout pass with nothing new leaves the scroll view
    // alone.
    if (insets != view.contentInset())
        view.setContentInset(insets);
}

} // namespace example
