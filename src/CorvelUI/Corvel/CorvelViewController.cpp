/*
 * Drives the now-playing screen as a list whose sections are rebuilt from each player response.
 * The request controller hands over a deferred replacement, which is applied on the main queue;
 * the same step fills sections_ and reloads the list. The data source, height and selection
 * methods then look up the list's section numbers in sections_, and queue rows are read from the
 * current response by their distance from the playing item, so the two must change together.
 * Whether a text or the chapters are open is kept in the user defaults. Reorders and removals go
 * out as player commands, and a failed one reloads the list.
 */
#include "CorvelUI/Corvel/CorvelViewController.h"

#include "CorvelUI/Components/Cells/ChapterCell.h"
#include "CorvelUI/Components/Cells/SongCell.h"
#include "CorvelUI/Components/OtherViews/TitleSectionHeaderView.h"
#include "CorvelUI/Components/Text/TextDrawingCache.h"
#include "CorvelUI/Corvel/Content/CorvelContentView.h"
#include "CorvelUI/Corvel/Controls/CorvelQueueControlsView.h"
#include "CorvelUI/Corvel/Controls/SorvaneCorvelControlsViewController.h"
#include "CorvelUI/Corvel/CorvelCollectionView.h"
#include "CorvelUI/Corvel/Player/CorvelDataProvider.h"
#include "CorvelUI/Corvel/Player/PlaybackExtensions.h"
#include "CorvelUI/Corvel/Player/PlayerProtocol.h"
#include "CorvelUI/Corvel/Player/TabContainer.h"
#include "CorvelUI/Corvel/ReusableViewType.h"
#include "CorvelUI/Corvel/Screen/CorvelChevronView.h"
#include "CorvelUI/Corvel/Screen/CorvelControlsHeader.h"
#include "CorvelUI/Corvel/Screen/CorvelLyricsCell.h"
#include "CorvelUI/Corvel/Screen/CorvelScrollingTipView.h"
#include "CorvelUI/Corvel/Screen/CorvelSleepShareHeader.h"
#include "CorvelUI/Corvel/Screen/LyricsTextViewController.h"
#include "CorvelUI/Localization/Localization.h"
#include "CorvelUI/Utilities/Dispatch/Dispatch.h"
#include "CorvelUI/Utilities/Geometry/Placement.h"
#include "CorvelUI/Utilities/Geometry/Rounding.h"
#include "CorvelUI/Utilities/Observation/Binding.h"
#include "CorvelUI/Utilities/Observation/NotificationObserver.h"
#include "CorvelUI/Utilities/Other/Collections.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"
#include "CorvelUI/Utilities/Settings/Settings.h"
#include "CorvelUI/Utilities/Views/LayoutInsets.h"
#include "Platform/Foundation/Strings.h"
#include "Platform/Media/Model/MPModelGenericObject.h"
#include "Platform/Media/Model/MPModelPodcastEpisode.h"
#include "Platform/Media/Model/MPModelPodcastKeys.h"
#include "Platform/Media/Model/MPModelSong.h"
#include "Platform/Media/Model/MPModelVideo.h"
#include "Platform/Media/Playback/HVNPlayerChangeRequest.h"
#include "Platform/Media/Playback/HVNPlayerCommands.h"
#include "Platform/Media/Playback/HVNPlayerPath.h"
#include "Platform/Media/Playback/HVNPlayerRequest.h"
#include "Platform/Media/Playback/HVNPlayerResponse.h"
#include "Platform/Media/Playback/HVNPlayerResponseItem.h"
#include "Platform/Media/Playback/HVNPlayerResponseTracklist.h"
#include "Platform/Media/Playback/MPAVRoute.h"
#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Application/UIScreen.h"
#include "Platform/UI/Collections/UICollectionViewTableCell.h"
#include "Platform/UI/Constraints/UILayoutGuide.h"

#include <algorithm>

namespace corvel {

namespace {

std::string orEmpty(const std::optional<std::string>& text) {
    return text.value_or("");
}

// Relationships are held by key next to the plain names, each with a set of its own, so sets nest:
// an episode's set holds its podcast's, which holds the author's. Leaving out the second argument
// gives a set without relationships.
MPPropertySet properties(std::initializer_list<const char*> names,
                         std::map<std::string, MPPropertySet, std::less<>> relationships = {}) {
    MPPropertySet set{.relationships = std::move(relationships)};
    for (const char* name : names)
        set.properties.emplace(name);
    return set;
}

/// An episode's own set, as the one relationship of a generic item.
MPPropertySet ofEpisode(MPPropertySet episode) {
    return {.relationships = {{MPModelRelationshipGenericPodcastEpisode, std::move(episode)}}};
}

/// What every row of the screen shows of an episode, and of its show and author.
MPPropertySet baseItemProperties() {
    // One author set serves twice, for the episode's own author and for the show's. A row that
    // starts to show another property of an episode needs it named here, or in one of the two sets
    // built on this one.
    const MPPropertySet author = properties({MPModelPropertyPodcastAuthorName});
    return ofEpisode(properties({MPModelPropertyPodcastEpisodeTitle, MPModelPropertyPodcastEpisodeExplicit,
                                 MPModelPropertyPodcastEpisodeArtwork, MPModelPropertyPodcastEpisodeShareURL},
                                {{MPModelRelationshipPodcastEpisodeAuthor, author},
                                 {MPModelRelationshipPodcastEpisodePodcast,
                                  properties({MPModelPropertyPodcastTitle, MPModelPropertyPodcastShareURL,
                                              MPModelPropertyPodcastSupportsSubscription},
                                             {{MPModelRelationshipPodcastAuthor, author}})}}));
}

/// The playing episode also brings its description and its show's feed.
MPPropertySet playingItemProperties() {
    // The podcast relationship is named in both sets. Combining them keeps the title and share
    // link from the base set and puts the feed beside them.
    return baseItemProperties().propertySetByCombiningWithPropertySet(ofEpisode(properties(
        {MPModelPropertyPodcastEpisodeDescriptionText},
        {{MPModelRelationshipPodcastEpisodePodcast, properties({MPModelPropertyPodcastFeedURL})}})));
}

/// A queued episode also brings its length.
MPPropertySet queueItemProperties() {
    // configureCell() reads this duration for an episode's row in the queue.
    return baseItemProperties().propertySetByCombiningWithPropertySet(
        ofEpisode(properties({MPModelPropertyPodcastEpisodeDuration})));
}

// Looked up afresh at each call. The destructor first checks that the data provider and its root
// view controller still exist.
TabContainer& tabContainer() {
    return CorvelDataProvider::current().tabContainer();
}

} // namespace

// The list and the child controllers are made only in viewDidLoad(), which is why several methods
// test collectionView_ first. The chapter results controller may be null; the chapters section
// then has no rows and a header without height.
CorvelViewController::CorvelViewController()
    : backgroundView_(make<UIVisualEffectView>()),
      chapterResultsController_(CorvelDataProvider::current().chapterResultsController()),
      playerRequestController_(make<MPRequestResponseController>()),
      textDrawingCache_(make<Text::Drawing::Cache>()) {}

// Undoes what the screen has handed out, also where it goes away without viewDidDisappear() having
// seen a dismissal. The list may be held elsewhere for longer, so it loses its data source and
// delegate first. The container's entry is cleared only while it still names this screen: a newer
// one may have registered since, and clearing blindly would drop that one.
CorvelViewController::~CorvelViewController() {
    if (collectionView_) {
        collectionView_->setDataSource({});
        collectionView_->setDelegate({});
    }
    playerRequestController_->endAutomaticResponseLoading();
    if (CorvelDataProvider::shared() && CorvelDataProvider::current().hasRootViewController() &&
        tabContainer().corvelViewController().get() == this)
        tabContainer().setCorvelViewController(nullptr);
}

// MARK: Lifecycle

void CorvelViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    UIView& page = *view();

