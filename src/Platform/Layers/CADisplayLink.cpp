/*
 * Holds weak references to the scheduled links in one shared list, from which fireAll() calls the
 * handlers that are due. Released links stay listed until the next fireAll(), so the other readers
 * skip references that no longer lock. Each link's own timestamp decides when it is due again.
 */
#include "Platform/Layers/CADisplayLink.h"

#include "Platform/Foundation/NeverDestroyed.h"

#include <algorithm>

namespace platform {
namespace {

std::vector<WeakRef<CADisplayLink>>& scheduledLinks() {
    static NeverDestroyed<std::vector<WeakRef<CADisplayLink>>> links;
    return *links;
}

} // namespace

void CADisplayLink::addToRunLoop() {
    if (!std::exchange(isScheduled_, true))
        scheduledLinks().push_back(weak(this));
}

void CADisplayLink::invalidate() {
    isScheduled_ = false;
    std::erase_if(scheduledLinks(), [this](const auto& link) { return link.lock().get() == this; });
}

// At 30 frames per second the interval is 33.3 ms, so the link is due 25 ms after its last frame.
// Rates above 60 count as 60.
TimeInterval CADisplayLink::dueTime() const {
    // Half a frame early, so that a frame that comes a little before its time is not missed.
    const TimeInterval interval =
        framesPerSecond_ > 0 ? std::max(frameInterval, 1.0 / framesPerSecond_) : frameInterval;
    return timestamp_ + interval - frameInterval / 2;
}

void CADisplayLink::fireAll(TimeInterval now) {
    std::erase_if(scheduledLinks(), [](const auto& link) { return link.expired(); });
    // Handlers may add or invalidate links, so this walks a copy, and isScheduled_ skips a link
    // that an earlier handler invalidated.
    for (const WeakRef<CADisplayLink>& reference : std::vector(scheduledLinks())) {
        const Ref<CADisplayLink> link = reference.lock();
        if (!link || !link->isScheduled_ || link->isPaused_ || now < link->dueTime())
            continue;
        // Set first, so that the handler reads this frame's time.
        link->timestamp_ = now;
        link->handler_(*link);
    }
}

std::optional<TimeInterval> CADisplayLink::nextFireTime() {
    std::optional<TimeInterval> next;
    for (const WeakRef<CADisplayLink>& reference : scheduledLinks()) {
        if (const Ref<CADisplayLink> link = reference.lock(); link && !link->isPaused_)
            next = std::min(link->dueTime(), next.value_or(link->dueTime()));
    }
    return next;
}

bool CADisplayLink::isAnyMovementActive() {
    return std::ranges::any_of(scheduledLinks(), [](const WeakRef<CADisplayLink>& reference) {
        const Ref<CADisplayLink> link = reference.lock();
        return link && !link->isPaused_ && !link->isEndless_ && link->framesPerSecond_ == 0;
    });
}

} // namespace platform
