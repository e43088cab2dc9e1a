/*
 * Checks the view for empty states: where it puts its image, texts and action button, when it
 * reports a changed layout, and how long it lives. The fixture makes a view with zero layout
 * insets and a handler that counts notifications, and can fill it with one of everything. The
 * tests then change a single property, flush so that layout runs, and compare frames worked out by
 * hand. Tests that count notifications reset the counter after filling, because filling already
 * raises it. The last two tests let go of the view while something else still refers to it.
 */
#include "CorvelUI/Components/OtherViews/InformativeView.h"
#include "CorvelUI/Utilities/Views/LayoutInsets.h"

#include "support/Artwork.h"
#include "support/Screen.h"

namespace corvel {
namespace {

using support::IsRect;

// Changes this one field of the current device profile and leaves the rest as it is.
void setTextSize(UIContentSizeCategory category) {
    DeviceProfile::update([&](DeviceProfile& profile) { profile.contentSizeCategory = category; });
}

Ref<UIImage> square(CGFloat side) {
    return UIImage::render({side, side}, 2, [side](CGContext& context) {
        context.fill({0, 0, side, side}, UIColor::systemGray());
    });
}

/// A view of a fixed size.
class Box : public UIView {
public:
    // Ignores the size on offer, so the frame the view gives it shows centring and nothing else.
    CGSize sizeThatFits(CGSize) const override { return {120, 40}; }
};

class Informative : public support::ScreenTest {
protected:
    // The profile goes to the base first, because the cache takes its scale from the root view
    // that the base sets up.
    explicit Informative(DeviceProfile profile = DeviceProfile::phone()) : ScreenTest(profile) {
        cache->setDisplayScale(root->traitCollection().displayScale);
    }

    Ref<InformativeView> show(CGRect frame) {
        auto view = make<InformativeView>(frame);
        view->setTextDrawingCache(cache);
        // With zero insets the expected frames can be worked out from the view's bounds alone.
        sorvane_setLayoutInsets(*view, {0, 0, 0, 0});
        root->addSubview(view);
        // Set last, so nothing done while setting up is counted. It captures the fixture, whose
        // counter it raises.
        view->layoutInvalidationHandler = [this](InformativeView&) { ++notifications; };
        return view;
    }

    Ref<InformativeView> filled(CGRect frame) {
        auto view = show(frame);
        view->setImage(square(100));
        view->setTitle("No Episodes");
        view->setMessage("Episodes you add appear here.");
        view->setActionTitle("Browse Shows");
        // The button needs both a title and a handler to appear, so both are set here.
        view->setActionHandler([this] { ++actions; });
        device.flush();
        return view;
    }

