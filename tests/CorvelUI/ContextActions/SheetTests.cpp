#include "CorvelUI/ContextActions/ContextActionHeaderViewController.h"
#include "CorvelUI/ContextActions/ContextActionPresentationController.h"
#include "CorvelUI/ContextActions/ContextActionsPresentationRegistration.h"
#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Application/UIScreen.h"
#include "Platform/UI/Constraints/UILayoutGuide.h"
#include "Platform/UI/Presentation/UIPopoverPresentationController.h"

#include "SheetFixture.h"

using namespace corvel;
using namespace support;

namespace {

class Sheets : public SheetTest {
protected:
    using SheetTest::SheetTest;

    void open() {
        presentContextActions(*rootController, anchor, {10, 10, 40, 20}, configuration);
        device.settle();
        ASSERT_TRUE(sheet());
    }

    const Ref<UIView> anchor = addBox({250, 600, 100, 40}, blue);
};

class SheetsOnATablet : public Sheets {
protected:
    SheetsOnATablet() : Sheets(DeviceProfile::tablet()) {}
};

TEST_F(Sheets, StandAtTheBottomOverDimmingWithTheirGroupsAndCancel) {
    const auto header = make<ContextActionHeaderViewController>();
    provider->top = {std::make_shared<TitledActions>([&](const auto& configuration) {
        header->updateMetadata("Slack Water", "Harbour Radio", "Season 2", nullptr);
        return std::vector{makeInterfaceAction(header, configuration,
                                               [](UIInterfaceAction&) { return DismissAction::none(); })};
    })};
    provider->scrollable = {rows("Row", 3)};
    open();
    keepPicture("sheet");

    ContextActionsViewController& shown = *sheet();
    auto& presentation = dynamic_cast<ContextActionPresentationController&>(*shown.presentationController());
    EXPECT_DOUBLE_EQ(presentation.backgroundView()->alpha(), 1);
    EXPECT_EQ(presentation.backgroundView()->backgroundColor(), UIColor::withWhite(0, 0.4));
    EXPECT_EQ(rootController->view()->window(), window.get()) << "the presenter stays on screen";

    ASSERT_EQ(shown.stackView()->arrangedSubviews().size(), 2u);
    UIInterfaceActionGroupView& cancel = *shown.cancelActionGroupView();
    EXPECT_DOUBLE_EQ(cancel.frame().height(), ContextActionsViewController::cancelGroupHeight);
    UIView& groupStack = *shown.stackView()->arrangedSubviews()[0];
    const CGRect groups = groupStack.convertRectToView(groupStack.bounds(), shown.view().get());
    EXPECT_DOUBLE_EQ(cancel.frame().minY() - groupStack.frame().maxY(),
                     ContextActionsViewController::cancelGroupSpacing);
    EXPECT_FALSE(shown.backgroundView()->isHidden());
    EXPECT_EQ(shown.backgroundView()->frame(), groups) << "the blur lies behind the two groups only";
    EXPECT_EQ(shown.actionGroupViews()[0]->layer().model().maskedCorners, CACornerMask::top);
    EXPECT_EQ(shown.actionGroupViews()[1]->layer().model().maskedCorners, CACornerMask::bottom);
    EXPECT_GE(header->view()->frame().height(), UIInterfaceActionGroupView::customContentMinimumHeight);
    EXPECT_EQ(header->titleStack()->arrangedSubviews().size(), 3u);

    const CGRect stack = shown.stackView()->convertRectToView(shown.stackView()->bounds(), nullptr);
    EXPECT_DOUBLE_EQ(stack.maxY(), shown.view()->layoutMarginsGuide().layoutFrame().maxY() -
                                       ContextActionsViewController::bottomSpacing);
}

TEST_F(Sheets, DimTheScreenFrameByFrameAsTheyRiseAndClearItAsTheyGo) {
    provider->scrollable = {rows("Row", 2)};
    presentContextActions(*rootController, anchor, {10, 10, 40, 20}, configuration);
    for (int turn = 0; turn < 3 && !sheet(); ++turn)
        device.flush();
    ASSERT_TRUE(sheet());
    const Ref<UIView> dimming =
        dynamic_cast<ContextActionPresentationController&>(*sheet()->presentationController())
            .backgroundView();
    const auto fadeOverFrames = [&] {
        std::vector<double> seen;
        for (int frame = 0; frame < 5; ++frame) {
            device.step();
            seen.push_back(dimming->layer().presentation().opacity);
        }
        return seen;
    };
    const std::vector<double> rising = fadeOverFrames();
    for (size_t index = 1; index < rising.size(); ++index)
        EXPECT_GT(rising[index], rising[index - 1]) << testing::PrintToString(rising);
    EXPECT_LT(rising.back(), 0.99);
    device.settle();
    EXPECT_EQ(dimming->layer().presentation().opacity, 1);

    device.tap(*row("Cancel"));
    device.flush();
    const std::vector<double> falling = fadeOverFrames();
    for (size_t index = 1; index < falling.size(); ++index)
        EXPECT_LT(falling[index], falling[index - 1]) << testing::PrintToString(falling);
    EXPECT_GT(falling.back(), 0.01);
    device.settle();
    EXPECT_FALSE(sheet());
}

TEST_F(Sheets, ScrollTheSecondGroupWhenItsRowsDoNotFit) {
    provider->top = {rows("Top", 2)};
    provider->scrollable = {rows("Row", 20)};
    open();
    UIInterfaceActionGroupView& scrollable = *sheet()->scrollableActionGroupView();
    EXPECT_LT(scrollable.frame().height(), scrollable._scrollView().contentSize().height);
    EXPECT_GE(sheet()->stackView()->frame().minY(), ContextActionsViewController::minimumTopSpacing - 0.5);
    EXPECT_DOUBLE_EQ(sheet()->actionGroupViews()[0]->frame().height(),
                     2 * UIInterfaceActionGroupView::rowHeight + 0.5)
        << "the first group keeps its height";

    const CGPoint start = HeadlessDevice::centerOf(scrollable);
    device.drag(start, {start.x, start.y - 150}, 0.3);
    device.settle();
    EXPECT_GT(scrollable._scrollView().contentOffset().y, 100);
    EXPECT_TRUE(runs.empty()) << "a drag chooses nothing";
}

TEST_F(Sheets, RunATappedRowOnceAndItsWorkAfterTheyHaveGone) {
    int completions = 0;
    provider->scrollable = {rows("Row", 2, [&] {
        return DismissAction::dismiss([&] {
            EXPECT_FALSE(sheet()) << "after the sheet has gone";
            ++completions;
        });
    })};
    open();
    device.tap(*row("Row 2"));
    EXPECT_EQ(runs["Row 2"], 1) << "the row's tap wins over the sheet's own";
    device.settle();
    EXPECT_FALSE(sheet());
    EXPECT_EQ(completions, 1);

    open();
    device.tap(*row("Row 1"));
    device.settle();
    EXPECT_EQ(runs["Row 2"], 1);
    EXPECT_EQ(completions, 2) << "each choice runs its own work once";
}

TEST_F(Sheets, KeepOpenPresentAnotherScreenOrCancelAsTheRowAsks) {
    const auto next = make<UIViewController>();
    provider->top = {rows("Stay", 1, [] { return DismissAction::none(); })};
    provider->scrollable = {rows("Show", 1, [&] { return DismissAction::present(next); })};
    open();
    device.tap(*row("Stay 1"));
    device.settle();
    EXPECT_TRUE(sheet()) << "none keeps the sheet";

    device.tap(*row("Show 1"));
    EXPECT_EQ(rootController->presentedViewController(), sheet()) << "closes first";
    device.settle();
    EXPECT_EQ(rootController->presentedViewController(), next.get());
    rootController->dismissViewControllerAnimated(false);
    device.settle();

    open();
    device.tap(*row("Cancel"));
    device.settle();
    EXPECT_FALSE(sheet());
    EXPECT_EQ(runs["Stay 1"], 1);
    EXPECT_EQ(runs["Show 1"], 1);

    open();
    device.tap({20, 100});
    device.settle();
    EXPECT_FALSE(sheet()) << "a tap beside the groups closes the sheet";
}

TEST_F(Sheets, LeaveNothingBehind) {
    provider->scrollable = {rows("Row", 2)};
    open();
    WeakRef<ContextActionsViewController> shown = retained(sheet());
    WeakRef<UIPresentationController> presentation = retained(sheet()->presentationController());
    device.tap(*row("Cancel"));
    device.settle();
    EXPECT_TRUE(shown.expired()) << "the sheet and its presentation controller keep each other alive";
    EXPECT_TRUE(presentation.expired());
    EXPECT_EQ(window->subviews().size(), 1u);
    EXPECT_EQ(window->subviews()[0], root);
}

TEST_F(Sheets, DoNothingWithoutASource) {
    provider->scrollable = {rows("Row", 1)};
    const auto lonely = make<ContextActionsViewController>(configuration);
    lonely->presentAsPopover();
    lonely->presentAsSheet();
    device.settle();
    EXPECT_FALSE(rootController->presentedViewController());

    // A row that presents once the sheet has gone, with a configuration that never had a source.
    const Ref<UIInterfaceAction> action = makeInterfaceAction(
        "Show", nullptr, UIInterfaceActionType::default_, configuration,
        [](UIInterfaceAction&) { return DismissAction::present(make<UIViewController>()); });
    bool dismiss = false;
    action->handler()(*action, &dismiss);
    EXPECT_TRUE(dismiss);
    didDismissHandler (*action)();
    device.settle();
    EXPECT_FALSE(rootController->presentedViewController());
}

TEST_F(SheetsOnATablet, BecomePopoversPointingAtTheirSourceAndSwitchWithTheWidth) {
    provider->top = {rows("Top", 2)};
    provider->scrollable = {rows("Row", 3)};
    open();
    keepPicture("popover");
    auto* popover = dynamic_cast<UIPopoverPresentationController*>(sheet()->presentationController());
    ASSERT_TRUE(popover);
    EXPECT_EQ(popover->sourceView.lock(), anchor);
    EXPECT_EQ(popover->sourceRect, CGRect(10, 10, 40, 20));
    EXPECT_DOUBLE_EQ(popover->presentedView()->frame().width(), ContextActionsViewController::popoverWidth);
    EXPECT_FALSE(sheet()->cancelActionGroupView());
    EXPECT_TRUE(sheet()->backgroundView()->isHidden());
    const CGRect bubble =
        popover->presentedView()->convertRectToView(popover->presentedView()->bounds(), nullptr);
    const CGRect source = anchor->convertRectToView({10, 10, 40, 20}, nullptr);
    EXPECT_TRUE(bubble.maxY() <= source.minY() || bubble.minY() >= source.maxY()) << "beside its anchor";

    // Narrowed to a compact width, it comes back as the bottom sheet, Cancel and all.
    window->transitionToFrame({0, 0, 320, window->bounds().height()});
    device.settle();
    ASSERT_TRUE(sheet());
    EXPECT_EQ(sheet()->modalPresentationStyle(), UIModalPresentationStyle::custom);
    EXPECT_TRUE(sheet()->cancelActionGroupView());
    EXPECT_FALSE(sheet()->backgroundView()->isHidden());

    window->transitionToFrame(UIScreen::main().bounds());
    device.settle();
    ASSERT_TRUE(sheet());
    EXPECT_TRUE(sheet()->_isInPopoverPresentation());
    EXPECT_FALSE(sheet()->cancelActionGroupView());
    EXPECT_TRUE(sheet()->backgroundView()->isHidden()) << "a sheet that turns into a popover drops its blur";
}

} // namespace
