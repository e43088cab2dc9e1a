/*
 * Runs the now-playing screen on a simulated device and checks its sections, rows, gestures and
 * layout against what the player holds. The fixture builds a host player and a chapter list, and
 * `open()` presents a new screen over a new tab container and waits for the first response. A test
 * therefore sets the queue, notes, chapters, settings or device profile it starts from before it
 * opens the screen. After that it scrolls, taps or calls the screen's delegate methods, lets
 * device time pass, and compares the list with the player's queue. The host and the stored
 * settings outlive a dismissed screen, so what one screen leaves behind reaches the next.
 */
#include "CorvelUI/Components/Cells/ChapterCell.h"
#include "CorvelUI/Components/Cells/SongCell.h"
#include "CorvelUI/Components/OtherViews/TitleSectionHeaderView.h"
#include "CorvelUI/Components/Text/TextDrawingCache.h"
#include "CorvelUI/Corvel/Controls/SorvaneCorvelControlsViewController.h"
#include "CorvelUI/Corvel/CorvelCollectionView.h"
#include "CorvelUI/Corvel/CorvelViewController.h"
#include "CorvelUI/Corvel/Screen/CorvelChevronView.h"
#include "CorvelUI/Corvel/Screen/CorvelCollectionViewLayout.h"
#include "CorvelUI/Corvel/Screen/CorvelScrollingTipView.h"
#include "CorvelUI/Shell/TabBarController.h"
#include "CorvelUI/Utilities/Settings/Settings.h"
#include "Platform/Media/Model/MPModelPodcastKeys.h"
#include "Platform/Media/Playback/HVNPlayerRequest.h"
#include "Platform/UI/Collections/UICollectionViewLayoutInvalidationContext.h"
#include "Platform/UI/Constraints/UILayoutGuide.h"

#include "support/Artwork.h"
#include "support/HostPlayer.h"
#include "support/MiniPlayerImages.h"
#include "support/Playback.h"
#include "support/Screen.h"
#include "support/StringTable.h"
#include "support/Tabs.h"

using namespace corvel;
using namespace support;

namespace {

using Section = CorvelViewController::Section;

/// A host that has notes for every episode, and says which to keep when they repeat the description.
class NotesPlayer : public HostPlayer {
public:
    // Empty means that the episode has no notes. Both overrides below read this one string, so the
    // plain and the attributed text cannot disagree.
    std::optional<std::string> notes;
    bool prefersNotes = false;

    std::optional<std::string> showNotesPlainText() const override { return notes; }
    std::optional<NSAttributedString> showNotesAttributedText() const override {
        return notes ? std::optional(NSAttributedString(*notes)) : std::nullopt;
    }
    bool prefersShowNotesOverDescription() const override { return prefersNotes; }
};

// A plain vector stands behind the protocol, so a test can shrink it while the screen is up
// without the screen being told.
class Chapters : public ChapterResultsControllerProtocol {
public:
    std::vector<PlayerChapterInfo> chapters;

    long numberOfItems() const override { return std::ssize(chapters); }
    // The item alone picks the chapter, whatever the section. `at` throws for an item past the
    // end, so a screen that asks for a chapter that is gone fails its test and does not read stale
    // memory.
    PlayerChapterInfo chapter(const IndexPath& path) const override { return chapters.at(path.item()); }
};

// Builds an item whose description the test chooses, for the tests that look at the description
// section or weigh it against the notes.
HVNQueueItem describedEpisode(std::string title, std::string description) {
    return {make<MPModelPodcastEpisode>(
        MPModelContentItem::Basics{.title = std::move(title), .duration = 100},
        MPModelPodcastEpisode::Details{.descriptionText = std::move(description)})};
}

/// The screen's layout, counting the times that its list drops all it knew, as a reload does.
class ReloadCountingLayout : public CorvelCollectionViewLayout {
public:
    int reloads = 0;
    void invalidateLayoutWithContext(const Ref<UICollectionViewLayoutInvalidationContext>& context) override {
        // Adds 1 when both flags are set and 0 otherwise, so an invalidation that leaves the item
        // counts alone is not taken for a reload. The base call must follow, or the list would
        // never hear of the change.
        reloads += context->invalidateEverything() && context->invalidateDataSourceCounts();
        CorvelCollectionViewLayout::invalidateLayoutWithContext(context);
    }
};

class NowPlayingScreen : public ScreenTest {
protected:
    // GoogleTest builds a new fixture for each test, so each one starts with these strings, these
    // images and a single chapter at 0. A test that wants something else overrides it before
    // `open()`.
    NowPlayingScreen() {
        writeStringTable({{"UP_NEXT_TITLE", "Up Next"},
                          {"EPISODE_NOTES_TITLE", "Episode Notes"},
                          {"SHOW_EPISODE_DESCRIPTION_BUTTON_TITLE", "Show"},
                          {"HIDE_EPISODE_DESCRIPTION_BUTTON_TITLE", "Hide"},
                          {"REMOVE_SINGULAR", "Remove"}});
        writeNowPlayingImages();
        chapters->chapters = {{"Dawn on the quay", 0}};
        // The tip has its own test; elsewhere it would cover the rows.
        setDidPresentCorvelScrollingTip(*UserDefaults::standardUserDefaults(), true);
    }

