/*
 * Drives the application from an SDL window. Opening yields a device only where a real display
 * exists, and `run` then loops until the window is closed. Each turn sleeps until input, run loop
 * work or a frame is due, handles the queued events, runs the ready work, and then draws a frame
 * or repaints the last one. Window size, drawing and mouse coordinates share one zoom, so the
 * window must be fitted before events are converted. The run loop can cut the sleep short through
 * a wake handler that pushes an SDL event.
 */
#include "Platform/Device/WindowedDevice.h"

#include "Platform/Device/Private/MouseFingers.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Graphics/Private/Cairo.h"
#include "Platform/Layers/CADisplayLink.h"
#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Application/UIScreen.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cmath>

namespace platform {
namespace {

// Leaves room for the desktop's title bar and panels.
constexpr int desktopMargin = 72;
constexpr CGFloat pointsPerWheelNotch = 64;
constexpr TimeInterval longestWait = 3600;

// Call this only once SDL's video has started: before that the driver's name is null, which a
// string_view cannot be built from. The drivers listed here start without a window anyone can see,
// so a successful start alone does not prove that there is a display.
bool hasRealDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

void stepTextSize(int steps) {
    DeviceProfile::update([&](DeviceProfile& device) {
        // Categories are stepped as integers from 0 to the largest, so a further step at either
        // end changes nothing.
        const int largest = static_cast<int>(UIContentSizeCategory::accessibilityExtraExtraExtraLarge);
        device.contentSizeCategory = static_cast<UIContentSizeCategory>(
            std::clamp(static_cast<int>(device.contentSizeCategory) + steps, 0, largest));
    });
}

} // namespace

const std::string_view WindowedDevice::controlsHelp = R"(Mouse and keys:
  left button          a finger
  right button         a firm press
  Shift + left button  two fingers side by side
  Ctrl + left button   two fingers that pinch: drag right to spread them
  wheel                scroll; with Shift, sideways
  R                    turn the device
  + and -              larger and smaller text
  Q                    quit)";

std::unique_ptr<WindowedDevice> WindowedDevice::open(const std::string& title) {
    // Without a graphics card, the accelerated path is many times slower than plain copying.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Lets the click that brings the window to the front count as a touch as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL holds off the screensaver unless told otherwise.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool hasVideo = SDL_Init(SDL_INIT_VIDEO) == 0 && hasRealDisplay();
    // Stays hidden and tiny until `run` has sized it for the device's screen.
    SDL_Window* window = hasVideo ? SDL_CreateWindow(title.c_str(), 0, 0, 1, 1, SDL_WINDOW_HIDDEN) : nullptr;
    if (window)
        return std::unique_ptr<WindowedDevice>(new WindowedDevice(window));
    logError(hasVideo ? fmt::format("Cannot open a window: {}", SDL_GetError()) : "There is no display");
    SDL_Quit();
    return nullptr;
}

WindowedDevice::WindowedDevice(SDL_Window* window)
    : window_(window), fingers_(std::make_unique<MouseFingers>()) {
    // Only an event ends `SDL_WaitEventTimeout` early. `handle` has no case for this type, as its
    // arrival is all that matters.
    RunLoop::main().setWakeHandler([] {
        SDL_Event wake{.type = SDL_USEREVENT};
        SDL_PushEvent(&wake);
    });
}

