/*
 * Tests how a context action's screens find the place they are presented from. A presentation
 * source joins a weakly held presenter with an optional anchor, and from these and the window
 * decides between a popover and the controller's own style. A configuration carries the source and
 * the model object to the host, and its holders see later changes. The same fixture runs as a
 * phone and as a tablet, since the window's width class affects the choice.
 */
#include "CorvelUI/ContextActions/ContextActionsProvider.h"
#include "CorvelUI/ContextActions/CorvelContextActionConfiguration.h"
#include "CorvelUI/ContextActions/EpisodeIdentifierSet.h"
#include "Platform/Media/Model/MPModelPodcastEpisode.h"
#include "Platform/UI/Collections/UICollectionView.h"
#include "Platform/UI/Collections/UICollectionViewTableLayout.h"
#include "Platform/UI/Controllers/UIViewController.h"
#include "Platform/UI/Controls/UIBarButtonItem.h"
#include "Platform/UI/Touches/UILongPressGestureRecognizer.h"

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
    // The handler counts through a reference, so a call made through the copy shows up in the
    // test's own counter.
    const PresentationSource copy = source;
    EXPECT_EQ(copy.viewController.lock(), presenter);
    copy.configurationHandler(*presenter);
    EXPECT_EQ(handled, 1);

    // This drops the last strong reference. Had the source or its copy held the presenter
    // strongly, the two locks below would still return it.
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
    // Without a position there is nothing to point at, and the source answers null instead of
    // falling back on the presenter's view.
    EXPECT_EQ(nowhere.popoverSource(), nullptr);

    const auto& placed = std::get<Position::View>(atView.position()->anchor);
    EXPECT_EQ(placed.rect, CGRect(10, 10, 20, 20)) << "in the view's own coordinates";
    EXPECT_EQ(std::get<Position::View>(Position::viewFor(anchor).anchor).rect, CGRect(0, 0, 120, 60))
        << "a press on a plain view points at all of it";
}

TEST_F(PresentationSources, OnlyARegularKeyWindowWithAnAnchorPrefersAPopover) {
    // An anchor and a shown window are both there, so on the phone it is the compact width that
    // rules a popover out.
    EXPECT_FALSE(PresentationSource(rootController, Position::viewFor(anchor)).prefersPopover());
}

TEST_F(PresentationSourcesOnATablet, OnlyARegularKeyWindowWithAnAnchorPrefersAPopover) {
    ASSERT_EQ(window->traitCollection().horizontalSizeClass, UIUserInterfaceSizeClass::regular);
    EXPECT_TRUE(PresentationSource(rootController, Position::viewFor(anchor)).prefersPopover());
    EXPECT_FALSE(PresentationSource(rootController, std::nullopt).prefersPopover());

    // Width and anchor still speak for a popover. Hiding the window removes the key window, and
    // that alone turns the answer around.
    window->setHidden(true);
    EXPECT_FALSE(PresentationSource(rootController, Position::viewFor(anchor)).prefersPopover())
        << "without a key window";
}

/// A sheet that would rather decide itself whether it may be dismissed.
class DecidingSheet : public UIViewController, public UIAdaptivePresentationControllerDelegate {};

TEST_F(PresentationSourcesOnATablet, PresentsAPopoverAtThePositionWithThePermittedArrows) {
    const auto sheet = make<DecidingSheet>();
    sheet->setPreferredContentSize({200, 150});
    bool presented = false;
    // The rectangle is in the anchor's coordinates and must reach the popover unchanged, since
    // sourceRect is read relative to sourceView.
    PresentationSource(rootController, Position::view(anchor, {10, 10, 20, 20}))
        .present(sheet, true, UIPopoverArrowDirection::down, true, [&] { presented = true; });
    EXPECT_EQ(sheet->modalPresentationStyle(), UIModalPresentationStyle::popover);
    auto& popover = dynamic_cast<UIPopoverPresentationController&>(*sheet->presentationController());
    EXPECT_EQ(popover.sourceView.lock(), anchor);
    EXPECT_EQ(popover.sourceRect, CGRect(10, 10, 20, 20));
    // The sheet becomes the delegate because it implements the delegate interface. The cast yields
    // the address of that base within the sheet, so that two pointers of one type are compared.
    EXPECT_EQ(popover.delegate.lock().get(),
              static_cast<UIAdaptivePresentationControllerDelegate*>(sheet.get()));
    device.settle();
    keepPicture("context-popover");
    EXPECT_TRUE(presented);
    // Room enough below, but only an arrow pointing down is allowed: the bubble stands above the anchor, in
    // what room there is.
    EXPECT_EQ(popover.arrowDirection(), UIPopoverArrowDirection::down);
    const CGRect bubble = popover.presentedView()->frame();
    // The anchor starts at 100 and the rectangle 10 below that, so the bubble ends at 110. Its
    // preferred height of 150 does not fit above, so the top stops at the margin and the bubble is
    // shortened.
    EXPECT_DOUBLE_EQ(bubble.maxY(), anchor->frame().minY() + 10);
    EXPECT_DOUBLE_EQ(bubble.minY(), UIPopoverPresentationController::margin);
}

