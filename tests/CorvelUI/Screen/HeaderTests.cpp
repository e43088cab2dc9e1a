/*
 * Puts two headers and a lyrics cell into a window and compares the frames of their hosted views
 * and hairlines with numbers worked out from the frame, the layout insets and the screen scale.
 * show() creates a view with its insets and adds it to the root; a test then hands over the view
 * to be hosted and flushes, since frames are settled only by a layout pass. Scale and writing
 * direction come from the device profile given to the fixture, which some tests replace or update
 * as they run.
 */
#include "CorvelUI/Corvel/Screen/CorvelControlsHeader.h"
#include "CorvelUI/Corvel/Screen/CorvelLyricsCell.h"
#include "CorvelUI/Corvel/Screen/CorvelSleepShareHeader.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"
#include "CorvelUI/Utilities/Views/LayoutInsets.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Media/Support/VTUFontDescriptor.h"

#include "support/Screen.h"

using namespace corvel;
using namespace support;

namespace {

DeviceProfile
phoneAt(CGFloat scale,
        UIUserInterfaceLayoutDirection direction = UIUserInterfaceLayoutDirection::leftToRight) {
    DeviceProfile profile = DeviceProfile::phone();
    profile.screenScale = scale;
    profile.layoutDirection = direction;
    return profile;
}

/// A header or a cell in the window, with side insets of its own, hosting a plain view.
class Headers : public ScreenTest {
protected:
    explicit Headers(DeviceProfile profile = phoneAt(2)) : ScreenTest(std::move(profile)) {}

    template <class View>
    Ref<View> show(CGRect frame, UIEdgeInsets insets) {
        auto view = make<View>(frame);
        // Set before the view joins the window, so the first layout pass already works with these
        // insets.
        sorvane_setLayoutInsets(*view, insets);
        root->addSubview(view);
        return view;
    }

