#pragma once

#include "Platform/Foundation/Subscription.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace platform {

template <class T>
using Ref = std::shared_ptr<T>;
template <class T>
using WeakRef = std::weak_ptr<T>;

/// A piece of work.
using Block = std::function<void()>;

template <class T, class... Args>
Ref<T> make(Args&&... args);

/// The base of everything that has identity. Objects are made by `make`, never on the stack.
///
/// A constructor only sets fields. `init()` follows it, and there virtual calls and references to the
/// object itself work; an override calls its base first.
class Object : public std::enable_shared_from_this<Object> {
public:
    /// A class that sets this is destroyed on the main thread, whichever thread lets go of it last.
    static constexpr bool isReleasedOnMainThread = false;

    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The object's class, without its namespace.
    std::string className() const;

    /// The value of an observable property, or nothing. Object values are given as `Ref<Object>`, which is
    /// what lets a key path continue through them.
    virtual std::any valueForKey(std::string_view key) const;

    /// Calls `handler` on the changing thread after each change of `key`. For dotted paths and for the
    /// values themselves, see `observeKeyPath`.
    Subscription observeKey(std::string key, Block handler);

    /// State that an extension keeps on this object: one value of each type, made on first use and destroyed
    /// with the object. Not thread-safe.
    template <class State>
    State& slot() {
        if (State* existing = findSlot<State>())
            return *existing;
        const auto state = std::make_shared<State>();
        slots_.emplace_back(typeid(State), state);
        return *state;
    }

    template <class State>
    State* findSlot() const {
        return static_cast<State*>(findSlot(typeid(State)));
    }

    /// How many objects exist, for finding leaks.
    static long liveCount();

protected:
    virtual void init() {}

    /// Tells the observers of `key`. Setters of observable properties call it once the value is stored.
    void didChange(std::string_view key);

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);
    struct KeyObservers;

    static void destroyOnMainThread(Object* object);
    void* findSlot(std::type_index type) const;

    std::unique_ptr<KeyObservers> keyObservers_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> slots_;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> object;
    if constexpr (T::isReleasedOnMainThread)
        object = Ref<T>(new T(std::forward<Args>(args)...), &Object::destroyOnMainThread);
    else
        object = Ref<T>(new T(std::forward<Args>(args)...));
    static_cast<Object&>(*object).init();
    return object;
}

/// An owning reference to `object`; none if it is null or already being destroyed.
template <class T>
Ref<T> retained(T* object) {
    const auto owner = object ? object->weak_from_this().lock() : nullptr;
    return owner ? Ref<T>(owner, object) : nullptr;
}

template <class T>
WeakRef<T> weak(T* object) {
    return retained(object);
}

/// A closure that does not keep `object` alive and does nothing (or answers zero) once it has gone.
/// `function` is a member function, or takes the object as its first argument; either may leave out all of
/// the closure's own arguments.
template <class T, class Function>
auto weakly(T* object, Function function) {
    return [reference = weak(object), function = std::move(function)]<class... Args>(Args&&... args) {
        const auto call = [&](T& self) {
            if constexpr (std::is_invocable_v<const Function&, T&, Args...>)
                return std::invoke(function, self, std::forward<Args>(args)...);
            else
                return std::invoke(function, self);
        };
        const Ref<T> self = reference.lock();
        return self ? call(*self) : decltype(call(*self))();
    };
}

} // namespace platform
