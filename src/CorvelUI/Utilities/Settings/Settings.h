#pragma once

#include "CorvelUI/Utilities/Settings/ContentType.h"
#include "Platform/Foundation/URL.h"
#include "Platform/Foundation/UserDefaults.h"

/// Typed access to the settings, from any thread. A key that is absent or holds another kind of value reads
/// as false, 0 or none unless stated otherwise, and writing none removes the key.
namespace corvel {

// The now-playing screen and the cells.

bool corvelDescriptionExpanded(const UserDefaults& defaults);
void setCorvelDescriptionExpanded(UserDefaults& defaults, bool expanded);
bool corvelShowNotesExpanded(const UserDefaults& defaults);
void setCorvelShowNotesExpanded(UserDefaults& defaults, bool expanded);
bool corvelChaptersExpanded(const UserDefaults& defaults);
void setCorvelChaptersExpanded(UserDefaults& defaults, bool expanded);
bool didPresentCorvelScrollingTip(const UserDefaults& defaults);
void setDidPresentCorvelScrollingTip(UserDefaults& defaults, bool presented);

/// The popularity from which a song is marked as popular; 0.7 until it is set.
float popularityIndicatorThreshold(const UserDefaults& defaults);
void setPopularityIndicatorThreshold(UserDefaults& defaults, float threshold);

// Sort orders. Each falls back to its content type's default.

SortType sortType(const UserDefaults& defaults, ContentType contentType);
void setSortType(UserDefaults& defaults, SortType type, ContentType contentType);

SortType songsSortType(const UserDefaults& defaults);
void setSongsSortType(UserDefaults& defaults, SortType type);
SortType musicVideosSortType(const UserDefaults& defaults);
void setMusicVideosSortType(UserDefaults& defaults, SortType type);
SortType albumsSortType(const UserDefaults& defaults);
void setAlbumsSortType(UserDefaults& defaults, SortType type);
SortType scopedAlbumsSortType(const UserDefaults& defaults);
void setScopedAlbumsSortType(UserDefaults& defaults, SortType type);
SortType compilationsOnlyAlbumsSortType(const UserDefaults& defaults);
void setCompilationsOnlyAlbumsSortType(UserDefaults& defaults, SortType type);
SortType playlistsSortType(const UserDefaults& defaults);
void setPlaylistsSortType(UserDefaults& defaults, SortType type);

// Cellular data. Every write is announced to all processes, even one that changes nothing.

bool cellularDownloadsAllowed(const UserDefaults& defaults);
void setCellularDownloadsAllowed(UserDefaults& defaults, bool allowed);

/// Kept with the media application's settings, whichever `UserDefaults` is asked.
bool cellularStreamingAllowed(const UserDefaults&);
void setCellularStreamingAllowed(UserDefaults&, bool allowed);

// The library and search.

/// Kept with the media application's settings, whichever `UserDefaults` is asked.
std::int64_t lastModifiedPlaylistID(const UserDefaults&);
void setLastModifiedPlaylistID(UserDefaults&, std::int64_t identifier);

/// None until the user has chosen.
std::optional<bool> downloadOnAddToLibrary(const UserDefaults& defaults);
void setDownloadOnAddToLibrary(UserDefaults& defaults, std::optional<bool> downloads);

std::optional<std::string> lastSelectedSearchSourceIdentifier(const UserDefaults& defaults);
void setLastSelectedSearchSourceIdentifier(UserDefaults& defaults,
                                           const std::optional<std::string>& identifier);
std::optional<std::string> lastSpotlightSubscriptionInfo(const UserDefaults& defaults);
void setLastSpotlightSubscriptionInfo(UserDefaults& defaults, const std::optional<std::string>& info);

// What was last known of the store and the account.

bool allowsParloContentLastKnownValue(const UserDefaults& defaults);
void setAllowsParloContentLastKnownValue(UserDefaults& defaults, bool allows);
bool hasUserRequestedSubscriptionHidden(const UserDefaults& defaults);
void setHasUserRequestedSubscriptionHidden(UserDefaults& defaults, bool requested);
std::uint64_t lastKnownStoreAccountUniqueIdentifier(const UserDefaults& defaults);
void setLastKnownStoreAccountUniqueIdentifier(UserDefaults& defaults, std::uint64_t identifier);
std::optional<Value::Dictionary>
lastKnownStoreBagProminentRadioStationDictionary(const UserDefaults& defaults);
void setLastKnownStoreBagProminentRadioStationDictionary(UserDefaults& defaults,
                                                         const std::optional<Value::Dictionary>& station);

using TabsDictionary = std::map<std::string, std::vector<Value::Dictionary>>;
std::optional<TabsDictionary> lastKnownStoreBagSorvaneTabsDictionary(const UserDefaults& defaults);
void setLastKnownStoreBagSorvaneTabsDictionary(UserDefaults& defaults,
                                               const std::optional<TabsDictionary>& tabs);

// Switches that only someone outside the app sets.

std::optional<URL> applicationScriptURL(const UserDefaults& defaults);
std::optional<URL> financeApplicationScriptBaseURL(const UserDefaults& defaults);
bool isUserInterfaceCatalogApplicationScriptEnabled(const UserDefaults& defaults);
bool allowsSocialContent(const UserDefaults& defaults);
bool shouldPreventUpsellDialog(const UserDefaults& defaults);
bool enableVXA(const UserDefaults& defaults);
bool hideAdminFeatures(const UserDefaults& defaults);
bool showInternalSections(const UserDefaults& defaults);
bool showAllTVShows(const UserDefaults& defaults);
bool showStarRatings(const UserDefaults& defaults);

// Housekeeping.

bool socialHintDialogPresented(const UserDefaults& defaults, SocialHintDialogKey dialog);
void setSocialHintDialogPresented(UserDefaults& defaults, bool presented, SocialHintDialogKey dialog);

long version(const UserDefaults& defaults);
void setVersion(UserDefaults& defaults, long number);

/// The suite in which earlier versions kept their settings.
Ref<UserDefaults> legacyMediaUserDefaults();

} // namespace corvel