TEST_F(PresentationSourcesOnATablet, APopoverAtABarButtonItemPointsAtTheItem) {
    const auto sheet = make<UIViewController>();
    const auto item = make<UIBarButtonItem>(UIBarButtonSystemItem::done);
    PresentationSource(rootController, Position::barButtonItem(item)).present(sheet);
    auto& popover = dynamic_cast<UIPopoverPresentationController&>(*sheet->presentationController());
    EXPECT_EQ(popover.barButtonItem, item);
    // An item and a view are alternative anchors, so setting the item leaves the source view
    // empty.
    EXPECT_FALSE(popover.sourceView.lock());
    EXPECT_FALSE(popover.delegate.lock()) << "a controller that does not decide is left alone";
    device.settle();
}

TEST_F(PresentationSources, ACompactWindowPresentsInTheControllersOwnStyle) {
    const auto sheet = make<UIViewController>();
    PresentationSource(rootController, Position::viewFor(anchor)).present(sheet);
    // Without a popover the source leaves the style alone, and the sheet keeps the full-screen one
    // it had.
    EXPECT_EQ(sheet->modalPresentationStyle(), UIModalPresentationStyle::fullScreen);
    EXPECT_FALSE(dynamic_cast<UIPopoverPresentationController*>(sheet->presentationController()));
    device.settle();
    EXPECT_EQ(rootController->presentedViewController(), sheet.get());

    // A controller that is a popover of its own accord is still pointed at the position.
    const auto own = make<UIViewController>();
    // The style is chosen by the controller here, not by the source, and the compact window does
    // not change it. The source still has to fill in the anchor, or the popover would have nothing
    // to point at.
    own->setModalPresentationStyle(UIModalPresentationStyle::popover);
    PresentationSource(sheet, Position::viewFor(anchor)).present(own, false);
    EXPECT_EQ(
        dynamic_cast<UIPopoverPresentationController&>(*own->presentationController()).sourceView.lock(),
        anchor);
    device.settle();
}

TEST_F(PresentationSources, AGonePresenterShowsNothingAndNeverCompletes) {
    auto presenter = make<UIViewController>();
    const PresentationSource source(presenter, Position::viewFor(anchor));
    presenter.reset();
    const auto sheet = make<UIViewController>();
    bool completed = false;
    // Waiting on this completion would never end once the presenter has gone, so a caller must not
    // rely on it for cleaning up.
    source.present(sheet, true, UIPopoverArrowDirection::any, true, [&] { completed = true; });
    device.settle();
    EXPECT_FALSE(sheet->presentationController());
    EXPECT_FALSE(completed);
}

/// Three plain rows, each a cell that asks where a long press on it points.
class PressedRows : public Object, public UICollectionViewDataSource {
public:
    long numberOfItemsInSection(UICollectionView&, long) override { return 3; }
    Ref<UICollectionViewCell> cellForItemAtIndexPath(UICollectionView& view, const IndexPath& path) override {
        const auto cell = view.dequeueReusableCellWithReuseIdentifier("Row", path);
        // Cells are reused, so the recognizer is added only to a cell that has none. Otherwise one
        // press would be reported several times.
        if (cell->gestureRecognizers().empty()) {
            const auto press = make<UILongPressGestureRecognizer>();
            // The cell owns the recognizer, which owns this closure, so a strong reference to the
            // cell would keep all three alive. The data source is captured as a plain pointer and
            // must outlive any press.
            press
                ->addTarget([this, cell = weak(cell.get())](UIGestureRecognizer& recognizer) {
                    // The position is worked out as the press begins, while the finger is still
                    // down. After it lifts, the same call gives the cell's whole bounds.
                    if (recognizer.state() == UIGestureRecognizerState::began)
                        pressed = Position::viewFor(cell.lock());
                })
                .detach();
            cell->addGestureRecognizer(press);
        }
        return cell;
    }

    std::optional<Position> pressed;
};

