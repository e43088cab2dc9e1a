/*
 * Exercises stored settings against a real property list in the test sandbox. A test typically
 * writes through the shared defaults object, then reads the file itself, so that what is in memory
 * and what is on disk are checked apart. Child processes play the other writer, the writer that is
 * killed and the reader that has run out of descriptors. Files that are damaged, too large or
 * blocked show which writes are refused, which are kept in memory and what is logged.
 */
#include "Platform/Foundation/Files.h"
#include "Platform/Foundation/PropertyList.h"
#include "Platform/Foundation/UserDefaults.h"

#include "support/Concurrency.h"
#include "support/LogCapture.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// GoogleTest builds a new fixture for each test, so the log capture starts empty and covers only
// that test.
class Defaults : public testing::Test {
protected:
    const Ref<UserDefaults> defaults = UserDefaults::standardUserDefaults();
    const fs::path file = support::sandbox() / "config/test-host/defaults.plist";
    const support::LogCapture log;
};
using DefaultsThreads = Defaults;

// Lowers the soft limit alone and keeps the hard one that getrlimit reports, which needs no
// privilege. The limit lasts as long as the process, so call this in a child process.
void setLimit(int resource, rlim_t value) {
    rlimit limit{};
    getrlimit(resource, &limit);
    limit.rlim_cur = value;
    setrlimit(resource, &limit);
}

/// Whether a pointer into a value of this kind can be had, which would outlive a value about to go.
template <class V>
concept LendsAPointer = requires(V&& value) {
    // Forwarding keeps the value category: a plain type is tried as an rvalue and a const
    // reference as an lvalue, which is how the concept tells a temporary from a value that stays.
    std::forward<V>(value).template as<Value::Dictionary>();
};

TEST_F(Defaults, HandOutWhatTheyHoldOnlyFromAValueThatStays) {
    // A value read and looked into at once would leave a pointer into nothing: that does not compile.
    static_assert(!LendsAPointer<decltype(defaults->objectForKey("key"))>);
    static_assert(LendsAPointer<const Value&>);
    static_assert(std::is_same_v<decltype(defaults->objectForKey("key").storage()), Value::Storage>);

    defaults->setObject(Value::Dictionary{{"count", 3}}, "state");
    const Value state = defaults->objectForKey("state");
    ASSERT_TRUE(state.as<Value::Dictionary>());
    EXPECT_EQ(state.as<Value::Dictionary>()->at("count").int64Value(), 3);
}

TEST_F(Defaults, AreSharedBetweenProcessesWithoutLosingEitherSidesWrites) {
    defaults->setObject(1, "mine");
    defaults->setObject(1, "removed");
    support::inAnotherProcess([&] {
        defaults->setObject("hello", "theirs");
        defaults->removeObjectForKey("removed");
    });
    EXPECT_EQ(defaults->objectForKey("theirs"), Value("hello"));
    // This object last wrote while "removed" existed and "theirs" did not. Writing out its old
    // view would undo both of the child's changes, so the write has to start from what the file
    // holds now.
    defaults->setObject(2, "mine");
    EXPECT_EQ(readPropertyList(file), Value(Value::Dictionary{{"mine", 2}, {"theirs", "hello"}}));
}

TEST_F(Defaults, SuitesAreSeparateAndStayInTheConfigurationFolder) {
    UserDefaults::withSuiteName("other")->setObject(true, "key");
    EXPECT_EQ(UserDefaults::withSuiteName("other")->objectForKey("key"), Value(true));
    EXPECT_TRUE(defaults->objectForKey("key").isNothing());
    for (const char* name : {"", "..", "../escape", "/tmp"})
        EXPECT_EQ(UserDefaults::withSuiteName(name), nullptr) << name;
}

TEST_F(Defaults, WriterKilledPartWayLeavesTheOldFileWhole) {
    defaults->setObject("old", "key");
    // The text alone takes 5000 bytes and the markup comes on top, so even the largest limit below
    // cuts the write short.
    const Value large = std::string(5000, 'n');
    for (const rlim_t bytesWritten : {0, 1, 200, 4096, 5000}) {
        // The system kills a process that writes past its limit.
        const int signal = support::inAnotherProcess([&] {
            setLimit(RLIMIT_CORE, 0);
            setLimit(RLIMIT_FSIZE, bytesWritten);
            // With the signal ignored or handled, the write would merely fail and the child would
            // live on.
            std::signal(SIGXFSZ, SIG_DFL);
            defaults->setObject(large, "key");
        });
        EXPECT_EQ(signal, SIGXFSZ);
        EXPECT_EQ(readPropertyList(file), Value(Value::Dictionary{{"key", "old"}}));
    }
    // Whatever the killed writers left behind must not stand in the way of a later write.
    EXPECT_TRUE(defaults->setObject(large, "key"));
    EXPECT_EQ(readPropertyList(file), Value(Value::Dictionary{{"key", large}}));
}