WindowedDevice::~WindowedDevice() {
    // The handler goes first, so that the run loop pushes no events into an SDL that has shut
    // down.
    RunLoop::main().setWakeHandler(nullptr);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

void WindowedDevice::run() {
    // Sized before it is centred, because centring depends on the size, and both before it is
    // shown.
    fitWindowToScreen();
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowWindow(window_);
    UIApplication::shared().restoreStateOfLastLaunch();

    for (TimeInterval earliestFrame = 0; !isClosed_;) {
        waitForEvent(earliestFrame);
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
        RunLoop::main().runReadyWork();

        const TimeInterval now = Clock::now();
        // Asked after the events and the ready work, since either can make the application want a
        // frame.
        const std::optional<TimeInterval> wanted = UIApplication::shared().nextFrameTime();
        if (wanted && std::max(*wanted, earliestFrame) <= Clock::now()) {
            // Keeps the beat while frames are on time, and starts a new one after a pause.
            earliestFrame = (now - earliestFrame < frameInterval ? earliestFrame : now) + frameInterval;
            present(runFrame());
        } else if (needsWholePresent_) {
            // The application has nothing new, but the window has lost its pixels. The flag makes
            // `present` copy the whole last frame in spite of the empty damage.
            present({});
        }
    }
    UIApplication::shared().saveStateForNextLaunch();
}

void WindowedDevice::waitForEvent(TimeInterval earliestFrame) {
    TimeInterval until = RunLoop::main().nextWorkTime().value_or(Clock::now() + longestWait);
    // Uses the same bound as the test in `run`. Waking for `wanted` alone would spin the loop
    // until `earliestFrame`.
    if (const std::optional<TimeInterval> wanted = UIApplication::shared().nextFrameTime())
        until = std::min(until, std::max(*wanted, earliestFrame));
    // The cap keeps the milliseconds within an int. Rounding up avoids waking just short of the
    // deadline: 3.2 ms waits for 4. The null event leaves what arrived in the queue, for `run` to
    // poll.
    if (const TimeInterval wait = std::min(until - Clock::now(), longestWait); wait > 0)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(wait * 1000)));
}

void WindowedDevice::fitWindowToScreen() {
    const CGSize size = UIScreen::main().bounds().size;
    // Cheap enough for every `present`: only a change in the size of the application's screen,
    // such as a turn of the interface, gets past this line.
    if (std::exchange(screenSize_, size) == size)
        return;
    // These bounds hold if SDL cannot supply the real ones. A negative display index, which is
    // SDL's failure value, becomes display 0.
    SDL_Rect desktop{0, 0, 1366, 768};
    SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &desktop);
    const CGFloat fitting =
        std::min((desktop.w - desktopMargin) / size.width, (desktop.h - desktopMargin) / size.height);
    // The frame's own pixels, or exactly half of them, look best.
    const CGFloat scale = UIScreen::main().scale();
    // At scale 2, a screen of 400 by 800 points on a desktop of 1920 by 1080 fits at (1080 - 72) /
    // 800 = 1.26. That is below 2, so the zoom is clamped to 1, half of the frame's pixels. With
    // room for 2 or more it would be 2, and a small desktop shrinks it to 0.25 at the least.
    zoom_ = fitting >= scale ? scale : std::clamp(fitting, 0.25, 1.0);
    SDL_SetWindowSize(window_, static_cast<int>(std::round(size.width * zoom_)),
                      static_cast<int>(std::round(size.height * zoom_)));
    // A resized window has a new surface, which holds nothing of the last frame.
    needsWholePresent_ = true;
}