    // The request must be set before the binding below is made, because followPlayerPath() writes
    // into the controller's current request. The tracklist range is left alone here;
    // applyResponseReplacement() widens it after a response if its length is zero.
    const auto request = make<HVNPlayerRequest>();
    request->label = "Corvel";
    request->playingItemProperties = playingItemProperties();
    request->queueItemProperties = queueItemProperties();
    if (chapterResultsController_)
        chapterResultsController_->setDelegate(weak(this));
    playerRequestController_->setDelegate(weak(this));
    playerRequestController_->setRequest(request);

    // The binding belongs to the screen, so it calls back through a weak reference. A strong one
    // would close a cycle, and the destructor would not run.
    const auto& player = CorvelDataProvider::current().player();
    bindings_.push_back(make<Binding>(Binding::Triggers{BindingTrigger::keyValue(
                                          player, std::string(PlayerProtocol::metadataPlayerPathKey))},
                                      weakly(this, &CorvelViewController::followPlayerPath)));

    // Only the sides change; top and bottom stay as the page had them. heightForRowAtIndexPath()
    // takes the list's inherited insets off the width: a list 390 points wide that inherits these
    // 20 on either side measures its rows with 350.
    UIEdgeInsets insets = sorvane_layoutInsets(page);
    insets.left = 20;
    insets.right = 20;
    sorvane_setLayoutInsets(page, insets);

    // No header kind floats, so the titles scroll away with their sections. The background is
    // added before the list and lies behind it, where it shows through the list's clear colour.
    const auto layout = make<CorvelCollectionViewLayout>();
    layout->_setFloatingElementKinds({});
    page.addSubview(backgroundView_);

    // The registration below has to come before the list's first layout: dequeuing an identifier
    // that was not registered raises an exception.
    collectionView_ = make<CorvelCollectionView>(CGRect{}, layout);
    collectionView_->setAlwaysBounceVertical(true);
    collectionView_->setBackgroundColor(UIColor::clear());
    collectionView_->setDelegate(weak(this));
    collectionView_->setDataSource(weak(this));
    UIEdgeInsets indicatorInsets = collectionView_->scrollIndicatorInsets();
    indicatorInsets.top = listEndInset;
    collectionView_->setScrollIndicatorInsets(indicatorInsets);
    page.addSubview(collectionView_);
    registerReusableViews();

    // The controls' view is not added to the page: viewForSupplementaryElementOfKind() puts it
    // into the first section's header. applyResponseReplacement() and scrollViewDidScroll() use
    // this controller without a null test, so it must exist before the first response or scroll.
    controlsViewController_ = make<SorvaneCorvelControlsViewController>();
    controlsViewController_->loadViewIfNeeded();
    addChildViewController(controlsViewController_);
    controlsViewController_->didMoveToParentViewController(this);

    // Two controllers are needed, as both texts can be open at once and a view has only one
    // superview. cellForItemAtIndexPath() places their views in the second row of their sections.
    descriptionTextViewController_ = make<LyricsTextViewController>();
    addChildViewController(descriptionTextViewController_);
    descriptionTextViewController_->didMoveToParentViewController(this);
    showNotesTextViewController_ = make<LyricsTextViewController>();
    addChildViewController(showNotesTextViewController_);
    showNotesTextViewController_->didMoveToParentViewController(this);

    // Texts measured before the cache was emptied are stale: every row and header measures again.
    textDrawingCacheObserver_ =
        make<NotificationObserver>(Text::Drawing::Cache::didInvalidateNotification, textDrawingCache_,
                                   [self = weak(this)](const Notification&) {
                                       if (const auto screen = self.lock())
                                           screen->textDrawingCacheDidInvalidate();
                                   });
}

// Invalidating the layout makes it ask for the heights again, which measures the titles anew
// through the sizing headers. The rows are not reloaded.
void CorvelViewController::textDrawingCacheDidInvalidate() {
    view()->setNeedsLayout();
    if (collectionView_)
        collectionView_->collectionViewLayout().invalidateLayout();
}

// Binds each identifier to the class that the data source expects. cellForItemAtIndexPath() casts
// dequeued cells statically, by identifier, so a class changed here has to change there too. The
// two lyrics identifiers share a class but have separate reuse pools, so a cell that held the
// notes is not handed out for the description.
void CorvelViewController::registerReusableViews() {
    using Type = ReusableViewType;
    register_(*collectionView_,
              {
                  {CorvelControlsHeader::kind, Type::sectionHeader<CorvelControlsHeader>()},
                  {CorvelSleepShareHeader::kind, Type::sectionHeader<CorvelSleepShareHeader>()},
                  {descriptionHeaderReuseIdentifier, Type::sectionHeader<TitleSectionHeaderView>()},
                  {showNotesHeaderReuseIdentifier, Type::sectionHeader<TitleSectionHeaderView>()},
                  {queueHeaderReuseIdentifier, Type::sectionHeader<TitleSectionHeaderView>()},
                  {chapterHeaderReuseIdentifier, Type::sectionHeader<TitleSectionHeaderView>()},
                  {SongCell::reuseIdentifier(), Type::cell<SongCell>()},
                  {ChapterCell::reuseIdentifier(), Type::cell<ChapterCell>()},
                  {spacerReuseIdentifier, Type::cell<UICollectionViewTableCell>()},
                  {CorvelLyricsCell::descriptionReuseIdentifier, Type::cell<CorvelLyricsCell>()},
                  {CorvelLyricsCell::showNotesReuseIdentifier, Type::cell<CorvelLyricsCell>()},
              });
}

// The path is changed inside the request that the controller already holds. As the request object
// stays the same, the reload is asked for explicitly.
void CorvelViewController::followPlayerPath() {
    const auto path = CorvelDataProvider::current().player()->metadataPlayerPath();
    playerRequestController_->request()->playerPath = path;
    playerRequestController_->setNeedsReloadForSignificantRequestChange();
}

void CorvelViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    // Being uncovered again is not a presentation, and loading has gone on in the meantime.
    // viewDidDisappear() tests for a dismissal in the same way, so that beginning and ending stay
    // paired.
    if (!isBeingPresented())
        return;
    tabContainer().setCorvelViewController(retained(this));
    playerRequestController_->beginAutomaticResponseLoading();
}

void CorvelViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    collectionView_->flashScrollIndicators();
    // Holds the tip back until the screen has appeared once, and is not reset here. If a response
    // with a queue is in by now, the tip can come from the next line; if it arrives later,
    // applyResponseReplacement() asks again.
    viewDidAppearOnce_ = true;
    presentScrollingTipIfNeeded();
}

void CorvelViewController::viewDidDisappear(bool animated) {
    UIViewController::viewDidDisappear(animated);
    // A screen that is merely covered keeps its place in the container and goes on loading.
    if (!isBeingDismissed())
        return;
    playerRequestController_->endAutomaticResponseLoading();
    tabContainer().setCorvelViewController(nullptr);
}

