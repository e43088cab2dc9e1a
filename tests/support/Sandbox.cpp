/*
 * Gives a test a temporary folder and points the XDG variables and the main bundle into it. The
 * path is kept in one shared variable that enterSandbox sets, so that call must come before
 * sandbox, writeFile or leaveSandbox.
 */
#include "support/Sandbox.h"

#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/Log.h"

#include <cstdlib>
#include <fstream>

namespace support {
namespace fs = std::filesystem;
namespace {

// Set while a test runs, so that the process of a death test shares its parent's sandbox.
constexpr const char* sandboxVariable = "CORVELUI_TEST_SANDBOX";

fs::path folder;

} // namespace

const fs::path& sandbox() {
    return folder;
}

fs::path writeFile(const fs::path& path, std::string_view contents) {
    // An absolute `path` replaces `folder` in this join instead of being appended to it.
    const fs::path file = folder / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
    return file;
}

void enterSandbox() {
    // mkdtemp overwrites the six X characters in place, so the name has to be a mutable string.
    std::string name = (fs::temp_directory_path() / "corvelui-test-XXXXXX").string();
    if (const char* inherited = std::getenv(sandboxVariable))
        name = inherited;
    else if (!mkdtemp(name.data()))
        platform::fatalError("Cannot make a temporary folder");
    folder = name;
    setenv(sandboxVariable, name.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", name.c_str(), 1);
    platform::Bundle::setMainBundle(platform::make<platform::Bundle>("test-host", folder / "Resources"));
}

void leaveSandbox() {
    // Cleared so that the next enterSandbox makes a new folder instead of taking up the deleted
    // one.
    unsetenv(sandboxVariable);
    fs::remove_all(folder);
}

} // namespace support
