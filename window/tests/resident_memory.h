// The resident memory of this process, for the soak tests: read from /proc/self/status on Linux,
// unknown elsewhere.
#pragma once

#include <cstddef>
#include <optional>

std::optional<std::size_t> ResidentBytes();
