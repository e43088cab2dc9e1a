/*
 * Maps each sort type to one shared sort object and answers questions about titles, content types
 * and query descriptors through it. The free functions at the end pick the object with contentSort
 * and make a virtual call on it. Except for the title sort, asking for descriptors of a kind the
 * sort cannot order ends in a fatal error, not an empty list.
 */
#include "CorvelUI/Model/Utilities/ContentSort.h"

#include "CorvelUI/Localization/Localization.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Media/Model/MPModelLibraryKeys.h"
#include "Platform/Media/Model/MPModelSortDescriptor.h"

namespace corvel {
namespace {

using Kind = ContentType::Kind;

// Being noreturn, it can end a function that must return a value, as in
// ArtistSort::sortDescriptors.
[[noreturn]] void unsupported() {
    fatalError("This sort does not support the content type");
}

void requirePlaylists(ContentType contentType) {
    if (contentType.kind() != Kind::playlists)
        unsupported();
}

Ref<NSSortDescriptor> byKey(const char* key, bool ascending) {
    return make<NSSortDescriptor>(key, ascending);
}

// Always ascending. The path steps through relationships and ends at the property to compare.
Ref<NSSortDescriptor> byKeyPath(std::vector<std::string> keyPath) {
    return MPModelSortDescriptor::sortDescriptorWithKeyPath(std::move(keyPath), true);
}

} // namespace

std::vector<ContentType> TitleSort::supportedContentTypes() const {
    return {ContentType::songs(false),
            ContentType::songs(true),
            ContentType::albums(AlbumsViewType::full),
            ContentType::albums(AlbumsViewType::scoped),
            ContentType::albums(AlbumsViewType::compilationsOnly),
            ContentType::playlists()};
}

SortDescriptors TitleSort::sortDescriptors(ContentType contentType) const {
    if (contentType.kind() == Kind::playlists)
        return {byKey(MPModelPropertyPlaylistName, true)};
    return {};
}

std::vector<ContentType> ArtistSort::supportedContentTypes() const {
    return {ContentType::songs(false), ContentType::songs(true), ContentType::albums(AlbumsViewType::full)};
}

SortDescriptors ArtistSort::sortDescriptors(ContentType contentType) const {
    // Both lists are built once, on the first call for any kind, and callers get copies of the
    // vector. Earlier descriptors take precedence, so disc must precede track: disc 1 track 9 then
    // sorts before disc 2 track 1.
    static const SortDescriptors songs{
        byKeyPath({MPModelRelationshipSongAlbum, MPModelRelationshipAlbumArtist, MPModelPropertyArtistName}),
        byKeyPath({MPModelRelationshipSongAlbum, MPModelPropertyAlbumTitle}),
        byKey(MPModelPropertySongDiscNumber, true),
        byKey(MPModelPropertySongTrackNumber, true),
        byKey(MPModelPropertySongTitle, true),
    };
    static const SortDescriptors albums{
        byKeyPath({MPModelRelationshipAlbumArtist, MPModelPropertyArtistName}),
        byKey(MPModelPropertyAlbumTitle, true),
    };
    switch (contentType.kind()) {
    case Kind::songs:
        return songs;
    case Kind::albums:
        return albums;
    case Kind::playlists:
        break;
    }
    // Playlists break out of the switch to here.
    unsupported();
}

SortDescriptors PlaylistTypeSort::sortDescriptors(ContentType contentType) const {
    // The check comes first, so an empty result always means a playlist query left in its own
    // order.
    requirePlaylists(contentType);
    return {};
}

SortDescriptors RecentlyAddedSort::sortDescriptors(ContentType contentType) const {
    requirePlaylists(contentType);
    return {byKey(MPModelPropertyPlaylistLibraryAddedDate, false)};
}

SortDescriptors RecentlyUpdatedSort::sortDescriptors(ContentType contentType) const {
    requirePlaylists(contentType);
    return {byKey(MPModelPropertyPlaylistLastModifiedDateComponents, false)};
}

LocalizationKey YearSort::localizedTitleKey() const {
    return ascending ? LocalizationKey::sortByAscendingYearButtonTitle
                     : LocalizationKey::sortByDescendingYearButtonTitle;
}

SortDescriptors YearSort::sortDescriptors(ContentType contentType) const {
    if (contentType.kind() != Kind::albums)
        unsupported();
    // The flag turns only the year around; titles ascend either way. Descending puts 2020 before
    // 2019, yet "A" before "B" within 2020.
    return {byKey(MPModelPropertyAlbumYear, ascending), byKey(MPModelPropertyAlbumTitle, true)};
}

// The sorts are function-local statics, so the returned reference stays valid until the program's
// static objects are destroyed.
const ContentSort& contentSort(SortType type) {
    static const TitleSort title;
    static const ArtistSort artist;
    static const PlaylistTypeSort playlistType;
    static const RecentlyAddedSort recentlyAdded;
    static const RecentlyUpdatedSort recentlyUpdated;
    static const YearSort ascendingYear(true), descendingYear(false);
    switch (type) {
    case SortType::title:
        return title;
    case SortType::artist:
        return artist;
    case SortType::playlistType:
        return playlistType;
    case SortType::recentlyAdded:
        return recentlyAdded;
    case SortType::recentlyUpdated:
        return recentlyUpdated;
    case SortType::ascendingYear:
        return ascendingYear;
    case SortType::descendingYear:
        return descendingYear;
    }
    // Reached only by a value outside the enumerators, which is treated as a title sort.
    return title;
}

std::string localizedTitle(SortType type) {
    return localizedString(contentSort(type).localizedTitleKey());
}

// Fatal for a pair such as ascendingYear with songs, so the kind must suit the sort.
SortDescriptors sortDescriptors(SortType type, ContentType contentType) {
    return contentSort(type).sortDescriptors(contentType);
}

// Stricter than sortDescriptors, which looks only at the kind: the artist sort has descriptors for
// every albums view but lists just the full one.
bool isSupported(SortType type, ContentType contentType) {
    const auto types = contentSort(type).supportedContentTypes();
    return std::ranges::find(types, contentType) != types.end();
}

} // namespace corvel
