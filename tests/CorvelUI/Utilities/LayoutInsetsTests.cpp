/*
 * Follows layout insets from where they are set, by a rule for windows or on a single view, down
 * to the views that inherit them. Listener and ListeningController log that they heard of a
 * change, and Row lays itself out again. Insets are resolved edge by edge, and views whose
 * resolved insets stay the same hear nothing. A window that already exists takes a new rule at its
 * next layout, so tests ask for one and flush.
 */
#include "CorvelUI/Utilities/Views/LayoutInsets.h"
#include "Platform/UI/Presentation/UIPopoverPresentationController.h"

#include "support/Screen.h"

namespace corvel {
namespace {

// Marks an edge that a view does not set itself and so takes from its superview.
constexpr CGFloat unset = VTULayoutSizeNoDimension;

UIEdgeInsets sides(CGFloat margin) {
    return {0, margin, 0, margin};
}

/// Adds its name to `log` when it hears of a change.
class Listener : public UIView {
public:
    Listener(std::string& log, char name) : log_(log), name_(name) {}
    void sorvane_inheritedLayoutInsetsDidChange() override { log_ += name_; }

private:
    std::string& log_;
    const char name_;
};

// Its `!` shows when a controller hears of a change, compared with its own view and that view's
// subviews.
class ListeningController : public UIViewController {
public:
    using UIViewController::setView;

    explicit ListeningController(std::string& log) : log_(log) {}
    void sorvane_viewInheritedLayoutInsetsDidChange() override { log_ += '!'; }

private:
    std::string& log_;
};

/// Keeps a red bar between its margins, as a row of a list would.
class Row : public UIView {
public:
    // The bar depends on the insets as well as on the bounds, so a margin change has to ask for
    // layout even when the size stays the same.
    void sorvane_inheritedLayoutInsetsDidChange() override { setNeedsLayout(); }

    const Ref<UIView> bar = make<UIView>();

protected:
    void init() override {
        UIView::init();
        bar->setBackgroundColor(support::red);
        addSubview(bar);
    }
    void layoutSubviews() override { bar->setFrame(bounds().inset(sorvane_inheritedLayoutInsets(*this))); }
};

// A base class, because bases are destroyed after members and in reverse order; as a member of the
// fixture the log would go before the views that ScreenTest holds.
struct Log {
    std::string log;
};

/// The log comes first, so that it outlives the views.
class InheritedInsets : protected Log, public support::ScreenTest {
protected:
    InheritedInsets() : ScreenTest(DeviceProfile::tablet()) {}

    Ref<UIView> addListener(UIView& parent, char name) {
        const auto view = make<Listener>(log, name);
        parent.addSubview(view);
        return view;
    }

