/*
 * Drives gestures, controls, display links and bar buttons through a test device and records which
 * handlers ran as letters in `heard`. The tests look at order and at ownership: what keeps a
 * handler alive, and what ends it. Darwin notifications are tested without the fixture, by running
 * the loop until they arrive.
 */
#include "CorvelUI/Utilities/Observation/SorvaneDarwinNotificationObserver.h"
#include "CorvelUI/Utilities/Views/BarButtonHandler.h"
#include "CorvelUI/Utilities/Views/ControlEventHandler.h"
#include "CorvelUI/Utilities/Views/DisplayLinkHandler.h"
#include "CorvelUI/Utilities/Views/GestureRecognizerHandler.h"
#include "CorvelUI/Utilities/Views/IndexBarSelectionManager.h"
#include "Platform/UI/Controls/UIButton.h"
#include "Platform/UI/Touches/UIPanGestureRecognizer.h"
#include "Platform/UI/Touches/UITapGestureRecognizer.h"

#include "support/Concurrency.h"
#include "support/Screen.h"

namespace corvel {
namespace {

class Handlers : public support::ScreenTest {
protected:
    auto note(char letter) {
        // Takes any arguments, so the same lambda fits handlers of different signatures. It holds
        // `this` and must not run once the fixture is gone.
        return [this, letter](auto&&...) { heard += letter; };
    }

    std::string heard;
};

TEST_F(Handlers, APanReportsEachState) {
    const auto pan = make<UIPanGestureRecognizer>();
    root->addGestureRecognizer(pan);
    addHandler(*pan, [&](UIPanGestureRecognizer&, UIGestureRecognizerState state) {
        heard += std::to_string(static_cast<int>(state));
    });
    device.drag({50, 200}, {250, 200}, 0.2);
    // Began is 1, changed 2 and ended 3, so this asks for one start, at least one change and one
    // end.
    EXPECT_THAT(heard, testing::MatchesRegex("12+3"));
}

TEST_F(Handlers, ARecognizerOwnsItsHandlersUntilTheyAreRemoved) {
    auto tap = make<UITapGestureRecognizer>();
    root->addGestureRecognizer(tap);
    // The test keeps weak references, so it is the recognizer that holds the handlers.
    const WeakRef<GestureRecognizerHandler> first = addHandler(*tap, note('a'));
    const WeakRef<GestureRecognizerHandler> second = addHandler(*tap, note('b'));
    // Removing a handler that belongs to another recognizer leaves this one's handlers in place.
    removeHandler(*tap, addHandler(*make<UITapGestureRecognizer>(), note('x')));
    device.tap({50, 200});
    removeHandler(*tap, first.lock());
    device.tap({250, 400});
    EXPECT_EQ(heard, "abb");

    root->removeGestureRecognizer(*tap);
    tap.reset();
    EXPECT_TRUE(second.expired());
}

TEST_F(Handlers, ControlHandlersAccumulateAndAnOwnedOneEndsWithItsOwner) {
    const auto button = make<UIButton>(UIButtonType::custom, CGRect{20, 100, 80, 44});
    root->addSubview(button);
    addHandler(*button, UIControlEvents::touchUpInside, note('a'));
    addHandler(*button, UIControlEvents::valueChanged, note('v'));
    addHandler(*button, UIControlEvents::touchUpInside, note('b'));
    Ref<ControlEventHandler> owned;
    owned = make<ControlEventHandler>(*button, UIControlEvents::touchUpInside, [&](UIButton&) {
        // The handler lets go of itself while it is running. The next line still uses what the
        // lambda captured, so the handler has to last until the block returns. The second tap then
        // brings no o.
        owned.reset();
        heard += 'o';
    });
    device.tap(*button);
    device.tap(*button);
    EXPECT_EQ(heard, "aboab");
}

TEST_F(Handlers, ADisplayLinkCallsAndReportsItsHandler) {
    const auto link = makeDisplayLink(note('f'));
    link->addToRunLoop();
    device.step();
    device.step();
    EXPECT_EQ(heard, "ff");
    // The handler can be fetched and called by hand; a link made directly with a callback reports
    // none.
    displayLinkHandler (*link)(*link);
    EXPECT_EQ(heard, "fff");
    EXPECT_FALSE(displayLinkHandler(*make<CADisplayLink>(note('x'))));
}

TEST_F(Handlers, ABarButtonItemPassesItselfToItsHandler) {
    std::vector<UIBarButtonItem*> senders;
    const auto item =
        makeBarButtonItem(UIBarButtonSystemItem::done, [&](auto& sender) { senders.push_back(&sender); });
    const auto button = item->makeButton();
    button->setFrame({20, 100, 80, 44});
    root->addSubview(button);
    device.tap(*button);
    // The button is what was tapped, yet the sender is the item it was made from.
    EXPECT_THAT(senders, testing::ElementsAre(item.get()));

    EXPECT_TRUE(barButtonHandler(*item));
    EXPECT_FALSE(barButtonHandler(*make<UIBarButtonItem>(UIBarButtonSystemItem::done)));
    EXPECT_DEATH(makeBarButtonItem("Edit", UIBarButtonItemStyle::plain, nullptr), "needs a handler");
}

TEST_F(Handlers, AnIndexBarTicksOnlyWhenItsSelectionChanges) {
    const auto manager = make<IndexBarSelectionManager>(*root);
    manager->userInteractionStarted();
    manager->selectionUpdated();
    manager->selectionUpdated();
    manager->userInteractionEnded();
    manager->userInteractionCancelled();
    // One interaction prepares once, and its two updates account for both sounds counted below.
    // With the generator taken away, further updates do nothing.
    EXPECT_EQ(manager->selectionFeedbackGenerator->preparationCount(), 1);

    manager->selectionFeedbackGenerator = nullptr;
    manager->userInteractionStarted();
    manager->selectionUpdated();
    EXPECT_EQ(UIFeedbackGenerator::playedCount(), 2);
}

TEST(CrossProcessObserverThreads, ReleasingOneObserverLeavesTheOther) {
    int first = 0, second = 0;
    auto released = make<SorvaneDarwinNotificationObserver>("changed", [&] { ++first; });
    const auto kept = make<SorvaneDarwinNotificationObserver>("changed", [&] { ++second; });
    CrossProcessNotificationCenter::post("changed");
    support::runUntil([&] { return first == 1 && second == 1; });

    released.reset();
    CrossProcessNotificationCenter::post("changed");
    // Waiting for the remaining observer makes sure the post has arrived before `first` is
    // checked.
    support::runUntil([&] { return second == 2; });
    EXPECT_EQ(first, 1);
}

} // namespace
} // namespace corvel
