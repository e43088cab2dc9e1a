/*
 * Shows the podcast library as a table, with an empty state that can take the table's place.
 * Section 0 holds a single button row, and podcast n of the list is section n + 1, a shift that
 * the row, header, selection and press code share through podcastOf. Taps only tell the player
 * what to play; the playing marks come back through the player's change notices, which
 * showPlaybackState compares with the last shown episode and state before it touches the visible
 * rows. Rows that scroll in later read the same stored state. Header heights are measured on a
 * hidden header filled by the same configure method as the visible ones.
 */
#include "LibraryViewController.h"

#include "CorvelUI/Components/OtherViews/MultilineButton.h"
#include "CorvelUI/Utilities/Geometry/Placement.h"
#include "CorvelUI/Utilities/Views/ControlEventHandler.h"
#include "CorvelUI/Utilities/Views/LargeTextUtilities.h"
#include "CorvelUI/Utilities/Views/LayoutInsets.h"
#include "CorvelUI/Utilities/Views/Traits.h"
#include "Platform/Media/Playback/HVNPlayer.h"
#include "Platform/UI/Collections/UICollectionViewCell.h"
#include "Platform/UI/Controllers/UINavigationItem.h"

#include "ExamplePlayer.h"

namespace example {
namespace {

using Style = TitleSectionHeaderView::LayoutStyle;

constexpr char headerIdentifier[] = "TitleSectionHeaderView";
constexpr char buttonCellIdentifier[] = "PlayLatestCell";
/// Around the button that plays the latest episode.
constexpr CGFloat buttonCellPadding = 8;

constexpr char downloadedTitle[] = "Downloaded";
constexpr char allTitle[] = "All";

/// A row that holds one subtitled button across the margins.
class ButtonCell : public UICollectionViewCell {
public:
    // The button lives as long as the cell and is reused with it; the data source replaces the
    // texts and the handler for the row.
    const Ref<SubtitledButton> button = make<SubtitledButton>();
    std::function<void()> tapHandler;

protected:
    void init() override {
        UICollectionViewCell::init();
        contentView().addSubview(button);
        addHandler(*button, UIControlEvents::touchUpInside,
                   weakly(this, [](ButtonCell& self, SubtitledButton&) {
                       // Calls a copy of the handler, so that the running function survives if the
                       // tap leads to tapHandler being replaced.
                       if (const auto handler = self.tapHandler)
                           handler();
                   }));
    }

    void layoutSubviews() override {
        UICollectionViewCell::layoutSubviews();
        // The content view spans the full width, so the side margins are applied here. With insets
        // of 20 on both sides and a width of 390, the button starts at 20 and is 350 wide. The
        // padding above it matches the one that heightForRowAtIndexPath adds twice.
        const UIEdgeInsets insets = sorvane_inheritedLayoutInsets(*this);
        const CGRect bounds = contentView().bounds();
        button->setFrame({insets.left, buttonCellPadding, bounds.width() - insets.left - insets.right,
                          SubtitledButton::fixedHeight});
    }

