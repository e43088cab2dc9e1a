/*
 * Drives the example app on a headless tablet and checks that a sheet opened from one of the
 * card's buttons stays usable while the window changes width beneath it. Both tests open the card,
 * scroll a button into view and tap it, then narrow the window to 507 and widen it to 1024. After
 * each step a shared check looks for the sheet in front, a row that can be hit and, for a popover,
 * an arrow at the button. The last step taps a row, then looks at its effect on the player and at
 * the card being topmost again. Every change has to settle before frames are read or points are
 * tapped, because both come from the current layout.
 */
#include "CorvelUI/ContextActions/ContextActionsViewController.h"
#include "CorvelUI/Corvel/Controls/CorvelQueueControlsView.h"
#include "CorvelUI/Corvel/Controls/SorvaneCorvelControlsViewController.h"
#include "CorvelUI/Corvel/CorvelCollectionView.h"
#include "CorvelUI/Corvel/CorvelViewController.h"
#include "CorvelUI/Corvel/MiniPlayer/MiniPlayerViewController.h"
#include "CorvelUI/Corvel/Screen/CorvelScrollingTipView.h"
#include "CorvelUI/Shell/TabBarController.h"
#include "CorvelUI/Shell/Window.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Media/Playback/HVNPlayer.h"
#include "Platform/Media/Widgets/MPButton.h"
#include "Platform/UI/Controls/UILabel.h"
#include "Platform/UI/Presentation/UIAlertController.h"
#include "Platform/UI/Presentation/UIPopoverPresentationController.h"

#include "ExamplePlayer.h"
#include "SampleApp.h"

#include <gmock/gmock.h>

using namespace corvel;
using namespace platform;

namespace {

// Searches depth first, the view itself before its subviews, and answers the first label whose
// text matches exactly. Hidden labels count too, so finding one does not show that it can be seen
// or tapped.
const UILabel* labelTitled(const UIView& view, const std::string& text) {
    if (const auto* label = dynamic_cast<const UILabel*>(&view); label && label->text() == text)
        return label;
    for (const Ref<UIView>& subview : view.subviews())
        if (const UILabel* found = labelTitled(*subview, text))
            return found;
    return nullptr;
}

// Converting to a null view gives window coordinates, so frames from different branches of the
// hierarchy can be compared.
CGRect windowFrameOf(const UIView& view) {
    return view.convertRectToView(view.bounds(), nullptr);
}

/// The example on the tablet, with the card open as the side panel beside the tabs, and sheets shown from
/// its buttons while the window's width changes under them.
class TabletSheetJourney : public testing::Test {
protected:
    TabletSheetJourney() {
        // The profile has to be set before the app is built. That is why the app is held by
        // pointer: a plain member would be constructed before this body runs.
        DeviceProfile::setCurrent(DeviceProfile::tablet());
        app = std::make_unique<example::SampleApp>();
        device.advance(MiniPlayerViewController::playerPathChangeDelay + 0.1);
        device.settle();
    }

    /// Opens the card and puts the tip away, if it comes.
    void openCard() {
        device.tap(*app->tabs().miniPlayerViewController()->artworkView());
        device.settle();
        // The tip is looked for only after another second, since it may come later than the card
        // itself.
        device.advance(1);
        if (const auto& tip = app->nowPlaying()->scrollingTipView())
            device.tap(tip->doneButton());
        device.advance(1);
        device.settle();
    }

    // Dereferences the card and its controls unchecked, so openCard() has to come first.
    SorvaneCorvelControlsViewController& controls() const {
        return *app->nowPlaying()->controlsViewController();
    }

    /// Brings the button to the middle of the card's list, and taps it.
    void tapInList(const UIView& button) {
        UICollectionView& list = *app->nowPlaying()->collectionView();
        const CGRect frame = button.convertRectToView(button.bounds(), &list);
        // A button whose middle is at 900 in a list 600 high asks for offset 600, which puts it at
        // 300. Clamping keeps the offset within the list's range, so near either end the button
        // sits off the middle.
        list.setContentOffset(list.clampedContentOffset({0, frame.midY() - list.bounds().height() / 2}));
        device.settle();
        device.tap(button);
        device.settle();
    }

    /// As a window that shares the screen is made narrower or wider.
    void setWidth(CGFloat width) {
        // The screen size is kept as for the upright device, so on a device on its side the width
        // across the window is the stored height.
        DeviceProfile::update([&](DeviceProfile& profile) {
            (profile.isLandscape ? profile.screenSize.height : profile.screenSize.width) = width;
        });
        device.settle();
    }

    // Follows the chain of presentations from the tabs. With nothing presented it answers the tabs
    // themselves, never null.
    UIViewController* topmost() const {
        UIViewController* shown = &app->tabs();
        while (shown->presentedViewController())
            shown = shown->presentedViewController();
        return shown;
    }

