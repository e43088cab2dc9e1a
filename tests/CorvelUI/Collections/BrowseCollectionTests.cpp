/*
 * Checks which sort options a library screen offers, and how the typed collection view interfaces
 * handle calls made through their untyped bases. Fake screens answer from a fixed content type and
 * a predicate, so the sorting logic they inherit is what gets tested. The bridge tests hold a
 * typed object by its untyped base, pass it objects of the right and the wrong class, and look at
 * what reaches the typed override. Static assertions at the end pin down which types meet the
 * reuse, sizing and prefetching concepts.
 */
#include "CorvelUI/Components/BrowseCollectionViewAccessorySectionAugmenting.h"
#include "CorvelUI/Components/BrowseCollectionViewActionCellAugmenting.h"
#include "CorvelUI/Components/BrowseCollectionViewAutomaticModelResponseLoading.h"
#include "CorvelUI/Components/BrowseCollectionViewAutomaticPlayabilityUpdating.h"
#include "CorvelUI/Components/BrowseCollectionViewCellArtworkPrefetching.h"
#include "CorvelUI/Components/BrowseCollectionViewCellConfiguring.h"
#include "CorvelUI/Components/BrowseCollectionViewContextActionsConfiguring.h"
#include "CorvelUI/Components/BrowseCollectionViewCustomLayoutProviding.h"
#include "CorvelUI/Components/BrowseCollectionViewDetailCellAugmenting.h"
#include "CorvelUI/Components/BrowseCollectionViewSortOptionsManaging.h"
#include "CorvelUI/Components/BrowseCollectionViews.h"
#include "CorvelUI/Components/OtherViews/TitleSectionHeaderView.h"
#include "CorvelUI/Utilities/Settings/Settings.h"
#include "CorvelUI/Utilities/Views/Traits.h"
#include "Platform/Media/Model/MPModelLibraryKeys.h"

#include <gmock/gmock.h>

namespace corvel {
namespace {

using enum SortType;

/// A library screen that is not a trait environment.
class Screen : public BrowseCollectionViewSortOptionsManaging {
public:
    Screen(ContentType content, std::function<bool(SortType)> allows) : content_(content), allows_(allows) {}

    ContentType contentType() const override { return content_; }
    bool allowsSortType(SortType type) const override {
        asked.push_back(type);
        return allows_(type);
    }

    // Types passed to allowsSortType, in call order. It is mutable because that method is const.
    mutable std::vector<SortType> asked;

private:
    ContentType content_;
    std::function<bool(SortType)> allows_;
};

/// One with traits of its own, as the views and controllers of a host's screens are.
class ScreenWithTraits : public Screen, public UITraitEnvironment {
public:
    // Allows every order, so that the picker flag alone decides whether the options show.
    ScreenWithTraits(ContentType content, bool inMediaPicker)
        : Screen(content, [](SortType) { return true; }), inMediaPicker_(inMediaPicker) {}

