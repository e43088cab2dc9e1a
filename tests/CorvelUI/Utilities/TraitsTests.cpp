/*
 * Covers reading and combining traits, screen dimensions, and the scaling of lengths with the
 * user's text size. Readers take a trait collection and fall back to the screen or to a default
 * when it has no usable value. The other half of the tests changes the shared device profile first
 * and then asks again, so each answer depends on the profile set just before it.
 */
#include "CorvelUI/Utilities/Views/LargeTextUtilities.h"
#include "CorvelUI/Utilities/Views/ScreenDimensions.h"
#include "CorvelUI/Utilities/Views/Traits.h"
#include "Platform/Graphics/UIFont.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

namespace corvel {
namespace {

using SizeClass = UIUserInterfaceSizeClass;
using Category = UIContentSizeCategory;
using AllowsShrinking = LargeTextUtilities::AllowsShrinking;

// The scaling helpers take no category for the user, so tests must call this before they ask for a
// value.
void setTextSize(Category category) {
    DeviceProfile::update([&](DeviceProfile& profile) { profile.contentSizeCategory = category; });
}

TEST(Traits, TheScreenAnswersForWhatIsUnspecifiedOrAbsent) {
    // A scale of 3 differs from the 2 in the collection below, so the two sources cannot be
    // confused.
    DeviceProfile::update([](DeviceProfile& profile) { profile.screenScale = 3; });
    // A missing collection and one with nothing specified must behave alike.
    for (const auto& traits : {std::optional<UITraitCollection>(), std::optional(UITraitCollection())}) {
        EXPECT_EQ(displayScale(traits), 3);
        EXPECT_EQ(horizontalSizeClass(traits), SizeClass::compact);
        EXPECT_EQ(verticalSizeClass(traits), SizeClass::regular);
        EXPECT_EQ(userInterfaceIdiom(traits), UIUserInterfaceIdiom::phone);
    }
    // Each value is the opposite of what the screen answered, so a reader that ignored the
    // collection would fail.
    const std::optional own =
        UITraitCollection{2, SizeClass::regular, SizeClass::compact, UIUserInterfaceIdiom::pad};
    EXPECT_EQ(displayScale(own), 2);
    EXPECT_EQ(horizontalSizeClass(own), SizeClass::regular);
    EXPECT_EQ(verticalSizeClass(own), SizeClass::compact);
    EXPECT_EQ(userInterfaceIdiom(own), UIUserInterfaceIdiom::pad);
}

TEST(Traits, EachCustomTraitIsReadByItsOwnReaderAlone) {
    // Both filter traits carry this same value, so a reader that looked up the other one's key
    // would be caught. Only the top bit is set, which a narrowing conversion would lose.
    const MPMediaLibraryFilteringOptions filter{1ul << 63};
    const auto library = make<MPMediaLibrary>();
    // The order here must match the order of the readers in the comparison below. A new trait
    // needs an entry in both, at the same position.
    const UITraitCollection collections[] = {
        traitCollectionWithMediaLibrary(library),
        traitCollectionWithLibraryFilter(filter),
        traitCollectionWithIsMediaPicker(true),
        traitCollectionWithMediaPickerLibraryFilter(filter),
        traitCollectionWithIsStandardNavigationBar(true),
        traitCollectionWithScreenSizeClass(4),
        traitCollectionWithIsInPopover(true),
        traitCollectionWithNavigationBarBackdropGroupName("bars"),
        traitCollectionWithIsInColumnLayout(true),
    };
    for (size_t index = 0; index < std::size(collections); ++index) {
        const UITraitCollection& traits = collections[index];
        std::vector<bool> expected(std::size(collections));
        // Only the reader at the collection's own position may answer. For index 3 that is the
        // media picker filter, and the plain library filter must stay false.
        expected[index] = true;
        EXPECT_EQ(
            (std::vector{mediaLibrary(traits) == library, libraryFilter(traits) == filter,
                         isMediaPicker(traits), mediaPickerLibraryFilter(traits) == filter,
                         isStandardNavigationBar(traits), screenSizeClass(traits) == 4, isInPopover(traits),
                         navigationBarBackdropGroupName(traits) == "bars", isInColumnLayout(traits)}),
            expected);
    }
}

// Values are stored untyped under string keys, so a reader has to check the kind it finds. The
// text "4" is not parsed into a number, but the number 1 does count as true.
TEST(Traits, AValueOfAnotherKindReadsAsTheDefault) {
    const auto with = &UITraitCollection::_traitCollectionWithValue;
    EXPECT_EQ(mediaLibrary(with(make<Object>(), "mediaLibraryTrait")), MPMediaLibrary::deviceMediaLibrary());
    EXPECT_EQ(screenSizeClass(with(Value("4"), "screenSizeClassTrait")), 0);
    EXPECT_FALSE(isInPopover(with(make<Object>(), "isInPopoverTrait")));
    EXPECT_TRUE(isInPopover(with(Value(1), "isInPopoverTrait")));
    EXPECT_EQ(navigationBarBackdropGroupName(with(Value(1), "navigationBarBackdropGroupName")), "");
}

TEST(Traits, CombiningLetsTheSecondOverride) {
    const auto traits =
        combining(traitCollectionWithScreenSizeClass(4), traitCollectionWithIsInPopover(true));
    // An explicit false has to win over the earlier true, so a stored false is not the same as an
    // absent value.
    const auto overridden = combining(traits, traitCollectionWithIsInPopover(false));
    EXPECT_EQ(screenSizeClass(overridden), 4);
    EXPECT_FALSE(isInPopover(overridden));
    EXPECT_EQ(combining(traits, std::nullopt), traits);
}

TEST(Dimensions, IgnoreNoiseButNotARotation) {
    const ScreenDimensions upright = dimensions(UIScreen::main());
    // The noise stays in the profile for the rest of the test, which is why the last check
    // compares sizes approximately.
    DeviceProfile::update([](DeviceProfile& profile) { profile.screenSize.width += 1e-8; });
    EXPECT_EQ(dimensions(UIScreen::main()), upright);

    DeviceProfile::update([](DeviceProfile& profile) { profile.isLandscape = true; });
    EXPECT_NE(dimensions(UIScreen::main()), upright);
    // The fixed size does not turn with the device, unlike the dimensions as a whole.
    EXPECT_TRUE(isApproximatelyEqual(dimensions(UIScreen::main()).fixedSize, upright.fixedSize));
}

TEST(LargeText, ClassifiesTheUsersCategory) {
    // The answers are, in order, smaller than large, larger than large, extra large, and
    // accessibility. Both comparisons are strict, so large itself gives false twice.
    const auto answersAt = [](Category category) {
        setTextSize(category);
        return std::vector{LargeTextUtilities::isContentSizeCategorySmaller(Category::large),
                           LargeTextUtilities::isContentSizeCategoryLarger(Category::large),
                           LargeTextUtilities::isExtraLargeContentSizeCategory(),
                           LargeTextUtilities::isAccessibilityContentSizeCategory()};
    };
    EXPECT_EQ(answersAt(Category::medium), (std::vector{true, false, false, false}));
    EXPECT_EQ(answersAt(Category::large), (std::vector{false, false, false, false}));
    EXPECT_EQ(answersAt(Category::extraLarge), (std::vector{false, true, true, false}));
    EXPECT_EQ(answersAt(Category::accessibilityMedium), (std::vector{false, true, true, true}));
}

TEST(LargeText, GrowthStopsAtTheMaximumCategory) {
    const Category cap = Category::accessibilityMedium;
    // The expected ceiling comes straight from the body font at the cap category, independent of
    // the helper under test.
    const CGFloat capped = UIFont::preferredFont(UIFontTextStyle::body, cap)._scaledValueForValue(10);
    setTextSize(Category::extraExtraExtraLarge);
    EXPECT_THAT(LargeTextUtilities::scaledValue(10, cap),
                testing::AllOf(testing::Gt(10), testing::Lt(capped)));
    // This variant leaves lengths alone until the user picks an accessibility category, even where
    // the ordinary one already grows them.
    EXPECT_EQ(LargeTextUtilities::accessibilityScaledValue(10, cap), 10);

    setTextSize(Category::accessibilityExtraLarge);
    EXPECT_EQ(LargeTextUtilities::scaledValue(10, cap), capped);
    EXPECT_EQ(LargeTextUtilities::accessibilityScaledValue(10, cap), capped);
}

TEST(LargeText, LengthsShrinkOnlyOnRequestAndLandOnPixels) {
    setTextSize(Category::extraSmall);
    // The smallest text size does not shrink the length unless asked, so 40.4 only moves to the
    // nearest half point, 40.5.
    EXPECT_EQ(LargeTextUtilities::scaledValue(40.4), 40.5);
    EXPECT_LT(LargeTextUtilities::scaledValue(40, AllowsShrinking::yes), 40);
    // An infinite length comes back as the largest finite value.
    EXPECT_EQ(LargeTextUtilities::scaledValue(INFINITY), std::numeric_limits<CGFloat>::max());
}

TEST(LargeText, RoundingNeverPassesTheMaximum) {
    setTextSize(Category::accessibilityLarge);
    EXPECT_EQ(LargeTextUtilities::scaledValue(40, 44, AllowsShrinking::no), 44);
    // 44.9 would round to 45, which is over the maximum, so the result drops to the half point
    // below, 44.5.
    EXPECT_EQ(LargeTextUtilities::scaledValue(40, 44.9, AllowsShrinking::no), 44.5);
    setTextSize(Category::large);
    // The limit also holds without any growth: 44.8 alone would round up to 45.
    EXPECT_EQ(LargeTextUtilities::scaledValue(44.8, 44.9, AllowsShrinking::no), 44.5);
}

} // namespace
} // namespace corvel
