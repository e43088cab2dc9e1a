/*
 * Tests the values that describe a composite list, an item as a component with an optional width
 * and a group as a sequence of items, and then how a view controller acts as a component. The
 * value tests tie equality to hashing, including widths that differ by a rounding error. The
 * controller tests call through the component interface and watch the ordinary parent and child
 * links change, with a fake component that records what containment tells it. Joining and leaving
 * both take two calls, first will and then did.
 */
#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionViewController.h"
#include "CorvelUI/Components/CompositeCollectionView/CompositeComponentGroup.h"
#include "Platform/UI/Controllers/UINavigationController.h"

#include <gmock/gmock.h>

namespace corvel {
namespace {

using testing::ElementsAre;

/// Writes down what containment tells it.
class Component : public ViewControllerCompositeComponent<> {
public:
    Ref<CompositeComponentCollectionView> compositeComponentCollectionView() const override {
        return nullptr;
    }
    void willMoveToParentViewController(UIViewController* parent) override {
        heard.push_back(parent ? "will move to parent" : "will move to none");
    }
    void didMoveToParentViewController(UIViewController* parent) override {
        heard.push_back(parent ? "did move to parent" : "did move to none");
    }

    // What the two hooks heard, in order. The tests also use its length to show that a call had no
    // effect.
    std::vector<std::string> heard;
};

TEST(CompositeComponentItem, IsTheSameComponentAtAboutTheSameWidth) {
    const auto component = make<Component>(), other = make<Component>();
    // A difference of 1e-9 counts as the same width and a whole point does not. A missing width
    // matches only another missing one, and equal widths do not help when the components are
    // different objects.
    const struct {
        Ref<Component> first;
        std::optional<CGFloat> firstWidth;
        Ref<Component> second;
        std::optional<CGFloat> secondWidth;
        bool equal;
    } cases[] = {
        {component, 320, component, 320 + 1e-9, true},
        {component, 320, component, 321, false},
        {component, 320, component, std::nullopt, false},
        {component, std::nullopt, component, 320, false},
        {component, std::nullopt, component, std::nullopt, true},
        {component, 320, other, 320, false},
    };
    for (const auto& [first, firstWidth, second, secondWidth, equal] : cases) {
        const CompositeComponentItem a{first, firstWidth}, b{second, secondWidth};
        EXPECT_EQ(a == b, equal) << firstWidth.value_or(-1) << " and " << secondWidth.value_or(-1);
        // Equal items must have equal hashes; unequal ones may collide, so nothing is asked of
        // them here.
        if (equal) {
            EXPECT_EQ(a.hashValue(), b.hashValue());
        }
    }
}

TEST(CompositeComponentItem, HashesTheComponentWithTheWidthInWholePoints) {
    const auto component = make<Component>();
    const auto hash = [&](std::optional<CGFloat> width) {
        return CompositeComponentItem{component, width}.hashValue();
    };
    // The hash without a width serves as the base. XOR with it cancels the component's share and
    // leaves the width's: 2.5 gives 3 and -2.5 gives -3, so halves round away from zero, and 0.4
    // gives 0, which leaves the base unchanged.
    const long withoutWidth = hash(std::nullopt);
    EXPECT_EQ(hash(2.5) ^ withoutWidth, 3);
    EXPECT_EQ(hash(-2.5) ^ withoutWidth, -3);
    EXPECT_EQ(hash(0.4), withoutWidth);
    // The first component is still alive, so the new one is certain to be a distinct object.
    EXPECT_NE(CompositeComponentItem(make<Component>(), std::nullopt).hashValue(), withoutWidth);
}

TEST(CompositeComponentGroup, IsItsItemsInOrderAndHashesAsTheirCount) {
    const CompositeComponentItem a{make<Component>(), std::nullopt}, b{make<Component>(), 100};
    // The same two items in both orders: the groups differ, yet both hash to 2, so a lookup has to
    // rely on equality to tell them apart.
    const CompositeComponentGroup ab{{a, b}}, ba{{b, a}};
    EXPECT_NE(ab, ba);
    EXPECT_EQ(ab.hashValue(), 2);
    EXPECT_EQ(ba.hashValue(), 2);
    // The group takes over the tolerance of its items, so a width off by 1e-9 keeps two groups
    // equal.
    EXPECT_EQ(ab, (CompositeComponentGroup{{a, {b.component, 100 + 1e-9}}}));
    EXPECT_EQ(CompositeComponentGroup(), CompositeComponentGroup());
    EXPECT_EQ(CompositeComponentGroup().hashValue(), 0);
}

TEST(CompositeComponent, AViewControllerJoinsAsAChildAndLeavesItsParent) {
    const auto parent = make<UIViewController>();
    const auto component = make<Component>();
    // The component is driven through this interface and checked as a view controller, so both
    // views of the one object have to agree.
    CompositeCollectionComponent& asComponent = *component;

    asComponent.compositeComponentWillMoveToParentViewController(parent.get());
    asComponent.compositeComponentDidMoveToParentViewController(parent.get());
    EXPECT_EQ(component->parentViewController(), parent.get());
    EXPECT_THAT(parent->childViewControllers(), ElementsAre(component));

    // The will call only announces the departure and the parent link stays; the did call after it
    // takes the child out.
    asComponent.compositeComponentWillMoveToParentViewController(nullptr);
    EXPECT_EQ(component->parentViewController(), parent.get()) << "announced, not yet gone";
    asComponent.compositeComponentDidMoveToParentViewController(nullptr);
    EXPECT_EQ(component->parentViewController(), nullptr);
    EXPECT_TRUE(parent->childViewControllers().empty());
    // Four entries mean that each hook ran once per step, with no second notice from the
    // underlying containment.
    EXPECT_THAT(component->heard, ElementsAre("will move to parent", "did move to parent",
                                              "will move to none", "did move to none"));

    asComponent.compositeComponentDidMoveToParentViewController(nullptr);
    EXPECT_EQ(component->heard.size(), 4u) << "leaving without a parent changes nothing";
}

TEST(CompositeComponent, AViewControllerShowsItsViewAndItsEditing) {
    const auto component = make<Component>();
    CompositeCollectionComponent& asComponent = *component;
    // Has to come first, because asking for the content view loads the view.
    EXPECT_FALSE(component->isViewLoaded());
    EXPECT_EQ(asComponent.compositeComponentContentView(), component->view());
    EXPECT_FALSE(asComponent.compositeComponentEditing());
    asComponent.setCompositeComponentEditing(true, true);
    EXPECT_TRUE(component->isEditing());
    EXPECT_TRUE(asComponent.compositeComponentEditing());
}

TEST(CompositeComponent, KnowsItsCompositeControllerOnlyWhenThatIsItsParent) {
    const auto component = make<Component>();
    EXPECT_EQ(compositeCollectionViewController(*component), nullptr) << "no parent";

    const auto composite = make<CompositeCollectionViewController>();
    composite->addChildViewController(component);
    EXPECT_EQ(compositeCollectionViewController(*component), composite);
    // Taken out first, so that in the last check the navigation controller is the only parent.
    component->removeFromParentViewController();

    const auto navigation = make<UINavigationController>();
    navigation->addChildViewController(component);
    EXPECT_EQ(compositeCollectionViewController(*component), nullptr) << "a parent of another kind";
}

} // namespace
} // namespace corvel
