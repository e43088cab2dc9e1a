/*
 * Drives a multiline button, and its subtitled form, on a simulated screen and checks what it
 * shows, what it measures and which touches it takes. A button is made and added to the root by
 * the fixture, changed through its setters, and then read back through its subviews, its layer or
 * the colour of a pixel. Results that depend on layout or drawing are read after a flush, while
 * states and images are read straight after the setter. Several tests compare image or component
 * references before and after a change to tell a real update from one that is skipped.
 */
#include "CorvelUI/Components/OtherViews/MultilineButton.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"

#include "support/Screen.h"

namespace corvel {
namespace {

using support::IsRect;

MultilineButton::LineComponent line(std::string identifier, std::string text) {
    Text::Attributes attributes(
        VTUFontDescriptor::fontDescriptorWithSystemFontSize(17, VTUFontWeight::semibold),
        Text::Color::constant(UIColor::white()));
    attributes.textAlignment = Text::Alignment::center;
    return {std::move(identifier), std::move(text), std::move(attributes), 30, 18};
}

class Buttons : public support::ScreenTest {
protected:
    // The type is a parameter so that a subclass can be shown the same way. The default frame
    // spans 40 to 280 across and 200 to 250 down, and the screen points used in the tests are
    // chosen to lie inside it.
    template <class Button = MultilineButton>
    Ref<Button> show(CGRect frame = {40, 200, 240, 50}) {
        auto button = make<Button>(frame);
        root->addSubview(button);
        device.flush();
        return button;
    }

