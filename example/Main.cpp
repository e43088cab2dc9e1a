/*
 * Reads the command line, builds a device profile from it and makes that profile the current one,
 * then runs the app in a window or takes the picture tour. The tour runs when a folder is given,
 * and also when no window can be opened. The exit code is 0 after a windowed run and otherwise
 * tells whether the tour succeeded.
 */
#include "Platform/Device/WindowedDevice.h"
#include "Platform/Graphics/DeviceProfile.h"

#include "SampleApp.h"
#include "Tour.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

using namespace platform;

namespace {

// The keys are both what `--device` accepts and what `main` looks up, so a device added here needs
// no other change.
const std::map<std::string, DeviceProfile (*)()> devices = {{"phone", DeviceProfile::phone},
                                                            {"small-phone", DeviceProfile::smallPhone},
                                                            {"tablet", DeviceProfile::tablet}};

/// By `UIContentSizeCategory`.
const std::vector<std::string> textSizes = {"extra-small",
                                            "small",
                                            "medium",
                                            "large",
                                            "extra-large",
                                            "extra-extra-large",
                                            "extra-extra-extra-large",
                                            "accessibility-medium",
                                            "accessibility-large",
                                            "accessibility-extra-large",
                                            "accessibility-extra-extra-large",
                                            "accessibility-extra-extra-extra-large"};

} // namespace

int main(int argc, char** argv) {
    std::string deviceName = "phone";
    std::string textSize = "large";
    bool isRightToLeft = false;
    std::string tourFolder;

    CLI::App options("A small podcast app that hosts CorvelUI.", "scripts/run");
    options.add_option("--device", deviceName, "The device to imitate")
        ->check(CLI::IsMember(devices))
        ->capture_default_str();
    options
        .add_option("--text-size", textSize, "The user's text size: " + CLI::detail::join(textSizes, ", "))
        ->check(CLI::IsMember(textSizes))
        ->option_text("CATEGORY");
    options.add_flag("--rtl", isRightToLeft, "Lay out right to left");
    options
        .add_option("--tour", tourFolder, "Walk through the app without a window and write pictures into DIR")
        ->option_text("DIR");
    options.footer(std::string(WindowedDevice::controlsHelp));
    // Returns from `main` here on bad input or `--help`, so below this line both names are known
    // to be in their lists.
    CLI11_PARSE(options, argc, argv);

    DeviceProfile profile = devices.at(deviceName)();
    // The position in `textSizes` is the category's number: "large" stands fourth and gives 3. The
    // list must therefore keep the order of the enum.
    profile.contentSizeCategory =
        static_cast<UIContentSizeCategory>(std::ranges::find(textSizes, textSize) - textSizes.begin());
    if (isRightToLeft)
        profile.layoutDirection = UIUserInterfaceLayoutDirection::rightToLeft;
    DeviceProfile::setCurrent(profile);

    if (tourFolder.empty()) {
        if (const auto device = WindowedDevice::open("CorvelUI")) {
            // Declared inside the block, so the app is destroyed before the device that it runs
            // on.
            const example::SampleApp app;
            device->run();
            return 0;
        }
        tourFolder = "tour";
        fmt::print("Taking the tour instead. Its pictures go into {}\n",
                   std::filesystem::absolute(tourFolder).string());
    }
    return example::takeTour(tourFolder) ? 0 : 1;
}
