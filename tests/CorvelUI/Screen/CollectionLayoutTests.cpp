/*
 * Checks a collection view layout that paints a coloured decoration behind the rows, from the end
 * of the last primary row to the bottom of what is visible. The fixture installs a list, puts the
 * view on screen and flushes once, so its tests start from a finished layout. They then scroll,
 * move the last primary row or question the layout directly, and read the decoration views, the
 * remembered decoration rectangle or the count of invalidations.
 */
#include "CorvelUI/Corvel/Screen/CorvelSecondaryBackgroundAttributes.h"

#include "Screen.h"

using namespace corvel;
using namespace support;

namespace {

const std::string& backgroundKind() {
    return CorvelCollectionViewLayout::comingUpBackgroundDecorationKind();
}

/// The list in a collection view over the whole phone screen, with no insets of its own.
class SecondaryBackground : public ScreenTest {
protected:
    SecondaryBackground() {
        // Automatic insets would shift the content, while the expected frames count from y = 0 at
        // the top of the screen.
        collectionView->setContentInsetAdjustmentBehavior(
            UIScrollView::ContentInsetAdjustmentBehavior::never);
        layout->_setFloatingElementKinds({});
        MediaList::install(*collectionView, list);
        root->addSubview(collectionView);
        // Runs the first layout, without which there would be no decoration views to find.
        device.flush();
    }

    std::vector<Ref<UICollectionReusableView>> backgrounds() const {
        return collectionView->_visibleDecorationViewsOfKind(backgroundKind());
    }

    void scrollTo(CGFloat y) {
        collectionView->setContentOffset({0, y});
        device.flush();
    }

