/*
 * Puts a CompositeCollectionView on a test screen and checks what it draws, which objects it
 * refuses and how it draws its answers from the components. Components are wrapped by itemOf,
 * grouped by countDataOf and handed to the layout, while a Stitcher, in the tests that use one,
 * answers the view's data source questions. Stitcher and layout share one count data object, so
 * that both number the sections alike. Cells, frames and colours are checked after device.flush(),
 * which runs the pending layout.
 */
#include "CorvelUI/Utilities/Views/LayoutInsets.h"

#include "CompositeFixture.h"

namespace composite {
namespace {

using support::IsColor;
using support::IsRect;

class CompositeView : public CompositeTest {};

// Fits the delegate interface without being a composite controller, so a wrong delegate compiles
// and is caught at run time.
class PlainDelegate : public Object, public UICollectionViewDelegate {};

TEST_F(CompositeView, SkipsLayoutWhileIgnoringAndCatchesUpOnceAtTheEnd) {
    const auto stitcher = make<Stitcher>();
    stitcher->countData = countDataOf({{{itemOf(make<Component>())}}});
    layout->setCountData(stitcher->countData);
    view->setDataSource(stitcher);
    device.flush();
    view->beginIgnoringLayoutSubviews();
    view->beginIgnoringLayoutSubviews();
    view->reloadData();
    device.flush();
    EXPECT_TRUE(view->visibleCells().empty());
    // Begins and ends are counted: this one takes the count from two to one, so the pass is still
    // skipped.
    view->endIgnoringLayoutSubviews();
    device.flush();
    EXPECT_TRUE(view->visibleCells().empty());
    view->endIgnoringLayoutSubviews();
    // Has to be read before the flush, which lays the view out and so clears the flag.
    EXPECT_TRUE(view->needsLayout());
    device.flush();
    EXPECT_EQ(view->visibleCells().size(), 3u);

    // Nothing skipped, nothing to catch up with.
    view->beginIgnoringLayoutSubviews();
    view->endIgnoringLayoutSubviews();
    EXPECT_FALSE(view->needsLayout());

    // An end too many counts below zero, and passes stay skipped until a begin brings it back.
    view->endIgnoringLayoutSubviews();
    view->reloadData();
    device.flush();
    EXPECT_TRUE(view->visibleCells().empty());
    // Raises the count from minus one to zero. The test then asks for a pass itself instead of
    // relying on the begin to do so.
    view->beginIgnoringLayoutSubviews();
    view->setNeedsLayout();
    device.flush();
    EXPECT_EQ(view->visibleCells().size(), 3u);
}

TEST_F(CompositeView, TellsItsLayoutWhileABatchUpdateRuns) {
    // inCompletion starts as true so that the last check also fails if the completion never runs.
    bool outer = false, nested = false, afterNested = false, inCompletion = true;
    view->performBatchUpdates(
        [&] {
            outer = view->isPerformingBatchUpdates();
            view->performBatchUpdates([&] { nested = view->isPerformingBatchUpdates(); });
            afterNested = view->isPerformingBatchUpdates();
        },
        [&](bool) { inCompletion = view->isPerformingBatchUpdates(); });
    EXPECT_TRUE(outer);
    EXPECT_TRUE(nested);
    EXPECT_TRUE(afterNested) << "the nested batch restores the outer value";
    EXPECT_FALSE(view->isPerformingBatchUpdates());
    device.settle();
    EXPECT_FALSE(inCompletion);
}

TEST_F(CompositeView, StopsOverALayoutOrDataSourceOfAnotherClass) {
    // EXPECT_DEATH runs its statement in a child process, so this view keeps its own layout and
    // the test can go on using it.
    EXPECT_DEATH(view->setCollectionViewLayout(make<UICollectionViewLayout>()),
                 "^CompositeCollectionView should only be used with a CompositeCollectionViewLayout\\.");
    const auto other = make<Component>();
    // Component is a UICollectionViewDataSource, so it is the class check that stops it, not a
    // missing interface.
    EXPECT_DEATH(view->setDataSource(weak(other.get())),
                 "^CompositeCollectionView data source should be a CompositeCollectionViewController\\.");
    const auto plain = make<PlainDelegate>();
    EXPECT_DEATH(view->setDelegate(plain),
                 "^CompositeCollectionView delegate should be a CompositeCollectionViewController\\.");
    // Null passes both checks, which lets a view be detached from its controller.
    view->setDataSource({});
    view->setDelegate({});
    const auto stitcher = make<Stitcher>();
    view->setDelegate(stitcher);
    view->setDataSource(stitcher);
    EXPECT_EQ(view->dataSource(), stitcher);
}

TEST_F(CompositeView, AllowsSelectionWhenAnyComponentDoes) {
    const auto a = make<Component>(), b = make<Component>();
    a->collectionView->setAllowsSelection(false);
    b->collectionView->_setAllowsMultipleSelectionDuringEditing(true);
    show({{{itemOf(a), itemOf(b, 100)}}});
    // The view's own setting does not decide the answer: it is false here, yet the getter reports
    // true until b is switched off as well.
    view->setAllowsSelection(false);
    EXPECT_TRUE(view->allowsSelection()) << "b allows it";
    b->collectionView->setAllowsSelection(false);
    EXPECT_FALSE(view->allowsSelection());
    EXPECT_FALSE(view->allowsMultipleSelection());
    EXPECT_TRUE(view->_allowsMultipleSelectionDuringEditing());
    EXPECT_FALSE(a->collectionView->_allowsMultipleSelectionDuringEditing()) << "nothing is handed down";
}

/// A component with content of 240 points above an empty one whose no-content view is 60 points tall.
class NoContent : public CompositeTest {
protected:
    NoContent() {
        view->setFrame({0, 0, 375, 800});
        // The insets leave 800 - 50 - 50 = 700 points for the first screenful.
        view->setContentInset({50, 0, 50, 0});
        full->layout->rowHeight = 80;
        empty->noContent = noContentView;
        noContentView->setBackgroundColor(support::red);
    }

