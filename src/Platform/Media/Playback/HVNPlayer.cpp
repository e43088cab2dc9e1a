#include "Platform/Media/Playback/HVNPlayer.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/Media/Playback/MPAVRoutingController.h"

#include <cmath>

namespace platform {

HVNPlayer::~HVNPlayer() {
    changeHandlers_();
}

void HVNPlayer::init() {
    Object::init();
    followActiveRoute();
    routeObservation_ = NotificationCenter::defaultCenter().addObserver(
        MPAVRouteDidChangeNotification, nullptr, weakly(this, &HVNPlayer::followActiveRoute));
}

std::any HVNPlayer::valueForKey(std::string_view key) const {
    if (key == playerPathKey)
        return Ref<Object>(path_);
    return Object::valueForKey(key);
}

void HVNPlayer::followActiveRoute() {
    const Ref<MPAVRoute>& route = MPAVRoutingController::activeRoute();
    if (path_ && path_->route() == route)
        return;
    path_ = make<HVNPlayerPath>(app_, route, weak(this));
    didChange(playerPathKey);
    announce();
}

void HVNPlayer::setCapabilities(Capabilities capabilities) {
    capabilities_ = std::move(capabilities);
    announce();
}

// MARK: The queue

void HVNPlayer::setQueue(std::vector<HVNQueueItem> items, size_t currentIndex, Ref<MPModelObject> source) {
    queue_.assign(std::move(items), currentIndex);
    queueSource_ = std::move(source);
    startCurrentItem(queue_.current() ? HVNPlayerState::paused : HVNPlayerState::stopped);
}

void HVNPlayer::insertNext(HVNQueueItem item) {
    const bool wasEmpty = !queue_.current();
    queue_.insertNext(std::move(item));
    queueDidGrow(wasEmpty);
}

void HVNPlayer::append(HVNQueueItem item) {
    const bool wasEmpty = !queue_.current();
    queue_.append(std::move(item));
    queueDidGrow(wasEmpty);
}

void HVNPlayer::queueDidGrow(bool wasEmpty) {
    if (wasEmpty)
        startCurrentItem(HVNPlayerState::paused);
    else
        announce();
}

// MARK: Playback

bool HVNPlayer::play() {
    if (!queue_.current())
        return false;
    continueFrom(isAtEnd() ? 0 : elapsedTime(), HVNPlayerState::playing);
    return true;
}

bool HVNPlayer::pause() {
    if (!queue_.current())
        return false;
    continueFrom(elapsedTime(), HVNPlayerState::paused);
    return true;
}

bool HVNPlayer::stop() {
    if (!queue_.current())
        return false;
    startCurrentItem(HVNPlayerState::stopped);
    return true;
}

bool HVNPlayer::setPlaybackRate(float rate) {
    if (!std::isfinite(rate) || rate <= 0)
        return false;
    playbackRate_ = rate;
    continueFrom(elapsedTime(), state_);
    return true;
}

bool HVNPlayer::seek(TimeInterval time) {
    if (!canSeek() || !std::isfinite(time))
        return false;
    continueFrom(time, state_);
    return true;
}

bool HVNPlayer::beginSeek(HVNPlayerDirection direction) {
    if (!canSeek() || direction == HVNPlayerDirection::none)
        return false;
    heldSeek_ = direction;
    continueFrom(elapsedTime(), state_);
    return true;
}

void HVNPlayer::endSeek() {
    heldSeek_ = HVNPlayerDirection::none;
    continueFrom(elapsedTime(), state_);
}

bool HVNPlayer::changeToItem(HVNQueueEntryID id) {
    if (!queue_.makeCurrent(id))
        return false;
    startCurrentItem(HVNPlayerState::playing);
    return true;
}

bool HVNPlayer::nextItem() {
    if (!queue_.next())
        return false;
    queue_.makeCurrent(queue_.next()->id);
    startCurrentItem(state_);
    return true;
}

bool HVNPlayer::previousItem() {
    if (!queue_.previous() || (canSeek() && elapsedTime() >= restartThreshold))
        return seek(0);
    queue_.makeCurrent(queue_.previous()->id);
    startCurrentItem(state_);
    return true;
}

bool HVNPlayer::nextChapter() {
    const auto start = nextChapterStartTime();
    return start ? seek(*start) : nextItem();
}

bool HVNPlayer::previousChapter() {
    if (!canSeek())
        return previousItem();
    const auto& starts = queue_.current()->item.chapterStartTimes;
    const auto tooRecent = std::ranges::upper_bound(starts, elapsedTime() - restartThreshold);
    return tooRecent == starts.begin() ? previousItem() : seek(*std::prev(tooRecent));
}

std::optional<TimeInterval> HVNPlayer::nextChapterStartTime() const {
    if (!canSeek())
        return std::nullopt;
    const auto& starts = queue_.current()->item.chapterStartTimes;
    const auto next = std::ranges::upper_bound(starts, elapsedTime());
    return next == starts.end() ? std::nullopt : std::optional(*next);
}

// MARK: The position

bool HVNPlayer::canSeek() const {
    return queue_.current() && !queue_.current()->item.isLive;
}

bool HVNPlayer::isAtEnd() const {
    return timing_.duration > 0 && elapsedTime() >= timing_.duration;
}

float HVNPlayer::currentRate() const {
    if (heldSeek_ != HVNPlayerDirection::none)
        return heldSeekRate * static_cast<float>(heldSeek_);
    return state_ == HVNPlayerState::playing ? timing_.defaultRate : 0;
}

void HVNPlayer::startCurrentItem(HVNPlayerState state) {
    heldSeek_ = HVNPlayerDirection::none;
    continueFrom(0, state);
}

/// Every change of position, rate, state or item ends here, so the timing and its timer cannot disagree.
void HVNPlayer::continueFrom(TimeInterval time, HVNPlayerState state) {
    const bool stateChanges = std::exchange(state_, state) != state;
    const HVNQueueEntry* entry = queue_.current();
    const bool isLive = entry && entry->item.isLive;
    timing_ = {.snapshotTime = Clock::now(),
               .elapsedTime = time,
               .duration = entry ? entry->item.duration() : 0,
               .defaultRate = isLive ? 1 : playbackRate_,
               .isLiveContent = isLive};
    timing_.elapsedTime = elapsedTime(); // Within the item.
    timing_.rate = currentRate();

    itemEndTimer_.cancel();
    if (timing_.rate > 0 && timing_.duration > 0) {
        itemEndTimer_ = scheduleTimer((timing_.duration - timing_.elapsedTime) / timing_.rate,
                                      weakly(this, &HVNPlayer::itemDidEnd));
    }

    announce();
    if (stateChanges) {
        NotificationCenter::defaultCenter().post({std::string(MPAVControllerPlaybackStateChangedNotification),
                                                  retained(this),
                                                  {{MPAVControllerNewStateParameter, state_}}});
    }
}

void HVNPlayer::itemDidEnd() {
    if (nextItem())
        return;
    heldSeek_ = HVNPlayerDirection::none;
    continueFrom(timing_.duration, HVNPlayerState::paused);
}

bool HVNPlayer::announce(bool hasChanged) {
    if (hasChanged)
        changeHandlers_();
    return hasChanged;
}

} // namespace platform
