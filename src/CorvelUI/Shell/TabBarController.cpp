#include "CorvelUI/Shell/TabBarController.h"

#include "CorvelUI/Corvel/MiniPlayer/MiniPlayerViewController.h"
#include "CorvelUI/Corvel/Player/CorvelDataProvider.h"
#include "CorvelUI/Corvel/Player/PlayerProtocol.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/TypeName.h"
#include "Platform/UI/Controllers/UINavigationController.h"
#include "Platform/UI/Views/UITimingCurveProvider.h"
#include "Platform/UI/Views/UIViewPropertyAnimator.h"

namespace corvel {
namespace {

struct Spring {
    CGFloat mass, stiffness, damping;
};

/// Showing is brisk and a little lively; hiding settles without a bounce.
constexpr Spring showingSpring{2, 300, 34};
constexpr Spring hidingSpring{3, 250, 100};

const std::vector<Ref<UIViewController>>* selectedStack(const UITabBarController& tabs) {
    const auto navigation = std::dynamic_pointer_cast<UINavigationController>(tabs.selectedViewController());
    return navigation && !navigation->viewControllers().empty() ? &navigation->viewControllers() : nullptr;
}

} // namespace

TabBarController::TabBarController(Ref<PlayerProtocol> player,
                                   Ref<ContextActionsProvider> contextActionsProvider,
                                   Ref<ChapterResultsControllerProtocol> chapterResultsController)
    : miniPlayerViewController_(make<MiniPlayerViewController>()) {
    // Before anything of the container exists, so that whatever it makes finds the host's objects.
    CorvelDataProvider::shared() = CorvelDataProvider(std::move(player), std::move(contextActionsProvider),
                                                      std::move(chapterResultsController));
}

void TabBarController::init() {
    SorvaneTabController::init();
    const UIViewController& self = *this;
    setRestorationIdentifier(unqualifiedTypeName(typeid(self)));
    CorvelDataProvider::current().setRootViewController(retained(this));
}

void TabBarController::viewDidLoad() {
    SorvaneTabController::viewDidLoad();
    setPaletteVisible(wantsMiniPlayer_);
    addChildViewController(miniPlayerViewController_);
    const Ref<UIView>& content = paletteView()->contentView();
    const Ref<UIView>& miniPlayer = miniPlayerViewController_->view();
    content->addSubview(miniPlayer);
    miniPlayer->setFrame(content->bounds());
    miniPlayer->setAutoresizingMask(UIViewAutoresizing::flexibleSize);
    miniPlayerViewController_->didMoveToParentViewController(this);
    Controllers palette = paletteViewControllers();
    palette.push_back(miniPlayerViewController_);
    setPaletteViewControllers(std::move(palette));
    view()->setBackgroundColor(UIColor::white());
}

void TabBarController::setWantsMiniPlayer(bool wants) {
    if (wants == wantsMiniPlayer_)
        return;
    wantsMiniPlayer_ = wants;
    // What is waiting to be laid out moves at once, not with the spring.
    UIView::performWithoutAnimation([&] { view()->layoutIfNeeded(); });
    if (miniPlayerAnimator_ && miniPlayerAnimator_->isRunning())
        miniPlayerAnimator_->stopAnimation(false);
    const Spring spring = wants ? showingSpring : hidingSpring;
    miniPlayerAnimator_ = make<UIViewPropertyAnimator>(
        0, make<UISpringTimingParameters>(spring.mass, spring.stiffness, spring.damping, CGVector{}));
    miniPlayerAnimator_->addAnimations([self = retained(this)] {
        self->setPaletteVisible(self->wantsMiniPlayer_);
        self->view()->layoutIfNeeded();
    });
    miniPlayerAnimator_->startAnimation();
}

void TabBarController::updateCorvelPresentation(const Ref<HVNPlayerResponse>&) {}

void TabBarController::encodeRestorableState(NSCoder& coder) {
    for (const Ref<UIViewController>& child : childViewControllers()) {
        if (child->restorationIdentifier())
            encodeObject(coder, *child, *child->restorationIdentifier());
    }
    SorvaneTabController::encodeRestorableState(coder);
}

Ref<UIViewController> selectedRootViewController(const UITabBarController& tabs) {
    const auto* stack = selectedStack(tabs);
    return stack ? stack->front() : nullptr;
}

Ref<UIViewController> selectedTopViewController(const UITabBarController& tabs) {
    const auto* stack = selectedStack(tabs);
    return stack ? stack->back() : nullptr;
}

} // namespace corvel