    /// Presents a new screen over the tabs and lets the responses arrive.
    void open() {
        // Replaces both `tabs` and `screen`, so a reference taken from an earlier screen, such as
        // its list, must not be used after a second call.
        tabs = make<TabBarController>(host, nullptr, chapters);
        tabs->setViewControllers({makeTab("Library", UIColor::white())});
        window->setRootViewController(tabs);
        // The tabs come to rest before anything is presented over them; the longer wait at the end
        // is for the player's response, without which the screen has no sections to check.
        device.settle();
        screen = make<CorvelViewController>();
        screen->setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
        tabs->presentViewController(screen, false);
        device.settle(1);
    }

    // Gives the section's place in the current response, which shifts when an optional section
    // such as the notes is missing. For a section that is not shown it gives the number of
    // sections, one past the last valid index, so ask only for one that is there.
    long sectionIndex(Section section) const {
        return std::ranges::find(screen->sections(), section) - screen->sections().begin();
    }

    /// Lets the player carry out what was asked of it and the next response arrive.
    void waitFor(const std::function<bool()>& isDone) {
        // Takes at most 100 steps of 0.05, which is 5 of device time, and none at all if the
        // condition already holds. Running out of steps is no failure in itself, so callers check
        // the result again afterwards.
        for (int step = 0; step < 100 && !isDone(); ++step)
            device.advance(0.05);
        device.settle(1);
    }

    /// Scrolls until the row is on screen, and taps it.
    void tapRow(const IndexPath& path) {
        UICollectionView& list = *screen->collectionView();
        // Leaves the row 200 below the top of the list: a row at 900 gives an offset of 700. The
        // list has a cell just for rows in sight, so it must scroll and settle before the cell is
        // looked up and tapped.
        list.setContentOffset({0, list.layoutAttributesForItemAtIndexPath(path)->frame.minY() - 200});
        device.settle();
        device.tap(device.centerOf(*list.cellForItemAtIndexPath(path)));
    }

    /// The titles that the queue's rows show now, top to bottom.
    std::string shownQueue() const {
        UICollectionView& list = *screen->collectionView();
        const long queue = sectionIndex(Section::queue);
        std::string titles;
        // A row out of sight has no cell, fails the cast and adds nothing. "BCD" thus means that
        // all three rows are on screen in that order, while a shorter string may just mean that
        // the list is scrolled elsewhere.
        for (long row = 0; row < list.numberOfItemsInSection(queue); ++row)
            if (const auto cell =
                    std::dynamic_pointer_cast<SongCell>(list.cellForItemAtIndexPath({queue, row})))
                titles += cell->title();
        return titles;
    }

    /// Scrolls the queue into sight, and answers where the reorder control of a row is on screen.
    CGPoint gripOf(long row) {
        UICollectionView& list = *screen->collectionView();
        const IndexPath path{sectionIndex(Section::queue), row};
        // The offset comes from the first queue row, not from the one asked for, so the rows below
        // it come into sight too and a drag has somewhere to go. The row asked for must be among
        // those in sight, since its cell is used at once.
        list.setContentOffset(
            {0, list.layoutAttributesForItemAtIndexPath({path.section(), 0})->frame.minY() - 200});
        device.settle();
        const auto cell = std::dynamic_pointer_cast<SongCell>(list.cellForItemAtIndexPath(path));
        return device.centerOf(*cell->tableViewCell()._reorderControl());
    }