    const Ref<UIView> hosted = make<UIView>();
};

TEST_F(Headers, SleepAndShareSitWithinTheInsetsUnderAOnePixelHairline) {
    const auto header = show<CorvelSleepShareHeader>({0, 100, 375, 84}, {0, 16, 0, 16});
    header->setSleepShareView(hosted);
    device.flush();
    // The sides take 16 each, leaving 375 - 32 = 343. The top and bottom insets are 0, yet the
    // side inset is used there too, leaving 84 - 32 = 52.
    EXPECT_THAT(hosted->frame(), IsRect({16, 16, 343, 52}));
    // The header has already applied the insets, so the hosted view inherits none and does not
    // indent its content twice.
    EXPECT_EQ(sorvane_inheritedLayoutInsets(*hosted), UIEdgeInsets{});
    EXPECT_THAT(header->topHairlineView().frame(), IsRect({16, 0, 343, 0.5}));
    EXPECT_EQ(header->topHairlineView().superview(), header.get());
    EXPECT_EQ(header->topHairlineView().backgroundColor(), Theme::hairlineColor());

    // Larger insets above and below than at the sides are kept.
    sorvane_setLayoutInsets(*header, {20, 16, 24, 16});
    header->setNeedsLayout();
    device.flush();
    // Now 20 and 24 exceed the side inset of 16, so they apply as given: 84 - 20 - 24 = 40.
    EXPECT_THAT(hosted->frame(), IsRect({16, 20, 343, 40}));
}

TEST_F(Headers, AHairlineIsOnePixelAtEveryScale) {
    for (const CGFloat scale : {2.0, 3.0}) {
        // The views are created after the change of profile, so that they are laid out at the new
        // scale: 0.5 points at 2x, a third of a point at 3x.
        DeviceProfile::setCurrent(phoneAt(scale));
        const auto header = show<CorvelSleepShareHeader>({0, 100, 375, 84}, {0, 16, 0, 16});
        header->setSleepShareView(make<UIView>());
        const auto cell = show<CorvelLyricsCell>({0, 200, 375, 120}, {0, 20, 0, 20});
        cell->setLyricsView(make<UIView>());
        device.flush();
        EXPECT_DOUBLE_EQ(header->topHairlineView().frame().height(), 1 / scale);
        EXPECT_DOUBLE_EQ(cell->bottomHairlineView()->frame().height(), 1 / scale);
    }
}

class RightToLeftHeaders : public Headers {
protected:
    RightToLeftHeaders() : Headers(phoneAt(2, UIUserInterfaceLayoutDirection::rightToLeft)) {}
};

TEST_F(RightToLeftHeaders, MirrorTheButtonsButNotTheHairline) {
    const auto header = show<CorvelSleepShareHeader>({0, 100, 375, 84}, {0, 10, 0, 20});
    header->setSleepShareView(hosted);
    device.flush();
    // The insets are 10 left and 20 right. The hosted view starts at 20 because the sides are
    // swapped, while the hairline below keeps its left edge at 10; both are 375 - 30 = 345 wide.
    EXPECT_THAT(hosted->frame(), IsRect({20, 10, 345, 64}));
    EXPECT_THAT(header->topHairlineView().frame(), IsRect({10, 0, 345, 0.5}));
}

TEST_F(Headers, SleepAndShareIs84HighUntilTheLargestTextSizes) {
    struct Case {
        UIContentSizeCategory category;
        bool grows;
    };
    // The height at this text size serves as the ceiling: the largest accessibility size checked
    // below may not exceed it.
    const CGFloat capped = [] {
        DeviceProfile::update(
            [](DeviceProfile& p) { p.contentSizeCategory = UIContentSizeCategory::accessibilityLarge; });
        return CorvelSleepShareHeader::defaultSize({}, {375, 0}).height;
    }();
    EXPECT_GT(capped, 84);
    for (const auto [category, grows] :
         {Case{UIContentSizeCategory::large, false}, Case{UIContentSizeCategory::extraSmall, false},
          Case{UIContentSizeCategory::extraLarge, true},
          Case{UIContentSizeCategory::accessibilityExtraExtraExtraLarge, true}}) {
        DeviceProfile::update([&](DeviceProfile& p) { p.contentSizeCategory = category; });
        // The proposed width comes back unchanged, while the proposed height of 999 has no
        // influence. At the small and standard text sizes the height stays at its minimum of 84.
        const CGSize size = CorvelSleepShareHeader::defaultSize({}, {320, 999});
        EXPECT_EQ(size.width, 320);
        if (grows) {
            EXPECT_GT(size.height, 84);
            EXPECT_LE(size.height, capped);
        } else {
            EXPECT_EQ(size.height, 84);
        }
    }
}

TEST_F(Headers, SleepAndShareLaysOutAgainWhenTheTextSizeChangesWhileItExists) {
    int calls = 0;
    auto header = show<CorvelSleepShareHeader>({0, 100, 375, 84}, {0, 16, 0, 16});
    header->layoutInvalidationHandler = [&](CorvelSleepShareHeader& told) {
        EXPECT_EQ(&told, header.get());
        ++calls;
    };
    // Finishes the layout that is pending from creation, so that needsLayout() below can only be
    // due to the notification.
    device.flush();
    NotificationCenter::defaultCenter().post(
        VTUFontDescriptorPreferredContentSizeCategoryDidChangeNotification,
        VTUFontDescriptor::invalidationHandler().get());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(header->needsLayout());

    // The parent's reference and this one both have to go before the header is destroyed. The
    // second post must then reach no handler, so the count stays at 1.
    header->removeFromSuperview();
    header.reset();
    NotificationCenter::defaultCenter().post(
        VTUFontDescriptorPreferredContentSizeCategoryDidChangeNotification,
        VTUFontDescriptor::invalidationHandler().get());
    EXPECT_EQ(calls, 1);
}

TEST_F(Headers, TheControlsFillTheirHeaderFlattened) {
    const auto header = show<CorvelControlsHeader>({0, 0, 375, 700}, {});
    const auto earlier = make<UIView>();
    header->setControlsView(earlier);
    header->setControlsView(hosted);
    device.flush();
    EXPECT_THAT(hosted->frame(), IsRect({0, 0, 375, 700}));
    EXPECT_FALSE(hosted->layer().model().allowsGroupOpacity);
    // The view set earlier stays until something else takes it.
    EXPECT_EQ(earlier->superview(), header.get());
    // The view set last lies in front, so the earlier one that is still there does not cover it.
    EXPECT_EQ(header->subviews().back(), hosted);
}

TEST_F(Headers, ALyricsCellHostsItsTextAboveAHairlineThatComesBackAfterHiding) {
    const auto cell = show<CorvelLyricsCell>({0, 100, 375, 200}, {0, 20, 0, 24});
    cell->setLyricsView(hosted);
    device.flush();
    EXPECT_EQ(cell->tableViewCell(), nullptr) << "a row of a collection view is in no table cell";
    // The text gets the full width of the cell; the insets apply only to the hairline, which is
    // 375 - 20 - 24 = 331 wide and sits at 200 - 0.5 = 199.5.
    EXPECT_THAT(hosted->frame(), IsRect({0, 0, 375, 200}));
    // Holds on to the hairline while it is out of the cell, so that the comparison further down
    // can tell that the same view returns and not a new one.
    const auto hairline = retained(cell->bottomHairlineView());
    ASSERT_TRUE(hairline);
    EXPECT_THAT(hairline->frame(), IsRect({20, 199.5, 331, 0.5}));
    EXPECT_EQ(hairline->backgroundColor(), Theme::hairlineColor());

    cell->setBottomHairlineVisible(false);
    EXPECT_EQ(hairline->superview(), cell.get()) << "only the next layout takes it away";
    cell->setNeedsLayout();
    device.flush();
    EXPECT_EQ(hairline->superview(), nullptr);

    cell->setBottomHairlineVisible(true);
    // The new height brings on a layout pass, which puts the hairline back and moves it to 300 -
    // 0.5 = 299.5.
    cell->setFrame({0, 100, 375, 300});
    device.flush();
    EXPECT_EQ(cell->bottomHairlineView(), hairline.get());
    EXPECT_EQ(hairline->superview(), cell.get());
    EXPECT_THAT(hairline->frame(), IsRect({20, 299.5, 331, 0.5}));
}

} // namespace