    const Ref<Component> full = make<Component>(std::vector<long>{3});
    const Ref<Component> empty = make<Component>(std::vector<long>{0});
    const Ref<FixedHeightView> noContentView = make<FixedHeightView>();
};

TEST_F(NoContent, ReachesTheBottomOfTheFirstScreenfulWhenLast) {
    show({{{itemOf(full)}}, {{itemOf(empty)}}});
    EXPECT_EQ(noContentView->superview(), view.get());
    // Three rows of 80 end at 240, and 700 - 240 = 460 points remain. The view is stretched to
    // that height, past the 60 it asks for.
    EXPECT_THAT(noContentView->frame(), IsRect({0, 240, 375, 460}));
    keepPicture("composite-no-content-last");

    const auto after = make<Component>(std::vector<long>{1});
    show({{{itemOf(full)}}, {{itemOf(empty)}}, {{itemOf(after)}}});
    // With an item after it, the view keeps its own 60 points, so the next component starts at 240
    // + 60 = 300.
    EXPECT_THAT(noContentView->frame(), IsRect({0, 240, 375, 60})) << "not the last item";
    EXPECT_THAT(layout->layoutData()->contentFrames(itemOf(after)).collectionViewLayoutFrame,
                IsRect({0, 300, 375, 44}));
}

TEST_F(NoContent, GoesAwayOnceItsComponentHasContent) {
    const auto stitcher = make<Stitcher>();
    stitcher->countData = countDataOf({{{itemOf(full)}}, {{itemOf(empty)}}});
    view->setDataSource(stitcher);
    show({});
    // Replaces the empty count data that show({}) gave the layout with the stitcher's own object,
    // so that the invalidation below reaches both.
    layout->setCountData(stitcher->countData);
    device.flush();
    ASSERT_EQ(noContentView->superview(), view.get());

    // What the controller does when a component reloads: its counts are asked anew.
    empty->counts = {2};
    // The stitcher reads row counts straight from the component, but the list of items without
    // content is kept in the count data. Without this call it would still name this component
    // after the reload.
    stitcher->countData->invalidateCounts(itemOf(empty));
    view->reloadData();
    layout->invalidateLayout();
    device.flush();
    EXPECT_EQ(noContentView->superview(), nullptr);
    EXPECT_EQ(view->visibleCells().size(), 5u);
    // The first new row spans 240 to 284, where the red no-content view was, so a leftover view
    // would show as red at 260.
    EXPECT_THAT(device.colorAt(view->convertPointToView({180, 260}, nullptr)), IsColor(support::blue))
        << "the new row is not covered";
}

TEST_F(CompositeView, GivesEachViewTheLayoutInsetsOfItsOwnComponent) {
    // Two sections in the first component, so that a global header numbered by sections would land there.
    const auto first = make<Component>(std::vector<long>{1, 1}),
               second = make<Component>(std::vector<long>{1});
    sorvane_setLayoutInsets(*first->collectionView, {0, 11, 0, 11});
    sorvane_setLayoutInsets(*second->collectionView, {0, 22, 0, 22});
    contain(*first);
    contain(*second);
    show({{{itemOf(first)}}, {{itemOf(second)}}});

    // Global sections 0 and 1 belong to the first component and 2 to the second. The header's 1 is
    // an item's place counted from zero, and the decoration view's 2'000'000 is that place plus
    // one, in millions; both mean the second component.
    const struct {
        Ref<UICollectionViewLayoutAttributes> attributes;
        CGFloat left;
    } cases[] = {
        {UICollectionViewLayoutAttributes::forCell(IndexPath::forItem(0, 1)), 11},
        {UICollectionViewLayoutAttributes::forCell(IndexPath::forItem(0, 2)), 22},
        {UICollectionViewLayoutAttributes::forSupplementaryView(UICollectionElementKindGlobalHeader, {1}),
         22},
        {UICollectionViewLayoutAttributes::forDecorationView(RowsLayout::decorationKind,
                                                             IndexPath::forItem(0, 2'000'000)),
         22},
    };
    for (const auto& [attributes, left] : cases) {
        // A fresh view for each case, so that insets left by the case before cannot make a check
        // pass.
        const auto target = make<UICollectionReusableView>();
        view->_applyLayoutAttributes(attributes.get(), target.get());
        EXPECT_EQ(sorvane_layoutInsets(*target).left, left) << attributes->indexPath().section();
    }
    const auto untouched = make<UICollectionReusableView>();
    view->_applyLayoutAttributes(UICollectionViewLayoutAttributes::forCell(IndexPath::forItem(0, 9)).get(),
                                 untouched.get());
    EXPECT_EQ(sorvane_layoutInsets(*untouched), unsetLayoutInsets) << "no component owns it";
    // Null attributes must be accepted; the call only has to return.
    view->_applyLayoutAttributes(nullptr, untouched.get());
    EXPECT_FALSE(view->_shouldFadeCellsForBoundChangeWhileRotating());
}

TEST_F(CompositeView, ScrollsItsComponentsAsOne) {
    const auto left = make<Component>(std::vector<long>{3}, support::green);
    const auto right = make<Component>(std::vector<long>{2}, support::red);
    const auto list = make<Component>(std::vector<long>{30}, support::blue);
    left->layout->rowHeight = right->layout->rowHeight = 100;
    const auto stitcher = make<Stitcher>();
    stitcher->countData = countDataOf({{{itemOf(left, 180), itemOf(right, 195)}}, {{itemOf(list)}}});
    view->setDataSource(stitcher);
    layout->setCountData(stitcher->countData);
    device.flush();
    // The first group is as tall as its taller component, 3 * 100 = 300 against 200, and the
    // list's 30 rows of 44 follow below it.
    EXPECT_EQ(view->contentSize(), (CGSize{375, 300 + 30 * 44}));
    EXPECT_THAT(view->layoutAttributesForItemAtIndexPath(IndexPath::forItem(1, 1))->frame,
                IsRect({180, 100, 195, 100}));

    view->setContentOffset({0, 250});
    device.flush();
    keepPicture("composite-scrolled");

    // Screen y 20 is content y 270 at this offset: inside the left component's third row, 200 to
    // 300, and past the right one's end at 200.
    EXPECT_THAT(device.colorAt({90, 20}), IsColor(support::green)) << "the left component's last row";
    EXPECT_THAT(device.colorAt({280, 20}), IsColor(UIColor::white())) << "the right one has ended";
    EXPECT_THAT(device.colorAt({200, 100}), IsColor(support::blue));
    // The list's own view shows, in its own coordinates, the part of it that is on screen.
    EXPECT_EQ(list->collectionView->bounds().origin, (CGPoint{0, 0}));
    view->setContentOffset({0, 700});
    device.flush();
    // The offset is now past the list's start, by 700 - 300 = 400.
    EXPECT_EQ(list->collectionView->bounds().origin, (CGPoint{0, 400}));
    // Row 12 spans 528 to 572 in the list, within the visible 400 to 1000, while row 0 ends at 44.
    EXPECT_TRUE(view->cellForItemAtIndexPath(IndexPath::forItem(12, 2)));
    EXPECT_FALSE(view->cellForItemAtIndexPath(IndexPath::forItem(0, 2))) << "only what is visible has a view";
}

} // namespace
} // namespace composite
