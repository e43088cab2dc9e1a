/*
 * Checks grid metrics, generated images, cropping and stretchable images by comparing sizes,
 * scales and sampled colours. Assets are written as small SVG files before the code that loads
 * them runs, and crop sources are blue with a red mark, so a wrong offset shows as a wrong colour.
 * The text size reaches the theme through the shared device profile rather than as an argument.
 */
#include "CorvelUI/Utilities/Other/Theme/Theme.h"
#include "CorvelUI/Utilities/Views/Images.h"
#include "Platform/Graphics/CGContext.h"
#include "Platform/UI/Controls/UIImageView.h"

#include "support/Sandbox.h"
#include "support/Screen.h"

#include <fmt/format.h>

namespace corvel {
namespace {

using support::blue, support::red, support::IsColor;

/// An asset of `size` that is filled only in `ink`.
void writeAsset(const std::string& name, CGSize size, CGRect ink) {
    // The rectangle names no fill, so SVG paints it black and the rest stays transparent, which is
    // what the alpha checks rely on.
    support::writeFile("Resources/Images/" + name + ".svg",
                       fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)"
                                   R"(<rect x="{}" y="{}" width="{}" height="{}"/></svg>)",
                                   size.width, size.height, ink.minX(), ink.minY(), ink.width(),
                                   ink.height()));
}

/// Blue, with `mark` in red.
Ref<UIImage> markedImage(CGSize size, CGRect mark) {
    // The blue has to be painted first or it would cover the mark. At scale 2 a pixel is half a
    // point.
    return UIImage::render(size, 2, [&](CGContext& context) {
        context.fill(CGRect{{}, size}, blue);
        context.fill(mark, red);
    });
}

// Samples two opposite corners 0.1 points inside the edge, so a crop of a marked image that is off
// by one pixel in either direction picks up blue.
void expectRedSquare(const Ref<UIImage>& image, CGFloat side) {
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), (CGSize{side, side}));
    EXPECT_EQ(image->scale(), 2);
    EXPECT_THAT(image->colorAt({0.1, 0.1}), IsColor(red));
    EXPECT_THAT(image->colorAt({side - 0.1, side - 0.1}), IsColor(red));
}

TEST(ThemeGrids, FollowTheWidthAndTheTextSize) {
    struct Case {
        CGFloat width;
        std::vector<long> columns, largeTextColumns;
        CGFloat stackedSpacing, swipingSpacing;
    };
    // The category is set before the calls because the bounds alone do not carry it.
    const auto columns = [](CGRect bounds, UIContentSizeCategory category) {
        DeviceProfile::update([&](DeviceProfile& profile) { profile.contentSizeCategory = category; });
        return std::vector{Theme::preferredNumberOfGridColumns(bounds),
                           Theme::preferredNumberOfPersonGridColumns(bounds),
                           Theme::preferredNumberOfCustomRoomGridColumns(bounds)};
    };
    // 649.9 still counts as narrow, while 650 - 1e-8 already gets the 650 layout, so the
    // comparison must tolerate rounding noise.
    for (const Case& each : {Case{649.9, {2, 3, 1}, {2, 2, 1}, 20, 10},
                             {650 - 1e-8, {4, 5, 2}, {3, 3, 2}, 20, 20},
                             {1000, {5, 6, 2}, {4, 4, 2}, 30, 30},
                             {1200, {6, 7, 2}, {5, 5, 2}, 30, 30}}) {
        SCOPED_TRACE(each.width);
        const CGRect bounds{0, 0, each.width, 100};
        EXPECT_EQ(columns(bounds, UIContentSizeCategory::extraExtraExtraLarge), each.columns);
        EXPECT_EQ(columns(bounds, UIContentSizeCategory::accessibilityMedium), each.largeTextColumns);
        EXPECT_EQ(Theme::stackedGridHorizontalSpacing(bounds), each.stackedSpacing);
        EXPECT_EQ(Theme::swipingGridHorizontalSpacing(bounds), each.swipingSpacing);
    }
}