    // Asks the list, not the player or the chapters, so a collapsed section can count fewer rows
    // than its data has: 0 for the chapters while one chapter exists.
    long rows(Section section) const {
        const auto& sections = screen->sections();
        const auto found = std::ranges::find(sections, section);
        return screen->collectionView()->numberOfItemsInSection(found - sections.begin());
    }

    // The player and the chapters stay the same through all the openings within a test, while
    // `tabs` and `screen` are replaced by each `open()`.
    const Ref<NotesPlayer> host = make<NotesPlayer>();
    const Ref<Chapters> chapters = std::make_shared<Chapters>();
    Ref<TabBarController> tabs;
    Ref<CorvelViewController> screen;
};

TEST_F(NowPlayingScreen, ShowsTheSectionsOfTheResponseAndTheQueueAfterThePlayingItem) {
    host->notes = "Tide tables and a transcript.";
    // The notes and the description say different things, so both sections must appear. A plays,
    // which leaves B, C and D for the queue.
    host->player->setQueue({describedEpisode("A", "The harbour master walks the quay."), episode("B"),
                            episode("C"), episode("D")});
    open();

    EXPECT_EQ(screen->sections(), (std::vector{Section::controls, Section::sleepShare, Section::description,
                                               Section::showNotes, Section::chapters, Section::queue}));
    EXPECT_EQ(tabs->corvelViewController(), screen);
    // The request is checked apart from the rows, since a property that is not asked for here
    // would be missing from the response.
    const auto& request = *screen->playerRequestController()->request();
    EXPECT_EQ(request.label, "Corvel");
    // Every item brings its title and its show's author; the playing one its description and feed, the
    // queued ones their length.
    for (const MPPropertySet* set : {&request.playingItemProperties, &request.queueItemProperties}) {
        const MPPropertySet& episode = set->relationships.at(MPModelRelationshipGenericPodcastEpisode);
        EXPECT_TRUE(episode.properties.contains(MPModelPropertyPodcastEpisodeTitle));
        EXPECT_TRUE(episode.relationships.at(MPModelRelationshipPodcastEpisodePodcast)
                        .relationships.at(MPModelRelationshipPodcastAuthor)
                        .properties.contains(MPModelPropertyPodcastAuthorName));
    }
    const MPPropertySet& playing =
        request.playingItemProperties.relationships.at(MPModelRelationshipGenericPodcastEpisode);
    const MPPropertySet& queued =
        request.queueItemProperties.relationships.at(MPModelRelationshipGenericPodcastEpisode);
    EXPECT_TRUE(playing.properties.contains(MPModelPropertyPodcastEpisodeDescriptionText));
    EXPECT_TRUE(playing.relationships.at(MPModelRelationshipPodcastEpisodePodcast)
                    .properties.contains(MPModelPropertyPodcastFeedURL));
    EXPECT_FALSE(playing.properties.contains(MPModelPropertyPodcastEpisodeDuration));
    EXPECT_TRUE(queued.properties.contains(MPModelPropertyPodcastEpisodeDuration));
    EXPECT_FALSE(queued.properties.contains(MPModelPropertyPodcastEpisodeDescriptionText));
    EXPECT_EQ(screen->playerRequestController()->request()->tracklistRange.length,
              CorvelViewController::tracklistLength);
    // Four items less the playing one.
    EXPECT_EQ(rows(Section::queue), 3);

    // The queue's rows show the items after the playing one, in order.
    UICollectionView& list = *screen->collectionView();
    // Counts on the queue being the last section, as the comparison of the sections above has just
    // shown. Scrolling its first row to the top brings all three rows into sight at once.
    const long queue = std::ssize(screen->sections()) - 1;
    list.setContentOffset({0, list.layoutAttributesForItemAtIndexPath({queue, 0})->frame.minY()});
    device.settle();
    std::string titles;
    for (long row = 0; row < 3; ++row)
        if (const auto cell = std::dynamic_pointer_cast<SongCell>(list.cellForItemAtIndexPath({queue, row})))
            titles += cell->title();
    EXPECT_EQ(titles, "BCD");

    // Dismissed, the screen lets go of the tab container.
    tabs->dismissViewControllerAnimated(false);
    device.settle();
    // The fixture still holds `screen`, so it is the dismissal that empties this, not the end of
    // the screen's life.
    EXPECT_EQ(tabs->corvelViewController(), nullptr);
}

TEST_F(NowPlayingScreen, KeepsOneOfADescriptionAndNotesThatSayTheSame) {
    struct Case {
        std::string notes, description;
        bool prefersNotes;
        std::vector<Section> expected;
    };
    // The third case needs folding beyond ASCII, from É to é, and a curly apostrophe, a dash and
    // an ellipsis that do not count as differences. In the fourth the notes win although the host
    // does not prefer them, because they contain the whole description.
    const std::vector<Case> cases = {
        // Differing only in case and marks, they say the same: the host chooses.
        {"The Harbour, at dawn!", "the harbour at dawn", false, {Section::description}},
        {"The Harbour, at dawn!", "the harbour at dawn", true, {Section::showNotes}},
        {"L’ÉTÉ — au port…", "l'été au port", false, {Section::description}},
        // Notes that say more than the description make it redundant.
        {"The harbour at dawn, and the tides.", "The harbour at dawn", false, {Section::showNotes}},
        {"Something else entirely.",
         "The harbour at dawn",
         false,
         {Section::description, Section::showNotes}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.notes + " / " + test.description);
        // The host must be set up before `open()`, since the screen picks its sections from the
        // response that arrives there.
        host->notes = test.notes;
        host->prefersNotes = test.prefersNotes;
        host->player->setQueue({describedEpisode("A", test.description), episode("B")});
        open();
        // Keeps just the two text sections, in the order the screen shows them, so the controls,
        // chapters and queue need not be listed in each case.
        std::vector<Section> texts;
        for (const Section section : screen->sections())
            if (section == Section::description || section == Section::showNotes)
                texts.push_back(section);
        EXPECT_EQ(texts, test.expected);
        tabs->dismissViewControllerAnimated(false);
        device.settle();
    }
}

TEST_F(NowPlayingScreen, ExpandsAndCollapsesThroughTheHeaderButtonAndRemembersIt) {
    host->player->setQueue({describedEpisode("A", "The harbour master walks the quay."), episode("B")});
    open();
    // Collapsed, the description has one row; expanded, it gains a second, at item 1, which holds
    // the text. The chapters show no row at all while collapsed.
    EXPECT_EQ(rows(Section::description), 1);
    EXPECT_EQ(rows(Section::chapters), 0);

    UICollectionView& list = *screen->collectionView();
    // Most of a screen down, the description's header is in sight while its text is still below
    // the edge, as the visibility check further on confirms.
    list.setContentOffset({0, list.bounds().height() * 0.8});
    device.settle();
    // Section 2 is the description, after the controls and the sleep and share row. A header out
    // of sight would come back null, hence the assertion before its handler is called.
    const auto header = std::dynamic_pointer_cast<TitleSectionHeaderView>(
        list.supplementaryViewForElementKind(UICollectionElementKindSectionHeader, IndexPath::forItem(0, 2)));
    ASSERT_TRUE(header);
    ASSERT_TRUE(header->buttonHandler);
    EXPECT_FALSE(screen->isDescriptionCellVisible()) << "the header alone is in sight";
    // Calls the handler that the button would call, with the header itself as its argument, so no
    // touch has to land on it.
    header->buttonHandler(*header);
    device.settle(1);
    EXPECT_EQ(rows(Section::description), 2);
    EXPECT_TRUE(screen->isDescriptionCellVisible());
    // Told that the text may have come into sight or gone, the screen has nothing more to do.
    const CGPoint offset = list.contentOffset();
    screen->updateLyricsVisibilityStatus();
    EXPECT_FALSE(screen->view()->needsLayout());
    EXPECT_EQ(list.contentOffset(), offset);
    EXPECT_EQ(rows(Section::description), 2);
    EXPECT_TRUE(corvelDescriptionExpanded(*UserDefaults::standardUserDefaults()));
    // This is the header fetched before the change, so its title was changed in place, from the
    // string table's "Show" to its "Hide".
    EXPECT_EQ(header->systemStyleButtonTitle(), "Hide");
    // The text row is as high as its text, and the queue still follows it.
    const CGFloat textHeight = list.layoutAttributesForItemAtIndexPath({2, 1})->frame.height();
    // The bounds are loose: they rule out an empty row and one stretched far beyond a short
    // sentence, and leave the exact line height open.
    EXPECT_GT(textHeight, 20);
    EXPECT_LT(textHeight, 200);

    // An expanded list of one chapter, expanded again, gains no row that its data lacks.
    screen->setChaptersExpanded(true);
    device.settle();
    EXPECT_EQ(rows(Section::chapters), 1);
    screen->setExpanded(true, Section::chapters, true);
    device.settle(1);
    EXPECT_EQ(rows(Section::chapters), 1);
    // With no notes in this test the chapters come straight after the description, at 3. With
    // notes they would be at 4.
    const long chapterSection = 3;
    list.setContentOffset(
        {0, list.layoutAttributesForItemAtIndexPath({chapterSection, 0})->frame.minY() - 100});
    device.settle();
    const auto chapter = std::dynamic_pointer_cast<ChapterCell>(
        screen->collectionView()->cellForItemAtIndexPath({chapterSection, 0}));
    ASSERT_TRUE(chapter);
    EXPECT_EQ(chapter->title(), "Dawn on the quay");

    // The next screen opens as the last one was left.
    tabs->dismissViewControllerAnimated(false);
    device.settle();
    // `list` and `header` belong to the dismissed screen from here on; `rows` reads the new one.
    open();
    EXPECT_EQ(rows(Section::description), 2);
    // Collapses both sections again, as they were when the test began, because the description's
    // state outlives its screen.
    screen->setDescriptionExpanded(false);
    screen->setChaptersExpanded(false);
}

TEST_F(NowPlayingScreen, RowsDraggedUpOrDownLandWhereTheyWereDropped) {
    // Rows count from the item after the playing one, so row 0 is B, and `to` is the place once
    // the row has been taken out. For 0 to 2, B leaves CD behind and goes in at 2, giving CDB, or
    // "ACDB" with the playing A in front.
    struct Case {
        long from, to;
        std::string expected;
    };
    for (const Case& move :
         std::vector<Case>{{0, 2, "ACDB"}, {2, 0, "ADBC"}, {1, 2, "ABDC"}, {1, 1, "ABCD"}}) {
        SCOPED_TRACE(std::to_string(move.from) + " to " + std::to_string(move.to));
        host->player->setQueue({episode("A"), episode("B"), episode("C"), episode("D")});
        open();
        const long queue = sectionIndex(Section::queue);
        EXPECT_TRUE(screen->canMoveItemAtIndexPath(*screen->collectionView(), {queue, move.from}));
        // Calls the data source method that a drop ends in, without a touch; the next test makes a
        // real drag.
        screen->moveItemAtIndexPath(*screen->collectionView(), {queue, move.from}, {queue, move.to});
        // For 1 to 1 the condition holds from the start, so this just lets the next response
        // arrive, and the check below shows that the order stayed as it was.
        waitFor([&] { return queuedTitles(*host->player) == move.expected; });
        EXPECT_EQ(queuedTitles(*host->player), move.expected);
        tabs->dismissViewControllerAnimated(false);
        device.settle();
    }
}

TEST_F(NowPlayingScreen, ARefusedDropOrAFailedRemovalPutsTheRowsBackInThePlayersOrder) {
    open();
    // Set after the screen has opened, and left in place for the whole test, so it meets both the
    // move and the removal.
    host->player->setCommandError(NSError{"The queue is locked"});

    // The row lands where it was dropped, and goes back once the player has refused the move.
    const CGPoint grip = gripOf(0);
    // The grip sits at the middle of row 0, so the distance from there to the middle of row 1 is
    // the height of one row.
    const CGFloat rowHeight =
        device.centerOf(*screen->collectionView()->cellForItemAtIndexPath({sectionIndex(Section::queue), 1}))
            .y -
        grip.y;
    device.touchDown(grip);
    // Two rows and 5 more carry B past the middle of the last row: with rows 60 high the finger
    // moves 125 down.
    device.slide(grip + CGPoint{0, rowHeight * 2 + 5}, 0.3);
    device.touchUp();
    // Time passes first because `waitFor` returns at once if its condition holds, which could be
    // before the drop has been dealt with.
    device.advance(0.5);
    waitFor([&] { return shownQueue() == "BCD"; });
    EXPECT_EQ(shownQueue(), "BCD");
    // The player's titles include the playing item, the list's do not; hence "ABCD" here and "BCD"
    // above.
    EXPECT_EQ(queuedTitles(*host->player), "ABCD");

    // A removal that fails leaves the row in the list, closed again.
    const CGPoint middle =
        device.centerOf(*screen->collectionView()->cellForItemAtIndexPath({sectionIndex(Section::queue), 1}));
    // Pulls the row 150 to the left, enough to leave its actions open, which the assertion below
    // makes sure of before the tap.
    device.drag(middle, middle - CGPoint{150, 0}, 0.2);
    device.advance(0.5);
    const auto swiped = std::dynamic_pointer_cast<SongCell>(
        screen->collectionView()->cellForItemAtIndexPath({sectionIndex(Section::queue), 1}));
    ASSERT_TRUE(swiped && swiped->tableViewCell()._isShowingSwipeActions());
    // A point 30 in from the right edge, at the row's own height, lies on the action that the
    // swipe has uncovered.
    device.tap({screen->view()->bounds().maxX() - 30, middle.y});
    // Either outcome ends the wait: the cell closes in place, or the list drops it and shows the
    // row in another one.
    waitFor([&] { return !swiped->superview() || !swiped->tableViewCell()._isShowingSwipeActions(); });
    EXPECT_EQ(shownQueue(), "BCD");
    EXPECT_EQ(queuedTitles(*host->player), "ABCD");
    // Since another cell may show the row by now, looking at `swiped` alone would not do; no
    // visible row may stand open.
    for (const auto& cell : screen->collectionView()->visibleCells()) {
        if (const auto row = std::dynamic_pointer_cast<SongCell>(cell)) {
            EXPECT_FALSE(row->tableViewCell()._isShowingSwipeActions()) << row->title();
        }
    }
}

TEST_F(NowPlayingScreen, AChapterSeeksAndAQueueRowPlays) {
    chapters->chapters = {{"Dawn on the quay", 0}, {"The tide turns", 40}};
    // Stored before `open()`, so the screen starts with its chapter rows shown and there is a row
    // to tap.
    setCorvelChaptersExpanded(*UserDefaults::standardUserDefaults(), true);
    open();
    tapRow({sectionIndex(Section::chapters), 1});
    waitFor([&] { return host->player->elapsedTime() >= 40; });
    EXPECT_NEAR(host->player->elapsedTime(), 40, 0.5);
    // A row that outlived its chapter, once the host's list shrank, seeks nowhere.
    chapters->chapters.pop_back();
    // Item 1 lies past the end of a list of one, and `chapter` would throw for it, so the screen
    // has to compare the count before asking. The call is made directly, as a tap on the leftover
    // row would make it.
    screen->didSelectItemAtIndexPath(*screen->collectionView(), {sectionIndex(Section::chapters), 1});
    device.settle();
    EXPECT_NEAR(host->player->elapsedTime(), 40, 0.5);

    tapRow({sectionIndex(Section::queue), 1});
    // Row 1 is C, behind the playing A and the skipped B. Playing it drops both from the front of
    // the queue and leaves C playing with D after it.
    waitFor([&] { return queuedTitles(*host->player) == "CD"; });
    EXPECT_EQ(queuedTitles(*host->player), "CD");
    // Another item plays: the list goes back to its top.
    EXPECT_NEAR(screen->collectionView()->contentOffset().y, 0, 0.5);
    setCorvelChaptersExpanded(*UserDefaults::standardUserDefaults(), false);
}

TEST_F(NowPlayingScreen, ASwipeOffersToRemoveAQueueRowAndNothingElse) {
    open();
    UICollectionView& list = *screen->collectionView();
    auto& layout = static_cast<UICollectionViewTableLayout&>(list.collectionViewLayout());
    // Section 0 holds the controls, whose rows must offer no action.
    EXPECT_TRUE(screen->trailingSwipeActionsForRowAtIndexPath(list, layout, {0, 0}).empty());
    const auto actions =
        screen->trailingSwipeActionsForRowAtIndexPath(list, layout, {sectionIndex(Section::queue), 0});
    // An assertion, not an expectation, because `front` on an empty vector is undefined.
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions.front()->style(), UISwipeActionStyle::destructive);
    EXPECT_EQ(actions.front()->title(), "Remove");
    EXPECT_FALSE(actions.front()->resetsSwipedRow());
    // Performs the action without a swipe. Row 0 is B, so A, C and D remain.
    actions.front()->perform(list);
    waitFor([&] { return queuedTitles(*host->player) == "ACD"; });
    EXPECT_EQ(queuedTitles(*host->player), "ACD");
}

