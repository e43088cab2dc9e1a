/*
 * Implements what objects share: the live count, class names, key observation, typed slots and
 * deletion on the main thread. A setter reaches its observers through `didChange`, which runs the
 * object's list, and each stored closure there picks out its own key.
 */
#include "Platform/Foundation/Object.h"

#include "Platform/Foundation/HandlerList.h"
#include "Platform/Foundation/RunLoop.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace platform {
namespace {

constinit std::atomic<long> objectCount = 0;

// Guards only the lazy creation of each object's list, so one serves them all.
constinit std::mutex keyObserversMutex;

} // namespace

struct Object::KeyObservers : HandlerList<std::string_view> {};

Object::Object() {
    objectCount.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object() {
    objectCount.fetch_sub(1, std::memory_order_relaxed);
}

long Object::liveCount() {
    return objectCount;
}

std::string Object::className() const {
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled ? demangled.get() : typeid(*this).name();
    // Looks only before the first '<', so "platform::Box<platform::Item>" gives
    // "Box<platform::Item>" and not "Item>".
    const size_t separator = name.rfind("::", name.find('<'));
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

std::any Object::valueForKey(std::string_view) const {
    return {};
}

Subscription Object::observeKey(std::string key, Block handler) {
    const std::lock_guard lock(keyObserversMutex);
    if (!keyObservers_)
        keyObservers_ = std::make_unique<KeyObservers>();
    // One list serves all keys of the object, so each change runs every closure and this
    // comparison filters them.
    return keyObservers_->add([key = std::move(key), handler = std::move(handler)](std::string_view changed) {
        if (changed == key)
            handler();
    });
}

void Object::didChange(std::string_view key) {
    std::unique_lock lock(keyObserversMutex);
    const KeyObservers* observers = keyObservers_.get();
    // Released before the handlers run, since one that calls `observeKey` takes the same mutex.
    lock.unlock();
    if (observers) {
        // A handler may drop the last outside reference, and the list being run belongs to this
        // object.
        const Ref<Object> keepAlive = retained(this);
        (*observers)(key);
    }
}

void Object::destroyOnMainThread(Object* object) {
    if (isMainThread())
        delete object;
    else
        RunLoop::main().post([object] { delete object; });
}

void* Object::findSlot(std::type_index type) const {
    for (const auto& [slotType, state] : slots_) {
        if (slotType == type)
            return state.get();
    }
    return nullptr;
}

} // namespace platform