    const Ref<Text::Drawing::Cache> cache = make<Text::Drawing::Cache>();
    int notifications = 0;
    int actions = 0;
};

class WideInformative : public Informative {
protected:
    WideInformative() : Informative(DeviceProfile::tablet()) {}
};

TEST_F(Informative, ANewViewIsWhiteWithNothingShown) {
    const auto view = show({0, 0, 320, 480});
    EXPECT_EQ(view->backgroundColor(), UIColor::white());
    EXPECT_EQ(view->actionButtonSizingMode(), InformativeView::ButtonSizingMode::regular);
    EXPECT_EQ(view->regularWidthConstraint(), 400);
    EXPECT_TRUE(view->actionButton().isHidden());
    EXPECT_TRUE(view->imageView().isHidden());
    // With nothing to show it asks for no room at all, whatever is on offer.
    EXPECT_EQ(view->sizeThatFits({320, 480}), (CGSize{0, 0}));
}

TEST_F(Informative, TheStackIsCentredWithARegularButtonAcrossTheColumn) {
    const auto view = filled({0, 0, 320, 480});
    const CGFloat text = view->accessibilityTextStackView().frame().height();
    ASSERT_GT(text, 0);
    const CGFloat scale = root->traitCollection().displayScale;
    // The image, the text and the button together are 100 + text + 50 tall and are centred on 240,
    // and the top is then rounded down to a whole pixel. With a text of 60.5 at a scale of 2,
    // 134.75 becomes 134.5.
    const CGFloat top = std::floor((240 - (100 + text + 50) / 2) * scale) / scale;
    EXPECT_THAT(view->imageView().frame(), IsRect({0, top, 320, 100}));
    EXPECT_THAT(view->accessibilityTextStackView().frame(), IsRect({0, top + 100, 320, text}));
    // The regular button keeps 22 points from either edge: 320 - 44 = 276.
    EXPECT_THAT(view->actionButton().frame(), IsRect({22, top + 100 + text, 276, 50}));
    EXPECT_EQ(view->sizeThatFits({320, 480}).height,
              100 + 50 + view->accessibilityTextStackView().sizeThatFits({320, 480}).height);

    // A tap on the button runs the handler.
    device.tap(view->actionButton());
    device.settle(1);
    EXPECT_EQ(actions, 1);
}

TEST_F(Informative, ASmallButtonIsAsWideAsItsTitleAndCentred) {
    const auto view = filled({0, 0, 320, 480});
    view->setActionButtonSizingMode(InformativeView::ButtonSizingMode::small);
    device.flush();
    EXPECT_EQ(view->actionButton().backgroundCornerRadius(), 4);
    EXPECT_EQ(view->actionButton().lineComponents()[0].defaultFirstBaselineOffset, 22);
    EXPECT_EQ(view->actionButton().lineComponents()[0].defaultLastBaselineToBottomOffset, 10);
    const CGRect button = view->actionButton().frame();
    // The small button's height follows from its offsets: 22 down to the baseline and 10 below it.
    EXPECT_EQ(button.height(), 32);
    EXPECT_LT(button.width(), 276);
    EXPECT_NEAR(button.midX(), 160, 0.5);
    // Going back has to restore the radius and the offsets, since both sizes use the same button.
    view->setActionButtonSizingMode(InformativeView::ButtonSizingMode::regular);
    EXPECT_EQ(view->actionButton().backgroundCornerRadius(), 8);
    EXPECT_EQ(view->actionButton().lineComponents()[0].defaultFirstBaselineOffset, 30);
}

TEST_F(WideInformative, ARegularWidthKeepsToAColumn) {
    const auto view = filled({0, 0, 1024, 600});
    // The 400-point column is centred in the width: (1024 - 400) / 2 = 312. The height is taken
    // from the frame itself, as only the horizontal placement is checked.
    EXPECT_THAT(view->accessibilityTextStackView().frame(),
                IsRect({312, view->accessibilityTextStackView().frame().minY(), 400,
                        view->accessibilityTextStackView().frame().height()}));
    EXPECT_LE(view->sizeThatFits({1024, 600}).width, 400);
    // Zero lifts the limit, and the text then takes the whole width.
    view->setRegularWidthConstraint(0);
    device.flush();
    EXPECT_EQ(view->accessibilityTextStackView().frame().width(), 1024);
}

TEST_F(Informative, ACustomViewStandsInForEverythingElse) {
    const auto view = filled({0, 0, 320, 480});
    const auto custom = make<Box>();
    view->setCustomView(custom);
    device.flush();
    EXPECT_TRUE(view->imageView().isHidden());
    EXPECT_TRUE(view->accessibilityTextStackView().isHidden());
    EXPECT_TRUE(view->actionButton().isHidden());
    // The custom view keeps its own size and is centred: (320 - 120) / 2 = 100 and (480 - 40) / 2
    // = 220.
    EXPECT_THAT(custom->frame(), IsRect({100, 220, 120, 40}));
    EXPECT_EQ(view->sizeThatFits({320, 480}), (CGSize{120, 40}));

    // Taking the custom view away also removes it from the tree, and the hidden parts come back
    // with their contents.
    view->setCustomView(nullptr);
    EXPECT_EQ(custom->superview(), nullptr);
    EXPECT_FALSE(view->imageView().isHidden());
    EXPECT_FALSE(view->accessibilityTextStackView().isHidden());
    EXPECT_FALSE(view->actionButton().isHidden());
}

TEST_F(Informative, OnlyRealChangesNotifyButTheHandlerAlwaysDoes) {
    const auto view = filled({0, 0, 320, 480});
    notifications = 0;
    view->setTitle("No Episodes");
    view->setMessage("Episodes you add appear here.");
    view->setImage(view->image());
    // The difference is far below a pixel and counts as no change.
    view->setRegularWidthConstraint(400 + 1e-9);
    EXPECT_EQ(notifications, 0);
    // Function objects have no equality to go by, so even the handler it already holds counts as a
    // change.
    view->setActionHandler(view->actionHandler());
    EXPECT_EQ(notifications, 1);

    // Either half missing hides the button: first the handler, then the title. It returns once
    // both are set again.
    view->setActionHandler(nullptr);
    EXPECT_TRUE(view->actionButton().isHidden());
    view->setActionTitle(std::nullopt);
    view->setActionHandler([] {});
    EXPECT_TRUE(view->actionButton().isHidden());
    view->setActionTitle("Again");
    EXPECT_FALSE(view->actionButton().isHidden());
}

TEST_F(Informative, FontsAndTheTitlesLinesFollowTheTextSize) {
    const auto view = filled({0, 0, 320, 600});
    view->setTitle("A Rather Long Title That Needs More Than One Line To Show");
    device.flush();
    const CGFloat text = view->accessibilityTextStackView().frame().height();
    const CGFloat button = view->actionButton().sizeThatFits({276, 50}).height;
    notifications = 0;
    setTextSize(UIContentSizeCategory::accessibilityExtraExtraExtraLarge);
    device.flush();
    // Several fonts change at once, yet the owner hears of it a single time.
    EXPECT_EQ(notifications, 1);
    const auto metrics = view->accessibilityTextStackView().componentLayoutMetrics();
    ASSERT_FALSE(metrics.empty());
    // The title may take three lines at the accessibility sizes and two at the ordinary ones,
    // which the end of this test checks.
    EXPECT_EQ(metrics[0].textDrawingContext.numberOfLineFragments, 3);
    EXPECT_GT(view->accessibilityTextStackView().sizeThatFits({320, 2000}).height, text * 1.5);
    EXPECT_GT(view->actionButton().sizeThatFits({276, 50}).height, button);
    // The button grows to hold its larger title.
    EXPECT_GE(view->actionButton().frame().height(), view->actionButton().sizeThatFits({276, 50}).height);

    setTextSize(UIContentSizeCategory::large);
    device.flush();
    EXPECT_LE(view->accessibilityTextStackView()
                  .componentLayoutMetrics()[0]
                  .textDrawingContext.numberOfLineFragments,
              2);
}

TEST_F(Informative, ItsHandlersHoldTheViewOnlyWeakly) {
    auto view = filled({0, 0, 320, 480});
    const WeakRef<InformativeView> weakView = view;
    // An owner that lets go of the view when told of the change: the view lives until the call is over.
    bool aliveDuringCall = false;
    view->layoutInvalidationHandler = [&](InformativeView&) {
        // The view tree and the local variable are the owners here; with both gone, only the
        // running call can keep the view alive.
        view->removeFromSuperview();
        view = nullptr;
        aliveDuringCall = weakView.lock() != nullptr;
    };
    setTextSize(UIContentSizeCategory::extraLarge);
    device.flush();
    EXPECT_TRUE(aliveDuringCall);
    // Once the flush is over nothing may hold the view; a handler that held it strongly would show
    // up here.
    EXPECT_EQ(weakView.lock(), nullptr);
}

TEST_F(Informative, AButtonThatOutlivesItsViewDoesNothing) {
    auto view = filled({0, 0, 320, 480});
    // A reference of its own keeps the button alive after the view that made it is gone.
    const Ref<MultilineButton> button = retained(&view->actionButton());
    view->removeFromSuperview();
    view = nullptr;
    // Sent straight to the button, which is no longer on the screen to be tapped.
    button->sendActionsForControlEvents(UIControlEvents::touchUpInside);
    EXPECT_EQ(actions, 0);
}

} // namespace
} // namespace corvel
