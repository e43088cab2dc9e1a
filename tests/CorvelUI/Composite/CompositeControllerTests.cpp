/*
 * Exercises a controller that shows several list components in one collection view and translates
 * between the view's numbering and each component's own. A test builds its lists, shows them in
 * groups, then acts through the simulated device or by direct calls. It then compares the titles
 * on screen with what each list recorded. Paths given to the composite view count sections across
 * the components, while the lists record paths counted from their own first section: with A
 * holding one section, composite item 2 of section 1 is B's item 2 of section 0. Updates and
 * gestures need a settle before their final state is read; a flush alone is used where a test
 * wants to look at or interrupt work still under way.
 */
#include "CorvelUI/Components/BrowseCollectionViewNoContentManaging.h"
#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionViewAwareTableCell.h"
#include "CorvelUI/Utilities/Views/LayoutInsets.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/UI/Controllers/UIViewControllerTransitionCoordinator.h"

#include "Composite.h"

namespace composite {
namespace {

using support::IsRect;
using testing::ElementsAre;
using testing::IsEmpty;

// Adds nothing to the shared fixture; it exists so that these tests form a suite under this name.
class CompositeController : public CompositeTest {};

/// A row of another class, registered under the identifier every list uses.
class OtherRowCell : public RowCell {};

// A's twelve rows of 44 points end at 528, so the first row of composite section 1 must start
// exactly there, and the whole content is 24 * 44 = 1056 points high.
TEST_F(CompositeController, ComponentsScrollAsOneList) {
    const auto a = make<List>("A", std::vector<long>{12}), b = make<List>("B", std::vector<long>{12});
    show({group({a}), group({b})});
    EXPECT_EQ(compositeView().contentSize(), (CGSize{375, 24 * 44}));
    EXPECT_THAT(compositeView().layoutAttributesForItemAtIndexPath(item(0, 1))->frame,
                IsRect({0, 12 * 44, 375, 44}));
    ASSERT_FALSE(visibleTitles().empty());
    EXPECT_EQ(visibleTitles().front(), "A 0.0");

    // One drag moves both components: B's rows follow A's without a gap.
    const CGFloat before = compositeView().contentOffset().y;
    device.drag({187, 600}, {187, 300}, 0.5);
    device.settle();
    // The finger travels 300 points, and only more than 200 is asked for, so the test doesn't
    // depend on the exact distance a drag yields.
    EXPECT_GT(compositeView().contentOffset().y, before + 200);
    const auto titles = visibleTitles();
    const auto last = std::ranges::find(titles, "A 0.11");
    // Both assertions must stop the test before the dereference below: the first if A's last row
    // isn't on screen, the second if nothing follows it.
    ASSERT_NE(last, titles.end());
    ASSERT_NE(last + 1, titles.end());
    EXPECT_EQ(*(last + 1), "B 0.0");
}

// The tapped row is composite (2, 1). B must record (2, 0) and A nothing, since A's single section
// takes composite number 0 and B's takes 1.
TEST_F(CompositeController, ATapReachesItsComponentWithALocalIndexPath) {
    const auto a = make<List>("A"), b = make<List>("B");
    show({group({a}), group({b})});
    const auto cell = compositeView().cellForItemAtIndexPath(item(2, 1));
    ASSERT_TRUE(cell);
    device.tap(*cell);
    device.settle();
    EXPECT_THAT(b->selections, ElementsAre(item(2)));
    EXPECT_THAT(a->selections, IsEmpty());
    // The component's own view answers in its own terms.
    auto& own = *b->compositeComponentCollectionView();
    EXPECT_THAT(own.indexPathsForSelectedItems(), ElementsAre(item(2)));
    // The lookup works in both directions: local path to the very cell the composite view shows,
    // and that cell back to the local path.
    EXPECT_EQ(own.cellForItemAtIndexPath(item(2)), cell);
    EXPECT_EQ(own.indexPathForCell(*cell), item(2));
    EXPECT_THAT(own.indexPathsForVisibleItems(), ElementsAre(item(0), item(1), item(2)));
}

/// A list whose delegate hears nothing of selections.
class Unselecting : public List {
public:
    using List::List;
    // Every callback except the two for selection is still answered with true, so the list
    // otherwise takes part like any other.
    bool hasCallback(Callback callback) const override {
        return callback != Callback::didSelectItem && callback != Callback::didDeselectItem;
    }
};

TEST_F(CompositeController, AComponentWithoutSelectionCallbacksKeepsItsOwnSelection) {
    const auto a = make<List>("A");
    const Ref<List> b = make<Unselecting>("B");
    show({group({a}), group({b})});
    // With multiple selection a tap adds to the selection or takes away from it. The composite
    // selection goes from row 1 to rows 1 and 2, then to row 2 alone; with single selection the
    // first tap would already have replaced row 1.
    compositeView().setAllowsMultipleSelection(true);
    auto& own = *b->compositeComponentCollectionView();
    // Selecting through the component's view works in the downward direction: local row 1 becomes
    // composite (1, 1). Only taps, which start in the composite view, depend on the callbacks to
    // get back to the component's view.
    own.selectItemAtIndexPath(item(1), false, UICollectionViewScrollPosition::none);
    ASSERT_THAT(compositeView().indexPathsForSelectedItems(), ElementsAre(item(1, 1)));

    // A tap on another row selects it in the composite view, and a tap on the selected one deselects it
    // there; the component's own view keeps what it had.
    device.tap(*compositeView().cellForItemAtIndexPath(item(2, 1)));
    device.settle();
    device.tap(*compositeView().cellForItemAtIndexPath(item(1, 1)));
    device.settle();
    EXPECT_THAT(compositeView().indexPathsForSelectedItems(), ElementsAre(item(2, 1)));
    EXPECT_THAT(own.indexPathsForSelectedItems(), ElementsAre(item(1)));
    EXPECT_THAT(b->selections, IsEmpty());

    // A component that hears of them has its own view follow.
    device.tap(*compositeView().cellForItemAtIndexPath(item(0, 0)));
    device.settle();
    EXPECT_THAT(a->compositeComponentCollectionView()->indexPathsForSelectedItems(), ElementsAre(item(0)));
}

TEST_F(CompositeController, EqualReuseIdentifiersNeverMix) {
    const auto a = make<List>("A", std::vector<long>{30}), b = make<List>("B", std::vector<long>{30});
    // Registered before the list is shown, so the class has to stay tied to its identifier when
    // attaching gives the component's identifiers a prefix. Without separate identifiers, A and B
    // would share one pool of cells under "Row".
    b->compositeComponentCollectionView()->registerCell<OtherRowCell>("Row");
    show({group({a}), group({b})});
    // The condition is checked both ways: a row made by B must be of the other class, and a row
    // made by A must not be. The title is printed on failure to tell which row was mixed up.
    const auto check = [&] {
        for (const auto& cell : compositeView().visibleCells()) {
            const bool isOther = dynamic_cast<OtherRowCell*>(cell.get()) != nullptr;
            EXPECT_EQ(isOther, static_cast<RowCell&>(*cell).maker == "B")
                << static_cast<RowCell&>(*cell).label->text();
        }
    };
    // Down through both, so that cells leave and are reused, and back up again.
    for (const CGFloat y : {600.0, 1100.0, 500.0, 0.0}) {
        // A's rows end at 30 * 44 = 1320, so the offset 1100 puts the boundary on screen with rows
        // of both lists. The flush lays out the new rows before they are checked.
        compositeView().setContentOffset({0, y});
        device.flush();
        check();
    }
    EXPECT_NE(a->compositeComponentCollectionView()->componentReuseIdentifier("Row"),
              b->compositeComponentCollectionView()->componentReuseIdentifier("Row"));
}

TEST_F(CompositeController, ADragStaysWithinItsComponentAndACancelEndsIt) {
    const auto a = make<List>("A", std::vector<long>{4}), b = make<List>("B", std::vector<long>{3});
    show({group({a}), group({b})});
    // The movement is started on B's own view but with the composite path (0, 1), whereas the move
    // B is told of further down is in its own numbers, from item 0 to item 2.
    auto& own = *b->compositeComponentCollectionView();
    // B's rows lie from 176 to 308; a finger far above or below holds the item half a row inside.
    ASSERT_TRUE(own.beginInteractiveMovementForItemAtIndexPath(item(0, 1)));
    // This point lies in A's first row. The centre of the dragged row is held at 176 + 22 = 198,
    // which puts the top of its frame at 176, B's first slot.
    own.updateInteractiveMovementTargetPosition({187, 20});
    device.flush();
    EXPECT_THAT(compositeView().layoutAttributesForItemAtIndexPath(item(0, 1))->frame,
                IsRect({0, 176, 375, 44}));
    // Far below the end, the centre is held at 308 - 22 = 286, the middle of B's last slot. Ending
    // the movement there gives target item 2.
    own.updateInteractiveMovementTargetPosition({187, 2000});
    device.flush();
    own.endInteractiveMovement();
    device.settle();
    EXPECT_THAT(b->moves, ElementsAre(std::pair{item(0), item(2)}));
    EXPECT_THAT(a->moves, IsEmpty());
    EXPECT_THAT(visibleTitles(), ElementsAre("A 0.0", "A 0.1", "A 0.2", "A 0.3", "B 0.1", "B 0.2", "B 0.0"));

    // Cancelled through the component, the movement ends in the composite view, where it runs.
    ASSERT_TRUE(own.beginInteractiveMovementForItemAtIndexPath(item(0, 1)));
    // B's last row lies from 264 to 308, so this target is over another slot than the one the row
    // came from. Had the movement ended normally, B would have recorded a second move.
    own.updateInteractiveMovementTargetPosition({187, 290});
    device.flush();
    own.cancelInteractiveMovement();
    device.settle();
    EXPECT_FALSE(compositeView()._isInteractivelyMoving());
    // Both views must have let go of the movement: the composite view no longer moves anything,
    // and the component's view no longer remembers a composite path for the dragged item.
    EXPECT_FALSE(own.reorderingItemGlobalIndexPath());
    EXPECT_EQ(b->moves.size(), 1u);
    EXPECT_THAT(visibleTitles(), ElementsAre("A 0.0", "A 0.1", "A 0.2", "A 0.3", "B 0.1", "B 0.2", "B 0.0"));
}

TEST_F(CompositeController, TheReorderControlMovesItsOwnRowWithinItsOwnComponent) {
    struct Case {
        // The composite section whose first row is dragged. As each list has one section, it also
        // tells which list is meant: 0 for A, 1 for B.
        long section;
        // Every title from top to bottom after the drag. The rows of the list that isn't dragged
        // keep their order, which shows that the move stayed inside one component.
        std::vector<std::string> titles;
    };
    const std::vector<Case> cases{
        {0, {"A 0.1", "A 0.2", "A 0.0", "B 0.0", "B 0.1", "B 0.2"}},
        {1, {"A 0.0", "A 0.1", "A 0.2", "B 0.1", "B 0.2", "B 0.0"}},
    };
    // Each pass makes fresh lists, so moves recorded in one can't be counted in the next. The
    // controller is the same throughout and merely gets new groups.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "first row of section " << c.section);
        const auto a = make<List>("A"), b = make<List>("B");
        show({group({a}), group({b})});
        // The reorder control has to be showing before it can be gripped, so editing comes on and
        // settles before the cell is looked up.
        controller->setEditing(true, false);
        device.settle();
        const auto cell =
            std::static_pointer_cast<RowCell>(compositeView().cellForItemAtIndexPath(item(0, c.section)));
        const UIView& control = *cell->tableViewCell()._reorderControl();
        ASSERT_FALSE(control.isHidden());

        // Down by two rows, by the grip.
        const CGPoint grip = device.centerOf(control);
        device.touchDown(grip);
        // Two rows are 88 points, and the 5 extra carry the finger slightly past that distance, so
        // the target doesn't hang on an exact boundary.
        device.slide(grip + CGPoint{0, 2 * 44 + 5}, 0.3);
        // The picture is taken while the finger is still down, because the row is lifted only
        // until the touch ends.
        keepPicture("composite-reorder-" + std::to_string(c.section));
        device.touchUp();
        device.settle();
        const auto& moved = c.section == 0 ? a : b;
        const auto& still = c.section == 0 ? b : a;
        EXPECT_THAT(moved->moves, ElementsAre(std::pair{item(0), item(2)}));
        EXPECT_THAT(still->moves, IsEmpty());
        EXPECT_EQ(visibleTitles(), c.titles);
        // Editing belongs to the shared controller, so it is switched off again to let the next
        // pass begin in the same state as the first.
        controller->setEditing(false, false);
    }
}

TEST_F(CompositeController, APrefetchBatchIsSplitByComponent) {
    const auto a = make<List>("A", std::vector<long>{10}), b = make<List>("B", std::vector<long>{10});
    show({group({a}), group({b})});
    // Showing the lists may already have caused prefetches; the records are emptied so that only
    // the batch below is compared.
    a->prefetches.clear();
    b->prefetches.clear();
    // The batch interleaves the two lists and ends with section 9, which no component owns. A gets
    // 5 and 6 in their given order, B gets 1 as its local (1, 0), and the last path is dropped
    // without an error.
    controller->prefetchItemsAtIndexPaths(compositeView(), {item(5, 0), item(1, 1), item(6, 0), item(0, 9)});
    EXPECT_THAT(a->prefetches, ElementsAre(item(5), item(6)));
    EXPECT_THAT(b->prefetches, ElementsAre(item(1)));
}

// A cell is shown by the composite view but must inherit its insets from the view of the component
// it belongs to. Nothing is flushed between the change and the check, so cells already on screen
// have to follow at once.
TEST_F(CompositeController, CellsFollowAChangeOfTheInsetsTheirComponentInherits) {
    const auto a = make<List>("A"), b = make<List>("B");
    show({group({a}), group({b})});
    sorvane_setLayoutInsets(*a->view(), {0, 30, 0, 30});
    for (const auto& cell : compositeView().visibleCells()) {
        const CGFloat left = sorvane_inheritedLayoutInsets(*cell).left;
        // B's cells are compared with the composite view's own inherited inset, so the change to A
        // must not spill over to them.
        EXPECT_EQ(left, static_cast<RowCell&>(*cell).maker == "A"
                            ? 30
                            : sorvane_inheritedLayoutInsets(compositeView()).left);
    }
}

TEST_F(CompositeController, TwoComponentsChangingTheirSectionsInOneBatchKeepTheirNumbers) {
    const auto a = make<List>("A", std::vector<long>{2, 2}), b = make<List>("B", std::vector<long>{3});
    show({group({a}), group({b})});
    controller->performBatchUpdates([&] {
        // B adds before A removes, and removes after: what goes is numbered as before the batch, what comes
        // as after it, whichever component's change comes first.
        b->sections[0].push_back("B new");
        // The index is the one after the batch: B starts with three rows, gains one at the end and
        // loses the first, which leaves the new row at 2. Its composite section is also the later
        // one, 1, since A will have lost a section by then.
        b->compositeComponentCollectionView()->insertItemsAtIndexPaths({item(2)});
        a->sections.erase(a->sections.begin());
        a->compositeComponentCollectionView()->deleteSections({0});
        b->sections[0].erase(b->sections[0].begin());
        // A deletion uses the numbers from before the batch. B's first row is therefore composite
        // (0, 2), as A still counted two sections then, even though A's removal has already been
        // reported.
        b->compositeComponentCollectionView()->deleteItemsAtIndexPaths({item(0)});
    });
    device.settle();
    EXPECT_THAT(visibleTitles(), ElementsAre("A 1.0", "A 1.1", "B 0.1", "B 0.2", "B new"));
}

TEST_F(CompositeController, AComponentsOwnBatchIsOneBatchOfTheCompositeViewAndCompletesOnce) {
    const auto a = make<List>("A"), b = make<List>("B");
    show({group({a}), group({b})});
    int completions = 0;
    b->compositeComponentCollectionView()->performBatchUpdates(
        [&] {
            b->sections.push_back({"B extra"});
            // B's new section is 1 in its own numbers and 2 in the composite view, after A's one
            // section and B's first. The list's data is changed before the view hears of it, so
            // the counts agree when the batch is applied.
            b->compositeComponentCollectionView()->insertSections({1});
        },
        [&](bool) { ++completions; });
    // One alone, outside a batch, is one batch too.
    a->sections[0].pop_back();
    a->compositeComponentCollectionView()->deleteItemsAtIndexPaths({item(2)});
    device.settle();
    // The batch is passed on to the composite view, yet the component's completion must run once,
    // not once for each view involved. A's separate deletion must not run it again.
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(visibleTitles(), ElementsAre("A 0.0", "A 0.1", "B 0.0", "B 0.1", "B 0.2", "B extra"));
}

// MARK: Groups

TEST_F(CompositeController, ChangesOfGroupsBecomeSectionUpdatesOfTheNewComponents) {
    const auto a = make<List>("A", std::vector<long>{2}), b = make<List>("B", std::vector<long>{1});
    // X and Y have different numbers of sections, three and two, so swapping them also shifts the
    // start of whatever follows: X starts at section 1 in the first step, at 2 in the second and
    // at 0 in the third.
    const auto x = make<List>("X", std::vector<long>{1, 1, 1}), y = make<List>("Y", std::vector<long>{2, 1});
    show({group({a}), group({b})});
    // Substitutions whose sections start elsewhere or are more or fewer than those they replace, a move, a
    // width change and a removal.
    const std::vector<std::pair<std::vector<CompositeComponentGroup>, std::vector<std::string>>> steps{
        {{group({a}), group({x})}, {"A 0.0", "A 0.1", "X 0.0", "X 1.0", "X 2.0"}},
        {{group({y}), group({x})}, {"Y 0.0", "Y 0.1", "Y 1.0", "X 0.0", "X 1.0", "X 2.0"}},
        {{group({x}), group({y})}, {"X 0.0", "X 1.0", "X 2.0", "Y 0.0", "Y 0.1", "Y 1.0"}},
        {{{{{x, 200.0}}}, group({b})}, {"X 0.0", "X 1.0", "X 2.0", "B 0.0"}},
        {{group({b})}, {"B 0.0"}},
    };
    // The steps build on each other: each is shown over the result of the one before, so changing
    // their order would change which updates are tested.
    for (const auto& [groups, titles] : steps) {
        show(groups);
        EXPECT_EQ(visibleTitles(), titles);
    }
    // A goes in the second step and isn't used afterwards. It must hear each notice exactly once
    // and in this order, however many changes of groups follow.
    EXPECT_THAT(a->containment, ElementsAre("will join", "joined", "will leave", "left"));
    // Once it has left, the list must be usable alone: its collection view is tied to no composite
    // view, and its main view is neither hidden nor still inside another view.
    EXPECT_FALSE(a->compositeComponentCollectionView()->compositeCollectionView());
    EXPECT_FALSE(a->view()->isHidden());
    EXPECT_FALSE(a->view()->superview());
    // B was replaced in the first step and returned in the fourth, so being a child here shows
    // that a component can join again after leaving.
    EXPECT_EQ(b->parentViewController(), controller.get());
}

TEST_F(CompositeController, GroupsChangedBackBeforeTheAnimationEndsKeepTheirComponent) {
    const auto a = make<List>("A"), b = make<List>("B");
    show({group({a})});
    controller->setComponentGroups({group({b})});
    // Only a flush: it starts the update but lets the animation run on. A settle here would let A
    // leave fully, and its return would then be an ordinary new join.
    device.flush();
    // A's sections are on their way out, and A comes back before they have gone.
    controller->setComponentGroups({group({a})});
    device.settle();
    // No leaving notice may appear, not even a late one when the first animation ends. A's
    // departure has to be dropped because A is among the groups again by then.
    EXPECT_THAT(a->containment, ElementsAre("will join", "joined"));
    EXPECT_EQ(a->compositeComponentCollectionView()->compositeCollectionView(), controller->collectionView());
    EXPECT_EQ(a->parentViewController(), controller.get());
    EXPECT_THAT(b->containment, ElementsAre("will join", "joined", "will leave", "left"));
    EXPECT_THAT(visibleTitles(), ElementsAre("A 0.0", "A 0.1", "A 0.2"));
}

/// A transition whose end the test chooses.
class Transition : public UIViewControllerTransitionCoordinator {
public:
    bool isAnimated() const override { return true; }
    bool isInteractive() const override { return false; }
    bool isCancelled() const override { return false; }
    TimeInterval transitionDuration() const override { return 0.3; }
    // Nothing runs here; both handlers are kept until end is called, which keeps the transition
    // open for as long as the test needs. An empty handler is stored too and skipped later.
    void animateAlongsideTransition(Handler animation, Handler completion) override {
        handlers.push_back(std::move(animation));
        handlers.push_back(std::move(completion));
    }
    // The list is emptied before the handlers run, so one that registers another doesn't disturb
    // the loop, and a second call repeats nothing. They run in the order they were given, each
    // animation before its completion.
    void end() {
        for (const auto& handler : std::exchange(handlers, {}))
            if (handler)
                handler(this);
    }
    std::vector<Handler> handlers;
};

TEST_F(CompositeController, AComponentThatCameAndWentDuringATransitionLeaves) {
    const auto a = make<List>("A"), b = make<List>("B");
    show({group({a})});
    Transition transition;
    UITraitCollection traits = controller->traitCollection();
    traits.horizontalSizeClass = UIUserInterfaceSizeClass::regular;
    controller->willTransitionToTraitCollection(traits, transition);
    // B joins while the transition is open and is taken out again below before it ends, so its
    // whole stay falls within the transition.
    controller->setComponentGroups({group({a}), group({b})});
    device.flush();
    controller->setComponentGroups({group({a})});
    device.flush();
    // The section counts follow the new groups straight away, even though the transition hasn't
    // ended. Only A is listed, so B must not be lost track of before its leaving is completed.
    EXPECT_EQ(controller->countData()->flattenedComponentItems().size(), 1u);
    transition.end();
    device.settle();
    EXPECT_THAT(b->containment, ElementsAre("will join", "joined", "will leave", "left"));
    EXPECT_FALSE(b->compositeComponentCollectionView()->compositeCollectionView());
    EXPECT_THAT(a->containment, ElementsAre("will join", "joined"));
}

// Uses a controller of its own, because the fixture's is still needed afterwards to take its place
// in the window.
TEST_F(CompositeController, TeardownLetsEveryComponentGo) {
    const auto a = make<List>("A"), b = make<List>("B");
    auto local = make<CompositeCollectionViewController>();
    window->setRootViewController(local);
    local->setComponentGroups({group({a}), group({b})});
    device.settle();
    // Holding the view lets it outlive its controller, so the test can see that it's left with no
    // data source and with count data that lists no components.
    const auto compositeView = local->collectionView();
    // The window must give up the local controller first; otherwise resetting the variable would
    // leave it alive and none of the checks would see a teardown.
    window->setRootViewController(controller);
    local.reset();
    EXPECT_THAT(b->containment, ElementsAre("will join", "joined", "will leave", "left"));
    EXPECT_FALSE(a->compositeComponentCollectionView()->compositeCollectionView());
    EXPECT_FALSE(compositeView->dataSource());
    EXPECT_TRUE(
        compositeView->compositeCollectionViewLayout().countData()->flattenedComponentItems().empty());
}

/// Moves every drag's resting place to the top.
class RestAtTop : public Object, public UIScrollViewDelegate {
public:
    // The target is passed by reference, so writing to it changes where the scroll view comes to
    // rest.
    void scrollViewWillEndDragging(UIScrollView&, CGPoint, CGPoint& target) override { target = {0, 0}; }
};

TEST_F(CompositeController, PassesComponentsEditingAndTheHostsScrollDelegateOn) {
    const auto a = make<List>("A", std::vector<long>{30}), b = make<List>("B");
    // The plain list of components is a shorthand: each component gets a group of its own, which
    // is why two components give two groups.
    controller->setComponents({a, b});
    device.settle();
    EXPECT_EQ(controller->componentGroups().size(), 2u);
    EXPECT_EQ(controller->components(), (std::vector<Ref<CompositeCollectionComponent>>{a, b}));

    controller->setEditing(true, false);
    EXPECT_TRUE(a->isEditing());
    EXPECT_TRUE(b->isEditing());
    EXPECT_TRUE(compositeView().isEditing());
    // One that joins later is brought into the same state, and leaves it behind when it goes.
    const auto c = make<List>("C");
    // No settle follows before C is checked, so a joining component must already be in the editing
    // state when this call returns.
    controller->setComponents({a, b, c});
    EXPECT_TRUE(c->isEditing());
    controller->setEditing(false, false);
    controller->setComponents({a});
    device.settle();
    EXPECT_FALSE(b->isEditing());

    const auto delegate = make<RestAtTop>();
    controller->setScrollViewDelegate(delegate);
    // A is alone by now, with 1320 points of rows. A quick upward drag of 400 points would
    // normally rest well below the top, so an offset of 0 shows that the delegate was asked and
    // its answer used.
    device.drag({187, 700}, {187, 300}, 0.2);
    device.settle();
    EXPECT_EQ(compositeView().contentOffset().y, 0);
}

// MARK: The component's own view

TEST_F(CompositeController, AnInvalidationOfAComponentLayoutReachesTheCompositeLayoutInItsNumbers) {
    // A's three sections make B's sections 0 and 1 the composite sections 3 and 4, so an
    // untranslated path can't pass for a translated one.
    const auto a = make<List>("A", std::vector<long>{1, 1, 1}), b = make<List>("B", std::vector<long>{2, 2});
    show({group({a}), group({b})});
    auto& own = *b->compositeComponentCollectionView();
    const CompositeComponentItem itemOfB{b, std::nullopt};
    const auto context = own.collectionViewLayout().makeInvalidationContext();
    // Only the section is translated: (0, 0) becomes (0, 3) and (4, 1) becomes (4, 4). Item 4
    // doesn't exist in a section of two rows, so the merge must pass paths on without checking
    // them against the data.
    context->invalidateItemsAtIndexPaths({item(0, 0), item(4, 1)});
    context->invalidateSupplementaryElementsOfKind(UICollectionElementKindSectionHeader, {item(0, 1)});
    // A component's global header is numbered by the component's place, whatever its section.
    context->invalidateSupplementaryElementsOfKind(UICollectionElementKindGlobalHeader, {item(0, 1)});
    context->invalidateDecorationElementsOfKind("Rule", {item(0, 1)});
    const auto composite = make<CompositeCollectionViewLayout::InvalidationContext>();
    // Set before the merge to check that folding in a component's context keeps what the composite
    // context already asks for.
    composite->_setInvalidateEverything(true);
    own.mergeInvalidationContext(*context, *composite, *controller->countData(), itemOfB, true);
    EXPECT_TRUE(composite->invalidateEverything());
    EXPECT_THAT(composite->invalidatedItemIndexPaths(), ElementsAre(item(0, 3), item(4, 4)));
    EXPECT_THAT(composite->invalidatedSupplementaryIndexPaths().at(UICollectionElementKindSectionHeader),
                ElementsAre(item(0, 4)));
    EXPECT_THAT(composite->invalidatedSupplementaryIndexPaths().at(UICollectionElementKindGlobalHeader),
                ElementsAre(item(0, 1)));
    // Decoration paths aren't shifted like items. B's section 1 comes out as 2000001, far outside
    // the five real sections, so the path can't be taken for one of theirs.
    EXPECT_THAT(composite->invalidatedDecorationIndexPaths().at("Rule"), ElementsAre(item(0, 2'000'001)));

    // Left in the component while the composite view is in a batch update; otherwise carried up.
    const auto& compositeLayout = compositeView().compositeCollectionViewLayout();
    // The composite layout's data serves as the sign of an invalidation: the same data means that
    // nothing reached the layout, different data means that it was invalidated.
    const auto before = compositeLayout.layoutData();
    compositeView().performBatchUpdates([&] {
        own.collectionViewLayout().invalidateLayout();
        EXPECT_EQ(compositeLayout.layoutData(), before);
    });
    own.collectionViewLayout().invalidateLayout();
    EXPECT_NE(compositeLayout.layoutData(), before);
    // The flag must be down again once the invalidation has been carried up, or the component's
    // view would still seem to be in the middle of one.
    EXPECT_FALSE(own.isInvalidatingLayout());
}

TEST_F(CompositeController, FoldingKeepsAnEmptyListOfMovingItemsApartFromNone) {
    const auto a = make<List>("A", std::vector<long>{1, 1, 1}), b = make<List>("B", std::vector<long>{3});
    show({group({a}), group({b})});
    auto& own = *b->compositeComponentCollectionView();
    const CompositeComponentItem itemOfB{b, std::nullopt};
    using Paths = std::optional<std::vector<IndexPath>>;
    struct Case {
        // What the component's context holds, what the composite one holds before the merge, and
        // what the composite one must hold after it. The component's paths are local, the other
        // two composite.
        Paths component, composite, folded;
    };
    // None with none stays none, but an empty list turns none into an empty list. Paths already in
    // the composite context are kept as they are and come first; the component's are translated
    // and appended, so B's (1, 0) becomes (1, 3) behind A's three sections.
    const std::vector<Case> cases{
        {std::nullopt, std::nullopt, std::nullopt},
        {std::vector<IndexPath>{}, std::nullopt, std::vector<IndexPath>{}},
        {std::vector<IndexPath>{}, std::vector{item(0, 1)}, std::vector{item(0, 1)}},
        {std::nullopt, std::vector{item(0, 1)}, std::vector{item(0, 1)}},
        {std::vector{item(1)}, std::vector{item(0, 1)}, std::vector{item(0, 1), item(1, 3)}},
    };
    // Moving items must be folded in the same way whether or not the invalidated elements are
    // included, so every case runs with both settings.
    for (const bool includingElements : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << testing::PrintToString(c.component) << " into "
                                            << testing::PrintToString(c.composite));
            const auto context = own.collectionViewLayout().makeInvalidationContext();
            // The previous and target lists get the same input and are checked separately below,
            // so a merge that handled just one of them would fail.
            context->_setPreviousIndexPathsForInteractivelyMovingItems(c.component);
            context->_setTargetIndexPathsForInteractivelyMovingItems(c.component);
            const auto composite = make<CompositeCollectionViewLayout::InvalidationContext>();
            composite->_setPreviousIndexPathsForInteractivelyMovingItems(c.composite);
            composite->_setTargetIndexPathsForInteractivelyMovingItems(c.composite);
            own.mergeInvalidationContext(*context, *composite, *controller->countData(), itemOfB,
                                         includingElements);
            EXPECT_EQ(composite->previousIndexPathsForInteractivelyMovingItems(), c.folded);
            EXPECT_EQ(composite->targetIndexPathsForInteractivelyMovingItems(), c.folded);
        }
    }
}

