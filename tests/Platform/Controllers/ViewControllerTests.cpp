/*
 * Drives view controllers on a simulated screen and checks the exact order of the calls they
 * receive. Logged overrides the lifecycle hooks to append lines to a shared vector, and the tests
 * drain it with heard() between steps, so that an expectation covers just what happened since the
 * last drain. Notebook stands apart: it holds a value and a child, to check state that travels
 * through an NSCoder. Ordinary did-appear calls wait for device.flush(), so where a test flushes
 * decides which lines it sees.
 */
#include "Platform/UI/Controllers/UINavigationController.h"

#include "support/Screen.h"

using namespace platform;
using namespace support;
using testing::ElementsAre;

namespace {

/// Writes what it hears to a shared log, each line beginning with its name.
class Logged : public UIViewController {
public:
    Logged(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}

    std::optional<CGSize> coordinatedSize;

    void willMoveToParentViewController(UIViewController* parent) override {
        note(std::string("will move to ") + (parent ? "parent" : "nothing"));
    }
    void didMoveToParentViewController(UIViewController* parent) override {
        note(std::string("did move to ") + (parent ? "parent" : "nothing"));
    }
    // Notes its own line before calling the base, which passes the change on to the children. That
    // order puts the parent's line ahead of the child's in the log.
    void viewWillTransitionToSize(CGSize size, UIViewControllerTransitionCoordinator& coordinator) override {
        note("will resize");
        // The callbacks read the width when they run, not when they are registered, so the logged
        // number shows which layout was in force at that moment. The cast to int keeps the text at
        // "812" instead of a long decimal.
        coordinator.animateAlongsideTransition(
            [this](auto*) { note("alongside, at " + std::to_string(int(view()->bounds().width()))); },
            [this](auto*) { note("after, at " + std::to_string(int(view()->bounds().width()))); });
        UIViewController::viewWillTransitionToSize(size, coordinator);
    }
    void willTransitionToTraitCollection(const UITraitCollection& traits,
                                         UIViewControllerTransitionCoordinator& coordinator) override {
        note(traits.verticalSizeClass == UIUserInterfaceSizeClass::compact ? "will be short"
                                                                           : "will be tall");
        UIViewController::willTransitionToTraitCollection(traits, coordinator);
    }

protected:
    void loadView() override {
        // Noted before the base creates the view, so the line marks the start of loading; "did
        // load" follows once the view exists.
        note("load view");
        UIViewController::loadView();
    }
    void viewDidLoad() override { note("did load"); }
    void viewWillAppear(bool animated) override { note(animated ? "will appear animated" : "will appear"); }
    void viewDidAppear(bool) override { note("did appear"); }
    void viewWillDisappear(bool) override { note("will disappear"); }
    void viewDidDisappear(bool) override { note("did disappear"); }
    // Ignores the old traits it is handed and reads the current ones, so the line tells what the
    // controller sees at the time of the call.
    void traitCollectionDidChange(const std::optional<UITraitCollection>&) override {
        note(traitCollection().verticalSizeClass == UIUserInterfaceSizeClass::compact ? "short" : "tall");
    }

private:
    void note(const std::string& line) { log_.push_back(name_ + ": " + line); }

    // A reference, not a copy: parent and child write to the same vector, which is what makes the
    // order between them visible.
    std::vector<std::string>& log_;
    const std::string name_;
};

// A base rather than a member of the fixture, because bases are built in the order listed and
// destroyed in reverse. Listed ahead of ScreenTest, the vector is still there when ScreenTest lets
// go of its controllers.
struct Log {
    std::vector<std::string> lines;
};

/// The log comes first, so that it outlives the controllers.
class ViewControllers : protected Log, public ScreenTest {
protected:
    Ref<Logged> makeLogged(std::string name) { return make<Logged>(lines, std::move(name)); }

    /// Makes `child` a child of `parent`, with its view in `parent`'s.
    static void embed(UIViewController& parent, const Ref<UIViewController>& child) {
        // The order matters. Adding the child sends "will move"; asking for its view loads it;
        // adding that view makes it appear if the parent is on screen; "did move" has to be sent
        // by hand at the end.
        parent.addChildViewController(child);
        parent.view()->addSubview(child->view());
        child->didMoveToParentViewController(&parent);
    }

