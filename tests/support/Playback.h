#pragma once

#include "Platform/Foundation/RunLoop.h"
#include "Platform/Media/Model/MPModelPodcastEpisode.h"
#include "Platform/Media/Playback/HVNPlayer.h"
#include "Platform/Media/Playback/HVNPlayerResponse.h"

namespace support {

inline platform::HVNQueueItem episode(std::string title, platform::TimeInterval duration = 100) {
    using namespace platform;
    return {make<MPModelPodcastEpisode>(
        MPModelContentItem::Basics{.title = std::move(title), .duration = duration})};
}

/// An episode whose artwork is `artwork`, made as a host's player makes it, each time it is asked.
inline platform::HVNQueueItem episode(std::string title,
                                      std::function<platform::Ref<platform::MPArtworkCatalog>()> artwork) {
    using namespace platform;
    return {make<MPModelPodcastEpisode>(MPModelContentItem::Basics{
        .title = std::move(title), .duration = 600, .artwork = std::move(artwork)})};
}

inline platform::HVNQueueItem liveEpisode(std::string title) {
    return {.content = episode(std::move(title)).content, .isLive = true};
}

/// The system player, paused at the start of four episodes of 100 seconds, titled "A" to "D".
inline platform::Ref<platform::HVNPlayer> makePlayer() {
    using namespace platform;
    const auto player = make<HVNPlayer>(HVNPlayerPath::App{.bundleID = "com.ostrel.ondrel"});
    player->setQueue({episode("A"), episode("B"), episode("C"), episode("D")});
    return player;
}

/// The titles of the current item and of those after it, run together: "ABCD".
inline std::string queuedTitles(const platform::HVNPlayer& player) {
    const platform::HVNQueue& queue = player.queue();
    std::string titles = queue.current() ? *queue.current()->item.content->title() : "";
    for (const auto& entry : queue.upcoming())
        titles += *entry.item.content->title();
    return titles;
}

inline platform::Ref<platform::HVNPlayerResponse> responseOf(const platform::HVNPlayer& player) {
    return platform::make<platform::HVNPlayerResponse>(player.playerPath(), 100);
}

} // namespace support
