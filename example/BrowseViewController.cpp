/*
 * Assembles one scrolling screen out of list and shelf components filled from podcasts(). init
 * builds every component once, and the layout pass only arranges those same objects into groups,
 * so a change of width or text size moves them without recreating them. The episode order lives in
 * the stored sort setting rather than in this class: the sort sheet's actions write it, and
 * sortEpisodes reads it back and hands the list its rows again.
 */
#include "BrowseViewController.h"

#include "CorvelUI/Components/Cells/SongCell.h"
#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionView.h"
#include "CorvelUI/ContextActions/PresentationSource.h"
#include "CorvelUI/Model/Utilities/SortOptionsHandlingController.h"
#include "CorvelUI/Utilities/Settings/Settings.h"
#include "CorvelUI/Utilities/Views/BarButtonHandler.h"
#include "CorvelUI/Utilities/Views/LargeTextUtilities.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/Controllers/UINavigationItem.h"

#include "Podcasts.h"

#include <algorithm>

namespace example {
namespace {

// Picked by a show's position modulo the number of colors, so the list may grow or shrink but must
// not become empty.
const std::vector<UIColor> coverColors{UIColor::withHex(0x2f6f8f), UIColor::withHex(0x8f4f2f),
                                       UIColor::withHex(0x3f7f4f), UIColor::withHex(0x6f3f8f),
                                       UIColor::withHex(0x8f7f2f), UIColor::withHex(0x2f4f8f),
                                       UIColor::withHex(0x8f2f5f), UIColor::withHex(0x4f6f6f)};

// Clamps the range to the library, so a short library gives fewer rows or none. With five shows,
// showRows(3, 3) stops at min(5, 6) and returns the shows at 3 and 4.
std::vector<BrowseRow> showRows(size_t from, size_t count) {
    std::vector<BrowseRow> rows;
    const auto& all = podcasts();
    for (size_t index = from; index < std::min(all.size(), from + count); ++index)
        rows.push_back({all[index].title, all[index].author, all[index].cover});
    return rows;
}

// Flattens the library show by show. The show's title goes into detail, which sortEpisodes depends
// on when it orders by show.
std::vector<BrowseRow> episodeRows() {
    std::vector<BrowseRow> rows;
    for (const Podcast& podcast : podcasts())
        for (const Episode& episode : podcast.episodes)
            rows.push_back({episode.title, podcast.title, episode.hasArtwork ? podcast.cover : ""});
    return rows;
}

} // namespace

void BrowseViewController::init() {
    CompositeCollectionViewController::init();
    setTitle("Browse");
    std::vector<BrowseShelf::Cover> covers;
    // covers.size() is read before the push, so it equals the index of the show being added: the
    // ninth show gets 8 % 8 = 0, the first color again.
    for (const Podcast& podcast : podcasts())
        covers.push_back({podcast.title, coverColors[covers.size() % coverColors.size()]});
    shelf_ = make<BrowseShelf>(std::move(covers));
    newShows_ = make<BrowseList>("New", showRows(0, 3));
    topShows_ = make<BrowseList>("Top", showRows(3, 3));
    episodes_ = make<BrowseList>("Episodes", episodeRows());
    downloads_ = make<BrowseEmptyList>("Downloads", "Episodes you download appear here.");
    // Needs episodes_ to exist already; it puts the library-ordered rows into the stored order
    // before the list is first laid out.
    sortEpisodes();
    sortButton_ = makeBarButtonItem(std::optional<std::string>("Sort"), UIBarButtonItemStyle::plain,
                                    weakly(this, &BrowseViewController::presentSortOptions));
    navigationItem().setRightBarButtonItem(sortButton_);
}

void BrowseViewController::viewWillLayoutSubviews() {
    CompositeCollectionViewController::viewWillLayoutSubviews();
    // The two short lists share a row half and half while their rows stay narrow enough to show title above
    // name; a half wide enough for the rows' columns, or the largest text sizes, would cut both short, so
    // there they stand one above the other. The groups follow the width and the text size.
    const CGFloat width = view()->bounds().width();
    const bool largeText = LargeTextUtilities::isAccessibilityContentSizeCategory();
    // Layout passes can come often, so the groups are rebuilt only when one of their two inputs
    // has changed. The initial laidOutWidth_ of -1 matches no real width, which makes the first
    // pass build them.
    if (width == laidOutWidth_ && largeText == laidOutForLargeText_)
        return;
    laidOutWidth_ = width;
    laidOutForLargeText_ = largeText;
    // Rounded down to a whole number, with the remainder going to the second list, so the two fill
    // the row exactly: a width of 375 splits into 187 and 188.
    const CGFloat half = std::floor(width / 2);
    std::vector<CompositeComponentGroup> groups{{{{shelf_, std::nullopt}}}};
    if (half < SongCell::columnsMinimumWidth && !largeText) {
        groups.push_back({{{newShows_, half}, {topShows_, width - half}}});
    } else {
        groups.push_back({{{newShows_, std::nullopt}}});
        groups.push_back({{{topShows_, std::nullopt}}});
    }
    groups.push_back({{{episodes_, std::nullopt}}});
    groups.push_back({{{downloads_, std::nullopt}}});
    setComponentGroups(std::move(groups));
}

void BrowseViewController::viewDidLayoutSubviews() {
    CompositeCollectionViewController::viewDidLayoutSubviews();
    paletteInset_.apply(*this, *collectionView());
}

void BrowseViewController::presentSortOptions() {
    const ContentType contentType = episodesContentType();
    const auto sheet = SortOptionsHandlingController::sortOptionsSheet(
        contentType, SortOptionsHandlingController::supportedSortTypes(contentType),
        UserDefaults::standardUserDefaults());
    // The sheet only stores the choice; the list takes it in as soon as one is made.
    const auto resorting = make<UIAlertController>(sheet->title(), sheet->message(), sheet->preferredStyle());
    for (const auto& action : sheet->actions()) {
        // The original action is captured strongly because its handler runs later, while the
        // controller is held weakly so that an open sheet doesn't keep it alive. The handler must
        // run first: sortEpisodes reads the setting it stores.
        const auto wrapped = make<UIAlertAction>(action->title(), action->style(),
                                                 [action, self = weak(this)](UIAlertAction&) {
                                                     // An action may have no handler; the re-sort then
                                                     // simply applies the setting already in force.
                                                     if (action->handler())
                                                         action->handler()(*action);
                                                     if (const auto browse = self.lock())
                                                         browse->sortEpisodes();
                                                 });
        // The constructor takes only title, style and handler, so the check mark and alignment
        // have to be carried over separately.
        wrapped->_setChecked(action->_isChecked());
        wrapped->_setTitleTextAlignment(action->_titleTextAlignment());
        resorting->addAction(wrapped);
    }
    PresentationSource(weak(static_cast<UIViewController*>(this)),
                       PresentationSource::Position::barButtonItem(sortButton_))
        .present(resorting);
}

// Sorts a copy of the rows and passes it to setRows, so the list sees a single change. Rows that
// compare equal keep their present relative order.
void BrowseViewController::sortEpisodes() {
    auto rows = episodes_->rows();
    const SortType order = SortOptionsHandlingController::currentSortType(episodesContentType());
    // By title, or by show as artist stands for the show here.
    std::ranges::stable_sort(rows, [&](const BrowseRow& a, const BrowseRow& b) {
        // Every order other than artist falls back to title. By artist, show "A" with episode "Z"
        // comes before show "B" with episode "C"; by title they swap.
        return order == SortType::artist ? std::pair(a.detail, a.title) < std::pair(b.detail, b.title)
                                         : a.title < b.title;
    });
    episodes_->setRows(std::move(rows));
}

} // namespace example