TEST(ThemeImages, TheCloudJoinsBothAssetsInTheTintAndIsCached) {
    writeAsset("UniversalAddControlDownloadArrow", {20, 16}, {15, 0, 5, 5});
    writeAsset("UniversalAddControlDownloadCloud", {18, 18}, {0, 13, 5, 5});
    const UITraitCollection traits{.displayScale = 3};
    // The result takes the larger width and the larger height: 20x16 and 18x18 give 20x18. Each
    // ink corner proves that its asset was drawn, and the middle must stay clear.
    const auto image = Theme::cloudDownloadImage(red, blue, traits);
    EXPECT_EQ(Theme::cloudDownloadImageSize(traits), (CGSize{20, 18}));
    EXPECT_EQ(image->size(), (CGSize{20, 18}));
    EXPECT_EQ(image->scale(), 3);
    EXPECT_THAT(image->colorAt({17, 2}), IsColor(red));
    EXPECT_THAT(image->colorAt({2, 16}), IsColor(red));
    EXPECT_EQ(image->colorAt({10, 9}).alpha, 0);

    // The same arguments give the same image back. Both colours tell cached images apart, although
    // it is the first one that shows in the ink.
    EXPECT_EQ(Theme::cloudDownloadImage(red, blue, traits), image);
    EXPECT_NE(Theme::cloudDownloadImage(red, red, traits), image);
    EXPECT_THAT(Theme::cloudDownloadImage(blue, blue, traits)->colorAt({17, 2}), IsColor(blue));
    EXPECT_EQ(Theme::cloudDownloadImage(red, blue, {})->scale(), 2);
}

TEST(ThemeImages, AreMadeOnceAndShowNothingWithoutTheirAssets) {
    writeAsset("LibraryPlay", {10, 12}, {0, 0, 5, 5});
    EXPECT_EQ(Theme::shuffleAccessoryImage()->colorAt({0.5, 0.5}).alpha, 0);
    EXPECT_EQ(Theme::playAccessoryImage()->size(), (CGSize{10, 12}));
    EXPECT_EQ(Theme::clearSinglePointImage(), Theme::clearSinglePointImage());
    EXPECT_EQ(Theme::clearSinglePointImage()->colorAt({0.5, 0.5}).alpha, 0);
}

TEST(Cropping, CutsPointsAndAnswersNoneForNothing) {
    const auto image = markedImage({100, 60}, {10, 10, 20, 20});
    expectRedSquare(byCroppingTo(*image, {10, 10, 20, 20}), 20);
    // An empty rectangle must not be rounded out to a pixel, even when its origin is fractional.
    EXPECT_FALSE(byCroppingTo(*image, {10.2, 10.2, 0, 0}));
    EXPECT_FALSE(byCroppingTo(*image, {200, 0, 20, 20}));
}

TEST(Cropping, TheCentredSquareStartsOnAWholePoint) {
    // Centring 61 in 100 leaves 19.5 on each side, which scale 2 could represent, yet the square
    // must start at 20. A start at 19.5 would put blue in the first corner.
    expectRedSquare(byCroppingToUniformCenter(markedImage({100, 61}, {20, 0, 61, 61})), 61);
    expectRedSquare(byCroppingToUniformCenter(markedImage({61, 100}, {0, 20, 61, 61})), 61);
    const auto square = markedImage({100, 100}, {});
    EXPECT_EQ(byCroppingToUniformCenter(square), square);
}

using StretchableImage = support::ScreenTest;

TEST_F(StretchableImage, IsJustLargeEnoughForItsCorners) {
    // The side is twice the radius plus one point to stretch, as in 2 * 2.5 + 1 = 6. Negative
    // radii count as zero.
    for (const auto& [radius, side] : {std::pair{-3.0, 1.0}, {0, 1}, {2.5, 6}, {6, 13}})
        EXPECT_EQ(stretchableImage(red, radius)->size(), (CGSize{side, side}));
    expectRedSquare(singlePointImage(red), 1);
    EXPECT_FALSE(stretchableImage(red, INFINITY));
}

TEST_F(StretchableImage, KeepsItsCornersAtAnySize) {
    const auto view = make<UIImageView>();
    view->setImage(stretchableImage(Theme::tintColor(), 8));
    view->setFrame({20, 100, 300, 60});
    root->addSubview(view);
    keepPicture("stretchable-image");
    EXPECT_THAT(device.colorAt({20.5, 100.5}), IsColor(UIColor::white()));
    EXPECT_THAT(device.colorAt({319.5, 159.5}), IsColor(UIColor::white()));
    // Nine points from a corner the 8 point curve has ended, so the edge is filled. Scaling the 17
    // point image as a whole would widen the curve to about 141 points and leave this spot white.
    EXPECT_THAT(device.colorAt({29, 100.2}), IsColor(UIColor::withHex(0x7224d8)));
    EXPECT_THAT(device.colorAt({319.7, 151}), IsColor(UIColor::withHex(0x7224d8)));
}

} // namespace
} // namespace corvel
