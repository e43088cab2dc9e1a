/*
 * Checks controls by touching a simulated screen, then reading the events they send, the state
 * they hold and the pixels they draw. The fixture's record() turns control events into short names
 * in a log, while Probe logs the tracking hooks from inside the control, so a test can compare
 * both sides of one touch. Tests that change views in code flush the device before sampling the
 * picture, because the sampled frame has to include the change. Points given to the device are in
 * window coordinates, whereas frames are relative to the superview.
 */
#include "Platform/Media/Widgets/MPButton.h"
#include "Platform/UI/Controls/UIActivityIndicatorView.h"
#include "Platform/UI/Controls/UIBarButtonItem.h"
#include "Platform/UI/Controls/UIBlurEffect.h"
#include "Platform/UI/Controls/UISlider.h"
#include "Platform/UI/Controls/UIVisualEffectView.h"
#include "Platform/UI/Touches/UIFeedbackGenerator.h"
#include "Platform/UI/Touches/UIPanGestureRecognizer.h"
#include "Platform/UI/Touches/UITapGestureRecognizer.h"

#include "support/Screen.h"

using namespace platform;
using namespace support;
using testing::ElementsAre;

namespace {

std::string nameOf(UIControlEvents event) {
    using enum UIControlEvents;
    const std::pair<UIControlEvents, const char*> names[] = {{touchDown, "down"},
                                                             {touchDragInside, "inside"},
                                                             {touchDragOutside, "outside"},
                                                             {touchDragEnter, "enter"},
                                                             {touchDragExit, "exit"},
                                                             {touchUpInside, "up inside"},
                                                             {touchUpOutside, "up outside"},
                                                             {touchCancel, "cancel"},
                                                             {valueChanged, "value"},
                                                             {holdBegin, "hold"},
                                                             {holdEnd, "hold end"}};
    // Compared as whole values, not bit by bit, so an event without a row of its own comes out as
    // "?".
    for (const auto& [known, name] : names) {
        if (event == known)
            return name;
    }
    return "?";
}

/// A control that tells what it is asked, and can refuse to track.
class Probe : public UIControl {
public:
    using UIControl::UIControl;

    std::vector<std::string> log;
    // The answers that the two hooks below give. They are read at each call, so a test can change
    // them between touches.
    bool begins = true;
    bool continues = true;

protected:
    bool beginTrackingWithTouch(UITouch&) override {
        log.push_back("begin tracking");
        return begins;
    }
    bool continueTrackingWithTouch(UITouch&) override {
        log.push_back("continue tracking");
        return continues;
    }
    void endTrackingWithTouch(UITouch&) override { log.push_back("end tracking"); }
    void cancelTracking() override { log.push_back("cancel tracking"); }
};

class Controls : public ScreenTest {
protected:
    /// Records each event that `control` sends, by name, with whether it was highlighted then.
    void record(UIControl& control, std::vector<std::string>& log) {
        using enum UIControlEvents;
        for (const UIControlEvents event :
             {touchDown, touchDragInside, touchDragOutside, touchDragEnter, touchDragExit, touchUpInside,
              touchUpOutside, touchCancel, valueChanged, holdBegin, holdEnd}) {
            // The event is captured by value, as the loop variable changes, but the log by
            // reference: it must live for as long as the control can send events. The star is
            // decided while the event is being sent, so "down*" means that the highlight was
            // already on.
            subscriptions_.push_back(control.addTarget(event, [&log, event](UIControl& sender) {
                log.push_back(nameOf(event) + (sender.isHighlighted() ? "*" : ""));
            }));
        }
    }

    /// A label of six red blocks at 30 points, on screen.
    Ref<UILabel> showBlocks(CGRect frame) {
        // Full blocks give solid areas of ink, so a point inside one reads as the plain text
        // colour and the bounds of the ink are easy to measure.
        const auto label = make<UILabel>(frame);
        label->setText("██████");
        label->setFont(UIFont::systemFont(30));
        label->setTextColor(red);
        root->addSubview(label);
        device.flush();
        return label;
    }

