#pragma once

#include "Platform/Foundation/Object.h"

#include <atomic>
#include <mutex>

namespace platform {

class DispatchQueue;
class HVNPlayerRequest;
class HVNPlayerResponse;
class MPRequestResponseController;

class MPRequestResponseControllerDelegate {
public:
    virtual ~MPRequestResponseControllerDelegate() = default;

    /// A new response has loaded, and `replacement` makes it the controller's. Called off the main thread,
    /// once for each response and in their order. `replacement` may be run later, on any thread.
    virtual void controllerDefersResponseReplacement(MPRequestResponseController& controller,
                                                     Block replacement) = 0;
};

/// Keeps a response to a request up to date for as long as automatic loading is on. Changes made in one turn
/// of the run loop come as one response. Main thread only, but for `response`.
class MPRequestResponseController : public Object {
public:
    static constexpr bool isReleasedOnMainThread = true;

    const Ref<HVNPlayerRequest>& request() const { return request_; }
    void setRequest(Ref<HVNPlayerRequest> request);

    /// Without one, responses replace each other as they come.
    void setDelegate(WeakRef<MPRequestResponseControllerDelegate> delegate) {
        delegate_ = std::move(delegate);
    }

    /// None until the first has been let in.
    Ref<HVNPlayerResponse> response() const;

    /// May come before the request or its path. Not counted: one `end` undoes any number of these.
    void beginAutomaticResponseLoading();

    /// Drops what is on its way, and keeps the last response.
    void endAutomaticResponseLoading();

    /// Loads anew in a later turn of the run loop, never from within the call.
    void setNeedsReload();

    /// As `setNeedsReload`, and also drops the responses that are on their way.
    void setNeedsReloadForSignificantRequestChange();

protected:
    void init() override;

private:
    /// Responses are numbered as they are made, so that a late one cannot replace a newer one.
    using Serial = unsigned long;

    void reload();
    void deliver(Ref<HVNPlayerResponse> response, Serial serial);
    void replaceResponse(Ref<HVNPlayerResponse> response, Serial serial);
    void dropPendingResponses();

    Ref<HVNPlayerRequest> request_;
    WeakRef<MPRequestResponseControllerDelegate> delegate_;
    Ref<DispatchQueue> deliveryQueue_;
    Subscription playerObservation_;
    bool isLoadingAutomatically_ = false;
    bool isReloadScheduled_ = false;
    Serial lastMade_ = 0;
    std::atomic<Serial> lastDropped_ = 0;

    mutable std::mutex mutex_;
    Ref<HVNPlayerResponse> response_;
    Serial lastInstalled_ = 0;
};

} // namespace platform
