/*
 * Exercises the collection view on a simulated screen: reuse of cells, batch updates, selection,
 * scrolling, prefetching and the talk between view and layout. The tests change the model, tell
 * the view, and then run a layout pass with `flush` or move the clock with `advance`. Much of what
 * they check lies between these steps, since the view answers to new index paths at once but makes
 * cells only in the next pass. The later tests bring layouts of their own, which log calls or
 * place elements by simple rules so that the expected numbers can be worked out by hand.
 */
#include "Table.h"

using namespace collections;
using namespace support;
using testing::ElementsAre;

namespace {

class CollectionViewReuse : public TableTest {};

TEST_F(CollectionViewReuse, MakesViewsOnlyForWhatIsVisibleAndReusesThoseThatLeave) {
    show({1000});
    // 600 points of 44-point rows: 14 rows, the last one in part.
    EXPECT_EQ(visibleItems().size(), 14u);
    EXPECT_EQ(visibleItems().front(), row(0));
    // Counted before the scroll, so that the requests it causes can be told from those of the
    // first layout.
    const int made = model->cellRequests;
    const auto first = cell(0);

    // 4400 points put row 100 exactly at the top, so again 14 rows are visible, and none of them
    // was visible before.
    table->setContentOffset({0, 44 * 100});
    device.flush();
    EXPECT_EQ(visibleItems().front(), row(100));
    EXPECT_EQ(visibleItems().size(), 14u);
    EXPECT_EQ(title(100), "0.100");
    EXPECT_EQ(cell(0), nullptr);
    // Every row was asked for again, but through views that had left: no new ones were made.
    EXPECT_EQ(model->cellRequests, made + 14);
    EXPECT_EQ(table->subviews().size(), 14u);
    // The cell that showed row 0 has a path again, so it is among the reused ones and not lying
    // idle.
    EXPECT_TRUE(table->indexPathForCell(*first));
}

TEST_F(CollectionViewReuse, AHeaderThatLeavesStaysHiddenInTheViewUntilItIsReused) {
    // With no floating kinds the header scrolls away with its content instead of staying pinned to
    // the top.
    layout->_setFloatingElementKinds({});
    model->headerHeights = {{0, 300}};
    show({100});
    const auto shown = table->supplementaryViewForElementKind(UICollectionElementKindSectionHeader, row(0));
    ASSERT_TRUE(shown);
    // A view inside the header, there to tell whether its contents ever leave the window.
    const Ref<UIView> inside = make<UIView>();
    shown->addSubview(inside);
    device.flush();
    ASSERT_TRUE(inside->window());

    table->setContentOffset({0, 2000});
    device.flush();
    // The lookup by path no longer finds the header, although it is still a subview. Being in the
    // view and being shown for a path are kept apart.
    EXPECT_FALSE(table->supplementaryViewForElementKind(UICollectionElementKindSectionHeader, row(0)));
    EXPECT_EQ(shown->superview(), table.get());
    EXPECT_TRUE(shown->isHidden());
    EXPECT_TRUE(inside->window()) << "what the header holds stays in the window";

    table->setContentOffset({0, 0});
    device.flush();
    // The same object comes back, so the header waited for reuse and was not made again.
    EXPECT_EQ(table->supplementaryViewForElementKind(UICollectionElementKindSectionHeader, row(0)), shown);
    EXPECT_FALSE(shown->isHidden());
}

TEST_F(CollectionViewReuse, AnIdentifierThatIsNotRegisteredStopsWithItsName) {
    EXPECT_DEATH(table->dequeueReusableCellWithReuseIdentifier("Missing", row(0)), "identifier \"Missing\"");
    // Registering null under a known name takes the registration away, after which the name fails
    // like one that was never known.
    table->registerClassForCellWithReuseIdentifier(nullptr, "Row");
    EXPECT_DEATH(table->dequeueReusableCellWithReuseIdentifier("Row", row(0)), "identifier \"Row\"");
}

class CollectionViewCounts : public TableTest {};

TEST_F(CollectionViewCounts, AHiddenViewAsksForNothingYetTakesUpdatesAndCompletesLater) {
    // Hidden before the first layout, so no count and no cell has been asked for when the update
    // arrives.
    table->setHidden(true);
    show({3});
    EXPECT_EQ(model->countRequests, 0);
    EXPECT_EQ(model->cellRequests, 0);

    int completions = 0;
    model->sections[0].push_back("new");
    table->performBatchUpdates([&] { table->insertItemsAtIndexPaths({row(3)}); },
                               [&](bool) { ++completions; });
    // The completion does not run inside the call, even with nothing to animate; it waits for the
    // next pass.
    EXPECT_EQ(completions, 0);
    device.flush();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(model->cellRequests, 0);
    // Three rows and the inserted one. The count is right although no cell was ever made.
    EXPECT_EQ(table->numberOfItemsInSection(0), 4);
}

class CollectionViewBatchUpdates : public TableTest {
protected:
    // Each test of this group starts with one section of four rows, titled "0.0" to "0.3".
    CollectionViewBatchUpdates() { show({4}); }
};

TEST_F(CollectionViewBatchUpdates, UseOldPathsForDeletionsAndNewOnesForInsertionsAndMoveTheCellsAlong) {
    const auto a = cell(0), b = cell(1), c = cell(2), d = cell(3);
    const int made = model->cellRequests;
    int completions = 0;
    long countInside = -1;
    // A B C D becomes X A D C: B deleted at its old place, X inserted at its new one, C moved.
    table->performBatchUpdates(
        [&] {
            // The model changes inside the block, so that the view can take the old counts before
            // it and the new ones after it.
            model->sections[0] = {"X", "0.0", "0.3", "0.2"};
            table->deleteItemsAtIndexPaths({row(1)});
            table->insertItemsAtIndexPaths({row(0)});
            table->moveItemAtIndexPath(row(2), row(3));
            // Four before and four after: one row goes and one comes.
            countInside = table->numberOfItemsInSection(0);
        },
        [&](bool finished) {
            ++completions;
            EXPECT_TRUE(finished);
        });
    EXPECT_EQ(countInside, 4);
    EXPECT_EQ(table->_viewAnimationsForCurrentUpdate()->size(), 4u);
    // No cell is made inside the call; those on screen already answer to their new paths.
    EXPECT_EQ(model->cellRequests, made);
    EXPECT_EQ(cell(1), a);
    EXPECT_EQ(cell(2), d);
    EXPECT_EQ(cell(3), c);
    // X has no cell yet, as its path is new. The layout pass below asks for that one cell and for
    // no other.
    EXPECT_EQ(cell(0), nullptr);

    device.flush();
    EXPECT_EQ(title(0), "X");
    EXPECT_EQ(model->cellRequests, made + 1);
    // Animated: the moved cell is on its way, and the completion waits for the end.
    device.advance(UICollectionView::updateAnimationDuration / 2);
    // Positions are centres: C travels from 44 * 2.5 = 110 to 44 * 3.5 = 154, and halfway through
    // it must lie strictly between the two.
    EXPECT_GT(c->layer().presentation().position.y, 44 * 2.5);
    EXPECT_LT(c->layer().presentation().position.y, 44 * 3.5);
    EXPECT_EQ(completions, 0);
    // The deleted row fades out where it was, and leaves once it has.
    EXPECT_EQ(b->superview(), table.get());
    EXPECT_GT(b->layer().presentation().opacity, 0.2);
    EXPECT_LT(b->layer().presentation().opacity, 0.8);
    // One and a half durations in all, enough for the fade and the move to end and for the
    // completion to run.
    device.advance(UICollectionView::updateAnimationDuration);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(b->superview(), nullptr);
    EXPECT_FALSE(table->_viewAnimationsForCurrentUpdate());
    EXPECT_THAT(c->frame(), IsRect({0, 44 * 3, 375, 44}));
}

TEST_F(CollectionViewBatchUpdates, NestedBatchesApplyOnceAndEachCompletionRunsOnce) {
    std::vector<std::string> completed;
    table->performBatchUpdates(
        [&] {
            model->sections[0].erase(model->sections[0].begin());
            table->deleteItemsAtIndexPaths({row(0)});
            table->performBatchUpdates(
                [&] {
                    model->sections.push_back({"1.0"});
                    table->insertSections({1});
                    // The inner batch is not applied when its block runs, so the view still counts
                    // the one old section although the model has two.
                    EXPECT_EQ(table->numberOfSections(), 1);
                },
                [&](bool) { completed.push_back("inner"); });
            // The inner call has returned by now, but its completion waits until the outer batch
            // is applied.
            EXPECT_TRUE(completed.empty());
        },
        [&](bool) { completed.push_back("outer"); });
    device.advance(1);
    // Both run after the shared update, the inner one first.
    EXPECT_THAT(completed, ElementsAre("inner", "outer"));
    EXPECT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(title(0), "0.1");
    EXPECT_EQ(title(0, 1), "1.0");
}

TEST_F(CollectionViewBatchUpdates, SectionChangesRenumberTheSectionsThatStay) {
    Model::withRows(*model, {4, 2, 3});
    table->reloadData();
    device.flush();
    // Kept as an object, to see whether the same cell is still in use after the sections are
    // renumbered.
    const auto lastSectionFirstRow = cell(0, 2);
    // The middle section goes, a new one comes first, and the old first section is reloaded.
    table->performBatchUpdates([&] {
        // Deletions and reloads name old sections, insertions new ones. Old 1 goes, new 0 comes,
        // old 0 is read again as new 1, and old 2 stays at 2 because one section before it left
        // and one came.
        model->sections = {{"new"}, {"a", "b", "c", "d"}, {"2.0", "2.1", "2.2"}};
        table->deleteSections({1});
        table->insertSections({0});
        table->reloadSections({0});
    });
    EXPECT_EQ(cell(0, 2), lastSectionFirstRow);
    // A reloaded section gives up its cells at once and gets new ones in the next layout pass.
    EXPECT_EQ(cell(0, 1), nullptr);
    device.advance(1);
    EXPECT_EQ(title(0, 0), "new");
    EXPECT_EQ(title(3, 1), "d");
}

TEST_F(CollectionViewBatchUpdates, AnInconsistentBatchIsAProgrammerErrorThatSaysWhatDoesNotAddUp) {
    // The model gains two rows while one insertion is announced: 4 + 1 = 5 are due and 6 are
    // found. A death test runs its statement in a child process, so here the model still has four
    // rows for the next check.
    EXPECT_DEATH(table->performBatchUpdates([&] {
        model->sections[0].push_back("unannounced");
        table->insertItemsAtIndexPaths({row(0)});
        model->sections[0].insert(model->sections[0].begin(), "new");
    }),
                 "section 0 has 6 items after the update, but must have 5: it had 4");
    EXPECT_DEATH(table->deleteItemsAtIndexPaths({row(7)}), "deletes the item at 0.7, which did not exist");
}

class CollectionViewSelection : public TableTest {
protected:
    // Twenty rows of 44 points make 880, more than the 600 on screen, so there is room to scroll.
    CollectionViewSelection() { show({20}); }
};

TEST_F(CollectionViewSelection, ATapSelectsAndTellsTheDelegateButCodeDoesNot) {
    // The table begins 100 points down the screen. Row 2 covers 88 to 132 inside it, and 108 falls
    // in that range.
    device.tap({100, 100 + 44 * 2 + 20});
    EXPECT_THAT(model->selections, ElementsAre(row(2)));
    EXPECT_TRUE(cell(2)->isSelected());
    // The selection background shows behind the row.
    EXPECT_THAT(device.colorAt({300, 100 + 44 * 2 + 20}), IsColor(UIColor::withHex(0xd1d1d6)));

    // Selecting from code replaces the old selection and reports neither the new row nor the one
    // it deselects.
    table->selectItemAtIndexPath(row(5), false, UICollectionViewScrollPosition::none);
    EXPECT_THAT(model->selections, ElementsAre(row(2)));
    EXPECT_THAT(model->deselections, ElementsAre());
    EXPECT_FALSE(cell(2)->isSelected());
    EXPECT_THAT(table->indexPathsForSelectedItems(), ElementsAre(row(5)));

    // The selection follows its item through an update.
    table->performBatchUpdates([&] {
        model->sections[0].insert(model->sections[0].begin(), "new");
        table->insertItemsAtIndexPaths({row(0)});
    });
    // The row inserted at the front moves the selected item from 5 to 6, and its selection moves
    // with it.
    EXPECT_THAT(table->indexPathsForSelectedItems(), ElementsAre(row(6)));
}

TEST_F(CollectionViewSelection, ADragScrollsWithoutSelecting) {
    device.drag({100, 500}, {100, 300}, 0.2);
    EXPECT_THAT(model->selections, ElementsAre());
    // A lower bound only: how far the content goes also depends on how the drag begins and ends.
    EXPECT_GT(table->contentOffset().y, 150);
    // The touch lands on a row before it turns into a scroll, and that row must not stay
    // highlighted.
    for (const auto& visible : table->visibleCells())
        EXPECT_FALSE(visible->isHighlighted());
}

TEST_F(CollectionViewSelection, ScrollingToAnItemPutsItWhereAsked) {
    table->scrollToItemAtIndexPath(row(10), UICollectionViewScrollPosition::centeredVertically, false);
    device.flush();
    // Row 10 has its middle at 462, so an offset of 162 brings it to 300, half the height of the
    // view.
    EXPECT_NEAR(cell(10)->frame().midY() - table->contentOffset().y, 300, 0.01);
    // Row 19 begins at 836, but the content of 880 points allows an offset of no more than 280.
    table->scrollToItemAtIndexPath(row(19), UICollectionViewScrollPosition::top, false);
    EXPECT_NEAR(table->contentOffset().y, 20 * 44 - 600, 0.01); // as far as the content goes
}

class CollectionViewPrefetching : public TableTest {};

TEST_F(CollectionViewPrefetching, AsksForTheRowsAboutToBeSeenAndCancelsThoseLeftBehind) {
    show({200});
    // Set after the first layout, so rows 0 to 13 are already on screen when prefetching starts.
    table->setPrefetchDataSource(model);
    device.flush();
    EXPECT_FALSE(model->prefetches.empty());
    // The first row past the visible ones; asking again for a row that has its cell would be
    // wasted work.
    EXPECT_EQ(*std::ranges::min_element(model->prefetches), row(14));
    for (const auto& path : model->prefetches)
        EXPECT_EQ(table->cellForItemAtIndexPath(path), nullptr);
    EXPECT_THAT(model->cancelledPrefetches, ElementsAre());

    // A jump leaves the prefetched rows behind without showing them.
    table->setContentOffset({0, 44 * 80});
    // Rows 80 to 93 are now visible. Row 14 was passed over without being shown, so its request is
    // cancelled, and rows beyond 93 are asked for in its place.
    device.flush();
    EXPECT_THAT(model->cancelledPrefetches, testing::Contains(row(14)));
    EXPECT_THAT(model->prefetches, testing::Contains(row(95)));
}

/// A layout that keeps a log of how it is used, places 100-point items, and has a context class of its own.
class Context : public UICollectionViewLayoutInvalidationContext {};

// Carries one value beyond the standard attributes, to show whether it survives on the way to a
// view.
class Attributes : public UICollectionViewLayoutAttributes {
public:
    int tint = 0;
    // `copyInto` fills in what the base class knows, so the extra value has to be copied by hand.
    // Without this override a copy would lose both the class and the tint.
    Ref<UICollectionViewLayoutAttributes> copy() const override {
        auto copy = make<Attributes>();
        copyInto(*copy);
        copy->tint = tint;
        return copy;
    }
};

class LoggingLayout : public UICollectionViewLayout {
public:
    std::vector<std::string> log;
    // How many of the next queries for elements invalidate the layout while they are being
    // answered.
    int invalidationsDuringQueries = 0;
    int contextsMade = 0;
    // The bounds the view still had when it asked about new ones, kept to show that the question
    // comes before the change.
    CGRect boundsSeenWhenAsked;

