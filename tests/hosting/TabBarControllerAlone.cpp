// The root container, made and driven with its header alone: what its accessors return is whole there.
#include "CorvelUI/Shell/TabBarController.h"

namespace {

using namespace corvel;

[[maybe_unused]] void openTheCard(TabBarController& tabs) {
    tabs.miniPlayerViewController()->view()->setHidden(false);
    if (const Ref<CorvelViewController> card = tabs.corvelViewController())
        card->view()->setNeedsLayout();
    tabs.presentCorvel(true);
}

} // namespace
