/*
 * Checks how a row of buttons is placed and when its titles give way to images, first on the
 * layout manager alone, then on the view that shows a sleep and a share button. Tests of the
 * manager call layout directly and read frames and titles straight back. Tests of the view change
 * it and, where a result depends on layout, run the device with flush or advance first. One
 * manager or view lives through a whole test, so a later pass builds on what earlier passes left,
 * above all on which titles were taken away.
 */
#include "CorvelUI/Corvel/Controls/CorvelQueueControlsView.h"
#include "CorvelUI/Corvel/Controls/PlayerControlsLayoutManager.h"
#include "Platform/Graphics/CGContext.h"
#include "Platform/UI/Controls/UIButton.h"
#include "Platform/UI/Controls/UILabel.h"

#include "support/Screen.h"
#include "support/StringTable.h"

using namespace corvel;
using namespace support;

namespace {

using Manager = PlayerControlsLayoutManager;

// Drawn in code, so the manager's tests need no image file.
Ref<UIImage> square(CGFloat side) {
    return UIImage::render({side, side}, 2, [&](CGContext& context) {
        context.fill({0, 0, side, side}, red);
    });
}

class ButtonRow : public ScreenTest {
protected:
    explicit ButtonRow(DeviceProfile profile = DeviceProfile::phone()) : ScreenTest(std::move(profile)) {
        row = addBox({0, 100, 375, 44}, UIColor::white());
    }

    /// A button with a 20-point image and `title`.
    static Ref<UIButton> button(std::optional<std::string> title) {
        const auto made = make<UIButton>();
        made->setImage(square(20));
        made->setTitle(std::move(title));
        return made;
    }

    // Empty when the button has no title, which is how these tests recognise an image-only button.
    static std::optional<std::string> title(const UIButton& button) {
        return button.titleForState(UIControlState::normal);
    }

