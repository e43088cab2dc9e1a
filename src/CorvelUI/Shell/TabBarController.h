#pragma once

#include "CorvelUI/ContextActions/ContextActionsProvider.h"
#include "CorvelUI/Corvel/CorvelViewController.h"
#include "CorvelUI/Corvel/MiniPlayer/MiniPlayerViewController.h"
#include "CorvelUI/Corvel/Player/ChapterResultsControllerProtocol.h"
#include "CorvelUI/Corvel/Player/PlayerProtocol.h"
#include "CorvelUI/Corvel/Player/TabContainer.h"
#include "CorvelUI/Shell/Presentation/_UIPalettePresentationInteraction.h"
#include "CorvelUI/Shell/SorvaneTabController.h"
#include "Platform/UI/Views/UIViewPropertyAnimator.h"

namespace corvel {

/// Where the host enters: its root tab container, made with the host's player and providers, with the mini
/// player in its palette. Making one hands the host's objects to every screen, replacing those of an earlier
/// one. A tap or an upward pan on the palette opens the now-playing screen as a card, made anew each time,
/// and the tab bar hides behind a picture of itself that slides away under the card. Main thread only.
class TabBarController : public SorvaneTabController,
                         public TabContainer,
                         public _UIPalettePresentationInteractionDelegate,
                         public _UIPalettePresentationTransitioning {
public:
    TabBarController(Ref<PlayerProtocol> player, Ref<ContextActionsProvider> contextActionsProvider,
                     Ref<ChapterResultsControllerProtocol> chapterResultsController);

    const Ref<MiniPlayerViewController>& miniPlayerViewController() const {
        return miniPlayerViewController_;
    }
    void setMiniPlayerViewController(Ref<MiniPlayerViewController> controller) {
        miniPlayerViewController_ = std::move(controller);
    }

    /// Springs the mini player in or out. It shows until the host says otherwise.
    bool wantsMiniPlayer() const { return wantsMiniPlayer_; }
    void setWantsMiniPlayer(bool wants);

    /// The spring of the latest show or hide, if there was one.
    const Ref<UIViewPropertyAnimator>& miniPlayerAnimator() const { return miniPlayerAnimator_; }

    Ref<CorvelViewController> corvelViewController() const override { return corvelViewController_.lock(); }
    void setCorvelViewController(const Ref<CorvelViewController>& controller) override {
        corvelViewController_ = controller;
    }

    /// The tab container has nothing to change for a response yet.
    void updateCorvelPresentation(const Ref<HVNPlayerResponse>& response) override;

    /// Every child with a restoration identifier is saved, the mini player as much as the tabs.
    void encodeRestorableState(NSCoder& coder) override;

    // MARK: The now-playing card

    /// Opens the card from the palette; there is one from when the view loads.
    const Ref<_UIPalettePresentationInteraction>& miniPlayerPaletteInteraction() const {
        return miniPlayerPaletteInteraction_;
    }
    void setMiniPlayerPaletteInteraction(Ref<_UIPalettePresentationInteraction> interaction) {
        miniPlayerPaletteInteraction_ = std::move(interaction);
    }

    /// Open and close the now-playing card in code, as the palette's tap and the card's pull do. Either loads
    /// the view first when it has not loaded yet.
    void presentCorvel(bool animated, Block completion = nullptr);
    void dismissCorvel(bool animated, Block completion = nullptr);

    UIViewController&
    presentingViewControllerForPalettePresentationInteraction(_UIPalettePresentationInteraction&) override;
    /// A new now-playing screen each time, as a card.
    Ref<UIViewController>
    presentedViewControllerForPalettePresentationInteraction(_UIPalettePresentationInteraction&) override;
    /// The mini player.
    std::vector<Ref<UIViewController>>
    coordinatedViewControllersForPalettePresentationInteraction(_UIPalettePresentationInteraction&) override;

    /// Under the band the tab bar gives way to a white picture of itself that slides down as the card rises
    /// and back up as it sinks; beside the column, the separator fades.
    void
    performAnimationsForTransitionContext(UIViewControllerContextTransitioning& context,
                                          const DonationItems& items,
                                          _UIPalettePresentationAnimationCoordinator& coordinator) override;

protected:
    void init() override;
    void viewDidLoad() override;

    bool _ignoreUnselectedTabsForStateRestoration() const override { return true; }

private:
    Ref<MiniPlayerViewController> miniPlayerViewController_;
    WeakRef<CorvelViewController> corvelViewController_;
    Ref<UIViewPropertyAnimator> miniPlayerAnimator_;
    Ref<_UIPalettePresentationInteraction> miniPlayerPaletteInteraction_;
    bool wantsMiniPlayer_ = true;
};

/// The first controller of the selected tab's navigation stack; none when the tab is not a stack.
Ref<UIViewController> selectedRootViewController(const UITabBarController& tabs);

/// The last controller of the selected tab's navigation stack; none when the tab is not a stack.
Ref<UIViewController> selectedTopViewController(const UITabBarController& tabs);

} // namespace corvel
