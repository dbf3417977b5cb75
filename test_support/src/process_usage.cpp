#include "test_support/process_usage.h"

#include <ctime>
#include <fstream>
#include <limits>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// A line of /proc/self/status in kilobytes, such as "VmRSS:".
std::optional<std::size_t> statusBytes([[maybe_unused]] const std::string& wanted) {
#ifdef __linux__
    constexpr std::size_t BytesPerKilobyte = 1024;
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == wanted) {
            std::size_t kilobytes = 0;
            if (status >> kilobytes) {
                return kilobytes * BytesPerKilobyte;
            }
            return std::nullopt;
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
#endif
    return std::nullopt;
}

}  // namespace

std::optional<std::size_t> residentBytes() {
    return statusBytes("VmRSS:");
}

std::optional<std::size_t> peakResidentBytes() {
    return statusBytes("VmHWM:");
}

void resetPeakResidentBytes() {
#ifdef __linux__
    // Linux sets the peak back to the resident memory of the moment.
    std::ofstream("/proc/self/clear_refs") << "5";
#endif
}

double processorSeconds() {
#ifdef _WIN32
    // There std::clock counts the time since the start, not the processor's.
    FILETIME creation, exit, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user);
    const auto ticks = [](const FILETIME& time) {
        return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    constexpr double TicksPerSecond = 1e7;
    return static_cast<double>(ticks(kernel) + ticks(user)) / TicksPerSecond;
#else
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
#endif
}
