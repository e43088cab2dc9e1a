#pragma once

#include "CorvelUI/Utilities/Namespace.h"

#include <filesystem>
#include <optional>

namespace corvel {
class CorvelViewController;
class TabBarController;
class Window;
} // namespace corvel

namespace example {
using namespace corvel;

class BrowseViewController;
class ExampleChapters;
class ExampleContextActions;
class ExamplePlayer;
class LibraryViewController;

/// The sample host: a podcast library in the tab container, with the mini player over the tab bar, on the
/// screen of whichever device is running.
class SampleApp {
public:
    /// Its texts and images come from `resources`, the sample's own when none is given.
    explicit SampleApp(const std::optional<std::filesystem::path>& resources = std::nullopt);
    ~SampleApp();

    Window& window() const { return *window_; }
    TabBarController& tabs() const { return *tabs_; }
    LibraryViewController& library() const { return *library_; }
    BrowseViewController& browse() const { return *browse_; }
    ExamplePlayer& player() const { return *player_; }

    /// Opens the now-playing card over the tabs, as a tap on the mini player does.
    void showNowPlaying(bool animated = true) const;
    /// Closes it into the mini player, as a pull down does.
    void closeNowPlaying(bool animated = true) const;
    /// While it is shown.
    CorvelViewController* nowPlaying() const;

private:
    Ref<ExamplePlayer> player_;
    Ref<ExampleChapters> chapters_;
    Ref<ExampleContextActions> contextActions_;
    Ref<Window> window_;
    Ref<TabBarController> tabs_;
    Ref<LibraryViewController> library_;
    Ref<BrowseViewController> browse_;
};

/// Gives the process an empty settings folder, so that a scripted run neither depends on the user's settings
/// nor changes them. The folder is removed with this object.
class ScratchSettings {
public:
    ScratchSettings();
    ScratchSettings(const ScratchSettings&) = delete;
    ~ScratchSettings();

private:
    std::filesystem::path folder_;
};

} // namespace example
