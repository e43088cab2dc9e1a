/*
 * Checks the section header's layout in detail: the baselines its styles set, the room its title,
 * subtitle and buttons leave one another, and how all of it follows the text size and the size
 * class. The fixture shows a header that counts its layout passes, with zero insets and a shared
 * text cache, so positions can be worked out by hand and texts measured a second time for
 * comparison. Frames are read after a flush, or after settling where artwork has to arrive or a
 * tap has to finish. Two smaller views, the tinted bar background and the tint observer, are
 * checked at the end.
 */
#include "CorvelUI/Components/OtherViews/NavigationBarBackgroundView.h"
#include "CorvelUI/Components/OtherViews/TintColorObservingView.h"
#include "CorvelUI/Components/OtherViews/TitleSectionHeaderView.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"
#include "CorvelUI/Utilities/Views/LayoutInsets.h"
#include "CorvelUI/Utilities/Views/Traits.h"

#include "support/Artwork.h"
#include "support/LogCapture.h"
#include "support/Screen.h"

namespace corvel {
namespace {

using support::IsRect;
using Style = TitleSectionHeaderView::LayoutStyle;
using Title = TitleSectionHeaderView::SystemButtonAttributedTitle;

// Changes only the text size of the current profile. Headers already on the screen are expected to
// follow by the next flush.
void setTextSize(UIContentSizeCategory category) {
    DeviceProfile::update([&](DeviceProfile& profile) { profile.contentSizeCategory = category; });
}

// Reads the first run only, so the text must not be empty and that run must have a font.
CGFloat fontSize(const NSAttributedString& text) {
    return text.runs().front().attributes.font->pointSize;
}

using CountingHeader = support::LayoutCounting<TitleSectionHeaderView>;

class TitleHeader : public support::ScreenTest {
protected:
    // The base is built first, so the root view is there to give the scale that the cache needs.
    explicit TitleHeader(DeviceProfile profile = DeviceProfile::phone()) : ScreenTest(profile) {
        cache->setDisplayScale(scale());
    }

    // The default frame is 375 wide with no insets, so the content's right edge is at 375 in the
    // sums below. The frame stays as given whatever height the header would prefer, which lets
    // tests tell the two apart.
    Ref<CountingHeader> show(std::string title = "Episodes", CGRect frame = {0, 100, 375, 60}) {
        auto header = make<CountingHeader>(frame);
        header->setTextDrawingCache(cache);
        sorvane_setLayoutInsets(*header, {0, 0, 0, 0});
        header->setTitle(std::move(title));
        root->addSubview(header);
        device.flush();
        return header;
    }

    CGFloat scale() const { return root->traitCollection().displayScale; }

