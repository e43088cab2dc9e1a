#include "CorvelUI/Shell/TabBarController.h"

#include "CorvelUI/Corvel/CorvelViewController.h"
#include "CorvelUI/Corvel/MiniPlayer/MiniPlayerViewController.h"
#include "CorvelUI/Corvel/Player/CorvelDataProvider.h"
#include "CorvelUI/Corvel/Player/PlayerProtocol.h"
#include "CorvelUI/Shell/Presentation/_UICardStackPresentationController.h"
#include "CorvelUI/Utilities/Geometry/Rounding.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/TypeName.h"
#include "Platform/UI/Controllers/UINavigationController.h"
#include "Platform/UI/Controllers/UITabBar.h"
#include "Platform/UI/Controls/UIVisualEffectView.h"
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

    miniPlayerPaletteInteraction_ = make<_UIPalettePresentationInteraction>(
        WeakRef<_UIPalettePresentationInteractionDelegate>(retained(this)));
    miniPlayerPaletteInteraction_->attachTo(*content);
}

// MARK: The now-playing card

void TabBarController::presentCorvel(bool animated, Block completion) {
    // The interaction comes with the view.
    loadViewIfNeeded();
    miniPlayerPaletteInteraction_->presentAnimated(animated, std::move(completion));
}

void TabBarController::dismissCorvel(bool animated, Block completion) {
    loadViewIfNeeded();
    miniPlayerPaletteInteraction_->dismissAnimated(animated, std::move(completion));
}

UIViewController& TabBarController::presentingViewControllerForPalettePresentationInteraction(
    _UIPalettePresentationInteraction&) {
    return *this;
}

Ref<UIViewController> TabBarController::presentedViewControllerForPalettePresentationInteraction(
    _UIPalettePresentationInteraction&) {
    const auto screen = make<CorvelViewController>();
    screen->setModalPresentationStyle(_UIModalPresentationCardStack);
    return screen;
}

std::vector<Ref<UIViewController>>
TabBarController::coordinatedViewControllersForPalettePresentationInteraction(
    _UIPalettePresentationInteraction&) {
    return paletteViewControllers();
}

void TabBarController::performAnimationsForTransitionContext(
    UIViewControllerContextTransitioning& context, const DonationItems&,
    _UIPalettePresentationAnimationCoordinator& coordinator) {
    const bool dismissal = coordinator.isDismissal();
    const Ref<PaletteVisualEffectView>& palette = paletteView();
    if (palette->superview() != view().get()) {
        // The column sits inside the tab bar, which stays: only its separator goes while the card is up.
        coordinator.easingAnimator()->addAnimations(
            [separator = separator(), dismissal] { separator->setAlpha(dismissal ? 1 : 0); });
        return;
    }
    const Ref<UITabBar> bar = tabBar();
    const Ref<UIView> snapshot = bar->snapshotViewAfterScreenUpdates(false);
    if (!snapshot)
        return;
    bar->setHidden(true);
    palette->setHidden(true);
    const Ref<UIVisualEffect> effect = palette->effect();
    palette->setEffect(nullptr);

    const CGRect place = bar->convertRectToView(bar->bounds(), view().get());
    const CGRect below = place.offsetBy(0, place.height());
    const auto container = make<UIView>(dismissal ? below : place);
    container->setBackgroundColor(UIColor::white());
    const auto hairline =
        make<UIView>(CGRect(0, 0, container->bounds().width(), 1 / safeDisplayScale(traitCollection())));
    hairline->setBackgroundColor(UIColor::_barHairlineShadowColor());
    container->addSubview(snapshot);
    container->addSubview(hairline);
    context.containerView().addSubview(container);

    coordinator.easingAnimator()->addAnimations([container, snapshot, place, below, dismissal] {
        container->setFrame(dismissal ? place : below);
        snapshot->setAlpha(dismissal ? 1 : 0);
    });
    coordinator.addCompletion([bar, palette, effect, container](UIViewAnimatingPosition) {
        bar->setHidden(false);
        palette->setHidden(false);
        palette->setEffect(effect);
        // The white container goes with the picture, or it would cover the tab bar from then on.
        container->removeFromSuperview();
    });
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
