#include "Platform/Foundation/KeyValueObserving.h"

#include <mutex>

namespace platform {
namespace {

/// Walks `keyPath` from `root`, showing `visit` each object and its key, and returns the value at the end.
template <class Owner, class Visit>
std::any walk(Owner& root, std::string_view keyPath, Visit visit) {
    Ref<Owner> object = retained(&root);
    while (object) {
        const size_t dot = keyPath.find('.');
        const std::string_view key = keyPath.substr(0, dot);
        visit(*object, key);
        std::any value = object->valueForKey(key);
        if (dot == std::string_view::npos)
            return value;
        const auto* next = std::any_cast<Ref<Object>>(&value);
        object = next ? *next : nullptr;
        keyPath.remove_prefix(dot + 1);
    }
    return {};
}

class PathObservation : public Object {
public:
    PathObservation(Object& root, std::string keyPath, KeyValueObservingOptions options,
                    std::function<void(const KeyValueChange&)> handler)
        : root_(weak(&root)), keyPath_(std::move(keyPath)), options_(options), handler_(std::move(handler)) {}

protected:
    void init() override {
        const KeyValueChange change = follow(Links::all);
        if (contains(options_, KeyValueObservingOptions::initial))
            handler_(change);
    }

private:
    enum class Links { all, belowRoot };

    void reportChange() {
        // Objects further down the path can outlive the root, and then they are no longer on it.
        if (const Ref<Object> root = root_.lock())
            handler_(follow(Links::belowRoot));
    }

    /// Subscribes along the path as it is now. The root's link stays, which keeps observers in their order.
    KeyValueChange follow(Links links) {
        const Ref<Object> root = root_.lock();
        if (!root)
            return {};
        const Block report = weakly(this, &PathObservation::reportChange);
        std::vector<Subscription> lowerLinks;
        bool isRoot = true;
        const std::lock_guard lock(mutex_);
        const std::any value = walk(*root, keyPath_, [&](Object& object, std::string_view key) {
            if (!std::exchange(isRoot, false))
                lowerLinks.push_back(object.observeKey(std::string(key), report));
            else if (links == Links::all)
                rootLink_ = object.observeKey(std::string(key), report);
        });
        lowerLinks_ = std::move(lowerLinks);

        KeyValueChange change;
        if (contains(options_, KeyValueObservingOptions::new_))
            change.newValue = value;
        if (contains(options_, KeyValueObservingOptions::old))
            change.oldValue = std::exchange(lastValue_, value);
        return change;
    }

    const WeakRef<Object> root_;
    const std::string keyPath_;
    const KeyValueObservingOptions options_;
    const std::function<void(const KeyValueChange&)> handler_;

    std::recursive_mutex mutex_;
    Subscription rootLink_;
    std::vector<Subscription> lowerLinks_;
    std::any lastValue_;
};

} // namespace

Subscription observeKeyPath(Object& object, std::string keyPath, KeyValueObservingOptions options,
                            std::function<void(const KeyValueChange&)> handler) {
    // The token is the observation's only owner.
    return Subscription(
        [observation = make<PathObservation>(object, std::move(keyPath), options, std::move(handler))] {});
}

} // namespace platform
