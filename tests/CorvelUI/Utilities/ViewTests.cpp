/*
 * Exercises the view helpers: styling, layout, buttons, scroll insets, item indexes, view
 * controllers, spring animation and blur materials. Most tests put a view under the fixture's
 * root, let the device lay out or advance, and then compare properties or sampled screen colours.
 * Tests of plain values, such as shadows and index arithmetic over counts, need no screen. Several
 * tests change the device profile midway to show which answers follow it.
 */
#include "CorvelUI/Utilities/Views/BlurEffects.h"
#include "CorvelUI/Utilities/Views/Buttons.h"
#include "CorvelUI/Utilities/Views/CubicSpringPropertyAnimator.h"
#include "CorvelUI/Utilities/Views/CubicSpringTimingParameters.h"
#include "CorvelUI/Utilities/Views/GlobalIndex.h"
#include "CorvelUI/Utilities/Views/Images.h"
#include "CorvelUI/Utilities/Views/ScrollInsets.h"
#include "CorvelUI/Utilities/Views/ViewControllers.h"
#include "CorvelUI/Utilities/Views/ViewLayout.h"
#include "CorvelUI/Utilities/Views/ViewStyle.h"
#include "Platform/UI/Collections/UICollectionView.h"
#include "Platform/UI/Collections/UICollectionViewDataSource.h"
#include "Platform/UI/Collections/UICollectionViewTableLayout.h"
#include "Platform/UI/Constraints/UILayoutGuide.h"
#include "Platform/UI/Controls/UIVisualEffectView.h"

#include "support/Screen.h"

#include <numbers>