    void sorvane_inheritedLayoutInsetsDidChange() override {
        UICollectionViewCell::sorvane_inheritedLayoutInsetsDidChange();
        // New insets need not change the cell's size, so no layout would follow by itself and the
        // button would keep its old margins.
        setNeedsLayout();
    }
};

// Valid from section 1 on, which is the first podcast at index 0. For section 0 the subtraction
// gives -1, which becomes a huge index, so callers must sort out the button's section first.
const Podcast& podcastOf(long section) {
    return podcasts()[static_cast<size_t>(section - 1)];
}

// "Latest" goes by position: the first episode of the first podcast. The library must have both,
// as front() on an empty container is undefined.
const Episode& latestEpisode() {
    return podcasts().front().episodes.front();
}

} // namespace

void LibraryViewController::init() {
    UIViewController::init();
    setTitle("Library");
    navigationItem().setLargeTitleDisplayMode(UINavigationItem::LargeTitleDisplayMode::always);
}

void LibraryViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::white());
    // The cache is set to the screen's scale before the rows, headers and empty view that share it
    // draw their text.
    textDrawingCache_->setDisplayScale(UIScreen::main().scale());

    collectionView_ = make<UICollectionView>(view()->bounds(), make<UICollectionViewTableLayout>());
    collectionView_->setAutoresizingMask(UIViewAutoresizing::flexibleSize);
    collectionView_->setBackgroundColor(UIColor::white());
    collectionView_->setAlwaysBounceVertical(true);
    // Each identifier is tied to one class here, and the static casts after dequeuing rely on that
    // pairing.
    collectionView_->registerCell<SongCell>(SongCell::reuseIdentifier());
    collectionView_->registerCell<ButtonCell>(buttonCellIdentifier);
    collectionView_->registerSupplementaryView<TitleSectionHeaderView>(UICollectionElementKindSectionHeader,
                                                                       headerIdentifier);
    const Ref<LibraryViewController> self = retained(this);
    collectionView_->setDataSource(self);
    collectionView_->setDelegate(self);
    view()->addSubview(collectionView_);

    // The headers' heights follow the text size and the size class that decides their style.
    sizingHeader_->layoutInvalidationHandler = weakly(this, [](LibraryViewController& self) {
        self.collectionView_->collectionViewLayout().invalidateLayout();
    });
    // This header never appears. It sits hidden in the view tree, where it receives the same
    // traits as the visible headers and can report when its height would change.
    sizingHeader_->setForSizing(true);
    sizingHeader_->setHidden(true);
    sizingHeader_->setTextDrawingCache(textDrawingCache_);
    view()->addSubview(sizingHeader_);

    emptyView_->setTextDrawingCache(textDrawingCache_);
    emptyView_->setImage(UIImage::named("Domelo-Empty"));
    emptyView_->setTitle("No Downloads");
    emptyView_->setMessage("Episodes you download play without a connection, and wait for you here.");
    emptyView_->setActionTitle("Show All Episodes");
    emptyView_->setActionHandler(
        weakly(this, [](LibraryViewController& self) { self.setShowsDownloadsOnly(false); }));
    // Starts hidden because the list is what shows first; setShowsDownloadsOnly swaps the two.
    emptyScrollView_->setHidden(true);
    emptyScrollView_->setAlwaysBounceVertical(true);
    // layOutEmptyState sets the insets for the bars itself; with automatic adjustment they would
    // count twice.
    emptyScrollView_->setContentInsetAdjustmentBehavior(UIScrollView::ContentInsetAdjustmentBehavior::never);
    emptyScrollView_->addSubview(emptyView_);
    view()->addSubview(emptyScrollView_);

    // Subscribed last, once the collection view exists, because showPlaybackState goes through its
    // visible rows.
    playerChanges_ =
        player_->player()->observeChanges(weakly(this, &LibraryViewController::showPlaybackState));
}

// Both the list's inset and the empty state depend on the safe area and the palette, so both are
// worked out again at each layout pass.
void LibraryViewController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    paletteInset_.apply(*this, *collectionView_);
    layOutEmptyState();
}

void LibraryViewController::layOutEmptyState() {
    // Centred between the bars and the palette, not behind them; where the largest texts make it taller than
    // that room, it scrolls, so that its button can always be brought within reach.
    const UIEdgeInsets safe = view()->safeAreaInsets();
    // The palette covers the space above the bottom safe area, so its height is added to that
    // inset.
    const UIEdgeInsets room{safe.top, 0, safe.bottom + PaletteInset::of(*this), 0};
    const CGRect bounds = view()->bounds();
    const CGFloat visibleHeight = std::max<CGFloat>(0, bounds.height() - room.top - room.bottom);
    // The content is at least as tall as the room, which lets the view centre itself there. With
    // bounds of 800, 100 taken at the top and 110 at the bottom, the room is 590: a view that
    // needs 400 gets 590 and does not scroll, while one that needs 700 gets 700 and scrolls by
    // 110.
    const CGFloat height =
        std::max(visibleHeight, std::ceil(emptyView_->sizeThatFits({bounds.width(), visibleHeight}).height));
    emptyScrollView_->setFrame(bounds);
    emptyScrollView_->setContentInset(room);
    emptyScrollView_->setContentSize({bounds.width(), height});
    emptyView_->setFrame({0, 0, bounds.width(), height});
}

void LibraryViewController::traitCollectionDidChange(const std::optional<UITraitCollection>& previous) {
    UIViewController::traitCollectionDidChange(previous);
    // Traits can change before the view is loaded, when there is no collection view yet.
    if (collectionView_)
        collectionView_->collectionViewLayout().invalidateLayout();
}

// Null when the collection view has no header at the top section to give, for instance because it
// is scrolled out of sight; callers have to check.
TitleSectionHeaderView* LibraryViewController::topHeader() const {
    return dynamic_cast<TitleSectionHeaderView*>(
        collectionView_
            ->supplementaryViewForElementKind(UICollectionElementKindSectionHeader, IndexPath::forItem(0, 0))
            .get());
}

void LibraryViewController::setShowsDownloadsOnly(bool downloadsOnly) {
    // The exchange stores the new value and returns the old one, so a repeated call ends here and
    // doesn't reset the scroll position below.
    if (std::exchange(showsDownloadsOnly_, downloadsOnly) == downloadsOnly)
        return;
    // No episode is downloaded: the list gives way to the empty state.
    collectionView_->setHidden(downloadsOnly);
    emptyScrollView_->setHidden(!downloadsOnly);
    // With a top inset, a scroll view rests at the negative of it: an inset of 100 needs an offset
    // of -100, while 0 would put the content's top behind the bar.
    if (downloadsOnly)
        emptyScrollView_->setContentOffset({0, -emptyScrollView_->contentInset().top});
}

