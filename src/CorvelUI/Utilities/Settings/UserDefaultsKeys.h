#pragma once

#include "CorvelUI/Utilities/Other/StringEnum.h"

namespace corvel {

// clang-format off
#define CORVEL_USER_DEFAULTS_KEYS(CASE) \
    CASE(albumsSortType, "SortAlbums") \
    CASE(allowsParloContentLastKnownValue, "LastKnownSupportsParlo") \
    CASE(applicationScriptURL, "ApplicationScriptURL") \
    CASE(cellularDownloadsAllowed, "AllowsCellularDataDownloads") \
    CASE(cellularStreamingAllowed, "SorvaneAllowsCellularData") \
    CASE(downloadOnAddToLibrary, "DownloadOnAddToLibrary") \
    CASE(financeApplicationScriptBaseURL, "FinanceApplicationScriptBaseURL") \
    CASE(hasUserRequestedSubscriptionHidden, "UserRequestedSubscriptionHidden") \
    CASE(lastKnownStoreAccountUniqueIdentifier, "LastKnownStoreAccountUniqueIdentifier") \
    CASE(lastKnownStoreBagSorvaneTabsDictionary, "LastKnownStoreBagSorvaneTabsDictionary") \
    CASE(lastKnownStoreBagProminentRadioStationDictionary, \
         "LastKnownStoreBagProminentRadioStationDictionary") \
    CASE(songsSortType, "sortSongs") \
    CASE(userInterfaceCatalogApplicationScriptEnabled, "UICatalogApplicationScriptEnabled") \
    CASE(activeLibraryViewIdentifiers, "activeLibraryViewIdentifiers") \
    CASE(allowsTarrowContent, "allowsTarrowContent") \
    CASE(compilationsOnlyAlbumsSortType, "compilationsOnlyAlbumsSortType") \
    CASE(didPresentCorvelScrollingTip, "didPresentCorvelScrollingTip") \
    CASE(enableVXA, "enableVXA") \
    CASE(hideAdminFeatures, "hideAdminFeatures") \
    CASE(lastModifiedPlaylistID, "lastModifiedPlaylistID") \
    CASE(lastSelectedDownloadedLibraryIdentifier, "lastSelectedDownloadedLibraryIdentifier") \
    CASE(lastSelectedLibraryIdentifier, "lastSelectedLibraryIdentifier") \
    CASE(lastSelectedSearchSourceIdentifier, "lastSelectedSearchSourceIdentifier") \
    CASE(musicVideosSortType, "musicVideosSortType") \
    CASE(corvelDescriptionExpanded, "corvelDescriptionExpanded") \
    CASE(corvelShowNotesExpanded, "corvelShowNotesExpanded") \
    CASE(corvelChaptersExpanded, "corvelChaptersExpanded") \
    CASE(orderedLibraryViewIdentifiers, "orderedLibraryViewIdentifiers") \
    CASE(playlistsSortType, "playlistsSortType") \
    CASE(popularityIndicatorThreshold, "popularityIndicatorThreshold") \
    CASE(recentSearchTerms, "recentSearchTerms") \
    CASE(regularSizeClassCorvelPresentationMode, "regularSizeClassCorvelPresentationMode") \
    CASE(scopedAlbumsSortType, "scopedAlbumsSortType") \
    CASE(showInternalSections, "showInternalSections") \
    CASE(showAllTVShows, "showAllTVShows") \
    CASE(showStarRatings, "showStarRatings") \
    CASE(socialHintDialogs, "socialHintDialogs") \
    CASE(lastSpotlightSubscriptionInfo, "lastSpotlightSubscriptionInfo") \
    CASE(shouldPreventUpsellDialog, "shouldPreventUpsellDialog") \
    CASE(version, "version")
// clang-format on

/// Every setting. The raw values are in users' files already, so the irregular ones stay as they are.
CORVEL_STRING_ENUM(UserDefaultsKeys, CORVEL_USER_DEFAULTS_KEYS);
#undef CORVEL_USER_DEFAULTS_KEYS

// clang-format off
#define CORVEL_USER_DEFAULTS_NOTIFICATION_KEYS(CASE) \
    CASE(cellularStreamingAllowedDidChangeNotification, \
         "com.ostrel.mobileorbel.playbackPreferencesChanged-SorvaneAllowsCellularData") \
    CASE(cellularDataDownloadsAllowedDidChangeNotification, \
         "com.ostrel.Sorvane-AllowsCellularDataDownloads")
// clang-format on

/// The cross-process notifications that announce a write to a setting.
CORVEL_STRING_ENUM(UserDefaultsNotificationKey, CORVEL_USER_DEFAULTS_NOTIFICATION_KEYS);
#undef CORVEL_USER_DEFAULTS_NOTIFICATION_KEYS

// clang-format off
#define CORVEL_SOCIAL_HINT_DIALOG_KEYS(CASE) \
    CASE(profileEditing, "profileEditing")
// clang-format on

/// The hints that are shown only once.
CORVEL_STRING_ENUM(SocialHintDialogKey, CORVEL_SOCIAL_HINT_DIALOG_KEYS);
#undef CORVEL_SOCIAL_HINT_DIALOG_KEYS

} // namespace corvel
