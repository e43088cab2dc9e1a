#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The user's folders, as the environment names them (XDG) at the time of the call. None without a home.
std::optional<std::filesystem::path> configurationDirectory();
std::optional<std::filesystem::path> cachesDirectory();

/// Whether `name`, joined to a folder, names something directly inside it.
bool isPlainFileName(std::string_view name);

/// The contents of a regular file; none if it cannot be read or is longer than `sizeLimit`.
std::optional<std::string> readFile(const std::filesystem::path& path, size_t sizeLimit);

/// Replaces the file so that readers, and a crash at any moment, find either the old or the new one whole.
/// Writers of one path must exclude each other. Answers whether it was written.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view contents);

/// Owns an open file or socket.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }

private:
    const int descriptor_;
};

} // namespace platform
