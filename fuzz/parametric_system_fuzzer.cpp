// Bivalo's and Trivalo's reading of coefficients with a parameter and the discussion of a system
// that has one, checked against statements of their own:
// - a field without a letter reads with the parameter exactly as without it, value, notation or
//   refusal and its reason alike; every refusal is one sentence or two, ending in a full stop;
// - where every field reads and all share one letter, the discussion agrees, at each rational
//   root of D and at a few other values and next to the roots, with the ranks of the system
//   with the value put in (Rouché-Capelli, from minors); where it says one solution, its
//   solution as a function of the letter satisfies every equation at that value, and where D is
//   always zero and it says infinitely many, so does its general solution in the letter, with as
//   many free unknowns as the ranks leave.
//
// Input: one field per line, as linear_system_fuzzer.cpp has them: up to six lines are a system
// of two equations, up to twelve one of three; missing fields are empty.
#include <gmpxx.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz_check.h"
#include "reader/coefficient_parser.h"
#include "reader/parametric_coefficient.h"
#include "solver/discussion.h"
#include "test_support/minor_ranks.h"
#include "test_support/system_fields.h"

namespace {

bool hasLetter(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

std::optional<reader::ParametricCoefficient> checkField(std::string_view text,
                                                        std::string_view input) {
    const reader::ParametricReading reading = reader::parseParametricCoefficient(text);
    if (!hasLetter(text)) {
        const reader::CoefficientReading plain = reader::parseCoefficient(text);
        require(plain.index() == reading.index(), "a text without a letter reads as plain", input);
        if (const auto* read = std::get_if<reader::Coefficient>(&plain)) {
            const auto& parametric = std::get<reader::ParametricCoefficient>(reading);
            require(parametric.constant == read->value && parametric.slope == 0 &&
                        !parametric.letter && parametric.notation == read->notation,
                    "a plain number keeps its value and notation", input);
        } else {
            const auto& error = std::get<reader::CoefficientError>(plain);
            const auto& refused = std::get<reader::CoefficientError>(reading);
            require(error.kind == refused.kind && error.reason == refused.reason,
                    "a plain refusal keeps its kind and reason", input);
        }
    }
    if (const auto* error = std::get_if<reader::CoefficientError>(&reading)) {
        require(!error->reason.empty() && error->reason.back() == '.',
                "a refusal ends in a full stop", input);
        return std::nullopt;
    }
    return std::get<reader::ParametricCoefficient>(reading);
}

solver::SolutionKind kindByRanks(const solver::Matrix& system) {
    const std::size_t n = system.size();
    const std::size_t coefficients = test_support::rank(system, n);
    if (coefficients < test_support::rank(system, n + 1)) return solver::SolutionKind::None;
    return coefficients == n ? solver::SolutionKind::Unique : solver::SolutionKind::Infinite;
}

// Called once `function`'s denominator is known not to vanish at `at`.
mpq_class valueAt(const solver::RationalFunction& function, const mpq_class& at) {
    return evaluate(function.numerator, at) / evaluate(function.denominator, at);
}

// Each free unknown given its own number, the others worked out at `at`.
void checkGeneralSolution(const std::vector<solver::FunctionExpression>& general,
                          const solver::Matrix& system, const mpq_class& at,
                          std::string_view input) {
    const std::size_t n = system.size();
    require(general.size() == n, "the general solution has every unknown", input);
    std::vector<mpq_class> solution(n);
    std::size_t free = 0;
    for (std::size_t j = 0; j < n; ++j) {
        if (general[j].free) solution[j] = static_cast<long>(++free);
    }
    require(free == n - test_support::rank(system, n), "as many free unknowns as the rank leaves",
            input);
    for (std::size_t j = 0; j < n; ++j) {
        if (general[j].free) continue;
        require(evaluate(general[j].constant.denominator, at) != 0,
                "the general solution is defined away from the cases", input);
        solution[j] = valueAt(general[j].constant, at);
        for (std::size_t other = 0; other < n; ++other) {
            require(evaluate(general[j].coefficients[other].denominator, at) != 0,
                    "the general solution is defined away from the cases", input);
            solution[j] += valueAt(general[j].coefficients[other], at) * solution[other];
        }
    }
    require(test_support::satisfiesEvery(system, solution),
            "the general solution in the letter satisfies every equation", input);
}

void checkDiscussion(const solver::ParametricSystem& system, std::string_view input) {
    const solver::Discussion discussion = solver::discussSystem(system);
    std::vector<mpq_class> values{0, 1, -2, mpq_class(3, 7)};
    for (const solver::RootCase& root : discussion.rootCases) {
        require(evaluate(discussion.determinant.value, root.value) == 0 ||
                    discussion.generic != solver::SolutionKind::Unique,
                "each root case is a root of D", input);
        values.push_back(root.value);
        values.push_back(root.value + mpq_class(1, 1000));
    }
    for (const mpq_class& at : values) {
        const solver::TypedSystem typed = solver::substituted(system, at);
        const solver::SolutionKind expected = kindByRanks(typed.values);
        const auto root = std::find_if(
            discussion.rootCases.begin(), discussion.rootCases.end(),
            [&at](const solver::RootCase& candidate) { return candidate.value == at; });
        if (root != discussion.rootCases.end()) {
            require(root->solution.kind == expected, "a root case has the ranks' kind", input);
            continue;
        }
        require(discussion.generic == expected, "any other value has the general kind", input);
        if (expected == solver::SolutionKind::Infinite) {
            checkGeneralSolution(discussion.general, typed.values, at, input);
            continue;
        }
        if (expected != solver::SolutionKind::Unique) continue;
        std::vector<mpq_class> solution;
        for (const solver::RationalFunction& value : discussion.values)
            solution.push_back(evaluate(value.numerator, at) / evaluate(value.denominator, at));
        require(test_support::satisfiesEvery(typed.values, solution),
                "the solution in the letter satisfies every equation", input);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::optional<test_support::SystemFields> split = test_support::systemFields(input);
    if (!split) return -1;  // not a system; kept out of the corpus
    const std::vector<std::string_view>& fields = split->texts;
    const std::size_t n = split->unknowns;

    std::vector<reader::ParametricCoefficient> read;
    for (const std::string_view field : fields) {
        std::optional<reader::ParametricCoefficient> coefficient = checkField(field, input);
        if (!coefficient) return 0;
        read.push_back(std::move(*coefficient));
    }
    if (!reader::letterConflicts(read).empty()) return 0;
    solver::ParametricSystem system;
    for (std::size_t row = 0; row < n; ++row) {
        system.entries.emplace_back();
        system.notation.emplace_back();
        for (std::size_t column = 0; column <= n; ++column) {
            const reader::ParametricCoefficient& entry = read[row * (n + 1) + column];
            if (entry.letter) system.letter = *entry.letter;
            system.entries.back().push_back(
                solver::Polynomial::linear(entry.constant, entry.slope));
            system.notation.back().push_back(entry.notation);
        }
    }
    checkDiscussion(system, input);
    return 0;
}