    Ref<UICollectionViewLayoutInvalidationContext> makeInvalidationContext() const override {
        ++const_cast<LoggingLayout*>(this)->contextsMade;
        return make<Context>();
    }
    void invalidateLayoutWithContext(const Ref<UICollectionViewLayoutInvalidationContext>& context) override {
        // A context of another class would mean that the view made one itself instead of asking
        // the layout for it.
        log.push_back(dynamic_cast<Context*>(context.get()) ? "invalidate" : "foreign context");
        // The base class does the actual invalidating; without this call the layout would only be
        // logged and not prepared again.
        UICollectionViewLayout::invalidateLayoutWithContext(context);
    }
    bool shouldInvalidateLayoutForBoundsChange(CGRect newBounds) override {
        boundsSeenWhenAsked = collectionView()->bounds();
        // A change of size invalidates, mere scrolling does not, so scrolling leaves no entries in
        // the log.
        return newBounds.size != collectionView()->bounds().size;
    }
    void prepareLayout() override { log.push_back("prepare"); }
    CGSize collectionViewContentSize() const override { return {375, 100.0 * count()}; }
    std::vector<Ref<UICollectionViewLayoutAttributes>>
    layoutAttributesForElementsInRect(CGRect rect) override {
        // Set to 3, the first three queries invalidate and the fourth is answered in peace. Going
        // below zero afterwards does no harm.
        if (invalidationsDuringQueries-- > 0)
            invalidateLayout();
        std::vector<Ref<UICollectionViewLayoutAttributes>> found;
        // For a rectangle from 0 to 500, items 0 to 4 are found; item 5 begins at 500 and only
        // touches the edge.
        for (long item = 0; item < count(); ++item)
            if (CGRect{0, 100.0 * item, 375, 100}.intersects(rect))
                found.push_back(layoutAttributesForItemAtIndexPath(IndexPath::forItem(item, 0)));
        auto decoration = make<Attributes>();
        decoration->setElement(UICollectionElementCategory::decorationView, "Stripe",
                               IndexPath{2'000'000, 0, 7});
        // Placed at the top of whatever rectangle is asked for, so each query brings the
        // decoration back.
        decoration->frame = {0, rect.minY(), 10, 10};
        decoration->tint = 5;
        found.push_back(decoration);
        return found;
    }
    Ref<UICollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(const IndexPath& path) override {
        auto attributes = make<Attributes>();
        attributes->setElement(UICollectionElementCategory::cell, {}, path);
        attributes->frame = {0, 100.0 * path.item(), 375, 100};
        // Different for each item, so a cell that was given another item's attributes can be told
        // apart.
        attributes->tint = static_cast<int>(path.item());
        return attributes;
    }

private:
    // Zero while the layout belongs to no view, so its size can be asked for without one.
    long count() const { return collectionView() ? collectionView()->numberOfItemsInSection(0) : 0; }
};

class Stripe : public UICollectionReusableView {
public:
    // Stays at -1 until attributes arrive. The cast to a reference throws when they are not of the
    // layout's own class, so a lost subclass cannot pass unnoticed.
    int tint = -1;
    void applyLayoutAttributes(const UICollectionViewLayoutAttributes& attributes) override {
        tint = dynamic_cast<const Attributes&>(attributes).tint;
    }
};

class CollectionViewLayouts : public ScreenTest {
protected:
    CollectionViewLayouts() {
        // The decoration and the cell are registered before the view joins the screen, since the
        // first layout pass already asks for both.
        layout->registerClassForDecorationViewOfKind([] { return make<Stripe>(); }, "Stripe");
        view->registerCell<TitleCell>("Row");
        Model::withRows(*model, {10});
        view->setDataSource(model);
        root->addSubview(view);
    }

