#include "Shelf.h"

namespace shelf {
namespace {

using Style = ShelfCollectionViewLayout::ScrollStyle;

/// Five pages of two rows of two items, 300 wide with 20 between them: pages at 0, 320, 640, 960 and 1280.
class ShelfPaging : public ShelfTest {
protected:
    ShelfPaging() {
        model->counts = {20};
        model->grids[0] = {2, 2, {20, 10}};
        reload();
    }

    void pageFromTheSecondPage() {
        layout->setScrollStyle(Style::paging);
        view->setContentOffset({320, 0});
        device.flush();
    }
};

TEST_F(ShelfPaging, HardFlingMovesOnePage) {
    pageFromTheSecondPage();
    // From the right of the second page, most of the way across the shelf, fast.
    device.drag({300, 200}, {20, 200}, 0.05, HeadlessDevice::Release::whileMoving);
    device.settle();
    EXPECT_EQ(view->contentOffset().x, 640);
    // The third page's first item is where the shelf begins.
    EXPECT_THAT(device.colorAt({70, 130}), support::IsColor(Shelf::colorOf(item(8))));

    // And back, as hard: one page, to the second.
    device.drag({20, 200}, {300, 200}, 0.05, HeadlessDevice::Release::whileMoving);
    device.settle();
    EXPECT_EQ(view->contentOffset().x, 320);
}

TEST_F(ShelfPaging, AGentleFlingStaysOnItsPage) {
    pageFromTheSecondPage();
    device.drag({200, 200}, {150, 200}, 0.5, HeadlessDevice::Release::whileMoving);
    device.settle();
    EXPECT_EQ(view->contentOffset().x, 320);
}

TEST_F(ShelfPaging, NaturalLandingRestsOnTheNearestPageWhereverTheFlingWouldHaveStopped) {
    view->setContentOffset({300, 0});
    // At rest: 300 less the few points a stopped release still crawls lands on the page at 320.
    EXPECT_EQ(layout->targetContentOffsetForProposedContentOffset({300, 7}, {0, 0}), (CGPoint{320, 7}));
    // A fling of 1.5 points a millisecond would coast about 750 points, to near 1045: the page at 960.
    EXPECT_EQ(layout->targetContentOffsetForProposedContentOffset({1045, 0}, {1.5, 0}).x, 960);

    device.drag({300, 200}, {20, 200}, 0.05, HeadlessDevice::Release::whileMoving);
    device.settle();
    // Far past the next page: no paging holds it back.
    EXPECT_GT(view->contentOffset().x, 960);
}

TEST_F(ShelfPaging, PagingWithoutAStartingItemLandsNaturally) {
    layout->setScrollStyle(Style::paging);
    view->setContentOffset({320, 0});
    EXPECT_EQ(layout->startingIndexPath(), std::nullopt);
    EXPECT_EQ(layout->targetContentOffsetForProposedContentOffset({1045, 0}, {1.5, 0}).x, 960);
}

TEST_F(ShelfPaging, PagingBrakesHarderAndGivesBackTheViewsOwnDeceleration) {
    const double own = view->horizontalScrollDecelerationFactor();
    layout->setScrollStyle(Style::naturalLanding);
    EXPECT_EQ(view->horizontalScrollDecelerationFactor(), own);
    layout->setScrollStyle(Style::paging);
    EXPECT_EQ(view->horizontalScrollDecelerationFactor(), 0.99);
    // A layout pass keeps it.
    reload();
    EXPECT_EQ(view->horizontalScrollDecelerationFactor(), 0.99);
    layout->setScrollStyle(Style::naturalLanding);
    EXPECT_EQ(view->horizontalScrollDecelerationFactor(), own);
    EXPECT_EQ(view->verticalScrollDecelerationFactor(), own);
}

class ShelfInvalidation : public ShelfPaging {};

TEST_F(ShelfInvalidation, ScrollingMovesOnlyTheHeadersAndAWidthChangeRebuilds) {
    model->globalHeaders = {{200, 20}};
    model->scrollingHeaders[0] = {{80, 20}};
    reload();
    const int asked = model->sizeRequests;

    EXPECT_FALSE(layout->shouldInvalidateLayoutForBoundsChange({0, 0, 320, 150}));
    EXPECT_TRUE(layout->shouldInvalidateLayoutForBoundsChange({40, 0, 320, 200}));
    const auto scrolled = std::dynamic_pointer_cast<ShelfCollectionViewLayout::InvalidationContext>(
        layout->invalidationContextForBoundsChange({40, 0, 320, 200}));
    ASSERT_NE(scrolled, nullptr);
    EXPECT_FALSE(scrolled->invalidateItemLayoutMetrics);
    EXPECT_EQ(scrolled->invalidatedSupplementaryIndexPaths(),
              (std::map<std::string, std::vector<IndexPath>>{
                  {ShelfCollectionViewLayout::Supplementary::globalHeaderKind, {{0}}},
                  {ShelfCollectionViewLayout::Supplementary::scrollingHeaderKind, {item(0), item(0)}}}));

    for (CGFloat x = 20; x <= 400; x += 20) {
        view->setContentOffset({x, 0});
        device.flush();
    }
    EXPECT_EQ(model->sizeRequests, asked);
    EXPECT_THAT(
        view->supplementaryViewForElementKind(ShelfCollectionViewLayout::Supplementary::globalHeaderKind, {0})
            ->frame(),
        support::IsRect({400, 0, 200, 20}));

    // Another kind of context that names nothing keeps the frames.
    layout->invalidateLayoutWithContext(make<UICollectionViewLayoutInvalidationContext>());
    device.flush();
    EXPECT_EQ(model->sizeRequests, asked);
    // The same gap again changes nothing.
    layout->setInterSectionHorizontalOffset(10);
    device.flush();
    EXPECT_EQ(model->sizeRequests, asked);

    EXPECT_TRUE(layout->shouldInvalidateLayoutForBoundsChange({400, 0, 300, 200}));
    EXPECT_TRUE(std::dynamic_pointer_cast<ShelfCollectionViewLayout::InvalidationContext>(
                    layout->invalidationContextForBoundsChange({400, 0, 300, 200}))
                    ->invalidateItemLayoutMetrics);
    view->setFrame({0, 100, 300, 200});
    device.flush();
    EXPECT_EQ(model->sizeRequests, asked + 20);
    layout->setInterSectionHorizontalOffset(30);
    device.flush();
    EXPECT_EQ(model->sizeRequests, asked + 40);
    EXPECT_EQ(layout->sectionPageRects().back().minX(), 1280);
}

} // namespace
} // namespace shelf
