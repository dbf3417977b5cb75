// Re-does every operation of an elimination trace on the system before it, independently of the
// solver, so a test can check that each recorded system is the one the operation gives, and
// that each back-substitution and determinant adds up.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

#include "solver/solution.h"

namespace trace_replay {

// The system a step records, if it records one.
inline const linear::Matrix* recordedSystem(const linear::Step& step) {
    return std::visit(
        [](const auto& s) -> const linear::Matrix* {
            if constexpr (requires { s.system; })
                return &s.system;
            else
                return nullptr;
        },
        step);
}

struct Replay {
    linear::Matrix& system;

    void operator()(const linear::WriteSystem&) const {}
    void operator()(const linear::ClearFractions& step) const {
        for (mpq_class& entry : system[step.row]) entry *= step.factor;
    }
    void operator()(const linear::DivideEquation& step) const {
        for (mpq_class& entry : system[step.row]) entry /= step.divisor;
    }
    void operator()(const linear::SwapEquations& step) const {
        std::swap(system[step.row], system[step.with]);
        EXPECT_EQ(system[step.with][step.column], 0) << "swapped away a nonzero pivot";
    }
    void operator()(const linear::CombineEquations& step) const {
        for (std::size_t j = 0; j < system[step.target].size(); ++j)
            system[step.target][j] =
                step.own * system[step.target][j] + step.other * system[step.pivot][j];
        EXPECT_EQ(system[step.target][step.column], 0) << "the unknown was not eliminated";
    }
    template <typename Other>
    void operator()(const Other&) const {}
};

// Checks the elimination steps against `given`; returns the last system recorded.
inline linear::Matrix checkElimination(const linear::Matrix& given,
                                       const std::vector<linear::Step>& steps) {
    linear::Matrix system = given;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        std::visit(Replay{system}, steps[i]);
        if (const linear::Matrix* recorded = recordedSystem(steps[i])) {
            EXPECT_EQ(*recorded, system) << "step " << i + 1;
        }
        if (const auto* back = std::get_if<linear::BackSubstitution>(&steps[i])) {
            const std::size_t n = back->known.size();
            mpq_class rest = back->equation[n];
            for (std::size_t j = 0; j < n; ++j) {
                if (back->known[j]) {
                    rest -= back->equation[j] * *back->known[j];
                }
            }
            EXPECT_EQ(back->rest, rest) << "step " << i + 1;
            EXPECT_EQ(back->equation[back->row] * back->value, back->rest) << "step " << i + 1;
        }
    }
    return system;
}

// "0 = c": an equation without unknowns.
inline bool withoutUnknowns(const linear::Row& equation) {
    return std::all_of(equation.begin(), equation.end() - 1,
                       [](const mpq_class& entry) { return entry == 0; });
}

inline void checkDeterminants(const std::vector<linear::Step>& steps) {
    for (const linear::Step& step : steps) {
        const auto* d = std::get_if<linear::Determinant>(&step);
        if (!d) continue;
        mpq_class sum = 0;
        for (const linear::DeterminantTerm& term : d->terms) {
            mpq_class product = 1;
            for (const mpq_class& factor : term.factors) product *= factor;
            EXPECT_EQ(term.value, term.negative ? mpq_class(-product) : product);
            sum += term.value;
        }
        EXPECT_EQ(d->value, sum);
    }
}

}  // namespace trace_replay
