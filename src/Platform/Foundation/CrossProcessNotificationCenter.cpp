/*
 * Passes named notifications between one user's processes over Unix datagram sockets. A listening
 * process binds a socket named after its process ID in a private folder, and a poster sends the
 * name to every other socket it finds there. Names from this process and from others both go
 * through `deliver`, so observers hear them on the main run loop. Listening starts with the first
 * observer, and posting does not depend on it.
 */
#include "Platform/Foundation/CrossProcessNotificationCenter.h"

#include "Platform/Foundation/Files.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/NeverDestroyed.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/RunLoop.h"

#include <fmt/format.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <thread>

namespace platform {
namespace fs = std::filesystem;
namespace {

// The longest name that arrives whole, as `recv` cuts a longer datagram to the buffer.
constexpr size_t longestName = 1024;

NotificationCenter& localObservers() {
    static NeverDestroyed<NotificationCenter> center;
    return *center;
}

void deliver(std::string name) {
    RunLoop::main().post([name = std::move(name)] { localObservers().post(name); });
}

/// None unless the folder is the user's alone: whoever can enter it can post and listen.
std::optional<fs::path> socketFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const fs::path folder =
        fs::path(runtime && runtime[0] == '/' ? runtime : "/tmp") / fmt::format("notifications-{}", getuid());
    // The result is ignored because the folder may well exist already; the checks below decide.
    mkdir(folder.c_str(), 0700);
    // `lstat` does not follow links, so a link in the folder's place is refused. Mode 0700 passes,
    // while 0750 does not.
    struct stat status {};
    if (lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == getuid() &&
        (status.st_mode & 077) == 0)
        return folder;
    logError(fmt::format("{} is not a private folder: notifications stay in this process", folder.string()));
    return std::nullopt;
}

std::string ownSocketName() {
    return std::to_string(getpid());
}

/// A path too long for a socket gives an empty address, which the calls refuse.
sockaddr_un addressOf(const fs::path& path) {
    sockaddr_un address{};
    // The strict comparison leaves room for the final zero, which comes from the zeroed struct.
    if (path.native().size() < sizeof address.sun_path) {
        address.sun_family = AF_UNIX;
        path.native().copy(address.sun_path, sizeof address.sun_path);
    }
    return address;
}

void startListening() {
    const auto folder = socketFolder();
    if (!folder)
        return;
    const fs::path path = *folder / ownSocketName();
    const sockaddr_un address = addressOf(path);
    auto listener = std::make_unique<FileDescriptor>(socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    // An ended process with the same ID may have left its socket behind, and `bind` fails on a
    // path that exists.
    unlink(path.c_str());
    if (bind(listener->get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return logError(fmt::format("Cannot listen for notifications at {}", path.string()));

    // The thread owns the listener, which stays open until `recv` fails for a reason other than a
    // signal.
    std::thread([listener = std::move(listener)] {
        char name[longestName];
        while (true) {
            const ssize_t length = recv(listener->get(), name, sizeof name, 0);
            // For a datagram, a length of 0 is an empty message and not the end of a stream.
            if (length >= 0)
                deliver(std::string(name, static_cast<size_t>(length)));
            else if (errno != EINTR)
                return;
        }
    }).detach();
}

} // namespace

Subscription CrossProcessNotificationCenter::addObserver(std::string_view name, Block handler) {
    static std::once_flag listening;
    // Runs once even if listening fails; observers then still hear what this process posts.
    std::call_once(listening, startListening);
    return localObservers().addObserver(name, nullptr,
                                        [handler = std::move(handler)](const Notification&) { handler(); });
}

void CrossProcessNotificationCenter::post(std::string_view name) {
    deliver(std::string(name));
    const auto folder = socketFolder();
    if (!folder)
        return;

    // A burst can fill a listener's queue, so wait for it a little, but never long for a stopped process.
    const FileDescriptor sender(socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    // A listener with a full queue holds up the poster for about 50 ms, after which the send fails
    // and the loop goes on to the next.
    const timeval patience{.tv_sec = 0, .tv_usec = 50'000};
    setsockopt(sender.get(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);

    std::error_code error;
    for (fs::directory_iterator it(*folder, error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        // This process was served by `deliver` above, and a second copy would run its observers
        // twice.
        if (it->path().filename() == ownSocketName())
            continue;
        const sockaddr_un address = addressOf(it->path());
        const ssize_t sent = sendto(sender.get(), name.data(), name.size(), MSG_NOSIGNAL,
                                    reinterpret_cast<const sockaddr*>(&address), sizeof address);
        if (sent < 0 && errno == ECONNREFUSED)
            unlink(it->path().c_str()); // Its process has ended.
    }
}

} // namespace platform
