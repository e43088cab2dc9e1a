/*
 * Runs the tests with a listener that resets the process-wide state before each one, so that no
 * test depends on the order they run in.
 */
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Graphics/DeviceProfile.h"

#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace {

using namespace platform;

/// Gives every test the same world: a stopped clock, English, the phone, and user folders of its own.
class FreshWorld : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        constexpr Date noonOn15June2020{1592222400};
        Clock::stop(noonOn15June2020);
        Locale::setCurrent({"en_US"});
        DeviceProfile::setCurrent(DeviceProfile::phone());
        support::enterSandbox();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        // Work still queued runs here, while the test's sandbox exists, instead of during the next
        // test.
        RunLoop::main().runUntilIdle();
        support::leaveSandbox();
    }
};

} // namespace

int main(int argc, char** argv) {
    setenv("TZ", "UTC", 1);
    testing::InitGoogleMock(&argc, argv);
    // Each death test runs in a freshly started process, not just a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The listener list takes ownership.
    testing::UnitTest::GetInstance()->listeners().Append(new FreshWorld);
    return RUN_ALL_TESTS();
}
