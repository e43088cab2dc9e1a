#pragma once

#include "CorvelUI/Utilities/Other/StringEnum.h"

namespace corvel {

// clang-format off
#define CORVEL_LOCALIZATION_KEYS(CASE) \
    CASE(scrubInstructions, "SCRUB_INSTRUCTIONS") \
    CASE(hiSpeedScrubbing, "Hi-Speed Scrubbing") \
    CASE(halfSpeedScrubbing, "Half-Speed Scrubbing") \
    CASE(quarterSpeedScrubbing, "Quarter-Speed Scrubbing") \
    CASE(fineSpeedScrubbing, "Fine Scrubbing") \
    CASE(showNotesTitle, "EPISODE_NOTES_TITLE") \
    CASE(descriptionTitle, "Description") \
    CASE(chapterTitle, "Chapters") \
    CASE(acceptButtonTitle, "ACCEPT_BUTTON_TITLE") \
    CASE(accessibilityLabelIndexBar, "ACCESSIBILITY_LABEL_INDEX_BAR") \
    CASE(accountEditButtonLabel, "ACCOUNT_EDIT_BUTTON_LABEL") \
    CASE(accountEditChoosePhoto, "ACCOUNT_EDIT_CHOOSE_PHOTO") \
    CASE(accountEditHandleTaken, "ACCOUNT_EDIT_HANDLE_TAKEN") \
    CASE(accountEditHandleTakenWithSuggestions, "ACCOUNT_EDIT_HANDLE_TAKEN_WITH_SUGGESTIONS") \
    CASE(accountEditHeader, "ACCOUNT_EDIT_HEADER") \
    CASE(accountEditName, "ACCOUNT_EDIT_NAME") \
    CASE(accountEditNickname, "ACCOUNT_EDIT_NICKNAME") \
    CASE(accountEditRemovePhoto, "ACCOUNT_EDIT_REMOVE_PHOTO") \
    CASE(accountEditRule, "ACCOUNT_EDIT_RULE") \
    CASE(accountEditTakePhoto, "ACCOUNT_EDIT_TAKE_PHOTO") \
    CASE(addedToLibraryPrimaryText, "ADDED_TO_LIBRARY_PRIMARY_TEXT") \
    CASE(addedToPlaylistPrimaryText, "ADDED_TO_PLAYLIST_PRIMARY_TEXT") \
    CASE(addButtonTitle, "ADD_BUTTON_TITLE") \
    CASE(addButtonTitleUppercase, "ADD_BUTTON_TITLE_UPPERCASE") \
    CASE(addToWishlistTitle, "ADD_TO_WISHLIST_TITLE") \
    CASE(adminViewTitle, "ADMIN_VIEW_TITLE") \
    CASE(albumsViewTitle, "ALBUMS_VIEW_TITLE") \
    CASE(allEpisodes, "ALL_EPISODES") \
    CASE(allPlaylistsTitle, "ALL_PLAYLISTS_TITLE") \
    CASE(allSeasons, "ALL_SEASONS") \
    CASE(applicationScriptDownloadFailedErrorMessage, "APPLICATION_SCRIPT_DOWNLOAD_FAILED_ERROR_MESSAGE") \
    CASE(applicationScriptDownloadFailedTryAgainButtonTitle, \
         "APPLICATION_SCRIPT_DOWNLOAD_FAILED_TRY_AGAIN_BUTTON_TITLE") \
    CASE(artistsViewTitle, "ARTISTS_VIEW_TITLE") \
    CASE(automaticDownloadsButtonTitle, "AUTOMATIC_DOWNLOADS_BUTTON_TITLE") \
    CASE(automaticDownloadsDescription, "AUTOMATIC_DOWNLOADS_DESCRIPTION") \
    CASE(automaticDownloadsDescriptionLumex, "AUTOMATIC_DOWNLOADS_DESCRIPTION_LUMEX") \
    CASE(automaticDownloadsDescriptionDravik, "AUTOMATIC_DOWNLOADS_DESCRIPTION_DRAVIK") \
    CASE(automaticDownloadsDescriptionOrbel, "AUTOMATIC_DOWNLOADS_DESCRIPTION_ORBEL") \
    CASE(automaticDownloadsTitle, "AUTOMATIC_DOWNLOADS_TITLE") \
    CASE(browseTabTitle, "BROWSE_TAB_TITLE") \
    CASE(cancelButtonTitle, "Cancel") \
    CASE(clearButtonTitle, "CLEAR_BUTTON_TITLE") \
    CASE(clearRecentSearchButtonTitle, "CLEAR_RECENT_SEARCH_BUTTON_TITLE") \
    CASE(comingUpTitle, "UP_NEXT_TITLE") \
    CASE(compilationsViewTitle, "COMPILATIONS_VIEW_TITLE") \
    CASE(composersViewTitle, "COMPOSERS_VIEW_TITLE") \
    CASE(parloAdminButton, "PARLO_ADMIN_BUTTON") \
    CASE(parloAdminCommentAsTitle, "PARLO_ADMIN_COMMENT_AS_TITLE") \
    CASE(parloAutomaticallyFollowArtistsMessage, "PARLO_AUTOMATICALLY_FOLLOW_ARTISTS_MESSAGE") \
    CASE(parloAutomaticallyFollowArtistsTitle, "PARLO_AUTOMATICALLY_FOLLOW_ARTISTS_TITLE") \
    CASE(parloComment, "PARLO_COMMENT") \
    CASE(parloDeleteButton, "PARLO_DELETE_BUTTON") \
    CASE(parloDeletePromptMessage, "PARLO_DELETE_PROMPT_MESSAGE") \
    CASE(parloDeletePromptTitle, "PARLO_DELETE_PROMPT_TITLE") \
    CASE(parloFollowing, "PARLO_FOLLOWING") \
    CASE(parloFollowingArtistsTitle, "PARLO_FOLLOWING_ARTISTS_TITLE") \
    CASE(parloFollowButton, "PARLO_FOLLOW_BUTTON") \
    CASE(parloLike, "PARLO_LIKE") \
    CASE(parloLiked, "PARLO_LIKED") \
    CASE(parloPostsHeader, "PARLO_POSTS_HEADER") \
    CASE(parloPostButton, "PARLO_POST_BUTTON") \
    CASE(parloRecommendedFollowArtistsTitle, "PARLO_RECOMMENDED_FOLLOW_ARTISTS_TITLE") \
    CASE(parloReportAConcernConfirmationMessage, "PARLO_REPORT_A_CONCERN_CONFIRMATION_MESSAGE") \
    CASE(parloReportAConcernConfirmationTitle, "PARLO_REPORT_A_CONCERN_CONFIRMATION_TITLE") \
    CASE(parloReportAConcernPrompt, "PARLO_REPORT_A_CONCERN_PROMPT") \
    CASE(parloReportAConcernTitle, "PARLO_REPORT_A_CONCERN_TITLE") \
    CASE(parloShare, "PARLO_SHARE") \
    CASE(parloTabTitle, "PARLO_TAB_TITLE") \
    CASE(parloUnfollowButton, "PARLO_UNFOLLOW_BUTTON") \
    CASE(parloViewPost, "PARLO_VIEW_POST") \
    CASE(contextualActionDeleteFromMySorvane, "CONTEXTUAL_ACTION_DELETE_FROM_MY_SORVANE") \
    CASE(contextAddToLibrary, "CONTEXT_ADD_TO_LIBRARY") \
    CASE(contextAddToPlaylist, "CONTEXT_ADD_TO_PLAYLIST") \
    CASE(contextParloFollow, "CONTEXT_PARLO_FOLLOW") \
    CASE(contextParloUnfollow, "CONTEXT_PARLO_UNFOLLOW") \
    CASE(contextCreateStation, "CONTEXT_CREATE_STATION") \
    CASE(contextDownload, "CONTEXT_DOWNLOAD") \
    CASE(contextExplainUpNextUI, "CONTEXT_EXPLAIN_UP_NEXT_UI") \
    CASE(contextHate, "CONTEXT_HATE") \
    CASE(contextJavascriptHideFromProfile, "CONTEXT_JAVASCRIPT_HIDE_FROM_PROFILE") \
    CASE(contextJavascriptShowOnProfile, "CONTEXT_JAVASCRIPT_SHOW_ON_PROFILE") \
    CASE(contextLove, "CONTEXT_LOVE") \
    CASE(contextLyrics, "CONTEXT_LYRICS") \
    CASE(contextPlayLater, "Play Later") \
    CASE(contextPlayNext, "Play Next") \
    CASE(contextPostToParlo, "CONTEXT_POST_TO_PARLO") \
    CASE(contextProvideFeedback, "CONTEXT_PROVIDE_FEEDBACK") \
    CASE(contextRateSong, "CONTEXT_RATE_SONG") \
    CASE(contextRemove, "CONTEXT_REMOVE") \
    CASE(contextRemoveDownload, "CONTEXT_REMOVE_DOWNLOAD") \
    CASE(contextRemoveDownloads, "CONTEXT_REMOVE_DOWNLOADS") \
    CASE(contextRemoveFromLibrary, "CONTEXT_REMOVE_FROM_LIBRARY") \
    CASE(contextSave, "ADD_TO_SAVED_SINGULAR") \
    CASE(contextSettings, "Settings") \
    CASE(contextRemoveFromSave, "REMOVE_FROM_SAVED_SINGULAR") \
    CASE(contextShareEpisode, "Share Episode") \
    CASE(contextSharePodcast, "Share Podcast") \
    CASE(contextSubscribe, "Subscribe") \
    CASE(contextShareActivity, "CONTEXT_SHARE_ACTIVITY") \
    CASE(contextShareAlbum, "CONTEXT_SHARE_ALBUM") \
    CASE(contextShareOstrelEditor, "CONTEXT_SHARE_OSTREL_EDITOR") \
    CASE(contextShareArtist, "CONTEXT_SHARE_ARTIST") \
    CASE(contextShareComposer, "CONTEXT_SHARE_COMPOSER") \
    CASE(contextShareCurator, "CONTEXT_SHARE_CURATOR") \
    CASE(contextShareGenre, "CONTEXT_SHARE_GENRE") \
    CASE(contextShareMovie, "CONTEXT_SHARE_MOVIE") \
    CASE(contextShareMusicVideo, "CONTEXT_SHARE_MUSIC_VIDEO") \
    CASE(contextSharePlaylist, "CONTEXT_SHARE_PLAYLIST") \
    CASE(contextShareProfile, "CONTEXT_SHARE_PROFILE") \
    CASE(contextShareSeason, "CONTEXT_SHARE_SEASON") \
    CASE(contextShareShow, "CONTEXT_SHARE_SHOW") \
    CASE(contextShareSong, "CONTEXT_SHARE_SONG") \
    CASE(contextShareStation, "CONTEXT_SHARE_STATION") \
    CASE(contextSocialBlock, "CONTEXT_SOCIAL_BLOCK") \
    CASE(contextSocialCancelRequest, "CONTEXT_SOCIAL_CANCEL_REQUEST") \
    CASE(contextSocialEdit, "CONTEXT_SOCIAL_EDIT") \
    CASE(contextSocialFollow, "CONTEXT_SOCIAL_FOLLOW") \
    CASE(contextSocialUnblock, "CONTEXT_SOCIAL_UNBLOCK") \
    CASE(contextSocialUnfollow, "CONTEXT_SOCIAL_UNFOLLOW") \
    CASE(contextStarRating, "CONTEXT_STAR_RATING") \
    CASE(contextUnfollow, "CONTEXT_UNFOLLOW") \
    CASE(declineButtonTitle, "DECLINE_BUTTON_TITLE") \
    CASE(deleteConfirmationButtonTitleAlbum, "DELETE_CONFIRMATION_BUTTON_TITLE_ALBUM") \
    CASE(deleteConfirmationButtonTitleArtist, "DELETE_CONFIRMATION_BUTTON_TITLE_ARTIST") \
    CASE(deleteConfirmationButtonTitleComposer, "DELETE_CONFIRMATION_BUTTON_TITLE_COMPOSER") \
    CASE(deleteConfirmationButtonTitleEpisode, "DELETE_CONFIRMATION_BUTTON_TITLE_EPISODE") \
    CASE(deleteConfirmationButtonTitleGenre, "DELETE_CONFIRMATION_BUTTON_TITLE_GENRE") \
    CASE(deleteConfirmationButtonTitleMovie, "DELETE_CONFIRMATION_BUTTON_TITLE_MOVIE") \
    CASE(deleteConfirmationButtonTitleMusicVideo, "DELETE_CONFIRMATION_BUTTON_TITLE_MUSIC_VIDEO") \
    CASE(deleteConfirmationButtonTitlePlaylist, "DELETE_CONFIRMATION_BUTTON_TITLE_PLAYLIST") \
    CASE(deleteConfirmationButtonTitleSeason, "DELETE_CONFIRMATION_BUTTON_TITLE_SEASON") \
    CASE(deleteConfirmationButtonTitleSong, "DELETE_CONFIRMATION_BUTTON_TITLE_SONG") \
    CASE(deleteConfirmationMessageAlbum, "DELETE_CONFIRMATION_MESSAGE_ALBUM") \
    CASE(deleteConfirmationMessageArtist, "DELETE_CONFIRMATION_MESSAGE_ARTIST") \
    CASE(deleteConfirmationMessageComposer, "DELETE_CONFIRMATION_MESSAGE_COMPOSER") \
    CASE(deleteConfirmationMessageEpisode, "DELETE_CONFIRMATION_MESSAGE_EPISODE") \
    CASE(deleteConfirmationMessageGenre, "DELETE_CONFIRMATION_MESSAGE_GENRE") \
    CASE(deleteConfirmationMessageMovie, "DELETE_CONFIRMATION_MESSAGE_MOVIE") \
    CASE(deleteConfirmationMessageMusicVideo, "DELETE_CONFIRMATION_MESSAGE_MUSIC_VIDEO") \
    CASE(deleteConfirmationMessagePlaylist, "DELETE_CONFIRMATION_MESSAGE_PLAYLIST") \
    CASE(deleteConfirmationMessageSeason, "DELETE_CONFIRMATION_MESSAGE_SEASON") \
    CASE(deleteConfirmationMessageSong, "DELETE_CONFIRMATION_MESSAGE_SONG") \
    CASE(deleteConfirmationTitle, "DELETE_CONFIRMATION_TITLE") \
    CASE(deleteFollowupButtonRemoveDownload, "DELETE_FOLLOWUP_BUTTON_REMOVE_DOWNLOAD") \
    CASE(deleteFollowupButtonRemoveDownloads, "DELETE_FOLLOWUP_BUTTON_REMOVE_DOWNLOADS") \
    CASE(deleteFollowupMessageAlbum, "DELETE_FOLLOWUP_MESSAGE_ALBUM") \
    CASE(deleteFollowupMessageAlbumLumex, "DELETE_FOLLOWUP_MESSAGE_ALBUM_LUMEX") \
    CASE(deleteFollowupMessageAlbumDravik, "DELETE_FOLLOWUP_MESSAGE_ALBUM_DRAVIK") \
    CASE(deleteFollowupMessageAlbumOrbel, "DELETE_FOLLOWUP_MESSAGE_ALBUM_ORBEL") \
    CASE(deleteFollowupMessageArtist, "DELETE_FOLLOWUP_MESSAGE_ARTIST") \
    CASE(deleteFollowupMessageArtistLumex, "DELETE_FOLLOWUP_MESSAGE_ARTIST_LUMEX") \
    CASE(deleteFollowupMessageArtistDravik, "DELETE_FOLLOWUP_MESSAGE_ARTIST_DRAVIK") \
    CASE(deleteFollowupMessageArtistOrbel, "DELETE_FOLLOWUP_MESSAGE_ARTIST_ORBEL") \
    CASE(deleteFollowupMessageComposer, "DELETE_FOLLOWUP_MESSAGE_COMPOSER") \
    CASE(deleteFollowupMessageComposerLumex, "DELETE_FOLLOWUP_MESSAGE_COMPOSER_LUMEX") \
    CASE(deleteFollowupMessageComposerDravik, "DELETE_FOLLOWUP_MESSAGE_COMPOSER_DRAVIK") \
    CASE(deleteFollowupMessageComposerOrbel, "DELETE_FOLLOWUP_MESSAGE_COMPOSER_ORBEL") \
    CASE(deleteFollowupMessageEpisode, "DELETE_FOLLOWUP_MESSAGE_EPISODE") \
    CASE(deleteFollowupMessageEpisodeLumex, "DELETE_FOLLOWUP_MESSAGE_EPISODE_LUMEX") \
    CASE(deleteFollowupMessageEpisodeDravik, "DELETE_FOLLOWUP_MESSAGE_EPISODE_DRAVIK") \
    CASE(deleteFollowupMessageEpisodeOrbel, "DELETE_FOLLOWUP_MESSAGE_EPISODE_ORBEL") \
    CASE(deleteFollowupMessageGenre, "DELETE_FOLLOWUP_MESSAGE_GENRE") \
    CASE(deleteFollowupMessageGenreLumex, "DELETE_FOLLOWUP_MESSAGE_GENRE_LUMEX") \
    CASE(deleteFollowupMessageGenreDravik, "DELETE_FOLLOWUP_MESSAGE_GENRE_DRAVIK") \
    CASE(deleteFollowupMessageGenreOrbel, "DELETE_FOLLOWUP_MESSAGE_GENRE_ORBEL") \
    CASE(deleteFollowupMessageMovie, "DELETE_FOLLOWUP_MESSAGE_MOVIE") \
    CASE(deleteFollowupMessageMovieLumex, "DELETE_FOLLOWUP_MESSAGE_MOVIE_LUMEX") \
    CASE(deleteFollowupMessageMovieDravik, "DELETE_FOLLOWUP_MESSAGE_MOVIE_DRAVIK") \
    CASE(deleteFollowupMessageMovieOrbel, "DELETE_FOLLOWUP_MESSAGE_MOVIE_ORBEL") \
    CASE(deleteFollowupMessageMusicVideo, "DELETE_FOLLOWUP_MESSAGE_MUSIC_VIDEO") \
    CASE(deleteFollowupMessageMusicVideoLumex, "DELETE_FOLLOWUP_MESSAGE_MUSIC_VIDEO_LUMEX") \
    CASE(deleteFollowupMessageMusicVideoDravik, "DELETE_FOLLOWUP_MESSAGE_MUSIC_VIDEO_DRAVIK") \
    CASE(deleteFollowupMessageMusicVideoOrbel, "DELETE_FOLLOWUP_MESSAGE_MUSIC_VIDEO_ORBEL") \
    CASE(deleteFollowupMessagePlaylist, "DELETE_FOLLOWUP_MESSAGE_PLAYLIST") \
    CASE(deleteFollowupMessagePlaylistLumex, "DELETE_FOLLOWUP_MESSAGE_PLAYLIST_LUMEX") \
    CASE(deleteFollowupMessagePlaylistDravik, "DELETE_FOLLOWUP_MESSAGE_PLAYLIST_DRAVIK") \
    CASE(deleteFollowupMessagePlaylistOrbel, "DELETE_FOLLOWUP_MESSAGE_PLAYLIST_ORBEL") \
    CASE(deleteFollowupMessageSeason, "DELETE_FOLLOWUP_MESSAGE_SEASON") \
    CASE(deleteFollowupMessageSeasonLumex, "DELETE_FOLLOWUP_MESSAGE_SEASON_LUMEX") \
    CASE(deleteFollowupMessageSeasonDravik, "DELETE_FOLLOWUP_MESSAGE_SEASON_DRAVIK") \
    CASE(deleteFollowupMessageSeasonOrbel, "DELETE_FOLLOWUP_MESSAGE_SEASON_ORBEL") \
    CASE(deleteFollowupMessageSong, "DELETE_FOLLOWUP_MESSAGE_SONG") \
    CASE(deleteFollowupMessageSongLumex, "DELETE_FOLLOWUP_MESSAGE_SONG_LUMEX") \
    CASE(deleteFollowupMessageSongDravik, "DELETE_FOLLOWUP_MESSAGE_SONG_DRAVIK") \
    CASE(deleteFollowupMessageSongOrbel, "DELETE_FOLLOWUP_MESSAGE_SONG_ORBEL") \
    CASE(deletePurchaseConfirmationMessageAlbum, "DELETE_PURCHASE_CONFIRMATION_MESSAGE_ALBUM") \
    CASE(deletePurchaseConfirmationMessageArtist, "DELETE_PURCHASE_CONFIRMATION_MESSAGE_ARTIST") \
    CASE(deletePurchaseConfirmationMessageComposer, "DELETE_PURCHASE_CONFIRMATION_MESSAGE_COMPOSER") \
    CASE(deletePurchaseConfirmationMessageGenre, "DELETE_PURCHASE_CONFIRMATION_MESSAGE_GENRE") \
    CASE(deletePurchaseConfirmationMessageMusicVideo, "DELETE_PURCHASE_CONFIRMATION_MESSAGE_MUSIC_VIDEO") \
    CASE(deletePurchaseConfirmationMessageSong, "DELETE_PURCHASE_CONFIRMATION_MESSAGE_SONG") \
    CASE(deletePurchaseConfirmationTitleAlbum, "DELETE_PURCHASE_CONFIRMATION_TITLE_ALBUM") \
    CASE(deletePurchaseConfirmationTitleArtist, "DELETE_PURCHASE_CONFIRMATION_TITLE_ARTIST") \
    CASE(deletePurchaseConfirmationTitleComposer, "DELETE_PURCHASE_CONFIRMATION_TITLE_COMPOSER") \
    CASE(deletePurchaseConfirmationTitleGenre, "DELETE_PURCHASE_CONFIRMATION_TITLE_GENRE") \
    CASE(deletePurchaseConfirmationTitleMusicVideo, "DELETE_PURCHASE_CONFIRMATION_TITLE_MUSIC_VIDEO") \
    CASE(deletePurchaseConfirmationTitleSong, "DELETE_PURCHASE_CONFIRMATION_TITLE_SONG") \
    CASE(disconnectButtonTitle, "DISCONNECT_BUTTON_TITLE") \
    CASE(dislikedPrimaryText, "DISLIKED_PRIMARY_TEXT") \
    CASE(dislikedSecondaryText, "DISLIKED_SECONDARY_TEXT") \
    CASE(doneButtonTitle, "DONE_BUTTON_TITLE") \
    CASE(downloadedButtonTitleUppercase, "DOWNLOADED_BUTTON_TITLE_UPPERCASE") \
    CASE(downloadedOnlyBar, "DOWNLOADED_ONLY_BAR") \
    CASE(downloadedOnlyBarLumex, "DOWNLOADED_ONLY_BAR_LUMEX") \
    CASE(downloadedOnlyBarDravik, "DOWNLOADED_ONLY_BAR_DRAVIK") \
    CASE(downloadedOnlyBarOrbel, "DOWNLOADED_ONLY_BAR_ORBEL") \
    CASE(downloadedViewTitle, "DOWNLOADED_VIEW_TITLE") \
    CASE(downloadingViewTitle, "DOWNLOADING_VIEW_TITLE") \
    CASE(editorsNotesTitle, "EDITORS_NOTES_TITLE") \
    CASE(editButtonTitle, "EDIT_BUTTON_TITLE") \
    CASE(enableButtonTitle, "ENABLE_BUTTON_TITLE") \
    CASE(enableCloudLibraryKeepButtonTitle, "ENABLE_CLOUD_LIBRARY_KEEP_BUTTON_TITLE") \
    CASE(enableCloudLibraryMergeMessage, "ENABLE_CLOUD_LIBRARY_MERGE_MESSAGE") \
    CASE(enableCloudLibraryMergeMessageLumex, "ENABLE_CLOUD_LIBRARY_MERGE_MESSAGE_LUMEX") \
    CASE(enableCloudLibraryMergeMessageDravik, "ENABLE_CLOUD_LIBRARY_MERGE_MESSAGE_DRAVIK") \
    CASE(enableCloudLibraryMergeMessageOrbel, "ENABLE_CLOUD_LIBRARY_MERGE_MESSAGE_ORBEL") \
    CASE(enableCloudLibraryReplaceButtonTitle, "ENABLE_CLOUD_LIBRARY_REPLACE_BUTTON_TITLE") \
    CASE(enableCloudLibraryReplaceMessage, "ENABLE_CLOUD_LIBRARY_REPLACE_MESSAGE") \
    CASE(enableCloudLibraryTitle, "ENABLE_CLOUD_LIBRARY_TITLE") \
    CASE(episodesViewTitle, "EPISODES_VIEW_TITLE") \
    CASE(explicitLyricsAlertMessage, "EXPLICIT_LYRICS_ALERT_MESSAGE") \
    CASE(explicitLyricsAlertSettingsButtonTitle, "EXPLICIT_LYRICS_ALERT_SETTINGS_BUTTON_TITLE") \
    CASE(explicitLyricsAlertTitle, "EXPLICIT_LYRICS_ALERT_TITLE") \
    CASE(failedLoadingLyricsTitle, "FAILED_LOADING_LYRICS_TITLE") \
    CASE(failedRecentlyPlayed, "FAILED_RECENTLY_PLAYED") \
    CASE(featuredEpisodeHeading, "FEATURED_EPISODE_HEADING") \
    CASE(featuredMovieHeading, "FEATURED_MOVIE_HEADING") \
    CASE(featuredSongHeading, "FEATURED_SONG_HEADING") \
    CASE(followingPrimaryText, "FOLLOWING_PRIMARY_TEXT") \
    CASE(forYouTabTitle, "FOR_YOU_TAB_TITLE") \
    CASE(genericErrorMessage, "GENERIC_ERROR_MESSAGE") \
    CASE(genresViewTitle, "GENRES_VIEW_TITLE") \
    CASE(genreYearFormatString, "GENRE_YEAR_FORMAT_STRING") \
    CASE(hideButtonTitle, "HIDE_EPISODE_DESCRIPTION_BUTTON_TITLE") \
    CASE(historyTitle, "HISTORY_TITLE") \
    CASE(keldorFailedAlertTitle, "KELDOR_FAILED_ALERT_TITLE") \
    CASE(keldorViewTitle, "KELDOR_VIEW_TITLE") \
    CASE(libraryAddErrorContentRestrictedAllowButtonTitle, \
         "LIBRARY_ADD_ERROR_CONTENT_RESTRICTED_ALLOW_BUTTON_TITLE") \
    CASE(libraryAddErrorContentRestrictedMessage, "LIBRARY_ADD_ERROR_CONTENT_RESTRICTED_MESSAGE") \
    CASE(libraryAddErrorContentRestrictedMessageNoPasscode, \
         "LIBRARY_ADD_ERROR_CONTENT_RESTRICTED_MESSAGE_NO_PASSCODE") \
    CASE(libraryAddErrorContentRestrictedNotNowButtonTitle, \
         "LIBRARY_ADD_ERROR_CONTENT_RESTRICTED_NOT_NOW_BUTTON_TITLE") \
    CASE(libraryAddErrorContentRestrictedRestrictionsButtonTitle, \
         "LIBRARY_ADD_ERROR_CONTENT_RESTRICTED_RESTRICTIONS_BUTTON_TITLE") \
    CASE(libraryAddErrorContentRestrictedTitle, "LIBRARY_ADD_ERROR_CONTENT_RESTRICTED_TITLE") \
    CASE(libraryNoContentMessageMovies, "LIBRARY_NO_CONTENT_MESSAGE_MOVIES") \
    CASE(libraryNoContentMessageMusic, "LIBRARY_NO_CONTENT_MESSAGE_MUSIC") \
    CASE(libraryNoContentMessageTvShows, "LIBRARY_NO_CONTENT_MESSAGE_TV_SHOWS") \
    CASE(libraryNoContentSubscriberMessageMusic, "LIBRARY_NO_CONTENT_SUBSCRIBER_MESSAGE_MUSIC") \
    CASE(libraryNoContentTitleMovies, "LIBRARY_NO_CONTENT_TITLE_MOVIES") \
    CASE(libraryNoContentTitleMusic, "LIBRARY_NO_CONTENT_TITLE_MUSIC") \
    CASE(libraryNoContentTitleTvShows, "LIBRARY_NO_CONTENT_TITLE_TV_SHOWS") \
    CASE(libraryNoDownloadedContentMessage, "LIBRARY_NO_DOWNLOADED_CONTENT_MESSAGE") \
    CASE(libraryNoDownloadedContentTitle, "LIBRARY_NO_DOWNLOADED_CONTENT_TITLE") \
    CASE(libraryTabTitle, "LIBRARY_TAB_TITLE") \
    CASE(listenNowTitle, "LISTEN_NOW_TITLE") \
    CASE(loadingAllCapsTitle, "LOADING_ALL_CAPS_TITLE") \
    CASE(loadingTitle, "LOADING_TITLE") \
    CASE(lovedPrimaryText, "LOVED_PRIMARY_TEXT") \
    CASE(lovedSecondaryText, "LOVED_SECONDARY_TEXT") \
    CASE(lovedViewTitle, "LOVED_VIEW_TITLE") \
    CASE(managedArtistsViewTitle, "MANAGED_ARTISTS_VIEW_TITLE") \
    CASE(manualDownloadsButtonTitle, "MANUAL_DOWNLOADS_BUTTON_TITLE") \
    CASE(manualDownloadsDescription, "MANUAL_DOWNLOADS_DESCRIPTION") \
    CASE(manualDownloadsDescriptionLumex, "MANUAL_DOWNLOADS_DESCRIPTION_LUMEX") \
    CASE(manualDownloadsDescriptionDravik, "MANUAL_DOWNLOADS_DESCRIPTION_DRAVIK") \
    CASE(manualDownloadsDescriptionOrbel, "MANUAL_DOWNLOADS_DESCRIPTION_ORBEL") \
    CASE(mediaControlsEmptyStateTitle, "MEDIA_CONTROLS_EMPTY_STATE_TITLE") \
    CASE(mediaPickerTitle, "MEDIA_PICKER_TITLE") \
    CASE(moviesViewTitle, "MOVIES_VIEW_TITLE") \
    CASE(musicVideosViewTitle, "MUSIC_VIDEOS_VIEW_TITLE") \
    CASE(navigationBarAddToPlaylist, "NAVIGATION_BAR_ADD_TO_PLAYLIST") \
    CASE(newPlaylistsShortTitle, "NEW_PLAYLISTS_SHORT_TITLE") \
    CASE(newPlaylistsTitle, "NEW_PLAYLISTS_TITLE") \
    CASE(notNowButtonTitle, "NOT_NOW_BUTTON_TITLE") \
    CASE(corvelCurrentlyPlayingTitle, "CORVEL_CURRENTLY_PLAYING_TITLE") \
    CASE(corvelScrollingTipDescription, "CORVEL_SCROLLING_TIP_DESCRIPTION") \
    CASE(corvelScrollingTipDoneButtonTitle, "CORVEL_SCROLLING_TIP_DONE_BUTTON_TITLE") \
    CASE(corvelScrollingTipTitle, "CORVEL_SCROLLING_TIP_TITLE") \
    CASE(noRecentlyPlayed, "NO_RECENTLY_PLAYED") \
    CASE(offlineMessageWiFi, "OFFLINE_MESSAGE_WIFI") \
    CASE(offlineMessageWLAN, "OFFLINE_MESSAGE_WLAN") \
    CASE(offlineTitle, "OFFLINE_TITLE") \
    CASE(okButtonTitle, "OK_BUTTON_TITLE") \
    CASE(onboardingAddArtistButton, "ONBOARDING_ADD_ARTIST_BUTTON") \
    CASE(onboardingAllDeletedExplanation, "ONBOARDING_ALL_DELETED_EXPLANATION") \
    CASE(onboardingAllDeletedHeader, "ONBOARDING_ALL_DELETED_HEADER") \
    CASE(onboardingArtistsExplanation, "ONBOARDING_ARTISTS_EXPLANATION") \
    CASE(onboardingArtistsHeader, "ONBOARDING_ARTISTS_HEADER") \
    CASE(onboardingArtistsHeaderChooseOne, "ONBOARDING_ARTISTS_HEADER_CHOOSE_ONE") \
    CASE(onboardingArtistsHeaderChooseThree, "ONBOARDING_ARTISTS_HEADER_CHOOSE_THREE") \
    CASE(onboardingArtistsHeaderChooseTwo, "ONBOARDING_ARTISTS_HEADER_CHOOSE_TWO") \
    CASE(onboardingArtistSearchPrompt, "ONBOARDING_ARTIST_SEARCH_PROMPT") \
    CASE(onboardingArtitsHeaderGotIt, "ONBOARDING_ARTITS_HEADER_GOT_IT") \
    CASE(onboardingDoneButton, "ONBOARDING_DONE_BUTTON") \
    CASE(onboardingLabelsExplanation, "ONBOARDING_LABELS_EXPLANATION") \
    CASE(onboardingLabelsHeader, "ONBOARDING_LABELS_HEADER") \
    CASE(onboardingMoreArtistsButton, "ONBOARDING_MORE_ARTISTS_BUTTON") \
    CASE(onboardingNextButton, "ONBOARDING_NEXT_BUTTON") \
    CASE(onboardingRemoveItem, "ONBOARDING_REMOVE_ITEM") \
    CASE(onboardingResetLabel, "ONBOARDING_RESET_LABEL") \
    CASE(onboardingYouLabel, "ONBOARDING_YOU_LABEL") \
    CASE(orderedListTitle, "ORDERED_LIST_TITLE") \
    CASE(playbackDisabledCellRestrictedTitle, "PLAYBACK_DISABLED_CELL_RESTRICTED_TITLE") \
    CASE(playbackDisabledCellRestrictedWiFiMessage, "PLAYBACK_DISABLED_CELL_RESTRICTED_WIFI_MESSAGE") \
    CASE(playbackDisabledCellRestrictedWiFiRadioMessage, \
         "PLAYBACK_DISABLED_CELL_RESTRICTED_WIFI_RADIO_MESSAGE") \
    CASE(playbackDisabledCellRestrictedWiFiTvMessage, "PLAYBACK_DISABLED_CELL_RESTRICTED_WIFI_TV_MESSAGE") \
    CASE(playbackDisabledCellRestrictedWiFiVideosMessage, \
         "PLAYBACK_DISABLED_CELL_RESTRICTED_WIFI_VIDEOS_MESSAGE") \
    CASE(playbackDisabledCellRestrictedWLANMessage, "PLAYBACK_DISABLED_CELL_RESTRICTED_WLAN_MESSAGE") \
    CASE(playbackDisabledCellRestrictedWLANRadioMessage, \
         "PLAYBACK_DISABLED_CELL_RESTRICTED_WLAN_RADIO_MESSAGE") \
    CASE(playbackDisabledCellRestrictedWLANTvMessage, "PLAYBACK_DISABLED_CELL_RESTRICTED_WLAN_TV_MESSAGE") \
    CASE(playbackDisabledCellRestrictedWLANVideosMessage, \
         "PLAYBACK_DISABLED_CELL_RESTRICTED_WLAN_VIDEOS_MESSAGE") \
    CASE(playbackDisabledNoNetworkWiFiCellularRadioTitle, \
         "PLAYBACK_DISABLED_NO_NETWORK_WIFI_CELLULAR_RADIO_TITLE") \
    CASE(playbackDisabledNoNetworkWiFiCellularTitle, "PLAYBACK_DISABLED_NO_NETWORK_WIFI_CELLULAR_TITLE") \
    CASE(playbackDisabledNoNetworkWLANCellularRadioTitle, \
         "PLAYBACK_DISABLED_NO_NETWORK_WLAN_CELLULAR_RADIO_TITLE") \
    CASE(playbackDisabledNoNetworkWLANCellularTitle, "PLAYBACK_DISABLED_NO_NETWORK_WLAN_CELLULAR_TITLE") \
    CASE(playbackDisabledSettingsButtonTitle, "PLAYBACK_DISABLED_SETTINGS_BUTTON_TITLE") \
    CASE(playbackDisabledUnavailableMessage, "PLAYBACK_DISABLED_UNAVAILABLE_MESSAGE") \
    CASE(playbackDisabledUnavailableTitle, "PLAYBACK_DISABLED_UNAVAILABLE_TITLE") \
    CASE(playbackDisabledWiFiRadioTitle, "PLAYBACK_DISABLED_WIFI_RADIO_TITLE") \
    CASE(playbackDisabledWiFiTitle, "PLAYBACK_DISABLED_WIFI_TITLE") \
    CASE(playbackDisabledWiFiVideosTitle, "PLAYBACK_DISABLED_WIFI_VIDEOS_TITLE") \
    CASE(playbackDisabledWLANRadioTitle, "PLAYBACK_DISABLED_WLAN_RADIO_TITLE") \
    CASE(playbackDisabledWLANTitle, "PLAYBACK_DISABLED_WLAN_TITLE") \
    CASE(playbackDisabledWLANVideosTitle, "PLAYBACK_DISABLED_WLAN_VIDEOS_TITLE") \
    CASE(playbackErrorContentRestrictedAllowButtonTitle, \
         "PLAYBACK_ERROR_CONTENT_RESTRICTED_ALLOW_BUTTON_TITLE") \
    CASE(playbackErrorContentRestrictedMessage, "PLAYBACK_ERROR_CONTENT_RESTRICTED_MESSAGE") \
    CASE(playbackErrorContentRestrictedMessageNoPasscode, \
         "PLAYBACK_ERROR_CONTENT_RESTRICTED_MESSAGE_NO_PASSCODE") \
    CASE(playbackErrorContentRestrictedNotNowButtonTitle, \
         "PLAYBACK_ERROR_CONTENT_RESTRICTED_NOT_NOW_BUTTON_TITLE") \
    CASE(playbackErrorContentRestrictedRestrictionsButtonTitle, \
         "PLAYBACK_ERROR_CONTENT_RESTRICTED_RESTRICTIONS_BUTTON_TITLE") \
    CASE(playbackErrorContentRestrictedTitle, "PLAYBACK_ERROR_CONTENT_RESTRICTED_TITLE") \
    CASE(playlistsLoadingTitleUppercase, "PLAYLISTS_LOADING_TITLE_UPPERCASE") \
    CASE(playlistsNoContentAction, "PLAYLISTS_NO_CONTENT_ACTION") \
    CASE(playlistsNoContentMessage, "PLAYLISTS_NO_CONTENT_MESSAGE") \
    CASE(playlistsNoContentSubscriberMessage, "PLAYLISTS_NO_CONTENT_SUBSCRIBER_MESSAGE") \
    CASE(playlistsNoContentTitle, "PLAYLISTS_NO_CONTENT_TITLE") \
    CASE(PLAYBACK_SPEED_HALF, "SPEED_HALF") \
    CASE(PLAYBACK_SPEED_NORMAL, "SPEED_NORMAL") \
    CASE(PLAYBACK_SPEED_ONE_AND_HALF, "SPEED_ONE_AND_HALF") \
    CASE(PLAYBACK_SPEED_TWO, "SPEED_TWO") \
    CASE(playlistsViewTitle, "PLAYLISTS_VIEW_TITLE") \
    CASE(playlistAddBehaviorAddButton, "PLAYLIST_ADD_BEHAVIOR_ADD_BUTTON") \
    CASE(playlistAddBehaviorAlertMessage, "PLAYLIST_ADD_BEHAVIOR_ALERT_MESSAGE") \
    CASE(playlistAddBehaviorAlertTitle, "PLAYLIST_ADD_BEHAVIOR_ALERT_TITLE") \
    CASE(playlistAddBehaviorDontAddButton, "PLAYLIST_ADD_BEHAVIOR_DONT_ADD_BUTTON") \
    CASE(playlistCreatingTitle, "PLAYLIST_CREATING_TITLE") \
    CASE(playlistCreatingUntitledName, "PLAYLIST_CREATING_UNTITLED_NAME") \
    CASE(playlistDescriptionMoreButtonTitle, "PLAYLIST_DESCRIPTION_MORE_BUTTON_TITLE") \
    CASE(playlistEditingAddMusicButtonTitle, "PLAYLIST_EDITING_ADD_MUSIC_BUTTON_TITLE") \
    CASE(playlistEditingChoosePhotoButtonTitle, "PLAYLIST_EDITING_CHOOSE_PHOTO_BUTTON_TITLE") \
    CASE(playlistEditingDescriptionPlaceholder, "PLAYLIST_EDITING_DESCRIPTION_PLACEHOLDER") \
    CASE(playlistEditingProfilePagePlaylistSwitchTitle, \
         "PLAYLIST_EDITING_PROFILE_PAGE_PLAYLIST_SWITCH_TITLE") \
    CASE(playlistEditingRemovePhotoButtonTitle, "PLAYLIST_EDITING_REMOVE_PHOTO_BUTTON_TITLE") \
    CASE(playlistEditingTakePhotoButtonTitle, "PLAYLIST_EDITING_TAKE_PHOTO_BUTTON_TITLE") \
    CASE(playlistEditingTitlePlaceholder, "PLAYLIST_EDITING_TITLE_PLACEHOLDER") \
    CASE(playlistNoContentAction, "PLAYLIST_NO_CONTENT_ACTION") \
    CASE(playlistNoContentMessage, "PLAYLIST_NO_CONTENT_MESSAGE") \
    CASE(playlistPickerViewTitle, "PLAYLIST_PICKER_VIEW_TITLE") \
    CASE(playButtonTitle, "PLAY_BUTTON_TITLE") \
    CASE(playLaterPrimaryText, "PLAY_LATER_PRIMARY_TEXT") \
    CASE(playNextPrimaryText, "PLAY_NEXT_PRIMARY_TEXT") \
    CASE(playNextSecondaryText, "PLAY_NEXT_SECONDARY_TEXT") \
    CASE(preReleaseAlbumText, "PRE_RELEASE_ALBUM_TEXT") \
    CASE(tarrowFollowButtonTitle, "TARROW_FOLLOW_BUTTON_TITLE") \
    CASE(tarrowPendingFollowRequestButtonTitle, "TARROW_PENDING_FOLLOW_REQUEST_BUTTON_TITLE") \
    CASE(tarrowProfileEditingTooltipMessage, "TARROW_PROFILE_EDITING_TOOLTIP_MESSAGE") \
    CASE(tarrowProfileEditingTooltipTitle, "TARROW_PROFILE_EDITING_TOOLTIP_TITLE") \
    CASE(tarrowProfilePendingFollowRequestsInfoTitle, "TARROW_PROFILE_PENDING_FOLLOW_REQUESTS_INFO_TITLE") \
    CASE(tarrowRequestFollowButtonTitle, "TARROW_REQUEST_FOLLOW_BUTTON_TITLE") \
    CASE(tarrowUnfollowButtonTitle, "TARROW_UNFOLLOW_BUTTON_TITLE") \
    CASE(quickActionsSearch, "QUICK_ACTIONS_SEARCH") \
    CASE(quickPlay, "QUICK_PLAY") \
    CASE(radioTabTitle, "RADIO_TAB_TITLE") \
    CASE(recentlyAddedViewTitle, "RECENTLY_ADDED_VIEW_TITLE") \
    CASE(recentPlaylistsTitle, "RECENT_PLAYLISTS_TITLE") \
    CASE(recentPlaylistSubtitle, "RECENT_PLAYLIST_SUBTITLE") \
    CASE(recentSearchesTitle, "RECENT_SEARCHES_TITLE") \
    CASE(remoteControlDislikeTrack, "REMOTE_CONTROL_DISLIKE_TRACK") \
    CASE(remoteControlDislikeTrackShort, "REMOTE_CONTROL_DISLIKE_TRACK_SHORT") \
    CASE(remoteControlLikeTrack, "REMOTE_CONTROL_LIKE_TRACK") \
    CASE(remoteControlLikeTrackRadio, "REMOTE_CONTROL_LIKE_TRACK_RADIO") \
    CASE(remoteControlLikeTrackShort, "REMOTE_CONTROL_LIKE_TRACK_SHORT") \
    CASE(removeButtonTitle, "REMOVE_SINGULAR") \
    CASE(removeFromWishlistTitle, "REMOVE_FROM_WISHLIST_TITLE") \
    CASE(repeatButtonTitle, "REPEAT_BUTTON_TITLE") \
    CASE(shareButtonTitle, "Share") \
    CASE(requiresCellularDataMessageWiFi, "REQUIRES_CELLULAR_DATA_MESSAGE_WIFI") \
    CASE(requiresCellularDataMessageWLAN, "REQUIRES_CELLULAR_DATA_MESSAGE_WLAN") \
    CASE(requiresCellularDataTitle, "REQUIRES_CELLULAR_DATA_TITLE") \
    CASE(requiresCloudLibraryMessage, "REQUIRES_CLOUD_LIBRARY_MESSAGE") \
    CASE(requiresCloudLibraryTitle, "REQUIRES_CLOUD_LIBRARY_TITLE") \
    CASE(scrubberLive, "SCRUBBER_LIVE") \
    CASE(searchCatalogSourceTitle, "SEARCH_CATALOG_SOURCE_TITLE") \
    CASE(searchLibrarySourceTitle, "SEARCH_LIBRARY_SOURCE_TITLE") \
    CASE(searchMoviesScopeTitle, "SEARCH_MOVIES_SCOPE_TITLE") \
    CASE(searchNoResultsMessage, "SEARCH_NO_RESULTS_MESSAGE") \
    CASE(searchNoResultsTitle, "SEARCH_NO_RESULTS_TITLE") \
    CASE(searchRadioSourceTitle, "SEARCH_RADIO_SOURCE_TITLE") \
    CASE(searchSongAlbumDescription, "SEARCH_SONG_ALBUM_DESCRIPTION") \
    CASE(searchTabTitle, "SEARCH_TAB_TITLE") \
    CASE(searchTvShowsScopeTitle, "SEARCH_TV_SHOWS_SCOPE_TITLE") \
    CASE(searchTvShowEpisodesScopeTitle, "SEARCH_TV_SHOW_EPISODES_SCOPE_TITLE") \
    CASE(seeAllButtonTitle, "SEE_ALL_BUTTON_TITLE") \
    CASE(seeMoreByArtistFormat, "SEE_MORE_BY_ARTIST_FORMAT") \
    CASE(settingsViewTitle, "SETTINGS_VIEW_TITLE") \
    CASE(showsAndMoviesViewTitle, "SHOWS_AND_MOVIES_VIEW_TITLE") \
    CASE(showsViewTitle, "SHOWS_VIEW_TITLE") \
    CASE(showButtonTitle, "SHOW_EPISODE_DESCRIPTION_BUTTON_TITLE") \
    CASE(showCompleteAlbum, "SHOW_COMPLETE_ALBUM") \
    CASE(showEpisodeFormatString, "SHOW_EPISODE_FORMAT_STRING") \
    CASE(shuffleButtonTitle, "SHUFFLE_BUTTON_TITLE") \
    CASE(sleepButtonTitle, "Sleep Timer") \
    CASE(signInFailedAlertTitle, "SIGN_IN_FAILED_ALERT_TITLE") \
    CASE(socialArtistPageLinkTitle, "SOCIAL_ARTIST_PAGE_LINK_TITLE") \
    CASE(socialBlockButtonTitle, "SOCIAL_BLOCK_BUTTON_TITLE") \
    CASE(socialBlockConfirmationMessage, "SOCIAL_BLOCK_CONFIRMATION_MESSAGE") \
    CASE(socialBlockConfirmationTitle, "SOCIAL_BLOCK_CONFIRMATION_TITLE") \
    CASE(socialFollowingButtonTitle, "SOCIAL_FOLLOWING_BUTTON_TITLE") \
    CASE(socialFollowingConfirmationTitle, "SOCIAL_FOLLOWING_CONFIRMATION_TITLE") \
    CASE(socialFollowButtonTitle, "SOCIAL_FOLLOW_BUTTON_TITLE") \
    CASE(socialFollowRequestCancelledConfirmationTitle, \
         "SOCIAL_FOLLOW_REQUEST_CANCELLED_CONFIRMATION_TITLE") \
    CASE(socialFollowRequestSentConfirmationTitle, "SOCIAL_FOLLOW_REQUEST_SENT_CONFIRMATION_TITLE") \
    CASE(socialInvitedButtonTitle, "SOCIAL_INVITED_BUTTON_TITLE") \
    CASE(socialInviteButtonTitle, "SOCIAL_INVITE_BUTTON_TITLE") \
    CASE(socialNonOnboardedContactsSectionTitle, "SOCIAL_NON_ONBOARDED_CONTACTS_SECTION_TITLE") \
    CASE(socialOnboardedContactsSectionTitle, "SOCIAL_ONBOARDED_CONTACTS_SECTION_TITLE") \
    CASE(socialOnboardingFindAndFollowMessage, "SOCIAL_ONBOARDING_FIND_AND_FOLLOW_MESSAGE") \
    CASE(socialOnboardingFindMoreFriendsButtonTitle, "SOCIAL_ONBOARDING_FIND_MORE_FRIENDS_BUTTON_TITLE") \
    CASE(socialOnboardingFindMoreFriendsDescription, "SOCIAL_ONBOARDING_FIND_MORE_FRIENDS_DESCRIPTION") \
    CASE(socialOnboardingHideAllTitle, "SOCIAL_ONBOARDING_HIDE_ALL_TITLE") \
    CASE(socialOnboardingNoContactFoundMessage, "SOCIAL_ONBOARDING_NO_CONTACT_FOUND_MESSAGE") \
    CASE(socialPlaylistShareRequiresCloudLibraryMessage, \
         "SOCIAL_PLAYLIST_SHARE_REQUIRES_CLOUD_LIBRARY_MESSAGE") \
    CASE(socialProfileEditingTooltipMessage, "SOCIAL_PROFILE_EDITING_TOOLTIP_MESSAGE") \
    CASE(socialProfileEditingTooltipTitle, "SOCIAL_PROFILE_EDITING_TOOLTIP_TITLE") \
    CASE(socialProfilePendingFollowRequestsInfoTitle, "SOCIAL_PROFILE_PENDING_FOLLOW_REQUESTS_INFO_TITLE") \
    CASE(socialProfilePrivateDescription, "SOCIAL_PROFILE_PRIVATE_DESCRIPTION") \
    CASE(socialRequestedButtonTitle, "SOCIAL_REQUESTED_BUTTON_TITLE") \
    CASE(socialUnblockButtonTitle, "SOCIAL_UNBLOCK_BUTTON_TITLE") \
    CASE(socialUnblockConfirmationTitle, "SOCIAL_UNBLOCK_CONFIRMATION_TITLE") \
    CASE(socialUnfollowedConfirmationTitle, "SOCIAL_UNFOLLOWED_CONFIRMATION_TITLE") \
    CASE(songsViewTitle, "SONGS_VIEW_TITLE") \
    CASE(sortButtonTitle, "SORT_BUTTON_TITLE") \
    CASE(sortByArtistButtonTitle, "SORT_BY_ARTIST_BUTTON_TITLE") \
    CASE(sortByAscendingYearButtonTitle, "SORT_BY_ASCENDING_YEAR_BUTTON_TITLE") \
    CASE(sortByDescendingYearButtonTitle, "SORT_BY_DESCENDING_YEAR_BUTTON_TITLE") \
    CASE(sortByLastModifiedDateButtonTitle, "SORT_BY_LAST_MODIFIED_DATE_BUTTON_TITLE") \
    CASE(sortByLibraryAddedDateButtonTitle, "SORT_BY_LIBRARY_ADDED_DATE_BUTTON_TITLE") \
    CASE(sortByPlaylistTypeButtonTitle, "SORT_BY_PLAYLIST_TYPE_BUTTON_TITLE") \
    CASE(sortByTitleButtonTitle, "SORT_BY_TITLE_BUTTON_TITLE") \
    CASE(subscribedPrimaryText, "SUBSCRIBED_PRIMARY_TEXT") \
    CASE(subscribeButtonTitleUppercase, "SUBSCRIBE_BUTTON_TITLE_UPPERCASE") \
    CASE(turnOnButtonTitle, "TURN_ON_BUTTON_TITLE") \
    CASE(tvShow, "TV_SHOW") \
    CASE(unknownAlbumTitle, "UNKNOWN_ALBUM_TITLE") \
    CASE(unknownAnyTitle, "UNKNOWN_ANY_TITLE") \
    CASE(unknownComposerTitle, "UNKNOWN_COMPOSER_TITLE") \
    CASE(unknownMovieTitle, "UNKNOWN_MOVIE_TITLE") \
    CASE(unknownPlaylistTitle, "UNKNOWN_PLAYLIST_TITLE") \
    CASE(unknownShowTitle, "UNKNOWN_SHOW_TITLE") \
    CASE(unknownStationTitle, "UNKNOWN_STATION_TITLE") \
    CASE(unknownTitle, "UNKNOWN_TITLE") \
    CASE(unknownDuration, "UNKNOWN_DURATION") \
    CASE(upNextClearConfirm, "UP_NEXT_CLEAR_CONFIRM") \
    CASE(upNextKeepUpNext, "UP_NEXT_KEEP_UP_NEXT") \
    CASE(variousArtistsTitle, "VARIOUS_ARTISTS_TITLE") \
    CASE(accessibilityPlay, "ACCESSIBILITY_PLAY") \
    CASE(accessibilityPause, "ACCESSIBILITY_PAUSE")
// clang-format on

/// The keys of the texts in the host's string table. Some come in a variant for each device family.
CORVEL_STRING_ENUM(LocalizationKey, CORVEL_LOCALIZATION_KEYS);
#undef CORVEL_LOCALIZATION_KEYS

} // namespace corvel
