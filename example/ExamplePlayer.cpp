/*
 * Turns the podcast library into queue items for a system player and answers questions about
 * whatever that player has current. The queue knows content objects, not episodes, so episodes_
 * records which episode each content was built from; currentEpisode looks the current content up
 * there, and the show notes, the video view, the chapters and currentItem build on its answer.
 * Methods that add to the queue add to that record first. Episodes are told apart by address, so
 * callers must pass the library's own objects, not copies. The sleep timer stands apart and keeps
 * its state in a deadline and a scheduled callback.
 */
#include "ExamplePlayer.h"

#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/Media/Model/MPArtworkCatalog.h"
#include "Platform/Media/Model/MPModelPodcastEpisode.h"
#include "Platform/Media/Model/MPModelVideo.h"
#include "Platform/Media/Playback/HVNPlayerPath.h"
#include "Platform/Media/Playback/MPAVRoutingController.h"

#include "ExampleVideo.h"

namespace example {

Ref<MPArtworkCatalog> coverCatalog(const std::string& cover) {
    // The cover is a file name without its extension: "loom" would look for "loom.svg" in Images.
    // A file that isn't found gives a null catalog.
    const auto path = Bundle::mainBundle()->pathForResource(cover + ".svg", "Images");
    return path ? MPArtworkCatalog::artworkCatalogWithFile(*path) : nullptr;
}

namespace {

HVNQueueItem queueItem(const Podcast& podcast, const Episode& episode) {
    MPModelContentItem::Basics basics{.title = episode.title, .duration = episode.duration};
    // The closure copies the cover's name, so it can run at a later time without reaching back to
    // the podcast. Without artwork the field keeps its default.
    if (episode.hasArtwork)
        basics.artwork = [cover = podcast.cover] { return coverCatalog(cover); };
    HVNQueueItem item{.isLive = episode.isLive};
    for (const Chapter& chapter : episode.chapters)
        item.chapterStartTimes.push_back(chapter.startTime);
    // A video becomes a movie with the basics alone: podcast, description and explicit flag are
    // not passed on. Both branches move the basics out, so exactly one of them may run.
    if (episode.isVideo) {
        item.content = make<MPModelMovie>(std::move(basics));
        return item;
    }
    // The episodes have no author of their own: the controls name an episode's author and then its
    // podcast's, and the same name twice would only push the subtitle past its width.
    const auto author = make<MPModelPodcastAuthor>(podcast.author);
    item.content = make<MPModelPodcastEpisode>(
        std::move(basics),
        MPModelPodcastEpisode::Details{
            .podcast = make<MPModelPodcast>(
                podcast.title, MPModelPodcast::Details{.author = author, .supportsSubscription = true}),
            .descriptionText = episode.description,
            .isExplicit = episode.isExplicit});
    return item;
}

} // namespace

ExamplePlayer::ExamplePlayer()
    : player_(make<HVNPlayer>(HVNPlayerPath::App{.bundleID = bundleIdentifier, .displayName = "Ondrel"})),
      artworkCatalogQueue_(make<DispatchQueue>("artwork catalogs", DispatchQueue::Kind::concurrent)) {}

void ExamplePlayer::init() {
    PlayerProtocol::init();
    std::vector<HVNQueueItem> queue;
    for (const Podcast& podcast : podcasts()) {
        for (const Episode& episode : podcast.episodes) {
            queue.push_back(queueItem(podcast, episode));
            // The key is the address of the content on the heap. It stays the same when the vector
            // grows or is moved into the player, which the address of the queue item would not.
            episodes_.emplace_back(queue.back().content.get(), &episode);
        }
    }
    player_->setQueue(std::move(queue));
    // metadataPlayerPath forwards the player's own path, so a change there has to be announced
    // again under the key that observers of this object watch.
    pathObservation_ =
        player_->observeKey(std::string(HVNPlayer::playerPathKey),
                            weakly(this, [](ExamplePlayer& self) { self.didChange(metadataPlayerPathKey); }));
}

// Rebuilds the whole queue, so items added by playNext or playLater are dropped, and starts at the
// given episode.
void ExamplePlayer::playEpisode(const Episode& episode) {
    std::vector<HVNQueueItem> queue;
    std::vector<std::pair<const MPModelContentItem*, const Episode*>> episodes;
    size_t index = 0;
    for (const Podcast& podcast : podcasts()) {
        for (const Episode& each : podcast.episodes) {
            // The size before the push is the index the episode is about to get: with three
            // episodes in the first podcast, the second episode of the next one gets 4. An episode
            // that is not found leaves the index at 0.
            if (&each == &episode)
                index = queue.size();
            queue.push_back(queueItem(podcast, each));
            episodes.emplace_back(queue.back().content.get(), &each);
        }
    }
    // The new record goes in before the new queue, so that whoever asks for the current episode in
    // response to the queue change finds its content.
    episodes_ = std::move(episodes);
    player_->setQueue(std::move(queue), index);
    player_->play();
}

// Null when the queue has no current item, or when its content is not in the record.
const Episode* ExamplePlayer::currentEpisode() const {
    const auto& current = player_->queue().current();
    if (!current)
        return nullptr;
    for (const auto& [content, episode] : episodes_) {
        if (content == current->item.content.get())
            return episode;
    }
    return nullptr;
}

void ExamplePlayer::selectRoute(const Ref<MPAVRoute>& route) {
    MPAVRoutingController::setActiveRoute(route);
}

// A rate that matches no speed of the enumeration counts as normal.
PlayerPlaybackSpeed ExamplePlayer::playbackSpeed(float rate) const {
    return playbackSpeedWithRawValue(rate).value_or(PlayerPlaybackSpeed::normal);
}

// Steps to the next enumerator by its integer value and wraps from double_ to half. This relies on
// the speeds having consecutive values in ascending order.
PlayerPlaybackSpeed ExamplePlayer::nextPlaybackSpeed(PlayerPlaybackSpeed after) const {
    return after == PlayerPlaybackSpeed::double_
               ? PlayerPlaybackSpeed::half
               : static_cast<PlayerPlaybackSpeed>(static_cast<int>(after) + 1);
}

std::optional<std::string> ExamplePlayer::showNotesPlainText() const {
    const Episode* episode = currentEpisode();
    // No episode and an episode without notes both give no value, not an empty text.
    if (!episode || episode->notes.empty())
        return std::nullopt;
    std::string text;
    for (const NotesRun& run : episode->notes)
        text += run.text;
    return text;
}

std::optional<NSAttributedString> ExamplePlayer::showNotesAttributedText() const {
    const Episode* episode = currentEpisode();
    if (!episode || episode->notes.empty())
        return std::nullopt;
    NSAttributedString notes;
    for (const NotesRun& run : episode->notes) {
        TextAttributes attributes;
        if (!run.link.empty())
            attributes.link = run.link;
        notes.append(run.text, attributes);
    }
    return notes;
}

// The view is made once and then handed out again, which is why the member is mutable in this
// const method. When the current item is not a video the result is null, but the view is kept for
// the next time.
Ref<KDHVNVideoView> ExamplePlayer::currentItemVideoView() const {
    const Episode* episode = currentEpisode();
    if (!episode || !episode->isVideo)
        return nullptr;
    if (!videoView_)
        videoView_ = make<ExampleVideoView>(player_);
    return videoView_;
}

// Unlike the video view, the overlay is not kept: each call makes a new one on the same player.
Ref<VideoOverlayViewProtocol> ExamplePlayer::videoOverlayView() {
    return make<ExampleVideoOverlay>(player_);
}

Ref<UIImage> ExamplePlayer::podcastPlaceholderImage(CGSize) const {
    return UIImage::named("Episode-Placeholder");
}

long ExampleChapters::numberOfItems() const {
    const Episode* episode = player_.currentEpisode();
    return episode ? static_cast<long>(episode->chapters.size()) : 0;
}

// The index must be one that numberOfItems counted for the episode that is still current; at()
// throws when it lies past the last chapter.
PlayerChapterInfo ExampleChapters::chapter(const IndexPath& indexPath) const {
    const Chapter& chapter = player_.currentEpisode()->chapters.at(indexPath.item());
    return {.title = chapter.title, .startTime = chapter.startTime};
}

} // namespace example

