/*
 * Checks the text layout interface on the platform's own labels, buttons and text views: insets,
 * baselines, line counts and truncation. Tests mostly call through a TextLayout reference, so the
 * answers come by virtual dispatch and a subclass can replace any one it overrides. Views get
 * exact frames first, because line counts of labels and truncation of text views are worked out
 * from the size of the view. Text views are also settled after each change, so that their text is
 * typeset before it is measured.
 */
#include "CorvelUI/Components/Text/TextLayout.h"
#include "CorvelUI/Utilities/Geometry/Rounding.h"

#include "support/Screen.h"

namespace corvel {
namespace {

using TextLayoutOfPlatformViews = support::ScreenTest;

TEST_F(TextLayoutOfPlatformViews, ALabelCountsTheBaselineStepsThatFitIt) {
    const auto label = make<UILabel>();
    label->setFont(UIFont::systemFont(17));
    label->setNumberOfLines(0);
    label->setText("One\nTwo\nThree");
    // The label is made exactly as high as its text needs, since its line count is derived from
    // that height. Without a new frame for the shorter text below, the count would still follow
    // the old height.
    label->setFrame({0, 0, 200, label->sizeThatFits({200, 0}).height});
    root->addSubview(label);
    TextLayout& layout = *label;
    EXPECT_EQ(&layout.renderingView(), label.get());
    EXPECT_EQ(layout.textInset({0, 0, 50, 50}), UIEdgeInsets());
    EXPECT_EQ(layout.measuredNumberOfLines(), 3);
    // Zero stands for no limit, so it must not be read as no lines.
    EXPECT_EQ(layout.maximumNumberOfLines(), 0);
    EXPECT_EQ(layout.firstBaselineOffsetFromTop(), label->_firstBaselineOffsetFromTop());

    label->setText("One");
    label->setFrame({0, 0, 200, label->sizeThatFits({200, 0}).height});
    EXPECT_EQ(layout.measuredNumberOfLines(), 1);
    layout.setTallestFont(UIFont::systemFont(20));
    EXPECT_EQ(label->font(), UIFont::systemFont(20));
}

class TitledButton : public UIButton {
public:
    // Ignores the content rectangle, so the insets can be worked out by hand. In 100 by 30 the
    // title leaves 5 above, 10 on the left, 30 - 25 = 5 below and 100 - 90 = 10 on the right.
    CGRect titleRectForContentRect(CGRect) const override { return {10, 5, 80, 20}; }
};

TEST_F(TextLayoutOfPlatformViews, AButtonAnswersForItsTitle) {
    const auto button = make<TitledButton>();
    TextLayout& layout = *button;
    EXPECT_EQ(layout.textInset({0, 0, 100, 30}), (UIEdgeInsets{5, 10, 5, 10}));
    layout.setMaximumNumberOfLines(2);
    EXPECT_EQ(button->titleLabel()->numberOfLines(), 2);
    EXPECT_EQ(layout.scaledValue(12), 12);
}

TEST_F(TextLayoutOfPlatformViews, ATextViewMeasuresItsLinesInsideItsInsets) {
    const auto textView = make<UITextView>(CGRect{0, 100, 200, 40});
    root->addSubview(textView);
    textView->setFont(UIFont::systemFont(15));
    TextLayout& layout = *textView;
    // The 8 at the top and bottom are the text view's default container insets, and the 5 is its
    // line fragment padding, which is counted on the left only.
    EXPECT_EQ(layout.textInset(textView->bounds()), (UIEdgeInsets{8, 5, 8, 0}));
    // A text view without text has no lines at all, unlike a label, which counts at least one. Its
    // last baseline must then fall back to 0.
    EXPECT_EQ(layout.measuredNumberOfLines(), 0);
    EXPECT_EQ(layout.lastBaselineOffsetFromBottom(), 0);
    EXPECT_FALSE(isTruncated(*textView));

    textView->setText("Fits");
    device.settle();
    EXPECT_EQ(layout.measuredNumberOfLines(), 1);
    const CGFloat baseline = textView->typesetText().lines().back().baseline;
    // The text starts 8 below the top, so its baseline is at 8 + baseline; what remains of the 40
    // loses the bottom inset of 8 and is rounded to half points. A baseline of 14 would give 40 -
    // 22 - 8 = 10.
    EXPECT_DOUBLE_EQ(layout.lastBaselineOffsetFromBottom(), roundValue(40 - (8 + baseline) - 8, 2));
    EXPECT_FALSE(isTruncated(*textView));
    // Measured from the top of the text and not of the view: the inset of 8 is not included.
    EXPECT_NEAR(layout.firstBaselineOffsetFromTop(), UIFont::systemFont(15).ascender(), 1e-9);

    textView->setText("A text view with far more words than two lines of its width could ever hold at all");
    device.settle();
    EXPECT_GT(layout.measuredNumberOfLines(), 2);
    EXPECT_TRUE(isTruncated(*textView)) << "it runs below the bounds";
    // With 400 points there is ample room, so a truncation found now can come from the line limit
    // alone.
    textView->setFrame({0, 100, 200, 400});
    layout.setMaximumNumberOfLines(2);
    device.settle();
    EXPECT_EQ(layout.measuredNumberOfLines(), 2);
    EXPECT_TRUE(isTruncated(*textView)) << "the line limit cuts it";
}

// Lines of 15 points are about 18 high: two end near 36 below the top of the text, three near 54.
TEST_F(TextLayoutOfPlatformViews, ATextViewIsTruncatedWhenItsTextOverflowsAContainerTheSizeOfItsBounds) {
    const UIEdgeInsets standardInset{8, 0, 8, 0}, wideSides{0, 100, 0, 100};
    const std::string wideLine = "Seven words that fill one wide line";
    // A height of 50 lies between the ends of the second line and the third. The insets are not
    // taken from it: 50 - 16 = 34 would already cut off the second line, which ends near 36, yet
    // that row expects no truncation.
    const struct {
        std::string text;
        CGSize size;
        int maximumNumberOfLines;
        UIEdgeInsets containerInset;
        bool truncated;
    } cases[] = {
        {"", {200, 50}, 0, standardInset, false},
        {"One\nTwo", {200, 50}, 0, standardInset, false},
        {"One\nTwo\nThree", {200, 50}, 0, standardInset, true},
        {"One", {200, 5}, 0, standardInset, true},
        {"One\nTwo\nThree", {200, 400}, 0, standardInset, false},
        {"One\nTwo\nThree", {200, 400}, 2, standardInset, true},
        // The side insets take no width from the container, so the line does not wrap.
        {wideLine, {300, 20}, 0, wideSides, false},
        {wideLine, {140, 20}, 0, {}, true},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.text + " in " + testing::PrintToString(example.size));
        const auto textView = make<UITextView>(CGRect{{0, 0}, example.size});
        root->addSubview(textView);
        textView->setFont(UIFont::systemFont(15));
        textView->setTextContainerInset(example.containerInset);
        textView->setMaximumNumberOfLines(example.maximumNumberOfLines);
        textView->setText(example.text);
        device.settle();
        EXPECT_EQ(isTruncated(*textView), example.truncated);
        textView->removeFromSuperview();
    }
}

TEST_F(TextLayoutOfPlatformViews, ATextThatFillsTheBoundsExactlyIsNotTruncated) {
    const auto textView = make<UITextView>(CGRect{0, 0, 200, 400});
    root->addSubview(textView);
    textView->setFont(UIFont::systemFont(15));
    textView->setText("One\nTwo\nThree");
    device.settle();
    // This is in the coordinates of the text, without the top inset. A view of just this height
    // counts as full, and one point less is enough to cut the last line.
    const CGFloat bottom = textView->typesetText().lines().back().bottom;
    textView->setFrame({0, 0, 200, bottom});
    EXPECT_FALSE(isTruncated(*textView));
    textView->setFrame({0, 0, 200, bottom - 1});
    EXPECT_TRUE(isTruncated(*textView));
}

/// A label whose baselines and font are its own, not those of its text.
class FixedBaselinesLabel : public UILabel {
public:
    // Neither the font nor the baselines agree with the text set in the test, so a count that used
    // the label's own font of 10 points would come out wrong.
    UIFont tallestFont() const override { return UIFont::systemFont(30); }
    CGFloat firstBaselineOffsetFromTop() const override { return 20; }
    CGFloat lastBaselineOffsetFromBottom() const override { return 6; }
};

TEST_F(TextLayoutOfPlatformViews, ALabelCountsLinesWithTheBaselinesAndFontOfItsSubclass) {
    const CGFloat lineHeight = UIFont::systemFont(30).lineHeight();
    // The frame is 20 + 6 for the two baseline offsets plus a number of line heights. The count is
    // that number rounded to the nearest whole, halves going up, plus one: 1.4 gives 1 + 1 = 2 and
    // 2.5 gives 3 + 1 = 4. It never drops below one, so -1 still gives 1.
    const struct {
        CGFloat steps;
        int lines;
    } cases[] = {{-1, 1}, {0, 1}, {1.4, 2}, {2, 3}, {2.5, 4}};
    const auto label = make<FixedBaselinesLabel>();
    label->setFont(UIFont::systemFont(10));
    label->setText("One");
    for (const auto& example : cases) {
        label->setFrame({0, 0, 200, 26 + example.steps * lineHeight});
        const TextLayout& layout = *label;
        EXPECT_EQ(layout.measuredNumberOfLines(), example.lines) << example.steps << " steps";
    }
}

/// Each answers a question differently from the platform's own view.
class ProxiedTextView : public UITextView {
public:
    using UITextView::UITextView;
    // Dereferences the superview, so the view must be in a hierarchy before this is called. The
    // test adds it to the root first.
    UIView& renderingView() override { return *superview(); }
    UIFont tallestFont() const override { return UIFont::systemFont(40); }
    CGFloat scaledValue(CGFloat value) const override { return 2 * value; }
    int measuredNumberOfLines() const override { return 9; }
};

class InsetButton : public UIButton {
public:
    UIEdgeInsets textInset(CGRect) const override { return {1, 2, 3, 4}; }
    CGFloat lastBaselineOffsetFromBottom() const override { return 5; }
};

TEST_F(TextLayoutOfPlatformViews, WhatASubclassOverridesIsWhatItAnswers) {
    const auto textView = make<ProxiedTextView>(CGRect{0, 0, 200, 40});
    root->addSubview(textView);
    const auto button = make<InsetButton>();

    TextLayout& textViewLayout = *textView;
    EXPECT_EQ(&textViewLayout.renderingView(), root.get());
    EXPECT_EQ(textViewLayout.tallestFont(), UIFont::systemFont(40));
    EXPECT_EQ(textViewLayout.scaledValue(3), 6);
    // The view has no text and would count 0 lines by itself, so the 9 can only be the override.
    EXPECT_EQ(textViewLayout.measuredNumberOfLines(), 9);

    TextLayout& buttonLayout = *button;
    EXPECT_EQ(buttonLayout.textInset({0, 0, 100, 30}), (UIEdgeInsets{1, 2, 3, 4}));
    EXPECT_EQ(buttonLayout.lastBaselineOffsetFromBottom(), 5);
    // Not overridden in this class, so the platform's answer, the button itself, stays in force
    // beside the two replaced ones.
    EXPECT_EQ(&buttonLayout.renderingView(), button.get());
}

TEST(FontDescriptorBaselineProperties, OffsetsFollowTheTextSize) {
    const FontDescriptorBaselineProperties properties{
        VTUFontDescriptor::fontDescriptorWithTextStyle(VTUFontTextStyle::body), 18, 0};
    EXPECT_EQ(properties.scaledDefaultFirstBaselineOffsetFromTop(), 18);
    DeviceProfile::update([](DeviceProfile& profile) {
        profile.contentSizeCategory = UIContentSizeCategory::accessibilityLarge;
    });
    // The same constant object gives a larger offset now, so the scaling happens when the value is
    // asked for and not when the object is made. An offset of 0 stays 0 at any size.
    EXPECT_GT(properties.scaledDefaultFirstBaselineOffsetFromTop(), 18);
    EXPECT_EQ(properties.scaledDefaultLastBaselineOffsetFromBottom(), 0);
}

} // namespace
} // namespace corvel