    const Ref<MediaList> list = make<MediaList>();
    const Ref<CountingLayout> layout = make<CountingLayout>();
    // Takes the layout in its initialiser, so it must stay declared after it.
    const Ref<UICollectionView> collectionView = make<UICollectionView>(CGRect{0, 0, 375, 812}, layout);
    /// Where the primary row ends.
    static constexpr CGFloat primaryBottom = MediaList::controlsHeight + MediaList::primaryRowHeight;
};

TEST_F(SecondaryBackground, PaintsBehindTheRowsFromTheLastPrimaryRowToTheBottomOfWhatIsVisible) {
    ASSERT_EQ(backgrounds().size(), 1u);
    const auto background = backgrounds().front();
    // The frame is in content coordinates. Unscrolled, the visible part ends at 812, so the height
    // is whatever the controls and the primary row leave of that.
    EXPECT_THAT(background->frame(), IsRect({0, primaryBottom, 375, 812 - primaryBottom}));
    EXPECT_EQ(background->backgroundColor(), Theme::corvelSecondaryBackgroundColor());
    // The rows below are clear, so the colour shows through them; the primary row stays white.
    EXPECT_THAT(device.colorAt({100, 700}), IsColor(Theme::corvelSecondaryBackgroundColor(), 0.005));
    EXPECT_THAT(device.colorAt({100, primaryBottom - 10}), IsColor(UIColor::white(), 0.005));
    // A lower index among the subviews means being drawn earlier, so the decoration has to come
    // before each cell or it would cover it.
    for (const auto& subview : collectionView->subviews()) {
        if (dynamic_cast<UICollectionViewCell*>(subview.get())) {
            EXPECT_LT(background->indexInSuperview(), subview->indexInSuperview());
        }
    }
}

TEST_F(SecondaryBackground, FollowsAVerticalScrollAndLaysOutAgainOnlyWhenItMoved) {
    scrollTo(10);
    ASSERT_EQ(backgrounds().size(), 1u);
    // The top edge stays with the content while the bottom follows the screen: after scrolling by
    // 10 the visible part ends at 822, so the decoration grows by 10.
    EXPECT_THAT(backgrounds().front()->frame(), IsRect({0, primaryBottom, 375, 812 + 10 - primaryBottom}));
    EXPECT_THAT(*layout->_lastBackgroundDecorationRect(),
                IsRect({0, primaryBottom, 375, 822 - primaryBottom}));

    // Asking again for what is already shown changes nothing.
    const int invalidations = layout->invalidations;
    layout->layoutAttributesForElementsInRect(collectionView->bounds());
    EXPECT_EQ(layout->invalidations, invalidations);

    // Scrolled until the primary row has gone, it has reached the top.
    scrollTo(600);
    // The visible part now ends at 600 + 812 = 1412. The frame still begins at primaryBottom,
    // although that edge has left the screen.
    EXPECT_THAT(backgrounds().front()->frame(), IsRect({0, primaryBottom, 375, 1412 - primaryBottom}));
}

TEST_F(SecondaryBackground, HasNoHeightOnceTheLastPrimaryRowEndsBelowWhatIsVisible) {
    // Makes a row far down the list the last primary one, so that it ends below the visible 812
    // points. The height then stops at 0 instead of turning negative.
    list->lastPrimary = IndexPath{2, 19};
    layout->invalidateLayout();
    device.flush();
    // The attributes can still be asked for when the height is 0, but no decoration view is made
    // from them.
    const auto attributes = layout->layoutAttributesForDecorationViewOfKind(backgroundKind(), {0, 0});
    ASSERT_TRUE(attributes);
    EXPECT_EQ(attributes->frame.height(), 0);
    EXPECT_EQ(attributes->zIndex, CorvelCollectionViewLayout::secondaryBackgroundZIndex);
    EXPECT_TRUE(backgrounds().empty());
}

// Covers the ways in which the layout gets no usable primary row: a delegate that lacks the
// question, an answer of no row, and a row that the list does not have.
TEST(SecondaryBackgroundAbsent, WithoutAnAnswerFromTheDelegate) {
    struct Case {
        std::string name;
        bool plainDelegate;
        std::optional<IndexPath> lastPrimary;
    };
    for (const Case& c :
         {Case{"a table's delegate", true, IndexPath{1, 0}}, Case{"no row", false, std::nullopt},
          Case{"a row that is not there", false, IndexPath{1, 5}}}) {
        SCOPED_TRACE(c.name);
        // The fixture would already have laid out with a valid answer, so each case builds its own
        // device and window and settles its delegate and answer before the first flush.
        HeadlessDevice device;
        const auto window = make<UIWindow>();
        window->makeKeyAndVisible();
        const auto list = make<MediaList>();
        list->lastPrimary = c.lastPrimary;
        const auto layout = make<CountingLayout>();
        const auto view = make<UICollectionView>(CGRect{0, 0, 375, 812}, layout);
        MediaList::install(*view, list);
        // A plain table delegate: the same answers, but not the screen's.
        struct Plain : Object, UICollectionViewDelegateTableLayout {};
        const auto plain = make<Plain>();
        // Set after install, so that the plain delegate is the one in place when the first layout
        // runs.
        if (c.plainDelegate)
            view->setDelegate(plain);
        window->addSubview(view);
        device.flush();
        EXPECT_TRUE(view->_visibleDecorationViewsOfKind(backgroundKind()).empty());
        EXPECT_FALSE(layout->_lastBackgroundDecorationRect());
        EXPECT_FALSE(layout->layoutAttributesForDecorationViewOfKind(backgroundKind(), {0, 0}));
        // The colour is asked for only once there is a row to start from, so none of these cases
        // gets that far.
        EXPECT_EQ(list->colourQuestions, 0);
    }
}

TEST_F(SecondaryBackground, LaysOutAgainOnAVerticalScrollOrAResizeButNotASidewaysOne) {
    const CGRect bounds = collectionView->bounds();
    EXPECT_TRUE(layout->shouldInvalidateLayoutForBoundsChange(bounds.offsetBy(0, 1)));
    // Same origin, but 700 high instead of 812: the visible bottom moves without any scrolling.
    EXPECT_TRUE(layout->shouldInvalidateLayoutForBoundsChange({bounds.origin, {375, 700}}));
    EXPECT_FALSE(layout->shouldInvalidateLayoutForBoundsChange(bounds.offsetBy(30, 0)));
    // A shift as small as rounding noise counts as no movement, which spares a layout pass.
    EXPECT_FALSE(layout->shouldInvalidateLayoutForBoundsChange(bounds.offsetBy(0, 1e-9)));
    // A new layout that has not laid anything out yet says yes to whatever bounds it is given.
    EXPECT_TRUE(make<CorvelCollectionViewLayout>()->shouldInvalidateLayoutForBoundsChange(bounds));
}

TEST_F(SecondaryBackground, KeepsADraggedRowBelowItsSectionsHeader) {
    const CGFloat headerBottom = primaryBottom + MediaList::queueHeaderHeight;
    // The point given is where the row's centre should go. At y = 0 the row would cover the
    // header, so it is held with its top edge at the header's bottom; at 800 there is room and the
    // centre is used as it stands.
    const auto above = layout->layoutAttributesForInteractivelyMovingItemAtIndexPath({2, 3}, {100, 0});
    EXPECT_EQ(above->frame.minY(), headerBottom);
    const auto within = layout->layoutAttributesForInteractivelyMovingItemAtIndexPath({2, 3}, {100, 800});
    EXPECT_EQ(within->frame.midY(), 800);
}

TEST_F(SecondaryBackground, KnowsOnlyItsOwnKindAndPaintsOnlyWithItsOwnAttributes) {
    EXPECT_FALSE(layout->layoutAttributesForDecorationViewOfKind("Elsewhere", {0, 0}));

    const auto attributes = CorvelSecondaryBackgroundAttributes::forDecorationView(backgroundKind(), {0, 0});
    attributes->backgroundColor = red;
    // The copy keeps the red while the original turns blue, and equality takes the colour into
    // account. Without that, a change of colour alone would look like no change.
    const auto copy = attributes->copy();
    EXPECT_TRUE(copy->isEqual(*attributes));
    attributes->backgroundColor = blue;
    EXPECT_FALSE(copy->isEqual(*attributes));

    const auto view = make<CorvelCollectionViewSecondaryBackground>();
    view->applyLayoutAttributes(*copy);
    EXPECT_EQ(view->backgroundColor(), red);
    // Plain attributes carry no colour, so the view goes back to clear instead of keeping the red
    // it had before.
    view->applyLayoutAttributes(
        *UICollectionViewLayoutAttributes::forDecorationView(backgroundKind(), {0, 0}));
    EXPECT_EQ(view->backgroundColor(), UIColor::clear());
}

} // namespace
