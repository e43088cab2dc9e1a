/*
 * Tests the sort orders from the stored setting to the sheet on the screen. The first group asks
 * which orders a content type offers, which one is current and which descriptors it gives the
 * query; a stored value that does not fit falls back to the default, while asking directly for an
 * unsupported sort ends the process. The later groups build the sheet, run its handlers, and then
 * present it on a phone and on a tablet, where it is tapped like any other control. They read the
 * result back through the settings, since that is where a pick is kept.
 */
#include "CorvelUI/Model/Utilities/SortOptionsHandlingController.h"
#include "CorvelUI/Utilities/Settings/Settings.h"
#include "Platform/Media/Model/MPModelSortDescriptor.h"
#include "Platform/UI/Controls/UIBarButtonItem.h"

#include "support/Screen.h"
#include "support/StringTable.h"

#include <gmock/gmock.h>

namespace corvel {
namespace {

using testing::ElementsAre;
using enum SortType;

// Songs and music videos differ only in the flag. The three album views are the same kind of
// content but differ in what they offer, and the full and scoped ones also in their default.
const ContentType songs = ContentType::songs(false), musicVideos = ContentType::songs(true),
                  albums = ContentType::albums(AlbumsViewType::full),
                  scopedAlbums = ContentType::albums(AlbumsViewType::scoped),
                  compilations = ContentType::albums(AlbumsViewType::compilationsOnly),
                  playlists = ContentType::playlists();

/// "Relationship.Property ascending": a key path is joined with dots, and a plain key has no path.
std::vector<std::string> written(const SortDescriptors& descriptors) {
    std::vector<std::string> lines;
    for (const auto& descriptor : descriptors) {
        std::string name = descriptor->key();
        // A descriptor with a key path is written as path, followed by a colon and a name for
        // every step, so path:MPModelRelationshipSongAlbum:MPModelPropertyAlbumTitle is a title
        // reached through the album. Any other descriptor is written by its plain key.
        if (const auto* path = dynamic_cast<const MPModelSortDescriptor*>(descriptor.get())) {
            name = "path";
            for (const std::string& key : path->keyPath())
                name += ":" + key;
        }
        lines.push_back(name + (descriptor->ascending() ? " ascending" : " descending"));
    }
    return lines;
}

class SortOptions : public testing::Test {
protected:
    const Ref<UserDefaults> defaults = UserDefaults::standardUserDefaults();
};

TEST_F(SortOptions, EachKindOfContentIsOfferedItsOrdersInTheSheetsOrder) {
    // The order within each list matters, as the sheet's rows follow it and later tests pick rows
    // by index.
    const struct {
        ContentType content;
        std::vector<SortType> offered;
    } cases[] = {
        {songs, {title, artist}},  {musicVideos, {title, artist}},
        {albums, {title, artist}}, {scopedAlbums, {title, ascendingYear, descendingYear}},
        {compilations, {title}},   {playlists, {playlistType, title, recentlyAdded}},
    };
    for (const auto& [content, offered] : cases)
        EXPECT_EQ(SortOptionsHandlingController::supportedSortTypes(content), offered)
            << rawValue(content.userDefaultsKey());
}

TEST_F(SortOptions, TheCurrentOrderIsTheStoredOneWhenTheContentHasThatSort) {
    // The cases run from unset keys, which give the defaults, to valid names and then to values
    // that fall back. Names are matched exactly, so a change of case or a trailing space is enough
    // to lose the stored order, and so is a value that is not a string.
    const struct {
        ContentType content;
        std::optional<Value> stored;
        SortType current;
    } cases[] = {
        {songs, std::nullopt, artist},
        {musicVideos, std::nullopt, artist},
        {albums, std::nullopt, artist},
        {scopedAlbums, std::nullopt, title},
        {compilations, std::nullopt, title},
        {playlists, std::nullopt, playlistType},
        {albums, Value("ByTitle"), title},
        {scopedAlbums, Value("ByDescendingYear"), descendingYear},
        {playlists, Value("ByLibraryAddedDate"), recentlyAdded},
        // Never offered, but playlists can be ordered so.
        {playlists, Value("ByLastModifiedDate"), recentlyUpdated},
        // Not an order at all.
        {playlists, Value("bylibraryaddeddate"), playlistType},
        {playlists, Value("ByTitle "), playlistType},
        {songs, Value(""), artist},
        {songs, Value(3), artist},
        // An order that this content has no sort for, as another writer of the settings could store.
        {songs, Value("ByPlaylistType"), artist},
        {compilations, Value("ByArtist"), title},
        {playlists, Value("ByAscendingYear"), playlistType},
    };
    for (const auto& [content, stored, current] : cases) {
        const std::string key(rawValue(content.userDefaultsKey()));
        // Several cases share a key, so whatever is there goes first; a case with no stored value
        // then really reads an unset key.
        defaults->removeObjectForKey(key);
        if (stored)
            defaults->setObject(*stored, key);
        EXPECT_EQ(SortOptionsHandlingController::currentSortType(content), current) << key;
    }
}

TEST_F(SortOptions, AStoredOrderBelongsToItsKindOfContentAlone) {
    // Title is not the default for full albums, so the first check can pass only if the value was
    // stored and read back. Songs keep artist, which shows that the setting did not spill over.
    setAlbumsSortType(*defaults, title);
    EXPECT_EQ(SortOptionsHandlingController::currentSortType(albums), title);
    EXPECT_EQ(SortOptionsHandlingController::currentSortType(songs), artist);
    EXPECT_EQ(SortOptionsHandlingController::currentSortType(compilations), title);
    EXPECT_NE(songs, musicVideos);
    EXPECT_NE(songs.hashValue(), musicVideos.hashValue());
    EXPECT_EQ(ContentType::albums(AlbumsViewType::full), albums);
}

TEST_F(SortOptions, EachSortAsksTheQueryForItsOwnOrder) {
    // An empty list leaves the query in its own order. Where several descriptors are given, the
    // later ones break ties: songs by one artist go by album, disc, track and title. Years may run
    // downwards, but titles within a year still run upwards.
    const struct {
        SortType sort;
        ContentType content;
        std::vector<std::string> descriptors;
    } cases[] = {
        {title, playlists, {"MPModelPropertyPlaylistName ascending"}},
        {title, songs, {}},
        {title, compilations, {}},
        {artist,
         musicVideos,
         {"path:MPModelRelationshipSongAlbum:MPModelRelationshipAlbumArtist:MPModelPropertyArtistName "
          "ascending",
          "path:MPModelRelationshipSongAlbum:MPModelPropertyAlbumTitle ascending",
          "MPModelPropertySongDiscNumber ascending", "MPModelPropertySongTrackNumber ascending",
          "MPModelPropertySongTitle ascending"}},
        // Albums in every view, though artist is offered only for the full one.
        {artist,
         compilations,
         {"path:MPModelRelationshipAlbumArtist:MPModelPropertyArtistName ascending",
          "MPModelPropertyAlbumTitle ascending"}},
        {playlistType, playlists, {}},
        {recentlyAdded, playlists, {"MPModelPropertyPlaylistLibraryAddedDate descending"}},
        {recentlyUpdated, playlists, {"MPModelPropertyPlaylistLastModifiedDateComponents descending"}},
        {ascendingYear,
         scopedAlbums,
         {"MPModelPropertyAlbumYear ascending", "MPModelPropertyAlbumTitle ascending"}},
        {descendingYear,
         albums,
         {"MPModelPropertyAlbumYear descending", "MPModelPropertyAlbumTitle ascending"}},
    };
    for (const auto& [sort, content, descriptors] : cases)
        EXPECT_EQ(written(sortDescriptors(sort, content)), descriptors)
            << rawValue(sort) << " for " << rawValue(content.userDefaultsKey());

    // Full albums and compilations are two views of one kind of content, so the artist sort gives
    // both the same list.
    const auto first = sortDescriptors(artist, albums), second = sortDescriptors(artist, compilations);
    EXPECT_EQ(first, second) << "the same descriptor objects every time";
}

TEST_F(SortOptions, ASortAskedForContentItCannotOrderStopsTheProcess) {
    // Pairs that have no descriptors to give. The caller has to pass a sort that fits the content;
    // currentSortType sees to that by falling back. EXPECT_DEATH runs the call in a child process,
    // so the test program itself goes on.
    const std::pair<SortType, ContentType> cases[] = {
        {artist, playlists},      {playlistType, songs},  {recentlyAdded, albums},
        {recentlyUpdated, songs}, {ascendingYear, songs}, {descendingYear, playlists},
    };
    for (const auto& [sort, content] : cases)
        EXPECT_DEATH(sortDescriptors(sort, content), "This sort does not support the content type")
            << rawValue(sort);
}

TEST_F(SortOptions, TheSheetChecksTheCurrentOrderAndStoresOnlyThePick) {
    // Just the titles this sheet needs: playlists do not offer artist or the year orders.
    support::writeStringTable({{"SORT_BY_TITLE_BUTTON_TITLE", Value("Title")},
                               {"SORT_BY_PLAYLIST_TYPE_BUTTON_TITLE", Value("Playlist Type")},
                               {"SORT_BY_LIBRARY_ADDED_DATE_BUTTON_TITLE", Value("Recently Added")},
                               {"Cancel", Value("Cancel")}});
    // Stored before the sheet is built, so that a row other than the default has to carry the
    // check mark.
    setPlaylistsSortType(*defaults, recentlyAdded);
    const auto sheet = SortOptionsHandlingController::sortOptionsSheet(
        playlists, SortOptionsHandlingController::supportedSortTypes(playlists), defaults);
    EXPECT_EQ(sheet->preferredStyle(), UIAlertControllerStyle::actionSheet);
    EXPECT_EQ(sheet->title(), std::nullopt);

    // Each row becomes one string with its title, check mark and cancel style, so a single
    // comparison covers the texts, their order and the marks.
    std::vector<std::string> rows;
    for (const auto& action : sheet->actions())
        rows.push_back(action->title() + (action->_isChecked() ? " (checked)" : "") +
                       (action->style() == UIAlertActionStyle::cancel ? " (cancel)" : ""));
    EXPECT_THAT(rows, ElementsAre("Playlist Type", "Title", "Recently Added (checked)", "Cancel (cancel)"));
    // Cancel has no handler, so choosing it cannot store anything.
    EXPECT_FALSE(sheet->actions().back()->handler());

    const auto& pickTitle = sheet->actions()[1];
    // The handler is called directly, without a screen. It has to write the playlists' key and
    // leave the keys of all other kinds of content unset.
    pickTitle->handler()(*pickTitle);
    EXPECT_EQ(defaults->objectForKey("playlistsSortType"), Value("ByTitle"));
    for (const ContentType other : {songs, musicVideos, albums, scopedAlbums, compilations})
        EXPECT_TRUE(defaults->objectForKey(rawValue(other.userDefaultsKey())).isNothing());
}

TEST_F(SortOptions, EverySortHasItsOwnButtonTitle) {
    // No string table is written in this test, so each lookup returns its key and the keys can be
    // compared directly.
    const std::pair<SortType, const char*> titles[] = {
        {title, "SORT_BY_TITLE_BUTTON_TITLE"},
        {artist, "SORT_BY_ARTIST_BUTTON_TITLE"},
        {playlistType, "SORT_BY_PLAYLIST_TYPE_BUTTON_TITLE"},
        {recentlyAdded, "SORT_BY_LIBRARY_ADDED_DATE_BUTTON_TITLE"},
        {recentlyUpdated, "SORT_BY_LAST_MODIFIED_DATE_BUTTON_TITLE"},
        {ascendingYear, "SORT_BY_ASCENDING_YEAR_BUTTON_TITLE"},
        {descendingYear, "SORT_BY_DESCENDING_YEAR_BUTTON_TITLE"},
    };
    for (const auto& [sort, key] : titles)
        EXPECT_EQ(localizedTitle(sort), key) << "an untranslated key shows as itself";
}

using SortSheet = support::ScreenTest;

TEST_F(SortSheet, TappingAnOrderStoresItOnceTheSheetHasGone) {
    support::writeStringTable({{"SORT_BY_TITLE_BUTTON_TITLE", Value("Title")},
                               {"SORT_BY_ASCENDING_YEAR_BUTTON_TITLE", Value("Oldest First")},
                               {"SORT_BY_DESCENDING_YEAR_BUTTON_TITLE", Value("Newest First")}});
    const auto defaults = UserDefaults::standardUserDefaults();
    const auto sheet = SortOptionsHandlingController::sortOptionsSheet(
        scopedAlbums, SortOptionsHandlingController::supportedSortTypes(scopedAlbums), defaults);
    rootController->presentViewController(sheet, true);
    // Lets the animated presentation finish, so that the row can be tapped where it stands.
    device.settle();
    keepPicture("sort-sheet");

    // Index 2 follows from the offered order for scoped albums: title, ascending year, descending
    // year.
    const auto& newestFirst = *sheet->actions()[2];
    EXPECT_TRUE(sheet->actions()[0]->_isChecked()) << "title, the default for albums of one artist";
    device.tap(*sheet->_buttonForAction(newestFirst));
    // The pick is stored after the dismissal, so the setting may be read only once the screen has
    // settled.
    device.settle();
    EXPECT_EQ(rootController->presentedViewController(), nullptr);
    EXPECT_EQ(SortOptionsHandlingController::currentSortType(scopedAlbums), descendingYear);
}

using Position = PresentationSource::Position;

/// Offers the playlists' orders from a sort button on the screen, as a library screen does.
class PresentedSortSheet : public support::ScreenTest {
protected:
    // Members are initialised before this body runs, so the button declared further down already
    // exists here. The string table has to be written before a tap builds the first sheet.
    explicit PresentedSortSheet(DeviceProfile profile = DeviceProfile::phone()) : ScreenTest(profile) {
        support::writeStringTable({{"SORT_BY_TITLE_BUTTON_TITLE", Value("Title")},
                                   {"SORT_BY_PLAYLIST_TYPE_BUTTON_TITLE", Value("Playlist Type")},
                                   {"SORT_BY_LIBRARY_ADDED_DATE_BUTTON_TITLE", Value("Recently Added")}});
        // The button spans 60 to 104 from the top; the position checks in both tests are made
        // against that lower edge.
        sortButton->setFrame({200, 60, 80, 44});
        root->addSubview(sortButton);
    }

