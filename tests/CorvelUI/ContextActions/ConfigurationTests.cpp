#include "CorvelUI/ContextActions/ContextActionsProvider.h"
#include "CorvelUI/ContextActions/CorvelContextActionConfiguration.h"
#include "CorvelUI/ContextActions/EpisodeIdentifierSet.h"
#include "Platform/Media/Model/MPModelPodcastEpisode.h"
#include "Platform/UI/Controls/UIBarButtonItem.h"

#include "support/Screen.h"

using namespace corvel;
using namespace support;

namespace {

using Position = PresentationSource::Position;

class PresentationSources : public ScreenTest {
protected:
    using ScreenTest::ScreenTest;

    const Ref<UIView> anchor = addBox({40, 100, 120, 60}, blue);
};

class PresentationSourcesOnATablet : public PresentationSources {
protected:
    PresentationSourcesOnATablet() : PresentationSources(DeviceProfile::tablet()) {}
};

TEST_F(PresentationSources, ACopyKeepsNoControllerAliveAndCarriesItsHandler) {
    auto presenter = make<UIViewController>();
    int handled = 0;
    const PresentationSource source(presenter, Position::viewFor(anchor),
                                    [&](UIViewController&) { ++handled; });
    const PresentationSource copy = source;
    EXPECT_EQ(copy.viewController.lock(), presenter);
    copy.configurationHandler(*presenter);
    EXPECT_EQ(handled, 1);

    presenter.reset();
    EXPECT_EQ(source.viewController.lock(), nullptr);
    EXPECT_EQ(copy.viewController.lock(), nullptr);
}

TEST_F(PresentationSources, APopoverPointsAtThePositionsViewOrItem) {
    const auto item = make<UIBarButtonItem>(UIBarButtonSystemItem::done);
    const PresentationSource atView(rootController, Position::view(anchor, {10, 10, 20, 20}));
    const PresentationSource atItem(rootController, Position::barButtonItem(item));
    const PresentationSource nowhere(rootController, std::nullopt);
    EXPECT_EQ(atView.popoverSource(), anchor);
    EXPECT_EQ(atItem.popoverSource(), item);
    EXPECT_EQ(nowhere.popoverSource(), nullptr);

    const auto& placed = std::get<Position::View>(atView.position()->anchor);
    EXPECT_EQ(placed.rect, CGRect(10, 10, 20, 20)) << "in the view's own coordinates";
    EXPECT_EQ(std::get<Position::View>(Position::viewFor(anchor).anchor).rect, CGRect(0, 0, 120, 60))
        << "a press on a plain view points at all of it";
}

TEST_F(PresentationSources, OnlyARegularKeyWindowWithAnAnchorPrefersAPopover) {
    EXPECT_FALSE(PresentationSource(rootController, Position::viewFor(anchor)).prefersPopover());
}

TEST_F(PresentationSourcesOnATablet, OnlyARegularKeyWindowWithAnAnchorPrefersAPopover) {
    ASSERT_EQ(window->traitCollection().horizontalSizeClass, UIUserInterfaceSizeClass::regular);
    EXPECT_TRUE(PresentationSource(rootController, Position::viewFor(anchor)).prefersPopover());
    EXPECT_FALSE(PresentationSource(rootController, std::nullopt).prefersPopover());

    window->setHidden(true);
    EXPECT_FALSE(PresentationSource(rootController, Position::viewFor(anchor)).prefersPopover())
        << "without a key window";
}

/// A host that tells what it was asked to do, and from where.
class Host : public ContextActionsProvider {
public:
    std::vector<Ref<ContextAction>> topContextActions() const override { return {}; }
    std::vector<Ref<ContextAction>> scrollableContextActions() const override { return {}; }
    void performContextAction(PerformableContextActions action,
                              const Ref<ContextActionsConfiguration>& configuration) override {
        performed.emplace_back(action, configuration);
    }

    std::vector<std::pair<PerformableContextActions, Ref<ContextActionsConfiguration>>> performed;
};

TEST_F(PresentationSources, EveryHolderOfAConfigurationSeesTheLatestSource) {
    const auto episode = make<MPModelPodcastEpisode>(MPModelContentItem::Basics{.title = "Tides"});
    const auto configuration = make<CorvelContextActionConfiguration>(episode);
    EXPECT_FALSE(configuration->hasPresentationSource());
    EXPECT_DEATH(configuration->presentationSource(), "no presentation source");

    Host host;
    host.performContextAction(PerformableContextActions::sleep, configuration);
    configuration->setPresentationSource({rootController, Position::viewFor(anchor)});
    const auto& [action, received] = host.performed.at(0);
    EXPECT_EQ(action, PerformableContextActions::sleep);
    EXPECT_EQ(received->presentationSource().popoverSource(), anchor);
    EXPECT_EQ(dynamic_cast<CorvelContextActionConfiguration&>(*received).modelObject(), episode);

    const auto later = make<UIView>();
    configuration->setPresentationSource({rootController, Position::viewFor(later)});
    EXPECT_EQ(received->presentationSource().popoverSource(), later);
}

TEST(ContextActionValues, CompareByWhatTheyHold) {
    EXPECT_EQ(static_cast<int>(PerformableContextActions::presentPodcast), 2);
    EXPECT_EQ((EpisodeIdentifierSet{"u", 7}), (EpisodeIdentifierSet{"u", 7}));
    EXPECT_NE((EpisodeIdentifierSet{"u", 7}), (EpisodeIdentifierSet{"u", std::nullopt}));
}

} // namespace
