#pragma once

#include "Platform/Foundation/NSError.h"
#include "Platform/Foundation/Object.h"

#include <optional>

namespace platform {

class HVNPlayer;

/// One thing to ask of a player, as offered by one of its responses. Immutable, and good for any number of
/// uses. It does not keep the player alive.
class HVNPlayerCommandRequest : public Object {
public:
    /// Answers whether the player could do it.
    using Command = std::function<bool(HVNPlayer&)>;

    HVNPlayerCommandRequest(WeakRef<HVNPlayer> player, Command command)
        : player_(std::move(player)), command_(std::move(command)) {}

private:
    friend class HVNPlayerChangeRequest;

    std::optional<NSError> carryOut() const;

    const WeakRef<HVNPlayer> player_;
    const Command command_;
};

/// Sends command requests to their players. Thread-safe.
class HVNPlayerChangeRequest {
public:
    using Completion = std::function<void(const std::optional<NSError>&)>;

    HVNPlayerChangeRequest() = delete;

    /// Returns at once. Requests are carried out in order, and `completion` then runs off the main thread.
    /// An absent request is ignored, and so is its completion.
    static void performRequest(Ref<HVNPlayerCommandRequest> request, Completion completion = nullptr);
};

} // namespace platform