    // Declared with an initialiser, so it exists by the time the constructor's body sets its
    // scale.
    const Ref<Text::Drawing::Cache> cache = make<Text::Drawing::Cache>();
};

TEST_F(TitleHeader, ASystemHeaderIsAsTallAsItsTitlesBaselines) {
    const auto header = show();
    EXPECT_EQ(header->layoutStyle(), Style::system);
    EXPECT_EQ(header->backgroundColor(), UIColor::white());
    const CGFloat first = TitleSectionHeaderView::scaledValue(20, Style::system);
    const CGFloat height = header->currentPreferredHeight();
    // The style puts the first baseline 20 below the top and the bottom 8 below the last baseline.
    // One line of title therefore makes a header of 28 at the standard text size.
    EXPECT_NEAR(height, first + TitleSectionHeaderView::scaledValue(8, Style::system), 0.5);
    // The estimate is made without a header and has to agree with what a real one measures.
    EXPECT_NEAR(TitleSectionHeaderView::estimatedSize(375, root->traitCollection(), Style::system).height,
                height, 0.5);
    const auto& title = header->titleTextDrawingView();
    EXPECT_NEAR(title.frame().minY() + title.firstBaselineOffsetFromTop(), first, 0.5);

    header->setIsTopHairlineVisible(true);
    header->setIsBottomHairlineVisible(true);
    // Each hairline is one pixel thick, 1 / scale in points, and the two add to the preferred
    // height.
    EXPECT_NEAR(header->currentPreferredHeight(), height + 2 / scale(), 1e-6);
    ASSERT_NE(header->bottomHairlineView(), nullptr);
    // Placed from the frame's height of 60, not from the preferred height.
    EXPECT_THAT(header->bottomHairlineView()->frame(), IsRect({0, 60 - 1 / scale(), 375, 1 / scale()}));
    header->setIsTopHairlineVisible(false);
    device.flush();
    // A hairline that is switched off leaves the tree, but the header keeps the view and adds it
    // again below.
    EXPECT_EQ(header->topHairlineView()->superview(), nullptr);
    header->setIsTopHairlineVisible(true);
    device.flush();
    EXPECT_EQ(header->topHairlineView()->superview(), header.get());
}

TEST_F(TitleHeader, ATextButtonTakesTheStyleOfItsPossibleTitleAndTheWidthOfTheWidest) {
    const auto header = show();
    // The plain title set next is looked up in this list by its text, and takes its style from the
    // entry it matches.
    header->setSystemStyleButtonPossibleAttributedTitles(
        {Title("See All"), Title("Show Every Episode", Title::Style::emphasized)});
    header->setSystemStyleButtonTitle("Show Every Episode");
    ASSERT_NE(header->accessibilitySystemStyleButton(), nullptr);
    EXPECT_EQ(header->systemStyleButtonAttributedTitle().style, Title::Style::emphasized);
    device.flush();
    const CGFloat wide = header->accessibilitySystemStyleButton()->frame().width();

    header->setSystemStyleButtonTitle("See All");
    device.flush();
    EXPECT_EQ(header->systemStyleButtonAttributedTitle().style, Title::Style::system);
    // The button keeps the width of the widest possible title, so it does not jump when the
    // shorter one is shown.
    EXPECT_EQ(header->accessibilitySystemStyleButton()->frame().width(), wide);
    EXPECT_NEAR(header->accessibilitySystemStyleButton()->frame().maxX(), 375, 0.5);
    // The title keeps clear of the button.
    EXPECT_LE(header->titleTextDrawingView().frame().maxX(),
              header->accessibilitySystemStyleButton()->frame().minX() - 16 + 0.5);

    // A title that is not in the list falls back to the system style.
    header->setSystemStyleButtonTitle("Elsewhere");
    EXPECT_EQ(header->systemStyleButtonAttributedTitle().style, Title::Style::system);
    // With the list gone the button needs only the width of the title it shows.
    header->setSystemStyleButtonPossibleTitles({});
    device.flush();
    EXPECT_LT(header->accessibilitySystemStyleButton()->frame().width(), wide);
    // An empty title removes the button altogether instead of leaving an empty one.
    header->setSystemStyleButtonTitle("");
    EXPECT_EQ(header->accessibilitySystemStyleButton(), nullptr);
}

TEST_F(TitleHeader, TheStyleFollowsTheSizeClass) {
    const auto header = show();
    // The phone's width is compact, so the regular style is stored without taking effect.
    header->setRegularLayoutStyle(Style::pageLarge);
    EXPECT_EQ(header->layoutStyle(), Style::system);
    const int before = header->layouts;
    // The style in force is system before and after, yet setting it still leads to another layout
    // pass.
    header->setCompactLayoutStyle(Style::system);
    device.flush();
    EXPECT_GT(header->layouts, before);
    header->setCompactLayoutStyle(Style::short_);
    EXPECT_EQ(header->layoutStyle(), Style::short_);
    // The short style's first baseline lies at 32 with 16 below it, 48 before scaling.
    EXPECT_NEAR(header->currentPreferredHeight(), TitleSectionHeaderView::scaledValue(32 + 16, Style::short_),
                0.5);
}

TEST_F(TitleHeader, WhileFloatingItShowsABlurAndNoColourOfItsOwn) {
    const auto header = show();
    header->setFloating(true);
    ASSERT_NE(header->floatingBackgroundView(), nullptr);
    // The blur comes first among the subviews and so lies behind everything the header shows.
    EXPECT_EQ(header->subviews().front().get(), header->floatingBackgroundView());
    // The header's own colour has to give way, or it would show together with the blur.
    EXPECT_EQ(header->backgroundColor(), UIColor::clear());
    device.flush();
    EXPECT_THAT(header->floatingBackgroundView()->frame(), IsRect(header->bounds()));
    EXPECT_FALSE(header->floatingBackgroundView()->isUserInteractionEnabled());

    // A colour set while floating is kept, and it is still there once the header stops floating.
    header->setBackgroundColor(UIColor::systemRed());
    EXPECT_EQ(header->backgroundColor(), UIColor::systemRed());
    header->setFloating(false);
    // The blur view is only hidden, not thrown away.
    EXPECT_TRUE(header->floatingBackgroundView()->isHidden());
    EXPECT_EQ(header->backgroundColor(), UIColor::systemRed());
}

TEST_F(TitleHeader, AMeasuringHeaderNeitherTakesNorLetsGoOfAViewShownElsewhere) {
    const auto header = show();
    const auto elsewhere = make<UIView>();
    root->addSubview(elsewhere);
    // A header used for measuring may be handed a view that is on show in another place. Taking it
    // as a subview would pull it out of there, so the header leaves the view's parent alone, both
    // when it gets the view and when it gives it up.
    header->setForSizing(true);
    header->setAdditionalContentView(elsewhere);
    EXPECT_EQ(elsewhere->superview(), root.get());
    header->setAdditionalContentView(nullptr);
    EXPECT_EQ(elsewhere->superview(), root.get());

    header->setForSizing(false);
    const auto own = make<UIView>();
    header->setAdditionalContentView(own);
    header->setAdditionalContentViewReservedWidth(40);
    header->setSystemStyleButtonTitle("Edit");
    device.flush();
    const CGRect button = header->accessibilitySystemStyleButton()->frame();
    // The extra view stands left of the button, past a 16-point gap and as tall as the button, in
    // the width reserved for it. With the button at 335 it would begin at 335 - 16 - 40 = 279.
    EXPECT_THAT(own->frame(), IsRect({button.minX() - 16 - 40, button.minY(), 40, button.height()}, 0.5));
    header->setAdditionalContentView(nullptr);
    EXPECT_EQ(own->superview(), nullptr);
}

TEST_F(TitleHeader, AnImageButtonIsARoundPictureOnTheTitlesBaseline) {
    const auto header = show();
    header->setImageStyleButtonSize({32, 32});
    header->setImageStyleButtonArtworkPlaceholder(
        Artwork::Placeholder::backgroundColor(UIColor::systemGray(), std::nullopt));
    const auto catalog = support::catalogOf(support::picture("#3f6fb5"));
    header->setImageStyleButtonArtworkCatalog(catalog);
    // Settling gives the artwork time to load; the button's image is checked below.
    device.settle(1);
    UIButton* button = header->accessibilityImageButton();
    ASSERT_NE(button, nullptr);
    // Its bottom 8 below the title's first baseline.
    const auto& title = header->titleTextDrawingView();
    const CGFloat first = title.frame().minY() + title.firstBaselineOffsetFromTop();
    // With the first baseline at 20 the top comes to 20 - 32 + 8 = -4, so the picture reaches
    // above the header's top edge.
    EXPECT_THAT(button->frame(), IsRect({375 - 32, first - 32 + 8, 32, 32}, 0.5));
    // Half of the 32-point side makes the picture a circle.
    EXPECT_EQ(button->layer().model().cornerRadius, 16);
    EXPECT_NE(button->imageForState(UIControlState::normal), nullptr);
    // The title stops 48 short of the right edge: 32 for the button and 16 for the gap.
    EXPECT_LE(header->titleTextDrawingView().frame().maxX(), 375 - 48 + 0.5);

    // With neither a catalogue nor a placeholder there is nothing left to show, and the button
    // goes.
    header->setImageStyleButtonArtworkCatalog(nullptr);
    header->setImageStyleButtonArtworkPlaceholder(std::nullopt);
    device.flush();
    EXPECT_EQ(header->accessibilityImageButton(), nullptr);
}

TEST_F(TitleHeader, TheTitlesFirstBaselineStaysWhereItsStyleSetsItWhateverStandsBesideIt) {
    const CGFloat first = TitleSectionHeaderView::scaledValue(20, Style::system);
    // The expected button position below is a plain number, so the test stops if the text size is
    // not the standard one.
    ASSERT_NEAR(first, 20, 1e-6) << "at the standard text size";
    const std::vector<std::pair<std::string, std::function<void(TitleSectionHeaderView&)>>> besides{
        {"nothing", [](TitleSectionHeaderView&) {}},
        {"an image button",
         [](TitleSectionHeaderView& header) {
             header.setImageStyleButtonSize({32, 32});
             header.setImageStyleButtonArtworkPlaceholder(
                 Artwork::Placeholder::backgroundColor(UIColor::systemGray(), std::nullopt));
         }},
        {"a text button",
         [](TitleSectionHeaderView& header) { header.setSystemStyleButtonTitle("See All"); }},
        {"a subtitle", [](TitleSectionHeaderView& header) { header.setSubtitle("From the Tides"); }},
    };
    for (const auto& [name, configure] : besides) {
        SCOPED_TRACE(name);
        // Each case gets a header of its own, so nothing is left over from the case before.
        const auto header = show();
        configure(*header);
        device.flush();
        const auto& title = header->titleTextDrawingView();
        EXPECT_NEAR(title.frame().minY() + title.firstBaselineOffsetFromTop(), first, 0.01);
        // Only the image button case gets here. Its top is 20 + 8 - 32 = -4, and the title has not
        // moved down to make room for it.
        if (UIButton* button = header->accessibilityImageButton()) {
            EXPECT_NEAR(button->frame().minY(), -4, 0.01);
        }
        header->removeFromSuperview();
    }
}

TEST_F(TitleHeader, TextsAreMeasuredWithinTheRoomTheyHave) {
    const auto header = show("Up Next");
    // Far too long for one line, so the room it is given changes the result and can be told from
    // the outcome.
    header->setSubtitle("From the Tides of the Northern Harbours, the Lighthouses and the Long Quays Beyond");
    device.flush();
    const auto& titleText = header->titleComponent();
    const auto& subtitleText = header->subtitleComponent();
    const auto title = header->titleTextDrawingView().textDrawingContext();
    const auto subtitle = header->subtitleTextDrawingView()->textDrawingContext();
    ASSERT_TRUE(title && subtitle);
    // Beside a subtitle the title may take four fifths of the width; the subtitle takes what is left.
    EXPECT_EQ(*title,
              cache->textDrawingContext(titleText.textValue(), titleText.labelProperties(), {300, 60}));
    // What is left is counted from the title's measured width, not from the 300 it was allowed: a
    // title of 80 leaves 295.
    const CGFloat rest = 375 - title->boundingSize.width;
    EXPECT_EQ(*subtitle, cache->textDrawingContext(subtitleText.textValue(), subtitleText.labelProperties(),
                                                   {rest, 60}));
    // The comparison with a room 12 points narrower must fail, which shows that the gap between
    // the texts is not taken off.
    EXPECT_NE(*subtitle, cache->textDrawingContext(subtitleText.textValue(), subtitleText.labelProperties(),
                                                   {rest - 12, 0}))
        << "the subtitle is cut short, so its room tells";

    // A title of more lines than fit in the header's height.
    setTextSize(UIContentSizeCategory::accessibilityExtraExtraExtraLarge);
    const auto low = show("Episodes of the Season and of Every Season Before It", {0, 100, 375, 40});
    const auto lowTitle = low->titleTextDrawingView().textDrawingContext();
    ASSERT_TRUE(lowTitle);
    // No subtitle is set here, so the title may use the full width; the header's 40 points limit
    // its height.
    EXPECT_EQ(*lowTitle, cache->textDrawingContext(low->titleComponent().textValue(),
                                                   low->titleComponent().labelProperties(), {375, 40}));
    // A height of 0 sets no limit, so the same text gets all its lines there. Fewer lines in the
    // header prove that its height was applied.
    EXPECT_LT(lowTitle->numberOfLineFragments,
              cache
                  ->textDrawingContext(low->titleComponent().textValue(),
                                       low->titleComponent().labelProperties(), {375, 0})
                  .numberOfLineFragments);
}

TEST_F(TitleHeader, AtTheLargestSizesTheButtonGoesUnderTheTitleAndTheSubtitleFollowsItsFirstLine) {
    // Set before the header is made, so its first layout already uses the large size.
    setTextSize(UIContentSizeCategory::accessibilityExtraExtraExtraLarge);
    const auto header = show("Episodes of the Season and More", {0, 100, 375, 600});
    header->setSubtitle("Tides");
    header->setSystemStyleButtonTitle("See All");
    device.flush();
    const auto& title = header->titleTextDrawingView();
    const auto& subtitle = *header->subtitleTextDrawingView();
    const CGRect button = header->accessibilitySystemStyleButton()->frame();
    // Both baselines are in the header's coordinates, and the sums below are built on them.
    const CGFloat first = title.frame().minY() + title.firstBaselineOffsetFromTop();
    const CGFloat last = title.frame().maxY() - title.lastBaselineOffsetFromBottom();
    // With a single line the two baselines would be the same, and the checks could not tell which
    // one a part follows.
    ASSERT_GT(last, first) << "the title takes more than one line";
    // The title takes four fifths of the whole width while a subtitle follows it.
    EXPECT_LE(title.frame().width(), 375 * 0.8 + 0.01);
    EXPECT_NEAR(subtitle.frame().minX(), title.frame().maxX() + 12, 0.01);
    // The subtitle's last baseline rests on the title's first line, not on its last.
    EXPECT_NEAR(subtitle.frame().maxY() - subtitle.lastBaselineOffsetFromBottom(), first, 0.01);
    EXPECT_NEAR(button.minX(), title.frame().minX(), 0.01);
    // The button's bottom lies as far below the title's last baseline as the first baseline lies
    // below the top. With baselines at 50 and 170 and a button of 60, its top is at 50 - 60 + 170
    // = 160 and its bottom at 220.
    EXPECT_NEAR(button.minY(), first - button.height() + last, 0.01);
    // The parts count one after another, the subtitle from its own top.
    const CGFloat titleExtent =
        last + header->titleComponent().labelProperties().scaledDefaultLastBaselineToBottomOffset(
                   header->titleComponent().textValue());
    const CGFloat subtitleExtent =
        subtitle.frame().height() - subtitle.lastBaselineOffsetFromBottom() +
        header->subtitleComponent().labelProperties().scaledDefaultLastBaselineToBottomOffset("Tides");
    // The subtitle stands beside the title but still counts in full, so the preferred height is
    // larger than the lowest part alone would need.
    EXPECT_NEAR(header->currentPreferredHeight(), titleExtent + button.height() + subtitleExtent, 0.01);
}

TEST_F(TitleHeader, AtTheLargestSizesTheButtonGoesUnderTheTitle) {
    setTextSize(UIContentSizeCategory::accessibilityExtraExtraExtraLarge);
    const auto header = show("Episodes of the Season");
    header->setSystemStyleButtonTitle("See All");
    device.flush();
    const CGRect title = header->titleTextDrawingView().frame();
    const CGRect button = header->accessibilitySystemStyleButton()->frame();
    // The button may begin no higher than the title's last baseline; half a point is allowed for
    // rounding.
    EXPECT_GE(button.minY(),
              title.maxY() - header->titleTextDrawingView().lastBaselineOffsetFromBottom() - 0.5);
    EXPECT_NEAR(button.minX(), title.minX(), 0.5);
    // A lower bound only: the two parts have to add up, where side by side the taller one would be
    // enough.
    EXPECT_GT(header->currentPreferredHeight(), button.height() + title.height() * 0.5);
}

TEST_F(TitleHeader, TheButtonsFontsAndTheTitlesLinesFollowTheTextSize) {
    const auto header = show();
    header->setSystemStyleButtonPossibleAttributedTitles(
        {Title("See All"), Title("Done", Title::Style::emphasized)});
    header->setSystemStyleButtonTitle("See All");
    device.flush();
    int invalidations = 0;
    // Attached after the set-up, so only the change of text size is counted.
    header->layoutInvalidationHandler = [&](TitleSectionHeaderView&) { ++invalidations; };
    const CGFloat before = fontSize(header->systemStyleButtonAttributedTitle().attributedString);
    const CGFloat width = header->accessibilitySystemStyleButton()->frame().width();

    setTextSize(UIContentSizeCategory::accessibilityExtraExtraExtraLarge);
    device.flush();
    // The title, the button and its possible titles all change, but the owner is told once.
    EXPECT_EQ(invalidations, 1);
    EXPECT_EQ(header->titleMaximumNumberOfLines(), 3);
    EXPECT_EQ(header->titleComponent().labelProperties().maximumNumberOfLines, 3);
    // The larger font has to arrive in three places: the current title, each possible title, and
    // the text that the button itself holds. One left behind would give a button measured in one
    // size and drawn in another.
    EXPECT_GT(fontSize(header->systemStyleButtonAttributedTitle().attributedString), before);
    for (const Title& title : header->systemStyleButtonPossibleAttributedTitles())
        EXPECT_GT(fontSize(title.attributedString), before) << title.text;
    EXPECT_GT(
        fontSize(*header->accessibilitySystemStyleButton()->attributedTitleForState(UIControlState::normal)),
        before);
    EXPECT_GT(header->accessibilitySystemStyleButton()->frame().width(), width);

    setTextSize(UIContentSizeCategory::large);
    device.flush();
    EXPECT_EQ(header->titleMaximumNumberOfLines(), 1);
    // The size is exactly the one from before, so going up and back leaves no rounding behind.
    EXPECT_EQ(fontSize(header->systemStyleButtonAttributedTitle().attributedString), before);
}

TEST_F(TitleHeader, ItsHandlersHoldTheHeaderOnlyWeakly) {
    auto header = show();
    header->setSystemStyleButtonTitle("See All");
    int taps = 0;
    header->buttonHandler = [&](TitleSectionHeaderView&) { ++taps; };
    device.flush();
    // A real tap first shows that the handler works; without it the unchanged count at the end
    // would prove nothing.
    device.tap(*header->accessibilitySystemStyleButton());
    device.settle(1);
    EXPECT_EQ(taps, 1);

    // A reference of its own lets the button live on after the header is gone.
    const Ref<MPButton> button = retained(header->accessibilitySystemStyleButton());
    const WeakRef<TitleSectionHeaderView> weakHeader = header;
    bool aliveDuringCall = false;
    header->layoutInvalidationHandler = [&](TitleSectionHeaderView&) {
        // The owner drops its header in the middle of the header's own callback. The tree and the
        // local variable are both given up, so the header has to be kept alive by the code that
        // makes the call.
        header->removeFromSuperview();
        header = nullptr;
        aliveDuringCall = weakHeader.lock() != nullptr;
    };
    setTextSize(UIContentSizeCategory::extraLarge);
    device.flush();
    EXPECT_TRUE(aliveDuringCall);
    EXPECT_EQ(weakHeader.lock(), nullptr);
    // The button outlived its header: a tap does nothing.
    button->sendActionsForControlEvents(UIControlEvents::touchUpInside);
    // Still the one tap from before: the button found no header to report to.
    EXPECT_EQ(taps, 1);
}

TEST_F(TitleHeader, AHiddenMeasuringHeaderSettlesInOnePass) {
    // Starts listening before the header exists, so messages from its first layout are caught as
    // well.
    support::LogCapture log;
    // Without a height of its own, the header shows that measuring does not depend on the frame
    // being right already.
    auto header = make<CountingHeader>(CGRect{0, 0, 375, 0});
    header->setForSizing(true);
    header->setHidden(true);
    header->setTextDrawingCache(cache);
    root->addSubview(header);
    header->setTitle("Up Next");
    header->setSubtitle("From the Tides");
    header->setSystemStyleButtonTitle("Clear");
    header->setIsTopHairlineVisible(true);
    device.flush();
    const int layouts = header->layouts;
    // Marks the header as needing layout, so that asking for the height has work to do.
    header->setNeedsLayout();
    const CGFloat height = header->currentPreferredHeight();
    EXPECT_GT(height, 0);
    // Asking for the height runs the pending layout at once, and only one time.
    EXPECT_EQ(header->layouts, layouts + 1);
    device.flush();
    // Measuring must not mark the header again; if it did, this flush would lay it out another
    // time, and so might each one after it.
    EXPECT_EQ(header->layouts, layouts + 1);
    EXPECT_EQ(log.text().find("does not settle"), std::string::npos) << log.text();
}

TEST_F(TitleHeader, ASubtitleFollowsTheTitleOnItsBaseline) {
    const auto header = show("Up Next");
    // Spaces and line breaks at either end are trimmed before the text is shown.
    header->setSubtitle("  From the Tides\n");
    device.flush();
    ASSERT_NE(header->subtitleTextDrawingView(), nullptr);
    const auto& title = header->titleTextDrawingView();
    const auto& subtitle = *header->subtitleTextDrawingView();
    EXPECT_EQ(subtitle.text(), "From the Tides");
    EXPECT_NEAR(subtitle.frame().minX(), title.frame().maxX() + 12, 0.5);
    // The two texts may differ in font and height, so their baselines are compared and not their
    // edges.
    EXPECT_NEAR(subtitle.frame().maxY() - subtitle.lastBaselineOffsetFromBottom(),
                title.frame().minY() + title.firstBaselineOffsetFromTop(), 0.5);
    // An empty subtitle takes its view away, so callers have to expect null here.
    header->setSubtitle("");
    EXPECT_EQ(header->subtitleTextDrawingView(), nullptr);
}

TEST_F(TitleHeader, ABackgroundViewTintsItsBlurAndJoinsItsGroup) {
    const auto view = NavigationController::makeBackgroundView(UIColor::systemRed());
    EXPECT_FALSE(view->isUserInteractionEnabled());
    // The tint view exists from the start but joins the tree only later; after the flush it is
    // found there.
    EXPECT_EQ(view->tintView().superview(), nullptr);
    view->setFrame({0, 0, 100, 44});
    sorvane_setLayoutInsets(*root, {});
    root->addSubview(view);
    device.flush();
    // The last subview is drawn on top, so the tint lies over the blur.
    EXPECT_EQ(view->subviews().back().get(), &view->tintView());
    EXPECT_THAT(view->tintView().frame(), IsRect({0, 0, 100, 44}));
    EXPECT_EQ(view->tintView().backgroundColor(), UIColor::systemRed());
    // No tint clears the colour, while the tint view itself stays.
    view->setBackgroundTintColor(std::nullopt);
    EXPECT_EQ(view->tintView().backgroundColor(), std::nullopt);

    // Switched off before the name is set, so the name from the surroundings must not get through.
    view->setShouldUseTraitCollectionGroupName(false);
    // Set on the root controller, so the view receives the name through its inherited traits.
    rootController->setOverrideTraitCollection(traitCollectionWithNavigationBarBackdropGroupName("bars"));
    device.flush();
    EXPECT_EQ(view->_groupName(), "");
    // The name was there all along; turning the switch on is enough, without another flush.
    view->setShouldUseTraitCollectionGroupName(true);
    EXPECT_EQ(view->_groupName(), "bars");
}

TEST_F(TitleHeader, ATintObservingViewHearsOfEachNewTintOfItsSurroundings) {
    const auto holder = make<UIView>();
    const auto view = make<TintColorObservingView>();
    holder->addSubview(view);
    root->addSubview(holder);
    std::vector<UIColor> heard;
    // Gives the holder a first colour while no callback is set, so the list stays empty.
    holder->setTintColor(UIColor::systemRed());
    view->tintColorDidChangeCallback = [&](UIColor tint) { heard.push_back(tint); };
    // The tint is set on the parent, so the view hears of it by inheritance.
    holder->setTintColor(UIColor::systemBlue());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], UIColor::systemBlue());
    // Without a callback the change goes by.
    view->tintColorDidChangeCallback = nullptr;
    holder->setTintColor(UIColor::systemGray());
    // The new tint still reaches the view when there is no callback to tell.
    EXPECT_EQ(view->tintColor(), UIColor::systemGray());
}

} // namespace
} // namespace corvel
