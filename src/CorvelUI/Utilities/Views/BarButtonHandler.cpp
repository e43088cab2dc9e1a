/*
 * The handler sits in a slot on the bar button item, and a single target reads it back from there
 * on each tap. The three factories differ only in how they build the item; `handled` does the
 * rest, and `barButtonHandler` looks in the same slot.
 */
#include "CorvelUI/Utilities/Views/BarButtonHandler.h"

#include "Platform/Foundation/Log.h"

namespace corvel {
namespace {

struct BarButtonHandling {
    BarButtonHandler handler;
};

Ref<UIBarButtonItem> handled(Ref<UIBarButtonItem> item, BarButtonHandler handler) {
    if (!handler)
        fatalError("A bar button item needs a handler.");
    item->slot<BarButtonHandling>().handler = std::move(handler);
    // The target reaches the handler through its sender and captures nothing, so it adds no
    // reference back to the item. Detaching keeps it registered once the temporary subscription is
    // gone.
    item->addTarget([](UIBarButtonItem& sender) { sender.slot<BarButtonHandling>().handler(sender); })
        .detach();
    return item;
}

} // namespace

Ref<UIBarButtonItem> makeBarButtonItem(UIBarButtonSystemItem systemItem, BarButtonHandler handler) {
    return handled(make<UIBarButtonItem>(systemItem), std::move(handler));
}

Ref<UIBarButtonItem> makeBarButtonItem(Ref<UIImage> image, UIBarButtonItemStyle style,
                                       BarButtonHandler handler) {
    return handled(make<UIBarButtonItem>(std::move(image), style), std::move(handler));
}

Ref<UIBarButtonItem> makeBarButtonItem(std::optional<std::string> title, UIBarButtonItemStyle style,
                                       BarButtonHandler handler) {
    return handled(make<UIBarButtonItem>(std::move(title), style), std::move(handler));
}

BarButtonHandler barButtonHandler(const UIBarButtonItem& item) {
    // A plain look-up, which creates no slot in an item that has none.
    const auto* handling = item.findSlot<BarButtonHandling>();
    return handling ? handling->handler : nullptr;
}

} // namespace corvel
