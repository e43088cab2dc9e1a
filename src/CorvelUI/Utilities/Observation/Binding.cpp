/*
 * Makes an observer for each trigger and sends whatever they report to `BindingsManager`, which
 * runs the configuration block. Only the first run starts here directly; later ones come through
 * `setNeedsUpdate`.
 */
#include "CorvelUI/Utilities/Observation/Binding.h"

#include "CorvelUI/Utilities/Dispatch/Dispatch.h"
#include "CorvelUI/Utilities/Observation/BindingsManager.h"
#include "CorvelUI/Utilities/Observation/KeyValueObserver.h"
#include "CorvelUI/Utilities/Observation/NotificationObserver.h"

#include <fmt/format.h>

namespace corvel {
namespace {

std::string classAndAddress(const Object& object) {
    return fmt::format("{}: 0x{:016x}", object.className(), reinterpret_cast<std::uintptr_t>(&object));
}

} // namespace

Binding::Binding(Triggers triggers, Block configurationBlock)
    : unobservedTriggers_(std::move(triggers)), configurationBlock_(std::move(configurationBlock)) {}

void Binding::init() {
    Object::init();
    // The exchange empties the member, so its strong references to the triggers' objects go when
    // the loop ends.
    for (const BindingTrigger& trigger : std::exchange(unobservedTriggers_, {}))
        observers.push_back(makeObserver(trigger));
    // The observers are in place before the first run. The block holds the binding, which
    // therefore lives until that run is over.
    dispatch_to_main_queue([self = retained(this)] { self->configurationBlock_(); });
}

Ref<BindingObserver> Binding::makeObserver(const BindingTrigger& trigger) {
    // The binding owns the observer, so a strong reference back would be a cycle and neither would
    // ever be released.
    const auto handler = weakly(this, &Binding::setNeedsUpdate);
    if (const auto* keyValue = std::get_if<BindingTrigger::KeyValue>(&trigger.source))
        return make<KeyValueObserver>(keyValue->object, keyValue->keyPath, handler);
    const auto& notification = std::get<BindingTrigger::Notification>(trigger.source);
    return make<NotificationObserver>(notification.name, notification.object, handler);
}

void Binding::setNeedsUpdate() {
    BindingsManager::shared().scheduleUpdate(*this);
}

std::string Binding::description() const {
    std::vector<std::string> list;
    for (const auto& observer : observers)
        list.push_back(fmt::format("<{}>", classAndAddress(*observer)));
    return fmt::format("<{} observers=[{}]>", classAndAddress(*this), fmt::join(list, ", "));
}

} // namespace corvel