TEST_F(NowPlayingScreen, PulledDownPastItsTopTheChevronLiesFlatAndTheIndicatorFollows) {
    open();
    UICollectionView& list = *screen->collectionView();
    const auto& chevron = screen->controlsViewController()->chevronView();
    ASSERT_TRUE(chevron);
    struct Case {
        CGFloat offset;
        CorvelChevronView::State state;
        CGFloat indicatorTop;
    };
    // The indicator starts 32 down and moves by as much as the list is pulled past its top: at -50
    // it is 32 + 50 = 82, at -10 it is 42. At 0 or below the top it stays at 32. The offsets go in
    // and out of the pulled state, so each change has to be undone by the next.
    for (const Case& test : std::vector<Case>{{-50, CorvelChevronView::State::flat, 82},
                                              {120, CorvelChevronView::State::down, 32},
                                              {-10, CorvelChevronView::State::flat, 42},
                                              {0, CorvelChevronView::State::down, 32}}) {
        SCOPED_TRACE(test.offset);
        list.setContentOffset({0, test.offset});
        // Lets the chevron's animation run its full length before its state is read.
        device.advance(CorvelViewController::chevronAnimationDuration);
        EXPECT_EQ(chevron->state(), test.state);
        EXPECT_EQ(list.scrollIndicatorInsets().top, test.indicatorTop);
    }
}