    /// The sheet that the last presentation put on the screen.
    UIAlertController& shownSheet() {
        // Settles first, so the presentation started by the tap is complete. The reference
        // returned is meant for use while the sheet is up, that is, until tapRow has let it go.
        device.settle();
        auto* sheet = dynamic_cast<UIAlertController*>(rootController->presentedViewController());
        EXPECT_TRUE(sheet) << "nothing was presented";
        return *sheet;
    }

    /// Taps the row titled `title`, and lets the sheet go.
    void tapRow(UIAlertController& sheet, const std::string& title) {
        // Searches by the title on the row and not by index, so the tests name the choice as a
        // user sees it.
        const auto action = std::ranges::find(sheet.actions(), title, &UIAlertAction::title);
        // On failure this returns from the helper only, and the calling test goes on to its next
        // check.
        ASSERT_NE(action, sheet.actions().end());
        device.tap(*sheet._buttonForAction(**action));
        device.settle();
        EXPECT_EQ(rootController->presentedViewController(), nullptr);
    }

    // The order of these three members matters: the button is made from the item, and the
    // subscription is added to the item. They are destroyed in reverse, so the handler, which
    // captures this, goes before the things it uses.
    const Ref<UIBarButtonItem> sortItem = make<UIBarButtonItem>("Sort", UIBarButtonItemStyle::plain);
    const Ref<UIButton> sortButton = sortItem->makeButton();
    // Builds the sheet anew at each tap. No settings object is passed here, and the tests read the
    // pick back from the standard ones. The item that was tapped is handed on as the place to
    // present from.
    const Subscription presentsOnTap = sortItem->addTarget([this](UIBarButtonItem& item) {
        SortOptionsHandlingController::presentSortOptions(
            playlists, SortOptionsHandlingController::supportedSortTypes(playlists),
            PresentationSource(rootController, Position::barButtonItem(retained(&item))));
    });
};

class PresentedSortSheetOnATablet : public PresentedSortSheet {
protected:
    // The same button, titles and handler as on the phone; only the device profile changes, so the
    // different presentation comes from that.
    PresentedSortSheetOnATablet() : PresentedSortSheet(DeviceProfile::tablet()) {}
};

TEST_F(PresentedSortSheet, OnAPhoneItRisesFromTheBottomAndTheTappedRowIsStored) {
    device.tap(*sortButton);
    auto& sheet = shownSheet();
    keepPicture("sort-sheet-presented");
    // On a phone the item to point at is given as well, yet no popover is used.
    EXPECT_FALSE(dynamic_cast<UIPopoverPresentationController*>(sheet.presentationController()));
    EXPECT_TRUE(sheet.actions()[0]->_isChecked()) << "the playlists' default order";
    const UIButton& row = *sheet._buttonForAction(*sheet.actions()[1]);
    EXPECT_DOUBLE_EQ(row.titleLabel()->frame().minX(), 20) << "the titles stand at the leading edge";
    // Converted to window coordinates, since the sheet's own bounds say nothing about where it
    // stands on the screen.
    EXPECT_GT(sheet.view()->convertRectToView(sheet.view()->bounds(), nullptr).maxY(),
              sortButton->frame().maxY());

    tapRow(sheet, "Recently Added");
    EXPECT_EQ(SortOptionsHandlingController::currentSortType(playlists), recentlyAdded);
}

TEST_F(PresentedSortSheetOnATablet, ItPointsAtTheSortButtonAndChecksTheStoredOrder) {
    // Has to be stored before the tap, because the tap handler is what builds the sheet and its
    // check mark.
    setPlaylistsSortType(*UserDefaults::standardUserDefaults(), recentlyAdded);
    device.tap(*sortButton);
    auto& sheet = shownSheet();
    keepPicture("sort-sheet-popover");
    auto* popover = dynamic_cast<UIPopoverPresentationController*>(sheet.presentationController());
    // The checks below read through this pointer, so the test stops here if the sheet is not a
    // popover.
    ASSERT_TRUE(popover);
    EXPECT_EQ(popover->barButtonItem, sortItem);
    EXPECT_GE(popover->presentedView()->frame().minY(), sortButton->frame().maxY())
        << "the bubble hangs below the button";
    // The frame includes the arrow, so its height is that of the rows plus the arrow, with no
    // empty space left over.
    EXPECT_DOUBLE_EQ(popover->presentedView()->frame().height(),
                     sheet.sheetHeight() + UIPopoverPresentationController::arrowHeight)
        << "as tall as the rows";
    // Recently Added is the third of the playlists' orders, hence index 2.
    EXPECT_TRUE(sheet.actions()[2]->_isChecked());

    // Picks a row other than the checked one, so the stored order has to change from recentlyAdded
    // to title for the last check to pass.
    tapRow(sheet, "Title");
    EXPECT_EQ(SortOptionsHandlingController::currentSortType(playlists), title);
}

} // namespace
} // namespace corvel
