/*
 * Drives whole presses on a registered box, from first contact to release, and checks what opens,
 * what the finger then chooses and what is left behind. The fixture's registration asks for a
 * configuration and opens the sheet, by a long press on a screen without force, or by a preview
 * that grows with the pressure where force is measured. Touches and time are stepped by hand, so
 * the same finger can open a sheet and go on to pick a row.
 */
#include "CorvelUI/ContextActions/ContextActionPresentationController.h"
#include "CorvelUI/ContextActions/ContextActionsPresentationRegistration.h"
#include "CorvelUI/ContextActions/ContextActionsPreviewingSource.h"
#include "Platform/UI/Application/UIApplication.h"

#include "SheetFixture.h"
#include "support/LogCapture.h"

#include <sstream>

using namespace corvel;
using namespace support;

namespace {

/// A pressable view that counts what it hears of previews.
class PreviewedBox : public UIView, public ContextActionsPreviewingSource {
public:
    using UIView::UIView;
    // The two counters are independent: a press that never starts its preview can still report an
    // end, so began may be smaller than ended.
    void contextActionsPreviewWillBegin() override { ++began; }
    void contextActionsPreviewDidEnd() override { ++ended; }
    int began = 0, ended = 0;
};

class Presses : public SheetTest {
protected:
    // The box and the provider already exist when this body runs, as members are initialised
    // before it and the base class before them. The callback hands out the fixture's one
    // configuration each time; asked tells how often it was requested.
    explicit Presses(DeviceProfile profile = DeviceProfile::smallPhone()) : SheetTest(std::move(profile)) {
        box->setBackgroundColor(blue);
        root->addSubview(box);
        provider->top = {rows("Top", 2)};
        provider->scrollable = {rows("Row", 3)};
        registration = registerForPreviewing(*rootController, *box, [this](auto&) {
            ++asked;
            return configuration;
        });
    }

