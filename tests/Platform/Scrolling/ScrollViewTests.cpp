/*
 * Puts a scroll view and a text view on a simulated screen, moves them with synthetic touches, and
 * checks what comes out as offsets, delegate calls, opened links and pixel colours. Two fixtures
 * build the views, and each owns a listener that is set as the delegate and records the calls in
 * order. Time passes only as the device is told, so a test can stop in the middle of a fling or an
 * animation and look. After a change to the views, the device is usually flushed before it is
 * touched or its layout is read.
 */
#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Controls/UIButton.h"
#include "Platform/UI/Controls/UISlider.h"
#include "Platform/UI/Presentation/UIAlertController.h"
#include "Platform/UI/Scrolling/UITextView.h"
#include "Platform/UI/Touches/UIPanGestureRecognizer.h"

#include "support/Screen.h"

#include <cmath>

using namespace platform;
using namespace support;

namespace {

/// Remembers what it hears, and can choose where a fling rests.
class Listener : public Object, public UITextViewDelegate, public _UIScrollViewScrollObserver {
public:
    // One vertical offset for each scroll report, oldest first. The last entry minus the one
    // before it is the length of the latest step, which the fling test relies on.
    std::vector<CGFloat> offsets;
    std::vector<std::string> events;
    // Both are taken when a drag ends. The velocity is in points per millisecond, not per second,
    // and the target is the one the scroll view worked out by itself.
    CGPoint velocity, proposedTarget;
    // While this is empty, the scroll view's own target stands.
    std::optional<CGPoint> chosenTarget;
    std::vector<std::string> links;
    bool allowsLinks = false;
    // Counted apart from the offsets, because an observer is registered separately and need not be
    // the delegate.
    int observed = 0;

    void scrollViewDidScroll(UIScrollView& view) override { offsets.push_back(view.contentOffset().y); }
    void scrollViewWillBeginDragging(UIScrollView&) override { events.push_back("begin dragging"); }
    void scrollViewWillEndDragging(UIScrollView&, CGPoint velocityPerMillisecond, CGPoint& target) override {
        events.push_back("end dragging");
        velocity = velocityPerMillisecond;
        // The proposal is copied before the target may be overwritten below, so a test can still
        // compare the two. The target comes by reference, and writing to it is what redirects the
        // fling.
        proposedTarget = target;
        if (chosenTarget)
            target = *chosenTarget;
    }
    void scrollViewDidEndDragging(UIScrollView&, bool willDecelerate) override {
        events.push_back(willDecelerate ? "decelerate" : "stop");
    }
    void scrollViewDidEndDecelerating(UIScrollView&) override { events.push_back("rest"); }
    bool textViewShouldInteractWithURL(UITextView&, const std::string& url, NSRange,
                                       UITextItemInteraction) override {
        // The address is noted before the answer is given, so a refused link is recorded as well.
        links.push_back(url);
        return allowsLinks;
    }
    void _observeScrollViewDidScroll(UIScrollView&) override { ++observed; }
};

class ScrollViews : public ScreenTest {
protected:
    ScrollViews() {
        // Keeps the safe area out of the insets. The content then starts at offset 0 and ends at
        // 2400, and the tests can use plain numbers.
        scrollView->setContentInsetAdjustmentBehavior(UIScrollView::ContentInsetAdjustmentBehavior::never);
        scrollView->setContentSize({375, 3000});
        scrollView->setDelegate(listener);
        // Stripes, to see the content move.
        for (int stripe = 0; stripe < 30; ++stripe)
            addBox({0, stripe * 100.0, 375, 50}, stripe % 2 ? red : blue, scrollView.get());
        root->addSubview(scrollView);
        device.flush();
    }

    CGFloat offset() const { return scrollView->contentOffset().y; }
    // The content height less the height of the view: at 2400 the last line of content meets the
    // bottom edge. This holds while the insets are zero, as a bottom inset would add to it.
    CGFloat maximum() const { return 3000 - 600; }