TEST_F(CompositeController, OnlyTheFirstComponentKeepsItsTopAndBottomInsets) {
    const auto a = make<List>("A"), b = make<List>("B");
    show({group({a}), group({b})});
    // The composite layout hands every component the composite view's inset.
    const UIEdgeInsets inset{20, 16, 50, 16};
    compositeView().setContentInset(inset);
    device.settle();
    EXPECT_EQ(a->compositeComponentCollectionView()->contentInset(), inset);
    // As the second component, B loses the top 20 and the bottom 50 but keeps the 16 on both
    // sides.
    EXPECT_EQ(b->compositeComponentCollectionView()->contentInset(), (UIEdgeInsets{0, 16, 0, 16}));
    // The full inset is still stored underneath; only the public getter leaves out top and bottom.
    // That is what lets B report all of it once it is first, without being given the inset again.
    EXPECT_EQ(b->compositeComponentCollectionView()->_contentInset(), inset);
    // The rule follows the component to its new place.
    show({group({b}), group({a})});
    EXPECT_EQ(b->compositeComponentCollectionView()->contentInset(), inset);
    EXPECT_EQ(a->compositeComponentCollectionView()->contentInset(), (UIEdgeInsets{0, 16, 0, 16}));
}

TEST_F(CompositeController, ADetachedComponentViewIsAPlainCollectionViewAndAttachingMakesItsIdentifiersNew) {
    const auto a = make<List>("A"), b = make<List>("B");
    show({group({a}), group({b})});
    auto& own = *b->compositeComponentCollectionView();
    // A copy, so that it still holds the old prefix after B has been detached and attached again.
    const auto addition = own.componentReuseIdentifierAddition();
    ASSERT_TRUE(addition);
    EXPECT_EQ(addition->size(), 36u);
    EXPECT_EQ(own.componentReuseIdentifier("SongCell"), *addition + "-SongCell");
    // While attached, its frame and editing are the composite view's business.
    const CGRect frame = own.frame();
    // The call must have no effect while the view is attached; the same setter works again below,
    // once the component has left.
    own.setFrame({5, 5, 10, 10});
    EXPECT_EQ(own.frame(), frame);
    controller->setEditing(true, false);
    EXPECT_TRUE(own._isEditing());

    show({group({a})});
    EXPECT_FALSE(own.componentReuseIdentifierAddition());
    EXPECT_EQ(own.componentReuseIdentifier("SongCell"), "SongCell");
    own.setFrame({0, 0, 320, 200});
    EXPECT_EQ(own.frame(), (CGRect{0, 0, 320, 200}));
    // Even an empty update has to be handled by the view itself now, as there is no composite view
    // left to pass it to.
    own.insertItemsAtIndexPaths({});
    show({group({a}), group({b})});
    // Each attachment gets a new prefix, so identifiers from an earlier stay never match those of
    // a later one.
    EXPECT_NE(own.componentReuseIdentifierAddition(), addition);
}

