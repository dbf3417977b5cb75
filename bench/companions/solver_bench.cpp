// Reading and solving a full system whose every field holds the same number of digits, up to as
// many as a field accepts, in the shapes that make the exact arithmetic work hardest. Each run
// reads the texts, with how each was written, and solves, the check of the solution included;
// the argument is the digits of each field. A system with the parameter in every field is read
// and discussed, its cases worked out, and its steps and answer worded as the window shows them.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "reader/coefficient_parser.h"
#include "reader/parametric_coefficient.h"
#include "solver/discussion.h"
#include "solver/solve.h"
#include "wording/discussion_text.h"
#include "wording/solution_text.h"

namespace {

enum class Shape {
    Integer,       // d digits
    Fraction,      // d/2 digits over d/2 digits
    UnitFraction,  // 1 over d - 1 digits: every entry brings its own denominator
    Decimal,       // 0, and d - 1 decimals
};

std::string randomDigits(std::mt19937_64& random, std::size_t count) {
    std::uniform_int_distribution<int> digit(0, 9);
    std::string digits(1, static_cast<char>('1' + digit(random) % 9));
    while (digits.size() < count) digits += static_cast<char>('0' + digit(random));
    return digits;
}

std::string fieldText(Shape shape, std::size_t digits, std::mt19937_64& random) {
    switch (shape) {
        case Shape::Integer:
            return randomDigits(random, digits);
        case Shape::Fraction:
            return randomDigits(random, digits / 2) + "/" +
                   randomDigits(random, digits - digits / 2);
        case Shape::UnitFraction:
            return "1/" + randomDigits(random, digits - 1);
        case Shape::Decimal:
            return "0," + randomDigits(random, digits - 1);
    }
    return {};
}

void readAndSolve(benchmark::State& state, Shape shape, std::size_t unknowns) {
    std::mt19937_64 random(20261218);
    std::vector<std::string> texts;
    for (std::size_t field = 0; field < unknowns * (unknowns + 1); ++field)
        texts.push_back(fieldText(shape, static_cast<std::size_t>(state.range(0)), random));
    for (auto _ : state) {
        solver::TypedSystem system{
            solver::Matrix(unknowns, solver::Row(unknowns + 1)),
            solver::NotationMatrix(unknowns, std::vector<solver::Notation>(unknowns + 1))};
        for (std::size_t field = 0; field < texts.size(); ++field) {
            const reader::CoefficientReading reading = reader::parseCoefficient(texts[field]);
            const auto& [value, notation] = std::get<reader::Coefficient>(reading);
            system.values[field / (unknowns + 1)][field % (unknowns + 1)] = value;
            system.notation[field / (unknowns + 1)][field % (unknowns + 1)] = notation;
        }
        benchmark::DoNotOptimize(solver::solveSystem(system));
    }
}

// "dddk + ddd", half the digits each side.
std::string parametricText(std::size_t digits, std::mt19937_64& random) {
    return randomDigits(random, digits / 2) + "k + " + randomDigits(random, digits - digits / 2);
}

void readAndDiscuss(benchmark::State& state, std::size_t unknowns) {
    std::mt19937_64 random(20270104);
    std::vector<std::string> texts;
    for (std::size_t field = 0; field < unknowns * (unknowns + 1); ++field)
        texts.push_back(parametricText(static_cast<std::size_t>(state.range(0)), random));
    for (auto _ : state) {
        solver::ParametricSystem system;
        system.entries.assign(unknowns, solver::PolynomialRow(unknowns + 1));
        system.notation.assign(unknowns, std::vector<solver::Notation>(unknowns + 1));
        for (std::size_t field = 0; field < texts.size(); ++field) {
            const reader::ParametricReading reading =
                reader::parseParametricCoefficient(texts[field]);
            const auto& read = std::get<reader::ParametricCoefficient>(reading);
            system.entries[field / (unknowns + 1)][field % (unknowns + 1)] =
                solver::Polynomial::linear(read.constant, read.slope);
            system.notation[field / (unknowns + 1)][field % (unknowns + 1)] = read.notation;
        }
        const solver::Discussion discussion = solver::discussSystem(system);
        benchmark::DoNotOptimize(wording::stepsText(wording::discussionSteps(discussion)));
        benchmark::DoNotOptimize(wording::discussionAnswer(discussion));
    }
}

void digitCounts(benchmark::internal::Benchmark* benchmark) {
    for (const std::size_t digits :
         {std::size_t{30}, std::size_t{300}, std::size_t{1000}, reader::MaxCoefficientDigits})
        benchmark->Arg(static_cast<std::int64_t>(digits));
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(readAndSolve, Integers2, Shape::Integer, 2)->Apply(digitCounts);
// Two equations are solved by substitution and by addition too, on the rationals as typed.
BENCHMARK_CAPTURE(readAndSolve, Fractions2, Shape::Fraction, 2)->Apply(digitCounts);
BENCHMARK_CAPTURE(readAndSolve, UnitFractions2, Shape::UnitFraction, 2)->Apply(digitCounts);
BENCHMARK_CAPTURE(readAndSolve, Decimals2, Shape::Decimal, 2)->Apply(digitCounts);
BENCHMARK_CAPTURE(readAndSolve, Integers3, Shape::Integer, 3)->Apply(digitCounts);
BENCHMARK_CAPTURE(readAndSolve, Fractions3, Shape::Fraction, 3)->Apply(digitCounts);
BENCHMARK_CAPTURE(readAndSolve, UnitFractions3, Shape::UnitFraction, 3)->Apply(digitCounts);
BENCHMARK_CAPTURE(readAndSolve, Decimals3, Shape::Decimal, 3)->Apply(digitCounts);
BENCHMARK_CAPTURE(readAndDiscuss, Parameter3, 3)->Apply(digitCounts);

}  // namespace