    // The view begins 100 points down the screen, so content at height c is seen at 100 + c −
    // offset. These members are initialised before the constructor body runs, which is why it can
    // already use them.
    const Ref<UIScrollView> scrollView = make<UIScrollView>(CGRect{0, 100, 375, 600});
    // Held by the fixture because the scroll view does not keep its delegate alive; with no other
    // owner it would be gone at once.
    const Ref<Listener> listener = make<Listener>();
};

TEST_F(ScrollViews, AFlingCoastsAtTheRateOfTheFactorAndRestsWhereItWasToldItWould) {
    // The finger is released while still moving, which is what gives the content a speed to coast
    // with.
    device.drag({187, 600}, {187, 400}, 0.1, HeadlessDevice::Release::whileMoving);
    // 200 points in a tenth of a second: 2 points per millisecond, against the scrolling.
    EXPECT_NEAR(listener->velocity.y, 2, 0.2);
    // The finger keeps its x, so the horizontal speed is exactly zero and needs no tolerance.
    EXPECT_EQ(listener->velocity.x, 0);
    // Each millisecond keeps 0.998 of the speed: the content travels v / −ln 0.998 further, but for the last
    // few points that it would crawl.
    EXPECT_NEAR(listener->proposedTarget.y - offset(), listener->velocity.y / -std::log(0.998), 5);
    EXPECT_TRUE(scrollView->isDecelerating());

    // It slows down all the way.
    device.advance(0.5);
    // The newest entry is the current offset, so this is the distance covered in the latest step
    // alone. It needs at least two entries, since the index is unsigned; half a second of fling
    // provides them. The same measure half a second later must be smaller but still above zero.
    const CGFloat early = offset() - listener->offsets[listener->offsets.size() - 2];
    device.advance(0.5);
    const CGFloat late = offset() - listener->offsets[listener->offsets.size() - 2];
    EXPECT_GT(early, late);
    EXPECT_GT(late, 0);

    device.settle();
    EXPECT_FALSE(scrollView->isDecelerating());
    // The target promised at release has to be where the content really ends, not just an
    // estimate.
    EXPECT_NEAR(offset(), listener->proposedTarget.y, 0.01);
    EXPECT_THAT(listener->events,
                testing::ElementsAre("begin dragging", "end dragging", "decelerate", "rest"));
}

TEST_F(ScrollViews, ALowerDecelerationFactorStopsAFlingSooner) {
    scrollView->setVerticalScrollDecelerationFactor(0.99);
    device.drag({187, 600}, {187, 400}, 0.1, HeadlessDevice::Release::whileMoving);
    // With a factor of 0.99, −ln is about 0.01005, so 2 points per millisecond carry the content
    // about 199 points further. At 0.998 it would be about 999.
    EXPECT_NEAR(listener->proposedTarget.y - offset(), listener->velocity.y / -std::log(0.99), 5);
    device.advance(3);
    EXPECT_FALSE(scrollView->isDecelerating());
    EXPECT_NEAR(offset(), listener->proposedTarget.y, 1);
}

TEST_F(ScrollViews, TheDelegateMayMoveTheRestingPlace) {
    // Set before the drag, because the listener hands it over at the moment the finger lifts.
    listener->chosenTarget = CGPoint{0, 700};
    device.drag({187, 600}, {187, 400}, 0.1, HeadlessDevice::Release::whileMoving);
    device.settle();
    EXPECT_EQ(offset(), 700);
    // Offset 700 brings stripe 7 to the top edge of the view. Odd stripes are red and 50 points
    // high, so 25 points below the edge is the middle of it.
    EXPECT_THAT(device.colorAt({187, 100 + 25}), IsColor(red));
}

TEST_F(ScrollViews, AFlingPastTheEndBouncesBackAndRests) {
    // Starts at 2200, so the drag of 300 points together with its fling is enough to pass the end
    // at 2400.
    scrollView->setContentOffset({0, maximum() - 200});
    device.drag({187, 600}, {187, 300}, 0.08, HeadlessDevice::Release::whileMoving);
    EXPECT_GT(listener->proposedTarget.y, maximum() - 200);
    device.settle();
    const CGFloat peak = *std::ranges::max_element(listener->offsets);
    // The content has to overshoot visibly, yet by less than one view height, before it returns to
    // exactly 2400.
    EXPECT_GT(peak, maximum() + 10);
    EXPECT_LT(peak, maximum() + 600);
    EXPECT_EQ(offset(), maximum());
    // Coasting, overshooting and springing back count as one deceleration, so the delegate hears
    // of the rest once.
    EXPECT_EQ(std::ranges::count(listener->events, "rest"), 1);
    keepPicture("scroll-end");
}

TEST_F(ScrollViews, PullingPastTheTopStretchesLessThanTheFingerAndSpringsBack) {
    device.touchDown({187, 200});
    device.slide({187, 500}, 0.5);
    // The finger moved 300 points, and the content follows by more than 50 but less than half of
    // that.
    EXPECT_LT(offset(), -50);
    EXPECT_GT(offset(), -300 / 2);
    const CGFloat halfway = offset();
    device.slide({187, 800}, 0.5);
    // Each point further gives less.
    EXPECT_LT(offset() - halfway, 0);
    // Both sides are negative. If the first 300 points of the finger gave −120, the second 300
    // must give less than another 120.
    EXPECT_GT(offset() - halfway, halfway);
    // The finger stays still for a moment before it lifts, so the return comes from the stretch
    // and not from a fling. The delegate is still told of a deceleration, as the content has to
    // travel back.
    device.advance(0.2);
    device.touchUp();
    device.settle();
    EXPECT_EQ(offset(), 0);
    EXPECT_THAT(listener->events,
                testing::ElementsAre("begin dragging", "end dragging", "decelerate", "rest"));
}

TEST_F(ScrollViews, WithoutBouncingTheContentStopsAtItsEnds) {
    scrollView->setBounces(false);
    device.drag({187, 200}, {187, 500}, 0.3);
    EXPECT_EQ(offset(), 0);
    // Looks at each reported offset and not just the last, so a brief stretch that snapped back
    // would show. The list may also be empty, which all_of accepts.
    EXPECT_TRUE(std::ranges::all_of(listener->offsets, [](CGFloat y) { return y >= 0; }));
}

TEST_F(ScrollViews, ATouchCatchesFlyingContentAndHoldsIt) {
    device.drag({187, 600}, {187, 400}, 0.1, HeadlessDevice::Release::whileMoving);
    device.advance(0.2);
    device.touchDown({187, 400});
    // Read after the touch has landed, so it is the place where the content was caught. It must
    // hold while the finger rests, and also after it lifts, as the old fling does not resume.
    const CGFloat caught = offset();
    device.advance(0.3);
    EXPECT_EQ(offset(), caught);
    EXPECT_FALSE(scrollView->isDecelerating());
    device.touchUp();
    device.settle();
    EXPECT_EQ(offset(), caught);
}

TEST_F(ScrollViews, AnimatedOffsetsEaseAndPlainOnesJump) {
    scrollView->setContentOffsetAnimated({0, 1000}, true);
    // The animated call changes nothing at once; the offset moves only as time passes.
    EXPECT_EQ(offset(), 0);
    device.advance(scrollView->_contentOffsetAnimationDuration() / 2);
    // Halfway through the time the content should be somewhere around the middle, and the wide
    // bounds leave the exact curve open.
    EXPECT_GT(offset(), 300);
    EXPECT_LT(offset(), 700);
    device.settle();
    EXPECT_EQ(offset(), 1000);
    EXPECT_GT(listener->offsets.size(), 5u);

    // Cleared so that the plain jump can be seen to report exactly one scroll, and to do so before
    // any time passes.
    listener->offsets.clear();
    scrollView->setContentOffsetAnimated({0, 200}, false);
    EXPECT_EQ(offset(), 200);
    EXPECT_EQ(listener->offsets, std::vector<CGFloat>{200});
}

TEST_F(ScrollViews, InsetsMoveContentAtItsStartUnlessTheAdjustmentIsOff) {
    scrollView->setContentInset({50, 0, 0, 0});
    // The content stood at its start, 0, and follows the start to −50 and then to −100 as the top
    // inset grows.
    EXPECT_EQ(offset(), -50);
    scrollView->setContentInset({100, 0, 20, 0});
    EXPECT_EQ(offset(), -100);

    // Content away from its start stays, within reach.
    scrollView->setContentOffset({0, 500});
    scrollView->setContentInset({60, 0, 20, 0});
    EXPECT_EQ(offset(), 500);
    // With 900 points of content and a bottom inset of 20 the furthest offset is 900 + 20 − 600 =
    // 320. The offset of 500 is now out of reach and is pulled back to it.
    scrollView->setContentSize({375, 900});
    EXPECT_EQ(offset(), 900 + 20 - 600);

    // −60 is the start under a top inset of 60. With the adjustment switched off, removing the
    // inset leaves the content there, although the start is now 0.
    scrollView->setContentOffset({0, -60});
    scrollView->_setAutomaticContentOffsetAdjustmentEnabled(false);
    scrollView->setContentInset({0, 0, 0, 0});
    EXPECT_EQ(offset(), -60);
    device.drag({187, 300}, {187, 310}, 0.2);
    device.settle();
    EXPECT_EQ(offset(), 0); // Let go, the content goes back where it can rest.
}

TEST_F(ScrollViews, TheSafeAreaAddsToTheInsetsOnlyWhenAutomatic) {
    // A second view that fills the root, since the one of the fixture has the adjustment turned
    // off.
    const auto full = make<UIScrollView>(root->bounds());
    full->setContentSize({375, 2000});
    root->addSubview(full);
    device.flush();
    const UIEdgeInsets safe = full->safeAreaInsets();
    // On a device without a top safe area the checks below would prove nothing, so the test stops
    // here instead.
    ASSERT_GT(safe.top, 0);
    EXPECT_EQ(full->adjustedContentInset(), (UIEdgeInsets{safe.top, 0, safe.bottom, 0}));
    EXPECT_EQ(full->contentOffset().y, -safe.top);

    // Changing the behaviour takes effect on the inset and the offset straight away: the content
    // moves from −safe.top back to 0.
    full->setContentInsetAdjustmentBehavior(UIScrollView::ContentInsetAdjustmentBehavior::never);
    EXPECT_EQ(full->adjustedContentInset(), UIEdgeInsets());
    EXPECT_EQ(full->contentOffset().y, 0);
}

TEST_F(ScrollViews, TheIndicatorShowsWhileContentMovesAndThenFades) {
    // Beside it, the same stripe of content.
    const CGPoint indicator{375 - 3 - 1.5, 100 + 80}, beside{360, 100 + 80};
    // Compares two pixels at the same height instead of expecting a fixed colour, so the answer
    // does not depend on which stripe has scrolled beneath them.
    const auto isShown = [&] {
        return !testing::Value(device.colorAt(indicator), IsColor(device.colorAt(beside)));
    };
    EXPECT_FALSE(isShown());
    device.touchDown({187, 600});
    device.slide({187, 500}, 0.2);
    // Looked at while the finger is still down, because the indicator fades once the content has
    // come to rest.
    EXPECT_TRUE(isShown());
    device.touchUp();
    device.settle();
    EXPECT_FALSE(isShown());

    scrollView->setShowsVerticalScrollIndicator(false);
    device.touchDown({187, 600});
    device.slide({187, 500}, 0.2);
    EXPECT_FALSE(isShown());
    device.touchUp();
}

TEST_F(ScrollViews, AFlashShowsTheIndicatorForAMomentWithoutMovingTheContent) {
    const CGPoint indicator{375 - 3 - 1.5, 100 + 80}, beside{360, 100 + 80};
    const auto isShown = [&] {
        return !testing::Value(device.colorAt(indicator), IsColor(device.colorAt(beside)));
    };
    scrollView->flashScrollIndicators();
    device.advance(0.1);
    EXPECT_TRUE(isShown());
    EXPECT_EQ(scrollView->contentOffset(), CGPoint());
    // Only after the flash duration has passed may the indicator begin to go; settling then lets
    // the fade finish.
    device.advance(UIScrollView::scrollIndicatorFlashDuration);
    device.settle();
    EXPECT_FALSE(isShown());
}

TEST_F(ScrollViews, ObserversHearEveryScrollWithoutBeingKeptAlive) {
    const auto kept = make<Listener>();
    auto dropped = make<Listener>();
    scrollView->_addScrollViewScrollObserver(kept);
    // Added twice on purpose: two scrolls must give a count of 2, not 4.
    scrollView->_addScrollViewScrollObserver(kept);
    scrollView->_addScrollViewScrollObserver(dropped);
    const WeakRef<Listener> watch = dropped;
    // Drops the last strong reference. The weak one expires at once, which shows that the scroll
    // view holds none, and the scrolls that follow must cope with the observer being gone.
    dropped = nullptr;
    EXPECT_TRUE(watch.expired());
    scrollView->setContentOffset({0, 10});
    scrollView->setContentOffset({0, 20});
    EXPECT_EQ(kept->observed, 2);

    // Nor is the delegate.
    scrollView->setDelegate(make<Listener>());
    EXPECT_EQ(scrollView->delegate(), nullptr);
}

TEST_F(ScrollViews, AButtonInsideTakesATapAndGivesUpADrag) {
    // In content coordinates; on the screen the button covers x 100 to 275 and y 300 to 350, so a
    // touch at {187, 325} lands in its middle.
    const auto button = make<UIButton>(UIButtonType::system, CGRect{100, 200, 175, 50});
    button->setTitle("Press");
    scrollView->addSubview(button);
    int taps = 0, cancels = 0;
    const Subscription tapped =
        button->addTarget(UIControlEvents::touchUpInside, [&](UIControl&) { ++taps; });
    const Subscription cancelled =
        button->addTarget(UIControlEvents::touchCancel, [&](UIControl&) { ++cancels; });
    device.flush();

    device.tap({187, 325});
    EXPECT_EQ(taps, 1);
    // The drag starts on the button, which first takes the touch and then loses it to the
    // scrolling: one cancel, no further tap, and the content moves.
    device.drag({187, 325}, {187, 125}, 0.3);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(cancels, 1);
    EXPECT_GT(offset(), 150);
}

TEST_F(ScrollViews, ASliderInsideKeepsItsDrag) {
    const auto slider = make<UISlider>(CGRect{20, 200, 335, 40});
    scrollView->addSubview(slider);
    device.flush();
    const CGPoint thumb = slider->convertPointToView(slider->thumbRect().center(), nullptr);
    // The finger goes 120 points down as well as 200 to the right. The downward part would stretch
    // the content past its top if the scroll view took the drag, so an offset of 0 shows that it
    // did not.
    device.drag(thumb, thumb + CGPoint{200, 120}, 0.3);
    EXPECT_GT(slider->value(), 0.4);
    EXPECT_EQ(offset(), 0);
}

class TextViews : public ScreenTest {
protected:
    TextViews() {
        NSAttributedString text("Read the ");
        // The link belongs to the middle part alone, so a line holds both plain and linked text to
        // tap on.
        TextAttributes link;
        link.link = "app://notes";
        text.append("show notes", link);
        text.append(" for more, and a little more text to fill a second line.", {});
        textView->setAttributedText(text);
        textView->setFont(UIFont::systemFont(17));
        textView->setDelegate(listener);
        // These tests concern the text and its links, so the view is kept from scrolling under the
        // touches.
        textView->setScrollEnabled(false);
        root->addSubview(textView);
        device.flush();
    }