void CorvelViewController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    const CGRect bounds = view()->bounds();
    backgroundView_->setFrame(bounds);
    collectionView_->setFrame(bounds);
    if (scrollingTipDimmingView_)
        scrollingTipDimmingView_->setFrame(bounds);
    // The tip is as wide as the safe area, as high as it asks to be at that size, and centred.
    // presentScrollingTipIfNeeded() forces a layout to read this resting frame before it animates,
    // so the frame has to be set here.
    if (scrollingTipView_) {
        const CGRect safe = view()->safeAreaLayoutGuide().layoutFrame();
        const CGFloat height = scrollingTipView_->sizeThatFits(safe.size, view()->safeAreaInsets()).height;
        scrollingTipView_->setFrame(centeringAlong({0, 0, safe.width(), height}, LayoutAxis::allAxes, safe,
                                                   safeDisplayScale(traitCollection())));
    }
}

// True only while the opened text itself is in sight; the title does not count. Collapsed, the
// section has one row and the answer is false; open, row 1 is tested. The list's bounds start at
// its scroll offset, so both rectangles are in content coordinates: at offset 500 with a height of
// 800 the list covers 500 to 1300, which meets a row reaching from 1200 to 1600.
bool CorvelViewController::isDescriptionCellVisible() const {
    const auto section = firstIndex(Section::description);
    if (!section)
        return false;
    const long rows = collectionView_->numberOfItemsInSection(*section);
    if (rows < 2)
        return false;
    const auto attributes = collectionView_->layoutAttributesForItemAtIndexPath({*section, rows - 1});
    return attributes && collectionView_->bounds().intersects(attributes->frame);
}

void CorvelViewController::updateLyricsVisibilityStatus() {
    // Nothing here follows whether the description's text is in sight; it is asked when needed.
}

// Section numbers depend on what the current item has, so they are looked up and not taken from
// the enumerator's value. With controls, sleepShare, showNotes, chapters and queue, the chapters
// are section 3; with a description as well they are section 4. Empty if the section is not shown.
std::optional<long> CorvelViewController::firstIndex(Section section) const {
    const auto found = std::ranges::find(sections_, section);
    if (found == sections_.end())
        return std::nullopt;
    return found - sections_.begin();
}

// MARK: Responses

void CorvelViewController::controllerDefersResponseReplacement(MPRequestResponseController& controller,
                                                               Block replacement) {
    // The controller keeps its old response until the block has been run. Running it and
    // rebuilding the sections in one main-queue step leaves the list no moment to ask for rows
    // with a new response and old sections. The captures keep the screen and the controller alive
    // until then.
    dispatch_to_main_queue(
        [self = retained(this), controller = retained(&controller), replacement = std::move(replacement)] {
            self->applyResponseReplacement(replacement, *controller);
        });
}

// The order matters. A row being dragged is let go before its data changes, then the replacement
// runs, and only after that does controller.response() give the new response. sections_ is
// exchanged just before the reload, because the data source indexes it with the list's section
// numbers.
void CorvelViewController::applyResponseReplacement(const Block& replacement,
                                                    MPRequestResponseController& controller) {
    collectionView_->cancelInteractiveMovement();
    replacement();
    const Ref<HVNPlayerResponse> response = controller.response();
    // The controls take the response as it is, while everything below them in the list depends on
    // ondrel. If it is null, only the controls remain and the artwork gives up its video view.
    const Ref<HVNPlayerResponse> ondrel = systemOndrelResponse(response);
    controlsViewController_->setResponse(response);
    if (const auto& artwork = controlsViewController_->artworkView())
        artwork->setVideoView(ondrel ? currentPlayerVideoView() : nullptr);

    // The controls come first and need no item, so sections_ is never empty after a response.
    // Without a current item this stays the only section, and the content inset remains as it was.
    std::vector<Section> sections{Section::controls};
    const Ref<HVNPlayerResponseItem> item = ondrel ? currentItem(ondrel->tracklist()) : nullptr;
    if (item) {
        sections.push_back(Section::sleepShare);
        const auto& player = *CorvelDataProvider::current().player();
        std::optional<NSAttributedString> notes;
        std::optional<std::string> notesText;
        const auto& route = ondrel->playerPath()->route();
        // On any other route both notes stay empty. No texts are compared then, and the chapters
        // section is left out too.
        const bool deviceRoute = route && route->isDeviceRoute();
        if (deviceRoute) {
            notes = player.showNotesAttributedText();
            notesText = player.showNotesPlainText();
        }
        std::optional<std::string> description;
        // An empty description counts as none, so no title appears that would open onto nothing.
        // Items other than podcast episodes get no description here.
        if (const auto episode = std::dynamic_pointer_cast<MPModelPodcastEpisode>(
                innermostContentItemObject(item->metadataObject())))
            if (episode->descriptionText() && !episode->descriptionText()->empty())
                description = episode->descriptionText();

        if (description && notesText) {
            // Two texts that say the same in other spacing, marks or case are one text.
            const std::string shownNotes = removingWhitespacePunctuationAndSymbols(*notesText),
                              shownDescription = removingWhitespacePunctuationAndSymbols(*description);
            // Only notes that contain the description make one of the two redundant. "Hello,
            // world!" and "hello world" are equal once reduced, so the player's preference decides
            // which stays. Notes reading "hello world, part two" say more, so the description
            // goes. If instead the description is the longer one, the test fails and both are
            // shown.
            if (containsIgnoringCase(shownNotes, shownDescription)) {
                if (!isEqualIgnoringCase(shownNotes, shownDescription))
                    description.reset();
                else if (player.prefersShowNotesOverDescription())
                    description.reset();
                else
                    notes.reset();
            }
        }
        if (description) {
            descriptionTextViewController_->setTextContent(NSAttributedString(*description));
            sections.push_back(Section::description);
        }
        if (notes) {
            showNotesTextViewController_->setTextContent(*notes);
            sections.push_back(Section::showNotes);
        }
        if (deviceRoute)
            sections.push_back(Section::chapters);
        // The bottom inset is written in both cases, because the item before may have been of the
        // other kind. A live item has no queue, and so no space is kept below the list's end.
        UIEdgeInsets inset = collectionView_->contentInset();
        if (item->duration().isLiveContent) {
            inset.bottom = 0;
        } else {
            inset.bottom = listEndInset;
            sections.push_back(Section::queue);
        }
        collectionView_->setContentInset(inset);
    }
    sections_ = std::move(sections);

    collectionView_->cancelInteractiveMovement();
    collectionView_->reloadData();
    // Whether the tip is due depends on which rows are in sight, and that is known only once the
    // reloaded list has been laid out. Hence the wait for the transaction's commit.
    UIApplication::shared()._performBlockAfterCATransactionCommits(
        [self = retained(this)] { self->presentScrollingTipIfNeeded(); });
    collectionView_->reloadData();

    // A request without a tracklist range is answered first, so the screen can show the playing
    // item early, and the queue follows in a second round. Testing for zero keeps this from going
    // on: once the range has a length, later responses ask for nothing more.
    const auto& request = controller.request();
    if (request && request->tracklistRange.length == 0) {
        request->tracklistRange.length = tracklistLength;
        controller.setNeedsReload();
    }
}

// MARK: Rows

long CorvelViewController::numberOfSections(UICollectionView&) {
    return std::ssize(sections_);
}

