#pragma once

#include "CorvelUI/Utilities/Observation/BindingObserver.h"

#include <variant>

namespace corvel {

/// Something that makes a `Binding` run again.
struct BindingTrigger {
    struct KeyValue {
        Ref<Object> object;
        std::string keyPath;
    };
    struct Notification {
        std::string name;
        Ref<Object> object;
    };

    static BindingTrigger keyValue(Ref<Object> object, std::string keyPath) {
        return {KeyValue{std::move(object), std::move(keyPath)}};
    }

    /// From any sender when `object` is null.
    static BindingTrigger notification(std::string name, Ref<Object> object = nullptr) {
        return {Notification{std::move(name), std::move(object)}};
    }

    std::variant<KeyValue, Notification> source;
};

/// Keeps something configured: runs a block on the main thread when it is made, and again whenever one of its
/// triggers fires, until it is released. It does not keep the triggers' objects alive.
///
/// A trigger on the main thread runs the block at once. Triggers on other threads share one later run.
class Binding : public Object {
public:
    static constexpr bool isReleasedOnMainThread = true;

    using Triggers = std::vector<BindingTrigger>;

    Binding(Triggers triggers, Block configurationBlock);

    /// One for each trigger, in their order.
    std::vector<Ref<BindingObserver>> observers;

    void setNeedsUpdate();

    std::string description() const;

protected:
    void init() override;

private:
    friend class BindingsManager;

    Ref<BindingObserver> makeObserver(const BindingTrigger& trigger);

    Triggers unobservedTriggers_;
    const Block configurationBlock_;
};

} // namespace corvel