    // Declared before the view, which takes it at construction; members are initialized in the
    // order they are declared.
    const Ref<LoggingLayout> layout = make<LoggingLayout>();
    const Ref<UICollectionView> view = make<UICollectionView>(CGRect{0, 0, 375, 500}, layout);
    const Ref<Model> model = make<Model>();
};

TEST_F(CollectionViewLayouts, EveryContextComesFromTheLayoutAndBoundsAreAskedAboutBeforeTheyChange) {
    device.flush();
    // Drops what the first layout logged, so that the entries below come from the three changes
    // alone.
    layout->log.clear();
    const int made = layout->contextsMade;
    view->reloadData();
    view->performBatchUpdates([&] {
        model->sections[0].push_back("new");
        view->insertItemsAtIndexPaths({IndexPath::forItem(10, 0)});
    });
    const CGRect before = view->bounds();
    // Lower by 100 points. The change of size is the third cause to invalidate, after the reload
    // and the batch update.
    view->setFrame({0, 0, 375, 400});
    EXPECT_EQ(layout->boundsSeenWhenAsked, before);
    // One entry for each change and no "prepare" among them: preparing waits for the layout pass.
    EXPECT_THAT(layout->log, ElementsAre("invalidate", "invalidate", "invalidate"));
    EXPECT_EQ(layout->contextsMade, made + 3);
    device.flush();
    EXPECT_THAT(layout->log.back(), "prepare");
}

TEST_F(CollectionViewLayouts, ALayoutThatInvalidatesItselfWhileAskedSettles) {
    layout->invalidationsDuringQueries = 3;
    device.flush();
    // 500 points hold five items of 100, and being invalidated on the way neither loses nor
    // doubles one.
    EXPECT_EQ(view->indexPathsForVisibleItems().size(), 5u);
    // Three queries are cut short by an invalidation, each after a "prepare" of its own, and the
    // fourth goes through.
    EXPECT_EQ(std::ranges::count(layout->log, "prepare"), 4);
}

TEST_F(CollectionViewLayouts, AttributesReachViewsAsCopiesOfTheirOwnClass) {
    device.flush();
    const auto cell =
        std::static_pointer_cast<TitleCell>(view->cellForItemAtIndexPath(IndexPath::forItem(3, 0)));
    EXPECT_THAT(cell->appliedClasses, testing::Each(testing::StrEq("Attributes")));
    // The tint equals the item's number, so 3 shows that these attributes were made for this very
    // cell.
    EXPECT_EQ(dynamic_cast<Attributes&>(*cell->_layoutAttributes()).tint, 3);
    // A decoration far beyond any section of the data.
    const auto stripes = view->_visibleDecorationViewsOfKind("Stripe");
    ASSERT_EQ(stripes.size(), 1u);
    EXPECT_EQ(std::static_pointer_cast<Stripe>(stripes[0])->tint, 5);
    // A path of three parts with a section that the data does not have: decorations are the
    // layout's own affair and are not checked against the model.
    EXPECT_EQ(stripes[0]->_layoutAttributes()->indexPath(), (IndexPath{2'000'000, 0, 7}));
}

/// A band at the top of every row, in one of two classes by the row's parity, kept apart by identifier.
class BandsLayout : public LoggingLayout {
public:
    class Even : public UICollectionReusableView {};
    class Odd : public UICollectionReusableView {};
    // Counts the views really made; those that are reused do not come through here.
    int made = 0;

