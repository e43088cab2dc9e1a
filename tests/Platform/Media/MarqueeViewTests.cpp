/*
 * Drives a scrolling text view on a simulated screen and checks both its reported offset and the
 * pixels it draws. The fixture puts a label in a marquee 200 points wide, and the tests move the
 * device's clock to chosen moments of the cycle: the rest, the slide, and the return to rest once
 * the text's width plus the gap has passed. Expected places are worked out from the label's
 * measured width and the marquee's own speed and resting time. Time adds up within a test, so a
 * step that is changed shifts the checks after it.
 */
#include "Platform/Media/Widgets/VTUMarqueeView.h"
#include "Platform/UI/Constraints/NSLayoutConstraint.h"
#include "Platform/UI/Controls/UILabel.h"

#include "support/Screen.h"

namespace platform {
namespace {

using support::inkBounds;

class Marquee : public support::ScreenTest {
protected:
    // Keeps both views at hand, so that a test can compare the marquee's offset with where its
    // label really lies.
    struct Scroller {
        Ref<VTUMarqueeView> marquee;
        Ref<UILabel> label;
    };

    // Builds a marquee that spans x 40 to 240 and is 30 high at the given y. The gap of 32 and the
    // side fades of 24 are the source of those numbers in the tests. The flush at the end brings
    // layout up to date before a test asks whether the text scrolls.
    Scroller add(std::string text, CGFloat y) {
        Scroller scroller{make<VTUMarqueeView>(CGRect{40, y, 200, 30}), make<UILabel>()};
        scroller.label->setFont(UIFont::systemFont(20));
        scroller.label->setText(text);
        scroller.marquee->setContentGap(32);
        scroller.marquee->setFadeEdgeInsets({0, 24, 0, 24});
        scroller.marquee->contentView().addSubview(scroller.label);
        scroller.marquee->setViewForContentSize(scroller.label.get());
        scroller.marquee->setMarqueeEnabled(true);
        root->addSubview(scroller.marquee);
        device.flush();
        return scroller;
    }

    // Flushes before it reads the frame, so that the ink measured belongs to the present offset.
    // The search is limited to the marquee's own frame, which keeps a second marquee on the screen
    // out of the result.
    CGRect inkOf(const Scroller& scroller) {
        device.flush();
        return inkBounds(*device.frame(), 2, scroller.marquee->frame());
    }