// The answers have to agree with the rows that setExpanded() inserts and deletes: opening goes
// from 1 to 2 for a text, and from 0 to the number of chapters for the chapters. The controls and
// sleepShare sections live in their headers, and their single row is a hidden spacer.
long CorvelViewController::numberOfItemsInSection(UICollectionView&, long section) {
    switch (sections_.at(section)) {
    case Section::controls:
    case Section::sleepShare:
        return 1;
    case Section::description:
        return descriptionExpanded() ? 2 : 1;
    case Section::showNotes:
        return showNotesExpanded() ? 2 : 1;
    case Section::chapters:
        return chaptersExpanded() && chapterResultsController_ ? chapterResultsController_->numberOfItems()
                                                               : 0;
    case Section::upNext:
    case Section::queue: {
        const auto response = playerRequestController_->response();
        if (!response || !response->tracklist())
            return 1;
        // The playing item is left out: 5 items give 4 rows. A lone playing item would give 0,
        // which is raised to 1, a row that becomes a spacer. Items before the playing one are in
        // the total too, so the last rows can also be spacers: with the third of 5 playing, rows 0
        // and 1 have an item and rows 2 and 3 have none.
        return std::max<long>(response->tracklist()->items().totalItemCount() - 1, 1);
    }
    }
    return 0;
}

// Turns a queue row into an item by counting on from the playing one. If item 2 plays, row 0 is
// global index 3, and row 3 is index 6, which gives null in a tracklist of 6. Row -1 gives the
// playing item itself, which moveItemAtIndexPath() relies on for a drop at the top. Only the row
// number is used, not the section.
Ref<HVNPlayerResponseItem> CorvelViewController::tracklistItem(const IndexPath& indexPath) const {
    const auto response = playerRequestController_->response();
    const auto tracklist = response ? response->tracklist() : nullptr;
    const auto playing = tracklist ? tracklist->playingItemIndexPath() : std::nullopt;
    if (!playing)
        return nullptr;
    const auto& items = tracklist->items();
    const long global = playing->item() + 1 + indexPath.item();
    if (global < 0 || global >= items.totalItemCount())
        return nullptr;
    const auto path = items.indexPathForGlobalIndex(global);
    return path ? items.itemAtIndexPath(*path) : nullptr;
}

// A hidden row for a place that has nothing to show. heightForRowAtIndexPath() knows it by its
// reuse identifier and gives it no height, and without a separator it leaves no line behind.
Ref<UICollectionViewCell> CorvelViewController::spacerCell(UICollectionView& view,
                                                           const IndexPath& path) const {
    auto cell = view.dequeueReusableCellWithReuseIdentifier(spacerReuseIdentifier, path);
    if (const auto table = std::dynamic_pointer_cast<UICollectionViewTableCell>(cell))
        table->tableViewCell().setSeparatorStyle(UITableViewCellSeparatorStyle::none);
    cell->setHidden(true);
    return cell;
}

Ref<UICollectionViewCell> CorvelViewController::cellForItemAtIndexPath(UICollectionView& view,
                                                                       const IndexPath& path) {
    switch (sections_.at(path.section())) {
    case Section::description:
    case Section::showNotes: {
        // Row 0 is there whether the section is open or not, and is a spacer. The text sits in row
        // 1, which exists only while the section is open.
        if (path.item() != 1)
            break;
        const bool isDescription = sections_[path.section()] == Section::description;
        auto cell = std::static_pointer_cast<CorvelLyricsCell>(view.dequeueReusableCellWithReuseIdentifier(
            isDescription ? CorvelLyricsCell::descriptionReuseIdentifier
                          : CorvelLyricsCell::showNotesReuseIdentifier,
            path));
        cell->setHidden(false);
        // The controller has one view, so setting it here takes it out of whichever cell held it
        // before.
        cell->setLyricsView(
            (isDescription ? descriptionTextViewController_ : showNotesTextViewController_)->view());
        // The description runs straight into the notes' header, with no rule between.
        cell->setBottomHairlineVisible(!isDescription);
        return cell;
    }
    case Section::chapters: {
        // The results may have shrunk since the list last counted its rows. Such a row gets an
        // empty cell, so that chapter() is not asked for an index past the end.
        if (!chapterResultsController_ || path.item() >= chapterResultsController_->numberOfItems())
            return view.dequeueReusableCellWithReuseIdentifier(spacerReuseIdentifier, path);
        auto cell = std::static_pointer_cast<ChapterCell>(
            view.dequeueReusableCellWithReuseIdentifier(ChapterCell::reuseIdentifier(), path));
        cell->setHidden(false);
        cell->setTextDrawingCache(textDrawingCache_);
        const PlayerChapterInfo chapter = chapterResultsController_->chapter(path);
        cell->setTitle(chapter.title);
        // The duration field of this row shows where the chapter starts, not how long it lasts. It
        // is the time that a tap on the row seeks to.
        cell->setDuration(chapter.startTime);
        return cell;
    }
    case Section::upNext:
    case Section::queue: {
        const auto item = tracklistItem(path);
        // Rows past the tracklist's end and items without metadata leave the switch and become
        // spacers.
        if (!item || !item->metadataObject())
            break;
        auto cell = std::static_pointer_cast<SongCell>(
            view.dequeueReusableCellWithReuseIdentifier(SongCell::reuseIdentifier(), path));
        cell->setHidden(false);
        cell->setTextDrawingCache(textDrawingCache_);
        cell->setSupportsLibraryAddKeepLocalButton(false);
        UIEdgeInsets insets = sorvane_layoutInsets(*cell);
        insets.right = 0;
        sorvane_setLayoutInsets(*cell, insets);
        // The innermost object decides which overload fills the row. Each of them sets the same
        // six fields, blank ones included, because the dequeued cell may have shown another kind
        // of item.
        const auto object = innermostContentItemObject(item->metadataObject());
        if (const auto song = std::dynamic_pointer_cast<MPModelSong>(object))
            configureCell(*cell, *song);
        else if (const auto episode = std::dynamic_pointer_cast<MPModelPodcastEpisode>(object))
            configureCell(*cell, *episode);
        else if (const auto tvEpisode = std::dynamic_pointer_cast<MPModelTVEpisode>(object))
            configureCell(*cell, *tvEpisode);
        else if (const auto movie = std::dynamic_pointer_cast<MPModelMovie>(object))
            configureCell(*cell, *movie);
        else {
            // A kind of its own: a reused row must not keep another item's texts.
            const auto content = std::dynamic_pointer_cast<MPModelContentItem>(object);
            cell->setTitle(content ? orEmpty(content->title()) : "");
            cell->setIsExplicit(false);
            cell->setDuration(content ? content->duration() : 0);
            cell->setArtistName("");
            cell->setAlbumTitle("");
            cell->setLockupArtworkCatalog(content ? content->artworkCatalog() : nullptr);
        }
        return cell;
    }
    case Section::controls:
    case Section::sleepShare:
        break;
    }
    return spacerCell(view, path);
}

void CorvelViewController::configureCell(SongCell& cell, const MPModelSong& song) {
    cell.setTitle(orEmpty(song.title()));
    cell.setIsExplicit(song.isExplicitSong());
    cell.setDuration(song.duration());
    cell.setArtistName(song.artist() ? orEmpty(song.artist()->name()) : "");
    cell.setAlbumTitle(song.album() ? orEmpty(song.album()->title()) : "");
    cell.setLockupArtworkCatalog(song.artworkCatalog());
}

