/*
 * Maps each kind of content to the settings key that keeps its sort order, and to the order that
 * applies until one is chosen.
 */
#include "CorvelUI/Utilities/Settings/ContentType.h"

namespace corvel {

UserDefaultsKeys ContentType::userDefaultsKey() const {
    using enum UserDefaultsKeys;
    if (kind_ == Kind::songs)
        return videosOnly_ ? musicVideosSortType : songsSortType;
    if (kind_ == Kind::playlists)
        return playlistsSortType;
    // Only albums get this far, and they always carry a view type, so the last key below stands
    // for compilationsOnly.
    if (viewType_ == AlbumsViewType::full)
        return albumsSortType;
    return viewType_ == AlbumsViewType::scoped ? scopedAlbumsSortType : compilationsOnlyAlbumsSortType;
}

SortType ContentType::defaultSortType() const {
    if (kind_ == Kind::playlists)
        return SortType::playlistType;
    return kind_ == Kind::songs || viewType_ == AlbumsViewType::full ? SortType::artist : SortType::title;
}

} // namespace corvel