/// A list with nothing in it, which says so in a view 88 points high.
class EmptyList : public List, public _BrowseCollectionViewNoContentManaging {
public:
    // One section with no rows, rather than no sections: the list still takes up a section number
    // in the composite view.
    EmptyList() : List("Empty", std::vector<long>{0}) {}
    Ref<UIView> noContentView() const override { return message; }
    // One view for the life of the list, so the test can look at the same object the controller
    // has placed.
    const Ref<UIView> message = make<Message>();

private:
    class Message : public UIView {
    public:
        // Accepts whatever width it's offered and asks for a fixed 88 points in height, the figure
        // the content size is checked against.
        CGSize sizeThatFits(CGSize size) const override { return {size.width, 88}; }
    };
};

TEST_F(CompositeController, ComesBackFromItsSavedStateAsANewController) {
    const auto a = make<List>("A"), b = make<List>("B");
    show({group({a})});
    controller->setRestorationIdentifier("Browse");
    NSCoder saved;
    UIViewController::encodeObject(saved, *controller, "Browse");
    const Value state = saved.decodeValue("Browse");
    const auto* values = state.as<Value::Dictionary>();
    // The pointer is null if the saved value isn't a dictionary, and it's dereferenced right
    // below, so the test has to stop here.
    ASSERT_TRUE(values);
    const auto restored = decode<CompositeCollectionViewController>(NSCoder(*values));
    restored->decodeRestorableState(NSCoder(*values));
    // Neither the groups nor the view come back from the state. The counts object must exist all
    // the same and report zero sections, so it can be asked before anything is shown.
    EXPECT_TRUE(restored->componentGroups().empty());
    EXPECT_FALSE(restored->collectionView());
    EXPECT_EQ(restored->countData()->numberOfSections(), 0);

    // Shown and given groups, it shows them as any new controller does.
    window->setRootViewController(restored);
    restored->setComponentGroups({group({b})});
    device.settle();
    ASSERT_TRUE(restored->collectionView());
    const auto cell =
        std::dynamic_pointer_cast<RowCell>(restored->collectionView()->cellForItemAtIndexPath(item(2)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->label->text(), "B 0.2");
}

TEST_F(CompositeController, ItsViewsAndCellsAreMadeFromAnArchiveAsNewOnes) {
    // Nothing is put into the archive, so everything decoded from it must fall back to the values
    // a new object has.
    const NSCoder archive;
    const auto own = decode<CompositeComponentCollectionView>(archive);
    EXPECT_FALSE(own->compositeCollectionView());
    EXPECT_FALSE(own->isInvalidatingLayout());
    EXPECT_FALSE(own->reorderingItemGlobalIndexPath());
    EXPECT_EQ(own->_contentInset(), UIEdgeInsets());
    EXPECT_FALSE(decode<CompositeCollectionViewAwareTableCell>(archive)->lastAppliedIndexPath());

    // A composite view from an archive can take the place of the controller's own.
    const auto a = make<List>("A"), b = make<List>("B");
    show({group({a}), group({b})});
    const auto view = decode<CompositeCollectionView>(archive);
    EXPECT_EQ(view->layoutSubviewsIgnoreCount(), 0);
    EXPECT_FALSE(view->isPerformingBatchUpdates());
    // The replacement is prepared from outside: it gets the controller as data source and delegate
    // and a place in its view before being handed over. The setter isn't relied on for any of
    // this.
    view->setDataSource(controller);
    view->setDelegate(controller);
    controller->view()->addSubview(view);
    controller->setCollectionView(view);
    // The new view has no frame yet. A layout pass of the controller's view has to size it to the
    // bounds, which is checked after the settle.
    controller->view()->setNeedsLayout();
    device.settle();
    EXPECT_EQ(view->frame(), controller->view()->bounds());
    EXPECT_EQ(view->numberOfSections(), 2);
    EXPECT_THAT(visibleTitles(), ElementsAre("A 0.0", "A 0.1", "A 0.2", "B 0.0", "B 0.1", "B 0.2"));
}

TEST_F(CompositeController, AnEmptyComponentShowsItsNoContentViewAndTheContentMakesRoomForIt) {
    const auto a = make<List>("A", std::vector<long>{30});
    const auto empty = make<EmptyList>();
    show({group({a}), group({empty})});
    // The thirty rows take 1320 points and the empty list's message 88, which makes 1408, although
    // the empty list has no rows.
    EXPECT_EQ(compositeView().contentSize().height, 30 * 44 + 88);
    // An offset beyond any content is clamped to the lowest valid one, which scrolls to the end
    // without working out the height of the screen.
    compositeView().setContentOffset(compositeView().clampedContentOffset({0, greatestFiniteLength}));
    device.settle();
    EXPECT_EQ(empty->message->superview(), &compositeView());
    EXPECT_THAT(empty->message->frame(), IsRect({0, 30 * 44, 375, 88}));
    // The lower edge of the visible area, less the bottom inset, must reach 1408; otherwise the
    // message would be partly out of reach even when scrolled to the end.
    EXPECT_GE(compositeView().bounds().maxY() - compositeView().adjustedContentInset().bottom, 30 * 44 + 88);
}

/// A list whose rows are composite-aware and offer one swipe action, noting where it was asked for one.
class SwipeList : public List {
public:
    using List::List;
    // Paths in the component's own numbers, in the order the questions came.
    std::vector<IndexPath> swipeQuestions;

    class Cell : public CompositeCollectionViewAwareTableCell {
    public:
        using CompositeCollectionViewAwareTableCell::CompositeCollectionViewAwareTableCell;
    };

    Ref<UICollectionViewCell> cellForItemAtIndexPath(UICollectionView& view, const IndexPath& path) override {
        return view.dequeueReusableCellWithReuseIdentifier("Swipe", path);
    }
    std::vector<Ref<UISwipeAction>> trailingSwipeActionsForRowAtIndexPath(UICollectionView& view,
                                                                          UICollectionViewTableLayout&,
                                                                          const IndexPath& path) override {
        // The question must come with the component's own view, not the composite one, because the
        // path beside it is only valid there.
        EXPECT_EQ(&view, compositeComponentCollectionView().get());
        swipeQuestions.push_back(path);
        return {UISwipeAction::swipeActionWithStyle(UISwipeActionStyle::destructive, "Remove",
                                                    [](UISwipeAction&, UIView&) {})};
    }

protected:
    // The base list sets itself up first and the extra cell class is registered afterwards, under
    // the name cellForItemAtIndexPath dequeues by.
    void init() override {
        List::init();
        compositeComponentCollectionView()->registerCell<Cell>("Swipe");
    }
};

TEST_F(CompositeController, AnAwareRowAnswersToItsComponentsOwnCollectionView) {
    const auto a = make<SwipeList>("A", std::vector<long>{2}),
               b = make<SwipeList>("B", std::vector<long>{2, 2});
    show({group({a}), group({b})});
    // Gives null if the row isn't on screen or its cell isn't composite-aware, so a result is
    // asserted before it's used repeatedly.
    const auto awareCell = [&](const IndexPath& global) {
        return std::dynamic_pointer_cast<CompositeCollectionViewAwareTableCell>(
            compositeView().cellForItemAtIndexPath(global));
    };
    const auto second = awareCell(item(1, 2));
    ASSERT_TRUE(second);
    // The cell remembers the composite path, not the local one. It finds its component from that
    // section: 2 lies behind A's one section and is B's second, so the swipe question arrives as
    // (1, 1).
    EXPECT_EQ(second->lastAppliedIndexPath(), item(1, 2));
    EXPECT_EQ(second->_collectionViewForTableCell(), b->compositeComponentCollectionView().get());
    EXPECT_EQ(awareCell(item(0, 0))->_collectionViewForTableCell(),
              a->compositeComponentCollectionView().get());

    // The row's swipe actions come from its component, asked with the row's own number there.
    second->tableViewCell()._revealTrailingSwipeActions(false);
    device.flush();
    EXPECT_TRUE(second->tableViewCell()._isShowingSwipeActions());
    EXPECT_THAT(b->swipeQuestions, ElementsAre(item(1, 1)));
    EXPECT_THAT(a->swipeQuestions, IsEmpty());

    // Placed where no component owns the section, or never placed, it answers the view that shows it.
    second->applyLayoutAttributes(*UICollectionViewLayoutAttributes::forCell(item(0, 9)));
    // Section 9 belongs to no component, so the cell falls back to the view it sits in instead of
    // keeping B's from its earlier path.
    EXPECT_EQ(second->_collectionViewForTableCell(), &compositeView());
    const auto loose = make<SwipeList::Cell>();
    EXPECT_FALSE(loose->lastAppliedIndexPath());
    // Without a path and without a view around it there is nothing to answer with, so the result
    // is null and callers have to allow for that.
    EXPECT_EQ(loose->_collectionViewForTableCell(), nullptr);
}

using CompositeControllerDeathTest = CompositeController;

// Unlike prefetching, which drops a path that no component owns, asking for a cell there ends the
// process, since a cell must be returned. The statement runs in a child process, and the message
// is a regular expression, hence the escaped full stop.
TEST_F(CompositeControllerDeathTest, ACellOutsideEveryComponentIsAProgrammerError) {
    const auto a = make<List>("A");
    show({group({a})});
    EXPECT_DEATH(controller->cellForItemAtIndexPath(compositeView(), item(0, 7)),
                 "Failed to retrieve component collection view for section 7\\.");
}

} // namespace
} // namespace composite