// An episode uses the song's fields: its author stands where the artist goes, and its show where
// the album goes. Either may be missing, which blanks the field.
void CorvelViewController::configureCell(SongCell& cell, const MPModelPodcastEpisode& episode) {
    cell.setTitle(orEmpty(episode.title()));
    cell.setIsExplicit(episode.isExplicitEpisode());
    cell.setDuration(episode.duration());
    cell.setArtistName(episode.author() ? orEmpty(episode.author()->name()) : "");
    cell.setAlbumTitle(episode.podcast() ? orEmpty(episode.podcast()->title()) : "");
    cell.setLockupArtworkCatalog(episode.artworkCatalog());
}

// The show's title takes the artist's place and the album stays blank. The explicit mark follows
// the restriction test, as it does for movies.
void CorvelViewController::configureCell(SongCell& cell, const MPModelTVEpisode& episode) {
    cell.setTitle(orEmpty(episode.title()));
    cell.setIsExplicit(MPModelTVEpisodeIsRestricted(episode));
    cell.setDuration(episode.duration());
    cell.setArtistName(episode.show() ? orEmpty(episode.show()->title()) : "");
    cell.setAlbumTitle("");
    cell.setLockupArtworkCatalog(episode.artworkCatalog());
}

void CorvelViewController::configureCell(SongCell& cell, const MPModelMovie& movie) {
    cell.setTitle(orEmpty(movie.title()));
    cell.setIsExplicit(MPModelMovieIsRestricted(movie));
    cell.setDuration(movie.duration());
    cell.setArtistName("");
    cell.setAlbumTitle("");
    cell.setLockupArtworkCatalog(movie.artworkCatalog());
}

Ref<UICollectionReusableView> CorvelViewController::viewForSupplementaryElementOfKind(UICollectionView& view,
                                                                                      const std::string& kind,
                                                                                      const IndexPath& path) {
    const Section section = sections_.at(safeSection(path));
    // The element kind and the reuse identifier are separate: several identifiers share the
    // section header kind, so the identifier chosen below decides which class comes back.
    const auto dequeue = [&](const char* identifier) {
        return view.dequeueReusableSupplementaryViewOfKind(kind, identifier, path);
    };
    switch (section) {
    case Section::controls: {
        auto header = dequeue(CorvelControlsHeader::kind);
        // It is the same view every time, and it moves into whichever header has been dequeued.
        // The sleepShare header below takes its view from the controls' controller in the same
        // way.
        if (const auto controls = std::dynamic_pointer_cast<CorvelControlsHeader>(header))
            controls->setControlsView(controlsViewController_->view());
        return header;
    }
    case Section::sleepShare: {
        auto header = dequeue(CorvelSleepShareHeader::kind);
        if (const auto sleepShare = std::dynamic_pointer_cast<CorvelSleepShareHeader>(header))
            sleepShare->setSleepShareView(controlsViewController_->queueControlsView());
        return header;
    }
    case Section::description:
    case Section::showNotes:
    case Section::chapters: {
        auto header = dequeue(section == Section::description ? descriptionHeaderReuseIdentifier
                              : section == Section::showNotes ? showNotesHeaderReuseIdentifier
                                                              : chapterHeaderReuseIdentifier);
        if (const auto title = std::dynamic_pointer_cast<TitleSectionHeaderView>(header))
            configureExpandableHeaderView(*title, section);
        return header;
    }
    case Section::upNext:
    case Section::queue: {
        auto header = dequeue(queueHeaderReuseIdentifier);
        if (const auto title = std::dynamic_pointer_cast<TitleSectionHeaderView>(header))
            configureQueueHeaderView(*title);
        return header;
    }
    }
    return dequeue(queueHeaderReuseIdentifier);
}

// Fills the hidden sizing header as well as the one on screen, so it must not rely on the header
// being in the list. Unlike the expandable titles, this one has a background of its own and gets
// no button.
void CorvelViewController::configureQueueHeaderView(TitleSectionHeaderView& header) const {
    header.setTextDrawingCache(textDrawingCache_);
    header.setCompactLayoutStyle(TitleSectionHeaderView::LayoutStyle::emphasized);
    header.setBackgroundColor(Theme::corvelSecondaryBackgroundColor());
    header.setTitle(localizedString(LocalizationKey::comingUpTitle));
    header.setIsTopHairlineVisible(firstIndex(Section::chapters).has_value() && chaptersExpanded());
    header.setIsBottomHairlineVisible(true);
}

// numberOfItemsInSection() reads the chapter count straight from the results controller. When the
// results change, the list has to count again, or its next batch update would start from an
// outdated number.
void CorvelViewController::resultsControllerDidChange(BaseResultsControllerProtocol&) {
    if (collectionView_)
        collectionView_->reloadData();
}

// MARK: Selection, reordering and swipes

void CorvelViewController::didSelectItemAtIndexPath(UICollectionView& list, const IndexPath& path) {
    // Comes first so that the row does not stay highlighted on the paths below that return early.
    list.deselectItemAtIndexPath(path, true);
    const auto response = playerRequestController_->response();
    const auto tracklist = response ? response->tracklist() : nullptr;
    switch (sections_.at(path.section())) {
    case Section::chapters: {
        // Chapters belong to the playing item, so a tap seeks within it. The row is checked
        // against the present count, as the results may have changed since the list was drawn.
        // Without a seek command the tap does nothing.
        const auto current = currentItem(tracklist);
        if (!current || !chapterResultsController_ || path.item() < 0 ||
            path.item() >= chapterResultsController_->numberOfItems())
            return;
        const PlayerChapterInfo chapter = chapterResultsController_->chapter(path);
        if (const auto& seek = current->seekCommand())
            HVNPlayerChangeRequest::performRequest(seek->changePositionToElapsedInterval(chapter.startTime));
        return;
    }
    case Section::queue: {
        const auto item = tracklist ? tracklistItem(path) : nullptr;
        if (!item || !tracklist->changeItemCommand())
            return;
        // Only when the player has accepted the change does the list scroll up to the controls;
        // after an error it stays where it is. The answer is taken to the main queue before the
        // list is touched.
        HVNPlayerChangeRequest::performRequest(
            tracklist->changeItemCommand()->changeToItem(*item),
            [self = retained(this)](const std::optional<NSError>& error) {
                if (error)
                    return;
                dispatch_to_main_queue([self] {
                    self->collectionView_->setContentOffsetAnimated({0, 0}, true);
                });
            });
        return;
    }
    default:
        return;
    }
}

// Only the queue's rows are SongCells, so chapters, texts and spacers leave at once. Rows can be
// dragged without an editing mode, and the reorder control appears only where
// canMoveItemAtIndexPath() allows a move. The new layout is asked for because the control takes
// room from the row's texts.
void CorvelViewController::willDisplayCell(UICollectionView& list, UICollectionViewCell& cell,
                                           const IndexPath& path) {
    auto* song = dynamic_cast<SongCell*>(&cell);
    if (!song)
        return;
    song->tableViewCell()._setAllowsReorderingWhenNotEditing(true);
    song->setShowsReorderControl(canMoveItemAtIndexPath(list, path));
    song->setBackgroundColor(Theme::corvelSecondaryBackgroundColor());
    song->setNeedsLayout();
}