    /// The sheet stands over everything else in the window, takes the touches on its rows, and, as a popover,
    /// points at its button from beside it.
    void expectOnTopPointingAt(UIViewController& sheet, const UIView& button, const std::string& row) {
        // Subviews run from back to front, so the last one is drawn over the others.
        const Ref<UIView> front = app->window().subviews().back();
        EXPECT_TRUE(sheet.view()->isDescendantOfView(*front)) << "the sheet's container is the front one";
        const UILabel* label = labelTitled(*sheet.view(), row);
        ASSERT_TRUE(label);
        // Asks the whole window rather than the sheet, so anything lying over the row would be
        // found instead and fail the check.
        UIView* hit = app->window().hitTest(HeadlessDevice::centerOf(*label));
        EXPECT_TRUE(hit && hit->isDescendantOfView(*sheet.view()))
            << "a tap on " << row << " reaches the sheet";

        // The active presentation controller may be another one than the popover after the sheet
        // adapts to a narrow window. The cast then gives null, and the checks on the arrow do not
        // apply.
        auto* popover = dynamic_cast<UIPopoverPresentationController*>(
            sheet.presentationController()->_activePresentationController());
        if (!popover)
            return;
        // At the rectangle of the button that the sheet was given, which the button may since have outgrown.
        ASSERT_EQ(popover->sourceView.lock().get(), &button);
        const CGRect anchor = button.convertRectToView(popover->sourceRect, nullptr);
        const CGRect bubble = windowFrameOf(*popover->presentedView());
        // The arrow's tip is measured from the bubble's left edge: a bubble at 200 with its tip at
        // 80 points at 280 in the window.
        const CGFloat tip = bubble.minX() + popover->arrowTip();
        EXPECT_NEAR(tip, anchor.midX(), 0.5) << "the arrow at the middle of the button's rectangle";
        EXPECT_GT(tip, windowFrameOf(button).minX());
        EXPECT_LT(tip, windowFrameOf(button).maxX());
        // An upward arrow means that the bubble hangs below, so its top edge meets the bottom of
        // the rectangle; otherwise its bottom edge meets the top.
        if (popover->arrowDirection() == UIPopoverArrowDirection::up)
            EXPECT_NEAR(bubble.minY(), anchor.maxY(), 0.5) << "just below the button";
        else
            EXPECT_NEAR(bubble.maxY(), anchor.minY(), 0.5) << "just above the button";
    }

    // Declared before the app, so it is destroyed after it.
    HeadlessDevice device;
    std::unique_ptr<example::SampleApp> app;
};

} // namespace

TEST_F(TabletSheetJourney, TheSleepTimerSheetStaysOverTheCardAsItAdaptsToTheWidthAndBack) {
    openCard();
    // This very button object is expected after each resize, because expectOnTopPointingAt()
    // compares the popover's source view with its address.
    UIButton& sleep = *controls().queueControlsView()->sleepButton();
    tapInList(sleep);
    auto* sheet = dynamic_cast<UIAlertController*>(topmost());
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->_isInPopoverPresentation());
    {
        SCOPED_TRACE("side panel");
        expectOnTopPointingAt(*sheet, sleep, "15 Minutes");
    }

    setWidth(507);
    // Compares addresses: the same alert has to survive the change of width, which also keeps the
    // pointer good for the steps below.
    ASSERT_EQ(topmost(), sheet);
    {
        SCOPED_TRACE("card, 507 wide");
        expectOnTopPointingAt(*sheet, sleep, "15 Minutes");
    }

    setWidth(1024);
    ASSERT_EQ(topmost(), sheet);
    {
        SCOPED_TRACE("side panel again");
        expectOnTopPointingAt(*sheet, sleep, "15 Minutes");
    }

    device.tap(*labelTitled(*sheet->view(), "15 Minutes"));
    device.settle();
    EXPECT_TRUE(app->player().isAutoStopTimerActive());
    // Fifteen minutes are 900 seconds; the tolerance of 5 covers the time that passes while the
    // device settles.
    EXPECT_NEAR(app->player().autoStopTimeRemaining(), 15 * 60, 5);
    EXPECT_EQ(topmost(), app->nowPlaying()) << "the card stays open";
}

TEST_F(TabletSheetJourney, TheMoreSheetComesBackOverTheCardAtItsButtonAfterTheWidthChanges) {
    openCard();
    MPButton& more = *controls().contextButton();
    tapInList(more);
    ASSERT_TRUE(dynamic_cast<ContextActionsViewController*>(topmost()));
    {
        SCOPED_TRACE("popover from the side panel");
        expectOnTopPointingAt(*topmost(), more, "Play Next");
    }

    setWidth(507);
    // Only the type is asked for, and the sheet is fetched anew, so the test holds whether the
    // same object stays or another takes its place.
    ASSERT_TRUE(dynamic_cast<ContextActionsViewController*>(topmost()));
    EXPECT_FALSE(topmost()->_isInPopoverPresentation()) << "a sheet at the bottom of the narrow card";
    {
        SCOPED_TRACE("sheet over the card");
        expectOnTopPointingAt(*topmost(), more, "Play Next");
    }

    setWidth(1024);
    auto* sheet = dynamic_cast<ContextActionsViewController*>(topmost());
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->_isInPopoverPresentation());
    {
        SCOPED_TRACE("popover from the side panel again");
        expectOnTopPointingAt(*sheet, more, "Play Next");
    }

    // Play Next puts the playing episode after itself again: the queue grows by one at its front.
    const size_t queued = app->player().player()->queue().upcoming().size();
    device.tap(*labelTitled(*sheet->view(), "Play Next"));
    device.settle();
    EXPECT_EQ(app->player().player()->queue().upcoming().size(), queued + 1);
    // The new entry is recognised by its title, which has to equal that of the entry now playing.
    EXPECT_EQ(app->player().player()->queue().upcoming().front().item.content->title(),
              app->player().player()->queue().current()->item.content->title());
    EXPECT_EQ(topmost(), app->nowPlaying()) << "the card stays open";
}