    Ref<UIView> row;
    // Remembers titles it has removed, so the order of layout calls within a test matters. The
    // fixture gives each test a fresh one.
    Manager manager;
};

TEST_F(ButtonRow, FillingEquallySharesTheRectangle) {
    DeviceProfile::update([](DeviceProfile& profile) { profile.screenScale = 2; });
    const auto first = button("One"), second = button("Two");
    manager.alignment = Manager::Alignment::right;
    // With the default gap of 20, 300 - 20 leaves 280, or 140 for each button, and the second
    // starts at 10 + 140 + 20 = 170. The buttons have no superview yet; layout puts them into the
    // row.
    manager.layout({first, second}, *row, CGRect{10, 0, 300, 44});
    EXPECT_EQ(first->frame(), CGRect(10, 0, 140, 44));
    EXPECT_EQ(second->frame(), CGRect(170, 0, 140, 44)) << "alignment plays no part";
    EXPECT_EQ(first->superview(), row.get());
    EXPECT_EQ(second->superview(), row.get());
}

TEST_F(ButtonRow, FittingRowsAlignAndShrinkWhenTooWide) {
    const auto first = button("One"), second = button("Two");
    // The natural widths are read before the first pass, so nothing the manager does to the
    // buttons enters into the expected values.
    const CGFloat fit = first->sizeThatFits({}).width;
    const CGFloat fitSecond = second->sizeThatFits({}).width;
    manager.spacing = 10;

    manager.distribution = Manager::Distribution::individualFittingSize;
    manager.alignment = Manager::Alignment::right;
    manager.layout({first, second}, *row, CGRect{0, 0, 300, 44});
    EXPECT_NEAR(second->frame().maxX(), 300, 0.01);
    EXPECT_NEAR(first->frame().width(), fit, 0.01);

    // Both buttons now take one common width, which must be enough for the wider of the two.
    manager.distribution = Manager::Distribution::equalFittingSize;
    manager.alignment = Manager::Alignment::left;
    manager.layout({first, second}, *row, CGRect{0, 0, 300, 44});
    EXPECT_EQ(first->frame().minX(), 0);
    EXPECT_EQ(first->frame().width(), second->frame().width());
    EXPECT_GE(first->frame().width(), std::max(fit, fitSecond));

    // Too wide: each loses an equal share of the overflow, and the row starts at the rectangle.
    manager.alignment = Manager::Alignment::center;
    // Even at their own widths the buttons and the gap of 10 need 30 points more than this. The
    // distribution is still equalFittingSize, so the overflow is larger when the two widths
    // differ. With no room to spare, centring has nothing to move.
    const CGFloat narrow = fit + fitSecond - 20;
    manager.layout({first, second}, *row, CGRect{5, 0, narrow, 44});
    EXPECT_EQ(first->frame().minX(), 5);
    EXPECT_NEAR(second->frame().maxX(), 5 + narrow, 1);
}

TEST_F(ButtonRow, HiddenButtonsTakeNoRoomAndAnEmptyRowChangesNothing) {
    const auto first = button("One"), second = button("Two");
    second->setHidden(true);
    // A frame that layout would not produce, so finding it unchanged shows that the hidden button
    // was skipped.
    second->setFrame({1, 2, 3, 4});
    // One visible button gets the full 300 points: the hidden one takes neither a share nor a gap,
    // where two visible buttons would get 140 each.
    manager.layout({first, second}, *row, CGRect{0, 0, 300, 44});
    EXPECT_EQ(first->frame(), CGRect(0, 0, 300, 44));
    EXPECT_EQ(second->frame(), CGRect(1, 2, 3, 4));

    // With both hidden there is nothing to share the width among, and the frames must stay as they
    // were.
    first->setHidden(true);
    first->setFrame({5, 6, 7, 8});
    manager.layout({first, second}, *row, CGRect{0, 0, 300, 44});
    EXPECT_EQ(first->frame(), CGRect(5, 6, 7, 8));
}

TEST_F(ButtonRow, WithoutARectangleTheRowTakesTheBounds) {
    const auto first = button("One"), second = button("Two");
    // The bounds start at 0, so the row's own y of 100 must not show up in the frames. Each share
    // is (375 - 20) / 2 = 177.5.
    manager.layout({first, second}, *row);
    EXPECT_EQ(first->frame(), CGRect(0, 0, 177.5, 44));
    EXPECT_EQ(second->frame(), CGRect(197.5, 0, 177.5, 44)) << "each share is rounded up to the pixel";
}

TEST_F(ButtonRow, OneTitleTooLongAndTheWholeRowShowsImagesUntilThereIsRoom) {
    const auto first = button("Share"), second = button("A much longer title than fits");
    // Each share is (200 - 20) / 2 = 90 points. The long title does not fit in that, and the short
    // one goes with it so that the row looks uniform. The last argument is the gap between image
    // and title.
    manager.layout({first, second}, *row, CGRect{0, 0, 200, 44}, 12);
    EXPECT_EQ(title(*first), std::nullopt);
    EXPECT_EQ(title(*second), std::nullopt);
    EXPECT_EQ(first->imageEdgeInsets(), UIEdgeInsets()) << "no gap without a title";

    // At 390 points each both titles fit, and the manager puts back the ones it took. The spacing
    // must again be 12 for it to recognise them.
    manager.layout({first, second}, *row, CGRect{0, 0, 800, 44}, 12);
    EXPECT_EQ(title(*first), "Share");
    EXPECT_EQ(title(*second), "A much longer title than fits");
}

TEST_F(ButtonRow, TitlesTheOwnerSetsBetweenPassesStay) {
    const auto sleep = button("Sleep Timer"), share = button("Share");
    // This pass lets the manager see "Sleep Timer", the earlier title that could wrongly return
    // after the owner changes it.
    manager.layout({sleep, share}, *row, CGRect{0, 0, 375, 44}, 12);
    sleep->setTitle("4:59");
    manager.layout({sleep, share}, *row, CGRect{0, 0, 375, 44}, 12);
    EXPECT_EQ(title(*sleep), "4:59") << "a countdown is not put back to the earlier title";

    sleep->setTitle("Sleep Timer");
    manager.layout({sleep, share}, *row, CGRect{0, 0, 375, 44}, 12);
    EXPECT_EQ(title(*sleep), "Sleep Timer") << "nor does an ended one come back";

    // Image-only in a narrow row, a new title wins over the one the manager took.
    manager.layout({sleep, share}, *row, CGRect{0, 0, 90, 44}, 12);
    // Shares of (90 - 20) / 2 = 35 points are too narrow for titles. If they had stayed, the rest
    // of the test would prove nothing, so it stops here.
    ASSERT_EQ(title(*sleep), std::nullopt);
    sleep->setTitle("3:00");
    // The two buttons come back by different routes: sleep keeps the title its owner has just set,
    // while share gets back the one the manager took.
    manager.layout({sleep, share}, *row, CGRect{0, 0, 375, 44}, 12);
    EXPECT_EQ(title(*sleep), "3:00");
    EXPECT_EQ(title(*share), "Share");
}

TEST_F(ButtonRow, AChangedSpacingIsANewButtonToTheCache) {
    const auto first = button("One"), second = button("Two");
    // Each share is (60 - 20) / 2 = 20 points, just the width of the image.
    manager.layout({first, second}, *row, CGRect{0, 0, 60, 44}, 12);
    ASSERT_EQ(title(*first), std::nullopt);
    // There is room for titles now, but with a spacing of 8 the manager finds no entry for these
    // buttons and meets them as having no title. A caller that wants titles back must keep the
    // spacing the same between passes.
    manager.layout({first, second}, *row, CGRect{0, 0, 375, 44}, 8);
    EXPECT_EQ(title(*first), std::nullopt) << "the manager does not know this layout's titles";
}

// A free function, because the profile must be complete before the base fixture is constructed
// with it.
DeviceProfile rightToLeft() {
    DeviceProfile profile = DeviceProfile::phone();
    profile.layoutDirection = UIUserInterfaceLayoutDirection::rightToLeft;
    return profile;
}

class RightToLeftButtonRow : public ButtonRow {
protected:
    RightToLeftButtonRow() : ButtonRow(rightToLeft()) {}
};

TEST_F(RightToLeftButtonRow, TheFirstButtonStandsOnTheRight) {
    const auto first = button("One"), second = button("Two");
    // The rectangle is mirrored within the 375-point row, so 0 to 300 becomes 75 to 375 and the
    // first button ends at the row's right edge, not at 300.
    manager.layout({first, second}, *row, CGRect{0, 0, 300, 44});
    EXPECT_EQ(first->frame().maxX(), 375);
    EXPECT_LT(second->frame().maxX(), first->frame().minX());
}

class QueueControls : public ScreenTest {
protected:
    explicit QueueControls(DeviceProfile profile = DeviceProfile::phone()) : ScreenTest(std::move(profile)) {
        // The titles and images are written before the view is made, so they are in place whenever
        // it looks them up. The closing flush lays the view out, so test bodies start with final
        // frames.
        writeStringTable({{"Share", "Share"}, {"Sleep Timer", "Sleep Timer"}});
        for (const char* name : {"Corvel-Share", "Corvel-Sleep"})
            writeFile(
                std::string("Resources/Images/") + name + ".svg",
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"><circle cx="10" cy="10" )"
                R"(r="8" fill="black"/></svg>)");
        view = make<CorvelQueueControlsView>();
        view->setFrame({0, 200, 375, 52});
        root->addSubview(view);
        device.flush();
    }