// The player has the last word through its reorder command. Without a tracklist, a command or an
// item for the row, the answer is no, which covers the queue's spacers.
bool CorvelViewController::canMoveItemAtIndexPath(UICollectionView&, const IndexPath& path) {
    const auto response = playerRequestController_->response();
    const auto tracklist = response ? response->tracklist() : nullptr;
    if (!tracklist || !tracklist->reorderCommand())
        return false;
    const auto item = tracklistItem(path);
    return item && tracklist->reorderCommand()->canMoveItem(*item);
}

// A drop proposed outside the queue is turned away: the row goes back to where it started, or to
// the first row of an upNext section if the list has one.
IndexPath CorvelViewController::targetIndexPathForMoveFromItemAtIndexPath(UICollectionView&,
                                                                          const IndexPath& original,
                                                                          const IndexPath& proposed) {
    const Section kind = sections_.at(proposed.section());
    if (kind == Section::upNext || kind == Section::queue)
        return proposed;
    if (const auto upNext = firstIndex(Section::upNext))
        return IndexPath{*upNext, 0};
    return original;
}

void CorvelViewController::moveItemAtIndexPath(UICollectionView&, const IndexPath& source,
                                               const IndexPath& target) {
    if (source == target)
        return;
    const auto response = playerRequestController_->response();
    const auto tracklist = response ? response->tracklist() : nullptr;
    if (!tracklist)
        return;
    const auto moved = tracklistItem(source);
    if (!moved)
        return;
    // The items are numbered in the order from before the move: dragged down, the row lands after the one
    // that stood at its destination; dragged up, after the one above its destination.
    const bool downward = target.section() == source.section() && target.item() > source.item();
    // With rows A, B, C, D, dragging A to row 2 looks up row 2, which is C, and the result is B,
    // C, A, D. Dragging D to row 1 looks up row 0, which is A, and the result is A, D, B, C. A
    // drop on row 0 looks up row -1, the playing item, so the moved item plays next.
    const auto preceding = tracklistItem({target.section(), downward ? target.item() : target.item() - 1});
    // The list has already moved the row on screen. If no command can be sent, reloading puts it
    // back into the tracklist's order.
    if (!preceding) {
        reloadAfterFailure();
        return;
    }
    const auto& reorder = tracklist->reorderCommand();
    if (!reorder) {
        reloadAfterFailure();
        return;
    }
    // Success needs no work here, as the row already stands at its new place. A refusal leaves the
    // tracklist as it was, so the rows are read from it again.
    HVNPlayerChangeRequest::performRequest(
        reorder->moveItem(*moved, *preceding), [self = retained(this)](const std::optional<NSError>& error) {
            if (error)
                dispatch_to_main_queue([self] { self->reloadAfterFailure(); });
        });
}

// Brings the rows back in line with the current response after a move or removal that did not take
// place.
void CorvelViewController::reloadAfterFailure() {
    if (collectionView_)
        collectionView_->reloadData();
}

std::vector<Ref<UISwipeAction>>
CorvelViewController::trailingSwipeActionsForRowAtIndexPath(UICollectionView&, UICollectionViewTableLayout&,
                                                            const IndexPath& path) {
    const Section kind = sections_.at(path.section());
    if (kind != Section::upNext && kind != Section::queue)
        return {};
    // A row without a remove command gets no swipe action. The command is captured now, so the
    // button removes the item that was swiped, even if the rows have shifted before it is tapped.
    const auto item = tracklistItem(path);
    if (!item || !item->remove())
        return {};
    auto action = UISwipeAction::swipeActionWithStyle(
        UISwipeActionStyle::destructive, localizedString(LocalizationKey::removeButtonTitle),
        [self = weak(this), remove = item->remove()](UISwipeAction&, UIView&) {
            // Held until the player has answered, like the screen's other requests.
            HVNPlayerChangeRequest::performRequest(
                remove, [screen = self.lock()](const std::optional<NSError>& error) {
                    if (error && screen)
                        dispatch_to_main_queue([screen] { screen->reloadAfterFailure(); });
                });
        });
    // The swiped row does not swing back, since it is about to go: the removal shows with the next
    // response. If the player refuses, the reload above restores the row.
    action->setResetsSwipedRow(false);
    return {action};
}

// MARK: Scrolling feedback and the tip

void CorvelViewController::scrollViewDidScroll(UIScrollView& scrollView) {
    // Pulled down to an offset of -30, the list gets an indicator inset of listEndInset + 30, so
    // the indicator moves down with the content. At an offset of 50 the maximum keeps the inset at
    // listEndInset.
    const CGFloat offset = scrollView.contentOffset().y;
    UIEdgeInsets insets = collectionView_->scrollIndicatorInsets();
    insets.top = std::max(listEndInset - offset, listEndInset);
    collectionView_->setScrollIndicatorInsets(insets);
    // The chevron is flat only while the list is being pulled below its top. When it springs back
    // the offset is still negative, but the list is decelerating, so the chevron turns down at
    // once. Comparing the states first keeps each scroll callback from starting another animation.
    const auto state = offset < 0 && !scrollView.isDecelerating() ? CorvelChevronView::State::flat
                                                                  : CorvelChevronView::State::down;
    const auto& chevron = controlsViewController_->chevronView();
    if (chevron && chevron->state() != state)
        UIView::animate(chevronAnimationDuration, [chevron, state] { chevron->setState(state); });
}

// May be called any number of times. It returns if the tip was confirmed earlier, if one is
// already up, or if the screen has not appeared yet.
void CorvelViewController::presentScrollingTipIfNeeded() {
    if (didPresentCorvelScrollingTip(*UserDefaults::standardUserDefaults()) || scrollingTipView_ ||
        scrollingTipDimmingView_ || !viewDidAppearOnce_ || !collectionView_)
        return;
    // The tip is about what lies further down, so both sections must exist and neither may be in
    // sight. A live item has no queue and therefore gets no tip.
    const auto sleepShare = firstIndex(Section::sleepShare), queue = firstIndex(Section::queue);
    if (!sleepShare || !queue)
        return;
    for (const IndexPath& path : collectionView_->indexPathsForVisibleItems())
        if (path.section() == *sleepShare || path.section() == *queue)
            return;
    if (collectionView_->contentOffset().y > 0)
        return;

    UIView& page = *view();
    const auto tip = make<CorvelScrollingTipView>();
    const auto dimming = make<UIView>(CGRect{});
    dimming->setBackgroundColor(UIColor(0, 0, 0, 0.3));
    page.addSubview(dimming);
    page.addSubview(tip);
    // The flag is stored on confirmation and not when the tip appears, so a tip that nobody
    // confirmed comes back on a later screen. It is stored even if this screen is gone by then.
    tip->doneButtonHandler = [self = weak(this)] {
        if (const auto screen = self.lock())
            screen->dismissScrollingTip();
        setDidPresentCorvelScrollingTip(*UserDefaults::standardUserDefaults(), true);
    };
    // The members must be set before the forced layout, because viewDidLayoutSubviews() reaches
    // the tip only through them; otherwise the frame read below would not be the resting one. The
    // tip is then moved to just under the page, with its top at 844 on a page 844 points high, and
    // slides up from there.
    scrollingTipView_ = tip;
    scrollingTipDimmingView_ = dimming;
    page.setNeedsLayout();
    page.layoutIfNeeded();
    const CGRect resting = tip->frame();
    tip->setFrame({resting.minX(), page.bounds().maxY(), resting.width(), resting.height()});
    dimming->setAlpha(0);
    UIView::animate(
        scrollingTipAnimationDuration,
        [dimming, tip, resting] {
            dimming->setAlpha(1);
            tip->setFrame(resting);
        },
        [self = retained(this)](bool) { self->scrollingTipDidAppear(); });
}

