/*
 * Checks the brief overlays, the single rows and the header of context action sheets, mostly
 * without opening a sheet. Overlay tests present a controller and step the device's clock by hand,
 * since what they look at depends on how far the animation has run. Row tests call a handler
 * directly with a dismiss flag, then look at the block left to run after closing. One header test
 * loads the view alone, the other needs a real sheet because the row's height depends on its
 * width.
 */
#include "CorvelUI/ContextActions/ContextActionHeaderViewController.h"
#include "CorvelUI/ContextActions/ContextActionsHUDViewController.h"
#include "CorvelUI/ContextActions/ContextActionsPresentationRegistration.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"
#include "CorvelUI/Utilities/Views/ViewLayout.h"
#include "Platform/UI/Application/UIApplication.h"

#include "SheetFixture.h"

using namespace corvel;
using namespace support;

namespace {

using Overlays = SheetTest;
using HUDType = ContextActionsHUDViewController::HUDType;

TEST_F(Overlays, AreTwoHundredFiftyWideDrawTheirCheckMarkAndLeaveNothingBehind) {
    int taps = 0;
    const auto button = make<UIButton>(UIButtonType::custom, CGRect{0, 0, 375, 812});
    const Subscription tapped =
        button->addTarget(UIControlEvents::touchUpInside, [&](UIControl&) { ++taps; });
    root->addSubview(button);

    // Declared outside the block, whose end drops the test's own strong reference. Anything still
    // alive after the settling below would be held by the presentation, the window or a cycle
    // between them.
    WeakRef<ContextActionsHUDViewController> weakHUD;
    WeakRef<UIWindow> weakWindow;
    {
        const auto hud = make<ContextActionsHUDViewController>(HUDType::save);
        hud->present();
        weakHUD = hud;
        weakWindow = retained(static_cast<UIWindow*>(hud->presentationWindow()));
        device.flush();
        // At this point the overlay still has its starting scale, which would show in the plain
        // frame; that one is compared only after the growth has run.
        EXPECT_DOUBLE_EQ(untransformedFrame(hud->_HUDView()).width(), ContextActionsHUDViewController::width)
            << "set without the starting scale";
        // 250 wide less 25 on either side leaves 200.
        EXPECT_DOUBLE_EQ(hud->primaryLabel().frame().width(), 200)
            << "its texts keep 25 points from each side";
        EXPECT_FALSE(hud->presentationWindow()->isKeyWindow());
        // The window's own slide brings it in, then it grows into place and draws its mark.
        device.advance(0.6);
        ASSERT_TRUE(hud->_checkmarkLayer());
        EXPECT_DOUBLE_EQ(hud->_HUDView().frame().width(), ContextActionsHUDViewController::width);
        EXPECT_GE(hud->_HUDView().frame().height(), ContextActionsHUDViewController::minimumHeight);
        EXPECT_LE(hud->_HUDView().frame().height(), ContextActionsHUDViewController::maximumHeight);
        EXPECT_EQ(hud->_HUDView().center(), window->center());
        EXPECT_EQ(hud->primaryLabel().text(), "HUD_ADD_TO_SAVED_SINGULAR") << "a missing text shows its key";
        keepPicture("overlay");

        device.tap(window->center());
        EXPECT_EQ(taps, 1) << "touches reach what lies below";
        // With the 0.6 seconds above this makes 1.8 seconds since presenting, and the overlay must
        // still be up; the settling afterwards lets it run out.
        device.advance(1.2);
        EXPECT_TRUE(hud->presentingViewController()) << "it stays a moment and a half";
    }
    device.settle();
    EXPECT_TRUE(weakHUD.expired());
    EXPECT_TRUE(weakWindow.expired()) << "its window has gone off screen";
    EXPECT_EQ(UIApplication::shared().windows().size(), 1u);
}

TEST_F(Overlays, PlaceTheImageBelowTheTopByType) {
    for (const auto& [type, top] : {std::pair{HUDType::playNext, 32.0}, {HUDType::playLater, 51.0}}) {
        const auto hud = make<ContextActionsHUDViewController>(type);
        hud->present();
        device.settle();
        EXPECT_DOUBLE_EQ(hud->imageView().frame().minY(), top);
        EXPECT_FALSE(hud->_checkmarkLayer()) << "queue overlays show their image instead";
    }
}

using Rows = SheetTest;

// The insets are negative, so they extend the rectangle used for alignment beyond the image, half
// of the gap to 56 above and half below: 32 + 12 + 12 and 24 + 16 + 16. Left and right stay 0.
TEST_F(Rows, GetAnImageWhoseAlignmentIsFiftySixHigh) {
    const auto make_row = [&](Ref<UIImage> image) {
        return makeInterfaceAction("Row", std::move(image), UIInterfaceActionType::destructive, configuration,
                                   [](UIInterfaceAction&) { return DismissAction::none(); });
    };
    const Ref<UIInterfaceAction> empty = make_row(nullptr);
    EXPECT_EQ(empty->trailingImage()->size(), CGSize(32, 32));
    EXPECT_EQ(empty->trailingImage()->alignmentRectInsets(), UIEdgeInsets(-12, 0, -12, 0));
    const Ref<UIInterfaceAction> small = make_row(UIImage::render({24, 24}, 0, [](CGContext&) {}));
    EXPECT_EQ(small->trailingImage()->alignmentRectInsets(), UIEdgeInsets(-16, 0, -16, 0));
    EXPECT_EQ(small->_titleTextColor(), Theme::tintColor()) << "whatever the type";
    EXPECT_EQ(small->_imageTintColor(), Theme::tintColor());

    bool dismiss = true;
    small->handler()(*small, &dismiss);
    EXPECT_FALSE(dismiss);
    EXPECT_FALSE(didDismissHandler(*small)) << "none leaves nothing to do afterwards";
}

TEST_F(Rows, SayWhetherTheSheetClosesAndLeaveWhatIsToFollow) {
    int completions = 0;
    const struct {
        std::string name;
        DismissAction answer;
        bool closes;
        // Empty for answers whose follow-up is not run here: present is only checked for having
        // one, and none has nothing to call.
        std::optional<int> completionsAfter; // Once the sheet has closed
    } cases[] = {
        {"dismiss without a completion", DismissAction::dismiss(), true, 0},
        {"dismiss with one", DismissAction::dismiss([&] { ++completions; }), true, 1},
        {"present", DismissAction::present(make<UIViewController>()), true, std::nullopt},
        {"none", DismissAction::none(), false, std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        completions = 0;
        const Ref<UIInterfaceAction> action = makeInterfaceAction(
            "Row", nullptr, configuration, [answer = row.answer](UIInterfaceAction&) { return answer; });
        // Starts as the opposite of the expected result, so a handler that left the flag alone
        // would fail in each case.
        bool dismiss = !row.closes;
        action->handler()(*action, &dismiss);
        EXPECT_EQ(dismiss, row.closes);
        ASSERT_EQ(static_cast<bool>(didDismissHandler(*action)), row.closes)
            << "whatever closes the sheet leaves something to run after it";
        if (row.completionsAfter) {
            // The handler itself must not run the completion; the block left behind does. In the
            // second case the count goes from 0 to 1 there, in the first it stays 0.
            EXPECT_EQ(completions, 0);
            const Block afterClosing = didDismissHandler(*action);
            afterClosing();
            EXPECT_EQ(completions, *row.completionsAfter);
        }
    }
}

TEST_F(Rows, AreOfTheDefaultTypeUnlessGivenOne) {
    const auto handler = [](UIInterfaceAction&) { return DismissAction::none(); };
    EXPECT_EQ(makeInterfaceAction("Row", nullptr, configuration, handler)->type(),
              UIInterfaceActionType::default_);
    for (const auto type : {UIInterfaceActionType::cancel, UIInterfaceActionType::destructive})
        EXPECT_EQ(makeInterfaceAction("Row", nullptr, type, configuration, handler)->type(), type);
}

// The handler is copied out of the row and outlives the block. If it held the row or its content
// strongly, the weak references could not expire.
TEST_F(Rows, OfCustomContentDoNotKeepThemselvesAlive) {
    WeakRef<UIInterfaceAction> weakRow;
    WeakRef<UIViewController> weakContent;
    CustomActionHandler handler;
    {
        const auto content = make<UIViewController>();
        const Ref<UIInterfaceAction> row = makeInterfaceAction(
            content, configuration, [](UIInterfaceAction&) { return DismissAction::dismiss(); });
        handler = customHandler(*row);
        weakRow = row;
        weakContent = content;
        bool dismiss = false;
        handler(*row, &dismiss);
        EXPECT_TRUE(dismiss);
    }
    EXPECT_TRUE(weakRow.expired());
    EXPECT_TRUE(weakContent.expired());
    const Ref<UIInterfaceAction> other =
        UIInterfaceAction::actionWithTitle("", UIInterfaceActionType::default_, nullptr);
    bool dismiss = true;
    // The handler that turned false into true above now turns true into false, although its
    // closure would still answer dismiss. What counts is the row it was made for, not the live one
    // passed in.
    handler(*other, &dismiss);
    EXPECT_FALSE(dismiss) << "once its row has gone, the sheet stays";
}

using Headers = SheetTest;

TEST_F(Headers, ShowTheirLinesPlayButtonAndChevronAsAsked) {
    const auto header = make<ContextActionHeaderViewController>();
    // With nothing given, the header falls back to a single title line that shows the key of its
    // text. The size is asserted because the line is then fetched by index.
    header->updateMetadata(std::nullopt, std::nullopt, std::nullopt, nullptr);
    ASSERT_TRUE(header->isViewLoaded()) << "a call before the view has loaded loads it";
    ASSERT_EQ(header->titleStack()->arrangedSubviews().size(), 1u);
    EXPECT_EQ(dynamic_cast<UILabel&>(*header->titleStack()->arrangedSubviews()[0]).text(), "UNKNOWN_TITLE");
    EXPECT_TRUE(header->chevronImageView());
    EXPECT_TRUE(header->playButton()->isHidden());
    EXPECT_TRUE(header->visualEffectView()->isHidden());
    EXPECT_EQ(header->playButton()->imageView()->layer().model().compositingMode, CGBlendMode::multiply)
        << "the glyph darkens the blurred disc under it";

    int plays = 0;
    // The handler decides what is visible: setting one shows the button and its disc, setting null
    // hides the button again.
    header->setPlayHandler([&] {
        EXPECT_TRUE(header->didUsePlayHandler()) << "set before the handler runs";
        ++plays;
    });
    EXPECT_FALSE(header->playButton()->isHidden());
    EXPECT_FALSE(header->visualEffectView()->isHidden());
    // 112 is the 80 point artwork with 16 above and below it. The view has to be in the tree and
    // laid out before its guide is measured and its button tapped.
    header->view()->setFrame({0, 0, 343, 112});
    root->addSubview(header->view());
    device.flush();
    EXPECT_EQ(header->artworkGuide()->layoutFrame(), CGRect(16, 16, 80, 80));
    device.tap(*header->playButton());
    EXPECT_EQ(plays, 1);
    header->setPlayHandler(nullptr);
    EXPECT_TRUE(header->playButton()->isHidden());

    const auto plain = make<ContextActionHeaderViewController>();
    plain->setAllowsChevron(false);
    plain->loadViewIfNeeded();
    plain->setAllowsChevron(true);
    EXPECT_FALSE(plain->chevronImageView()) << "only the value at loading counts";
}

} // namespace

namespace {

class LargeTextHeaders : public SheetTest {
protected:
    LargeTextHeaders()
        : SheetTest([] {
              DeviceProfile profile = DeviceProfile::smallPhone();
              profile.contentSizeCategory = UIContentSizeCategory::accessibilityLarge;
              return profile;
          }()) {}
};

TEST_F(LargeTextHeaders, GrowTheirRowToHoldEveryLineAtTheSheetsWidth) {
    const auto header = make<ContextActionHeaderViewController>();
    // The header's text is set only when the rows are asked for. The closure refers to the local
    // header by reference and stays in provider, so no sheet may be built from it after this body
    // ends.
    provider->top = {std::make_shared<TitledActions>([&](const auto& configuration) {
        header->updateMetadata("The Ferryman's Last Crossing", "Slack Water", "Maren Oyelaran", nullptr);
        return std::vector{makeInterfaceAction(header, configuration,
                                               [](UIInterfaceAction&) { return DismissAction::dismiss(); })};
    })};
    presentContextActions(*rootController, root, {0, 0, 10, 10}, configuration);
    device.settle();
    ASSERT_TRUE(sheet());
    const CGRect lines = header->titleStack()->frame();
    EXPECT_GE(lines.minY(), ContextActionHeaderViewController::textVerticalMargin - 0.5);
    EXPECT_LE(lines.maxY(),
              header->view()->bounds().maxY() - ContextActionHeaderViewController::textVerticalMargin + 0.5)
        << "measured for the width the group really has, not a guess";
    const UIView& title = *header->titleStack()->arrangedSubviews()[0];
    // 1000 only leaves the height open: the label is asked what it needs at the width it really
    // got, and a squeezed title would be shorter than that.
    EXPECT_GE(title.frame().height(), title.sizeThatFits({title.frame().width(), 1000}).height - 0.5)
        << "the title keeps both its lines";
}

} // namespace
