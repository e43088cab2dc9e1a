/*
 * Checks typed accessors over UserDefaults against missing, valid and ill-formed stored values,
 * and looks at the raw objects they write. Some tests write in a second process and read in this
 * one, so values and notifications must get out before the writer exits. The recent search tests
 * cover a list kept oldest first and cut to thirty when stored, and its import from an older file
 * that lists the newest first.
 */
#include "CorvelUI/Utilities/Settings/RecentSearchTerms.h"
#include "CorvelUI/Utilities/Settings/Settings.h"
#include "Platform/Foundation/CrossProcessNotificationCenter.h"
#include "Platform/Foundation/PropertyList.h"

#include "support/Concurrency.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace corvel {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using Dictionary = Value::Dictionary;

class Settings : public testing::Test {
protected:
    fs::path writeLegacyFile(const Value& contents) {
        return support::writeFile("cache/com.ostrel.Sorvane/recentSearches.plist",
                                  serializePropertyList(contents));
    }

    // Holds the object that `defaults` refers to, and has to be declared first because members are
    // initialised in this order.
    const Ref<UserDefaults> owner = UserDefaults::standardUserDefaults();
    UserDefaults& defaults = *owner;
};
using RecentSearches = Settings;

TEST_F(Settings, FlagsReadTheirOwnKeysStrictlyOrLeniently) {
    // Both readings accept the number 1 and refuse the text "1"; a 2 is true for a lenient flag
    // and false for a strict one.
    enum Reading { strict, lenient };
    const struct {
        const char* key;
        Reading reading;
        bool (*get)(const UserDefaults&);
        // Null where the table names no setter; the loop then stores the number 1 under the key
        // itself.
        void (*set)(UserDefaults&, bool) = nullptr;
    } flags[] = {
        {"LastKnownSupportsParlo", lenient, allowsParloContentLastKnownValue,
         setAllowsParloContentLastKnownValue},
        {"AllowsCellularDataDownloads", strict, cellularDownloadsAllowed, setCellularDownloadsAllowed},
        {"UserRequestedSubscriptionHidden", lenient, hasUserRequestedSubscriptionHidden,
         setHasUserRequestedSubscriptionHidden},
        {"didPresentCorvelScrollingTip", lenient, didPresentCorvelScrollingTip,
         setDidPresentCorvelScrollingTip},
        {"corvelDescriptionExpanded", lenient, corvelDescriptionExpanded, setCorvelDescriptionExpanded},
        {"corvelShowNotesExpanded", lenient, corvelShowNotesExpanded, setCorvelShowNotesExpanded},
        {"corvelChaptersExpanded", lenient, corvelChaptersExpanded, setCorvelChaptersExpanded},
        {"UICatalogApplicationScriptEnabled", lenient, isUserInterfaceCatalogApplicationScriptEnabled},
        {"allowsTarrowContent", lenient, allowsSocialContent},
        {"shouldPreventUpsellDialog", lenient, shouldPreventUpsellDialog},
        {"enableVXA", strict, enableVXA},
        {"hideAdminFeatures", strict, hideAdminFeatures},
        {"showInternalSections", strict, showInternalSections},
        {"showAllTVShows", strict, showAllTVShows},
        {"showStarRatings", strict, showStarRatings},
    };
    for (const auto& [key, reading, get, set] : flags) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(get(defaults));
        set ? set(defaults, true) : void(defaults.setObject(1, key));
        EXPECT_TRUE(get(defaults));
        defaults.setObject(2, key);
        EXPECT_EQ(get(defaults), reading == lenient);
        defaults.setObject("1", key);
        EXPECT_FALSE(get(defaults));
    }
}

TEST_F(Settings, SortOrdersHaveTheirOwnKeysAndDefaults) {
    const struct {
        const char* key;
        SortType fallback;
        SortType (*get)(const UserDefaults&);
        void (*set)(UserDefaults&, SortType);
    } orders[] = {
        {"sortSongs", SortType::artist, songsSortType, setSongsSortType},
        {"musicVideosSortType", SortType::artist, musicVideosSortType, setMusicVideosSortType},
        {"SortAlbums", SortType::artist, albumsSortType, setAlbumsSortType},
        {"scopedAlbumsSortType", SortType::title, scopedAlbumsSortType, setScopedAlbumsSortType},
        {"compilationsOnlyAlbumsSortType", SortType::title, compilationsOnlyAlbumsSortType,
         setCompilationsOnlyAlbumsSortType},
        {"playlistsSortType", SortType::playlistType, playlistsSortType, setPlaylistsSortType},
    };
    for (const auto& [key, fallback, get, set] : orders) {
        SCOPED_TRACE(key);
        // Nothing, a number and a valid name with a trailing space: names have to match exactly,
        // or the fallback is returned.
        for (const Value& unusable : Value::Array{{}, 3, "ByLibraryAddedDate "}) {
            defaults.setObject(unusable, key);
            EXPECT_EQ(get(defaults), fallback);
        }
        set(defaults, SortType::recentlyAdded);
        EXPECT_EQ(defaults.objectForKey(key), Value("ByLibraryAddedDate"));
        EXPECT_EQ(get(defaults), SortType::recentlyAdded);
    }
}