    // Leaves the log empty, so the next call returns only newer lines.
    std::vector<std::string> heard() { return std::exchange(lines, {}); }
};

TEST_F(ViewControllers, TheViewLoadsOnceWhenFirstAskedFor) {
    const auto controller = makeLogged("c");
    // Neither of these two queries may load the view, which the empty log confirms.
    EXPECT_FALSE(controller->isViewLoaded());
    EXPECT_EQ(controller->viewIfLoaded(), nullptr);
    EXPECT_TRUE(heard().empty());
    const Ref<UIView> view = controller->view();
    EXPECT_EQ(controller->view(), view);
    EXPECT_EQ(UIViewController::viewControllerForView(*view), controller.get());
    // view() has been called twice by now, yet each load line is there once.
    EXPECT_THAT(heard(), ElementsAre("c: load view", "c: did load"));
}

TEST_F(ViewControllers, ChildrenHearOfEachMoveAndAppearWithTheirParent) {
    const auto parent = makeLogged("parent"), child = makeLogged("child");
    // Loaded and drained first, since embed() asks for the parent's view and its load lines would
    // otherwise mix with the child's.
    parent->loadViewIfNeeded();
    heard();
    embed(*parent, child);
    EXPECT_EQ(child->parentViewController(), parent.get());
    EXPECT_THAT(parent->childViewControllers(), ElementsAre(child));
    EXPECT_THAT(heard(), ElementsAre("child: will move to parent", "child: load view", "child: did load",
                                     "child: did move to parent"));

    // Traits come with the window.
    window->setRootViewController(parent);
    // Nothing has been flushed yet: the will-appear and trait calls come straight from setting the
    // root, while the did-appear calls wait for the flush below.
    EXPECT_THAT(heard(),
                ElementsAre("parent: will appear", "child: will appear", "parent: tall", "child: tall"));
    device.flush();
    EXPECT_THAT(heard(), ElementsAre("parent: did appear", "child: did appear"));

    // A child that joins a parent on screen appears at once, and leaves as it is told to.
    const auto late = makeLogged("late");
    embed(*parent, late);
    device.flush();
    EXPECT_THAT(heard(), ElementsAre("late: will move to parent", "late: load view", "late: did load",
                                     "late: will appear", "late: tall", "late: did move to parent",
                                     "late: did appear"));
    // Leaving mirrors joining. Here "will move" is sent by hand and
    // removeFromParentViewController() sends "did move"; on joining it is the other way round.
    // Taking the view out in between produces both disappearance lines, without a flush.
    late->willMoveToParentViewController(nullptr);
    late->view()->removeFromSuperview();
    late->removeFromParentViewController();
    EXPECT_THAT(heard(), ElementsAre("late: will move to nothing", "late: will disappear",
                                     "late: did disappear", "late: did move to nothing"));
    EXPECT_EQ(late->parentViewController(), nullptr);

    window->setRootViewController(rootController);
    EXPECT_THAT(heard(), ElementsAre("parent: will disappear", "child: will disappear",
                                     "parent: did disappear", "child: did disappear"));
}

TEST_F(ViewControllers, AContainerDecidesWhenItsChildrenAppear) {
    const auto child = makeLogged("child");
    rootController->addChildViewController(child);
    // Begun before the view is added, so the container owns this appearance: adding the view sends
    // no second "will appear", and the flush brings no "did appear" because the transition has not
    // been ended.
    child->beginAppearanceTransition(true, true);
    root->addSubview(child->view());
    child->didMoveToParentViewController(rootController.get());
    device.flush();
    EXPECT_THAT(heard(),
                ElementsAre("child: will move to parent", "child: load view", "child: did load",
                            "child: will appear animated", "child: tall", "child: did move to parent"));

    // Called off half-way: it disappears without ever having appeared.
    child->beginAppearanceTransition(false, true);
    child->endAppearanceTransition();
    EXPECT_THAT(heard(), ElementsAre("child: will disappear", "child: did disappear"));
    child->beginAppearanceTransition(true, false);
    child->endAppearanceTransition();
    EXPECT_THAT(heard(), ElementsAre("child: will appear", "child: did appear"));
}

TEST_F(ViewControllers, ASizeChangeIsCoordinatedAndTraitsFollow) {
    const auto parent = makeLogged("parent"), child = makeLogged("child");
    embed(*parent, child);
    window->setRootViewController(parent);
    device.flush();
    heard();

    // Turning the window on its side runs the whole sequence before the call returns: coming
    // traits, coming size, changed traits, then the coordinator's two callbacks. Within each stage
    // the parent is told before the child. The alongside callbacks already see the new width of
    // 812.
    window->transitionToFrame({0, 0, 812, 375});
    EXPECT_THAT(heard(), ElementsAre("parent: will be short", "child: will be short", "parent: will resize",
                                     "child: will resize", "parent: short", "child: short",
                                     "parent: alongside, at 812", "child: alongside, at 812",
                                     "parent: after, at 812", "child: after, at 812"));
    EXPECT_EQ(child->traitCollection().verticalSizeClass, UIUserInterfaceSizeClass::compact);

    // An override holds whatever the window says.
    UITraitCollection tall;
    tall.verticalSizeClass = UIUserInterfaceSizeClass::regular;
    child->setOverrideTraitCollection(tall);
    EXPECT_THAT(heard(), ElementsAre("child: tall"));
    // The child's vertical class is regular before and after this turn, so it gets no trait lines.
    // It still hears of the new size, which the override does not touch.
    window->transitionToFrame({0, 0, 375, 812});
    EXPECT_THAT(heard(), ElementsAre("parent: will be tall", "parent: will resize", "child: will resize",
                                     "parent: tall", "parent: alongside, at 375", "child: alongside, at 375",
                                     "parent: after, at 375", "child: after, at 375"));
}

/// Saves a note, and restores a child of its own.
struct Notebook : UIViewController {
    Notebook(std::string identifier, Ref<Notebook> child = nullptr) : child_(std::move(child)) {
        setRestorationIdentifier(std::move(identifier));
    }
    // Adds the child that the constructor stored; a null child leaves the notebook without
    // children.
    void init() override {
        UIViewController::init();
        if (child_)
            addChildViewController(child_);
    }
    void encodeRestorableState(NSCoder& coder) override {
        coder.encodeValue(note, "note");
        // The child is saved under its own identifier, which is dereferenced unchecked; the
        // constructor sets one on each notebook.
        if (child_)
            encodeObject(coder, *child_, *child_->restorationIdentifier());
    }
    void decodeRestorableState(const NSCoder& coder) override {
        // The base call restores the children. This override reads only its own note, yet the
        // inner notebook gets its 42 back.
        UIViewController::decodeRestorableState(coder);
        note = coder.decodeValue("note");
    }