    const std::string longTitle = "A title far too long for the width it has been given";
};

// The marquee is placed by its first baseline, with no constraint on its top or height. The line's
// top is 300 below the root's, so the label's own baseline, converted to screen coordinates, must
// come out at 300. That holds just when the marquee hands on its content's baseline.
TEST_F(Marquee, SitsOnTheBaselineOfItsContent) {
    const Scroller scroller = add("Harbour", 0);
    const auto line = make<UIView>();
    root->addSubview(line);
    // Both views take their places from the constraints below. Left on, the translated frames,
    // such as the marquee's y of 0, would compete with them.
    for (const auto& view : {Ref<UIView>(scroller.marquee), line})
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activateConstraints({
        line->topAnchor().constraintEqualTo(root->topAnchor(), 300),
        line->heightAnchor().constraintEqualToConstant(1),
        line->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        line->widthAnchor().constraintEqualToConstant(10),
        scroller.marquee->firstBaselineAnchor().constraintEqualTo(line->topAnchor()),
        scroller.marquee->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 40),
        scroller.marquee->widthAnchor().constraintEqualToConstant(200),
    });
    device.flush();
    const UILabel& label = *scroller.label;
    EXPECT_NEAR(label.convertPointToView({0, label._firstBaselineOffsetFromTop()}, nullptr).y, 300, 0.5);
}

// A running display link costs frames, so the test watches for one as well as for the scrolling
// flag. The order matters: the first check for no fire time has to come before the overflowing
// marquee is added, since that one does ask for frames.
TEST_F(Marquee, TextThatFitsOrIsOffScreenAsksForNoFrames) {
    const Scroller fits = add("Short", 100);
    EXPECT_FALSE(fits.marquee->isScrolling());
    EXPECT_EQ(CADisplayLink::nextFireTime(), std::nullopt);
    EXPECT_EQ(fits.marquee->layer().model().fadedEdges, UIEdgeInsets());

    const Scroller overflows = add(longTitle, 200);
    EXPECT_TRUE(overflows.marquee->isScrolling());
    // The insets run top, left, bottom, right, so just the right edge fades here although the
    // fixture asked for 24 on both sides.
    EXPECT_EQ(overflows.marquee->layer().model().fadedEdges, (UIEdgeInsets{0, 0, 0, 24}))
        << "at rest the text begins unfaded";

    // Leaving the hierarchy stops the scrolling and coming back resumes it, both without a flush.
    // The change of text further down is flushed first, because whether it fits depends on layout.
    overflows.marquee->removeFromSuperview();
    EXPECT_FALSE(overflows.marquee->isScrolling());
    EXPECT_EQ(CADisplayLink::nextFireTime(), std::nullopt);
    root->addSubview(overflows.marquee);
    EXPECT_TRUE(overflows.marquee->isScrolling());
    overflows.label->setText("Short now");
    device.flush();
    EXPECT_FALSE(overflows.marquee->isScrolling());
}

// Follows one full round by the clock. The stops are 0.2 seconds before the rest ends, one second
// into the slide, 100 points before the round is complete, and just after it.
TEST_F(Marquee, TheContentRestsThenSlidesWithACopyAGapBehind) {
    const Scroller scroller = add(longTitle, 100);
    const CGFloat width = scroller.label->intrinsicContentSize().width;
    device.advance(VTUMarqueeView::restingDuration - 0.2);
    EXPECT_EQ(scroller.marquee->contentOffset(), 0);
    const CGRect resting = inkOf(scroller);
    EXPECT_NEAR(resting.minX(), 40, 2) << "the first letter is clear at rest";
    EXPECT_LT(resting.maxX(), 240 - 6) << "the last letters fade out";

    // Of these 1.2 seconds, 0.2 finish the rest and 1 is spent sliding, so the offset equals one
    // second's travel. The label check below writes that travel as 30 points, which takes its left
    // edge from 40 to 10.
    device.advance(1.2);
    EXPECT_NEAR(scroller.marquee->contentOffset(), VTUMarqueeView::pointsPerSecond, 1);
    keepPicture("marquee-sliding");
    EXPECT_NEAR(scroller.label->convertRectToView(scroller.label->bounds(), nullptr).minX(), 40 - 30, 1);
    // The leading edge fades once the text has begun to leave it.
    const CGRect sliding = inkOf(scroller);
    // The label now starts left of the marquee, so ink from 40 on would mean an unfaded edge. The
    // first visible ink has to lie inside the 24 points of the fade, between 40 and 64.
    EXPECT_GT(sliding.minX(), 40);
    EXPECT_LT(sliding.minX(), 40 + 24);

    // Nearly round: the copy's start has come in from the right, the gap before it blank.
    const TimeInterval toCopy = (width + 32 - 100) / VTUMarqueeView::pointsPerSecond;
    // One second of the slide has already passed, hence the subtraction. The offset becomes width
    // + 32 - 100, which puts the copy's start at 40 + 100 = 140 whatever the font measures.
    device.advance(toCopy - 1);
    const CGFloat offset = scroller.marquee->contentOffset();
    EXPECT_NEAR(offset, width + 32 - 100, 1);
    const CGFloat copyStart = 40 + width + 32 - offset;
    keepPicture("marquee-copy");
    const CGRect copyInk = inkBounds(*device.frame(), 2, {copyStart - 10, 100, 60, 30});
    EXPECT_NEAR(copyInk.minX(), copyStart, 3);
    // With the copy at 140 the gap covers 108 to 140. The strip looked at is 112 to 136, which
    // leaves 4 points at either side for soft edges of the letters.
    EXPECT_TRUE(inkBounds(*device.frame(), 2, {copyStart - 28, 100, 24, 30}).isEmpty()) << "the gap";

    // The last 100 points complete the round. The extra 0.1 second falls into the next rest, where
    // the offset is exactly 0 again.
    device.advance(100 / VTUMarqueeView::pointsPerSecond + 0.1);
    EXPECT_EQ(scroller.marquee->contentOffset(), 0) << "round to rest";
}

// The label is tied to the marquee itself and not to its content view, 24 points in. Taken
// literally on the screen, such constraints would pin the text in place, so the test checks that
// they act within the content that slides.
TEST_F(Marquee, ContentThatConstraintsPlaceSlidesWithItsCopy) {
    const Scroller scroller = add(longTitle, 100);
    UILabel& label = *scroller.label;
    label.setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activateConstraints({
        label.topAnchor().constraintEqualTo(scroller.marquee->topAnchor()),
        label.leadingAnchor().constraintEqualTo(scroller.marquee->leadingAnchor(), 24),
    });
    device.advance(VTUMarqueeView::restingDuration + 1);
    const CGFloat offset = scroller.marquee->contentOffset();
    EXPECT_NEAR(offset, VTUMarqueeView::pointsPerSecond, 1);
    EXPECT_NEAR(label.convertRectToView(label.bounds(), nullptr).minX(), 40 + 24 - offset, 1)
        << "the constraints keep their place within the sliding content, and do not hold it still";

    const CGFloat width = label.intrinsicContentSize().width;
    // One second of travel came before this step, so the offset is now width + 32 - 150 plus that
    // second. At 30 points a second the copy starts at 40 + 24 + 150 - 30 = 184, well inside the
    // marquee, and the 24 of the leading constraint moves the copy as it moves the label.
    device.advance((width + 32 - 150) / VTUMarqueeView::pointsPerSecond);
    const CGFloat copyStart = 40 + 24 + width + 32 - scroller.marquee->contentOffset();
    EXPECT_NEAR(inkBounds(*device.frame(), 2, {copyStart - 10, 100, 60, 30}).minX(), copyStart, 3);
    EXPECT_TRUE(inkBounds(*device.frame(), 2, {copyStart - 28, 100, 24, 30}).isEmpty()) << "the gap";
}

// The text changes inside an animation, so the label's width passes through values between the
// short and the long title. The copy must match what is shown at the time and be renewed at the
// end.
TEST_F(Marquee, ContentThatGrowsInAnAnimationIsCopiedOnceItHasGrown) {
    const Scroller scroller = add("Short", 100);
    UILabel& label = *scroller.label;
    label.setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activateConstraints({
        label.topAnchor().constraintEqualTo(scroller.marquee->topAnchor()),
        label.leadingAnchor().constraintEqualTo(scroller.marquee->leadingAnchor(), 24),
    });
    device.flush();
    // Laying out inside the block is what makes the new width part of the animation. Without it
    // the layout would wait for a later pass outside the block.
    UIView::animate(1, [&] {
        label.setText(longTitle);
        root->layoutIfNeeded();
    });
    device.advance(0.1);
    ASSERT_TRUE(scroller.marquee->isScrolling());
    // Finds the copy as the content view's subview that is not the label, and looks it up anew at
    // each call because the marquee may have replaced it. With no copy the size is zero, which the
    // last check would reject, as the label has a width.
    const auto copy = [&] {
        const auto& parts = scroller.marquee->contentView().subviews();
        const auto found =
            std::ranges::find_if(parts, [&](const Ref<UIView>& part) { return part.get() != &label; });
        return found == parts.end() ? CGSize() : (*found)->bounds().size;
    };
    EXPECT_LT(copy().width, label.bounds().width()) << "a picture of the text as it stands, not stretched";

    // The animation lasts 1 second and 0.1 has gone by, so 2 more take it well past its end.
    device.advance(2);
    EXPECT_EQ(copy().width, label.bounds().width()) << "taken again once the text has come to rest";
}

// The mirror image of the left-to-right round: the text starts against the right edge at 240, the
// offset still counts upwards, and the label moves right by it.
TEST_F(Marquee, RightToLeftTextBeginsAtTheRightAndSlidesRight) {
    const Scroller scroller = add("عنوان طويل جدا لا يتسع في العرض الذي أعطي له أبدا", 100);
    scroller.marquee->setAnimationDirection(true);
    device.flush();
    const CGFloat width = scroller.label->intrinsicContentSize().width;
    // The rest of the test needs text wider than the marquee, so it ends here if the font makes it
    // fit.
    ASSERT_GT(width, 200);
    const CGRect resting = inkOf(scroller);
    EXPECT_NEAR(resting.maxX(), 240, 2) << "the first letter is clear at rest";
    EXPECT_GT(resting.minX(), 40 + 6) << "the last letters fade out on the left";

    device.advance(VTUMarqueeView::restingDuration + 1);
    EXPECT_NEAR(scroller.marquee->contentOffset(), VTUMarqueeView::pointsPerSecond, 1);
    const CGRect label = scroller.label->convertRectToView(scroller.label->bounds(), nullptr);
    EXPECT_NEAR(label.maxX(), 240 + 30, 1);
    EXPECT_LT(inkOf(scroller).maxX(), 240 - 6) << "the right edge fades while the text slides";

    // Nearly round: the copy's end has come in from the left, the gap after it blank.
    device.advance((width + 32 - 100) / VTUMarqueeView::pointsPerSecond - 1);
    // The copy follows on the left, one width and one gap behind. At an offset of width + 32 - 100
    // its end is at 240 - 100 = 140, and the blank gap reaches from there to 172. The strip
    // checked is 144 to 168.
    const CGFloat copyEnd = 240 - (width + 32) + scroller.marquee->contentOffset();
    EXPECT_NEAR(inkBounds(*device.frame(), 2, {copyEnd - 60, 100, 70, 30}).maxX(), copyEnd, 3);
    EXPECT_TRUE(inkBounds(*device.frame(), 2, {copyEnd + 4, 100, 24, 30}).isEmpty()) << "the gap";
    keepPicture("marquee-right-to-left");
}

// Two texts of different length share one cycle, whose length the longer text sets. The shorter
// one goes round once and then stays at 0 until both can leave together.
TEST_F(Marquee, CoordinatedMarqueesStartTogetherAndWaitForTheLongest) {
    const Scroller title = add(longTitle, 100);
    const Scroller subtitle = add(longTitle + " and then some more words", 140);
    title.marquee->addCoordinatedMarqueeView(*subtitle.marquee);
    const CGFloat titleDistance = title.label->intrinsicContentSize().width + 32;
    const CGFloat subtitleDistance = subtitle.label->intrinsicContentSize().width + 32;

    device.advance(VTUMarqueeView::restingDuration + 1);
    EXPECT_NEAR(title.marquee->contentOffset(), subtitle.marquee->contentOffset(), 0.01);
    // Both have slid for a second already, so after this step each has had time for the title's
    // distance plus one second more. The title is round, while the subtitle is still on its way
    // because its extra words are wider than that second's travel.
    device.advance(titleDistance / VTUMarqueeView::pointsPerSecond);
    EXPECT_EQ(title.marquee->contentOffset(), 0) << "the title waits";
    EXPECT_GT(subtitle.marquee->contentOffset(), titleDistance);
    // This makes the sliding time one second more than the subtitle needs, and adds a second rest.
    // Both are therefore one second into their next slide, with equal offsets above 0.
    device.advance((subtitleDistance - titleDistance) / VTUMarqueeView::pointsPerSecond +
                   VTUMarqueeView::restingDuration);
    EXPECT_NEAR(title.marquee->contentOffset(), subtitle.marquee->contentOffset(), 0.01);
    EXPECT_GT(title.marquee->contentOffset(), 0) << "both set off again";
}

TEST_F(Marquee, SizeAndBaselinesAreTheContents) {
    const Scroller scroller = add("Sized", 100);
    EXPECT_EQ(scroller.marquee->intrinsicContentSize(), scroller.label->intrinsicContentSize());
    EXPECT_EQ(scroller.marquee->viewForFirstBaselineLayout(), scroller.label.get());
    EXPECT_EQ(scroller.marquee->viewForLastBaselineLayout(), scroller.label.get());
    // No flush follows the new text, so the marquee has to ask its content for the size at the
    // time of the call and cannot answer with one from the last layout.
    scroller.label->setText("Sized again, longer");
    EXPECT_EQ(scroller.marquee->intrinsicContentSize(), scroller.label->intrinsicContentSize());
}

} // namespace
} // namespace platform