    std::vector<Ref<UICollectionViewLayoutAttributes>>
    layoutAttributesForElementsInRect(CGRect rect) override {
        std::vector<Ref<UICollectionViewLayoutAttributes>> found;
        for (long item = 0; item < collectionView()->numberOfItemsInSection(0); ++item)
            if (CGRect{0, 100.0 * item, 375, 10}.intersects(rect)) {
                auto band =
                    UICollectionViewLayoutAttributes::forDecorationView("Band", IndexPath::forItem(item, 0));
                band->frame = {0, 100.0 * item, 375, 10};
                found.push_back(band);
            }
        return found;
    }
    Ref<UICollectionReusableView>
    _decorationViewForLayoutAttributes(const UICollectionViewLayoutAttributes& attributes) override {
        // Parity follows from the item alone, so the same item gets the same class each time it
        // comes into view.
        const bool even = attributes.indexPath().item() % 2 == 0;
        // Both sorts share the kind "Band", so the identifier is what keeps an even band from
        // being handed out for an odd row. The block runs only when no view of that identifier is
        // waiting.
        return collectionView()->_dequeueReusableDecorationView("Band", even ? "even" : "odd",
                                                                [&]() -> Ref<UICollectionReusableView> {
                                                                    ++made;
                                                                    if (even)
                                                                        return make<Even>();
                                                                    return make<Odd>();
                                                                });
    }
};

TEST_F(CollectionViewLayouts, DecorationViewsOfOneKindAreReusedApartByIdentifier) {
    const auto bands = make<BandsLayout>();
    view->setCollectionViewLayout(bands);
    Model::withRows(*model, {40});
    view->reloadData();
    // The stops show items 0 to 4, 15 to 19 and 30 to 34, so even and odd bands change between
    // three and two. Going back and forth makes waiting views of both sorts useful.
    for (const CGFloat offset : {0, 1500, 3000, 1500, 0, 3000}) {
        view->setContentOffset({0, offset});
        device.flush();
        for (const auto& band : view->_visibleDecorationViewsOfKind("Band")) {
            const bool even = band->_layoutAttributes()->indexPath().item() % 2 == 0;
            EXPECT_EQ(dynamic_cast<BandsLayout::Even*>(band.get()) != nullptr, even);
            EXPECT_EQ(band->reuseIdentifier(), even ? "even" : "odd");
        }
    }
    // Six stops with five bands each would need 30 views if none were reused.
    EXPECT_LE(bands->made, 14) << "a screenful, then reused";
}

/// One row of 100-point tiles, the first at the right end when the view runs from right to left.
class TilesLayout : public LoggingLayout {
public:
    // Whether a view running from right to left is asked to open at the right end; the tests try
    // both answers.
    bool beginsAtRightEnd = true;