TEST_F(Settings, WrittenByOneProcessAreReadByTheNext) {
    const TabsDictionary tabs{{"phone", {Dictionary{{"id", 1}}}}, {"tablet", {}}};
    const Dictionary station{{"name", "Night"}};
    support::inAnotherProcess([&] {
        setPopularityIndicatorThreshold(defaults, 0.35f);
        // Too large for a signed 64-bit integer and not exact as a double, so a detour through
        // either would show. The playlist identifier below is likewise not exact as a double.
        setLastKnownStoreAccountUniqueIdentifier(defaults, UINT64_MAX - 1);
        setLastModifiedPlaylistID(defaults, INT64_MIN + 1);
        setVersion(defaults, -4);
        setDownloadOnAddToLibrary(defaults, false);
        setLastSelectedSearchSourceIdentifier(defaults, "library");
        setLastSpotlightSubscriptionInfo(defaults, "info");
        setLastKnownStoreBagSorvaneTabsDictionary(defaults, tabs);
        setLastKnownStoreBagProminentRadioStationDictionary(defaults, station);
    });
    EXPECT_EQ(popularityIndicatorThreshold(defaults), 0.35f);
    EXPECT_EQ(lastKnownStoreAccountUniqueIdentifier(defaults), UINT64_MAX - 1);
    // Written through `defaults` but read through another suite, so the value does not depend on
    // the object passed in.
    EXPECT_EQ(lastModifiedPlaylistID(*UserDefaults::withSuiteName("unrelated")), INT64_MIN + 1);
    EXPECT_EQ(version(defaults), -4);
    EXPECT_EQ(downloadOnAddToLibrary(defaults), std::optional(false));
    EXPECT_EQ(lastSelectedSearchSourceIdentifier(defaults), "library");
    EXPECT_EQ(lastSpotlightSubscriptionInfo(defaults), "info");
    EXPECT_EQ(lastKnownStoreBagSorvaneTabsDictionary(defaults), tabs);
    EXPECT_EQ(lastKnownStoreBagProminentRadioStationDictionary(defaults), station);

    // The same text with its accent written another way is no change.
    setLastSpotlightSubscriptionInfo(defaults, "caf\u00e9");
    // Equal text is not written again, so the composed spelling stays in storage although the
    // bytes passed here differ.
    setLastSpotlightSubscriptionInfo(defaults, "cafe\u0301");
    EXPECT_EQ(lastSpotlightSubscriptionInfo(defaults), "caf\u00e9");

    // Setting no value removes the key instead of storing an empty text.
    setLastSelectedSearchSourceIdentifier(defaults, std::nullopt);
    EXPECT_TRUE(defaults.objectForKey("lastSelectedSearchSourceIdentifier").isNothing());
}

TEST_F(Settings, ValuesOfAnotherFormReadAsTheDefaults) {
    // Values are not converted: the text 0.5 is no number and 1.5 is no whole version, so both
    // give the defaults. One list item that is not a dictionary makes the whole tabs dictionary
    // unreadable.
    const Dictionary stored{
        {"popularityIndicatorThreshold", "0.5"},
        {"version", 1.5},
        {"DownloadOnAddToLibrary", "yes"},
        {"ApplicationScriptURL", ""},
        {"FinanceApplicationScriptBaseURL", "app://finance"},
        {"LastKnownStoreBagSorvaneTabsDictionary", Dictionary{{"phone", Value::Array{1}}}},
        {"socialHintDialogs", Dictionary{{"profileEditing", true}, {"other", "text"}}}};
    support::writeFile("config/test-host/defaults.plist", serializePropertyList(stored));
    EXPECT_EQ(popularityIndicatorThreshold(defaults), 0.7f);
    EXPECT_EQ(version(defaults), 0);
    EXPECT_EQ(downloadOnAddToLibrary(defaults), std::nullopt);
    EXPECT_EQ(applicationScriptURL(defaults), std::nullopt);
    EXPECT_EQ(financeApplicationScriptBaseURL(defaults)->absoluteString(), "app://finance");
    EXPECT_EQ(lastKnownStoreBagSorvaneTabsDictionary(defaults), std::nullopt);

    // The file has true under profileEditing, but beside an entry that is text, and it reads as
    // false until it is set again.
    EXPECT_FALSE(socialHintDialogPresented(defaults, SocialHintDialogKey::profileEditing));
    setSocialHintDialogPresented(defaults, true, SocialHintDialogKey::profileEditing);
    EXPECT_TRUE(socialHintDialogPresented(defaults, SocialHintDialogKey::profileEditing));
}