void WindowedDevice::handle(const SDL_Event& event) {
    // The inverse of the zoom used for drawing: at 0.5, a click at 100 is the point 200.
    const auto point = [this](int x, int y) { return CGPoint{x / zoom_, y / zoom_}; };
    const SDL_Keymod modifiers = SDL_GetModState();
    switch (event.type) {
    case SDL_QUIT:
        isClosed_ = true;
        break;
    case SDL_MOUSEBUTTONDOWN: {
        using enum MouseFingers::Grip;
        // The right button outranks the modifiers, and Ctrl outranks Shift. A second button
        // pressed during a grip is ignored by `press`.
        fingers_->press(point(event.button.x, event.button.y), event.button.button == SDL_BUTTON_RIGHT ? firm
                                                               : modifiers & KMOD_CTRL                 ? pinch
                                                               : modifiers & KMOD_SHIFT                ? pair
                                                                                        : single);
        break;
    }
    case SDL_MOUSEMOTION:
        fingers_->move(point(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        fingers_->lift();
        break;
    case SDL_MOUSEWHEEL: {
        // SDL counts a turn towards the user as negative, so one such notch becomes 64 points of
        // positive y.
        const CGPoint turn = CGPoint{event.wheel.preciseX, -event.wheel.preciseY} * pointsPerWheelNotch;
        UIApplication::shared().sendScrollWheel(fingers_->pointer(),
                                                modifiers & KMOD_SHIFT ? CGPoint{turn.y, turn.x} : turn);
        break;
    }
    case SDL_KEYDOWN:
        handleKey(event.key.keysym.sym);
        break;
    case SDL_WINDOWEVENT:
        // Set for every kind of window event, since several of them, such as exposure, call for
        // the pixels again.
        needsWholePresent_ = true;
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            UIApplication::shared().setApplicationState(UIApplicationState::background);
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                 event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            UIApplication::shared().setApplicationState(UIApplicationState::active);
        break;
    }
}

// The equals key counts as plus because SDL reports a key's unshifted symbol, which is = on
// layouts where + is its shifted one.
void WindowedDevice::handleKey(int key) {
    if (key == SDLK_q)
        isClosed_ = true;
    else if (key == SDLK_r)
        // Turns the device; the interface follows where the app lets it.
        UIDevice::current().setOrientation(UIDeviceOrientationIsLandscape(UIDevice::current().orientation())
                                               ? UIDeviceOrientation::portrait
                                               : UIDeviceOrientation::landscapeLeft);
    else if (key == SDLK_PLUS || key == SDLK_EQUALS || key == SDLK_KP_PLUS)
        stepTextSize(1);
    else if (key == SDLK_MINUS || key == SDLK_KP_MINUS)
        stepTextSize(-1);
}

void WindowedDevice::present(const std::vector<CGRect>& damage) {
    // May resize the window, which invalidates a surface fetched earlier and sets
    // `needsWholePresent_`, so it comes before both are used.
    fitWindowToScreen();
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    // Returns with the flag untouched, so a whole repaint that is due stays due.
    if (!surface || !frame())
        return;
    // Cairo writes its own 32-bit pixels straight into the surface, so the layouts must agree,
    // with red in bits 16 to 23.
    if (surface->format->BytesPerPixel != sizeof(CGImage::Pixel) || surface->format->Rmask != 0xff0000) {
        logError("The display does not show 24-bit colour");
        isClosed_ = true;
        return;
    }

    const CairoSurface target(
        cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface->pixels), CAIRO_FORMAT_ARGB32,
                                            surface->w, surface->h, surface->pitch));
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> cairo(cairo_create(target.get()), cairo_destroy);
    // Damage is in the frame's pixels; this converts them to the window's.
    const CGFloat factor = zoom_ / UIScreen::main().scale();
    const CGRect whole(0, 0, surface->w, surface->h);
    std::vector<SDL_Rect> rects;
    for (const CGRect& changed :
         std::exchange(needsWholePresent_, false) ? std::vector{frame()->bounds()} : damage) {
        // The margin of one pixel covers neighbours that scaling blends with the change. At a
        // factor of 0.5, a change from 11 to 20 grows to 10 to 21, scales to 5 to 10.5 and is
        // rounded out to 5 to 11.
        const CGRect rect = CGAffineTransform::scale(factor, factor)
                                .apply(changed.insetBy(-1, -1))
                                .integral()
                                .intersection(whole);
        appendRect(cairo.get(), rect);
        rects.push_back({static_cast<int>(rect.minX()), static_cast<int>(rect.minY()),
                         static_cast<int>(rect.width()), static_cast<int>(rect.height())});
    }
    // The rectangles are already in the path, in window pixels, so this scale affects only the
    // image.
    cairo_scale(cairo.get(), factor, factor);
    setImageSource(cairo.get(), *frame(), frame()->bounds());
    // Replaces the old pixels instead of blending the frame over them.
    cairo_set_operator(cairo.get(), CAIRO_OPERATOR_SOURCE);
    cairo_fill(cairo.get());
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

} // namespace platform
