/*
 * Checks the lyrics text controller by itself and then the sheet that wraps it in a title, a
 * subtitle and a hairline. LyricsText puts the controller's view straight on the root and records
 * links through the shared application's opener; LyricsSheet presents the whole sheet without
 * animation and waits for the device to settle. Most tests call show() or present() before reading
 * frames, because these run the layout.
 */
#include "CorvelUI/Corvel/Screen/LyricsViewController.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"
#include "CorvelUI/Utilities/Views/BarButtonHandler.h"
#include "CorvelUI/Utilities/Views/LayoutInsets.h"
#include "Platform/Media/Support/VTUFontDescriptor.h"
#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Application/UIDevice.h"
#include "Platform/UI/Controllers/UINavigationItem.h"
#include "Platform/UI/Presentation/UIAlertController.h"

#include "support/LogCapture.h"
#include "support/Screen.h"

using namespace corvel;
using namespace support;

namespace {

constexpr char link[] = "https://example.org/notes";

UIFont bodyFont() {
    return VTUFontDescriptor::fontDescriptorWithTextStyle(VTUFontTextStyle::body,
                                                          VTUFontLeadingAdjustment::tight)
        .preferredFont();
}

/// Decorated text with a link in its middle.
NSAttributedString notes() {
    // The three runs differ on purpose: one has a font and a colour, one a font and a link, one a
    // colour only. Restyling therefore has something to replace or fill in for each of them.
    NSAttributedString text("Read the notes at ", {.font = UIFont::systemFont(30), .foregroundColor = red});
    text.append("our site", {.font = UIFont::systemFont(9), .link = link});
    text.append(" for more.", {.foregroundColor = blue});
    return text;
}

class LyricsText : public ScreenTest {
protected:
    LyricsText() {
        UIApplication::shared().urlOpener = [this](const std::string& url) { opened.push_back(url); };
    }
    // The opener captures this fixture and lives in an object shared by all tests, so it has to be
    // cleared here; a later test's link would otherwise call into a destroyed fixture.
    ~LyricsText() override { UIApplication::shared().urlOpener = nullptr; }

    /// Its view over the top of the screen, its text laid out in full.
    void show() {
        controller->view()->setFrame({0, 100, 375, 300});
        root->addSubview(controller->view());
        device.flush();
    }

    const Ref<LyricsTextViewController> controller = make<LyricsTextViewController>();
    std::vector<std::string> opened;
};

TEST_F(LyricsText, StartsEmptyReadOnlyAndStillWithItsInsets) {
    show();
    const UITextView& textView = *controller->textView();
    EXPECT_EQ(textView.superview(), controller->view().get());
    EXPECT_THAT(textView.frame(), IsRect({0, 0, 375, 300}));
    EXPECT_TRUE(textView.text().empty());
    // Content that was never set reads as absent, although the text view itself shows an empty
    // string.
    EXPECT_FALSE(controller->textContent());
    EXPECT_EQ(textView.textContainerInset(), (UIEdgeInsets{20, 15, 10, 15}));
    // Scrolling stays off until the sheet is told that the text has changed, as the scrolling test
    // further down shows.
    EXPECT_FALSE(textView.isScrollEnabled());
    EXPECT_EQ(textView.backgroundColor(), UIColor::clear());
    EXPECT_EQ(textView.dataDetectorTypes(), UIDataDetectorTypes::link);
}

TEST_F(LyricsText, KeepsItsInsetsWhateverTheInheritedInsets) {
    show();
    for (const CGFloat inset : {20.0, 52.0, 8.0}) {
        // The insets go on the root, from which the controller's view would inherit them. The text
        // view's own 20, 15, 10, 15 must hold for wider and narrower values alike.
        sorvane_setLayoutInsets(*root, {0, inset, 0, inset});
        device.flush();
        EXPECT_EQ(controller->textView()->textContainerInset(), (UIEdgeInsets{20, 15, 10, 15})) << inset;
    }
}

TEST_F(LyricsText, ShowsAnyTextInTheBodyFontInBlackKeepingItsLinks) {
    controller->setTextContent(notes());
    show();
    const NSAttributedString& shown = controller->textView()->attributedText();
    EXPECT_EQ(shown.string(), notes().string());
    // The controller returns the text as it was given, with its own fonts and colours; only what
    // the text view shows is restyled.
    EXPECT_EQ(controller->textContent(), notes());
    // All runs now share a font and a colour, so the link alone keeps the middle one separate.
    ASSERT_EQ(shown.runs().size(), 3u);
    for (const auto& run : shown.runs()) {
        EXPECT_EQ(run.attributes.font, bodyFont());
        EXPECT_EQ(run.attributes.foregroundColor, UIColor::black());
    }
    EXPECT_EQ(shown.runs()[1].attributes.link, link);

    // No text leaves the last one on screen; the same text again shows the same.
    controller->setTextContent(std::nullopt);
    EXPECT_FALSE(controller->textContent());
    EXPECT_EQ(controller->textView()->attributedText(), shown);
    controller->setTextContent(notes());
    EXPECT_EQ(controller->textView()->attributedText(), shown);
    controller->setTextContent(NSAttributedString("Plain"));
    EXPECT_EQ(controller->textView()->text(), "Plain");
}

TEST_F(LyricsText, ATappedLinkGoesToTheApplicationOnce) {
    controller->setTextContent(NSAttributedString("Tap here", {.link = link}));
    show();
    const CGRect text = controller->textView()->textRect();
    // Converting to a null view gives window coordinates, which the device's taps use. The point
    // lies 10 to the right and 8 down from the text's corner, which is on the first line of the
    // link.
    device.tap(controller->textView()->convertPointToView({text.minX() + 10, text.minY() + 8}, nullptr));
    device.flush();
    EXPECT_THAT(opened, testing::ElementsAre(link));

    // A long press is left to the text view, which offers its actions.
    device.longPress(controller->textView()->convertPointToView({text.minX() + 10, text.minY() + 8}, nullptr),
                     0.8);
    device.settle();
    EXPECT_TRUE(dynamic_cast<UIAlertController*>(rootController->presentedViewController()));
    EXPECT_EQ(opened.size(), 1u);
    // For the default action the controller opens the link itself, which makes the count 2, and
    // answers false so that the text view does not open it again. For a preview it answers true
    // and leaves the rest to the text view.
    EXPECT_FALSE(controller->textViewShouldInteractWithURL(*controller->textView(), link, {},
                                                           UITextItemInteraction::invokeDefaultAction));
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_TRUE(controller->textViewShouldInteractWithURL(*controller->textView(), link, {},
                                                          UITextItemInteraction::preview));
}

/// The sheet as a window's root, on a screen of a given scale.
class LyricsSheet : public ScreenTest {
protected:
    // The base class needs the finished profile in its own constructor, before any member or body
    // of this class runs, so a lambda builds it in place.
    explicit LyricsSheet(CGFloat scale = 2)
        : ScreenTest([scale] {
              DeviceProfile profile = DeviceProfile::phone();
              profile.screenScale = scale;
              return profile;
          }()) {}

