#pragma once

#include "CorvelUI/Utilities/Settings/SortType.h"
#include "CorvelUI/Utilities/Settings/UserDefaultsKeys.h"

namespace corvel {

enum class AlbumsViewType { full, scoped, compilationsOnly };

/// A kind of library content that has a sort order of its own.
class ContentType {
public:
    enum class Kind { songs, albums, playlists };

    /// Music videos are songs with `videosOnly`.
    static constexpr ContentType songs(bool videosOnly) { return {Kind::songs, videosOnly, {}}; }
    static constexpr ContentType albums(AlbumsViewType viewType) { return {Kind::albums, false, viewType}; }
    static constexpr ContentType playlists() { return {Kind::playlists, false, {}}; }

    Kind kind() const { return kind_; }
    bool videosOnly() const { return videosOnly_; }
    /// Only albums have one.
    std::optional<AlbumsViewType> viewType() const { return viewType_; }

    /// Where the user's choice of order is kept.
    UserDefaultsKeys userDefaultsKey() const;
    SortType defaultSortType() const;

    long hashValue() const { return corvel::hashValue(userDefaultsKey()); }
    bool operator==(const ContentType&) const = default;

private:
    constexpr ContentType(Kind kind, bool videosOnly, std::optional<AlbumsViewType> viewType)
        : kind_(kind), videosOnly_(videosOnly), viewType_(viewType) {}

    Kind kind_;
    bool videosOnly_;
    std::optional<AlbumsViewType> viewType_;
};

} // namespace corvel
