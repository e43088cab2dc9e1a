#pragma once

#include "CorvelUI/Localization/LocalizationKey.h"
#include "CorvelUI/Utilities/Settings/ContentType.h"
#include "Platform/Foundation/NSSortDescriptor.h"

#include <vector>

namespace corvel {

using SortDescriptors = std::vector<Ref<NSSortDescriptor>>;

/// One way of ordering library content: its button title, the kinds of content it is offered for, and what
/// it asks of a library query. Asking for the descriptors of a kind of content it has none for is a
/// programmer error. Immutable, so any thread may use it.
class ContentSort {
public:
    virtual ~ContentSort() = default;

    virtual LocalizationKey localizedTitleKey() const = 0;
    /// Each kind once.
    virtual std::vector<ContentType> supportedContentTypes() const = 0;
    virtual SortDescriptors sortDescriptors(ContentType contentType) const = 0;
};

/// Accepts every kind of content. Only playlists are named in order; the rest keep the query's own order.
struct TitleSort : ContentSort {
    LocalizationKey localizedTitleKey() const override { return LocalizationKey::sortByTitleButtonTitle; }
    std::vector<ContentType> supportedContentTypes() const override;
    SortDescriptors sortDescriptors(ContentType contentType) const override;
};

/// Songs by their album's artist, album, disc and track; albums by artist and title. Gives the same
/// descriptors every time.
struct ArtistSort : ContentSort {
    LocalizationKey localizedTitleKey() const override { return LocalizationKey::sortByArtistButtonTitle; }
    std::vector<ContentType> supportedContentTypes() const override;
    SortDescriptors sortDescriptors(ContentType contentType) const override;
};

/// A sort that only playlists take.
struct PlaylistSort : ContentSort {
    std::vector<ContentType> supportedContentTypes() const override { return {ContentType::playlists()}; }
};

/// Playlists in the library's own grouping by kind.
struct PlaylistTypeSort : PlaylistSort {
    LocalizationKey localizedTitleKey() const override {
        return LocalizationKey::sortByPlaylistTypeButtonTitle;
    }
    SortDescriptors sortDescriptors(ContentType contentType) const override;
};

/// Playlists, the newest in the library first.
struct RecentlyAddedSort : PlaylistSort {
    LocalizationKey localizedTitleKey() const override {
        return LocalizationKey::sortByLibraryAddedDateButtonTitle;
    }
    SortDescriptors sortDescriptors(ContentType contentType) const override;
};

/// Playlists, the last changed first.
struct RecentlyUpdatedSort : PlaylistSort {
    LocalizationKey localizedTitleKey() const override {
        return LocalizationKey::sortByLastModifiedDateButtonTitle;
    }
    SortDescriptors sortDescriptors(ContentType contentType) const override;
};

/// Albums by year, then title.
struct YearSort : ContentSort {
    explicit YearSort(bool ascending) : ascending(ascending) {}

    LocalizationKey localizedTitleKey() const override;
    std::vector<ContentType> supportedContentTypes() const override {
        return {ContentType::albums(AlbumsViewType::scoped)};
    }
    SortDescriptors sortDescriptors(ContentType contentType) const override;

    bool ascending;
};

// What each sort type stands for.

const ContentSort& contentSort(SortType type);
std::string localizedTitle(SortType type);
SortDescriptors sortDescriptors(SortType type, ContentType contentType);
/// Whether the type's sort is offered for `contentType`.
bool isSupported(SortType type, ContentType contentType);

} // namespace corvel