    Value note;
    const Ref<Notebook> child_;
};

TEST_F(ViewControllers, StateComesBackThroughACoderChildByChild) {
    const auto saved = make<Notebook>("outer", make<Notebook>("inner"));
    saved->note = Value("outer note");
    saved->child_->note = Value(42);
    NSCoder coder;
    saved->encodeRestorableState(coder);

    const auto restored = make<Notebook>("outer", make<Notebook>("inner"));
    // Decoding uses a fresh coder built from the saved values, so nothing but those values links
    // the two trees.
    restored->decodeRestorableState(NSCoder(coder.values()));
    EXPECT_EQ(restored->note, Value("outer note"));
    EXPECT_EQ(restored->child_->note, Value(42));

    // A child saved under another name is left as it was.
    const auto renamed = make<Notebook>("outer", make<Notebook>("other"));
    renamed->decodeRestorableState(NSCoder(coder.values()));
    // The values hold a child named "inner" and this one is "other", so nothing matches and its
    // note keeps the default.
    EXPECT_EQ(renamed->child_->note, Value());
}

TEST_F(ViewControllers, ANavigationControllerShowsItsRootBelowTheBar) {
    const auto content = makeLogged("content");
    content->setTitle("Library");
    const auto navigation = make<UINavigationController>(content);
    window->setRootViewController(navigation);
    device.flush();
    EXPECT_EQ(content->navigationController(), navigation.get());
    EXPECT_THAT(navigation->viewControllers(), ElementsAre(content));
    const CGFloat barBottom = navigation->navigationBar().frame().maxY();
    EXPECT_EQ(barBottom, window->safeAreaInsets().top + navigation->navigationBar().contentHeight());
    // The content fills the whole window, beneath the bar too. The bar's height reaches it through
    // the top safe area inset instead of a smaller frame.
    EXPECT_EQ(content->view()->frame(), window->bounds());
    EXPECT_EQ(content->view()->safeAreaInsets().top, barBottom);
    // The title belongs to the content's own navigation item; the container's item stays empty.
    EXPECT_EQ(navigation->navigationItem().title(), "");
    EXPECT_EQ(content->navigationItem().title(), "Library");
    keepPicture("navigation");

    const auto grandchild = makeLogged("grandchild");
    embed(*content, grandchild);
    // The grandchild is not on the navigation stack itself: the lookup climbs through its parent,
    // the content.
    EXPECT_EQ(grandchild->navigationController(), navigation.get());
}

} // namespace