namespace corvel {
namespace {

using support::blue, support::red, support::IsColor, support::IsRect;
using Views = support::ScreenTest;

TEST_F(Views, StyleValuesReachTheScreenAndReadBack) {
    const auto box = addBox({100, 100, 100, 100}, red);
    EXPECT_EQ(shadow(*box).color, UIColor::clear());
    // With full opacity, no blur and a 20 point drop, the shadow is solid black from y 200 to 220,
    // just under the box.
    const Shadow hard{UIColor::black(), 1, 0, {0, 20}};
    setShadow(*box, hard);
    setShadowPathIsBounds(*box, true);
    setBorder(*box, {blue, 4});
    setCornerRadius(*box, 12);
    EXPECT_THAT(device.colorAt({150, 210}), IsColor(UIColor::black()));
    EXPECT_THAT(device.colorAt({102, 150}), IsColor(blue));
    // This point lies outside the 12 point corner curve, and the shadow only begins at y 120, so
    // the background shows.
    EXPECT_THAT(device.colorAt({101, 101}), IsColor(UIColor::white()));
    EXPECT_EQ(shadow(*box), hard);
    EXPECT_EQ(border(*box), (Border{blue, 4}));
    EXPECT_EQ(cornerRadius(*box), 12);
    EXPECT_TRUE(shadowPathIsBounds(*box));
}

TEST(ShadowValue, ScalingLeavesTheOffset) {
    const Shadow soft{blue, 0.5, 8, {0, 4}};
    // A factor this close to 1 counts as 1 and returns equal values. Otherwise opacity and radius
    // are multiplied, 0.5 to 0.25 and 8 to 4.
    EXPECT_EQ(soft.scaled(1.0000001), soft);
    EXPECT_EQ(soft.scaled(0.5), (Shadow{blue, 0.25, 4, {0, 4}}));
}

TEST_F(Views, TheUntransformedFrameIgnoresARotation) {
    const auto box = addBox({150, 175, 100, 50});
    box->setTransform(CGAffineTransform::rotation(std::numbers::pi / 2));
    EXPECT_THAT(untransformedFrame(*box), IsRect({150, 175, 100, 50}));
    // The frame is set as if there were no rotation. Its centre is (30, 10), and a quarter turn
    // around that makes 60x20 into 20x60, from x 20 and y -20.
    setUntransformedFrame(*box, {0, 0, 60, 20});
    EXPECT_THAT(box->frame(), IsRect({20, -20, 20, 60}));
}

TEST_F(Views, APriorityLetsAConstraintYield) {
    const auto box = addBox({});
    // Otherwise the box's empty frame would become constraints of its own and compete with the two
    // widths.
    box->setTranslatesAutoresizingMaskIntoConstraints(false);
    // If both were required they would contradict each other. With priorities the limit of 80 wins
    // and the weaker wish for 300 gives way.
    NSLayoutConstraint::activateConstraints({
        withPriority(box->widthAnchor().constraintEqualToConstant(300), UILayoutPriorityDefaultLow),
        withPriority(box->widthAnchor().constraintLessThanOrEqualToConstant(80), UILayoutPriorityDefaultHigh),
    });
    device.flush();
    EXPECT_EQ(box->frame().width(), 80);
}

TEST_F(Views, VisualizingCoversAGuideOnce) {
    const auto box = addBox({100, 100, 100, 100});
    box->setLayoutMargins({10, 20, 10, 20});
    // A guide that belongs to no view has nowhere to draw, and asking for it must do no harm.
    visualizeLayout(*make<UILayoutGuide>(), red);
    visualizeLayout(box->layoutMarginsGuide(), red);
    // This box covers the whole parent and is added after the overlay, yet the overlay must end up
    // in front of it.
    addBox(box->bounds(), UIColor::white(), box.get());
    visualizeLayout(*box, blue);
    device.flush();
    // One white box and one overlay: the blue request for the same view adds no second overlay and
    // does not recolour the first.
    ASSERT_EQ(box->subviews().size(), 2);
    EXPECT_THAT(box->subviews().back()->frame(), IsRect({20, 10, 60, 80}));
    // One fifth of red over white leaves 0.8 in green and blue.
    EXPECT_THAT(device.colorAt({150, 150}), IsColor({1, 0.8, 0.8, 1}));
    // The overlay must not take touches meant for the view it covers.
    EXPECT_NE(box->hitTest({50, 50}), box->subviews().back().get());
}

TEST_F(Views, ButtonSpacingIsMirroredAndLeavesTheTitleWhole) {
    const auto button = make<UIButton>(UIButtonType::system);
    button->setTitle("Shuffle");
    button->setImage(stretchableImage(red, 8));
    root->addSubview(button);
    const auto insets = [&] {
        // The spacing is split in half. The image gets 4.5 after it, the title moves over by 4.5,
        // and the content's trailing inset grows from 4 to 8.5 to make room.
        setImageAndTitleSpacing(*button, 9, {1, 2, 3, 4});
        return std::vector{button->contentEdgeInsets(), button->imageEdgeInsets(), button->titleEdgeInsets()};
    };
    using Insets = std::vector<UIEdgeInsets>;
    // The title's two side insets cancel out, so it shifts without losing width and is not
    // truncated.
    EXPECT_EQ(insets(), (Insets{{1, 2, 3, 8.5}, {0, 0, 0, 4.5}, {0, 4.5, 0, -4.5}}));
    button->setSemanticContentAttribute(UISemanticContentAttribute::forceRightToLeft);
    // Left and right are physical sides, so the insets have to be applied again after the
    // direction changes.
    EXPECT_EQ(insets(), (Insets{{1, 8.5, 3, 2}, {0, 4.5, 0, 0}, {0, -4.5, 0, 4.5}}));

    button->sizeToFit();
    EXPECT_FALSE(isTitleTruncated(*button));
    button->setFrame(button->frame().inset({0, 0, 0, 10}));
    EXPECT_TRUE(isTitleTruncated(*button));
    button->setTitle(std::nullopt);
    EXPECT_FALSE(isTitleTruncated(*button));
}

TEST_F(Views, InsetAdditionsKeepTheOthersShareAndMoveTheOffsetOnce) {
    const auto scrollView = make<UIScrollView>(CGRect{0, 100, 300, 300});
    root->addSubview(scrollView);
    scrollView->setContentSize({300, 1000});
    scrollView->setContentInset({20, 0, 5, 0});
    // The helper receives the old and the new additions and applies only the difference, so the 20
    // and 5 set by others survive. The old value must match what was applied last.
    applyContentInsetAdditions(*scrollView, {}, {44, 0, 10, 0});
    EXPECT_EQ(scrollView->contentInset(), (UIEdgeInsets{64, 0, 15, 0}));
    EXPECT_EQ(scrollView->contentOffset().y, -64);
    // Automatic adjustment must be on again afterwards, or later inset changes would no longer
    // move the offset.
    EXPECT_TRUE(scrollView->_isAutomaticContentOffsetAdjustmentEnabled());

    applyContentInsetAdditions(*scrollView, {44, 0, 10, 0}, {4, 0, 0, 0}, true);
    // The animated change waits: the top inset falls from 64 to 24, but the offset stays at -64
    // until the animation has run.
    EXPECT_EQ(scrollView->contentOffset().y, -64);
    device.settle();
    EXPECT_EQ(scrollView->contentOffset().y, -24);

    scrollView->setScrollIndicatorInsets({15, 0, 5, 0});
    // Taking away 10 and adding 30 turns the top inset of 15 into 35.
    applyScrollIndicatorInsetAdditions(*scrollView, {10, 0, 0, 0}, {30, 0, 0, 0});
    EXPECT_EQ(scrollView->scrollIndicatorInsets(), (UIEdgeInsets{35, 0, 5, 0}));
}

TEST(GlobalIndex, CountsAcrossSectionsAndAnswersNoneOutside) {
    const long counts[] = {3, 0, 2};
    const IndexPath paths[] = {{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}};
    EXPECT_EQ(totalItemCount(counts), 5);
    // The empty middle section takes up no index, so index 3 is the first item of section 2. The
    // conversion must hold both ways.
    for (long index = 0; index < 5; ++index) {
        EXPECT_EQ(indexPathForGlobalIndex(counts, index), paths[index]);
        EXPECT_EQ(globalIndex(counts, paths[index]), index);
        EXPECT_EQ(isLast(counts, paths[index]), index == 4);
    }
    EXPECT_FALSE(indexPathForGlobalIndex(counts, -1));
    EXPECT_FALSE(indexPathForGlobalIndex(counts, 5));
    // Includes an item one past the end, a section one past the end, an item in an empty section,
    // and negative parts.
    for (const IndexPath& path : {IndexPath{2, 2}, {3, 0}, {1, 0}, {-1, 0}, {2, -1}, {}})
        EXPECT_FALSE(globalIndex(counts, path));

    // Item 2 of section 0 is the final item here, but the last section is empty, so nothing counts
    // as last.
    EXPECT_FALSE(isLast(std::span(counts).first(2), {0, 2}));
    EXPECT_FALSE(isLast({}, {0, 0}));
}

/// Rows in sections of the sizes it is given.
class CountedRows : public Object, public UICollectionViewDataSource {
public:
    long numberOfSections(UICollectionView&) override { return std::ssize(counts); }
    // Throws for a section that is not in the counts instead of making up a size.
    long numberOfItemsInSection(UICollectionView&, long section) override { return counts.at(section); }
    Ref<UICollectionViewCell> cellForItemAtIndexPath(UICollectionView& list, const IndexPath& path) override {
        // The list must have a cell registered as "Row" before its first layout.
        return list.dequeueReusableCellWithReuseIdentifier("Row", path);
    }

