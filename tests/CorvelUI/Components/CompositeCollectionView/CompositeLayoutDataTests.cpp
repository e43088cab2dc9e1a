/*
 * Builds composite layout data straight from groups of components and checks the frames it works
 * out, with no composite view involved. tall makes a component of a known height, layoutDataOf
 * wraps the groups in count data and gives them an area of 375 by 600, and the tests ask for
 * frames, the content size or the components in a rectangle. Groups stack downwards and the items
 * of a group run to the right, so an expected y is the sum of the group heights above it. Counts
 * of preparations belong to the component and carry over when a second data object uses it.
 */
#include "CompositeFixture.h"

namespace composite {
namespace {

using support::IsRect;

/// A component whose content is `height` points tall: one section of rows of that height.
Ref<Component> tall(CGFloat height) {
    // A height of 0 gives a section with no rows, not a row without height, so the component is
    // really empty.
    const auto component = make<Component>(std::vector<long>{height > 0 ? 1 : 0});
    component->layout->rowHeight = height;
    component->collectionView->setBounds({0, 0, 375, 600});
    return component;
}

Ref<CompositeCollectionViewLayoutData> layoutDataOf(std::vector<CompositeComponentGroup> groups) {
    return make<CompositeCollectionViewLayoutData>(countDataOf(std::move(groups)), CGSize{375, 600}, 2);
}

// An item without a width takes the full 375 points even when it does not start at the left edge:
// after a 100 point item it spans 100 to 475, which makes the content 475 wide. A group is as tall
// as its tallest item, so with heights of 50 and 120 the next group starts at 120.
TEST(CompositeLayoutData, PlacesGroupsAsRowsAndTheirItemsSideBySide) {
    const auto a = tall(50), b = tall(80), c = tall(30), d = tall(120);
    const struct {
        const char* name;
        std::vector<CompositeComponentGroup> groups;
        std::vector<std::pair<CompositeComponentItem, CGRect>> frames;
        CGSize contentSize;
    } cases[] = {
        {"one row",
         {{{itemOf(a, 100), itemOf(b)}}},
         {{itemOf(a, 100), {0, 0, 100, 50}}, {itemOf(b), {100, 0, 375, 80}}},
         {475, 80}},
        {"two rows",
         {{{itemOf(a)}}, {{itemOf(b)}}},
         {{itemOf(a), {0, 0, 375, 50}}, {itemOf(b), {0, 50, 375, 80}}},
         {375, 130}},
        {"below the lower of two",
         {{{itemOf(a, 200), itemOf(d, 175)}}, {{itemOf(c)}}},
         {{itemOf(d, 175), {200, 0, 175, 120}}, {itemOf(c), {0, 120, 375, 30}}},
         {375, 150}},
        {"an empty group takes no room",
         {{{itemOf(a)}}, {}, {{itemOf(b)}}},
         {{itemOf(b), {0, 50, 375, 80}}},
         {375, 130}},
    };
    for (const auto& [name, groups, frames, contentSize] : cases) {
        SCOPED_TRACE(name);
        const auto data = layoutDataOf(groups);
        for (const auto& [item, frame] : frames)
            EXPECT_THAT(data->contentFrames(item).collectionViewLayoutFrame, IsRect(frame));
        EXPECT_EQ(data->contentSize(), contentSize);
    }
}

TEST(CompositeLayoutData, GivesAnEmptyComponentARowOfNoHeightAndAStrangerNothing) {
    const auto a = tall(50), none = tall(0), b = tall(80), stranger = tall(40);
    const auto data = layoutDataOf({{{itemOf(a)}}, {{itemOf(none)}}, {{itemOf(b)}}});
    EXPECT_THAT(data->contentFrames(itemOf(none)).collectionViewLayoutFrame, IsRect({0, 50, 375, 0}));
    EXPECT_THAT(data->contentFrames(itemOf(b)).collectionViewLayoutFrame, IsRect({0, 50, 375, 80}));
    // An item that is in no group gets a zero rectangle and no frame for a no-content view, and
    // the question must not make its layout prepare.
    const auto frames = data->contentFrames(itemOf(stranger));
    EXPECT_EQ(frames.collectionViewLayoutFrame, CGRect());
    EXPECT_FALSE(frames.noContentFrame);
    EXPECT_EQ(stranger->layout->preparations, 0);
}

TEST(CompositeLayoutData, MeasuresEachComponentOnce) {
    const auto a = tall(50), b = tall(80), c = tall(30);
    const auto data = layoutDataOf({{{itemOf(a), itemOf(b, 100)}}, {{itemOf(c)}}});
    EXPECT_THAT(data->contentFrames(itemOf(c)).collectionViewLayoutFrame, IsRect({0, 80, 375, 30}));
    data->contentFrames(itemOf(a));
    data->contentFrames(itemOf(c));
    data->contentSize();
    data->prepareComponentLayout();
    for (const auto& component : {a, b, c}) {
        EXPECT_EQ(component->layout->preparations, 1);
        EXPECT_EQ(component->layout->contentSizeQuestions, 1);
    }

    // Prepared before anything is measured, the layouts are not prepared again when measured.
    const auto fresh = layoutDataOf({{{itemOf(a)}}});
    // The count below reaches 2 because the earlier data object prepared the same layout once. A 3
    // would mean that contentFrames had prepared it again.
    fresh->prepareComponentLayout();
    fresh->contentFrames(itemOf(a));
    EXPECT_EQ(a->layout->preparations, 2);
}

TEST(CompositeLayoutData, FindsTheComponentsInARectangleInTheirOwnCoordinates) {
    const auto a = tall(50), b = tall(80);
    const auto data = layoutDataOf({{{itemOf(a)}}, {{itemOf(b)}}});
    // The rectangle covers y 40 to 60 and the two components meet at 50. The first gets its last
    // 10 points, from 40 in its own coordinates, and the second its first 10, from 0.
    const auto found = data->componentItems({0, 40, 375, 20});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].componentItem, itemOf(a));
    EXPECT_THAT(found[0].relativeContentRect, IsRect({0, 40, 375, 10}));
    EXPECT_EQ(found[1].componentItem, itemOf(b));
    EXPECT_THAT(found[1].relativeContentRect, IsRect({0, 0, 375, 10}));
    EXPECT_TRUE(data->componentItems({0, 200, 375, 100}).empty());
}