namespace example {

TimeInterval ExamplePlayer::autoStopTimeRemaining() const {
    // The deadline can pass shortly before the timer fires: with a deadline of 100 and a clock at
    // 100.2, the answer is 0, not -0.2.
    return sleepDeadline_ ? std::max<TimeInterval>(0, *sleepDeadline_ - Clock::now()) : 0;
}

void ExamplePlayer::startSleepTimer(TimeInterval duration) {
    sleepDeadline_ = Clock::now() + duration;
    sleepTimer_ = scheduleTimer(duration, weakly(this, [](ExamplePlayer& self) {
                                    // The deadline is cleared before the pause, so that code
                                    // reacting to the pause already sees the timer as inactive.
                                    self.sleepDeadline_.reset();
                                    self.player_->pause();
                                }));
}

void ExamplePlayer::stopSleepTimer() {
    sleepDeadline_.reset();
    sleepTimer_ = {};
}

void ExamplePlayer::playNext(const Podcast& podcast, const Episode& episode) {
    HVNQueueItem item = queueItem(podcast, episode);
    // Recorded before the item is moved into the player, because the move leaves item.content
    // empty.
    episodes_.emplace_back(item.content.get(), &episode);
    player_->insertNext(std::move(item));
}

void ExamplePlayer::playLater(const Podcast& podcast, const Episode& episode) {
    HVNQueueItem item = queueItem(podcast, episode);
    episodes_.emplace_back(item.content.get(), &episode);
    player_->append(std::move(item));
}

// Inserts the episode behind the current item and then skips to it, so the rest of the queue stays
// as it was. The insertion has to come first, or the skip would land on the old next item.
void ExamplePlayer::play(const Podcast& podcast, const Episode& episode) {
    playNext(podcast, episode);
    player_->nextItem();
    player_->play();
}

std::optional<std::pair<const Podcast*, const Episode*>> ExamplePlayer::currentItem() const {
    const Episode* episode = currentEpisode();
    if (!episode)
        return std::nullopt;
    // The record holds no podcast, so the owner is found by searching the library for the
    // episode's address.
    for (const Podcast& podcast : podcasts()) {
        for (const Episode& each : podcast.episodes)
            if (&each == episode)
                return std::pair{&podcast, episode};
    }
    return std::nullopt;
}

} // namespace example
