/*
 * Walks the status listing key by key until it meets the resident size, then turns its kilobytes
 * into bytes.
 */
#include "resident_memory.h"

#include <QtGlobal>
#include <fstream>
#include <limits>
#include <string>

std::optional<std::size_t> ResidentBytes() {
#ifdef Q_OS_LINUX
    constexpr std::size_t BytesPerKilobyte = 1024;
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            std::size_t kilobytes = 0;
            if (status >> kilobytes) {
                return kilobytes * BytesPerKilobyte;
            }
            return std::nullopt;
        }
        // Drops the value, however many words it has, so that the next read meets a key.
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
#endif
    return std::nullopt;
}