    void present() {
        // Titles and text are set before the sheet is presented, so its first layout already has
        // their real sizes. The same sheet may be presented again once it has been dismissed.
        sheet->titleLabel().setText("Harbour Lights");
        sheet->subtitleLabel().setText("Mara Quill — Slack Water");
        sheet->lyricsTextViewController()->setTextContent(NSAttributedString(longText()));
        rootController->presentViewController(sheet, false);
        device.settle();
    }

    static std::string longText() {
        std::string text;
        // Forty lines are more than the text view can show at once, and the scrolling test relies
        // on that.
        for (int verse = 1; verse <= 40; ++verse)
            text +=
                "Verse " + std::to_string(verse) + ": the tide comes in, the lights go on along the quay.\n";
        return text;
    }

    // Finds the hairline by its background colour among the sheet's direct subviews and takes the
    // first match. Without one it throws, so the test stops with a message instead of following a
    // null pointer.
    UIView& hairline() const {
        for (const auto& view : sheet->view()->subviews())
            if (view->backgroundColor() == UIColor::_barHairlineShadowColor())
                return *view;
        throw std::runtime_error("no hairline");
    }

    const Ref<LyricsViewController> sheet = make<LyricsViewController>();
};

TEST_F(LyricsSheet, StacksTitleSubtitleHairlineAndText) {
    present();
    const UIView& view = *sheet->view();
    const CGRect title = sheet->titleLabel().frame(), subtitle = sheet->subtitleLabel().frame();
    // From the safe area downwards the gaps are 20 above the title, 10 above the subtitle and 16
    // above the hairline.
    EXPECT_EQ(title.minY(), view.safeAreaInsets().top + 20);
    EXPECT_EQ(subtitle.minY(), title.maxY() + 10);
    EXPECT_EQ(subtitle.minX(), title.minX());
    EXPECT_EQ(hairline().frame().minY(), subtitle.maxY() + 16);
    EXPECT_EQ(hairline().frame().minX(), title.minX());
    // The hairline starts level with the title but runs to the right edge of the sheet, without a
    // margin there.
    EXPECT_EQ(hairline().frame().maxX(), view.bounds().maxX());
    EXPECT_EQ(hairline().frame().height(), 0.5);
    const CGRect text = sheet->lyricsTextViewController()->view()->frame();
    // The text takes the full width and all the height that is left below the hairline; its own
    // inner insets keep it off the edges.
    EXPECT_THAT(text, IsRect({0, hairline().frame().maxY(), view.bounds().width(),
                              view.bounds().height() - hairline().frame().maxY()}));
    EXPECT_EQ(sheet->lyricsTextViewController()->parentViewController(), sheet.get());
    EXPECT_EQ(sheet->titleLabel().textColor(), UIColor::black());
    EXPECT_EQ(sheet->subtitleLabel().textColor(), Theme::subtitleColor());
    EXPECT_EQ(sheet->navigationItem().largeTitleDisplayMode(),
              UINavigationItem::LargeTitleDisplayMode::never);
}

TEST_F(LyricsSheet, StandsItsHeadingOnTheMarginsAndSettlesUprightAndSideways) {
    struct Case {
        UIDeviceOrientation orientation;
        CGFloat leading;
    };
    // Starts before the sheet is presented, so that the log covers the first layout as well as the
    // rotations.
    LogCapture log;
    present();
    // The platform's margin, and sideways the side safe area of the notch besides.
    for (const auto [orientation, leading] :
         {Case{UIDeviceOrientation::portrait, 16}, Case{UIDeviceOrientation::landscapeLeft, 44 + 20},
          Case{UIDeviceOrientation::portrait, 16}}) {
        UIDevice::current().setOrientation(orientation);
        device.settle();
        if (orientation == UIDeviceOrientation::landscapeLeft)
            keepPicture("lyrics-sideways");
        // Runs the layout twice for each orientation. If a pass added the safe area to margins
        // that already contained it, the second pass would no longer give 64 sideways. The final
        // return to portrait checks that the margin also shrinks back to 16.
        for (int pass = 0; pass < 2; ++pass) {
            sheet->view()->setNeedsLayout();
            device.flush();
            EXPECT_EQ(sheet->titleLabel().frame().minX(), leading) << static_cast<int>(orientation);
            EXPECT_EQ(sheet->view()->layoutMargins().left, leading) << static_cast<int>(orientation);
        }
    }
    // The layout system's complaint about a layout that keeps changing must not appear at any
    // point in the run.
    EXPECT_THAT(log.text(), testing::Not(testing::HasSubstr("does not settle")));
}

class LyricsSheetAt3x : public LyricsSheet {
protected:
    LyricsSheetAt3x() : LyricsSheet(3) {}
};

TEST_F(LyricsSheetAt3x, DrawsAHairlineOfOnePixel) {
    present();
    EXPECT_DOUBLE_EQ(hairline().frame().height(), 1.0 / 3);
}

TEST_F(LyricsSheet, ScrollsALongTextOnlyOnceToldOfAChange) {
    present();
    UITextView& textView = *sheet->lyricsTextViewController()->textView();
    EXPECT_GT(textView.contentSize().height, textView.bounds().height());
    // The text already overflows here, and still it does not scroll: being too long is not enough
    // without the call on the next line.
    EXPECT_FALSE(textView.isScrollEnabled());
    sheet->lyricsTextDidChange(*sheet->lyricsTextViewController());
    EXPECT_TRUE(textView.isScrollEnabled());
    const CGPoint middle = HeadlessDevice::centerOf(textView);
    // Drags upwards by 300 points from the centre. The bound of 100 below is loose, so the test
    // does not depend on how exactly the content follows the finger.
    device.drag(middle, middle - CGPoint{0, 300}, 0.3);
    device.settle();
    EXPECT_GT(textView.contentOffset().y, 100);
}

TEST_F(LyricsSheet, DismissesByDoneOrByRequestAndThenRunsTheCompletion) {
    present();
    ASSERT_EQ(rootController->presentedViewController(), sheet.get());
    int completions = 0;
    // The completion belongs after the dismissal. Inside it the sheet is already gone, and right
    // after the request the count is still 0 because it does not run within the call itself.
    sheet->lyricsTextRequestsDismissal(*sheet->lyricsTextViewController(), [&] {
        EXPECT_EQ(rootController->presentedViewController(), nullptr);
        ++completions;
    });
    EXPECT_EQ(completions, 0);
    device.settle();
    EXPECT_EQ(completions, 1);

    present();
    const auto done = sheet->navigationItem().rightBarButtonItem();
    ASSERT_TRUE(done);
    // Calls the handler behind the Done button with the button as its sender, which stands in for
    // a tap on it.
    barButtonHandler (*done)(*done);
    device.settle();
    EXPECT_EQ(rootController->presentedViewController(), nullptr);
}

TEST_F(LyricsSheet, AsksForAFormSheetOnlyInRegularWidth) {
    struct Case {
        UIUserInterfaceSizeClass sizeClass;
        UIModalPresentationStyle style;
    };
    // Presented first because the sheet's presentation controller is needed as an argument below.
    rootController->presentViewController(sheet, false);
    device.settle();
    auto& presentation = *sheet->presentationController();
    for (const auto [sizeClass, style] :
         {Case{UIUserInterfaceSizeClass::regular, UIModalPresentationStyle::formSheet},
          Case{UIUserInterfaceSizeClass::compact, UIModalPresentationStyle::overFullScreen},
          Case{UIUserInterfaceSizeClass::unspecified, UIModalPresentationStyle::overFullScreen}}) {
        // The traits are made by hand and passed to the delegate method directly, so the device
        // itself does not change. An unspecified width is treated like a compact one and gives a
        // full-screen cover.
        UITraitCollection traits;
        traits.horizontalSizeClass = sizeClass;
        EXPECT_EQ(sheet->adaptivePresentationStyleForPresentationController(presentation, traits), style);
    }
}

} // namespace
