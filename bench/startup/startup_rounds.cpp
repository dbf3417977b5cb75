// Times programs from their start to their first painted frame, and to their end, run in turns:
// a few warm-up rounds, then rounds in which every program runs once, in an order shuffled anew
// each round. Each round gives the first program's ratio to each other one; the report is the
// median ratio over the rounds with its interquartile range, so that a change of the machine's
// load in the middle of a run touches both sides of a ratio alike.
// Usage: startup_rounds ROUNDS WARMUP NAME=PROGRAM NAME=PROGRAM...
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "first_frame_report.h"

extern char** environ;

namespace {

// The order is a contract: runOnce fills Run::figures by position, and the printing loops pair
// names, units and values by the same index.
constexpr auto FigureNames = std::to_array<const char*>({
    "first frame, wall",
    "first frame, CPU",
    "first frame, peak memory",
    "whole run, wall",
    "whole run, CPU",
    "whole run, peak memory",
});
constexpr auto FigureUnits = std::to_array<const char*>({"ms", "ms", "MiB", "ms", "ms", "MiB"});
// Catches a missing unit, but not units in the wrong order.
static_assert(FigureUnits.size() == FigureNames.size(), "one unit per figure");

// A program's figures in one run, to its first frame and to its end.
struct Run {
    std::array<double, FigureNames.size()> figures{};
};

// The runs hold the counted rounds only, in round order, so that the same index in two programs
// means the same round.
struct Program {
    std::string name;
    std::string path;
    std::vector<Run> runs;
};

long long nowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Ends the whole benchmark: the tables are printed only after the last round, so one failed run
// leaves no partial report.
[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "startup_rounds: %s\n", why.c_str());
    std::exit(1);
}

// Starts the program, reads its first-frame line from a pipe, then waits for its end. The child
// measures its own first frame; the whole run is measured here.
Run runOnce(const Program& program) {
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) {
        Fail("no pipe");
    }
    // Both wall times count from this moment. The child can subtract it from its own reading
    // because CLOCK_MONOTONIC is one clock for all processes of the machine.
    const long long started = nowNs();
    std::vector<std::string> settings{
        std::string(FirstFrameReportFd) + "=" + std::to_string(pipeEnds[1]),
        std::string(FirstFrameStartedNs) + "=" + std::to_string(started)};
    std::vector<char*> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        environment.push_back(*entry);
    }
    // The environment holds bare pointers into these strings, so settings must neither change nor
    // go away before the spawn.
    for (std::string& setting : settings) {
        environment.push_back(setting.data());
    }
    environment.push_back(nullptr);
    std::string path = program.path;
    std::array<char*, 2> arguments{path.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child needs only the write end, which it inherits under the same number that the
    // environment names.
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    pid_t child = 0;
    if (posix_spawn(&child, path.c_str(), &actions, nullptr, arguments.data(),
                    environment.data()) != 0) {
        Fail("cannot start " + path);
    }
    posix_spawn_file_actions_destroy(&actions);
    // With this copy open, a child that ended without reporting would never bring end of file, and
    // the read below would hang.
    close(pipeEnds[1]);

    FirstFrameFigures firstFrame;
    FILE* report = fdopen(pipeEnds[0], "r");
    const bool reported = report != nullptr && readFigures(report, firstFrame);
    if (report != nullptr) {
        std::fclose(report);
    }
    int status = 0;
    rusage usage{};
    // Gives this child's usage alone; getrusage with RUSAGE_CHILDREN would add up the CPU time of
    // all runs so far.
    wait4(child, &status, 0, &usage);
    const long long ended = nowNs();
    // A program that painted but then crashed or returned an error is refused too, since its
    // whole-run figures would mean nothing.
    if (!reported || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Fail(program.name + " reported no first frame or failed");
    }
    // In the order of FigureNames, from nanoseconds to milliseconds and from KiB to MiB:
    // 85,000,000 ns become 85 ms, and 153,600 KiB become 150 MiB.
    return {
        {static_cast<double>(firstFrame.wallNs) / 1e6, static_cast<double>(firstFrame.cpuNs) / 1e6,
         static_cast<double>(firstFrame.peakKiB) / 1024, static_cast<double>(ended - started) / 1e6,
         static_cast<double>(cpuNs(usage)) / 1e6, static_cast<double>(usage.ru_maxrss) / 1024}};
}

