/*
 * Checks a stack of texts from measurement to pixels: where the baselines go, how lines break and
 * align, how views are reused and when something is measured or drawn again. The fixture builds a
 * stack with a title and a subtitle that share one cache. Tests set texts, settle the device, and
 * compare the stack's own metrics with the ink found in the rendered frame, so an error in either
 * shows up as a difference. The last tests leave the stack out and give a drawing view hand-made
 * contexts. Metrics are in the stack's coordinates and ink is in the window's, so the stack's
 * origin has to be added before the two are compared.
 */
#include "CorvelUI/Components/Text/Stacking/TextStackView.h"
#include "CorvelUI/Utilities/Geometry/Rounding.h"

#include "support/Screen.h"

namespace corvel::Text {
namespace {

using support::inkBounds;
using support::IsRect;
using Component = StackView::Component;
using enum VTUFontTextStyle;

// Pixels per point. One pixel is therefore 1 / scale = 0.5, the tolerance for positions that may
// be rounded to whole pixels.
constexpr CGFloat scale = 2;
// The origin is not zero, so that mixing up stack and window coordinates gives a wrong number.
constexpr CGRect stackFrame{20, 100, 300, 140};

Attributes attributesOf(VTUFontTextStyle style, Alignment alignment = Alignment::leading) {
    Attributes attributes(VTUFontDescriptor::fontDescriptorWithTextStyle(style));
    attributes.textAlignment = alignment;
    return attributes;
}

// The first offset is the step down to this text's first baseline, from the top of the stack or
// from the text before. The 10 below the last baseline matters when the text ends the column. A
// limit of 0 lines means no limit.
LabelProperties propertiesOf(VTUFontTextStyle style, CGFloat firstBaseline, int lines = 1,
                             Alignment alignment = Alignment::leading) {
    LabelProperties properties(attributesOf(style, alignment));
    properties.defaultFirstBaselineOffset = firstBaseline;
    properties.defaultLastBaselineToBottomOffset = 10;
    properties.maximumNumberOfLines = lines;
    return properties;
}

class TextStack : public support::ScreenTest {
protected:
    TextStack() { show(); }

    // Aligns to the top, so that the first baseline can be predicted without knowing the height of
    // the column.
    void show() {
        stack = make<StackView>(stackFrame);
        root->addSubview(stack);
        stack->setTextDrawingCache(cache);
        stack->setVerticalAlignment(StackView::VerticalAlignment::top);
        stack->add({title, subtitle});
    }

    /// The baseline of each text shown, in the window, as the stack view placed it.
    std::vector<CGFloat> baselines() {
        // Settles first, so that the metrics belong to the latest texts. A frame at 10 with its
        // baseline 18 further down gives 100 + 10 + 18 = 128. The constant frame is used for the
        // origin, so a test may resize the stack but must leave its origin where it is.
        device.settle();
        std::vector<CGFloat> result;
        for (const auto& metrics : stack->componentLayoutMetrics())
            result.push_back(stackFrame.minY() + metrics.frame.minY() +
                             metrics.textDrawingContext.firstBaselineOffsetFromTop);
        return result;
    }

    /// Where the glyphs of a component's view are, in the window.
    CGRect ink(const Component& component) {
        // A component has a view only once layout has given it one, hence the settling. If the
        // view is missing, the failure is recorded and an empty rectangle returned, so the test
        // goes on without dereferencing null.
        device.settle();
        const Ref<Drawing::View>& view = component.textDrawingView;
        EXPECT_TRUE(view && !view->isHidden()) << component.identifier();
        return view ? inkBounds(*device.frame(), scale, view->convertRectToView(view->bounds(), nullptr))
                    : CGRect();
    }

    // Gives the cap height of the font, which is how tall capitals are drawn above the baseline.
    CGFloat scaledFont(VTUFontTextStyle style) {
        return attributesOf(style).fontDescriptor().preferredFont().capHeight();
    }

