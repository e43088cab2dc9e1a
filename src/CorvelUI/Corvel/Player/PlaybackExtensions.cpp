/*
 * Answers questions about the playback client's paths, responses and tracklists by stepping
 * through optional links and returning null at the first one checked and found absent. The
 * system-player test on a path also serves as the filter for whole responses.
 */
#include "CorvelUI/Corvel/Player/PlaybackExtensions.h"

#include "Platform/Media/Model/MPModelPlayEvent.h"

namespace corvel {

bool isSystemOndrelPath(const HVNPlayerPath& path) {
    const auto& remotePath = path.jaskelPlayerPath();
    // The last entry of the hierarchy outranks the path's own bundle ID: a hierarchy ending in
    // "com.ostrel.ondrel" counts as the system player even if bundleID() differs. The emptiness
    // test keeps back() from being called on an empty list.
    if (remotePath && !remotePath->client.bundleIdentifierHierarchy.empty())
        return remotePath->client.bundleIdentifierHierarchy.back() == systemOndrelBundleID;
    return path.bundleID() == systemOndrelBundleID;
}

Ref<HVNPlayerResponse> systemOndrelResponse(const Ref<HVNPlayerResponse>& response) {
    return response && isSystemOndrelPath(*response->playerPath()) ? response : nullptr;
}

Ref<HVNPlayerResponseItem> currentItem(const Ref<HVNPlayerResponseTracklist>& tracklist) {
    const auto playing = tracklist ? tracklist->playingItemIndexPath() : std::nullopt;
    return playing ? tracklist->items().itemAtIndexPath(*playing) : nullptr;
}

Ref<MPModelPlayEvent> currentPlayEvent(const Ref<HVNPlayerResponseTracklist>& tracklist) {
    const auto playing = tracklist ? tracklist->playingItemIndexPath() : std::nullopt;
    if (!playing)
        return nullptr;
    // The source belongs to the section, so only the section part of the playing index path is
    // used here.
    const Ref<MPModelGenericObject>& metadata =
        tracklist->items().sectionAtIndex(playing->section())->metadataObject;
    if (!metadata || !metadata->anyObject())
        return nullptr;
    const Ref<MPModelObject>& source = metadata->anyObject();
    // A cast that doesn't match gives null, so a source of none of these four kinds still yields
    // an event, with all four fields empty.
    return make<MPModelPlayEvent>(metadata->identifiers(),
                                  MPModelPlayEvent::Source{
                                      .album = std::dynamic_pointer_cast<MPModelAlbum>(source),
                                      .playlist = std::dynamic_pointer_cast<MPModelPlaylist>(source),
                                      .artist = std::dynamic_pointer_cast<MPModelArtist>(source),
                                      .radioStation = std::dynamic_pointer_cast<MPModelRadioStation>(source),
                                  });
}

Ref<MPModelObject> innermostContentItemObject(const Ref<MPModelGenericObject>& object) {
    return object ? object->flattenedGenericObject().anyObject() : nullptr;
}

} // namespace corvel