TEST(CompositeLayoutData, PutsTheNoContentViewBelowTheContent) {
    const auto a = tall(50), b = tall(70), empty = tall(0), after = tall(30);
    const auto fitting = make<FixedHeightView>();
    empty->noContent = fitting;
    const auto countData =
        countDataOf({{{itemOf(a, 200), itemOf(b, 175)}}, {{itemOf(empty)}}, {{itemOf(after)}}});
    const auto data = make<CompositeCollectionViewLayoutData>(countData, CGSize{375, 600}, 2);
    // Counts are what lists it, as the composite view asks for them before it lays out.
    countData->numberOfSections();
    // The first row is max(50, 70) = 70 tall, so the empty component sits at 70 with no height.
    // Its no-content view is 60 tall and pushes the next component to 130, and 130 + 30 gives the
    // content height of 160.
    const auto frames = data->contentFrames(itemOf(empty));
    EXPECT_THAT(frames.collectionViewLayoutFrame, IsRect({0, 70, 375, 0}));
    ASSERT_TRUE(frames.noContentFrame);
    EXPECT_THAT(*frames.noContentFrame, IsRect({0, 70, 375, 60}));
    EXPECT_THAT(frames.frame(), IsRect({0, 70, 375, 60}));
    EXPECT_THAT(data->contentFrames(itemOf(after)).collectionViewLayoutFrame, IsRect({0, 130, 375, 30}));
    EXPECT_EQ(data->contentSize(), (CGSize{375, 160}));
}

TEST(CompositeLayoutData, IsInvalidOnlyForAnotherWidth) {
    const auto data = layoutDataOf({});
    // A new height alone keeps the data valid, and so does a width that is off by 1e-9. A whole
    // point of width does not.
    EXPECT_FALSE(data->isInvalid({375, 900}));
    EXPECT_FALSE(data->isInvalid({375 + 1e-9, 600}));
    EXPECT_TRUE(data->isInvalid({376, 600}));
    EXPECT_EQ(data->contentSize(), CGSize());
}

} // namespace
} // namespace composite
