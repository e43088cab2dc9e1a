/*
 * Puts the sample together: process-wide settings first, then the player and the helpers that use
 * it, then the tabs and their two screens, and last the window that shows them. The now-playing
 * methods pass through to the tab controller. `ScratchSettings` separately points the settings
 * folder at a temporary one for as long as it lives.
 */
#include "SampleApp.h"

#include "CorvelUI/Corvel/CorvelViewController.h"
#include "CorvelUI/Shell/TabBarController.h"
#include "CorvelUI/Shell/Window.h"
#include "CorvelUI/Utilities/Views/LayoutInsets.h"
#include "Platform/Foundation/Bundle.h"
#include "Platform/Media/Playback/MPAVRoute.h"
#include "Platform/Media/Playback/MPAVRoutingController.h"
#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Application/UIScreen.h"
#include "Platform/UI/Controllers/UINavigationController.h"
#include "Platform/UI/Controllers/UITabBarItem.h"

#include "BrowseViewController.h"
#include "ExamplePlayer.h"
#include "LibraryViewController.h"

#include <cstdlib>

namespace example {

SampleApp::SampleApp(const std::optional<std::filesystem::path>& resources) {
    // Comes before the tab images are looked up by name, since those are found in the main bundle.
    // Without a given folder, `EXAMPLE_RESOURCES` is used.
    Bundle::setMainBundle(make<Bundle>("corvelui-example", resources.value_or(EXAMPLE_RESOURCES)));

    // Nothing in the framework chooses the windows' side margins: the host does, before it makes one.
    sorvane_setWantsSorvaneLayoutInsets();
    // A speaker in another room to play on, beside the device itself.
    MPAVRoutingController::setRemoteRoutes({make<MPAVRoute>(MPAVRoute::Kind::speaker, "Kitchen")});

    // The sample's screens stand upright on a phone; only its video turns on its side there.
    UIApplication::shared().setSupportedInterfaceOrientations(UIDevice::current().userInterfaceIdiom() ==
                                                                      UIUserInterfaceIdiom::phone
                                                                  ? UIInterfaceOrientationMask::portrait
                                                                  : UIInterfaceOrientationMask::all);
    // Made first, because the chapters, the context actions, the tab controller and the library
    // are all handed this one player.
    player_ = make<ExamplePlayer>();
    chapters_ = std::make_shared<ExampleChapters>(*player_);
    contextActions_ = std::make_shared<ExampleContextActions>(player_);
    tabs_ = make<TabBarController>(player_, contextActions_, chapters_);

    library_ = make<LibraryViewController>(player_);
    const auto libraryTab = make<UINavigationController>(library_);
    libraryTab->setTabBarItem(make<UITabBarItem>("Library", UIImage::named("Tab-Library")));
    browse_ = make<BrowseViewController>();
    const auto browseTab = make<UINavigationController>(browse_);
    browseTab->setTabBarItem(make<UITabBarItem>("Browse", UIImage::named("Tab-Browse")));
    tabs_->setViewControllers({libraryTab, browseTab});

    window_ = make<Window>(UIScreen::main().bounds());
    window_->setRootViewController(tabs_);
    window_->makeKeyAndVisible();
}

SampleApp::~SampleApp() = default;

void SampleApp::showNowPlaying(bool animated) const {
    tabs_->presentCorvel(animated);
}

void SampleApp::closeNowPlaying(bool animated) const {
    tabs_->dismissCorvel(animated);
}

CorvelViewController* SampleApp::nowPlaying() const {
    // Null when nothing is presented, and also when what is presented is another kind of
    // controller.
    return dynamic_cast<CorvelViewController*>(tabs_->presentedViewController());
}

ScratchSettings::ScratchSettings() {
    std::string name = (std::filesystem::temp_directory_path() / "corvelui-settings-XXXXXX").string();
    // `mkdtemp` replaces the six X's within `name` itself, so the folder's real path can be read
    // only after this call.
    if (!mkdtemp(name.data()))
        fatalError("Cannot make a temporary folder");
    folder_ = name;
    // The 1 overwrites a value that is already set. Only code that reads the variable after this
    // point gets the temporary folder.
    setenv("XDG_CONFIG_HOME", name.c_str(), 1);
}

ScratchSettings::~ScratchSettings() {
    std::error_code error;
    // The overload with an error code does not throw on a failed removal, which matters in a
    // destructor.
    std::filesystem::remove_all(folder_, error);
}

} // namespace example
