/*
 * Checks that capability queries read the device profile and that some of them hold on to their
 * first answer. The tests write answers into the shared DeviceProfile and then call the query, so
 * the order of writes and calls is what counts. A kept answer lasts as long as the process, and
 * later writes cannot undo it.
 */
#include "CorvelUI/Utilities/Other/SorvaneCapabilities.h"
#include "Platform/Media/Support/GWProfileConnection.h"
#include "Platform/UI/Application/UIScreen.h"

#include <gtest/gtest.h>

#include <future>

namespace corvel {
namespace {

void answer(const std::string& question, const Value& value) {
    DeviceProfile::update([&](DeviceProfile& profile) { profile.capabilities[question] = value; });
}

TEST(Capabilities, KeepTheirFirstAnswers) {
    const std::pair<const char*, bool (*)()> cases[] = {
        {"cellular-data", SorvaneCapabilities::hasCellularDataCapability},
        {"wapi", SorvaneCapabilities::hasWAPICapability},
        {"ostrel-internal-install", SorvaneCapabilities::isInternalInstall},
        {"watch-companion", SorvaneCapabilities::hasWatchCompanionCapability}};
    for (const auto& [question, capability] : cases) {
        answer(question, true);
        EXPECT_TRUE(capability()) << question;
        answer(question, false);
        EXPECT_TRUE(capability()) << question;
    }
}

TEST(Capabilities, DiskUsageIsAskedAfreshAndRestrictionsCanBeLifted) {
    // Asked before any answer exists; a query that kept this nothing would miss the 12 below.
    EXPECT_TRUE(SorvaneCapabilities::diskUsage().isNothing());
    answer("DiskUsage", 12);
    EXPECT_EQ(SorvaneCapabilities::diskUsage(), Value(12));

    const auto& connection = GWProfileConnection::sharedConnection();
    EXPECT_FALSE(connection.boolValue(GWFeatureExplicitContentAllowed));
    SorvaneCapabilities::setRestrictedContentAllowed();
    EXPECT_TRUE(connection.boolValue(GWFeatureExplicitContentAllowed));
}

TEST(ScreenSizeClass, IsZeroOutsideTheTable) {
    // The first answer is kept, so each needs a process of its own.
    for (const auto& [screenClass, sizeClass] : {std::pair(-2, 0), {1, 1}, {15, 3}, {16, 0}}) {
        answer("main-screen-class", screenClass);
        // The child process hands the size class back as its exit code, so the parent never asks
        // and keeps nothing from one case to the next.
        EXPECT_EXIT(_exit(_sorvane_sizeClass(UIScreen::main())), testing::ExitedWithCode(sizeClass), "");
    }
}

TEST(ScreenSizeClassThreads, IsAskedUntilThereIsAnAnswer) {
    const auto sizeClass = [] { return _sorvane_sizeClass(UIScreen::main()); };
    // -1 gives 0 but is not kept, so the next call asks again and gets 9 for 12. After that,
    // storing 15, which gives 3 in a fresh process, changes nothing.
    answer("main-screen-class", -1);
    EXPECT_EQ(sizeClass(), 0);
    answer("main-screen-class", 12);
    auto elsewhere = std::async(std::launch::async, sizeClass);
    EXPECT_EQ(sizeClass(), 9);
    EXPECT_EQ(elsewhere.get(), 9);
    answer("main-screen-class", 15);
    EXPECT_EQ(sizeClass(), 9);
}

} // namespace
} // namespace corvel
