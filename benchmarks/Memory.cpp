/*
 * Finds the peak memory of the sample app by running it in a second process. The figure starts
 * this same program with the probe option, main() there hands over to runPeakMemoryProbe(), and
 * the number that it prints comes back through a pipe.
 */
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Graphics/DeviceProfile.h"

#include "ExamplePlayer.h"
#include "Figures.h"
#include "Podcasts.h"
#include "SampleApp.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>

extern char** environ;

namespace benchmarks {
namespace {

using namespace platform;

/// The most memory that the process has held, from the kernel's own count.
double peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    // The line gives kilobytes after its six-character label; stod() skips the blanks and stops at
    // the unit, so 204800 kB gives 200.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    return NAN;
}

/// Starts this program again, in a process where nothing else has run, and reads the figure it prints.
double measureInFreshProcess() {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0)
        return NAN;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // What the child prints goes into the pipe.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    std::string self = "/proc/self/exe", option(peakMemoryProbeOption);
    // The list must end in a null pointer. The child sees two arguments, the count that main()
    // checks for.
    std::array<char*, 3> arguments{self.data(), option.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to close its own writing end before it reads, or the pipe would never report
    // its end and the loop below would wait for ever.
    close(pipe[1]);
    std::string output;
    std::array<char, 256> buffer{};
    // Read to the end before waiting for the child, so that a full pipe cannot block it.
    for (ssize_t count; (count = read(pipe[0], buffer.data(), buffer.size())) > 0;)
        output.append(buffer.data(), static_cast<size_t>(count));
    close(pipe[0]);
    int status = 0;
    // A failed start is tested first, as there is then no child to wait for.
    if (failed || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return NAN;
    return std::stod(output);
}

const Figure peakMemory("peak-memory-mb", measureInFreshProcess);

} // namespace

int runPeakMemoryProbe() {
    DeviceProfile profile = DeviceProfile::phone();
    profile.screenScale = 2;
    DeviceProfile::setCurrent(profile);
    const example::ScratchSettings settings;
    HeadlessDevice device;
    const example::SampleApp app;
    device.settle();
    app.player().playEpisode(example::podcasts().front().episodes.front());
    device.settle();
    app.showNowPlaying();
    device.settle();
    device.advance(5);
    // Printed in either case; if the card did not open, the exit code of 1 makes the parent
    // discard the number.
    fmt::print("{}\n", peakResidentMegabytes());
    return app.nowPlaying() ? 0 : 1;
}

} // namespace benchmarks
