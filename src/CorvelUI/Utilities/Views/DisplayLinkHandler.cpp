/*
 * The callback lives in a slot of the link, where the link's action looks it up on each frame.
 */
#include "CorvelUI/Utilities/Views/DisplayLinkHandler.h"

namespace corvel {
namespace {

struct DisplayLinkHandling {
    DisplayLinkHandler handler;
};

} // namespace

Ref<CADisplayLink> makeDisplayLink(DisplayLinkHandler handler) {
    const auto link = make<CADisplayLink>(
        [](CADisplayLink& sender) { sender.slot<DisplayLinkHandling>().handler(sender); });
    // Filling the slot after construction is early enough, as the link does not fire until it is
    // on a run loop.
    link->slot<DisplayLinkHandling>().handler = std::move(handler);
    return link;
}

DisplayLinkHandler displayLinkHandler(const CADisplayLink& link) {
    const auto* handling = link.findSlot<DisplayLinkHandling>();
    return handling ? handling->handler : nullptr;
}

} // namespace corvel