    std::vector<long> counts;
};

TEST_F(Views, ACollectionViewCountsItsOwnItems) {
    const auto rows = make<CountedRows>();
    rows->counts = {3, 0, 2};
    const auto list = make<UICollectionView>(CGRect{0, 100, 375, 300}, make<UICollectionViewTableLayout>());
    list->registerCell<UICollectionViewCell>("Row");
    list->setDataSource(rows);
    root->addSubview(list);
    // Lets the list lay out and take its counts before they are queried.
    device.flush();

    EXPECT_EQ(totalItemCount(*list), 5);
    EXPECT_EQ(indexPathForGlobalIndex(*list, 3), (IndexPath{2, 0}));
    EXPECT_EQ(indexPathForGlobalIndex(*list, 5), std::nullopt);
    EXPECT_EQ(globalIndex(*list, {2, 1}), 4);
    EXPECT_EQ(globalIndex(*list, {2, 2}), std::nullopt);
    EXPECT_EQ(globalIndex(*list, {3, 0}), std::nullopt);
    EXPECT_TRUE(isLast(*list, {2, 1}));
    EXPECT_FALSE(isLast(*list, {0, 2}));

    // What the data source says now counts only once the view has taken it.
    rows->counts = {2, 0};
    // The helpers ask the view, not its data source, so the totals agree with what the view holds
    // until it reloads.
    EXPECT_EQ(totalItemCount(*list), 5);
    list->reloadData();
    EXPECT_EQ(totalItemCount(*list), 2);
    EXPECT_EQ(globalIndex(*list, {0, 1}), 1);
    EXPECT_FALSE(isLast(*list, {0, 1})) << "the last section is empty";

    rows->counts = {};
    list->reloadData();
    EXPECT_EQ(totalItemCount(*list), 0);
    EXPECT_EQ(indexPathForGlobalIndex(*list, 0), std::nullopt);
    EXPECT_EQ(globalIndex(*list, {0, 0}), std::nullopt);
    EXPECT_FALSE(isLast(*list, {0, 0}));
}

TEST_F(Views, OnlyPhonesTakeRestorationSettings) {
    setSorvaneRestorationIdentifier(*rootController, "player");
    setSorvaneRestorationClass(*rootController, [](const NSCoder&) { return make<UIViewController>(); });
    // The values are set on the phone first. On the tablet both setters must do nothing, so
    // clearing has no effect, while the readers still return what was stored.
    DeviceProfile::setCurrent(DeviceProfile::tablet());
    setSorvaneRestorationIdentifier(*rootController, std::nullopt);
    setSorvaneRestorationClass(*rootController, nullptr);
    EXPECT_EQ(sorvaneRestorationIdentifier(*rootController), "player");
    EXPECT_TRUE(sorvaneRestorationClass(*rootController));
}

TEST_F(Views, DescendantsAreFoundAtAnyDepth) {
    const auto child = make<UIViewController>(), grandchild = make<UIViewController>();
    rootController->addChildViewController(child);
    child->addChildViewController(grandchild);
    EXPECT_TRUE(isDescendantOf(*grandchild, *rootController));
    EXPECT_FALSE(isDescendantOf(*rootController, *grandchild));
    // A controller is not its own descendant.
    EXPECT_FALSE(isDescendantOf(*child, *child));
}

// The first two animators are controls: the standard one ignores the cubic curve, and the custom
// one has none to apply. Only the third combines the custom animator with a curve.
TEST_F(Views, ACubicCurveSetBeforeTheStartShapesTheSpring) {
    const auto plain = make<CubicSpringTimingParameters>(1.0),
               shaped = make<CubicSpringTimingParameters>(1.0);
    const Ref<UIViewPropertyAnimator> animators[] = {make<UIViewPropertyAnimator>(1, shaped),
                                                     make<CubicSpringPropertyAnimator>(1, plain),
                                                     make<CubicSpringPropertyAnimator>(1, shaped)};
    // The animators already exist at this point, so the curve must be looked up when the animation
    // starts, not when the animator is built.
    shaped->setSpringCubicTimingParameters(make<UICubicTimingParameters>(CAMediaTimingFunction::easeIn()));
    EXPECT_FALSE(plain->cubicTimingParameters());
    // The curve has to survive copying, and the copy exposes it as its cubic timing.
    EXPECT_EQ(shaped->copy()->cubicTimingParameters(), shaped->springCubicTimingParameters());

    CGFloat x = 0;
    for (const auto& animator : animators) {
        const auto box = addBox({x, 100, 50, 50}, UIColor::black());
        animator->addAnimations([box] { box->setAlpha(0); });
        animator->startAnimation();
        x += 50;
    }
    device.advance(0.2);
    const UIColor ordinary = device.colorAt({25, 125});
    EXPECT_THAT(device.colorAt({75, 125}), IsColor(ordinary));
    // Black boxes fade out over white, so a lower red value means less progress. Easing in must
    // hold the third box clearly behind the others.
    EXPECT_LT(device.colorAt({125, 125}).red, ordinary.red - 0.2);
    device.settle();
    EXPECT_THAT(device.colorAt({125, 125}), IsColor(UIColor::white()));
}

TEST_F(Views, MaterialsFollowReduceTransparency) {
    const auto palette = make<SorvaneTabBarPaletteBlurEffect>(UIBlurEffectStyle::extraLight);
    const auto actions = make<SorvaneContextActionsBlurEffect>(UIBlurEffectStyle::light);
    // Half of the background is black and half white, and it must be added before the effect views
    // so that it lies behind them.
    addBox({0, 0, 180, 812}, UIColor::black());
    for (const auto& [effect, y] : {std::pair<Ref<UIBlurEffect>, CGFloat>{palette, 100}, {actions, 300}}) {
        const auto view = make<UIVisualEffectView>(effect);
        view->setFrame({0, y, 375, 150});
        root->addSubview(view);
    }
    keepPicture("materials");
    EXPECT_THAT(device.colorAt({20, 175}), IsColor(UIColor::withWhite(0.69)));
    EXPECT_THAT(device.colorAt({340, 375}), IsColor(UIColor::withWhite(0.72)));
    // This spot is 4 points inside the black half, where the blur mixes in light from the white
    // side.
    EXPECT_GT(device.colorAt({176, 375}).red, 0.1);

    // Both effects were built before the switch, so their settings must be worked out when read
    // and not stored at creation.
    DeviceProfile::update([](DeviceProfile& profile) { profile.reducesTransparency = true; });
    EXPECT_EQ(palette->effectSettings().grayscaleTintAlpha,
              _UIBackdropViewSettings::settingsForStyle(UIBlurEffectStyle::extraLight).grayscaleTintAlpha);
    EXPECT_EQ(actions->effectSettings().blurRadius, 0);
    EXPECT_EQ(actions->effectSettings().zoom, 0);
    // The view already on screen has to change as well, from 0.72 to 0.6, without being given a
    // new effect.
    EXPECT_THAT(device.colorAt({340, 375}), IsColor(UIColor::withWhite(0.6)));
}

} // namespace
} // namespace corvel
