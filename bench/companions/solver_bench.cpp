// Reading and solving a full system whose every field holds as many digits as a field accepts,
// in the shapes that make the exact arithmetic work hardest. Each run reads the texts and
// solves; the solving must stay well under the 100 ms a student would notice.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "companions/linear/coefficient_parser.h"
#include "companions/linear/solve.h"

namespace {

enum class Shape {
    Integer,       // 3000 digits
    Fraction,      // 1500 digits over 1500 digits
    UnitFraction,  // 1 over 2999 digits: every entry brings its own denominator
    Decimal,       // 0, and 2999 decimals
};

std::string randomDigits(std::mt19937_64& random, std::size_t count) {
    std::uniform_int_distribution<int> digit(0, 9);
    std::string digits(1, static_cast<char>('1' + digit(random) % 9));
    while (digits.size() < count) digits += static_cast<char>('0' + digit(random));
    return digits;
}

std::string fieldText(Shape shape, std::mt19937_64& random) {
    constexpr std::size_t Digits = linear::MaxCoefficientDigits;
    switch (shape) {
        case Shape::Integer:
            return randomDigits(random, Digits);
        case Shape::Fraction:
            return randomDigits(random, Digits / 2) + "/" +
                   randomDigits(random, Digits - Digits / 2);
        case Shape::UnitFraction:
            return "1/" + randomDigits(random, Digits - 1);
        case Shape::Decimal:
            return "0," + randomDigits(random, Digits - 1);
    }
    return {};
}

void ReadAndSolve(benchmark::State& state, Shape shape, std::size_t unknowns) {
    std::mt19937_64 random(20261218);
    std::vector<std::string> texts;
    for (std::size_t field = 0; field < unknowns * (unknowns + 1); ++field)
        texts.push_back(fieldText(shape, random));
    for (auto _ : state) {
        linear::Matrix system(unknowns, linear::Row(unknowns + 1));
        for (std::size_t field = 0; field < texts.size(); ++field) {
            system[field / (unknowns + 1)][field % (unknowns + 1)] =
                std::get<mpq_class>(linear::parseCoefficient(texts[field]));
        }
        benchmark::DoNotOptimize(linear::solveSystem(system));
    }
}

BENCHMARK_CAPTURE(ReadAndSolve, Integers2, Shape::Integer, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadAndSolve, Integers3, Shape::Integer, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadAndSolve, Fractions3, Shape::Fraction, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadAndSolve, UnitFractions3, Shape::UnitFraction, 3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadAndSolve, Decimals3, Shape::Decimal, 3)->Unit(benchmark::kMillisecond);

}  // namespace
