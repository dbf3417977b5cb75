// What a started program tells the benchmark's runner at its first frame, and how: one line of
// three numbers on a pipe the runner names in the environment.
#pragma once

#include <sys/resource.h>

#include <cstdio>

inline constexpr const char* FirstFrameReportFd = "FIRST_FRAME_REPORT_FD";
inline constexpr const char* FirstFrameStartedNs = "FIRST_FRAME_STARTED_NS";

struct FirstFrameFigures {
    long long wallNs = 0;
    long long cpuNs = 0;
    long peakKiB = 0;
};

inline long long cpuNs(const rusage& usage) {
    const auto ns = [](const timeval& t) {
        return static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_usec * 1000LL;
    };
    return ns(usage.ru_utime) + ns(usage.ru_stime);
}

inline void writeFigures(FILE* to, const FirstFrameFigures& figures) {
    std::fprintf(to, "%lld %lld %ld\n", figures.wallNs, figures.cpuNs, figures.peakKiB);
}

inline bool readFigures(FILE* from, FirstFrameFigures& figures) {
    return std::fscanf(from, "%lld %lld %ld", &figures.wallNs, &figures.cpuNs, &figures.peakKiB) ==
           3;
}