    CGSize collectionViewContentSize() const override { return {100.0 * count(), 100}; }
    std::vector<Ref<UICollectionViewLayoutAttributes>>
    layoutAttributesForElementsInRect(CGRect rect) override {
        std::vector<Ref<UICollectionViewLayoutAttributes>> found;
        for (long item = 0; item < count(); ++item)
            if (auto attributes = layoutAttributesForItemAtIndexPath(IndexPath::forItem(item, 0));
                attributes->frame.intersects(rect))
                found.push_back(attributes);
        return found;
    }
    Ref<UICollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(const IndexPath& path) override {
        auto attributes = UICollectionViewLayoutAttributes::forCell(path);
        // Reversed, item 0 of ten goes to place 9 and so to x = 900, and item 9 to x = 0.
        const long place =
            collectionView()->_shouldReverseLayoutDirection() ? count() - 1 - path.item() : path.item();
        attributes->frame = {100.0 * static_cast<CGFloat>(place), 0, 100, 100};
        return attributes;
    }
    bool _shouldScrollToContentBeginningInRightToLeft() const override { return beginsAtRightEnd; }

private:
    // Written again here because the one in the base class is private.
    long count() const { return collectionView() ? collectionView()->numberOfItemsInSection(0) : 0; }
};

TEST_F(CollectionViewLayouts, FromRightToLeftTheContentOpensAtItsBeginningWhenTheLayoutAsks) {
    // One setting of direction, layout, content and insets, with the horizontal offset it must
    // open at.
    struct Case {
        bool rightToLeft, beginsAtRightEnd;
        long tiles;
        CGFloat width, sideInset, opening;
    };
    // Ten tiles are 1000 points wide, so the right end of a 375-point view is at 1000 - 375 = 625.
    // In the last case three tiles just fill the 300 points, and the left inset puts the start at
    // -16.
    for (const Case& c : {Case{true, true, 10, 375, 0, 625}, Case{true, false, 10, 375, 0, 0},
                          Case{false, true, 10, 375, 0, 0},
                          // Content no wider than the view, as in a list, stays where it is.
                          Case{true, true, 3, 300, 16, -16}}) {
        Model::withRows(*model, {c.tiles});
        const auto tiles = make<TilesLayout>();
        tiles->beginsAtRightEnd = c.beginsAtRightEnd;
        const auto shelf = make<UICollectionView>(CGRect{0, 0, c.width, 100}, tiles);
        shelf->registerCell<TitleCell>("Row");
        shelf->setContentInset({.left = c.sideInset, .right = c.sideInset});
        shelf->setDataSource(model);
        // The direction is set before the view joins the screen, so it is known when the first
        // layout picks the opening offset.
        shelf->setSemanticContentAttribute(c.rightToLeft ? UISemanticContentAttribute::forceRightToLeft
                                                         : UISemanticContentAttribute::forceLeftToRight);
        root->addSubview(shelf);
        device.flush();
        EXPECT_EQ(shelf->contentOffset().x, c.opening) << c.rightToLeft << c.beginsAtRightEnd << c.tiles;
        // Taken away so that the next case lays out its own view alone.
        shelf->removeFromSuperview();
    }

    // Once scrolled, a wider content leaves the same tiles in view.
    Model::withRows(*model, {10});
    const auto tiles = make<TilesLayout>();
    const auto shelf = make<UICollectionView>(CGRect{0, 0, 375, 100}, tiles);
    shelf->registerCell<TitleCell>("Row");
    shelf->setDataSource(model);
    shelf->setSemanticContentAttribute(UISemanticContentAttribute::forceRightToLeft);
    root->addSubview(shelf);
    device.flush();
    // A place the user could have scrolled to: the view ends at 675, which is 325 points short of
    // the right end.
    shelf->setContentOffset({300, 0});
    device.flush();
    shelf->performBatchUpdates([&] {
        // Added at the end of the data, which is the left side here, so all earlier tiles move 200
        // points to the right.
        model->sections[0].insert(model->sections[0].end(), {"new", "newer"});
        shelf->insertItemsAtIndexPaths({IndexPath::forItem(10, 0), IndexPath::forItem(11, 0)});
    });
    device.settle();
    // The content is now 1200 wide. At 500 the view ends at 875, again 325 points from the right
    // end, so the offset moved along with the tiles.
    EXPECT_EQ(shelf->contentOffset().x, 500);
}

} // namespace
