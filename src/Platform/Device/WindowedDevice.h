#pragma once

#include "Platform/Device/Device.h"

#include <string_view>

struct SDL_Window;
union SDL_Event;

namespace platform {

class MouseFingers;

/// Runs the application in a desktop window, on real time, with the mouse for a finger.
class WindowedDevice : public Device {
public:
    /// What the mouse and the keys do, for a host's help text.
    static const std::string_view controlsHelp;

    /// None, with a log line, where there is no display.
    static std::unique_ptr<WindowedDevice> open(const std::string& title);
    ~WindowedDevice();

    /// Returns when the window is closed.
    void run();

private:
    explicit WindowedDevice(SDL_Window* window);

    void fitWindowToScreen();
    void waitForEvent(TimeInterval earliestFrame);
    void handle(const SDL_Event& event);
    void handleKey(int key);
    void present(const std::vector<CGRect>& damage);

    SDL_Window* const window_;
    const std::unique_ptr<MouseFingers> fingers_;
    /// The window's units for each point, and the screen that it was sized for.
    CGFloat zoom_ = 1;
    CGSize screenSize_;
    bool needsWholePresent_ = true;
    bool isClosed_ = false;
};

} // namespace platform
