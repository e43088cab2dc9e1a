#include "SampleApp.h"

#include "CorvelUI/Utilities/Views/LayoutInsets.h"
#include "Platform/Foundation/Bundle.h"
#include "Platform/UI/Controllers/UINavigationController.h"

#include "LibraryViewController.h"

#include <cstdlib>

namespace example {

SampleApp::SampleApp() {
    Bundle::setMainBundle(make<Bundle>("corvelui-example", EXAMPLE_RESOURCES));

    // Nothing in the framework chooses the windows' side margins: the host does, before it makes one.
    sorvane_setWantsSorvaneLayoutInsets();
    library_ = make<LibraryViewController>();
    window_ = make<UIWindow>();
    window_->setRootViewController(make<UINavigationController>(library_));
    window_->makeKeyAndVisible();
}

ScratchSettings::ScratchSettings() {
    std::string name = (std::filesystem::temp_directory_path() / "corvelui-settings-XXXXXX").string();
    if (!mkdtemp(name.data()))
        fatalError("Cannot make a temporary folder");
    folder_ = name;
    setenv("XDG_CONFIG_HOME", name.c_str(), 1);
}

ScratchSettings::~ScratchSettings() {
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
}

} // namespace example