    std::optional<std::string> sleepTitle() const {
        return view->sleepButton()->titleForState(UIControlState::normal);
    }

    Ref<CorvelQueueControlsView> view;
};

TEST_F(QueueControls, ShowTheirTitlesSideBySide) {
    EXPECT_EQ(view->shareButton()->titleForState(UIControlState::normal), "Share");
    EXPECT_EQ(sleepTitle(), "Sleep Timer");
    EXPECT_FALSE(view->isShowingSleepTimer());
    // The same arithmetic as in the manager's tests: (375 - 20) / 2 = 177.5, with share starting
    // at 177.5 + 20. Sleep comes first in the row.
    EXPECT_EQ(view->sleepButton()->frame(), CGRect(0, 0, 177.5, 52));
    EXPECT_EQ(view->shareButton()->frame(), CGRect(197.5, 0, 177.5, 52));
    // The view's corner is at (0, 200). Five points in from it lies on the background, while one
    // point in falls outside the rounding and shows the white behind.
    EXPECT_THAT(device.colorAt({5, 205}), IsColor(UIColor::withHex(0xf8f8fc), 0.01))
        << "the rounded background";
    EXPECT_THAT(device.colorAt({1, 201}), IsColor(UIColor::white(), 0.01)) << "its corner";
    keepPicture("queue-controls");
}

TEST_F(QueueControls, TheSleepButtonCountsDownAndTheCountdownSurvivesLayout) {
    // 125 seconds are 2 * 60 + 5, and 3725 are 3600 + 2 * 60 + 5, which adds an hours field and
    // pads the minutes. Zero, negative and absent times all mean that no timer runs. The first
    // entry spells out the tuple type so that the others can be plain braces.
    for (const auto& [remaining, text, showing] : {std::tuple{std::optional<TimeInterval>(125), "2:05", true},
                                                   {0.0, "Sleep Timer", false},
                                                   {-3.0, "Sleep Timer", false},
                                                   {std::nullopt, "Sleep Timer", false},
                                                   {3725.0, "1:02:05", true}}) {
        view->updateButtons(remaining);
        view->setNeedsLayout();
        device.flush();
        EXPECT_EQ(sleepTitle(), text);
        EXPECT_EQ(view->isShowingSleepTimer(), showing);
    }
    view->updateButtons(59);
    // One point narrower, so this layout comes from a change of size and not from setNeedsLayout.
    view->setFrame({0, 200, 374, 52});
    device.flush();
    EXPECT_EQ(sleepTitle(), "0:59");
    keepPicture("queue-controls-counting-down");
}

TEST_F(QueueControls, TapsRunTheOwnersHandlers) {
    int sleeps = 0, shares = 0;
    view->sleepHandler = [&] { ++sleeps; };
    view->shareHandler = [&] { ++shares; };
    // Sleep covers x from 0 to 177.5 and share from 197.5 to 375; 226 is the middle of the view's
    // height. The uneven number of taps would reveal swapped handlers.
    device.tap({80, 226});
    device.tap({300, 226});
    device.tap({300, 226});
    EXPECT_EQ(sleeps, 1);
    EXPECT_EQ(shares, 2);
}

TEST_F(QueueControls, ANarrowRowShowsImagesOnly) {
    // Leaves (120 - 20) / 2 = 50 points for each button, too few for the titles. Widening the view
    // again must bring them back without a call to updateButtons.
    view->setFrame({0, 200, 120, 52});
    device.flush();
    EXPECT_EQ(sleepTitle(), std::nullopt);
    EXPECT_EQ(view->shareButton()->titleForState(UIControlState::normal), std::nullopt);
    view->setFrame({0, 200, 375, 52});
    device.flush();
    EXPECT_EQ(sleepTitle(), "Sleep Timer");
}

TEST_F(QueueControls, LargeTextGrowsAndWrapsTheTitles) {
    // A copy, so it still holds the starting font after the label's own has changed.
    const UIFont standard = view->sleepButton()->titleLabel()->font();
    DeviceProfile::update([](DeviceProfile& profile) {
        profile.contentSizeCategory = UIContentSizeCategory::accessibilityExtraExtraExtraLarge;
    });
    // Fonts and line breaking change during the update itself, before any flush. The frames and
    // titles wait for the next layout pass, which advance runs below.
    EXPECT_GT(view->sleepButton()->titleLabel()->font().pointSize, standard.pointSize);
    EXPECT_EQ(view->shareButton()->titleLabel()->font(), view->sleepButton()->titleLabel()->font());
    EXPECT_EQ(view->shareButton()->titleLabel()->lineBreakMode(), NSLineBreakMode::byWordWrapping);
    EXPECT_TRUE(view->needsLayout());
    device.advance(0.1);
    EXPECT_EQ(sleepTitle(), std::nullopt) << "at this size even the phone's row is too narrow for the titles";
    keepPicture("queue-controls-largest-text");

    DeviceProfile::update(
        [](DeviceProfile& profile) { profile.contentSizeCategory = UIContentSizeCategory::large; });
    EXPECT_EQ(view->sleepButton()->titleLabel()->font(), standard);
    EXPECT_EQ(view->sleepButton()->titleLabel()->lineBreakMode(), NSLineBreakMode::byTruncatingMiddle);
}

TEST_F(QueueControls, ANewTextSizeIsReportedOnceTheTitlesHaveIt) {
    const CGFloat standard = view->sleepButton()->titleLabel()->font().pointSize;
    std::vector<CGFloat> reported;
    // Runs inside DeviceProfile::update, with the new font already on the titles and layout still
    // pending, so an owner can measure the view again from here.
    view->layoutInvalidationHandler = [&](CorvelQueueControlsView& changed) {
        EXPECT_EQ(&changed, view.get());
        EXPECT_TRUE(changed.needsLayout());
        reported.push_back(changed.sleepButton()->titleLabel()->font().pointSize);
    };
    for (const auto category :
         {UIContentSizeCategory::accessibilityExtraExtraExtraLarge, UIContentSizeCategory::large})
        DeviceProfile::update([category](DeviceProfile& profile) { profile.contentSizeCategory = category; });
    ASSERT_EQ(reported.size(), 2U);
    EXPECT_GT(reported[0], standard);
    EXPECT_EQ(reported[1], standard);

    // The row has no repeat or shuffle button for these to update.
    device.flush();
    view->accessibilityUpdateRepeatButton();
    view->accessibilityUpdateShuffleButton();
    EXPECT_FALSE(view->needsLayout());
    EXPECT_EQ(sleepTitle(), "Sleep Timer");
    EXPECT_EQ(view->subviews().size(), 2U);
}

TEST_F(QueueControls, ADisabledButtonIsGrey) {
    view->shareButton()->setEnabled(false);
    device.flush();
    EXPECT_EQ(view->shareButton()->titleColorForState(UIControlState::disabled), UIColor::systemMidGray());
    EXPECT_EQ(view->accessibilityShareButton(), view->shareButton().get());
    EXPECT_EQ(view->accessibilitySleepButton(), view->sleepButton().get());
}

class RightToLeftQueueControls : public QueueControls {
protected:
    RightToLeftQueueControls() : QueueControls(rightToLeft()) {}
};

// Sleep is still the first button, so mirroring gives it 197.5 to 375 and leaves share 0 to 177.5.
TEST_F(RightToLeftQueueControls, PutSleepOnTheRight) {
    EXPECT_EQ(view->sleepButton()->frame().maxX(), 375);
    EXPECT_EQ(view->shareButton()->frame().minX(), 0);
    keepPicture("queue-controls-rtl");
}

} // namespace
