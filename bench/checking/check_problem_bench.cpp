// One check of a problem per rule, with the texts of its solution.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "checking/problem_set.h"

namespace {

void CheckProblem(benchmark::State& state, int problem, std::vector<std::string> texts) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(checking::CheckProblem(problem, texts));
    }
}
BENCHMARK_CAPTURE(CheckProblem, UnorderedPair, 1, {"39", "72"});
BENCHMARK_CAPTURE(CheckProblem, SingleValue, 3, {"13"});
BENCHMARK_CAPTURE(CheckProblem, PerFieldPair, 4, {"14", "11"});
BENCHMARK_CAPTURE(CheckProblem, DecimalTriple, 8, {"12", "3.5", "18.5"});

}  // namespace