// Scrolls the list a little way to show that it goes on below. The distance is a fraction of the
// content's height in whole points, capped so that a long queue does not carry the controls away.
// dismissScrollingTip() scrolls back to the top.
void CorvelViewController::scrollingTipDidAppear() {
    const CGFloat hint =
        std::min<CGFloat>(std::floor(collectionView_->contentSize().height * scrollingTipHintFraction),
                          scrollingTipHintMaximum);
    collectionView_->setContentOffsetAnimated({0, hint}, true);
}

// The members stay set until the slide has ended, so presentScrollingTipIfNeeded() cannot put up a
// second tip meanwhile. A second call during the slide is possible, and the completion therefore
// clears a member only if it still holds the view that was captured.
void CorvelViewController::dismissScrollingTip() {
    if (!scrollingTipView_ || !scrollingTipDimmingView_)
        return;
    const auto tip = scrollingTipView_;
    const auto dimming = scrollingTipDimmingView_;
    const CGFloat bottom = view()->bounds().maxY();
    UIView::animate(
        AnimationTiming{.duration = scrollingTipAnimationDuration, .curve = CAMediaTimingFunction::easeIn()},
        [tip, dimming, bottom] {
            dimming->setAlpha(0);
            const CGRect frame = tip->frame();
            tip->setFrame({frame.minX(), bottom, frame.width(), frame.height()});
        },
        [self = retained(this), tip, dimming](bool) {
            dimming->removeFromSuperview();
            tip->removeFromSuperview();
            if (self->scrollingTipView_ == tip)
                self->scrollingTipView_ = nullptr;
            if (self->scrollingTipDimmingView_ == dimming)
                self->scrollingTipDimmingView_ = nullptr;
            self->collectionView_->setContentOffsetAnimated({0, 0}, true);
        });
}

// MARK: Heights and backgrounds

TitleSectionHeaderView& CorvelViewController::sizingHeader(Section section) {
    // Each title has one hidden header, made at first use and kept for measuring. It sits in the
    // page's view tree and so takes on the page's traits. Sections other than the three named here
    // share the queue's.
    Ref<TitleSectionHeaderView>& slot = section == Section::description ? descriptionHeaderSizingView_
                                        : section == Section::showNotes ? showNotesHeaderSizingView_
                                        : section == Section::chapters  ? chapterHeaderSizingView_
                                                                        : queueHeaderSizingView_;
    if (!slot) {
        slot = make<TitleSectionHeaderView>(CGRect{});
        slot->setForSizing(true);
        slot->setHidden(true);
        slot->setUserInteractionEnabled(false);
        slot->setTextDrawingCache(textDrawingCache_);
        view()->addSubview(slot);
    }
    return *slot;
}

CGFloat CorvelViewController::measuredHeaderHeight(Section section, UICollectionView& list) {
    TitleSectionHeaderView& header = sizingHeader(section);
    // The sizing header is filled by the same methods as the headers on screen, so a change of
    // title or style there reaches the measured height by itself.
    if (section == Section::queue)
        configureQueueHeaderView(header);
    else
        configureExpandableHeaderView(header, section);
    // As wide as the list, like the headers that it measures for: the template keeps the same side insets
    // inside it, and a narrower one would wrap a title that fits.
    const CGSize size = list.bounds().size;
    header.setFrame({0, 0, size.width, size.height});
    return header.currentPreferredHeight();
}

CGFloat CorvelViewController::controlsHeight(CGSize listSize) const {
    // A phone on its side leaves the controls too little height: squeezed to it, the artwork shrinks to a
    // thumbnail, the controls under it to its width, the times overlap and the transport buttons vanish.
    // There the controls keep the height that the list has upright, and the list scrolls through them.
    if (traitCollection().verticalSizeClass != UIUserInterfaceSizeClass::compact)
        return listSize.height;
    // A list 375 points high on a screen of 812 by 375 gives 375 + 437 = 812. On a screen that is
    // taller than wide the difference is negative, and the maximum with 0 leaves the list's own
    // height.
    const CGSize screen = UIScreen::main().bounds().size;
    return listSize.height + std::max<CGFloat>(0, screen.width - screen.height);
}

CGFloat CorvelViewController::heightForHeaderInSection(UICollectionView& list, UICollectionViewTableLayout&,
                                                       long section) {
    const CGSize size = list.bounds().size;
    switch (sections_.at(section)) {
    case Section::controls:
        // The cap holds for both results of controlsHeight(). On a list taller than this the
        // controls stop growing, and the next section comes into view below them.
        return std::min(controlsHeight(size), maximumControlsHeight);
    case Section::sleepShare:
        return CorvelSleepShareHeader::defaultSize(traitCollection(), size).height;
    case Section::description:
        return measuredHeaderHeight(Section::description, list);
    case Section::showNotes:
        return measuredHeaderHeight(Section::showNotes, list);
    case Section::chapters:
        // Without chapters the title takes no space, but the section stays in sections_. The
        // sections after it thus keep their numbers when chapters arrive later.
        if (!chapterResultsController_ || chapterResultsController_->numberOfItems() == 0)
            return 0;
        return measuredHeaderHeight(Section::chapters, list);
    case Section::upNext:
        return 0;
    case Section::queue: {
        const auto response = playerRequestController_->response();
        if (!response)
            return 0;
        // The playing item is in the total. If it is alone, nothing is coming up and the title is
        // left out.
        const long total = response->tracklist() ? response->tracklist()->items().totalItemCount() : 0;
        if (total - 1 == 0)
            return 0;
        return measuredHeaderHeight(Section::queue, list);
    }
    }
    return 0;
}

CGFloat CorvelViewController::heightForRowAtIndexPath(UICollectionView& list, UICollectionViewTableLayout&,
                                                      const IndexPath& path) {
    // The list returns no cell for a row that is out of sight, so this finds only the spacers on
    // screen. For the other rows the section decides.
    if (const auto cell = list.cellForItemAtIndexPath(path);
        cell && cell->reuseIdentifier() == spacerReuseIdentifier)
        return 0;
    const UIEdgeInsets insets = sorvane_inheritedLayoutInsets(list);
    const CGSize size{list.bounds().width() - insets.left - insets.right,
                      list.bounds().height() - insets.top - insets.bottom};
    switch (sections_.at(path.section())) {
    case Section::description:
    case Section::showNotes: {
        if (path.item() != 1)
            return 0;
        const auto& text = sections_[path.section()] == Section::description ? descriptionTextViewController_
                                                                             : showNotesTextViewController_;
        // The text view fills its controller's view without constraints, so it is the text that is measured,
        // over the whole width.
        text->loadViewIfNeeded();
        return text->textView()
            ->sizeThatFits({list.bounds().width(), UILayoutFittingExpandedSize.height})
            .height;
    }
    case Section::chapters:
    case Section::upNext:
    case Section::queue:
        // Chapters are as high as the queue's rows, although they use another cell class.
        return SongCell::defaultSize(list.traitCollection(), size).height;
    case Section::controls:
    case Section::sleepShare:
        return 0;
    }
    return 0;
}

