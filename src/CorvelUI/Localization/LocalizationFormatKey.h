#pragma once

#include "CorvelUI/Utilities/Other/StringEnum.h"

namespace corvel {

// clang-format off
#define CORVEL_LOCALIZATION_FORMAT_KEYS(CASE) \
    CASE(addedSongsCountToContainerName, "ADDED_SONGS_COUNT_TO_CONTAINER_NAME") \
    CASE(addedSongsCountToNewPlaylist, "ADDED_SONGS_COUNT_TO_NEW_PLAYLIST") \
    CASE(addedSongsToPlaylistConfirmation, "ADDED_SONGS_TO_PLAYLIST_CONFIRMATION") \
    CASE(addSongsToContainerName, "ADD_SONGS_TO_CONTAINER_NAME") \
    CASE(addSongsToNewPlaylist, "ADD_SONGS_TO_NEW_PLAYLIST") \
    CASE(albumsAndSongsCount, "ALBUMS_AND_SONGS_COUNT") \
    CASE(albumsCount, "ALBUMS_COUNT") \
    CASE(cancelDownloadsButtonTitle, "CANCEL_DOWNLOADS_BUTTON_TITLE") \
    CASE(clearUpNextQuestion, "CLEAR_UP_NEXT_QUESTION") \
    CASE(commentsCount, "COMMENTS_COUNT") \
    CASE(composedByTitle, "COMPOSED_BY_TITLE") \
    CASE(parloFollowingConfirmationMessage, "PARLO_FOLLOWING_CONFIRMATION_MESSAGE") \
    CASE(episodesCount, "EPISODES_COUNT") \
    CASE(episodeNumberTitle, "EPISODE_NUMBER_TITLE") \
    CASE(likesCount, "LIKES_COUNT") \
    CASE(likesCountLong, "LIKES_COUNT_LONG") \
    CASE(tarrowFollowRequestConfirmationMessage, "TARROW_FOLLOW_REQUEST_CONFIRMATION_MESSAGE") \
    CASE(quickActionsRadio, "QUICK_ACTIONS_RADIO") \
    CASE(searchAlbumsCategoryTitle, "SEARCH_ALBUMS_CATEGORY_TITLE") \
    CASE(searchArtistsCategoryTitle, "SEARCH_ARTISTS_CATEGORY_TITLE") \
    CASE(searchGenresCategoryTitle, "SEARCH_GENRES_CATEGORY_TITLE") \
    CASE(searchMoviesCategoryTitle, "SEARCH_MOVIES_CATEGORY_TITLE") \
    CASE(searchMusicVideosCategoryTitle, "SEARCH_MUSIC_VIDEOS_CATEGORY_TITLE") \
    CASE(searchPeopleCategoryTitle, "SEARCH_PEOPLE_CATEGORY_TITLE") \
    CASE(searchPlaylistsCategoryTitle, "SEARCH_PLAYLISTS_CATEGORY_TITLE") \
    CASE(searchSharedPlaylistsCategoryTitle, "SEARCH_SHARED_PLAYLISTS_CATEGORY_TITLE") \
    CASE(searchSongsCategoryTitle, "SEARCH_SONGS_CATEGORY_TITLE") \
    CASE(searchStationsCategoryTitle, "SEARCH_STATIONS_CATEGORY_TITLE") \
    CASE(searchTvCategoryTitle, "SEARCH_TV_CATEGORY_TITLE") \
    CASE(seasonAndEpisodeNumbersTitle, "SEASON_AND_EPISODE_NUMBERS_TITLE") \
    CASE(seasonTitle, "SEASON_TITLE") \
    CASE(socialBlockingConfirmationMessage, "SOCIAL_BLOCKING_CONFIRMATION_MESSAGE") \
    CASE(socialFollowingConfirmationMessage, "SOCIAL_FOLLOWING_CONFIRMATION_MESSAGE") \
    CASE(socialOnboardingConnectWithButtonTitle, "SOCIAL_ONBOARDING_CONNECT_WITH_BUTTON_TITLE") \
    CASE(socialOnboardingUnlinkAccountMessage, "SOCIAL_ONBOARDING_UNLINK_ACCOUNT_MESSAGE") \
    CASE(socialRequestedFollowMessage, "SOCIAL_REQUESTED_FOLLOW_MESSAGE") \
    CASE(socialUnblockingConfirmationMessage, "SOCIAL_UNBLOCKING_CONFIRMATION_MESSAGE") \
    CASE(socialUnfollowedConfirmationMessage, "SOCIAL_UNFOLLOWED_CONFIRMATION_MESSAGE") \
    CASE(songsCount, "SONGS_COUNT") \
    CASE(songsCountAndDuration, "SONGS_COUNT_AND_DURATION") \
    CASE(updatedTimeDays, "UPDATED_TIME_DAYS") \
    CASE(updatedTimeDaysDayName, "UPDATED_TIME_DAYS_DAY_NAME") \
    CASE(updatedTimeMonths, "UPDATED_TIME_MONTHS") \
    CASE(updatedTimeWeeks, "UPDATED_TIME_WEEKS") \
    CASE(updatedTimeYears, "UPDATED_TIME_YEARS")
// clang-format on

/// The keys of the texts in the host's string table that have placeholders for counts, durations or names.
CORVEL_STRING_ENUM(LocalizationFormatKey, CORVEL_LOCALIZATION_FORMAT_KEYS);
#undef CORVEL_LOCALIZATION_FORMAT_KEYS

} // namespace corvel
