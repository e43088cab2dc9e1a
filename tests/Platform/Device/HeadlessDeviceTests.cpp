#include "Platform/Foundation/Files.h"
#include "Platform/Foundation/Timer.h"

#include "support/Sandbox.h"
#include "support/Screen.h"

namespace platform {
namespace {

class Headless : public support::ScreenTest {};

TEST_F(Headless, TimeMovesOnlyWhenTheTestSaysSo) {
    int fired = 0;
    const Subscription timer = scheduleTimer(1, [&] { ++fired; });
    const TimeInterval start = Clock::now();
    device.flush();
    EXPECT_EQ(Clock::now(), start);
    device.advance(0.99);
    EXPECT_EQ(fired, 0);
    device.advance(0.02);
    EXPECT_EQ(fired, 1);
    EXPECT_NEAR(Clock::now() - start, 1.01, 1e-9);
}

TEST_F(Headless, EachStepAnswersWhatItRepaintedAndFramesSaveAsPNG) {
    device.flush();
    EXPECT_TRUE(device.step().empty()) << "nothing changed";
    const auto box = addBox({10, 20, 30, 40}, support::red);
    EXPECT_THAT(device.step(), testing::ElementsAre(CGRect(20, 40, 60, 80)));

    const auto path = support::sandbox() / "frame.png";
    ASSERT_TRUE(device.savePNG(path));
    const Ref<const CGImage> saved = CGImage::decodePNG(*readFile(path, 1 << 24));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->bounds(), device.frame()->bounds());
    EXPECT_EQ(saved->bounds().size, CGSize(750, 1624));
    EXPECT_THAT(saved->colorAt(40, 80), support::IsColor(support::red));
}

} // namespace
} // namespace platform