    static Ref<UIImage> square(CGFloat side, UIColor color) {
        return UIImage::render({side, side}, 2, [&](CGContext& context) {
            context.fill({0, 0, side, side}, color);
        });
    }

private:
    // Keeps what addTarget() returns for the life of the fixture, beyond the call to record().
    std::vector<Subscription> subscriptions_;
};

TEST_F(Controls, ATouchIsTrackedWithItsEventsAndTheHighlight) {
    const auto probe = make<Probe>(CGRect{100, 300, 100, 50});
    root->addSubview(probe);
    std::vector<std::string> events;
    record(*probe, events);

    device.tap({150, 325});
    // "up inside" has no star: the highlight is taken off before the event goes out.
    EXPECT_THAT(events, ElementsAre("down*", "up inside"));
    EXPECT_THAT(probe->log, ElementsAre("begin tracking", "end tracking"));
    EXPECT_FALSE(probe->isHighlighted());

    // Far enough out, the highlight goes; back in, it returns.
    events.clear();
    device.touchDown({150, 325});
    // The probe ends at y = 350, so 500 is 150 points below it. The highlight goes but tracking
    // goes on, which is why sliding back can bring the highlight back.
    device.slide({150, 500}, 0.1);
    EXPECT_FALSE(probe->isHighlighted());
    EXPECT_TRUE(probe->isTracking());
    device.slide({150, 330}, 0.1);
    EXPECT_TRUE(probe->isHighlighted());
    device.slide({150, 500}, 0.1);
    device.touchUp();
    // How many drag events arrive depends on how the slide is cut into moves, so they are dropped.
    // Only the expected spellings go: an "inside" without its star or an "outside*" would stay in
    // the list and fail the check.
    std::erase_if(events, [](const std::string& event) { return event == "inside*" || event == "outside"; });
    EXPECT_THAT(events, ElementsAre("down*", "exit", "enter*", "exit", "up outside"));
}

TEST_F(Controls, TrackingCanBeRefusedOrCutShort) {
    const auto probe = make<Probe>(CGRect{100, 300, 100, 50});
    root->addSubview(probe);
    std::vector<std::string> events;
    record(*probe, events);

    probe->begins = false;
    device.tap({150, 325});
    // A refused touch sends nothing at all, not even "down".
    EXPECT_TRUE(events.empty());

    probe->begins = true;
    // Tracking now ends at the first move, and quietly: neither an "up" nor a "cancel" follows the
    // "down".
    probe->continues = false;
    device.drag({150, 325}, {160, 325}, 0.1);
    EXPECT_THAT(events, ElementsAre("down*"));
    EXPECT_FALSE(probe->isTracking());

    // Disabling it while it tracks cancels the touch; a disabled control takes none.
    events.clear();
    probe->continues = true;
    device.touchDown({150, 325});
    probe->setEnabled(false);
    // Equal to disabled alone, so the highlight of the touch in progress is gone as well.
    EXPECT_EQ(probe->state(), UIControlState::disabled);
    device.touchUp();
    device.tap({150, 325});
    EXPECT_THAT(events, ElementsAre("down*", "cancel"));
    // Still the last entry after a release and a whole new tap, so neither of them reached the
    // tracking hooks.
    EXPECT_EQ(probe->log.back(), "cancel tracking");
}

TEST_F(Controls, AButtonFallsBackToItsNormalContentStateByState) {
    const auto button = make<UIButton>(UIButtonType::custom, CGRect{50, 300, 200, 60});
    button->setTitle("Play");
    button->setTitle("Pause", UIControlState::selected);
    button->setTitleColor(red);
    button->setTitleColor(blue, UIControlState::highlighted);
    button->setBackgroundImage(square(10, green), UIControlState::highlighted);
    root->addSubview(button);
    device.flush();

    // No title is set for this combination. It falls back to the one for selected, "Pause", before
    // the normal "Play".
    const UIControlState selectedAndPressed = UIControlState::selected | UIControlState::highlighted;
    EXPECT_EQ(button->titleForState(UIControlState::highlighted), "Play");
    EXPECT_EQ(button->titleForState(selectedAndPressed), "Pause");
    EXPECT_EQ(button->titleColorForState(UIControlState::highlighted), blue);
    EXPECT_EQ(button->titleColorForState(UIControlState::disabled), red);
    EXPECT_EQ(button->imageForState(UIControlState::normal), nullptr);

    EXPECT_EQ(button->titleLabel()->text(), "Play");
    // Five points in from the button's corner, clear of the centred title, so this samples the
    // background only.
    EXPECT_THAT(device.colorAt({55, 305}), IsColor(UIColor::white()));
    device.touchDown({150, 330});
    EXPECT_EQ(button->titleLabel()->textColor(), blue);
    EXPECT_THAT(device.colorAt({55, 305}), IsColor(green));
    device.touchUp();
    button->setSelected(true);
    device.flush();
    EXPECT_EQ(button->titleLabel()->text(), "Pause");
    // Each property falls back by itself: selected has a title of its own but no colour, so the
    // colour is the normal red.
    EXPECT_EQ(button->titleLabel()->textColor(), red);
    // Passing nullopt removes the entry for selected. The button is still selected, and its label
    // returns to "Play" without a flush.
    button->setTitle(std::nullopt, UIControlState::selected);
    EXPECT_EQ(button->titleLabel()->text(), "Play");
}

TEST_F(Controls, TheThreeInsetsSizeAndPlaceTheImageAndTitle) {
    const auto button = make<UIButton>();
    button->setImage(square(20, red));
    button->setTitle("Title");
    root->addSubview(button);
    button->sizeToFit();
    // Measured rather than written as a number, because it depends on the font.
    const CGSize title = button->titleLabel()->intrinsicContentSize();
    EXPECT_EQ(button->intrinsicContentSize(), CGSize(20 + title.width, std::max(20.0, title.height)));

    button->setContentEdgeInsets({5, 10, 5, 10});
    button->setImageEdgeInsets({0, 0, 0, 8});
    button->setTitleEdgeInsets({0, 8, 0, 0});
    // Only the content insets count towards the size: 10 + 10 in width and 5 + 5 in height. The
    // image and title insets of 8 add nothing.
    EXPECT_EQ(button->intrinsicContentSize(),
              CGSize(20 + title.width + 20, std::max(20.0, title.height) + 10));
    button->setFrame({0, 300, 300, 60});
    device.flush();
    const CGRect content = button->contentRectForBounds(button->bounds());
    // The bounds of 300 by 60 less the content insets: 300 - 20 = 280 and 60 - 10 = 50.
    EXPECT_EQ(content, CGRect(10, 5, 280, 50));
    // The pair is centred; each part moves by its own insets.
    const CGFloat pairStart = 10 + (280 - 20 - title.width) / 2;
    // An inset on one side moves a centred part by half its amount, so 8 on the image's right
    // shifts it 4 to the left and 8 on the title's left shifts that 4 to the right. Together they
    // open a gap of 8 points.
    EXPECT_NEAR(button->imageView()->frame().minX(), pairStart - 4, 0.5);
    EXPECT_NEAR(button->titleLabel()->frame().minX(), pairStart + 20 + 4, 0.5);
    // The content rect starts at 5 and is 50 high, so its middle is 5 + 25 = 30.
    EXPECT_NEAR(button->imageView()->frame().midY(), 30, 0.5);
}

/// Puts its image at the trailing end, below the title's line.
class TrailingImageButton : public UIButton {
public:
    // The button asks these two methods where to put its parts, so overriding them replaces the
    // centred layout. Both work from the content rect they are given, not from the bounds, which
    // keeps content insets in effect.
    CGRect imageRectForContentRect(CGRect content) const override {
        return {content.maxX() - 20, content.minY(), 20, 20};
    }
    CGRect titleRectForContentRect(CGRect content) const override {
        return {content.minX(), content.minY(), 50, 20};
    }
};

TEST_F(Controls, ASubclassMayPlaceTheImageAndTitleItself) {
    const auto button = make<TrailingImageButton>();
    button->setImage(square(20, red));
    button->setTitle("Title");
    button->setFrame({0, 300, 200, 40});
    root->addSubview(button);
    device.flush();
    // Without insets the content rect is the full 200 by 40, so the image starts at 200 - 20 =
    // 180.
    EXPECT_EQ(button->imageView()->frame(), CGRect(180, 0, 20, 20));
    EXPECT_EQ(button->titleLabel()->frame(), CGRect(0, 0, 50, 20));
    // The button's origin is (0, 300), so this point is (190, 10) inside it, the middle of the
    // image.
    EXPECT_THAT(device.colorAt({190, 310}), IsColor(red));
}

TEST_F(Controls, AnMPButtonTakesTouchesInItsWiderAreaAndReportsAHold) {
    const auto button = make<MPButton>(UIButtonType::system, CGRect{100, 300, 30, 30});
    button->setHitRectInsets(MPButton::easyTouchDefaultHitRectInsets());
    root->addSubview(button);
    std::vector<std::string> events;
    record(*button, events);
    // Reads isHolding() while the event is being sent, since by the time the touch is over the
    // button has already stopped holding.
    std::vector<bool> holdingAtTouchUp;
    const Subscription up = button->addTarget(
        UIControlEvents::touchUpInside, [&](UIControl&) { holdingAtTouchUp.push_back(button->isHolding()); });

    device.tap({100 - 10, 300 - 10});
    // The wider area reaches 10 points out but not 14: this tap misses, so the log below has the
    // events of one tap only.
    device.tap({100 - 14, 300});
    EXPECT_THAT(events, ElementsAre("down*", "up inside"));

    events.clear();
    device.longPress({115, 315}, MPButton::holdDelay + 0.2);
    // On a normal release "hold end" comes after "up inside", so a handler for the release can
    // still tell a hold from a tap.
    EXPECT_THAT(events, ElementsAre("down*", "hold*", "up inside", "hold end"));
    EXPECT_THAT(holdingAtTouchUp, ElementsAre(false, true));
    EXPECT_FALSE(button->isHolding());

    // A hold that a cancellation ends still ends.
    events.clear();
    device.touchDown({115, 315});
    device.advance(MPButton::holdDelay + 0.1);
    EXPECT_TRUE(button->isHolding());
    device.touchCancel();
    // With a cancellation the order differs: the hold ends first, then "cancel" is sent.
    EXPECT_THAT(events, ElementsAre("down*", "hold*", "hold end", "cancel"));
}

TEST_F(Controls, ARecognizerAboveDoesNotStealAButtonsTap) {
    const auto button = make<UIButton>(UIButtonType::system, CGRect{100, 100, 100, 44});
    button->setTitle("Tap");
    // The card starts at y = 200 and the button at 100 within it, so on screen the button covers
    // 100 to 200 across and 300 to 344 down. The taps at (150, 322) hit its centre.
    const auto card = addBox({0, 200, 375, 300}, blue);
    card->addSubview(button);
    int cardTaps = 0, buttonTaps = 0, doubleTaps = 0;
    const auto tap = make<UITapGestureRecognizer>();
    tap->addTarget([&](UIGestureRecognizer&) { ++cardTaps; }).detach();
    card->addGestureRecognizer(tap);
    const auto doubleTap = make<UITapGestureRecognizer>();
    doubleTap->numberOfTapsRequired = 2;
    doubleTap->addTarget([&](UIGestureRecognizer&) { ++doubleTaps; }).detach();
    card->addGestureRecognizer(doubleTap);
    const Subscription tapped =
        button->addTarget(UIControlEvents::touchUpInside, [&](UIControl&) { ++buttonTaps; });
    device.flush();

    device.tap({150, 322});
    // Waits long enough for a double tap to be ruled out, so that this tap and the next one do not
    // count as a pair.
    device.advance(1);
    EXPECT_EQ(buttonTaps, 1);
    EXPECT_EQ(cardTaps, 0);
    // On the card but outside the button, so here the card's recognizer gets its tap.
    device.tap({20, 250});
    device.advance(1);
    EXPECT_EQ(cardTaps, 1);
    // A double tap is not the button's to keep.
    device.tap({150, 322});
    // No time passes between these two taps, which makes them a double tap for the card's
    // recognizer even though both land on the button.
    device.tap({150, 322});
    device.advance(1);
    EXPECT_EQ(doubleTaps, 1);

    // A pan above takes a drag that begins on a button.
    int pans = 0;
    const auto pan = make<UIPanGestureRecognizer>();
    pan->addTarget([&](UIGestureRecognizer& recognizer) {
           // The handler runs for each change of state, so only the beginning is counted; one drag
           // gives exactly one.
           pans += recognizer.state() == UIGestureRecognizerState::began;
       })
        .detach();
    card->addGestureRecognizer(pan);
    device.drag({150, 322}, {150, 450}, 0.3);
    EXPECT_EQ(pans, 1);
}

TEST_F(Controls, ALabelFollowsTheTintWhenAskedAndSitsOnItsBaseline) {
    const auto label = showBlocks(CGRect{20, 300, 335, 60});
    const CGFloat baseline = label->_firstBaselineOffsetFromTop();
    EXPECT_GT(baseline, 30);
    EXPECT_LT(baseline, 60);
    // The two offsets are measured from opposite edges of the same label, so together they make
    // its height of 60.
    EXPECT_NEAR(label->_baselineOffsetFromBottom(), 60 - baseline, 0.01);
    // A point inside the first block: 20 points in from the label's left edge and 8 above the
    // baseline.
    const CGPoint ink{40, 300 + baseline - 8};
    EXPECT_THAT(device.colorAt(ink), IsColor(red));

    label->_setTextColorFollowsTintColor(true);
    // Set on the root, not on the label, so the colour also has to be inherited down the view
    // tree.
    root->setTintColor(green);
    device.flush();
    EXPECT_THAT(device.colorAt(ink), IsColor(green));
    root->setTintColor(blue);
    device.flush();
    EXPECT_THAT(device.colorAt(ink), IsColor(blue));
    // The label kept its own red while it followed the tint, and shows it again now.
    label->_setTextColorFollowsTintColor(false);
    device.flush();
    EXPECT_THAT(device.colorAt(ink), IsColor(red));
}

TEST_F(Controls, ALabelsAlignmentReachesTheParagraphsOfAStyledText) {
    const auto label = make<UILabel>(CGRect{20, 300, 300, 60});
    // The text brings a paragraph style that sets only line spacing. The alignment set on the
    // label afterwards has to be merged into that style, or the text would stay at the left.
    label->setAttributedText(
        NSAttributedString("███", {.paragraphStyle = NSParagraphStyle{.lineSpacing = 2}}));
    label->setFont(UIFont::systemFont(30));
    label->setTextColor(red);
    label->setTextAlignment(NSTextAlignment::center);
    root->addSubview(label);
    device.flush();
    const CGRect ink = inkBounds(*device.frame(), 2, {0, 280, 375, 100});
    // The middle of the label: 20 + 300 / 2 = 170.
    EXPECT_NEAR(ink.midX(), 170, 3);
}

TEST_F(Controls, ALabelShrinksATooWideLineToFitItsWidthWhenAsked) {
    // Six blocks at 30 points are about 150 wide: in 100 points they shrink, or lose their end.
    const auto label = showBlocks(CGRect{20, 300, 100, 60});
    const CGRect cut = inkBounds(*device.frame(), 2, {0, 280, 200, 100});
    // Cut rather than shrunk: the width stays below 100 while the blocks keep their full height.
    EXPECT_LT(cut.width(), 100);
    EXPECT_GT(cut.height(), 18);

    label->setAdjustsFontSizeToFitWidth(true);
    device.flush();
    const CGRect shrunk = inkBounds(*device.frame(), 2, {0, 280, 200, 100});
    // The label ends at 20 + 100 = 120. Ink that reaches this edge at a smaller height means that
    // the line was scaled to fit instead of cut.
    EXPECT_NEAR(shrunk.maxX(), 120, 3);
    // Fitting 150 points into 100 scales the text to about 0.67, well under the 0.8 allowed here.
    EXPECT_LT(shrunk.height(), cut.height() * 0.8);

    // Never below half its size: twice as many blocks lose their end again.
    label->setText("████████████");
    device.flush();
    // Twelve blocks are about 300 points wide, and still 150 at half size, so they cannot fit in
    // 100 and the line is cut again.
    EXPECT_LT(inkBounds(*device.frame(), 2, {0, 280, 200, 100}).width(), 100);
}

TEST_F(Controls, LabelsThatShowTheSameTextAlikeShareOneTypesetting) {
    showBlocks(CGRect{20, 300, 335, 60});
    // Counted once the first label is on screen, so its own typesetting is already included.
    const size_t typesettings = TypesetText::sharedCount();
    const auto twin = showBlocks(CGRect{20, 400, 335, 60});
    // The twin differs only in where it stands, and position plays no part in typesetting, so the
    // count does not move.
    EXPECT_EQ(TypesetText::sharedCount(), typesettings);
    EXPECT_THAT(device.colorAt({40, 400 + twin->_firstBaselineOffsetFromTop() - 8}), IsColor(red));

    // One point more in font size is enough to need a typesetting of its own.
    twin->setFont(UIFont::systemFont(31));
    device.flush();
    EXPECT_GT(TypesetText::sharedCount(), typesettings);
}

TEST_F(Controls, ATemplateImageTakesTheTint) {
    const auto imageView =
        make<UIImageView>(square(20, red)->withRenderingMode(UIImageRenderingMode::alwaysTemplate));
    imageView->setFrame({100, 300, 20, 20});
    imageView->setTintColor(blue);
    root->addSubview(imageView);
    device.flush();
    EXPECT_EQ(imageView->intrinsicContentSize(), CGSize(20, 20));
    // The image was drawn in red. As a template it gives only its shape, and the colour comes from
    // the tint.
    EXPECT_THAT(device.colorAt({110, 310}), IsColor(blue));
}

TEST_F(Controls, ASliderFollowsItsThumbAndReportsEachChange) {
    const auto slider = make<UISlider>(CGRect{20, 300, 335, 40});
    slider->setMinimumTrackTintColor(red);
    root->addSubview(slider);
    std::vector<std::string> events;
    record(*slider, events);
    device.flush();

    // Only the thumb can be taken hold of.
    device.drag({300, 320}, {340, 320}, 0.2);
    // The value is 0, so the thumb sits at the left end, far from the touch at x = 300. The track
    // itself does not react.
    EXPECT_EQ(slider->value(), 0);
    // Converting to nullptr gives window coordinates, which is what the device expects.
    const CGPoint thumb = slider->convertPointToView(slider->thumbRect().center(), nullptr);
    device.drag(thumb, thumb + CGPoint{160, 0}, 0.2);
    // The thumb's centre travels the slider's width less one thumb width. With a thumb 35 points
    // wide, for example, 160 points would give 160 / 300, about 0.53.
    EXPECT_NEAR(slider->value(), 160 / (335 - slider->thumbRect().width()), 0.02);
    // Changes are reported throughout the drag, not just at its end, and with the highlight on.
    EXPECT_GT(std::ranges::count(events, "value*"), 2);
    // 20 points in from the slider's left end and to the left of the moved thumb, so it lies on
    // the minimum track.
    EXPECT_THAT(device.colorAt({40, 320}), IsColor(red, 0.1));

    slider->setValue(7);
    // A value beyond the range is clamped to the maximum, here 1.
    EXPECT_EQ(slider->value(), 1);
}

TEST_F(Controls, AnActivityIndicatorShowsOnlyWhileItSpins) {
    const auto spinner = make<UIActivityIndicatorView>();
    spinner->setFrame({100, 300, 40, 40});
    spinner->setColor(red);
    root->addSubview(spinner);
    const CGRect area{100, 300, 40, 40};
    device.flush();
    // An empty rect means that no ink was found in the area.
    EXPECT_EQ(inkBounds(*device.frame(), 2, area), CGRect());
    spinner->startAnimating();
    device.flush();
    EXPECT_TRUE(spinner->isAnimating());
    EXPECT_NE(inkBounds(*device.frame(), 2, area), CGRect());
    // While it spins, a step has something to report; after stopAnimating() the step below comes
    // back empty, so the animation has really ended and is not just hidden.
    EXPECT_FALSE(device.step().empty());
    spinner->stopAnimating();
    device.flush();
    EXPECT_EQ(inkBounds(*device.frame(), 2, area), CGRect());
    EXPECT_TRUE(device.step().empty());
}

TEST_F(Controls, AnEffectViewBlursWhatLiesBehindIt) {
    // Only 4 points wide and placed behind the effect view, so any red found further to the side
    // must come from the blur.
    addBox({180, 300, 4, 100}, red);
    const auto effectView = make<UIVisualEffectView>(make<UIBlurEffect>(UIBlurEffectStyle::dark));
    effectView->setFrame({100, 300, 160, 100});
    root->addSubview(effectView);
    // Goes into the content view, which lies above the effect and is therefore neither blurred nor
    // darkened.
    addBox({0, 0, 20, 20}, green, effectView->contentView().get());
    device.flush();
    EXPECT_EQ(effectView->contentView()->frame(), effectView->bounds());
    // The stripe spreads wide and darkens; the content sits sharp on top.
    const UIColor onStripe = device.colorAt({182, 350}), near = device.colorAt({170, 350});
    const UIColor far = device.colorAt({255, 350});
    EXPECT_LT(onStripe.red, 0.5);
    // At x = 170, ten points left of the stripe, some red has spread. At 255, about 70 points
    // away, red and green are equal again: a dark grey without a trace of the stripe.
    EXPECT_GT(near.red - near.green, 0.01);
    EXPECT_NEAR(far.red, far.green, 0.01);
    EXPECT_LT(far.green, 0.5);
    EXPECT_THAT(device.colorAt({110, 310}), IsColor(green));

    effectView->setEffect(nullptr);
    device.flush();
    // Without an effect the view leaves what is behind it untouched, so the stripe is full red
    // again and the rest is white.
    EXPECT_THAT(device.colorAt({182, 350}), IsColor(red));
    EXPECT_THAT(device.colorAt({250, 350}), IsColor(UIColor::white()));
}

TEST_F(Controls, ABarButtonItemsButtonRunsItsActions) {
    const auto item = make<UIBarButtonItem>(std::optional<std::string>("Edit"), UIBarButtonItemStyle::plain);
    int taps = 0;
    // Adds one only if the handler is given this very item, so the count checks the sender as well
    // as the call.
    const Subscription action =
        item->addTarget([&](UIBarButtonItem& tapped) { taps += &tapped == item.get(); });
    const Ref<UIButton> button = item->makeButton();
    button->setFrame({100, 300, 80, 44});
    root->addSubview(button);
    // The item remembers the button it made and answers with it as its view.
    EXPECT_EQ(item->view(), button.get());
    EXPECT_EQ(button->titleForState(UIControlState::normal), "Edit");
    device.tap({140, 322});
    EXPECT_EQ(taps, 1);
}

TEST(Haptics, FeedbackIsOnlyCounted) {
    const auto generator = make<UISelectionFeedbackGenerator>();
    // This count is shared by all generators, so the test compares against its value beforehand.
    // The preparation count belongs to the one generator and can be checked outright.
    const int before = UIFeedbackGenerator::playedCount();
    generator->prepare();
    generator->selectionChanged();
    generator->selectionChanged();
    EXPECT_EQ(generator->preparationCount(), 1);
    EXPECT_EQ(UIFeedbackGenerator::playedCount(), before + 2);
}

} // namespace