    // The cache and both components are initialised before the constructor's body calls show(),
    // which uses all three. The stack stays null until then.
    const Ref<Drawing::Cache> cache = make<Drawing::Cache>();
    const Ref<Component> title = make<Component>("title", propertiesOf(sectionTitle, 28));
    const Ref<Component> subtitle = make<Component>("subtitle", propertiesOf(body, 22, 2));
    Ref<StackView> stack;
};

TEST_F(TextStack, EachBaselineIsAFontScaledStepBelowTheOneBefore) {
    title->setTextValue("HEATHER");
    subtitle->setTextValue("HILLTOP HIGHWAY");
    const std::vector<CGFloat> lines = baselines();
    keepPicture("text-stack-two-texts");
    ASSERT_EQ(lines.size(), 2u);
    // Aligned to the top on the first text's own offset, then stepped by the second text's.
    EXPECT_NEAR(lines[0] - stackFrame.minY(), 28, 1 / scale);
    // In the window the two baselines are expected near 100 + 28 = 128 and 128 + 22 = 150.
    EXPECT_NEAR(lines[1] - lines[0], 22, 1 / scale);
    EXPECT_EQ(stack->firstBaselineOffsetFromTop(), lines[0] - stackFrame.minY());

    // Capitals without descenders stand on the baseline and reach up by the cap height.
    const CGRect titleInk = ink(*title), subtitleInk = ink(*subtitle);
    EXPECT_NEAR(titleInk.maxY(), lines[0], 1);
    EXPECT_NEAR(titleInk.height(), scaledFont(sectionTitle), 1);
    EXPECT_NEAR(subtitleInk.maxY(), lines[1], 1);
    EXPECT_NEAR(titleInk.minX(), stackFrame.minX(), 2);
}

TEST_F(TextStack, OneLineEndsInAnEllipsisInsideItsWidth) {
    // Far wider than 300 points, and the title may have one line only, so it has to be cut.
    // Capitals keep the ink on the baseline.
    title->setTextValue("HHHH HHHH HHHH HHHH HHHH HHHH HHHH HHHH HHHH");
    device.settle();
    keepPicture("text-stack-ellipsis");
    const auto metrics = stack->layoutMetrics(*title, stack->bounds(), scale);
    ASSERT_TRUE(metrics);
    EXPECT_EQ(metrics->textDrawingContext.numberOfLineFragments, 1);
    EXPECT_TRUE(metrics->textDrawingContext.stringDrawingContext->lines().back().hasEllipsis);
    EXPECT_LE(metrics->frame.width(), 300);
    const CGRect titleInk = ink(*title);
    EXPECT_LE(titleInk.maxX(), stackFrame.maxX());
    // An upper bound alone would also accept a text cut much too early, so the ink must end within
    // 30 points of the edge.
    EXPECT_GT(titleInk.maxX(), stackFrame.maxX() - 30) << "the ellipsis ends near the edge";
    EXPECT_NEAR(titleInk.maxY(), baselines()[0], 1);
}

TEST_F(TextStack, TwoLinesOrUnlimitedEachEndOnTheLastBaseline) {
    const std::string words =
        "HOW HIGH THE HILLS HAVE HELD THE HEAVY HEATHER THROUGH THE HARSH WINTER THAT HIT";
    title->setTextValue("HI");
    // The same words are too long for two lines. The first limit must cut them there, and the
    // second, 0, must let them run on.
    for (const int limit : {2, 0}) {
        subtitle->setLabelProperties(propertiesOf(body, 22, limit));
        subtitle->setTextValue(words);
        device.settle();
        keepPicture("text-stack-lines-" + std::to_string(limit));
        const auto metrics = stack->layoutMetrics(*subtitle, stack->bounds(), scale);
        ASSERT_TRUE(metrics);
        const Drawing::Context& context = metrics->textDrawingContext;
        if (limit == 2)
            EXPECT_EQ(context.numberOfLineFragments, 2);
        else
            EXPECT_GT(context.numberOfLineFragments, 2);
        // The 1 is the title's single line: the stack adds up the lines of all its texts.
        EXPECT_EQ(stack->fittingMetrics({300, 0}).numberOfLineFragments, 1 + context.numberOfLineFragments);
        // Works back from the bottom of the text's frame to the baseline of its last line,
        // whatever the number of lines. Ink and the stack's own answer are then both held against
        // this one value.
        const CGFloat lastBaseline =
            stackFrame.minY() + metrics->frame.maxY() - context.lastBaselineOffsetFromBottom;
        EXPECT_NEAR(ink(*subtitle).maxY(), lastBaseline, 1) << limit;
        EXPECT_NEAR(stack->lastBaselineOffsetFromBottom(), stackFrame.maxY() - lastBaseline, 1e-9);
    }
}

TEST_F(TextStack, AnExclusionRectangleNarrowsOnlyTheTextsBesideIt) {
    title->setTextValue("HEADLINE");
    subtitle->setTextValue("HELD UNDER");
    // Covers the left 40 points of the top 20. The title's box reaches into that height and starts
    // at 40; the subtitle's lies lower and keeps the full width.
    stack->setExclusionRectangle(CGRect{0, 0, 40, 20});
    stack->setNeedsLayout();
    device.settle();
    keepPicture("text-stack-exclusion");
    EXPECT_EQ(title->textDrawingView->frame().minX(), 40);
    EXPECT_EQ(subtitle->textDrawingView->frame().minX(), 0) << "below the rectangle";
    EXPECT_NEAR(ink(*title).minX(), stackFrame.minX() + 40, 2);
    const std::vector<CGFloat> lines = baselines();
    EXPECT_NEAR(ink(*title).maxY(), lines[0], 1);
    EXPECT_NEAR(ink(*subtitle).maxY(), lines[1], 1);
    EXPECT_NEAR(lines[1] - lines[0], 22, 1 / scale) << "the narrowing moves nothing up or down";

    // With more room on the right, by a little, the text goes right.
    stack->setExclusionRectangle(CGRect{130, 0, 40, 20});
    stack->setNeedsLayout();
    device.settle();
    // The rectangle spans 130 to 170 and leaves 300 - 170 = 130 on the right, where the text now
    // starts.
    EXPECT_EQ(title->textDrawingView->frame().minX(), 170);

    // A centred text is centred in the whole width all the same.
    title->setLabelProperties(propertiesOf(sectionTitle, 28, 1, Alignment::center));
    device.settle();
    // Half of the full width of 300. The rectangle is still in place, so a text centred in what it
    // leaves free would be far from here.
    EXPECT_NEAR(title->textDrawingView->frame().midX(), 150, 0.5);
    EXPECT_NEAR(ink(*title).midX(), stackFrame.midX(), 2);
}

TEST_F(TextStack, CentredAndTrailingLinesKeepTheirPlaceInTheTightBox) {
    // Broken for the whole width, drawn in a box only as wide as the longest line.
    title->setTextValue("H");
    for (const Alignment alignment : {Alignment::center, Alignment::trailing}) {
        subtitle->setLabelProperties(propertiesOf(body, 22, 2, alignment));
        // One long word and a short one, so the second line is much shorter than the first. Only
        // such a line can show whether it is placed by its alignment inside the box.
        subtitle->setTextValue("HHHHHHHHHHHHHHHHHHHHHHHHHHHHH HHHH");
        device.settle();
        keepPicture("text-stack-anchored-" + std::to_string(static_cast<int>(alignment)));
        const CGRect box =
            subtitle->textDrawingView->convertRectToView(subtitle->textDrawingView->bounds(), nullptr);
        const auto& lines = subtitle->textDrawingView->textDrawingContext()->stringDrawingContext->lines();
        ASSERT_EQ(lines.size(), 2u);
        // Cuts the strip of the second line out of the frame. The line's top and bottom count from
        // the top of the box, so the box's own position is added.
        const CGRect secondLine =
            inkBounds(*device.frame(), scale,
                      {box.minX(), box.minY() + lines[1].top, box.width(), lines[1].bottom - lines[1].top});
        if (alignment == Alignment::center)
            EXPECT_NEAR(secondLine.midX(), stackFrame.midX(), 1);
        else
            EXPECT_NEAR(secondLine.maxX(), stackFrame.maxX(), 2);
    }
}

TEST_F(TextStack, TheColumnAlignsToTopMiddleOrBottomBaselines) {
    title->setTextValue("HEATHER");
    subtitle->setTextValue("HILLTOP");
    // UIFont gives the descender as a negative number. With -4, the last box in the bottom case
    // would end 10 - 4 = 6 above the bottom of the stack.
    const UIFont bodyFont = attributesOf(body).fontDescriptor().preferredFont();
    for (const auto alignment : {StackView::VerticalAlignment::top, StackView::VerticalAlignment::center,
                                 StackView::VerticalAlignment::bottom}) {
        // Only the whole column moves with the alignment: the step of 22 between the baselines is
        // checked again for each one.
        stack->setVerticalAlignment(alignment);
        stack->setNeedsLayout();
        const std::vector<CGFloat> lines = baselines();
        keepPicture("text-stack-vertical-" + std::to_string(static_cast<int>(alignment)));
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NEAR(lines[1] - lines[0], 22, 1 / scale);
        const auto metrics = stack->componentLayoutMetrics();
        // The free space above the first box and below the last. Centring makes these two equal,
        // and not the distances from the outer baselines.
        const CGFloat above = metrics.front().frame.minY(),
                      below = stack->bounds().maxY() - metrics.back().frame.maxY();
        switch (alignment) {
        case StackView::VerticalAlignment::top:
            EXPECT_NEAR(lines[0] - stackFrame.minY(), 28, 1 / scale);
            break;
        case StackView::VerticalAlignment::center:
            EXPECT_NEAR(above, below, 1 / scale);
            break;
        case StackView::VerticalAlignment::bottom:
            // The last baseline sits the scaled offset above the bottom, the box a descent below it.
            EXPECT_NEAR(below, 10 + bodyFont.descender(), 1e-9);
            EXPECT_NEAR(stackFrame.maxY() - lines[1], 10, 1 / scale);
            break;
        }
        EXPECT_NEAR(ink(*title).maxY(), lines[0], 1);
        EXPECT_NEAR(ink(*subtitle).maxY(), lines[1], 1);
    }

    // Sized to fit, the column has no room to move: on its first or its last baseline, the texts stay put.
    stack->setFrame({stackFrame.origin, stack->sizeThatFits({stackFrame.width(), 0})});
    // Keeps the baselines of both alignments so that they can be compared afterwards.
    std::vector<std::vector<CGFloat>> placed;
    for (const auto alignment : {StackView::VerticalAlignment::top, StackView::VerticalAlignment::bottom}) {
        stack->setVerticalAlignment(alignment);
        stack->setNeedsLayout();
        placed.push_back(baselines());
        EXPECT_NEAR(ink(*subtitle).maxY(), placed.back()[1], 1);
    }
    // The first entry is the top alignment compared with itself; the second is where the bottom
    // alignment has to match it.
    for (const std::vector<CGFloat>& lines : placed) {
        EXPECT_NEAR(lines[0], placed[0][0], 1 / scale);
        EXPECT_NEAR(lines[1], placed[0][1], 1 / scale);
        // The stack has a new height here, so its current frame is used and not the constant.
        EXPECT_NEAR(stack->frame().maxY() - lines[1], 10, 1 / scale);
    }
}

TEST_F(TextStack, RightToLeftMirrorsTheViewsButNotTheMetrics) {
    // Replaces the profile after the stack was built but before any text is set, so the texts are
    // laid out for the new direction.
    DeviceProfile profile = DeviceProfile::phone();
    profile.layoutDirection = UIUserInterfaceLayoutDirection::rightToLeft;
    DeviceProfile::setCurrent(profile);
    title->setTextValue("أغنية الصباح");
    subtitle->setTextValue("فرقة الموسيقى العربية");
    device.settle();
    keepPicture("text-stack-arabic");
    const auto metrics = stack->layoutMetrics(*title, stack->bounds(), scale);
    ASSERT_TRUE(metrics);
    // Metrics count from the leading edge in both directions, so the title still starts at 0. Only
    // when the view is placed is that turned round, to 300 less its width, which puts its right
    // edge at 300.
    EXPECT_EQ(metrics->frame.minX(), 0);
    const CGRect shown = title->textDrawingView->frame();
    EXPECT_EQ(shown.maxX(), 300);
    EXPECT_EQ(shown.width(), metrics->frame.width());
    const CGRect titleInk = ink(*title);
    EXPECT_NEAR(titleInk.maxX(), stackFrame.maxX(), 2);
    // Arabic letters sit on the baseline, some reaching below it.
    const std::vector<CGFloat> lines = baselines();
    EXPECT_GT(titleInk.maxY(), lines[0] - 1);
    EXPECT_LT(titleInk.minY(), lines[0] - 5);
    EXPECT_NEAR(ink(*subtitle).maxX(), stackFrame.maxX(), 2);
}

TEST_F(TextStack, FittingSizesSurviveAnUnlimitedOffer) {
    title->setLabelProperties(propertiesOf(sectionTitle, 28, 1, Alignment::trailing));
    subtitle->setLabelProperties(propertiesOf(body, 22, 1, Alignment::center));
    title->setTextValue("Trailing");
    subtitle->setTextValue("Centred");
    for (const auto alignment :
         {StackView::VerticalAlignment::center, StackView::VerticalAlignment::bottom}) {
        stack->setVerticalAlignment(alignment);
        // The height under an ordinary offer, as the reference for the unlimited ones.
        const CGSize bounded = stack->sizeThatFits({300, 500});
        // With offers this large, an edge minus the extent of a text rounds back to the edge
        // itself. A size taken as the difference of two such positions would be 0, which the
        // checks against 40 would catch.
        for (const CGSize offer : {CGSize{greatestFiniteLength, 500}, CGSize{300, greatestFiniteLength},
                                   CGSize{Drawing::unlimitedLength, Drawing::unlimitedLength}}) {
            const CGSize fitting = stack->sizeThatFits(offer);
            EXPECT_GT(fitting.height, 40);
            EXPECT_NEAR(fitting.height, bounded.height, 1e-9);
            EXPECT_GT(fitting.width, 40);
        }
    }
    // The trailing text's extent from its own edge, not from wherever the offer put that edge.
    const auto metrics = stack->layoutMetrics(*title, {0, 0, 300, 500}, scale);
    // The two texts stand one above the other, so the fitting width is that of the wider one and
    // not a sum.
    EXPECT_NEAR(stack->sizeThatFits({greatestFiniteLength, 500}).width,
                std::max(metrics->frame.width(),
                         stack->layoutMetrics(*subtitle, {0, 0, 300, 500}, scale)->frame.width()),
                1e-9);
}

TEST_F(TextStack, TextsThatDoNotFitArePlacedBelowTheBottom) {
    const std::string words = "HOW HIGH THE HILLS HAVE HELD THE HEAVY HEATHER THROUGH THE HARSH WINTER";
    title->setTextValue("HI");
    subtitle->setLabelProperties(propertiesOf(body, 22, 0));
    subtitle->setTextValue(words);
    // The title's baseline is expected 28 below the top, already past a height of 20, so the
    // subtitle has to start outside these bounds.
    const CGRect low{0, 0, 300, 20};
    // Computed for the bounds passed in. The stack itself still has its full frame and is given
    // the low one only further down.
    const auto metrics = stack->layoutMetrics(*subtitle, low, scale);
    ASSERT_TRUE(metrics);
    // No room is left at all, so the text is measured as if there were no bottom.
    const Drawing::Context whole = cache->textDrawingContext(words, subtitle->labelProperties(), {300, 0});
    EXPECT_EQ(metrics->textDrawingContext.numberOfLineFragments, whole.numberOfLineFragments);
    EXPECT_GT(whole.numberOfLineFragments, 1);
    EXPECT_EQ(metrics->frame.height(), whole.boundingSize.height);
    EXPECT_GT(metrics->frame.minY(), low.height() - 10);

    stack->setFrame({stackFrame.origin, low.size});
    device.settle();
    // Negative, because the last baseline is below the bottom edge. The subtitle's first baseline
    // is near 28 + 22 = 50, which alone gives 20 - 50 = -30, and further lines lie lower still.
    EXPECT_LT(stack->lastBaselineOffsetFromBottom(), -20);
    EXPECT_EQ(stack->fittingMetrics({300, 0}).numberOfLineFragments, 1 + whole.numberOfLineFragments);
}

TEST_F(TextStack, ViewsComeFromThePoolAndGoBackToIt) {
    title->setTextValue("First");
    subtitle->setTextValue("Second");
    device.settle();
    // References of the test's own, because the components let go of their views and the test has
    // to recognise them later.
    const Ref<Drawing::View> titleView = title->textDrawingView, subtitleView = subtitle->textDrawingView;
    ASSERT_TRUE(titleView && subtitleView);

    title->setTextValue("");
    device.settle();
    // An empty text takes no view. The old one is hidden and kept for reuse, and the subtitle
    // moves up: its baseline is 22 below the top of the stack instead of 28 + 22 = 50.
    EXPECT_EQ(title->textDrawingView, nullptr);
    EXPECT_TRUE(titleView->isHidden());
    EXPECT_NEAR(subtitleView->frame().minY() + subtitleView->firstBaselineOffsetFromTop(), 22, 1 / scale)
        << "the next text moves up in its place";

    stack->removeAll();
    const auto again = make<Component>("title", propertiesOf(body, 22));
    again->setTextValue("Again");
    stack->add(again);
    device.settle();
    // The title's view went back first and the subtitle's with removeAll(), so the last one
    // returned is the first handed out.
    EXPECT_EQ(again->textDrawingView, subtitleView) << "the most recently pooled view first";
    // Views in the pool stay subviews, hidden, so the count is still the two that were made.
    EXPECT_EQ(stack->subviews().size(), 2u);
    // The component asked about is a separate object with equal contents, so it is found by value
    // and not by identity.
    EXPECT_TRUE(stack->contains(Component("title", propertiesOf(body, 22))));
    EXPECT_DEATH(stack->add(make<Component>("title", propertiesOf(body, 22))),
                 "Invalid attempt to add two text components to a Text.StackView with the same identifier: "
                 "\"title\".");
}

TEST_F(TextStack, DisablingDimsTheShownTextsAndLaterTheHiddenOnes) {
    title->setTextValue("Shown");
    subtitle->setTextValue("Also shown");
    device.settle();
    const Ref<Drawing::View> subtitleView = subtitle->textDrawingView;
    // Hidden by hand, although its component still has text. Disabling skips hidden views, so this
    // one keeps its old state until layout shows it again and brings it up to date.
    subtitleView->setHidden(true);
    stack->setIsDisabled(true);
    EXPECT_EQ(title->textDrawingView->alpha(), UIInterfaceGetContentDisabledAlpha());
    EXPECT_FALSE(subtitleView->isDisabled());

    stack->setNeedsLayout();
    device.settle();
    EXPECT_FALSE(subtitleView->isHidden());
    EXPECT_TRUE(subtitleView->isDisabled());
    stack->setIsDisabled(false);
    EXPECT_EQ(subtitleView->alpha(), 1);
}

TEST_F(TextStack, ALayoutIsComputedOnceUntilAnInputChanges) {
    int provided = 0;
    // The provider counts its calls, so the count tells whether a text was measured again or an
    // earlier result was used.
    const auto styled = make<Component>("styled", LabelProperties("styled", [&](const std::string& text) {
                                            ++provided;
                                            return NSAttributedString(text, {.font = UIFont::systemFont(15)});
                                        }));
    stack->add(styled);
    styled->setTextValue("Counted");
    stack->sizeThatFits({300, 0});
    const int once = provided;
    // How often one measurement calls the provider is left open. What matters is that the number
    // does not grow until something changes.
    EXPECT_GT(once, 0);
    stack->sizeThatFits({300, 0});
    // Setting the value it already has must not count as a change, so the next call finds the
    // earlier result.
    styled->setTextValue("Counted");
    stack->sizeThatFits({300, 0});
    EXPECT_EQ(provided, once);
    styled->setTextValue("Changed");
    stack->sizeThatFits({300, 0});
    EXPECT_GT(provided, once);
}

TEST_F(TextStack, ANewTextSizeOrTintRedrawsWhatIsOnScreen) {
    LabelProperties tinted(
        Attributes(VTUFontDescriptor::fontDescriptorWithTextStyle(sheetTitle), Color::followsTintColor()));
    tinted.defaultFirstBaselineOffset = 28;
    title->setLabelProperties(tinted);
    title->setTextValue("HHHHHHHH");
    device.settle();
    const CGRect before = ink(*title);
    // Looks up the ink again on each call, which also settles the device. A new tint is therefore
    // drawn before its colour is read, and the point still hits the stem after the glyphs have
    // moved.
    const auto colorInGlyph = [&] {
        const CGRect glyphs = ink(*title);
        // The middle of the first H's left stem.
        return device.colorAt({glyphs.minX() + 0.75, glyphs.midY()});
    };
    EXPECT_THAT(colorInGlyph(), support::IsColor(UIColor::systemBlue(), 0.1));

    cache->setTintColor(UIColor::systemRed());
    EXPECT_THAT(colorInGlyph(), support::IsColor(UIColor::systemRed(), 0.1));

    DeviceProfile::update([](DeviceProfile& profile) {
        profile.contentSizeCategory = UIContentSizeCategory::accessibilityLarge;
    });
    device.settle();
    keepPicture("text-stack-larger-text");
    const CGRect after = ink(*title);
    // The factor of 1.2 makes sure that the glyphs themselves grew and did not just shift by a
    // pixel or so.
    EXPECT_GT(after.height(), before.height() * 1.2);
    EXPECT_GT(after.width(), before.width() * 1.2);
}

TEST_F(TextStack, HeightsAreEstimatedFromTheFontsAlone) {
    EXPECT_EQ(StackView::estimatedHeight({}, stack->traitCollection()), 0);
    const UIFont bodyFont = attributesOf(body).fontDescriptor().preferredFont();
    const UIFont titleFont = attributesOf(sectionTitle).fontDescriptor().preferredFont();
    // No text is set, so only fonts, offsets and line limits count. For the title the line height
    // cancels out and leaves 28. The subtitle has two lines and ends the column: with a line
    // height of 20.3 it gives 40.6 + 1.7 + 10 = 52.3, rounded up to 52.5. Each text is rounded by
    // itself before they are added.
    const CGFloat expected =
        ceilingValue(titleFont.lineHeight() + (28 - titleFont.lineHeight()), scale) +
        ceilingValue(2 * bodyFont.lineHeight() + (22 - bodyFont.lineHeight()) + 10, scale);
    EXPECT_DOUBLE_EQ(StackView::estimatedHeight({title, subtitle}, stack->traitCollection()), expected);
}

using TextDrawingView = support::ScreenTest;

Drawing::Context boxContext(std::optional<NSTextAlignment> alignment, std::string text = "HHHH") {
    TextAttributes attributes{.font = UIFont::systemFont(15), .foregroundColor = UIColor::black()};
    // Without an alignment no paragraph style is set at all, which is a case of its own for the
    // view.
    if (alignment)
        attributes.paragraphStyle = NSParagraphStyle{.alignment = *alignment};
    auto layout =
        std::make_shared<const TypesetText>(NSAttributedString(text, attributes), TypesetText::Limits{});
    // 50 wide, as the tests below take it, and as wide as its glyphs.
    attributes.font = UIFont::systemFont(15 * 50 / layout->size().width);
    // The first layout served only to find the width at 15 points. Width grows in step with the
    // font size, so a text 40 wide at 15 points gets 15 * 50 / 40 = 18.75 points and comes out 50
    // wide.
    layout = std::make_shared<const TypesetText>(NSAttributedString(text, attributes), TypesetText::Limits{});
    return Drawing::Context{.attributedString = AttributedString::uniform(text, attributes),
                            .stringDrawingContext = std::move(layout),
                            .boundingSize = {50, 20},
                            .firstBaselineOffsetFromTop = 15,
                            .lastBaselineOffsetFromBottom = 4,
                            .numberOfLineFragments = 1,
                            .displayScale = 2};
}

TEST_F(TextDrawingView, PlacesTheBoxByItsAlignmentAndReportsItsBaselines) {
    const auto view = make<Drawing::View>(CGRect{0, 0, 200, 40});
    EXPECT_EQ(view->text(), std::nullopt);
    EXPECT_EQ(view->firstBaselineOffsetFromTop(), 0);
    EXPECT_EQ(view->lastBaselineOffsetFromBottom(), 0);
    EXPECT_FALSE(view->isUserInteractionEnabled());
    view->setTextDrawingContext(boxContext(NSTextAlignment::right));
    EXPECT_EQ(view->text(), "HHHH");
    // The box is 20 high in a view of 40, so 10 is left above and below. The context's offsets of
    // 15 and 4 then become 10 + 15 = 25 and 10 + 4 = 14.
    EXPECT_EQ(view->firstBaselineOffsetFromTop(), 25);
    EXPECT_EQ(view->lastBaselineOffsetFromBottom(), 14);

    struct Case {
        std::optional<NSTextAlignment> alignment;
        CGFloat x;
    };
    // The box is 50 wide in a view of 200: 200 - 50 = 150 on the right, 150 / 2 = 75 in the
    // centre. Justified, natural and missing alignments all start at 0 here.
    for (const Case test : {Case{NSTextAlignment::right, 150}, Case{NSTextAlignment::center, 75},
                            Case{NSTextAlignment::left, 0}, Case{NSTextAlignment::justified, 0},
                            Case{NSTextAlignment::natural, 0}, Case{std::nullopt, 0}}) {
        const auto placed = make<Drawing::View>(CGRect{0, 200, 200, 40});
        root->addSubview(placed);
        const Drawing::Context context = boxContext(test.alignment);
        placed->setTextDrawingContext(context);
        device.settle();
        // The glyphs start at the box's left edge, less the side bearing of the first H.
        const CGRect glyphs = inkBounds(*device.frame(), scale, {0, 200, 200, 40});
        EXPECT_NEAR(glyphs.minX(), test.x, 2) << test.x;
        // The 200 is the view's top and the 10 the space above the box. The rest comes from the
        // typeset layout and not from the context's 15, because the glyphs are drawn by that
        // layout.
        EXPECT_NEAR(glyphs.maxY(), 200 + 10 + context.stringDrawingContext->firstBaseline(), 0.5)
            << "the box centred vertically";
        placed->removeFromSuperview();
    }
}

TEST_F(TextDrawingView, DrawsAgainOnlyForANewValue) {
    const auto view = make<Drawing::View>(CGRect{0, 0, 200, 40});
    root->addSubview(view);
    view->setTextDrawingContext(boxContext(NSTextAlignment::left));
    EXPECT_TRUE(view->layer().needsDisplay());
    device.settle();
    EXPECT_FALSE(view->layer().needsDisplay());

    // Measured again to the same result: a new layout, equal values.
    view->setTextDrawingContext(boxContext(NSTextAlignment::left));
    // boxContext() typesets anew each time, so the two contexts hold different layout objects.
    // Comparing them by address would cause a needless redraw.
    EXPECT_FALSE(view->layer().needsDisplay());
    view->setTextDrawingContext(boxContext(NSTextAlignment::left, "HHHI"));
    EXPECT_TRUE(view->layer().needsDisplay());
    device.settle();
    view->setTextDrawingContext(std::nullopt);
    // Taking the text away must draw once more, or the old glyphs would stay on screen. Clearing
    // an empty view changes nothing and draws nothing.
    EXPECT_TRUE(view->layer().needsDisplay());
    device.settle();
    view->setTextDrawingContext(std::nullopt);
    EXPECT_FALSE(view->layer().needsDisplay());

    view->setIsDisabled(true);
    EXPECT_EQ(view->alpha(), UIInterfaceGetContentDisabledAlpha());
    view->setIsDisabled(false);
    EXPECT_EQ(view->alpha(), 1);
    // Contents and opacity, which change with a new text and with disabling, may animate; a
    // property such as the border width may not.
    EXPECT_TRUE(view->_shouldAnimatePropertyWithKey("contents"));
    EXPECT_TRUE(view->_shouldAnimatePropertyWithKey("opacity"));
    EXPECT_FALSE(view->_shouldAnimatePropertyWithKey("borderWidth"));
}

} // namespace
} // namespace corvel::Text