// The reverse of podcastOf: the second episode of the first podcast gives item 1 in section 1.
// Episodes are compared by address, so a copy is not found. The fallback is the button's row,
// which never stands for an episode.
IndexPath LibraryViewController::indexPathOf(const Episode& episode) const {
    const auto& all = podcasts();
    for (size_t section = 0; section < all.size(); ++section)
        for (size_t item = 0; item < all[section].episodes.size(); ++item)
            if (&all[section].episodes[item] == &episode)
                return IndexPath::forItem(static_cast<long>(item), static_cast<long>(section + 1));
    return IndexPath::forItem(0, 0);
}

// MARK: Rows and headers

long LibraryViewController::numberOfSections(UICollectionView&) {
    // One more than the podcasts, for the button's section at the top.
    return static_cast<long>(podcasts().size()) + 1;
}

long LibraryViewController::numberOfItemsInSection(UICollectionView&, long section) {
    return section == 0 ? 1 : static_cast<long>(podcastOf(section).episodes.size());
}

// Cells are reused, so each property is set on each pass, including the ones that are off or null
// for this row; a property left out would show the value of the row the cell held before.
Ref<UICollectionViewCell> LibraryViewController::cellForItemAtIndexPath(UICollectionView& view,
                                                                        const IndexPath& path) {
    if (path.section() == 0) {
        // The cast is not checked at run time; it holds because this identifier is registered for
        // ButtonCell.
        auto cell = std::static_pointer_cast<ButtonCell>(
            view.dequeueReusableCellWithReuseIdentifier(buttonCellIdentifier, path));
        cell->button->setTitle("Play Latest");
        // The button keeps its height: at the largest text sizes only its title fits.
        cell->button->setSubtitle(LargeTextUtilities::isAccessibilityContentSizeCategory()
                                      ? std::nullopt
                                      : std::optional(latestEpisode().title));
        cell->tapHandler = weakly(this, &LibraryViewController::playLatest);
        return cell;
    }
    const Podcast& podcast = podcastOf(path.section());
    const Episode& episode = podcast.episodes[static_cast<size_t>(path.item())];
    auto cell = std::static_pointer_cast<SongCell>(
        view.dequeueReusableCellWithReuseIdentifier(SongCell::reuseIdentifier(), path));
    // Called on each pass, but it registers a given cell just once.
    registerForPresses(*cell);
    cell->setTextDrawingCache(textDrawingCache_);
    cell->setTitle(episode.title);
    cell->setArtistName(episode.isLive ? "Live" : podcast.author);
    cell->setDuration(episode.duration);
    cell->setIsExplicit(episode.isExplicit);
    // Null clears the cover of a reused cell when this episode has none.
    cell->setLockupArtworkCatalog(episode.hasArtwork ? coverCatalog(podcast.cover) : nullptr);
    const bool current = player_->currentEpisode() == &episode;
    cell->setWantsCorvelIndicator(current);
    // Uses the state stored by showPlaybackState instead of asking the player, so a row that
    // scrolls in agrees with the rows already marked.
    cell->setPlaybackState(current ? shownState_ : VTUCorvelIndicatorPlaybackState::none);
    return cell;
}

// Fills both the visible headers and the sizing header, so a measured height belongs to the texts
// that are shown. Title, subtitle, button title and compact style are set for both kinds of
// section, because the sizing header goes from one to the other.
void LibraryViewController::configure(TitleSectionHeaderView& header, long section) const {
    header.setTextDrawingCache(textDrawingCache_);
    header.setCompactLayoutStyle(section == 0 ? Style::emphasized : Style::short_);
    header.setRegularLayoutStyle(Style::emphasized);
    if (section == 0) {
        header.setTitle("Latest");
        header.setSubtitle("");
        // Both titles are named up front, though only the first is shown here, so the button can
        // allow for the longer one.
        header.setSystemStyleButtonPossibleTitles({downloadedTitle, allTitle});
        header.setSystemStyleButtonTitle(downloadedTitle);
        return;
    }
    const Podcast& podcast = podcastOf(section);
    header.setTitle(podcast.title);
    const size_t count = podcast.episodes.size();
    // The singular is for exactly one: "1 episode", but "0 episodes" and "3 episodes".
    header.setSubtitle(std::to_string(count) + (count == 1 ? " episode" : " episodes"));
    header.setSystemStyleButtonTitle("");
}

