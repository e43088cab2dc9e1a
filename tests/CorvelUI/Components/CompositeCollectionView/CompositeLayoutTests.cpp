/*
 * Drives the composite layout and checks what it does to its components, its layout data and the
 * attributes it hands out. A typical test shows groups of components, changes an offset, size or
 * flag, then prepares or invalidates the layout and reads what the component layouts recorded.
 * Those records accumulate, so tests clear them or note their size before the step that matters.
 * Comparing the layout data pointer before and after a step tells whether the data was replaced.
 * Work put off to the main queue can be checked only after the run loop or the device has run.
 */
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UI/Application/UIScreen.h"

#include "CompositeFixture.h"

namespace composite {
namespace {

using support::IsRect;
using testing::ElementsAre;

/// Counts what reaches it.
class WatchedLayout : public CompositeCollectionViewLayout {
public:
    // Counts calls, not effects: an invalidation that the base class goes on to ignore is counted
    // too.
    int invalidations = 0;
    std::vector<bool> batchFlagsWhenPrepared;

    void invalidateLayoutWithContext(const Ref<UICollectionViewLayoutInvalidationContext>& context) override {
        ++invalidations;
        CompositeCollectionViewLayout::invalidateLayoutWithContext(context);
    }
    void prepareForCollectionViewUpdates(const std::vector<UICollectionViewUpdateItem>& items) override {
        // The flag is read before the items are passed on. The cast is to a reference, so a
        // collection view of another class throws std::bad_cast, and the layout must already be
        // attached to its view.
        batchFlagsWhenPrepared.push_back(
            dynamic_cast<CompositeCollectionView&>(*collectionView()).isPerformingBatchUpdates());
        CompositeCollectionViewLayout::prepareForCollectionViewUpdates(items);
    }
};

/// A component of `rows` rows, each `rowHeight` points tall.
Ref<Component> rows(long count, CGFloat rowHeight = 44) {
    const auto component = make<Component>(std::vector<long>{count});
    component->layout->rowHeight = rowHeight;
    return component;
}

TEST(CompositeLayoutCountData, InvalidatesForANewObjectOutsideBatchUpdates) {
    const auto layout = make<WatchedLayout>();
    const auto view = make<CompositeCollectionView>(CGRect{0, 0, 375, 600}, layout);
    const auto data = countDataOf({});
    layout->setCountData(data);
    EXPECT_EQ(layout->invalidations, 1);
    layout->setCountData(data);
    EXPECT_EQ(layout->invalidations, 1) << "the same object again";
    // A new data object would invalidate at any other time. Here it must not, and the check sits
    // inside the block because the end of the updates may do further work on the layout.
    view->performBatchUpdates([&] {
        layout->setCountData(countDataOf({}));
        EXPECT_EQ(layout->invalidations, 1) << "during batch updates";
    });
    EXPECT_THAT(layout->batchFlagsWhenPrepared, ElementsAre(true))
        << "the flag covers the layout's preparation";
    EXPECT_FALSE(view->isPerformingBatchUpdates());
}

class CompositeLayout : public CompositeTest {};

TEST_F(CompositeLayout, PreparesLayoutDataForTheInsetSizeAndKeepsItWhileTheSizeStays) {
    view->setContentInset({20, 0, 50, 0});
    show({{{itemOf(rows(3))}}});
    // The insets take 20 + 50 = 70 points from the height of 600, which leaves 530. Preparing
    // again at that size keeps the object, while one more point of view height gives 531 and a new
    // one.
    const auto first = layout->layoutData();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->collectionViewBoundsSize(), (CGSize{375, 530}));
    EXPECT_EQ(first->displayScale(), UIScreen::main().scale());
    layout->prepareLayout();
    EXPECT_EQ(layout->layoutData(), first);
    view->setFrame({0, 0, 375, 601});
    layout->prepareLayout();
    EXPECT_NE(layout->layoutData(), first);
    EXPECT_EQ(layout->layoutData()->collectionViewBoundsSize(), (CGSize{375, 531}));
    EXPECT_EQ(layout->collectionViewContentSize(), (CGSize{375, 132}));
}

TEST_F(CompositeLayout, ScrollsEachComponentToThePartOfItThatIsShown) {
    const auto above = rows(1, 400), below = rows(50, 44);
    // The two views get opposite settings, so the checks after the preparation notice if the
    // layout leaves both on or both off.
    below->collectionView->_setAutomaticContentOffsetAdjustmentEnabled(true);
    above->collectionView->_setAutomaticContentOffsetAdjustmentEnabled(false);
    view->setContentInset({0, 0, 30, 0});
    show({{{itemOf(above)}}, {{itemOf(below)}}});
    // below starts at 400, so a composite offset of 900 shows it from 900 - 400 = 500. above
    // starts at 0 and gets 900 itself although it is only 400 tall, so the offset is not held back
    // at a component's end. The heights are 600 plus the bottom inset of 30.
    view->setContentOffset({0, 900});
    layout->prepareLayout();
    EXPECT_THAT(below->collectionView->bounds(), IsRect({0, 500, 375, 630}));
    EXPECT_THAT(below->view()->bounds(), IsRect({0, 500, 375, 630}));
    EXPECT_THAT(above->collectionView->bounds(), IsRect({0, 900, 375, 630}));
    EXPECT_EQ(below->collectionView->contentInset(), (UIEdgeInsets{0, 0, 30, 0}));
    EXPECT_TRUE(below->collectionView->_isAutomaticContentOffsetAdjustmentEnabled());
    EXPECT_FALSE(above->collectionView->_isAutomaticContentOffsetAdjustmentEnabled());

    // Now below would get 100 - 400 = -300, which is raised to 0.
    view->setContentOffset({0, 100});
    layout->prepareLayout();
    EXPECT_THAT(below->collectionView->bounds(), IsRect({0, 0, 375, 630})) << "never before its start";
    EXPECT_THAT(above->collectionView->bounds(), IsRect({0, 100, 375, 630}));
}

TEST_F(CompositeLayout, SizesComponentsByTheirWidthAndTheCompositeInsets) {
    view->setFrame({0, 0, 768, 600});
    view->setContentInset({0, 10, 0, 10});
    const auto narrow = rows(2), wide = rows(2);
    // Each collection view is as wide as its component plus the left and right insets: 320 + 20 =
    // 340, and 768 + 20 = 788 for the one without a width of its own.
    show({{{itemOf(narrow, 320)}}, {{itemOf(wide)}}});
    EXPECT_EQ(narrow->collectionView->bounds().size, (CGSize{340, 600}));
    EXPECT_EQ(wide->collectionView->bounds().size, (CGSize{788, 600}));
}

TEST_F(CompositeLayout, MeasuresAComponentAtTheWidthItIsGiven) {
    const auto tiles = rows(2);
    // Rows are now half as tall as the component is wide. At 200 points two rows make 2 * 100 =
    // 200, and the 44 point row below brings the height to 244. Measured at 375 they would give
    // 375 + 44 = 419 instead.
    tiles->layout->rowAspect = 0.5;
    show({{{itemOf(tiles, 200)}}, {{itemOf(rows(1))}}});
    EXPECT_EQ(layout->collectionViewContentSize(), (CGSize{375, 244}));

    // Even when nothing has sized its view yet, it is sized before it is measured.
    tiles->collectionView->setBounds({});
    // Data that was kept would answer with the frame it measured earlier. Dropping it forces the
    // next preparation to measure again, starting from the zero bounds set above.
    layout->setLayoutData(nullptr);
    layout->prepareLayout();
    EXPECT_THAT(layout->layoutData()->contentFrames(itemOf(tiles, 200)).collectionViewLayoutFrame,
                IsRect({0, 0, 200, 200}));
}

TEST_F(CompositeLayout, InvalidatesAComponentThatAsksOnlyOnceAPreparation) {
    const auto component = rows(20);
    component->layout->wantsBoundsInvalidation = true;
    show({{{itemOf(component)}}});
    view->setContentOffset({0, 300});
    // Spoils size and origin by hand so that the next preparation has something to correct. The
    // records are cleared after this line, so nothing it causes is counted.
    component->collectionView->setBounds({0, 0, 100, 100});
    component->layout->boundsContexts.clear();
    component->layout->invalidations.clear();
    layout->prepareLayout();
    // The composite layout takes one context, from the change of size; the view asks its layout itself too.
    ASSERT_EQ(component->collectionView->bounds(), (CGRect{0, 300, 375, 600}));
    // A reference, not a copy, so the size read after the second preparation is the current one.
    const auto& contexts = component->layout->boundsContexts;
    ASSERT_EQ(contexts.size(), 3u);
    // The comparison is by pointer: the very context the component's layout made has to come back
    // to it, and only once.
    EXPECT_EQ(std::ranges::count(component->layout->invalidations, contexts[0]), 1);
    layout->prepareLayout();
    EXPECT_EQ(contexts.size(), 3u) << "nothing changed";
}

TEST_F(CompositeLayout, HandsTheCompositeViewsEditingToEditableComponents) {
    const auto editable = rows(1), fixed = rows(1);
    editable->layout->editable = true;
    show({{{itemOf(fixed), itemOf(editable, 100)}}});
    EXPECT_TRUE(layout->canBeEdited());
    // The argument is not what reaches the component, because the layout hands on the composite
    // view's own editing state. Passing true while the view is not editing gives false, and
    // further down passing false while it is editing gives true.
    layout->setEditing(true);
    EXPECT_THAT(editable->layout->editingGiven, ElementsAre(false)) << "the view is not editing";
    view->setEditing(true);
    editable->layout->editingGiven.clear();
    layout->setEditing(false);
    EXPECT_THAT(editable->layout->editingGiven, ElementsAre(true));
    EXPECT_TRUE(fixed->layout->editingGiven.empty());

    // One editable component is enough to make the whole layout editable, and with that one gone
    // it no longer is.
    editable->layout->editable = false;
    EXPECT_FALSE(layout->canBeEdited());
}

// MARK: Attributes

TEST_F(CompositeLayout, MovesComponentAttributesOntoTheirComponent) {
    // top fills section 0 and ends at 1200, so list has section 1. Its row 3 is centred at 3 * 44
    // + 22 = 154 in its own coordinates and at 1354 in the composite's.
    const auto top = rows(1, 1200), list = rows(4);
    show({{{itemOf(top)}}, {{itemOf(list, 320)}}});
    const auto local = list->layout->layoutAttributesForItemAtIndexPath(IndexPath::forItem(3, 0));
    const auto global = layout->layoutAttributesForItemAtIndexPath(IndexPath::forItem(3, 1));
    ASSERT_TRUE(global);
    EXPECT_EQ(global->center(), (CGPoint{160, 1200 + 154}));
    EXPECT_EQ(global->frame.size, (CGSize{320, 44}));
    // The attributes taken from the component before must keep their place; answering for the
    // composite must not shift that object by 1200.
    EXPECT_EQ(local->center(), (CGPoint{160, 154}));

    // Within the list this is y 50 to 150. Row 0 ends at 44 and is left out, while rows 1 to 3
    // cover 44 to 176 and all touch it.
    const auto found = layout->layoutAttributesForElementsInRect({0, 1250, 375, 100});
    std::vector<IndexPath> paths;
    for (const auto& attributes : found)
        paths.push_back(attributes->indexPath());
    EXPECT_THAT(paths,
                ElementsAre(IndexPath::forItem(1, 1), IndexPath::forItem(2, 1), IndexPath::forItem(3, 1)));
    // A row past the end of its section and a section past the last component both give null, not
    // an error.
    EXPECT_FALSE(layout->layoutAttributesForItemAtIndexPath(IndexPath::forItem(4, 1)));
    EXPECT_FALSE(layout->layoutAttributesForItemAtIndexPath(IndexPath::forItem(0, 2)));
}

TEST_F(CompositeLayout, LeavesOutWhatAComponentPlacesOutsideItsFrame) {
    const auto first = rows(2), second = rows(2);
    second->layout->globalHeaderHeight = 30;
    // The first component is 20 + 2 * 44 = 108 tall, so the second starts at 108 and its header at
    // 78, over the first one's rows. That is outside the second component's frame, which is why a
    // search by rectangle drops it.
    second->layout->headerAbove = true;
    first->layout->globalHeaderHeight = 20;
    show({{{itemOf(first)}}, {{itemOf(second)}}});
    std::vector<std::string> kinds;
    for (const auto& attributes : layout->layoutAttributesForElementsInRect({0, 0, 375, 600}))
        kinds.push_back(attributes->representedElementKind());
    EXPECT_EQ(std::ranges::count(kinds, UICollectionElementKindGlobalHeader), 1)
        << "only the first component's";

    const auto header =
        layout->layoutAttributesForSupplementaryViewOfKind(UICollectionElementKindGlobalHeader, {1});
    ASSERT_TRUE(header);
    EXPECT_THAT(header->frame, IsRect({0, 108 - 30, 375, 30})) << "asked for alone, it is answered";
}

TEST_F(CompositeLayout, AnswersNothingBeforeItHasLayoutData) {
    // This layout has no collection view. Its count data is still an object that can be asked, as
    // the next line does without a null check.
    const auto standalone = decode<CompositeCollectionViewLayout>(NSCoder());
    EXPECT_EQ(standalone->countData()->numberOfSections(), 0);
    EXPECT_TRUE(standalone->layoutAttributesForElementsInRect({0, 0, 100, 100}).empty());
    EXPECT_FALSE(standalone->layoutAttributesForItemAtIndexPath(IndexPath::forItem(0, 0)));
    EXPECT_EQ(standalone->collectionViewContentSize(), CGSize());
    EXPECT_FALSE(standalone->isEditing());
}

TEST_F(CompositeLayout, DeletesTheDecorationViewsThatNoComponentGivesAnyMore) {
    // The first component has section 0 and the second has sections 1 and 2, each with one band,
    // which makes three.
    const auto first = rows(1), second = make<Component>(std::vector<long>{1, 1});
    first->layout->decoratesSections = second->layout->decoratesSections = true;
    show({{{itemOf(first)}}, {{itemOf(second)}}});
    const IndexPath lastBand = IndexPath::forItem(0, 2'000'001);
    EXPECT_EQ(view->_visibleDecorationViewsOfKind(RowsLayout::decorationKind).size(), 3u);

    // The order matters: invalidating takes a snapshot of the bands that exist, and only then does
    // the second component's last section lose its band. The other way round the band would be
    // missing from the snapshot as well, and there would be nothing to report.
    layout->invalidateLayout();
    second->layout->undecorated = {1};
    EXPECT_THAT(layout->indexPathsToDeleteForDecorationViewOfKind("Other kind"), ElementsAre(lastBand));
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(layout->indexPathsToDeleteForDecorationViewOfKind(RowsLayout::decorationKind).empty())
        << "the snapshot lasts until the main queue runs";

    // A second invalidation keeps its own snapshot when the first one's clearing runs.
    first->layout->undecorated = {0};
    bool keptBetween = false;
    // These blocks do not run in the order they are written. The invalidation below the outer
    // block comes first and queues its clearing behind that block. The outer block then queues the
    // check and invalidates again, so what follows is first clearing, check, second clearing. The
    // check thus sees the second snapshot right after the first clearing, which must have left it
    // alone.
    DispatchQueue::main().async([&] {
        DispatchQueue::main().async([&] {
            keptBetween =
                !layout->indexPathsToDeleteForDecorationViewOfKind(RowsLayout::decorationKind).empty();
        });
        layout->invalidateLayout();
    });
    layout->invalidateLayout();
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(keptBetween);
    EXPECT_TRUE(layout->indexPathsToDeleteForDecorationViewOfKind(RowsLayout::decorationKind).empty());

    // The views really go once an update asks.
    view->performBatchUpdates([] {});
    device.settle();
    // By now the first component's band and the second one's last are gone, so the second
    // component's section 0 has the one that stays.
    EXPECT_EQ(view->_visibleDecorationViewsOfKind(RowsLayout::decorationKind).size(), 1u);
}

// A type of its own lets dynamic_cast tell which component made a view.
class Mark : public UICollectionReusableView {};

TEST_F(CompositeLayout, ReusesEachComponentsOwnDecorationViews) {
    // Twenty sections of one 44 point row make each component 880 points tall, so plain ends and
    // marked begins at 20 * 44.
    const auto plain = make<Component>(std::vector<long>(20, 1)),
               marked = make<Component>(std::vector<long>(20, 1));
    plain->layout->decoratesSections = marked->layout->decoratesSections = true;
    marked->layout->makeDecorationView = [] { return make<Mark>(); };
    show({{{itemOf(plain)}}, {{itemOf(marked)}}});
    // Each trip scrolls down and back across the border at 880, so views of both components leave
    // the screen and are needed again. Without reuse the number made would grow with every trip
    // and pass the limit of 20.
    for (int trip = 0; trip < 3; ++trip)
        for (const CGFloat offset : {500, 1000, 1500, 1000, 500, 0}) {
            view->setContentOffset({0, offset});
            device.flush();
            for (const auto& mark : view->_visibleDecorationViewsOfKind(RowsLayout::decorationKind)) {
                const bool isMarked = dynamic_cast<Mark*>(mark.get()) != nullptr;
                EXPECT_EQ(isMarked, mark->frame().minY() >= 20 * 44) << "a view of the other component's";
            }
        }
    // About a screenful each, made once and then reused.
    EXPECT_LE(plain->layout->decorationViewsMade, 20);
    EXPECT_LE(marked->layout->decorationViewsMade, 20);
}

TEST_F(CompositeLayout, KeepsTheItemsOfTheLastUpdate) {
    show({{{itemOf(rows(2))}}});
    const std::vector<UICollectionViewUpdateItem> items{
        {UICollectionUpdateAction::insert, std::nullopt, IndexPath{0}}};
    layout->prepareForCollectionViewUpdates(items);
    EXPECT_EQ(layout->currentCollectionViewUpdates(), items);
    // Each call replaces the list, so an empty update leaves nothing of the insertion behind.
    layout->prepareForCollectionViewUpdates({});
    EXPECT_TRUE(layout->currentCollectionViewUpdates().empty());
}

// MARK: Invalidation

TEST_F(CompositeLayout, IgnoresAContextOfAnotherClass) {
    const auto component = rows(2);
    show({{{itemOf(component)}}});
    const auto data = layout->layoutData();
    // Showing the component may have left records already, so only the difference counts. The
    // plain context must have no effect at all: the component hears nothing, the data object stays
    // and the view is not marked for layout.
    const auto before = component->layout->invalidations.size();
    layout->invalidateLayoutWithContext(make<UICollectionViewLayoutInvalidationContext>());
    EXPECT_EQ(component->layout->invalidations.size(), before);
    EXPECT_EQ(layout->layoutData(), data);
    EXPECT_FALSE(view->needsLayout());
}

TEST_F(CompositeLayout, PassesItsOwnInvalidationToEveryComponentWithItsFlags) {
    const auto a = rows(1), b = rows(1), c = rows(1);
    show({{{itemOf(a)}}, {{itemOf(b), itemOf(c, 10)}}});
    for (const auto& component : {a, b, c})
        component->layout->invalidations.clear();
    const auto data = layout->layoutData();

    bool invalidatingMeanwhile = false;
    // Looks at the flag from inside b's invalidation, because it is down again by the time
    // invalidateLayout returns.
    b->layout->whenInvalidated = [&] { invalidatingMeanwhile = layout->isInvalidatingLayout(); };
    layout->invalidateLayout();
    EXPECT_TRUE(invalidatingMeanwhile);
    EXPECT_FALSE(layout->isInvalidatingLayout());
    EXPECT_NE(layout->layoutData(), data);
    for (const auto& component : {a, b, c}) {
        ASSERT_EQ(component->layout->invalidations.size(), 1u);
        EXPECT_TRUE(component->layout->invalidations[0]->invalidateEverything());
    }

    // This context names no component and sets a single flag. It still goes to all three, and each
    // gets that flag alone, without being told that everything is invalid.
    const auto counts = layout->makeInvalidationContext();
    counts->_setInvalidateDataSourceCounts(true);
    layout->invalidateLayoutWithContext(counts);
    for (const auto& component : {a, b, c}) {
        ASSERT_EQ(component->layout->invalidations.size(), 2u);
        EXPECT_FALSE(component->layout->invalidations[1]->invalidateEverything());
        EXPECT_TRUE(component->layout->invalidations[1]->invalidateDataSourceCounts());
    }

    // One that a component started has reached its layout already.
    const auto fromComponent = make<CompositeCollectionViewLayout::InvalidationContext>();
    fromComponent->setSourceComponentItem(itemOf(a));
    const auto before = layout->layoutData();
    // a stays at 2 records, since handing the context back would invalidate it twice for one
    // change. The layout data is replaced and the view marked all the same, as a change in one
    // component can move the others.
    layout->invalidateLayoutWithContext(fromComponent);
    EXPECT_EQ(a->layout->invalidations.size(), 2u);
    EXPECT_NE(layout->layoutData(), before);
    EXPECT_TRUE(view->needsLayout());
}

TEST_F(CompositeLayout, InvalidatesNamedComponentsWithTheirOwnContextsAndCarriesThemUp) {
    const auto a = rows(3), b = make<Component>(std::vector<long>{1, 2});
    show({{{itemOf(a)}}, {{itemOf(b)}}});
    const auto own = b->layout->makeInvalidationContext();
    own->_setInvalidateDataSourceCounts(true);
    // Section 1 is b's own numbering. In the composite a's single section comes first, so the same
    // row lies in section 2, and a path copied upwards unchanged would name the wrong element.
    own->invalidateItemsAtIndexPaths({IndexPath::forItem(1, 1)});
    const auto context = make<CompositeCollectionViewLayout::InvalidationContext>();
    context->setComponentInvalidationReferences({{itemOf(b), own}});
    a->layout->invalidations.clear();
    layout->invalidateLayoutWithContext(context);
    EXPECT_TRUE(a->layout->invalidations.empty());
    EXPECT_EQ(b->layout->invalidations.back(), own);
    EXPECT_TRUE(context->invalidateDataSourceCounts()) << "the flags come up";
    EXPECT_TRUE(context->invalidatedItemIndexPaths().empty()) << "but not the component's own elements";
}

TEST_F(CompositeLayout, DecidesOnABoundsChangeByWidthAndByWhatComesIntoView) {
    const auto top = rows(5), middle = rows(5), bottom = rows(5);
    show({{{itemOf(top)}}, {{itemOf(middle)}}, {{itemOf(bottom)}}});
    // 2^-22 is about 0.00000024 of a point. Floats near 375 lie 2^-15 apart, so the widths have to
    // be compared as doubles for this to count as a change.
    EXPECT_TRUE(layout->shouldInvalidateLayoutForBoundsChange({0, 0, 375 + 0x1p-22, 600}));
    // The components start at 0, 220 and 440, all in view both before and after a scroll of 10
    // points. Nothing new appears, so the answer rests on what the component layouts say.
    EXPECT_FALSE(layout->shouldInvalidateLayoutForBoundsChange({0, 10, 375, 600}));
    EXPECT_FALSE(bottom->layout->boundsQuestions.empty()) << "a component in view both times is asked";

    // The bottom component starts at 440, below a view 400 points tall.
    view->setFrame({0, 0, 375, 400});
    device.flush();
    bottom->layout->boundsQuestions.clear();
    // The new bounds reach from 100 to 500 and so past 440, where the bottom component starts.
    EXPECT_TRUE(layout->shouldInvalidateLayoutForBoundsChange({0, 100, 375, 400}));
    EXPECT_TRUE(bottom->layout->boundsQuestions.empty()) << "coming into view is reason enough";
}

TEST_F(CompositeLayout, GivesEveryComponentItsBoundsContext) {
    const auto near = rows(2), far = rows(2);
    // Forty rows of 44 points lie between, so far starts at 88 + 1760 = 1848, well below bounds
    // that end at 700. It is given a context nevertheless.
    show({{{itemOf(near)}}, {{itemOf(rows(40))}}, {{itemOf(far)}}});
    far->layout->boundsQuestions.clear();
    const auto context = std::dynamic_pointer_cast<CompositeCollectionViewLayout::InvalidationContext>(
        layout->invalidationContextForBoundsChange({0, 0, 375, 700}));
    ASSERT_TRUE(context);
    ASSERT_EQ(context->componentInvalidationReferences().size(), 3u);
    EXPECT_EQ(context->componentInvalidationReferences()[0].componentItem, itemOf(near));
    EXPECT_EQ(context->componentInvalidationReferences()[0].invalidationContext,
              near->layout->boundsContexts.back());
    EXPECT_EQ(context->componentInvalidationReferences()[2].componentItem, itemOf(far));
    EXPECT_TRUE(far->layout->boundsQuestions.empty()) << "asked for a context, not whether to invalidate";
    // A layout with no view and no components has nobody to ask and answers false.
    EXPECT_FALSE(
        make<CompositeCollectionViewLayout>()->shouldInvalidateLayoutForBoundsChange({0, 0, 10, 10}));
}

} // namespace
} // namespace composite