    // Returns the very image held by the background view, so that a test can compare it with the
    // image stored for a state.
    static const Ref<UIImage>& shown(const MultilineButton& button) {
        return button.backgroundImageView().image();
    }
};

TEST_F(Buttons, EachStateShowsItsImageAndPressingFadesTheLines) {
    const auto button = show();
    button->setLineComponents({line("title", "Play")});
    device.flush();
    EXPECT_EQ(button->backgroundCornerRadius(), 8);
    EXPECT_EQ(button->contentEdgeInsets(), (UIEdgeInsets{0, 16, 0, 16}));
    EXPECT_EQ(shown(*button), button->backgroundImage(UIControlState::normal));
    // This point is 20 points in from the left edge at half height, clear of the short centred
    // title, so it reads the background.
    EXPECT_THAT(device.colorAt({60, 225}), support::IsColor(button->tintColor()));

    button->setHighlighted(true);
    // Only the stack of lines fades; the background changes by swapping its image.
    EXPECT_EQ(button->textStackView().alpha(), 0.25);
    EXPECT_EQ(shown(*button), button->backgroundImage(UIControlState::highlighted));
    button->setHighlighted(false);
    EXPECT_EQ(button->textStackView().alpha(), 1);
    EXPECT_EQ(shown(*button), button->backgroundImage(UIControlState::normal));

    button->setEnabled(false);
    EXPECT_EQ(shown(*button), button->backgroundImage(UIControlState::disabled));
    device.flush();
    EXPECT_THAT(device.colorAt({60, 225}), support::IsColor(UIColor::systemMidGray()));
    button->setSelected(true);
    // One grey image serves both disabled states.
    EXPECT_EQ(shown(*button), button->backgroundImage(UIControlState::disabled));
    // Selected is cleared first, so that what follows is disabled and highlighted alone.
    button->setSelected(false);
    button->setHighlighted(true);
    // A state without an image of its own shows the normal one.
    EXPECT_EQ(shown(*button), button->backgroundImage(UIControlState::normal));

    const Ref<UIImage> before = button->backgroundImage(UIControlState::normal);
    // A radius that differs by a rounding error counts as the same, so the image is not drawn
    // again. A new tint does replace it.
    button->setBackgroundCornerRadius(8 + 1e-9);
    EXPECT_EQ(button->backgroundImage(UIControlState::normal), before);
    button->setTintColor(UIColor::systemRed());
    EXPECT_NE(button->backgroundImage(UIControlState::normal), before);
}

TEST_F(Buttons, OnlyAButtonThatCanBeSeenAndTouchedTakesATap) {
    const std::vector<std::pair<std::string, std::function<void(MultilineButton&)>>> cases{
        {"hidden", [](MultilineButton& b) { b.setHidden(true); }},
        {"transparent", [](MultilineButton& b) { b.setAlpha(0); }},
        {"not interactive", [](MultilineButton& b) { b.setUserInteractionEnabled(false); }},
        {"disabled", [](MultilineButton& b) { b.setEnabled(false); }},
    };
    for (const auto& [name, makeUntouchable] : cases) {
        // A control with the button's frame lies right behind it, so a tap that the button lets
        // through is counted there instead of being lost.
        const auto behind = make<UIControl>(CGRect{40, 200, 240, 50});
        root->addSubview(behind);
        int behindTaps = 0, buttonTaps = 0;
        behind->addTarget(UIControlEvents::touchUpInside, [&](UIControl&) { ++behindTaps; }).detach();
        const auto button = show();
        button->addTarget(UIControlEvents::touchUpInside, [&](UIControl&) { ++buttonTaps; }).detach();
        // The point hits the button before the change, so the null result afterwards can come only
        // from the change.
        EXPECT_EQ(button->hitTest({10, 10}), button.get()) << name;

        makeUntouchable(*button);
        EXPECT_EQ(button->hitTest({10, 10}), nullptr) << name;
        // The middle of both controls: 40 + 240 / 2 across and 200 + 50 / 2 down.
        device.tap({160, 225});
        device.settle(1);
        EXPECT_EQ(buttonTaps, 0) << name;
        EXPECT_EQ(behindTaps, 1) << name;
        // The handlers hold references to this round's counters, so both controls leave the screen
        // before the counters go out of scope.
        button->removeFromSuperview();
        behind->removeFromSuperview();
    }
}

TEST_F(Buttons, ABorderIsTwoPixelsAndGoesWithItsColour) {
    const auto button = show();
    button->setBorderColor(UIColor::systemRed());
    // Widths are in points, so two pixels are 1 point at a scale of 2 and two thirds of a point at
    // 3.
    EXPECT_EQ(button->layer().model().borderWidth, 2 / root->traitCollection().displayScale);
    // The layer carries the radius only while there is a border; without one it goes back to 0
    // below.
    EXPECT_EQ(button->layer().model().cornerRadius, 8);
    const Ref<UIImage> images = button->backgroundImage(UIControlState::normal);
    // Setting an equal colour again keeps the existing image.
    button->setBorderColor(UIColor::systemRed());
    EXPECT_EQ(button->backgroundImage(UIControlState::normal), images);
    button->setBorderColor(std::nullopt);
    EXPECT_EQ(button->layer().model().borderWidth, 0);
    EXPECT_EQ(button->layer().model().cornerRadius, 0);
}

TEST_F(Buttons, ASpinnerTakesThePlaceOfTheLines) {
    const auto button = show();
    button->setLineComponents({line("title", "Download")});
    button->setIsActivityIndicatorActive(true);
    device.flush();
    ASSERT_NE(button->activityIndicatorView(), nullptr);
    EXPECT_TRUE(button->textStackView().isHidden());
    EXPECT_TRUE(button->activityIndicatorView()->isAnimating());
    // The spinner fills the content area: the 16-point insets leave 240 - 32 = 208 across, and the
    // full height stays.
    EXPECT_THAT(button->activityIndicatorView()->frame(), IsRect({16, 0, 208, 50}));
    button->setIsActivityIndicatorActive(false);
    device.flush();
    EXPECT_FALSE(button->textStackView().isHidden());
    // Stopped, it shows nothing; it stays for the next time.
    EXPECT_FALSE(button->activityIndicatorView()->isAnimating());
    EXPECT_EQ(button->activityIndicatorView()->superview(), button.get());
}

TEST_F(Buttons, SizeAndLabelComeFromTheLines) {
    const auto button = show();
    // With no lines only the insets are left, 16 + 16.
    EXPECT_EQ(button->sizeThatFits({0, 0}).width, 32);
    button->setLineComponents({line("title", "Play"), line("subtitle", "Episode 4")});
    const Ref<Text::StackView::Component> first = button->textStackView().component("title");
    // Equal lines keep their component, so an update that changes nothing does not rebuild the
    // text.
    button->setLineComponents({line("title", "Play"), line("subtitle", "Episode 4")});
    EXPECT_EQ(button->textStackView().component("title"), first);
    const CGSize two = button->sizeThatFits({300, 0});
    EXPECT_GT(two.width, 32);
    EXPECT_LE(two.width, 300);
    button->setLineComponents({line("title", "Play")});
    // The width on offer is the same as before, so the smaller height comes from the missing line.
    EXPECT_LT(button->sizeThatFits({300, 0}).height, two.height);
    // A width below the insets is handed on as none, never less.
    EXPECT_GE(button->sizeThatFits({20, 0}).width, 32);

    // A line break goes in only once there is text before it. An empty first line therefore leaves
    // no break at the start, while an empty second line still leaves one at the end: "A" and ""
    // give "A\n".
    const std::vector<std::pair<std::vector<std::string>, std::string>> labels{
        {{"A", "B"}, "A\nB"}, {{"", "B"}, "B"}, {{"A", ""}, "A\n"}};
    for (const auto& [texts, label] : labels) {
        button->setLineComponents({line("one", texts[0]), line("two", texts[1])});
        EXPECT_EQ(button->accessibilityLabel(), label);
    }
}

TEST_F(Buttons, ASubtitledButtonHasTwoLinesOnlyWithASubtitle) {
    const auto button = show<SubtitledButton>();
    // The title line is there from the start, with empty text, so code that reads the first line
    // always finds one.
    ASSERT_EQ(button->lineComponents().size(), 1u);
    EXPECT_EQ(button->lineComponents()[0].text, "");
    // With no text to show the button still asks for a height of 50, and it does so again below
    // once the title is emptied.
    EXPECT_EQ(button->sizeThatFits({300, 900}).height, 50);

    button->setTitle("Play All");
    // An empty subtitle counts as none and adds no line.
    button->setSubtitle("");
    EXPECT_EQ(button->lineComponents().size(), 1u);
    button->setSubtitle("12 episodes");
    ASSERT_EQ(button->lineComponents().size(), 2u);
    EXPECT_EQ(button->accessibilityLabel(), "Play All\n12 episodes");
    EXPECT_EQ(button->lineComponents()[1].attributes.textAlignment, Text::Alignment::center);

    const Ref<Text::StackView::Component> title = button->textStackView().component("title");
    // Setting white changes nothing here, so the component stays the same one; black then has to
    // reach both lines.
    button->setTextColor(UIColor::white());
    EXPECT_EQ(button->textStackView().component("title"), title);
    button->setTextColor(UIColor::black());
    for (const auto& each : button->lineComponents())
        EXPECT_EQ(each.attributes.textColor, Text::Color::constant(UIColor::black()));
    // The emptied title stays out of the label, which begins with the subtitle and has no leading
    // break.
    button->setTitle("");
    EXPECT_EQ(button->accessibilityLabel(), "12 episodes");
    EXPECT_EQ(button->sizeThatFits({300, 900}).height, 50);
}

} // namespace
} // namespace corvel
