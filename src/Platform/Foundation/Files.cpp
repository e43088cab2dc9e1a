#include "Platform/Foundation/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace platform {
namespace {

std::optional<std::filesystem::path> userDirectory(const char* variable, const char* folderInHome) {
    if (const char* path = std::getenv(variable); path && path[0] == '/')
        return path;
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return std::filesystem::path(home) / folderInHome;
    return std::nullopt;
}

/// Repeats a read or a write until all `size` bytes have passed.
template <class Transfer>
bool transferAll(size_t size, Transfer transfer) {
    for (size_t done = 0; done < size;) {
        const ssize_t count = transfer(done, size - done);
        if (count > 0)
            done += static_cast<size_t>(count);
        else if (count == 0 || errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

std::optional<std::filesystem::path> configurationDirectory() {
    return userDirectory("XDG_CONFIG_HOME", ".config");
}

std::optional<std::filesystem::path> cachesDirectory() {
    return userDirectory("XDG_CACHE_HOME", ".cache");
}

bool isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::optional<std::string> readFile(const std::filesystem::path& path, size_t sizeLimit) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (!file || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<size_t>(status.st_size) > sizeLimit)
        return std::nullopt;
    std::string contents(static_cast<size_t>(status.st_size), '\0');
    if (!transferAll(contents.size(),
                     [&](size_t at, size_t count) { return read(file.get(), &contents[at], count); }))
        return std::nullopt;
    return contents;
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    const std::string draft = path.string() + ".draft";
    const FileDescriptor file(
        open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!file)
        return false;
    if (transferAll(contents.size(),
                    [&](size_t at, size_t count) { return write(file.get(), &contents[at], count); }) &&
        fsync(file.get()) == 0 && rename(draft.c_str(), path.c_str()) == 0)
        return true;
    unlink(draft.c_str());
    return false;
}

FileDescriptor::~FileDescriptor() {
    if (descriptor_ >= 0)
        close(descriptor_);
}

} // namespace platform
