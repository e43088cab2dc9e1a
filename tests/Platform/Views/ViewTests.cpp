/*
 * Tests how views behave in a tree: layout passes, traits, autoresizing, coordinates, inherited
 * values, windows, drawing order and snapshots. Views that record their callbacks write into one
 * diary owned by the fixture, so the order of events across several views can be compared as a
 * single list. Work that a view puts off, such as layout or a change of traits, is brought about
 * by flushing the device or by layoutIfNeeded before the results are read. Geometry is compared as
 * numbers, and what is shown is compared by pixel colour.
 */
#include "support/Screen.h"

#include <numbers>

namespace platform {
namespace {

using support::IsRect;
using testing::ElementsAre;

/// Keeps a diary of its callbacks, shared with the other views of a test.
class DiaryView : public UIView {
public:
    // The diary is held by reference, so it has to be alive whenever a callback of this view runs.
    DiaryView(std::string name, std::vector<std::string>& diary) : name_(std::move(name)), diary_(diary) {}

    // Runs at the end of a layout pass, after the count has gone up, so a handler can use
    // layoutCount to decide whether to ask for another.
    std::function<void(DiaryView&)> onLayout;
    int layoutCount = 0;
    int frameSets = 0;

    void setFrame(CGRect frame) override {
        // Counts every call, even one that brings the frame the view already has, which lets a
        // test tell whether the setter was used at all.
        ++frameSets;
        UIView::setFrame(frame);
    }

protected:
    void layoutSubviews() override {
        ++layoutCount;
        diary_.push_back(name_ + " layout");
        if (onLayout)
            onLayout(*this);
    }
    void traitCollectionDidChange(const std::optional<UITraitCollection>& previous) override {
        // The first time there is no previous collection, and the entry says so.
        diary_.push_back(name_ + (previous ? " traits" : " first traits"));
    }

private:
    std::string name_;
    std::vector<std::string>& diary_;
};

// Holds the diary that the views of one test share; each test starts with an empty one.
class ViewTree : public support::ScreenTest {
protected:
    std::vector<std::string> diary;
};

// Traits must reach the whole subtree before anything in it lays out, and in both rounds a parent
// comes before its child.
TEST_F(ViewTree, JoiningAWindowBringsTraitsBeforeTheFirstLayoutParentsFirst) {
    const auto parent = make<DiaryView>("parent", diary), child = make<DiaryView>("child", diary);
    parent->addSubview(child);
    EXPECT_EQ(child->traitCollection(), UITraitCollection()) << "unspecified outside a window";
    EXPECT_EQ(child->traitCollection().displayScale, 0);

    root->addSubview(parent);
    device.flush();
    // The list has to match in full, so a callback made before the tree joined the window, or a
    // repeated layout, would fail here.
    EXPECT_THAT(diary,
                ElementsAre("parent first traits", "child first traits", "parent layout", "child layout"));
    EXPECT_EQ(child->traitCollection().displayScale, 2);
    EXPECT_EQ(child->traitCollection().userInterfaceIdiom, UIUserInterfaceIdiom::phone);

    // Named traits set on a controller merge with the others and reach every view below it.
    diary.clear();
    rootController->setOverrideTraitCollection(
        UITraitCollection::_traitCollectionWithValue(Value(true), "isInPopoverTrait")
            .merging(UITraitCollection::_traitCollectionWithValue(Value(7), "screenSizeClassTrait")));
    device.flush();
    // Layout entries may appear among these, and the order is left open; only the two trait
    // changes are required.
    EXPECT_THAT(diary, testing::IsSupersetOf({"parent traits", "child traits"}));
    const UITraitCollection traits = child->traitCollection();
    // Both names are asserted before the value is read, since the lookup gives an optional that is
    // dereferenced below.
    ASSERT_TRUE(traits._valueForTraitNamed("isInPopoverTrait"));
    ASSERT_TRUE(traits._valueForTraitNamed("screenSizeClassTrait"));
    EXPECT_EQ(std::get<Value>(*traits._valueForTraitNamed("screenSizeClassTrait")), Value(7));
    // The override adds its named values without hiding what comes from the screen.
    EXPECT_EQ(traits.displayScale, 2);

    // The child is still inside its parent, but the subtree no longer hangs from a window, so its
    // traits fall back to unspecified.
    parent->removeFromSuperview();
    EXPECT_EQ(child->traitCollection(), UITraitCollection());
}

TEST_F(ViewTree, LayoutSettlesWhenAViewAsksAgainFromItsOwnPass) {
    const auto view = make<DiaryView>("view", diary);
    root->addSubview(view);
    view->onLayout = [](DiaryView& self) {
        // Passes one and two ask for another and the third does not. The count never goes back
        // below three, so the handler is quiet for the rest of the test.
        if (self.layoutCount < 3)
            self.setNeedsLayout();
    };
    view->layoutIfNeeded();
    EXPECT_EQ(view->layoutCount, 3) << "layoutIfNeeded returns only when nothing asks for more";
    EXPECT_FALSE(view->needsLayout());

    view->setFrame({10, 10, 50, 50});
    view->layoutIfNeeded();
    const int passes = view->layoutCount;
    view->setFrame({10, 10, 50, 50});
    // A frame at 10 that is 50 wide has its centre at 10 plus 25, so this too is the value already
    // held.
    view->setCenter({35, 35});
    view->setBackgroundColor(support::red);
    EXPECT_FALSE(view->needsLayout()) << "equal values ask for nothing";
    device.flush();
    EXPECT_EQ(view->layoutCount, passes);

    // Hidden views lay out too, when asked.
    view->setHidden(true);
    // The size really changes here, from 50 to 80 wide, which is what makes exactly one more pass
    // due.
    view->setFrame({10, 10, 80, 50});
    view->layoutIfNeeded();
    EXPECT_EQ(view->layoutCount, passes + 1);
}

// Follows two subviews with different masks while their parent grows, moves and shrinks below
// zero, counting how often their frames are set.
TEST_F(ViewTree, AutoresizingGoesThroughTheSettersOnlyOnRealChange) {
    const auto parent = addBox({0, 0, 200, 100});
    const auto stretchy = make<DiaryView>("stretchy", diary), pinned = make<DiaryView>("pinned", diary);
    stretchy->setFrame({20, 10, 160, 80});
    stretchy->setAutoresizingMask(UIViewAutoresizing::flexibleWidth |
                                  UIViewAutoresizing::flexibleBottomMargin);
    pinned->setFrame({150, 10, 40, 40});
    pinned->setAutoresizingMask(UIViewAutoresizing::flexibleLeftMargin);
    parent->addSubview(stretchy);
    parent->addSubview(pinned);
    // The frames given above went through the same counter, so it is cleared before the parent
    // changes.
    stretchy->frameSets = pinned->frameSets = 0;

    parent->setFrame({0, 0, 300, 150});
    // The parent gains 100 in width and 50 in height. The flexible width takes the 100, from 160
    // to 260, and the flexible bottom margin takes the 50, so the height stays at 80.
    EXPECT_EQ(stretchy->frame(), CGRect(20, 10, 260, 80));
    // Only the left margin can grow, so the view keeps its size and moves from 150 to 250.
    EXPECT_EQ(pinned->frame(), CGRect(250, 10, 40, 40));
    EXPECT_EQ(stretchy->frameSets, 1);

    parent->setFrame({50, 50, 300, 150});
    EXPECT_EQ(stretchy->frameSets, 1) << "moving the parent resizes nothing";

    // Sizes below zero do no harm and come out empty.
    parent->setFrame({0, 0, -40, 100});
    EXPECT_GE(stretchy->bounds().width(), 0);
    EXPECT_GE(parent->bounds().width(), 0);
    stretchy->setBounds({0, 0, -10, -10});
    EXPECT_EQ(stretchy->bounds().size, CGSize(10, 10));
    device.flush();
}

TEST_F(ViewTree, PointsConvertThroughTransformsAndBoundsOrigins) {
    const auto outer = addBox({100, 100, 100, 100});
    // The bounds origin shifts the content up by 50, so a subview at 0, 50 appears at the outer
    // view's top left corner, 100, 100 on screen.
    outer->setBounds({0, 50, 100, 100});
    const auto inner = addBox({0, 50, 20, 20}, {}, outer.get());
    inner->setTransform(CGAffineTransform::rotation(std::numbers::pi / 2));
    // A quarter turn about its centre maps a square onto itself, so the rectangle is the same as
    // without the transform. A null view stands for the window's coordinates.
    EXPECT_THAT(inner->convertRectToView(inner->bounds(), nullptr), IsRect({100, 100, 20, 20}));
    // From the centre at 10, 10 the corner lies at 10, -10. The quarter turn takes that to 10, 10,
    // which is 20, 20 in the view and 120, 120 on screen.
    const CGPoint onScreen = inner->convertPointToView({20, 0}, nullptr);
    EXPECT_NEAR(onScreen.x, 120, 1e-9);
    EXPECT_NEAR(onScreen.y, 120, 1e-9) << "the top right corner turned to the bottom right";
    const CGPoint back = inner->convertPointFromView(onScreen, nullptr);
    EXPECT_NEAR(back.x, 20, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
    // Taking away the outer position of 100 leaves 50, 50, and the bounds origin adds 50 to y.
    EXPECT_THAT(outer->convertRectFromView({150, 150, 10, 10}, root.get()), IsRect({50, 100, 10, 10}));

    // A frame set under a scale gives the size asked for on screen.
    inner->setTransform(CGAffineTransform::scale(2, 2));
    inner->setFrame({0, 50, 40, 40});
    // The frame is measured after the transform, so 40 points under a scale of 2 come from bounds
    // of 20.
    EXPECT_EQ(inner->bounds().size, CGSize(20, 20));
}

// Covers values that a view takes from around it: the nearest tint set above it, the device's
// layout direction, and the part of the window's safe area that it overlaps.
TEST_F(ViewTree, TintDirectionAndSafeAreasComeFromTheSurroundings) {
    const auto parent = addBox({0, 0, 375, 812}), child = addBox({0, 0, 100, 100}, {}, parent.get());
    parent->setTintColor(support::green);
    EXPECT_EQ(child->tintColor(), support::green);
    child->setTintColor(support::blue);
    parent->setTintColor(support::red);
    EXPECT_EQ(child->tintColor(), support::blue);
    // Clearing the child's own tint makes it follow the parent again, including the red set while
    // the child still had its own.
    child->setTintColor(std::nullopt);
    EXPECT_EQ(child->tintColor(), support::red);

    EXPECT_FALSE(child->isRightToLeft());
    parent->setSemanticContentAttribute(UISemanticContentAttribute::forceRightToLeft);
    EXPECT_FALSE(child->isRightToLeft()) << "a forced direction is the view's own";
    DeviceProfile::update([](DeviceProfile& profile) {
        profile.layoutDirection = UIUserInterfaceLayoutDirection::rightToLeft;
    });
    // The changed profile is flushed through before the views are asked for their direction.
    device.flush();
    EXPECT_TRUE(child->isRightToLeft());
    child->setSemanticContentAttribute(UISemanticContentAttribute::playback);
    EXPECT_FALSE(child->isRightToLeft()) << "playback controls never mirror";

    device.flush();
    EXPECT_GT(parent->safeAreaInsets().top, 20) << "the notch";
    EXPECT_GT(parent->safeAreaInsets().bottom, 0) << "the home indicator";
    EXPECT_EQ(child->safeAreaInsets().top, parent->safeAreaInsets().top);
    // From 300 to 400 the child touches neither the top nor the bottom inset of an 812-point
    // parent, so nothing is left to avoid.
    child->setFrame({0, 300, 100, 100});
    EXPECT_EQ(child->safeAreaInsets(), UIEdgeInsets()) << "clear of every edge";
}

/// A view that keeps its content clear of the screen's edges by insets of its own.
class SelfInsetView : public UIView {
public:
    using UIView::UIView;
    // Replaces the insets that would be worked out from the superview; subviews build on the
    // result, so they get none either.
    UIEdgeInsets _safeAreaInsetsForFrame(CGRect, const UIView&) const override { return {}; }
};

TEST_F(ViewTree, AViewMayTakeNoSafeAreaFromItsSuperview) {
    const auto outer = make<SelfInsetView>(CGRect{0, 0, 375, 812});
    root->addSubview(outer);
    const auto inner = addBox({0, 0, 100, 100}, {}, outer.get());
    device.flush();
    // Without a real inset on the root, the zeros expected below would prove nothing.
    ASSERT_GT(root->safeAreaInsets().top, 20);
    EXPECT_EQ(outer->safeAreaInsets(), UIEdgeInsets());
    EXPECT_EQ(inner->safeAreaInsets(), UIEdgeInsets()) << "nor do its subviews";
}

TEST_F(ViewTree, SeveralWindowsShowInTheirOrder) {
    const auto upper = make<UIWindow>(CGRect(0, 400, 375, 100));
    upper->setWindowLevel(1);
    upper->setBackgroundColor(support::blue);
    upper->setHidden(false);
    // Added after the upper window was shown and large enough to cover it, yet it stays beneath,
    // because the window level decides and not the order of adding.
    addBox({0, 0, 375, 812}, support::red);
    device.flush();
    EXPECT_THAT(device.colorAt({100, 450}), support::IsColor(support::blue));
    // This point is above the upper window, which starts at 400, so the main window shows through.
    EXPECT_THAT(device.colorAt({100, 300}), support::IsColor(support::red));
    upper->setHidden(true);
    device.flush();
    EXPECT_THAT(device.colorAt({100, 450}), support::IsColor(support::red));
}

TEST_F(ViewTree, TheOrderOfTwoViewsIsThatInWhichTheyAreDrawn) {
    const auto back = addBox({0, 0, 10, 10});
    const auto backChild = addBox({0, 0, 5, 5}, {}, back.get());
    const auto front = addBox({0, 0, 10, 10});
    const auto frontChild = addBox({0, 0, 5, 5}, {}, front.get());
    const auto elsewhere = make<UIView>();
    // The result is negative when the receiver is drawn after the other view and positive when it
    // is drawn before. Its size is 1 where one view contains the other and 2 where they sit in
    // separate branches. The same view, or one from an unconnected tree, gives 0.
    EXPECT_EQ(frontChild->_viewOrderRelativeToView(*backChild), -2);
    EXPECT_EQ(frontChild->_viewOrderRelativeToView(*back), -2);
    EXPECT_EQ(back->_viewOrderRelativeToView(*frontChild), 2);
    EXPECT_EQ(frontChild->_viewOrderRelativeToView(*front), -1);
    EXPECT_EQ(front->_viewOrderRelativeToView(*frontChild), 1);
    EXPECT_EQ(front->_viewOrderRelativeToView(*front), 0);
    EXPECT_EQ(front->_viewOrderRelativeToView(*elsewhere), 0);
}

TEST_F(ViewTree, ASnapshotKeepsThePictureOfTheMoment) {
    const auto card = addBox({20, 100, 60, 60}, support::red);
    addBox({30, 30, 30, 30}, support::blue, card.get());
    card->setAlpha(0.5);
    // The card has not been flushed to the screen yet, so the snapshot is asked to take in pending
    // updates first.
    const Ref<UIView> snapshot = card->snapshotViewAfterScreenUpdates(true);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->bounds().size, CGSize(60, 60));
    // Changed after the snapshot was taken, so the red found below can only come from the stored
    // picture.
    card->setBackgroundColor(support::green);
    snapshot->setFrame({200, 100, 60, 60});
    root->addSubview(snapshot);
    EXPECT_THAT(device.colorAt({210, 110}), support::IsColor(support::red))
        << "at full strength, without its alpha";
    // This is 50, 50 within the snapshot, inside the blue subview that covers 30 to 60, so
    // subviews are part of the picture.
    EXPECT_THAT(device.colorAt({250, 150}), support::IsColor(support::blue));
    // A view with no size and no window yields null, so callers have to check the result before
    // using it.
    EXPECT_FALSE(make<UIView>()->snapshotViewAfterScreenUpdates(false)) << "nothing to picture";
}

} // namespace
} // namespace platform