// The value below which the given share of the sorted values lies, between neighbours.
double Quantile(std::vector<double> values, double share) {
    // Sorts its own copy; the caller's values keep their round order.
    std::sort(values.begin(), values.end());
    // For 10, 20, 30, 40 and a share of 0.25 the place is 0.75, three quarters of the way from the
    // first value to the second: 17.5. There must be at least one value.
    const double place = share * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(place);
    // A share of 1 lands on the last value, which has no upper neighbour.
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (place - static_cast<double>(below)) * (values[above] - values[below]);
}

void printProgram(const Program& program) {
    std::printf("%-6s", program.name.c_str());
    for (std::size_t figure = 0; figure < FigureNames.size(); ++figure) {
        std::vector<double> values;
        for (const Run& run : program.runs) {
            values.push_back(run.figures[figure]);
        }
        std::printf(" | %8.1f", Quantile(values, 0.5));
    }
    std::printf("\n");
}

// Divides round by round before taking the median, which is not the same as dividing the two
// medians. A ratio under 1 means that the measured program took less: 80 ms against 100 ms gives
// 0.800.
void printRatios(const Program& measured, const Program& against) {
    for (std::size_t figure = 0; figure < FigureNames.size(); ++figure) {
        std::vector<double> ratios;
        for (std::size_t round = 0; round < measured.runs.size(); ++round) {
            ratios.push_back(measured.runs[round].figures[figure] /
                             against.runs[round].figures[figure]);
        }
        std::printf("%s / %s | %-24s | %.3f | %.3f–%.3f | %zu\n", measured.name.c_str(),
                    against.name.c_str(), FigureNames[figure], Quantile(ratios, 0.5),
                    Quantile(ratios, 0.25), Quantile(ratios, 0.75), ratios.size());
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 5) {
        Fail("usage: startup_rounds ROUNDS WARMUP NAME=PROGRAM NAME=PROGRAM...");
    }
    const int rounds = std::atoi(argv[1]);
    const int warmup = std::atoi(argv[2]);
    std::vector<Program> programs;
    for (int i = 3; i < argc; ++i) {
        const std::string argument = argv[i];
        // Splits at the first equals sign, so a path may contain more of them: a=b=c is the
        // program b=c named a.
        const std::size_t equals = argument.find('=');
        if (equals == std::string::npos) {
            Fail("not NAME=PROGRAM: " + argument);
        }
        programs.push_back({argument.substr(0, equals), argument.substr(equals + 1), {}});
    }

    const unsigned seed = std::random_device{}();
    std::mt19937 shuffler(seed);
    // Indexes are shuffled rather than the programs, which must keep the command line's order: the
    // first one is the numerator of every ratio.
    std::vector<std::size_t> order(programs.size());
    std::iota(order.begin(), order.end(), 0);
    for (int round = 0; round < warmup + rounds; ++round) {
        std::shuffle(order.begin(), order.end(), shuffler);
        for (const std::size_t index : order) {
            const Run run = runOnce(programs[index]);
            // Warm-up runs are made in full, and can fail the benchmark, but their figures are
            // dropped.
            if (round >= warmup) {
                programs[index].runs.push_back(run);
            }
        }
    }

    std::printf("%d rounds after %d warm-up rounds, shuffled with seed %u\n\n", rounds, warmup,
                seed);
    std::printf("median  ");
    for (std::size_t figure = 0; figure < FigureNames.size(); ++figure) {
        std::printf(" | %s (%s)", FigureNames[figure], FigureUnits[figure]);
    }
    std::printf("\n");
    for (const Program& program : programs) {
        printProgram(program);
    }
    std::printf("\nratio | figure | median | interquartile range | rounds\n");
    for (std::size_t other = 1; other < programs.size(); ++other) {
        printRatios(programs.front(), programs[other]);
    }
    return 0;
}