    UITraitCollection traitCollection() const override {
        return traitCollectionWithIsMediaPicker(inMediaPicker_);
    }

private:
    bool inMediaPicker_;
};

const auto allowsEvery = [](SortType) { return true; };

TEST(BrowseSortOptions, AScreenShowsSortOptionsOnlyWithAChoiceToMake) {
    // Options need at least two available orders. Playlists without title still have two and show
    // them; compilations have title alone, so a screen that allows everything still shows none.
    // Refused types drop out and the rest keep their order.
    const struct {
        ContentType content;
        std::function<bool(SortType)> allows;
        std::vector<SortType> available;
        bool shows;
    } cases[] = {
        {ContentType::playlists(), allowsEvery, {playlistType, title, recentlyAdded}, true},
        {ContentType::playlists(),
         [](SortType type) { return type != title; },
         {playlistType, recentlyAdded},
         true},
        {ContentType::albums(AlbumsViewType::compilationsOnly), allowsEvery, {title}, false},
        {ContentType::songs(false), [](SortType type) { return type == artist; }, {artist}, false},
        {ContentType::songs(true), [](SortType) { return false; }, {}, false},
    };
    for (const auto& [content, allows, available, shows] : cases) {
        const Screen screen(content, allows);
        EXPECT_EQ(screen.availableSortTypes(), available);
        EXPECT_EQ(screen.showsSortOptions(), shows);
    }
}

TEST(BrowseSortOptions, AMediaPickerShowsNoSortOptions) {
    // Both screens have the same content and the same predicate, so a difference in the results
    // can come only from the trait.
    const ScreenWithTraits inPicker(ContentType::playlists(), true), outside(ContentType::playlists(), false);
    EXPECT_FALSE(inPicker.showsSortOptions());
    EXPECT_THAT(inPicker.asked, testing::ElementsAre(playlistType, title, recentlyAdded))
        << "the screen is still asked which orders it allows";
    EXPECT_TRUE(outside.showsSortOptions());
}

TEST(BrowseSortOptions, TheQueryFollowsTheStoredOrderOrTheDefault) {
    // The Ref keeps the settings object alive for as long as the plain reference below is used.
    const Ref<UserDefaults> owner = UserDefaults::standardUserDefaults();
    UserDefaults& defaults = *owner;
    // The first check relies on no playlist order being stored yet: the default, playlistType,
    // sorts with no descriptors.
    const Screen screen(ContentType::playlists(), allowsEvery);
    EXPECT_TRUE(screen.currentSortDescriptors().empty()) << "by playlist type: the query's own order";

    setPlaylistsSortType(defaults, title);
    const auto byName = screen.currentSortDescriptors();
    ASSERT_EQ(byName.size(), 1u);
    EXPECT_EQ(byName[0]->key(), MPModelPropertyPlaylistName);

    // Written under the raw key, past the typed setter. ByArtist names a real order, but playlists
    // have no sort for it, so the current type is playlistType again and the name descriptor of
    // the step before is gone.
    defaults.setObject(Value("ByArtist"), "playlistsSortType");
    EXPECT_TRUE(screen.currentSortDescriptors().empty()) << "an order that playlists cannot take falls back";
}

class Cell : public UIView {};
class OtherCell : public UIView {};
class Song : public Object {};
class Episode : public Object {};

class SongCellConfiguring : public BrowseCollectionViewCellConfiguring<Cell> {
public:
    void configure(Cell&, const IndexPath& indexPath) override { configured.push_back(indexPath); }
    std::vector<IndexPath> configured;
};

class SongArtwork : public BrowseCollectionViewCellArtworkPrefetching<Song> {
public:
    // Hands back the song itself, so the test can compare identities and tell a passed-on call
    // from a dropped one.
    Ref<Object> artwork(const Ref<Song>& song) override { return song; }
};

class SongLayout : public BrowseCollectionViewCustomLayoutProviding<Song> {
public:
    bool providesCustomLayout() const override { return true; }
    // The item index becomes the height, which shows that the index path arrives intact: item 7
    // gives 100 by 7. estimatedItemSize is left to the base class.
    CGSize itemSize(const Ref<Song>&, const IndexPath& indexPath) override {
        return {100, CGFloat(indexPath.item())};
    }
};

TEST(BrowseBridges, TypedRequirementsHearOnlyOfTheirOwnClass) {
    // The calls go through the untyped base. The OtherCell at item 1 never reaches configure,
    // while the Cell at item 2 does. Each temporary cell lives until its call returns, which is
    // enough because only the index path is kept.
    SongCellConfiguring configuring;
    _BrowseCollectionViewCellConfiguring& anyCell = configuring;
    anyCell.configureCell(*make<OtherCell>(), {0, 1});
    anyCell.configureCell(*make<Cell>(), {0, 2});
    EXPECT_THAT(configuring.configured, testing::ElementsAre(IndexPath{0, 2}));

    SongArtwork artwork;
    _BrowseCollectionViewCellArtworkPrefetching& anyArtwork = artwork;
    const auto song = make<Song>();
    EXPECT_EQ(anyArtwork.artworkToPrefetch(song), song);
    // An object of another class and a null one end alike: the typed override is not reached and
    // the caller gets null, or an empty size in the layout checks below.
    EXPECT_EQ(anyArtwork.artworkToPrefetch(make<Episode>()), nullptr);
    EXPECT_EQ(anyArtwork.artworkToPrefetch(nullptr), nullptr);

    SongLayout layout;
    _BrowseCollectionViewCustomLayoutProviding& anyLayout = layout;
    EXPECT_TRUE(anyLayout._providesCustomLayout());
    EXPECT_EQ(anyLayout._itemSize(song, {0, 7}), (CGSize{100, 7}));
    EXPECT_EQ(anyLayout._itemSize(make<Episode>(), {0, 7}), CGSize());
    EXPECT_EQ(anyLayout._itemSize(nullptr, {0, 7}), CGSize());
    EXPECT_EQ(layout.estimatedItemSize(song, {0, 7}), CGSize()) << "no room unless a screen says otherwise";
}

// Has just the two static functions that the reuse and sizing concepts look for, and nothing for
// artwork, so the assertions below can test both sides.
struct Header : UIView {
    static std::string reuseIdentifier() { return "Header"; }
    static CGSize defaultSize(const UITraitCollection&, CGSize container) { return {container.width, 44}; }
};
static_assert(BrowseCollectionReusable<Header> && BrowseCollectionSizeable<Header>);
static_assert(!BrowseCollectionArtworkPrefetchable<Header> && !BrowseCollectionReusable<Cell>);
static_assert(BrowseCollectionReusable<TitleSectionHeaderView>);
static_assert(std::derived_from<BrowseCollectionViewAutomaticPlayabilityCellConfiguring,
                                BrowseCollectionViewAutomaticPlayabilityUpdating>);

} // namespace
} // namespace corvel
