/*
 * Builds an action sheet with one action per available route and presents it over the key window's
 * controllers. Each sheet travels with the routes and the active route it was built from, so that
 * a prewarmed one is reused only while both still match the routing controller. A pick goes to the
 * routing controller first, and its callback then leads to the delegate.
 */
#include "Platform/Media/Widgets/MPMediaControlsStandaloneViewController.h"

#include "Platform/Foundation/Bundle.h"
#include "Platform/Media/Playback/MPAVRoutingController.h"
#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Application/UIWindow.h"
#include "Platform/UI/Presentation/UIAlertController.h"

namespace platform {

MPMediaControlsStandaloneViewController::Prepared MPMediaControlsStandaloneViewController::prepare() {
    Prepared prepared{
        MPAVRoutingController::availableRoutes(), MPAVRoutingController::activeRoute(),
        make<UIAlertController>(std::nullopt, std::nullopt, UIAlertControllerStyle::actionSheet)};
    for (const Ref<MPAVRoute>& route : prepared.routes) {
        // The pick holds even when the picker has gone while its list was up.
        const auto action = make<UIAlertAction>(
            route->routeName(), UIAlertActionStyle::default_, [picker = weak(this), route](UIAlertAction&) {
                MPAVRoutingController::setActiveRoute(route, [picker, route] {
                    if (const auto self = picker.lock())
                        self->tellDelegate(route);
                });
            });
        action->_setChecked(route == prepared.active);
        prepared.sheet->addAction(action);
    }
    prepared.sheet->addAction(
        make<UIAlertAction>(Bundle::mainBundle()->localizedString("Cancel", "", "Localizable"),
                            UIAlertActionStyle::cancel, nullptr));
    // Loading the view here moves that cost into prewarming, when there is one.
    prepared.sheet->loadViewIfNeeded();
    return prepared;
}

void MPMediaControlsStandaloneViewController::startPrewarming() {
    prepared_ = prepare();
}

void MPMediaControlsStandaloneViewController::stopPrewarming() {
    prepared_.reset();
}

void MPMediaControlsStandaloneViewController::presentAnimated(bool animated, Block completion) {
    // Taken before the early return, so each call uses up the prepared list, even one that shows
    // nothing.
    std::optional<Prepared> prepared = std::exchange(prepared_, std::nullopt);
    UIWindow* const window = UIApplication::shared().keyWindow();
    // On this path `completion` is dropped without being run.
    if (shown_.lock() || !window || !window->rootViewController())
        return;
    // The lists are compared in order, so the same routes in another order also cause a rebuild.
    if (!prepared || prepared->routes != MPAVRoutingController::availableRoutes() ||
        prepared->active != MPAVRoutingController::activeRoute())
        prepared = prepare();

    UIViewController* presenter = window->rootViewController().get();
    while (presenter->presentedViewController())
        presenter = presenter->presentedViewController();
    // Held weakly, so that the check above lets a new list through once this sheet is gone.
    shown_ = prepared->sheet;
    presenter->presentViewController(prepared->sheet, animated, std::move(completion));
}

void MPMediaControlsStandaloneViewController::tellDelegate(const Ref<MPAVRoute>& route) {
    if (const auto delegate = delegate_.lock())
        delegate->mediaControlsViewControllerDidSelectRoute(*this, route);
}

} // namespace platform