    const Ref<PreviewedBox> box = make<PreviewedBox>(CGRect{40, 200, 240, 80});
    Ref<ContextActionsPresentationRegistration> registration;
    int asked = 0;
};

class FirmPresses : public Presses {
protected:
    FirmPresses() : Presses(DeviceProfile::phone()) {}
};

/// A wide window, where the sheet would be a popover, on a screen that measures force.
class FirmPressesInAWideWindow : public Presses {
protected:
    FirmPressesInAWideWindow()
        : Presses([] {
              DeviceProfile profile = DeviceProfile::tablet();
              profile.hasForceTouch = true;
              return profile;
          }()) {}
};

TEST_F(Presses, ALongPressOpensTheSheetAndItsFingerChoosesARow) {
    const CGPoint start = HeadlessDevice::centerOf(*box);
    device.touchDown(start);
    device.advance(0.6);
    device.settle();
    ASSERT_TRUE(sheet());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(sheet()->cancelActionGroupView()) << "an ordinary sheet";
    // The sheet is anchored to the box's whole bounds, not to the spot touched. std::get throws if
    // the anchor is of another kind.
    const auto& source = *configuration->presentationSource().position();
    EXPECT_EQ(std::get<PresentationSource::Position::View>(source.anchor).rect, box->bounds());

    const CGPoint target = HeadlessDevice::centerOf(*row("Row 2"));
    device.slide(target, 0.3);
    EXPECT_TRUE(sheet()->scrollableActionGroupView()->_highlightedAction());
    device.touchUp();
    device.settle();
    EXPECT_EQ(runs["Row 2"], 1);
    EXPECT_FALSE(sheet());
    EXPECT_EQ(asked, 1) << "the later states of the press open nothing";
}

// A move hands over only when it goes beyond 40 points sideways or 25 up or down: 40 and 25
// themselves do not count, 41 and -26 do.
TEST_F(Presses, TakeOverOnlyPastTheThresholds) {
    struct Case {
        CGVector move;
        bool takesOver;
    } cases[] = {{{40, 0}, false}, {{0, 25}, false}, {{41, 0}, true}, {{0, -26}, true}};
    for (const Case& each : cases) {
        const CGPoint start = HeadlessDevice::centerOf(*box);
        device.touchDown(start);
        device.advance(0.6);
        device.settle();
        ASSERT_TRUE(sheet());
        UIGestureRecognizer& press = *registration->longPressGestureRecognizer();
        // Counted while the sheet is open and its watcher is in the list, so a takeover shows as a
        // smaller number afterwards.
        const size_t handlers = press.slot<GestureRecognizerHandler::List>().size();
        device.slide({start.x + each.move.dx, start.y + each.move.dy}, 0.2);
        EXPECT_EQ(press.slot<GestureRecognizerHandler::List>().size() < handlers, each.takesOver)
            << each.move.dx << ", " << each.move.dy << ": the watcher goes once it has handed over";
        EXPECT_EQ(sheet()->_isWatchingForTakeover(), !each.takesOver) << "and is let go, so it fires no more";
        device.touchUp();
        device.settle();
        // The release may or may not have closed the sheet; the next case needs the screen without
        // one.
        if (sheet()) {
            sheet()->dismissViewControllerAnimated(false);
            device.settle();
        }
    }
    EXPECT_TRUE(runs.empty());

    // The box lives on in the fixture, so the recognizer cannot simply go down with its view;
    // unregistering and dropping the registration have to free it.
    WeakRef<UIGestureRecognizer> press = registration->longPressGestureRecognizer();
    unregisterForPreviewing(*rootController, *registration);
    registration.reset();
    box->removeFromSuperview();
    EXPECT_TRUE(press.expired()) << "its handlers must not keep the recognizer alive";
}

TEST_F(Presses, FollowTheirRecognizerAndNeedAPresenter) {
    // Held so that the old recognizer is still alive during the next press, and its silence is not
    // due to its having been destroyed.
    const Ref<UILongPressGestureRecognizer> old = registration->longPressGestureRecognizer();
    const auto replacement = make<UILongPressGestureRecognizer>();
    // Setting it does not attach it to the box, as the press that follows shows; the caller adds
    // it to the view.
    registration->setLongPressGestureRecognizer(replacement);
    device.longPress(HeadlessDevice::centerOf(*box), 0.8);
    device.settle();
    EXPECT_FALSE(sheet()) << "the old recognizer no longer opens sheets";
    box->addGestureRecognizer(replacement);
    device.longPress(HeadlessDevice::centerOf(*box), 0.8);
    device.settle();
    EXPECT_TRUE(sheet());
    sheet()->dismissViewControllerAnimated(false);
    device.settle();

    // A presenter that has gone, with a configuration that never had a source: the press shows nothing.
    auto presenter = make<UIViewController>();
    // Only orphan may answer the last press, so the fixture's own registration is dropped as well
    // as the presenter.
    const auto orphan =
        registerForPreviewing(*presenter, *box, [](auto&) { return make<ContextActionsConfiguration>(); });
    presenter.reset();
    registration.reset();
    device.longPress(HeadlessDevice::centerOf(*box), 0.8);
    device.settle();
    EXPECT_FALSE(rootController->presentedViewController());
}

TEST_F(Presses, StopAfterUnregistering) {
    unregisterForPreviewing(*rootController, *registration);
    EXPECT_FALSE(registration->previewInteraction());
    device.longPress(HeadlessDevice::centerOf(*box), 0.8);
    device.settle();
    EXPECT_FALSE(sheet());
    registration.reset();
}

TEST_F(FirmPresses, GrowAPreviewThatCommitsAtTheThreshold) {
    LogCapture log;
    device.touchDown(HeadlessDevice::centerOf(*box));
    device.advance(0.6);
    EXPECT_FALSE(sheet()) << "where force is measured, a long press does nothing";
    device.touchPress(2);
    ASSERT_TRUE(registration->orbContextActionsViewController());
    // Borrowed from registration, which lets go of it when the press commits below, so it is read
    // only before that.
    ContextActionsViewController& orb = *registration->orbContextActionsViewController();
    EXPECT_TRUE(orb.isOrbPresentation());
    EXPECT_TRUE(orb.view()->isHidden());
    EXPECT_TRUE(box->isHidden()) << "its picture stands in for it";
    EXPECT_EQ(box->began, 1);
    // A force of 2 brings the animator to a ninth of its way; the same finger at 4 ends the
    // interaction and commits.
    EXPECT_NEAR(registration->previewPhasePropertyAnimator()->fractionComplete(), 1.0 / 9, 1e-6);
    keepPicture("preview");

    device.touchPress(4);
    EXPECT_TRUE(registration->previewInteractionDidEnd());
    EXPECT_FALSE(registration->orbContextActionsViewController());
    device.settle();
    ASSERT_TRUE(sheet());
    EXPECT_FALSE(sheet()->view()->isHidden());
    EXPECT_DOUBLE_EQ(sheet()->view()->alpha(), 1);
    EXPECT_FALSE(sheet()->cancelActionGroupView());
    EXPECT_FALSE(box->isHidden());
    EXPECT_EQ(box->ended, 1);
    EXPECT_THAT(log.text(), testing::HasSubstr("[UIPreviewInteraction] didUpdatePreviewTransition 1 true"));
    EXPECT_THAT(log.text(), testing::HasSubstr("[UIPreviewInteraction] cancel after interaction ended"));

    device.slide(HeadlessDevice::centerOf(*row("Row 1")), 0.3);
    device.touchUp();
    device.settle();
    EXPECT_EQ(runs["Row 1"], 1) << "the finger that opened it chooses";
    EXPECT_FALSE(sheet());
    EXPECT_EQ(&UIApplication::shared().statusBar().layer(),
              UIApplication::shared().statusBar().layer().superlayer()->sublayers().back().get())
        << "the status bar is back above the windows";
}

TEST_F(FirmPresses, CommitAfterASecondOrGiveUpWhenReleased) {
    LogCapture log;
    device.touchDown(HeadlessDevice::centerOf(*box));
    device.touchPress(1.8);
    ASSERT_TRUE(registration->orbContextActionsViewController());
    // 1.8 starts the preview without committing it by pressure, so the sheet that follows comes
    // from the time held.
    device.advance(1.1);
    EXPECT_THAT(log.text(), testing::HasSubstr("[UIPreviewInteraction] previewInteractionTimeout"));
    EXPECT_EQ(registration->previewInteraction()->_feedbackCount(), 1);
    device.touchUp();
    device.settle();
    ASSERT_TRUE(sheet());
    sheet()->dismissViewControllerAnimated(true);
    device.settle();
    EXPECT_FALSE(sheet());

    device.touchDown(HeadlessDevice::centerOf(*box));
    device.touchPress(2);
    device.touchUp();
    device.settle();
    EXPECT_FALSE(sheet());
    EXPECT_FALSE(box->isHidden());
    EXPECT_EQ(box->began, 2);
    EXPECT_EQ(box->ended, 2);
    // The line break matters: without it the text would also match the longer cancel line that a
    // committed press can log.
    EXPECT_THAT(log.text(), testing::HasSubstr("[UIPreviewInteraction] cancel\n"));
    EXPECT_FALSE(registration->previewPhasePropertyAnimator());
}

TEST_F(FirmPressesInAWideWindow, GiveUpTheirStartAndEndThePreviewOnce) {
    LogCapture log;
    device.touchDown(HeadlessDevice::centerOf(*box));
    device.touchPress(2);
    device.touchPress(4);
    device.touchUp();
    device.settle();
    // Asked once although the force rose twice: the first attempt gives up, and the second step
    // must not start another.
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(sheet());
    EXPECT_FALSE(registration->previewPhasePropertyAnimator()) << "no preview started";
    EXPECT_EQ(box->began, 0);
    EXPECT_EQ(box->ended, 1) << "told once that the preview ended";
    EXPECT_FALSE(box->isHidden());
    std::vector<std::string> previewLines;
    std::istringstream lines(log.text());
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("[UIPreviewInteraction] "))
            previewLines.push_back(line);
    // An exact match on the filtered lines, so a second attempt or a stray cancel would show as an
    // extra line.
    EXPECT_THAT(previewLines,
                testing::ElementsAre("[UIPreviewInteraction] transitionPresentationController == nil"));
    EXPECT_THAT(log.text(), testing::Not(testing::HasSubstr("A dismissal was refused")))
        << "the sheet is dismissed once";
}

} // namespace
