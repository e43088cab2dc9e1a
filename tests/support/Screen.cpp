/*
 * Sets up a window with a white root view for each test, and supplies the tolerant matchers and
 * the pixel scan used to check what was drawn. The matchers and the scan share one measure of
 * colour difference.
 */
#include "support/Screen.h"

#include <cstdlib>

namespace support {
using namespace platform;
namespace {

// The largest gap in a single channel, not a sum: two colours that differ by 0.1 in red and 0.4 in
// alpha are 0.4 apart.
double difference(UIColor a, UIColor b) {
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue),
                     std::abs(a.alpha - b.alpha)});
}

MATCHER_P2(ColorNear, expected, tolerance, "is about " + testing::PrintToString(expected)) {
    return difference(arg, expected) <= tolerance;
}

// Compares origin and size, not edges, so the far edges may be off by up to twice the tolerance.
MATCHER_P2(RectNear, expected, tolerance, "is about " + testing::PrintToString(expected)) {
    return std::abs(arg.origin.x - expected.origin.x) <= tolerance &&
           std::abs(arg.origin.y - expected.origin.y) <= tolerance &&
           std::abs(arg.size.width - expected.size.width) <= tolerance &&
           std::abs(arg.size.height - expected.size.height) <= tolerance;
}

} // namespace

ScreenTest::ScreenTest(DeviceProfile profile) {
    DeviceProfile::setCurrent(std::move(profile));
    window = make<UIWindow>();
    rootController = make<UIViewController>();
    root = rootController->view();
    root->setBackgroundColor(UIColor::white());
    window->setRootViewController(rootController);
    window->makeKeyAndVisible();
}

Ref<UIView> ScreenTest::addBox(CGRect frame, UIColor color, UIView* parent) {
    const auto box = make<UIView>(frame);
    box->setBackgroundColor(color);
    (parent ? parent : root.get())->addSubview(box);
    return box;
}

void ScreenTest::keepPicture(const std::string& name) {
    if (const char* folder = std::getenv("CORVELUI_PICTURES")) {
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(device.savePNG(std::filesystem::path(folder) / (name + ".png")));
    }
}

testing::Matcher<UIColor> IsColor(UIColor expected, double tolerance) {
    return ColorNear(expected, tolerance);
}

testing::Matcher<CGRect> IsRect(CGRect expected, double tolerance) {
    return RectNear(expected, tolerance);
}

CGRect inkBounds(const CGImage& image, CGFloat scale, CGRect area, UIColor background) {
    // Converts points to pixels, rounds outwards to whole pixels and clips to the image, so
    // colorAt is asked only for pixels inside it. At scale 2, an area from 10 to 30 points covers
    // pixels 20 to 59.
    const CGRect pixels =
        CGAffineTransform::scale(scale, scale).apply(area).integral().intersection(image.bounds());
    CGRect ink;
    for (int y = static_cast<int>(pixels.minY()); y < pixels.maxY(); ++y) {
        for (int x = static_cast<int>(pixels.minX()); x < pixels.maxX(); ++x) {
            // Faint antialiasing does not count: a grey of 0.8 on white differs by only 0.2. At
            // scale 2, pixel (30, 41) adds a half-point square at (15, 20.5).
            if (difference(image.colorAt(x, y), background) > 0.3)
                ink = ink.united(CGRect(x / scale, y / scale, 1 / scale, 1 / scale));
        }
    }
    return ink;
}

} // namespace support
