#pragma once

#include "CorvelUI/Utilities/Other/StringEnum.h"

namespace corvel {

// clang-format off
#define CORVEL_SORT_TYPES(CASE) \
    CASE(title, "ByTitle") \
    CASE(artist, "ByArtist") \
    CASE(playlistType, "ByPlaylistType") \
    CASE(recentlyAdded, "ByLibraryAddedDate") \
    CASE(recentlyUpdated, "ByLastModifiedDate") \
    CASE(ascendingYear, "ByAscendingYear") \
    CASE(descendingYear, "ByDescendingYear")
// clang-format on

/// An order in which library content can be listed. The raw value is what the settings store.
CORVEL_STRING_ENUM(SortType, CORVEL_SORT_TYPES);
#undef CORVEL_SORT_TYPES

} // namespace corvel
