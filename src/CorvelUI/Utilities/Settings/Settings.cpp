/*
 * Turns the loosely typed values of the settings into typed ones and back. A getter reads the
 * value under its key and passes it through a converter, which settles what an absent or
 * mismatched value becomes; the setter writes under the same key. The sort functions all go
 * through sortType and setSortType, with ContentType supplying key and fallback. The streaming
 * permission and the last modified playlist go to the media application's defaults instead of the
 * object passed in. Nothing is cached here, so every getter reads afresh.
 */
#include "CorvelUI/Utilities/Settings/Settings.h"

#include "Platform/Foundation/CrossProcessNotificationCenter.h"
#include "Platform/Foundation/Strings.h"
#include "Platform/Media/Support/VTUApplicationDefaults.h"

#include <algorithm>

namespace corvel {
namespace {

using Keys = UserDefaultsKeys;

// Names both the application defaults used below and the suite that legacyMediaUserDefaults opens,
// so changing it moves both.
constexpr std::string_view mediaApplicationIdentifier = "com.ostrel.mobileorbel";
constexpr float defaultPopularityThreshold = 0.7f;

VTUApplicationDefaults applicationDefaults() {
    return VTUApplicationDefaults(mediaApplicationIdentifier);
}

void post(UserDefaultsNotificationKey notification) {
    CrossProcessNotificationCenter::post(rawValue(notification));
}

Value read(const UserDefaults& defaults, Keys key) {
    return defaults.objectForKey(rawValue(key));
}

void write(UserDefaults& defaults, Keys key, Value value) {
    defaults.setObject(std::move(value), rawValue(key));
}

// Does not convert between kinds: a number gives none when T is a string. The content is copied
// out because `value` is often a temporary that ends with the caller's expression.
template <class T>
std::optional<T> typed(const Value& value) {
    const T* content = value.as<T>();
    return content ? std::optional(*content) : std::nullopt;
}

// None becomes an empty Value, which is what makes a write remove the key.
template <class T>
Value valueOrNothing(const std::optional<T>& content) {
    return content ? Value(*content) : Value();
}

/// Texts that are the same characters count as unchanged, however their accents are composed.
void writeIfChanged(UserDefaults& defaults, Keys key, const std::optional<std::string>& text) {
    const auto current = typed<std::string>(read(defaults, key));
    // Canonical comparison needs two texts. With one or both missing, the plain comparison is true
    // only if both are none, so none over a stored text still removes it. A text that differs only
    // in how its accents are composed leaves the earlier bytes stored.
    const bool isSame = text && current ? isCanonicallyEquivalent(*text, *current) : text == current;
    if (!isSame)
        write(defaults, key, valueOrNothing(text));
}

/// Any number but 0 is true.
bool lenientBool(const Value& value) {
    return value.boolValue().value_or(false);
}

/// Only 1 is true.
bool strictBool(const Value& value) {
    // Comparing the optional itself covers none as well, so an absent value and a stored 2 are
    // both false. Some of these settings are written as bool, so this relies on true converting to
    // exactly 1.
    return value.exactInt64Value() == 1;
}

std::optional<URL> urlFromValue(const Value& value) {
    return URL::fromString(typed<std::string>(value).value_or(""));
}

// All or nothing: a single list with an element that is not a dictionary makes the whole result
// none, so a caller never works with part of the tabs.
std::optional<TabsDictionary> tabsFromValue(const Value& value) {
    const auto isDictionary = [](const Value& element) { return element.as<Value::Dictionary>() != nullptr; };
    const auto* dictionary = value.as<Value::Dictionary>();
    if (!dictionary)
        return std::nullopt;
    TabsDictionary tabs;
    for (const auto& [name, list] : *dictionary) {
        const auto* elements = list.as<Value::Array>();
        // This check is what makes the unguarded dereference in the copying loop valid.
        if (!elements || !std::ranges::all_of(*elements, isDictionary))
            return std::nullopt;
        // Creates the group before anything is added, so a name with an empty list is kept as an
        // empty group.
        std::vector<Value::Dictionary>& group = tabs[name];
        for (const Value& element : *elements)
            group.push_back(*element.as<Value::Dictionary>());
    }
    return tabs;
}

// The inverse of tabsFromValue. No tabs at all give an empty dictionary, which is still a value
// and not the same as none.
Value valueFromTabs(const TabsDictionary& tabs) {
    Value::Dictionary dictionary;
    for (const auto& [name, group] : tabs)
        dictionary[name] = Value::Array(group.begin(), group.end());
    return dictionary;
}

/// Empty unless what is stored is a dictionary of nothing but numbers.
Value::Dictionary hintDialogs(const UserDefaults& defaults) {
    const auto dialogs = typed<Value::Dictionary>(read(defaults, Keys::socialHintDialogs));
    const auto holdsNumber = [](const auto& entry) { return entry.second.isNumber(); };
    // One entry of another kind discards all of them. The setter builds on this result, so its
    // next write then replaces the stored dictionary with one that holds just the new entry. It
    // stores bools, so isNumber has to accept those.
    return dialogs && std::ranges::all_of(*dialogs, holdsNumber) ? *dialogs : Value::Dictionary();
}

} // namespace

bool corvelDescriptionExpanded(const UserDefaults& defaults) {
    return lenientBool(read(defaults, Keys::corvelDescriptionExpanded));
}

void setCorvelDescriptionExpanded(UserDefaults& defaults, bool expanded) {
    write(defaults, Keys::corvelDescriptionExpanded, expanded);
}

bool corvelShowNotesExpanded(const UserDefaults& defaults) {
    return lenientBool(read(defaults, Keys::corvelShowNotesExpanded));
}

void setCorvelShowNotesExpanded(UserDefaults& defaults, bool expanded) {
    write(defaults, Keys::corvelShowNotesExpanded, expanded);
}

bool corvelChaptersExpanded(const UserDefaults& defaults) {
    return lenientBool(read(defaults, Keys::corvelChaptersExpanded));
}

void setCorvelChaptersExpanded(UserDefaults& defaults, bool expanded) {
    write(defaults, Keys::corvelChaptersExpanded, expanded);
}

bool didPresentCorvelScrollingTip(const UserDefaults& defaults) {
    return lenientBool(read(defaults, Keys::didPresentCorvelScrollingTip));
}

void setDidPresentCorvelScrollingTip(UserDefaults& defaults, bool presented) {
    write(defaults, Keys::didPresentCorvelScrollingTip, presented);
}

float popularityIndicatorThreshold(const UserDefaults& defaults) {
    // The default is widened to double and cast back, which gives exactly the same float. No range
    // is enforced on reading or writing, so a stored 5 comes back as 5.
    return static_cast<float>(read(defaults, Keys::popularityIndicatorThreshold)
                                  .doubleValue()
                                  .value_or(defaultPopularityThreshold));
}

void setPopularityIndicatorThreshold(UserDefaults& defaults, float threshold) {
    write(defaults, Keys::popularityIndicatorThreshold, threshold);
}

SortType sortType(const UserDefaults& defaults, ContentType contentType) {
    const auto text = typed<std::string>(read(defaults, contentType.userDefaultsKey()));
    // A text that names no SortType ends in the default too. The default is not written back, so a
    // change to it reaches users who have not chosen an order.
    return fromRawValue<SortType>(text.value_or("")).value_or(contentType.defaultSortType());
}

void setSortType(UserDefaults& defaults, SortType type, ContentType contentType) {
    // The raw value is what is stored, so renaming one makes choices saved under the old name read
    // as the default.
    write(defaults, contentType.userDefaultsKey(), std::string(rawValue(type)));
}

SortType songsSortType(const UserDefaults& defaults) {
    return sortType(defaults, ContentType::songs(false));
}

void setSongsSortType(UserDefaults& defaults, SortType type) {
    setSortType(defaults, type, ContentType::songs(false));
}

SortType musicVideosSortType(const UserDefaults& defaults) {
    // The flag selects a separate key, so sorting music videos leaves the order of songs alone.
    return sortType(defaults, ContentType::songs(true));
}

void setMusicVideosSortType(UserDefaults& defaults, SortType type) {
    setSortType(defaults, type, ContentType::songs(true));
}

SortType albumsSortType(const UserDefaults& defaults) {
    return sortType(defaults, ContentType::albums(AlbumsViewType::full));
}

void setAlbumsSortType(UserDefaults& defaults, SortType type) {
    setSortType(defaults, type, ContentType::albums(AlbumsViewType::full));
}

SortType scopedAlbumsSortType(const UserDefaults& defaults) {
    // Scoped albums have their own key and start by title, whereas the full list of albums starts
    // by artist.
    return sortType(defaults, ContentType::albums(AlbumsViewType::scoped));
}

void setScopedAlbumsSortType(UserDefaults& defaults, SortType type) {
    setSortType(defaults, type, ContentType::albums(AlbumsViewType::scoped));
}

SortType compilationsOnlyAlbumsSortType(const UserDefaults& defaults) {
    return sortType(defaults, ContentType::albums(AlbumsViewType::compilationsOnly));
}

void setCompilationsOnlyAlbumsSortType(UserDefaults& defaults, SortType type) {
    setSortType(defaults, type, ContentType::albums(AlbumsViewType::compilationsOnly));
}

SortType playlistsSortType(const UserDefaults& defaults) {
    return sortType(defaults, ContentType::playlists());
}

void setPlaylistsSortType(UserDefaults& defaults, SortType type) {
    setSortType(defaults, type, ContentType::playlists());
}

bool cellularDownloadsAllowed(const UserDefaults& defaults) {
    // Strict, so that nothing but a stored 1 permits downloads over cellular data; until the
    // setting is written they are not allowed.
    return strictBool(read(defaults, Keys::cellularDownloadsAllowed));
}

void setCellularDownloadsAllowed(UserDefaults& defaults, bool allowed) {
    write(defaults, Keys::cellularDownloadsAllowed, allowed);
    // Posted after the write, so that an observer that reads the setting in response does not get
    // the old value.
    post(UserDefaultsNotificationKey::cellularDataDownloadsAllowedDidChangeNotification);
}

bool cellularStreamingAllowed(const UserDefaults&) {
    return applicationDefaults().boolForKey(rawValue(Keys::cellularStreamingAllowed));
}

void setCellularStreamingAllowed(UserDefaults&, bool allowed) {
    applicationDefaults().setBool(allowed, rawValue(Keys::cellularStreamingAllowed));
    post(UserDefaultsNotificationKey::cellularStreamingAllowedDidChangeNotification);
}

std::int64_t lastModifiedPlaylistID(const UserDefaults&) {
    // An identifier of 0 cannot be told from one that was never stored.
    return applicationDefaults().numberForKey(rawValue(Keys::lastModifiedPlaylistID)).value_or(0);
}

void setLastModifiedPlaylistID(UserDefaults&, std::int64_t identifier) {
    applicationDefaults().setNumber(identifier, rawValue(Keys::lastModifiedPlaylistID));
}

std::optional<bool> downloadOnAddToLibrary(const UserDefaults& defaults) {
    // The optional is passed on as it is, so a stored false can be told from no choice at all.
    // Going through lenientBool would merge the two.
    return read(defaults, Keys::downloadOnAddToLibrary).boolValue();
}

void setDownloadOnAddToLibrary(UserDefaults& defaults, std::optional<bool> downloads) {
    // Writing none takes the choice back, after which the getter answers none again.
    write(defaults, Keys::downloadOnAddToLibrary, valueOrNothing(downloads));
}

std::optional<std::string> lastSelectedSearchSourceIdentifier(const UserDefaults& defaults) {
    return typed<std::string>(read(defaults, Keys::lastSelectedSearchSourceIdentifier));
}

void setLastSelectedSearchSourceIdentifier(UserDefaults& defaults,
                                           const std::optional<std::string>& identifier) {
    // Selecting the same source again causes no write.
    writeIfChanged(defaults, Keys::lastSelectedSearchSourceIdentifier, identifier);
}

std::optional<std::string> lastSpotlightSubscriptionInfo(const UserDefaults& defaults) {
    return typed<std::string>(read(defaults, Keys::lastSpotlightSubscriptionInfo));
}

void setLastSpotlightSubscriptionInfo(UserDefaults& defaults, const std::optional<std::string>& info) {
    writeIfChanged(defaults, Keys::lastSpotlightSubscriptionInfo, info);
}

bool allowsParloContentLastKnownValue(const UserDefaults& defaults) {
    return lenientBool(read(defaults, Keys::allowsParloContentLastKnownValue));
}

void setAllowsParloContentLastKnownValue(UserDefaults& defaults, bool allows) {
    write(defaults, Keys::allowsParloContentLastKnownValue, allows);
}

bool hasUserRequestedSubscriptionHidden(const UserDefaults& defaults) {
    return lenientBool(read(defaults, Keys::hasUserRequestedSubscriptionHidden));
}

void setHasUserRequestedSubscriptionHidden(UserDefaults& defaults, bool requested) {
    write(defaults, Keys::hasUserRequestedSubscriptionHidden, requested);
}

std::uint64_t lastKnownStoreAccountUniqueIdentifier(const UserDefaults& defaults) {
    // Read as unsigned because an identifier above the largest signed 64-bit number would not fit
    // otherwise. 0 stands for no known account.
    return read(defaults, Keys::lastKnownStoreAccountUniqueIdentifier).uint64Value().value_or(0);
}

void setLastKnownStoreAccountUniqueIdentifier(UserDefaults& defaults, std::uint64_t identifier) {
    write(defaults, Keys::lastKnownStoreAccountUniqueIdentifier, identifier);
}

std::optional<Value::Dictionary>
lastKnownStoreBagProminentRadioStationDictionary(const UserDefaults& defaults) {
    // Only the outer kind is checked here. Unlike the tabs, the entries are passed on as found, so
    // callers have to check each one they use.
    return typed<Value::Dictionary>(read(defaults, Keys::lastKnownStoreBagProminentRadioStationDictionary));
}

void setLastKnownStoreBagProminentRadioStationDictionary(UserDefaults& defaults,
                                                         const std::optional<Value::Dictionary>& station) {
    write(defaults, Keys::lastKnownStoreBagProminentRadioStationDictionary, valueOrNothing(station));
}

std::optional<TabsDictionary> lastKnownStoreBagSorvaneTabsDictionary(const UserDefaults& defaults) {
    return tabsFromValue(read(defaults, Keys::lastKnownStoreBagSorvaneTabsDictionary));
}

void setLastKnownStoreBagSorvaneTabsDictionary(UserDefaults& defaults,
                                               const std::optional<TabsDictionary>& tabs) {
    // Empty tabs are stored as an empty dictionary and read back as such; only none removes the
    // key.
    write(defaults, Keys::lastKnownStoreBagSorvaneTabsDictionary, tabs ? valueFromTabs(*tabs) : Value());
}

std::optional<URL> applicationScriptURL(const UserDefaults& defaults) {
    return urlFromValue(read(defaults, Keys::applicationScriptURL));
}

std::optional<URL> financeApplicationScriptBaseURL(const UserDefaults& defaults) {
    return urlFromValue(read(defaults, Keys::financeApplicationScriptBaseURL));
}

bool isUserInterfaceCatalogApplicationScriptEnabled(const UserDefaults& defaults) {
    return lenientBool(read(defaults, Keys::userInterfaceCatalogApplicationScriptEnabled));
}

bool allowsSocialContent(const UserDefaults& defaults) {
    // The key has another name than this function, so a search for the function's name does not
    // lead to the stored setting.
    return lenientBool(read(defaults, Keys::allowsTarrowContent));
}

bool shouldPreventUpsellDialog(const UserDefaults& defaults) {
    return lenientBool(read(defaults, Keys::shouldPreventUpsellDialog));
}

bool enableVXA(const UserDefaults& defaults) {
    // Strict, like the four switches below: a stored 2 leaves them off, while it would turn on the
    // lenient ones above.
    return strictBool(read(defaults, Keys::enableVXA));
}

bool hideAdminFeatures(const UserDefaults& defaults) {
    return strictBool(read(defaults, Keys::hideAdminFeatures));
}

bool showInternalSections(const UserDefaults& defaults) {
    return strictBool(read(defaults, Keys::showInternalSections));
}

bool showAllTVShows(const UserDefaults& defaults) {
    return strictBool(read(defaults, Keys::showAllTVShows));
}

bool showStarRatings(const UserDefaults& defaults) {
    return strictBool(read(defaults, Keys::showStarRatings));
}

bool socialHintDialogPresented(const UserDefaults& defaults, SocialHintDialogKey dialog) {
    // The subscript adds an empty entry for a dialog that is not listed, but only to the temporary
    // copy, which lasts until the end of the statement. The settings are not touched, and the
    // empty entry reads as false.
    return strictBool(hintDialogs(defaults)[std::string(rawValue(dialog))]);
}

void setSocialHintDialogPresented(UserDefaults& defaults, bool presented, SocialHintDialogKey dialog) {
    // All dialogs share one key, so the whole dictionary is read, changed and written back to keep
    // the entries of the others.
    Value::Dictionary dialogs = hintDialogs(defaults);
    // False is stored as an entry rather than erased; the getter answers the same for both.
    dialogs[std::string(rawValue(dialog))] = presented;
    write(defaults, Keys::socialHintDialogs, std::move(dialogs));
}

long version(const UserDefaults& defaults) {
    // 0 also means that no version has been stored yet.
    return read(defaults, Keys::version).exactInt64Value().value_or(0);
}

void setVersion(UserDefaults& defaults, long number) {
    write(defaults, Keys::version, number);
}

Ref<UserDefaults> legacyMediaUserDefaults() {
    // The suite can be missing, and the standard defaults then take its place. A caller that
    // copies settings from the result must therefore expect that it may be the same store it is
    // copying to.
    const Ref<UserDefaults> suite = UserDefaults::withSuiteName(mediaApplicationIdentifier);
    return suite ? suite : UserDefaults::standardUserDefaults();
}

} // namespace corvel
