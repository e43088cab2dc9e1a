#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Application/UIWindow.h"

#include <filesystem>

namespace example {
using namespace corvel;

class LibraryViewController;

/// The sample host: puts its window on the screen of whichever device is running.
class SampleApp {
public:
    SampleApp();

    UIWindow& window() const { return *window_; }
    LibraryViewController& library() const { return *library_; }

private:
    Ref<UIWindow> window_;
    Ref<LibraryViewController> library_;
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