TEST_F(Defaults, FileIsWholeAtEveryMomentOfAnotherProcessesWriting) {
    defaults->setObject(0, "count");
    const pid_t writer = fork();
    // Fork returns 0 only in the child, so the parent skips this loop. The child leaves it by a
    // failed write or by being killed, and so does not run on into the checks below.
    for (int count = 1; writer == 0; ++count) {
        if (!defaults->setObject(count, "count"))
            _exit(1);
    }
    const auto storedCount = [&] {
        const auto contents = readPropertyList(file);
        return contents ? contents->as<Value::Dictionary>()->at("count").int64Value() : std::nullopt;
    };
    // A failed read ends the loop as well, probably short of 20, and the checks below then report
    // it.
    for (auto count = storedCount(); count && *count < 20;)
        count = storedCount();
    kill(writer, SIGKILL);
    // Waits until the writer is really gone, so that nothing changes the file during the last
    // read.
    waitpid(writer, nullptr, 0);
    EXPECT_GE(defaults->objectForKey("count").int64Value(), 20);
    EXPECT_EQ(log.text(), "");
}

TEST_F(Defaults, CorruptFilesAreSetAsideAndNeverOverwritten) {
    std::string deep;
    for (int i = 0; i < 10'000; ++i)
        deep = "<array>" + deep + "</array>";
    deep = "<plist>" + deep + "</plist>";
    const std::pair<std::string, std::string> cases[] = {
        {"<plist><dict><key>key</key><true/>", ".corrupt"},
        {serializePropertyList(Value::Array{"not a dictionary"}), ".corrupt-2"},
        {"", ".corrupt-3"},
        {deep, ".corrupt-4"},
        {serializePropertyList(Value::Dictionary{{"key", std::string(propertyListSizeLimit, 'x')}}),
         ".corrupt-5"}};
    // The suffixes count up in the order in which files are set aside, so the order of the cases
    // matters. Each successful write leaves a sound file, which the next round replaces with a
    // damaged one.
    for (const auto& [contents, suffix] : cases) {
        support::writeFile(file, contents);
        EXPECT_TRUE(defaults->objectForKey("key").isNothing());
        EXPECT_TRUE(defaults->setObject(1, "key"));
    }
    for (const auto& [contents, suffix] : cases) {
        EXPECT_EQ(readFile(file.string() + suffix, contents.size()), contents);
        EXPECT_THAT(log.text(), HasSubstr("set aside as " + file.string() + suffix));
    }
}

TEST_F(Defaults, FileThatCannotBeOpenedJustNowIsNotTakenForCorrupt) {
    support::writeFile(file, serializePropertyList(Value::Dictionary{{"key", 1}}));
    support::inAnotherProcess([&] {
        // With no descriptor to be had, opening fails although the file is sound. Renaming needs
        // none, so a child that took this for corruption could still move the file away.
        setLimit(RLIMIT_NOFILE, 0);
        defaults->objectForKey("key");
    });
    EXPECT_EQ(defaults->objectForKey("key"), Value(1));
}

TEST_F(Defaults, HoldInMemoryUntilTheFileCanBeWritten) {
    const fs::path obstacle = support::writeFile("config", "a file where the folder should be");
    EXPECT_FALSE(defaults->setObject(1, "first"));
    EXPECT_EQ(defaults->objectForKey("first"), Value(1));
    EXPECT_THAT(log.text(), HasSubstr("could not be written"));

    fs::remove(obstacle);
    EXPECT_TRUE(defaults->setObject(2, "second"));
    // The second write also carries the value that the first could not store.
    EXPECT_EQ(readPropertyList(file), Value(Value::Dictionary{{"first", 1}, {"second", 2}}));
}

TEST_F(Defaults, ValueTooLargeToReadBackDoesNotHoldUpOtherSettings) {
    defaults->setObject("small", "key");
    EXPECT_FALSE(defaults->setObject(std::string(propertyListSizeLimit, 'x'), "key"));
    EXPECT_TRUE(defaults->setObject(1, "other"));
    EXPECT_EQ(readPropertyList(file), Value(Value::Dictionary{{"key", "small"}, {"other", 1}}));
}

TEST_F(DefaultsThreads, WritersLoseNothing) {
    const auto writeKeys = [](const std::string& prefix) {
        // The prefixes keep the keys of the threads apart, a0 to a9 and b0 to b9, so 20 entries
        // mean that no write replaced another's.
        for (int i = 0; i < 10; ++i)
            UserDefaults::standardUserDefaults()->setObject(i, prefix + std::to_string(i));
    };
    std::thread other(writeKeys, "a");
    writeKeys("b");
    other.join();
    EXPECT_EQ(readPropertyList(file)->as<Value::Dictionary>()->size(), 20u);
}

} // namespace
} // namespace platform
