/*
 * Checks that font descriptors yield fonts that follow the device's text size, and that lengths
 * scale along with them. The tests change the shared device profile and then read fonts back from
 * descriptors, including one created before the change. Copying, equality and the search for the
 * tallest font in attributed text are covered as well.
 */
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Media/Support/VTUFontDescriptor.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using enum VTUFontTextStyle;

void setTextSize(UIContentSizeCategory category) {
    DeviceProfile::update([&](DeviceProfile& profile) { profile.contentSizeCategory = category; });
}

TEST(FontDescriptor, StylesKeepTheirOrderAtEveryTextSize) {
    for (const auto category : {UIContentSizeCategory::extraSmall, UIContentSizeCategory::large,
                                UIContentSizeCategory::accessibilityExtraExtraExtraLarge}) {
        setTextSize(category);
        CGFloat previous = 0;
        // Styles are listed from smallest to largest. The exchange stores the current size while
        // returning the one before it, so each style must be strictly larger than its neighbour,
        // and the first larger than 0.
        for (const auto style : {caption, footnote, subheadline, body, action, sheetTitle, sectionTitle,
                                 tipTitle, smallPageTitle, largePageTitle}) {
            const CGFloat size =
                VTUFontDescriptor::fontDescriptorWithTextStyle(style).preferredFont().pointSize;
            EXPECT_GT(size, std::exchange(previous, size)) << static_cast<int>(style);
        }
    }
}

TEST(FontDescriptor, FontsAndLengthsHaveGrownWhenTheChangeIsAnnounced) {
    const auto descriptor = VTUFontDescriptor::fontDescriptorWithTextStyle(body);
    const UIFont designed = descriptor.preferredFont();
    EXPECT_EQ(descriptor.scaledValueForValue(24), 24);

    std::vector<CGFloat> announced;
    // The length is read inside the handler, which proves that the new size is already in force
    // when observers are told.
    const Subscription observation = NotificationCenter::defaultCenter().addObserver(
        VTUFontDescriptorPreferredContentSizeCategoryDidChangeNotification,
        VTUFontDescriptor::invalidationHandler().get(),
        [&](const Notification&) { announced.push_back(descriptor.scaledValueForValue(24)); });
    // Turning to landscape updates the profile without changing the text size, so it must not be
    // announced; only the next line may add an entry.
    DeviceProfile::update([](DeviceProfile& profile) { profile.isLandscape = true; });
    setTextSize(UIContentSizeCategory::accessibilityLarge);

    ASSERT_EQ(announced.size(), 1u);
    EXPECT_GT(announced[0], 24);
    // Lengths grow by the same ratio as the font: if the font doubled, 24 would become 48.
    EXPECT_DOUBLE_EQ(announced[0], 24 * descriptor.preferredFont().pointSize / designed.pointSize);
    EXPECT_EQ(descriptor.defaultFont(), designed);
}

TEST(FontDescriptor, AdjustmentsReachTheFontButNotEarlierCopies) {
    auto descriptor = VTUFontDescriptor::fontDescriptorWithTextStyle(
        sectionTitle, VTUFontLeadingAdjustment::tight, VTUFontWeight::bold, -2);
    // Taken before the change below, so the two compare unequal only if the copy keeps its own
    // settings.
    const VTUFontDescriptor copy = descriptor;
    descriptor.setWantsMonospaceNumbers(true);

    EXPECT_EQ(descriptor.preferredFont(),
              (UIFont{.pointSize = 18, .weight = UIFontWeight::bold, .hasMonospacedDigits = true}));
    EXPECT_NE(copy, descriptor);
}

TEST(FontDescriptor, TallestFontPassesOverRunsWithoutOne) {
    NSAttributedString text("plain");
    EXPECT_EQ(VTU_tallestFontFromAttributes(text), std::nullopt);
    // The tallest sits in the middle, so taking the first or last font found would fail.
    for (const CGFloat size : {12, 30, 20})
        text.append("x", {.font = UIFont::systemFont(size)});
    EXPECT_EQ(VTU_tallestFontFromAttributes(text), UIFont::systemFont(30));
}

} // namespace
} // namespace platform