TEST_F(PresentationSources, ALongPressOnACollectionCellPointsAtTheFingerAndAnyOtherViewAtItsBounds) {
    const auto rows = make<PressedRows>();
    const auto list = make<UICollectionView>(CGRect{0, 200, 375, 300}, make<UICollectionViewTableLayout>());
    list->setContentInsetAdjustmentBehavior(UIScrollView::ContentInsetAdjustmentBehavior::never);
    list->registerCell<UICollectionViewCell>("Row");
    list->setDataSource(rows);
    root->addSubview(list);
    device.flush();
    const Ref<UICollectionViewCell> cell = list->cellForItemAtIndexPath(IndexPath::forItem(1, 0));
    ASSERT_TRUE(cell);

    // Converting to no view gives window coordinates, which is where the device places its
    // touches.
    device.longPress(cell->convertPointToView({100, 30}, nullptr), 0.8);
    ASSERT_TRUE(rows->pressed);
    const auto& atFinger = std::get<Position::View>(rows->pressed->anchor);
    EXPECT_EQ(atFinger.view, cell);
    // A square of 40 around the finger: the press at (100, 30) gives 80 to 120 across and 10 to 50
    // down.
    EXPECT_THAT(atFinger.rect, IsRect({80, 10, 40, 40}));

    EXPECT_EQ(std::get<Position::View>(Position::viewFor(cell).anchor).rect, cell->bounds())
        << "once the finger has lifted";
    EXPECT_EQ(std::get<Position::View>(Position::viewFor(anchor).anchor).rect, anchor->bounds());
    // This cell was never handed out by a collection view, so there is no press to ask about and
    // the bounds are used.
    const auto waiting = make<UICollectionViewCell>(CGRect{0, 0, 200, 50});
    EXPECT_EQ(std::get<Position::View>(Position::viewFor(waiting).anchor).rect, waiting->bounds())
        << "a cell that no collection view shows";
}

/// A host that tells what it was asked to do, and from where.
class Host : public ContextActionsProvider {
public:
    std::vector<Ref<ContextAction>> topContextActions() const override { return {}; }
    std::vector<Ref<ContextAction>> scrollableContextActions() const override { return {}; }
    void performContextAction(PerformableContextActions action,
                              const Ref<ContextActionsConfiguration>& configuration) override {
        // Keeps the reference it was given and not a snapshot, which lets the test look at the
        // same configuration after it has been changed.
        performed.emplace_back(action, configuration);
    }

    std::vector<std::pair<PerformableContextActions, Ref<ContextActionsConfiguration>>> performed;
};

TEST_F(PresentationSources, EveryHolderOfAConfigurationSeesTheLatestSource) {
    const auto episode = make<MPModelPodcastEpisode>(MPModelContentItem::Basics{.title = "Tides"});
    const auto configuration = make<CorvelContextActionConfiguration>(episode);
    EXPECT_FALSE(configuration->hasPresentationSource());
    // Reading a source that was never set ends the process with this message, so callers ask
    // hasPresentationSource first. The death test runs the call in a child process, and the
    // configuration here stays as it was.
    EXPECT_DEATH(configuration->presentationSource(), "no presentation source");

    Host host;
    // The action is handed over before any source is set. What the host reads afterwards must
    // therefore come from the shared configuration.
    host.performContextAction(PerformableContextActions::sleep, configuration);
    configuration->setPresentationSource({rootController, Position::viewFor(anchor)});
    const auto& [action, received] = host.performed.at(0);
    EXPECT_EQ(action, PerformableContextActions::sleep);
    EXPECT_EQ(received->presentationSource().popoverSource(), anchor);
    EXPECT_EQ(dynamic_cast<CorvelContextActionConfiguration&>(*received).modelObject(), episode);

    const auto later = make<UIView>();
    // The host is not called again, yet the reference it received earlier must give the new view.
    configuration->setPresentationSource({rootController, Position::viewFor(later)});
    EXPECT_EQ(received->presentationSource().popoverSource(), later);
    const auto next = make<MPModelPodcastEpisode>(MPModelContentItem::Basics{.title = "Shoals"});
    configuration->setModelObject(next);
    EXPECT_EQ(dynamic_cast<CorvelContextActionConfiguration&>(*received).modelObject(), next);
}

/// Whether the host could change one field of an identifier set that it holds.
template <class Set>
constexpr bool uuidIsWritable = requires(Set set) {
    set.uuid = std::optional<std::string>();
};
// The check has to be a template: an assignment that does not compile then makes the result false,
// where with a concrete type it would be an error in the program.
template <class Set>
constexpr bool storeTrackIdIsWritable = requires(Set set) {
    set.storeTrackId = std::optional<std::int64_t>();
};

TEST(ContextActionValues, CompareByWhatTheyHoldAndKeepItFromTheHost) {
    // The numeric value is fixed here, so putting another action in front of this one in the
    // enumeration would fail the test.
    EXPECT_EQ(static_cast<int>(PerformableContextActions::presentPodcast), 2);
    EXPECT_EQ((EpisodeIdentifierSet{"u", 7}), (EpisodeIdentifierSet{"u", 7}));
    // A missing track id is a value of its own and does not act as a wildcard, even where the uuid
    // agrees.
    EXPECT_NE((EpisodeIdentifierSet{"u", 7}), (EpisodeIdentifierSet{"u", std::nullopt}));
    EXPECT_FALSE(uuidIsWritable<EpisodeIdentifierSet>);
    EXPECT_FALSE(storeTrackIdIsWritable<EpisodeIdentifierSet>);
}

} // namespace