std::optional<IndexPath>
CorvelViewController::lastIndexPathForPrimaryBackgroundColor(UICollectionView&, CorvelCollectionViewLayout&) {
    // The primary colour reaches as far as the description, or the sleepShare section if there is
    // no description. While the list shows only the controls there is no such boundary, and the
    // result is empty.
    if (const auto description = firstIndex(Section::description))
        return IndexPath{*description, 0};
    if (const auto sleepShare = firstIndex(Section::sleepShare))
        return IndexPath{*sleepShare, 0};
    return std::nullopt;
}

UIColor CorvelViewController::secondaryBackgroundColorFor(UICollectionView&) {
    return Theme::corvelSecondaryBackgroundColor();
}

// MARK: Expandable sections

bool CorvelViewController::isExpanded(Section section) {
    // Read from the user defaults at every call, so the choice outlives the screen and the row
    // counts follow it at once. The local reference keeps the defaults alive while they are read.
    // Sections that cannot be opened count as closed.
    const Ref<UserDefaults> held = UserDefaults::standardUserDefaults();
    const UserDefaults& defaults = *held;
    switch (section) {
    case Section::description:
        return corvelDescriptionExpanded(defaults);
    case Section::showNotes:
        return corvelShowNotesExpanded(defaults);
    case Section::chapters:
        return corvelChaptersExpanded(defaults);
    default:
        return false;
    }
}

// Changes only the stored value, which at once changes what numberOfItemsInSection() answers. The
// list has to be told by a reload or by matching insertions and deletions; setExpanded() sees to
// that.
void CorvelViewController::storeExpanded(bool expanded, Section section) {
    const Ref<UserDefaults> held = UserDefaults::standardUserDefaults();
    UserDefaults& defaults = *held;
    switch (section) {
    case Section::description:
        setCorvelDescriptionExpanded(defaults, expanded);
        break;
    case Section::showNotes:
        setCorvelShowNotesExpanded(defaults, expanded);
        break;
    case Section::chapters:
        setCorvelChaptersExpanded(defaults, expanded);
        break;
    default:
        break;
    }
}

bool CorvelViewController::descriptionExpanded() const {
    return isExpanded(Section::description);
}
bool CorvelViewController::showNotesExpanded() const {
    return isExpanded(Section::showNotes);
}
bool CorvelViewController::chaptersExpanded() const {
    return isExpanded(Section::chapters);
}

// These three setters do not animate: the value is stored and the whole list is reloaded.
void CorvelViewController::setDescriptionExpanded(bool expanded) {
    setExpanded(expanded, Section::description, false);
}
void CorvelViewController::setShowNotesExpanded(bool expanded) {
    setExpanded(expanded, Section::showNotes, false);
}
void CorvelViewController::setChaptersExpanded(bool expanded) {
    setExpanded(expanded, Section::chapters, false);
}

// Accepts only the three sections that can be opened, and any other ends the program.
// measuredHeaderHeight() sends everything but the queue here, so it is bound by the same rule.
void CorvelViewController::configureExpandableHeaderView(TitleSectionHeaderView& header, Section section) {
    LocalizationKey title;
    switch (section) {
    case Section::description:
        title = LocalizationKey::descriptionTitle;
        break;
    case Section::showNotes:
        title = LocalizationKey::showNotesTitle;
        break;
    case Section::chapters:
        title = LocalizationKey::chapterTitle;
        break;
    default:
        fatalError("Cannot configure expandable header view, unsupported section.");
    }
    header.setTextDrawingCache(textDrawingCache_);
    header.setCompactLayoutStyle(TitleSectionHeaderView::LayoutStyle::emphasized);
    header.setBackgroundColor(UIColor::clear());
    header.setTitle(localizedString(title));
    header.setSystemStyleButtonTitle(localizedString(isExpanded(section) ? LocalizationKey::hideButtonTitle
                                                                         : LocalizationKey::showButtonTitle));
    // The state is read when the button is tapped and not when the title was filled, so a tap
    // flips the current value. The reference is weak because the screen owns the sizing headers,
    // which carry this handler too; a strong one would keep both alive for good.
    header.buttonHandler = [self = weak(this), section](TitleSectionHeaderView&) {
        if (const auto screen = self.lock())
            screen->setExpanded(!isExpanded(section), section, true);
    };
    header.setIsTopHairlineVisible(section == Section::description);
    header.setIsBottomHairlineVisible(section != Section::description);
}

void CorvelViewController::setExpanded(bool expanded, Section section, bool animated, Block completion) {
    const auto index = firstIndex(section);
    // The table layout keeps its headers at item 0 of their section.
    Ref<TitleSectionHeaderView> header;
    // Animating needs the section's title on screen, as its button text is changed in place. If
    // the title is out of sight or the section is not shown, the value is stored, the list
    // reloaded, and the completion run before this method returns.
    if (animated && collectionView_ && index)
        header = std::dynamic_pointer_cast<TitleSectionHeaderView>(
            collectionView_->supplementaryViewForElementKind(UICollectionElementKindSectionHeader,
                                                             IndexPath::forItem(0, *index)));
    if (!header) {
        storeExpanded(expanded, section);
        if (collectionView_) {
            collectionView_->cancelInteractiveMovement();
            collectionView_->reloadData();
        }
        if (completion)
            completion();
        return;
    }

    // For 12 chapters these are rows 0 to 11. For a text it is row 1 alone, as row 0 is there in
    // both states.
    std::vector<IndexPath> rows;
    if (section == Section::chapters) {
        const long count = chapterResultsController_ ? chapterResultsController_->numberOfItems() : 0;
        for (long row = 0; row < count; ++row)
            rows.push_back({*index, row});
    } else {
        rows.push_back({*index, 1});
    }
    const long collapsedCount = section == Section::chapters ? 0 : 1;
    collectionView_->performBatchUpdates(
        [&] {
            // Read before the value is stored, while the list still has its old count. After the
            // block, that count plus insertions and minus deletions must equal what
            // numberOfItemsInSection() answers, or the list raises an exception: opening a
            // description goes from 1 to 2 with one insertion. If the rows already stand as asked,
            // none are inserted or deleted.
            const long shown = collectionView_->numberOfItemsInSection(*index);
            storeExpanded(expanded, section);
            if (expanded) {
                header->setSystemStyleButtonTitle(localizedString(LocalizationKey::hideButtonTitle));
                // Only a section that shows no more than its collapsed rows gains the expansion rows.
                if (shown <= collapsedCount)
                    collectionView_->insertItemsAtIndexPaths(rows);
            } else {
                header->setSystemStyleButtonTitle(localizedString(LocalizationKey::showButtonTitle));
                if (shown > collapsedCount)
                    collectionView_->deleteItemsAtIndexPaths(rows);
            }
            // The queue's header shows a rule at its top only below open chapters; a batch update does not
            // fill it again.
            if (const auto queue = firstIndex(Section::queue); queue && section == Section::chapters)
                if (const auto title = std::dynamic_pointer_cast<TitleSectionHeaderView>(
                        collectionView_->supplementaryViewForElementKind(UICollectionElementKindSectionHeader,
                                                                         IndexPath::forItem(0, *queue))))
                    configureQueueHeaderView(*title);
            // The heights are asked for again, those of the titles included, since a button text
            // has changed.
            collectionView_->collectionViewLayout().invalidateLayout();
        },
        [completion = std::move(completion)](bool) {
            if (completion)
                completion();
        });
}

} // namespace corvel