    const Ref<UITextView> textView = make<UITextView>(CGRect{20, 200, 335, 200});
    const Ref<Listener> listener = make<Listener>();
};

TEST_F(TextViews, LinesStartInsideTheInsetAndThePadding) {
    textView->setTextContainerInset({10, 4, 10, 4});
    textView->setLineFragmentPadding(6);
    device.flush();
    const CGRect rect = textView->textRect();
    // The side inset of 4 and the padding of 6 make 10 on the left; at the top the inset of 10
    // counts alone. Both sides together take 20 from the width.
    EXPECT_EQ(rect.origin, CGPoint(10, 10));
    EXPECT_EQ(rect.width(), 335 - 20);
    const auto& lines = textView->typesetText().lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_LE(lines[0].width, rect.width());
    // The height that fits is the text plus the top and bottom insets of 10 each.
    EXPECT_NEAR(textView->sizeThatFits({335, 0}).height, rect.height() + 20, 0.5);

    // Measures the drawn pixels too, so that the layout numbers and the picture are known to
    // agree. The glyphs should begin 30 points from the left edge of the screen.
    const CGRect ink =
        inkBounds(*device.frame(), DeviceProfile::current()->screenScale, {20, 200, 335, rect.maxY() + 10});
    EXPECT_NEAR(ink.minX(), 20 + 10, 1.5);
}

TEST_F(TextViews, ALinkIsInTheTintAndATapOnItAsksTheDelegate) {
    std::vector<std::string> opened;
    UIApplication::shared().urlOpener = [&](const std::string& url) { opened.push_back(url); };
    const TypesetText& text = textView->typesetText();
    const CGRect firstLine = text.lines()[0].rect(textView->textRect().width());
    // Adds the top of the view on the screen, the top of the text inside it and the middle of the
    // first line, which gives the height to tap at.
    const CGFloat lineY = 200 + textView->textRect().minY() + firstLine.midY();

    // This x falls in the plain words before the link, so the delegate is not even asked. The tap
    // 100 points further right falls on the link.
    device.tap({20 + 5 + 10, lineY});
    EXPECT_TRUE(listener->links.empty());
    device.tap({20 + 5 + 110, lineY});
    EXPECT_EQ(listener->links, std::vector<std::string>{"app://notes"});
    // The delegate refused, so the address was offered to it but not opened.
    EXPECT_TRUE(opened.empty());
    listener->allowsLinks = true;
    device.tap({20 + 5 + 110, lineY});
    EXPECT_EQ(opened, std::vector<std::string>{"app://notes"});
}

TEST_F(TextViews, FindsWebAddressesWrittenInTheTextOnlyWhenAsked) {
    textView->setAttributedText(NSAttributedString(
        "Notes at https://harbour.example/tides. Also (www.quay.example), not mail@www.x or http://"));
    device.flush();
    // Reads the links from the typeset text, as pairs of the visible words and the address behind
    // them.
    const auto links = [&] {
        std::vector<std::pair<std::string, std::string>> found;
        const TypesetText& typeset = textView->typesetText();
        for (const auto& run : typeset.text().runs())
            if (run.attributes.link)
                found.emplace_back(typeset.text().string().substr(run.range.location, run.range.length),
                                   *run.attributes.link);
        return found;
    };
    EXPECT_TRUE(links().empty());

    textView->setDataDetectorTypes(UIDataDetectorTypes::link);
    device.flush();
    using Found = std::pair<std::string, std::string>;
    // The full stop and the brackets stay outside the addresses, and one without a scheme gets a
    // secure one in front. The name after an @ sign and the bare scheme are passed over.
    EXPECT_THAT(links(),
                testing::ElementsAre(Found{"https://harbour.example/tides", "https://harbour.example/tides"},
                                     Found{"www.quay.example", "https://www.quay.example"}));
    // Detection adds links to what is typeset and leaves the characters of the text as they were.
    EXPECT_EQ(textView->text(),
              "Notes at https://harbour.example/tides. Also (www.quay.example), not mail@www.x or http://");

    // A found address is tapped like any link.
    std::vector<std::string> opened;
    UIApplication::shared().urlOpener = [&](const std::string& url) { opened.push_back(url); };
    listener->allowsLinks = true;
    const TypesetText& text = textView->typesetText();
    const CGFloat lineY =
        200 + textView->textRect().minY() + text.lines()[0].rect(textView->textRect().width()).midY();
    device.tap({20 + 5 + 120, lineY});
    EXPECT_EQ(opened, std::vector<std::string>{"https://harbour.example/tides"});
    // The opener is shared by the whole application and refers to a local of this test, so it is
    // taken away before that local ends.
    UIApplication::shared().urlOpener = nullptr;
}

TEST_F(TextViews, ALongPressOnALinkOffersToOpenItUnlessTheDelegateRefuses) {
    std::vector<std::string> opened;
    UIApplication::shared().urlOpener = [&](const std::string& url) { opened.push_back(url); };
    const TypesetText& text = textView->typesetText();
    const CGFloat lineY =
        200 + textView->textRect().minY() + text.lines()[0].rect(textView->textRect().width()).midY();

    device.longPress({20 + 5 + 110, lineY}, 0.8);
    device.settle();
    // The refusing delegate is asked once, and no sheet appears.
    EXPECT_EQ(listener->links, std::vector<std::string>{"app://notes"});
    EXPECT_EQ(rootController->presentedViewController(), nullptr);

    listener->allowsLinks = true;
    device.longPress({20 + 5 + 10, lineY}, 0.8);
    device.settle();
    EXPECT_EQ(rootController->presentedViewController(), nullptr) << "not on a link";
    device.longPress({20 + 5 + 110, lineY}, 0.8);
    device.settle();
    // The cast gives null for any other controller, and the check below stops the test before the
    // sheet is used.
    const auto* sheet = dynamic_cast<UIAlertController*>(rootController->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->title(), "app://notes");
    EXPECT_TRUE(opened.empty()) << "the press itself opens nothing";
    // Opening happens through the first action of the sheet, so the address arrives only after
    // this tap.
    device.tap(*sheet->_buttonForAction(*sheet->actions()[0]));
    device.settle();
    EXPECT_EQ(opened, std::vector<std::string>{"app://notes"});
    UIApplication::shared().urlOpener = nullptr;
}

} // namespace