TEST_F(NowPlayingScreen, OffersTheTipOnceUntilItsButtonIsPressed) {
    // Keeps the settings object alive for as long as the reference below is in use.
    const Ref<UserDefaults> held = UserDefaults::standardUserDefaults();
    UserDefaults& defaults = *held;
    // Takes back what the fixture stored, before the screen opens and looks at it.
    setDidPresentCorvelScrollingTip(defaults, false);
    open();
    device.advance(1);
    // The test keeps its own hold on the tip, so it can still ask for its superview after the
    // screen has let it go.
    const auto tip = screen->scrollingTipView();
    ASSERT_TRUE(tip);
    ASSERT_TRUE(screen->scrollingTipDimmingView());
    EXPECT_EQ(screen->scrollingTipDimmingView()->frame(), screen->view()->bounds());
    const CGRect safe = screen->view()->safeAreaLayoutGuide().layoutFrame();
    EXPECT_NEAR(tip->frame().width(), safe.width(), 0.5);
    EXPECT_NEAR(tip->frame().midY(), safe.midY(), 1);
    // Measured with the screen's safe-area insets, it keeps room for them.
    const UIEdgeInsets insets = screen->view()->safeAreaInsets();
    // With no insets the two heights below would be equal, and the comparison would prove nothing.
    ASSERT_GT(insets.top + insets.bottom, 0);
    EXPECT_NEAR(tip->frame().height(), tip->sizeThatFits(safe.size, insets).height, 0.5);
    // A tip that needs 200 without insets must be 250 high with 20 above and 30 below.
    EXPECT_NEAR(tip->frame().height(), tip->sizeThatFits(safe.size, {}).height + insets.top + insets.bottom,
                0.5);
    // It hints at what lies below by scrolling the list a little.
    EXPECT_GT(screen->collectionView()->contentOffset().y, 0);
    // Being shown is not enough: the tip counts as presented once its button is pressed.
    EXPECT_FALSE(didPresentCorvelScrollingTip(defaults));

    device.tap(tip->doneButton());
    device.advance(1);
    device.settle();
    EXPECT_FALSE(screen->scrollingTipView());
    EXPECT_EQ(tip->superview(), nullptr);
    EXPECT_TRUE(didPresentCorvelScrollingTip(defaults));
    EXPECT_NEAR(screen->collectionView()->contentOffset().y, 0, 0.5);

    tabs->dismissViewControllerAnimated(false);
    device.settle();
    open();
    device.advance(1);
    EXPECT_FALSE(screen->scrollingTipView());
}

