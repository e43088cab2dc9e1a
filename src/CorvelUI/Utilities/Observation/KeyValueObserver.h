#pragma once

#include "CorvelUI/Utilities/Observation/BindingObserver.h"
#include "Platform/Foundation/KeyValueObserving.h"

namespace corvel {

/// Watches one key path of one object, which it does not keep alive. The handler runs on the thread that made
/// the change.
class KeyValueObserver : public BindingObserver {
public:
    /// The handler's type does not take part in deducing `T`, so a lambda will do.
    template <class T>
    using Handler = std::type_identity_t<std::function<void(T& object, const KeyValueChange&)>>;

    template <class T>
    KeyValueObserver(const Ref<T>& object, std::string keyPath, KeyValueObservingOptions options,
                     Handler<T> handler)
        : object_(object), keyPath_(std::move(keyPath)), options_(options),
          handler_([handler = std::move(handler)](Object& changed, const KeyValueChange& change) {
              handler(static_cast<T&>(changed), change);
          }) {}

    /// Changes carry only the new value.
    template <class T>
    KeyValueObserver(const Ref<T>& object, std::string keyPath, Handler<T> handler)
        : KeyValueObserver(object, std::move(keyPath), KeyValueObservingOptions::new_, std::move(handler)) {}

protected:
    void init() override;

private:
    void observeValue(const KeyValueChange& change) const;

    const WeakRef<Object> object_;
    const std::string keyPath_;
    const KeyValueObservingOptions options_;
    const Handler<Object> handler_;
    Subscription registration_;
};

} // namespace corvel