    // Empties the log, so that each check covers only what came since the one before.
    std::string heard() { return std::exchange(log, ""); }
};

TEST_F(InheritedInsets, SideMarginsReachNestedViewsAsTheWindowWidens) {
    sorvane_setWantsSorvaneLayoutInsets();
    const auto section = addBox({0, 100, 1024, 40});
    section->setAutoresizingMask(UIViewAutoresizing::flexibleWidth);
    const auto row = make<Row>();
    row->setFrame(section->bounds());
    row->setAutoresizingMask(UIViewAutoresizing::flexibleWidth);
    section->addSubview(row);

    // The margin steps up at 650 and at 1000, with 649.5 and 999 still below. At 650 the bar
    // starts at 34 and is 582 wide. Going back to 375 shows that margins shrink again.
    for (const auto& [width, margin] :
         {std::pair{375.0, 20.0}, {649.5, 20}, {650, 34}, {999, 34}, {1000, 52}, {375, 20}}) {
        SCOPED_TRACE(width);
        window->setFrame({0, 0, width, 768});
        device.flush();
        EXPECT_EQ(sorvane_inheritedLayoutInsets(*row->bar), sides(margin));
        EXPECT_THAT(row->bar->frame(), support::IsRect({margin, 0, width - 2 * margin, 40}));
        EXPECT_THAT(device.colorAt({margin - 1, 120}), support::IsColor(UIColor::white()));
        EXPECT_THAT(device.colorAt({margin + 1, 120}), support::IsColor(support::red));
    }
}

TEST_F(InheritedInsets, OwnEdgesOverrideOneByOneAndFollowAMove) {
    const auto parent = addBox({}), other = addBox({});
    const auto child = addBox({}, {}, parent.get());
    EXPECT_EQ(sorvane_layoutInsets(*child), unsetLayoutInsets);
    EXPECT_EQ(sorvane_inheritedLayoutInsets(*child), UIEdgeInsets());

    sorvane_setLayoutInsets(*parent, {5, 20, 5, 20});
    sorvane_setLayoutInsets(*other, {1, 2, 3, 4});
    // Only the left edge is the child's own: 10 replaces 20, and the other three come from the
    // parent. After the move below they come from `other`, and once removed the child keeps its
    // last values.
    sorvane_setLayoutInsets(*child, {unset, 10, unset, unset});
    EXPECT_EQ(sorvane_inheritedLayoutInsets(*child), (UIEdgeInsets{5, 10, 5, 20}));

    other->addSubview(child);
    EXPECT_EQ(sorvane_inheritedLayoutInsets(*child), (UIEdgeInsets{1, 10, 3, 4}));
    child->removeFromSuperview();
    EXPECT_EQ(sorvane_inheritedLayoutInsets(*child), (UIEdgeInsets{1, 10, 3, 4}));
}

TEST_F(InheritedInsets, OnlyViewsThatChangeHearOnceEachParentsFirst) {
    const auto a = addListener(*root, 'a');
    const auto controller = make<ListeningController>(log);
    controller->setView(addListener(*a, 'b'));
    addListener(*a->subviews().front(), 'c');
    const auto fixed = addListener(*a, 'x');
    addListener(*fixed, 'y');
    addListener(*a, 'd');
    // This sets all four edges, the zeros included, so a later change to `a` cannot alter x or y.
    sorvane_setLayoutInsets(*fixed, sides(8));
    EXPECT_EQ(heard(), "xy");

    sorvane_setLayoutInsets(*a, sides(20));
    // Views hear depth first, and a controller hears right after its view and before that view's
    // subviews.
    EXPECT_EQ(heard(), "ab!cd");
    sorvane_setLayoutInsets(*a, sides(20));
    EXPECT_EQ(heard(), "");
}

TEST_F(InheritedInsets, InsetsSetOutsideAWindowWaitForIt) {
    const auto outer = make<UIView>();
    const auto a = addListener(*outer, 'a');
    const auto b = addListener(*a, 'b');
    sorvane_setLayoutInsets(*a, sides(12));
    EXPECT_EQ(heard(), "");

    root->addSubview(outer);
    // Entering the window delivers the news that was held back, parent before child.
    EXPECT_EQ(heard(), "ab");
    EXPECT_EQ(sorvane_inheritedLayoutInsets(*b), sides(12));
}

TEST_F(InheritedInsets, DefaultRuleGivesNewWindowsThePlatformsMargins) {
    sorvane_setWantsDefaultLayoutInsets();
    // The last size is as tall as the widest one is wide and still gets 16, so height alone does
    // not widen the margins.
    for (const auto& [size, margin] :
         {std::pair{CGSize{320, 768}, 16.0}, {{1024, 768}, 20}, {{1366, 1024}, 32}, {{320, 1366}, 16}})
        EXPECT_EQ(sorvane_inheritedLayoutInsets(*make<UIWindow>(CGRect{{}, size})), sides(margin));

    // On each side the larger value wins: 44 over the rule's 20 on the left, 20 over 0 on the
    // right. The top and bottom margins of 9 are ignored.
    window->setLayoutMargins({9, 44, 9, 0});
    window->setNeedsLayout();
    device.flush();
    EXPECT_EQ(sorvane_inheritedLayoutInsets(*root), (UIEdgeInsets{0, 44, 0, 20}));
}

TEST_F(InheritedInsets, TheLastRuleWinsAndRunsWhenTraitsChange) {
    sorvane_setWantsSorvaneLayoutInsets();
    sorvane_setWantsLayoutInsetsUsingBlock(
        [](UIView& view) { return sides(view.traitCollection().displayScale); });
    window->setNeedsLayout();
    device.flush();
    EXPECT_EQ(sorvane_inheritedLayoutInsets(*root), sides(2));

    // No layout is requested for this window, so the test relies on the trait change to run the
    // rule again.
    const auto hidden = make<UIWindow>();
    DeviceProfile::update([](DeviceProfile& profile) { profile.screenScale = 3; });
    EXPECT_EQ(sorvane_inheritedLayoutInsets(*hidden), sides(3));
}

TEST_F(InheritedInsets, APopoverTakesItsOwnMarginsFromTheRule) {
    sorvane_setWantsSorvaneLayoutInsets();
    window->setNeedsLayout();
    device.flush();
    EXPECT_EQ(sorvane_inheritedLayoutInsets(*root), sides(52));

    const auto content = make<UIViewController>();
    content->setModalPresentationStyle(UIModalPresentationStyle::popover);
    content->setPreferredContentSize({300, 200});
    rootController->presentViewController(content, false);
    auto& popover = dynamic_cast<UIPopoverPresentationController&>(*content->presentationController());
    popover.sourceView = root;
    const auto inside = addListener(*content->view(), 'p');
    device.settle();
    // The bubble is made without a width, so the rule gives it the narrowest margins.
    EXPECT_EQ(sorvane_inheritedLayoutInsets(*inside), sides(20));
    EXPECT_EQ(sorvane_inheritedLayoutInsets(*root), sides(52));
}

} // namespace
} // namespace corvel
