/*
 * Checks how the scrolling tip measures itself, places its parts on the card and reports taps on
 * its button. The fixture writes the strings and the picture and then makes the tip, which the
 * tests first measure alone and then add to the root to read the frames of a real layout. The
 * expected sizes are built from the margin that the first test pins down, plus fixed gaps.
 */
#include "CorvelUI/Corvel/Screen/CorvelScrollingTipView.h"

#include "support/Artwork.h"
#include "support/Screen.h"
#include "support/StringTable.h"

using namespace corvel;
using namespace support;

namespace {

void writeTipResources(int pictureWidth = 120) {
    writeStringTable({
        {"CORVEL_SCROLLING_TIP_TITLE", "Scroll for More"},
        {"CORVEL_SCROLLING_TIP_DESCRIPTION",
         "Swipe up to see the sleep timer, the show notes, the chapters and what plays next."},
        {"CORVEL_SCROLLING_TIP_DONE_BUTTON_TITLE", "Got It"},
    });
    writeImage("Corvel-Scrolling-Tip", picture("#7224d8", pictureWidth, 60));
}

class ScrollingTip : public ScreenTest {
protected:
    // The tip is made in the body, not in a member initializer, because member initializers run
    // before the body and so before the resources are written.
    explicit ScrollingTip(int pictureWidth = 120) {
        writeTipResources(pictureWidth);
        tip = make<CorvelScrollingTipView>();
    }

    CGFloat height(const UIView& view, CGSize size) const { return view.sizeThatFits(size).height; }