TEST_F(NowPlayingScreen, EachResponseReloadsTheListAgainOnceTheTipIsAskedFor) {
    host->player->setQueue({describedEpisode("A", "The harbour master walks the quay."), episode("B")});
    open();
    const auto layout = make<ReloadCountingLayout>();
    layout->_setFloatingElementKinds({});
    screen->collectionView()->setCollectionViewLayout(layout);
    device.settle();
    // Changing the layout may itself count as a reload, so the count starts afresh after the list
    // has settled.
    layout->reloads = 0;
    screen->applyResponseReplacement([] {}, *screen->playerRequestController());
    // Read straight after the call, with no device time in between, so both reloads must happen
    // inside it. The fixture has marked the tip as presented, so the second one does not depend on
    // the tip being shown.
    EXPECT_EQ(layout->reloads, 2);
    // The list comes back whole.
    device.settle();
    EXPECT_EQ(rows(Section::queue), 1);
    EXPECT_FALSE(screen->collectionView()->visibleCells().empty());
}

TEST_F(NowPlayingScreen, AtTheLargestTextEveryHeaderIsAsHighAsItReads) {
    // The text size must be in place before the screen opens and measures its headers.
    DeviceProfile::update([](DeviceProfile& profile) {
        profile.contentSizeCategory = UIContentSizeCategory::accessibilityExtraExtraExtraLarge;
    });
    host->notes = "Tide tables and a transcript.";
    host->player->setQueue({describedEpisode("A", "The harbour master walks the quay."), episode("B")});
    open();
    UICollectionView& list = *screen->collectionView();
    int headers = 0;
    // Steps by half the list's height, so a header missed at the edge of one stop is in sight at
    // the next. The content height is read again on each pass, as it can change while rows are
    // measured.
    for (CGFloat offset = 0; offset < list.contentSize().height; offset += list.bounds().height() / 2) {
        list.setContentOffset(list.clampedContentOffset({0, offset}));
        device.settle();
        // Starts at 1, since section 0 is the controls and has no title to measure.
        for (long section = 1; section < std::ssize(screen->sections()); ++section) {
            const auto header =
                std::dynamic_pointer_cast<TitleSectionHeaderView>(list.supplementaryViewForElementKind(
                    UICollectionElementKindSectionHeader, IndexPath::forItem(0, section)));
            if (!header || header->bounds().height() == 0)
                continue;
            ++headers;
            EXPECT_NEAR(header->bounds().height(), header->currentPreferredHeight(), 0.5) << header->title();
        }
    }
    // Counts sightings, not different headers, as one header can be in sight at two stops. It
    // keeps the test from passing when no header was found at all.
    EXPECT_GE(headers, 3);
}

