// What this process uses, for the soak and odd-input tests: its resident memory, read from
// /proc/self/status on Linux and unknown elsewhere, with its peak, and the processor time it has
// taken.
#pragma once

#include <cstddef>
#include <optional>

std::optional<std::size_t> residentBytes();

// The most resident memory since the start or the last resetPeakResidentBytes (VmHWM); Linux only.
std::optional<std::size_t> peakResidentBytes();
void resetPeakResidentBytes();

// User and system time together, in seconds.
double processorSeconds();