    Ref<CorvelScrollingTipView> tip;
};

// Results fall on whole pixels: 22.5 at 2x is 45 pixels and 67/3 at 3x is 67 pixels. Widths 0 and
// 200 show the floor of 17. Thirds have no exact binary form, hence the comparison that tolerates
// rounding.
TEST(ScrollingTipMargin, GrowsWithTheWidthOnThePixelGridAndIsNeverBelow17) {
    struct Case {
        CGFloat width, scale, margin;
    };
    for (const auto [width, scale, margin] :
         {Case{0, 2, 17}, Case{200, 2, 17}, Case{320, 2, 19}, Case{321, 2, 20}, Case{375, 2, 22.5},
          Case{375, 3, 67.0 / 3}, Case{414, 2, 24.5}, Case{414, 3, 74.0 / 3}}) {
        EXPECT_DOUBLE_EQ(CorvelScrollingTipView::margin(width, scale), margin) << width << " at " << scale;
    }
}

TEST_F(ScrollingTip, MeasuresItsNaturalSizeWhenNoSizeIsProposed) {
    const std::vector<UIView*> parts{&tip->imageView(), &tip->titleLabel(), &tip->subtitleLabel(),
                                     &tip->doneButton()};
    CGFloat widest = 0, heights = 0;
    for (UIView* part : parts) {
        widest = std::max(widest, part->sizeThatFits({}).width);
        heights += part->sizeThatFits({}).height;
    }
    // With no width proposed the margin is its minimum, 17. Across, 2 * (17 + 8) = 50. Down, 17
    // above the picture, two gaps of 10, 17 above the button, 17 + 8 below it and 8 under the card
    // make 87.
    EXPECT_EQ(tip->sizeThatFits({}, {}), (CGSize{widest + 50, heights + 87}));
    // Safe-area insets add to the frame: the card keeps 8 from the sides and the bottom.
    EXPECT_EQ(tip->sizeThatFits({}, {10, 4, 20, 6}), (CGSize{widest + 60, heights + 117}));
}

TEST_F(ScrollingTip, MeasuresAProposedWidthWithinItsMargins) {
    // At 375 points on a 2x screen the margin is 22.5, so the contents are 375 - 61 wide.
    const CGFloat width = 314;
    CGFloat remaining = 600 - 75.5;
    CGFloat heights = 0;
    // Each part is offered the height that the parts before it left over, so the order of this
    // list has to be the order down the card.
    for (UIView* part :
         {static_cast<UIView*>(&tip->imageView()), static_cast<UIView*>(&tip->titleLabel()),
          static_cast<UIView*>(&tip->subtitleLabel()), static_cast<UIView*>(&tip->doneButton())}) {
        const CGFloat h = height(*part, {width, remaining});
        heights += h;
        remaining -= h;
    }
    EXPECT_GT(height(tip->subtitleLabel(), {width, 0}), height(tip->titleLabel(), {width, 0}))
        << "the text wraps onto more lines than the title";
    // The proposed width is returned unchanged, unlike the natural size. Down the card, 30.5 is
    // the margin of 22.5 plus 8.
    EXPECT_EQ(tip->sizeThatFits({375, 600}, {}), (CGSize{375, heights + 22.5 + 30.5 + 20 + 30.5}));
}

TEST_F(ScrollingTip, LaysOutThePartsDownTheCardWithRoomToSpareBelowTheButton) {
    const UIEdgeInsets safeArea{0, 0, 34, 0};
    const CGSize size = tip->sizeThatFits({375, 812}, safeArea);
    // The tip ends at y 812 so that it reaches into the bottom safe area. The expected numbers
    // rest on that inset of 34, which is why it is asserted before a frame is read.
    tip->setFrame({0, 812 - size.height, size.width, size.height});
    root->addSubview(tip);
    device.flush();
    ASSERT_EQ(tip->safeAreaInsets(), safeArea);

    const CGFloat m = 22.5;
    const CGRect card = tip->visualEffectView().frame();
    // The card is 359 wide and stops 42 above the tip's bottom edge, 34 for the safe area and 8
    // more. The frames of the parts below are relative to the card.
    EXPECT_THAT(card, IsRect({8, 0, 375 - 16, size.height - 34 - 8}));
    const CGRect image = tip->imageView().frame(), title = tip->titleLabel().frame(),
                 text = tip->subtitleLabel().frame(), button = tip->doneButton().frame();
    EXPECT_EQ(image.minY(), m);
    EXPECT_DOUBLE_EQ(image.midX(), card.width() / 2);
    EXPECT_EQ(title.minY(), image.maxY() + 10);
    EXPECT_EQ(text.minY(), title.maxY() + 10);
    EXPECT_EQ(button.minY(), text.maxY() + m);
    for (const CGRect& frame : {title, text, button}) {
        EXPECT_EQ(frame.minX(), m);
        EXPECT_EQ(frame.width(), card.width() - 2 * m);
    }
    EXPECT_DOUBLE_EQ(card.height() - button.maxY(), m + 8);
    EXPECT_EQ(tip->titleLabel().text(), "Scroll for More");
    EXPECT_EQ(tip->doneButton().titleLabel()->text(), "Got It");
}

class WideScrollingTip : public ScrollingTip {
protected:
    WideScrollingTip() : ScrollingTip(500) {}
};

TEST_F(WideScrollingTip, KeepsThePicturesSizeCentredOverTheContent) {
    tip->setFrame({0, 100, 375, 400});
    root->addSubview(tip);
    device.flush();
    const CGRect image = tip->imageView().frame();
    EXPECT_EQ(image.width(), 500);
    EXPECT_DOUBLE_EQ(image.midX(), tip->visualEffectView().bounds().midX());
}

TEST_F(ScrollingTip, TellsItsHandlerOfEachDoneTap) {
    const CGSize size = tip->sizeThatFits({375, 812}, {});
    tip->setFrame({0, 200, size.width, size.height});
    root->addSubview(tip);
    device.flush();
    // A tap with no handler set must do nothing. It is flushed before the handler is installed, so
    // it cannot be counted later.
    device.tap(tip->doneButton());
    device.flush();

    int taps = 0;
    tip->doneButtonHandler = [&] { ++taps; };
    device.tap(tip->doneButton());
    device.tap(tip->doneButton());
    device.flush();
    EXPECT_EQ(taps, 2);
    device.tap(tip->titleLabel());
    EXPECT_EQ(taps, 2);
}

} // namespace