// The handler is attached to each header whatever its section. It only ever switches to downloads;
// the way back is the empty state's button.
Ref<UICollectionReusableView>
LibraryViewController::viewForSupplementaryElementOfKind(UICollectionView& view, const std::string& kind,
                                                         const IndexPath& path) {
    auto header = std::static_pointer_cast<TitleSectionHeaderView>(
        view.dequeueReusableSupplementaryViewOfKind(kind, headerIdentifier, path));
    configure(*header, path.section());
    header->buttonHandler = weakly(
        this, [](LibraryViewController& self, TitleSectionHeaderView&) { self.setShowsDownloadsOnly(true); });
    return header;
}

// Must agree with the layout inside the cells: the button's row is its fixed height plus 8 above
// and 8 below, as ButtonCell places it. Song rows are sized from the traits and the bounds,
// without a look at the episode.
CGFloat LibraryViewController::heightForRowAtIndexPath(UICollectionView& view, UICollectionViewTableLayout&,
                                                       const IndexPath& path) {
    if (path.section() == 0)
        return SubtitledButton::fixedHeight + 2 * buttonCellPadding;
    return SongCell::defaultSize(view.traitCollection(), view.bounds().size).height;
}

CGFloat LibraryViewController::heightForHeaderInSection(UICollectionView& view, UICollectionViewTableLayout&,
                                                        long section) {
    // The width has to be set first, because it decides how the text wraps; the height of 0 is a
    // placeholder, as the header computes its own.
    sizingHeader_->setFrame({0, 0, view.bounds().width(), 0});
    configure(*sizingHeader_, section);
    // Rounded up, so 52.3 becomes 53 and the text is not clipped by a fraction.
    return std::ceil(sizingHeader_->currentPreferredHeight());
}

void LibraryViewController::didSelectItemAtIndexPath(UICollectionView& view, const IndexPath& path) {
    view.deselectItemAtIndexPath(path, true);
    // The button handles its own taps, so a touch on the rest of its row does nothing.
    if (path.section() == 0)
        return;
    player_->playEpisode(podcastOf(path.section()).episodes[static_cast<size_t>(path.item())]);
}

void LibraryViewController::playLatest() {
    player_->playEpisode(latestEpisode());
}

// MARK: Playback

void LibraryViewController::showPlaybackState() {
    // Runs on each notice from the player. Any state but playing is shown as none, so a paused
    // episode keeps its indicator, but without the playing state.
    const Episode* episode = player_->currentEpisode();
    const auto state = player_->player()->state() == HVNPlayerState::playing
                           ? VTUCorvelIndicatorPlaybackState::playing
                           : VTUCorvelIndicatorPlaybackState::none;
    // Many notices change neither the episode nor its state, and this saves the pass over the
    // rows.
    if (episode == shownEpisode_ && state == shownState_)
        return;
    // Stored before the visible rows are updated, as cellForItemAtIndexPath reads the state for
    // rows made from now on.
    shownEpisode_ = episode;
    shownState_ = state;
    for (const IndexPath& path : collectionView_->indexPathsForVisibleItems()) {
        auto* cell = dynamic_cast<SongCell*>(collectionView_->cellForItemAtIndexPath(path).get());
        // The cast fails for the button's row, and that has to be caught before the next step:
        // podcastOf must not see section 0.
        if (!cell)
            continue;
        // Every visible row is set, not just the new one, so the row that was current before loses
        // its mark.
        const bool current = episode == &podcastOf(path.section()).episodes[static_cast<size_t>(path.item())];
        cell->setWantsCorvelIndicator(current);
        cell->setPlaybackState(current ? state : VTUCorvelIndicatorPlaybackState::none);
    }
}

void LibraryViewController::registerForPresses(UICollectionViewCell& cell) {
    // Keyed by the cell's address, since a reused cell comes through here again and would
    // otherwise be registered a second time.
    if (pressRegistrations_.contains(&cell))
        return;
    // The closure looks up the row at the time of the press, because by then the cell may show
    // another episode than it did at registration. It holds the cell weakly, so the stored
    // registration doesn't keep it alive through this capture.
    pressRegistrations_.emplace(
        &cell, registerForPreviewing(*this, cell,
                                     [this, row = weak(&cell)](ContextActionsPresentationRegistration&)
                                         -> Ref<ContextActionsConfiguration> {
                                         const Ref<UICollectionViewCell> shown = row.lock();
                                         const std::optional<IndexPath> path =
                                             shown ? collectionView_->indexPathForCell(*shown) : std::nullopt;
                                         // There is nothing to offer for a cell that is gone or
                                         // off the list, nor for the button's row.
                                         if (!path || path->section() == 0)
                                             return nullptr;
                                         // The configuration keeps references, not copies, so the
                                         // sheet's actions get the library's own objects, as the
                                         // player's lookups by address require.
                                         const Podcast& podcast = podcastOf(path->section());
                                         return make<ExampleItemConfiguration>(
                                             podcast, podcast.episodes[static_cast<size_t>(path->item())]);
                                     }));
}

} // namespace example