TEST_F(Settings, AnotherProcessHearsEveryCellularWrite) {
    std::string heard;
    const Subscription streaming = CrossProcessNotificationCenter::addObserver(
        "com.ostrel.mobileorbel.playbackPreferencesChanged-SorvaneAllowsCellularData", [&] { heard += 's'; });
    const Subscription downloads = CrossProcessNotificationCenter::addObserver(
        "com.ostrel.Sorvane-AllowsCellularDataDownloads", [&] { heard += 'd'; });
    // Runs in a child process. _exit skips destructors and exit handlers, so each setter must have
    // stored and posted by the time it returns.
    const auto writeAndExit = [&] {
        setCellularStreamingAllowed(defaults, true);
        // Writing the same value again still posts, which gives the second s.
        setCellularStreamingAllowed(defaults, true);
        setCellularDownloadsAllowed(defaults, true);
        _exit(0);
    };
    EXPECT_EXIT(writeAndExit(), testing::ExitedWithCode(0), "");
    // The downloads write comes last, so its letter marks the end of what the child sent.
    support::runUntil([&] { return heard.ends_with('d'); });
    EXPECT_EQ(heard, "ssd");
    EXPECT_TRUE(cellularStreamingAllowed(defaults));
    EXPECT_EQ(legacyMediaUserDefaults()->objectForKey("SorvaneAllowsCellularData"), Value(true));
}

TEST_F(RecentSearches, KeepTheNewestThirtyOnceEach) {
    for (const char* term : {"a", "b", "a"})
        EXPECT_TRUE(addWithRecentSearchTerm(defaults, term));
    EXPECT_FALSE(addWithRecentSearchTerm(defaults, ""));
    // The second a moves to the end instead of appearing twice, and the empty term is refused with
    // false.
    EXPECT_THAT(recentSearchTerms(defaults), ElementsAre("b", "a"));
    // The same word, with its accent composed and then as a letter and a combining mark.
    addWithRecentSearchTerm(defaults, "caf\u00e9");
    // Replaces the entry just added, so here the latest spelling is kept, unlike in the setter for
    // the spotlight info.
    addWithRecentSearchTerm(defaults, "cafe\u0301");
    EXPECT_THAT(recentSearchTerms(defaults), ElementsAre("b", "a", "cafe\u0301"));

    // Three terms and 28 more make 31, one over the limit, so the oldest, b, drops out.
    for (int i = 0; i < 28; ++i)
        addWithRecentSearchTerm(defaults, std::to_string(i));
    EXPECT_EQ(recentSearchTerms(defaults).size(), 30u);
    EXPECT_EQ(recentSearchTerms(defaults).front(), "a");
}

TEST_F(RecentSearches, LegacyFileIsMovedInOldestFirst) {
    Value::Array newestFirst;
    for (int i = 40; i > 0; --i)
        newestFirst.push_back(std::to_string(i));
    const fs::path file = writeLegacyFile(newestFirst);
    // A stored value that is not a list does not count as saved terms, so the file is still read.
    defaults.setObject("not a list", "recentSearchTerms");

    const auto first = recentSearchTerms(defaults);
    ASSERT_EQ(first.size(), 40u);
    EXPECT_EQ(first.back(), "40");
    EXPECT_FALSE(fs::exists(file));
    // The first read returns all 40, but only the newest 30 are stored: 11 to 40, which start at
    // index 10.
    EXPECT_EQ(recentSearchTerms(defaults), std::vector(first.begin() + 10, first.end()));
}

TEST_F(RecentSearches, LegacyFileIsLeftAloneWhenUnusableOrSuperseded) {
    // One item that is not text makes the whole file unusable; nothing is imported from it.
    const fs::path file = writeLegacyFile(Value::Array{"x", 1});
    EXPECT_TRUE(recentSearchTerms(defaults).empty());
    EXPECT_TRUE(fs::exists(file));
    EXPECT_TRUE(defaults.objectForKey("recentSearchTerms").isNothing());

    writeLegacyFile(Value::Array{"x"});
    // An empty list is still a stored list, so it takes precedence over the file, which is now
    // readable.
    setRecentSearchTerms(defaults, {});
    EXPECT_TRUE(recentSearchTerms(defaults).empty());
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(RecentSearches, LegacyFileStaysWhenItsTermsCannotBeStored) {
    const fs::path file = writeLegacyFile(Value::Array{"x", "y"});
    // A file in place of the config folder makes storing fail. The terms are returned all the
    // same, and the legacy file has to stay because they are saved nowhere else.
    support::writeFile("config", "a file where the folder should be");
    EXPECT_THAT(recentSearchTerms(defaults), ElementsAre("y", "x"));
    EXPECT_TRUE(fs::exists(file));
}

} // namespace
} // namespace corvel