TEST_F(NowPlayingScreen, LaysOutAgainWhenItsTextCacheIsEmptied) {
    open();
    // Without this, a view that was already waiting for layout would pass the check below. No time
    // may pass after the cache is emptied either, since a layout pass would clear the flag.
    ASSERT_FALSE(screen->view()->needsLayout());
    screen->textDrawingCache()->invalidate();
    EXPECT_TRUE(screen->view()->needsLayout());
}

} // namespace

TEST_F(NowPlayingScreen, ItsListKeepsNoSafeAreaOfTheDevice) {
    DeviceProfile::update([](DeviceProfile& profile) { profile.isLandscape = true; });
    open();
    // Turned on its side, the screen must have a side inset at all; otherwise a list with none
    // would show nothing.
    ASSERT_GT(screen->view()->safeAreaInsets().left, 0);
    UICollectionView& list = *screen->collectionView();
    EXPECT_EQ(list.safeAreaInsets(), UIEdgeInsets{});
    // The rows stand within the screen's own side insets, the same as upright.
    list.setContentOffset(
        {0, list.layoutAttributesForItemAtIndexPath({sectionIndex(Section::queue), 0})->frame.minY()});
    device.settle();
    const auto row =
        std::dynamic_pointer_cast<SongCell>(list.cellForItemAtIndexPath({sectionIndex(Section::queue), 0}));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->safeAreaInsets(), UIEdgeInsets{});
    keepPicture("now-playing-landscape");
}
