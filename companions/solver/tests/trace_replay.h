// Re-does every operation of an elimination trace on the system before it, independently of the
// solver, so a test can check that each recorded system is the one the operation gives, that
// each back-substitution, general solution, determinant and check adds up, and that an entry
// that is not whole stands where it was typed.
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
inline const solver::Matrix* recordedSystem(const solver::Step& step) {
    return std::visit(
        [](const auto& s) -> const solver::Matrix* {
            if constexpr (requires { s.system; })
                return &s.system;
            else
                return nullptr;
        },
        step);
}

struct Replay {
    solver::Matrix& system;

    void operator()(const solver::WriteSystem&) const {}
    void operator()(const solver::ClearFractions& step) const {
        for (mpq_class& entry : system[step.row]) entry *= step.factor;
    }
    void operator()(const solver::DivideEquation& step) const {
        for (mpq_class& entry : system[step.row]) entry /= step.divisor;
    }
    void operator()(const solver::SwapEquations& step) const {
        std::swap(system[step.row], system[step.with]);
        EXPECT_EQ(system[step.with][step.column], 0) << "swapped away a nonzero pivot";
    }
    void operator()(const solver::CombineEquations& step) const {
        for (std::size_t j = 0; j < system[step.target].size(); ++j)
            system[step.target][j] =
                step.own * system[step.target][j] + step.other * system[step.pivot][j];
        EXPECT_EQ(system[step.target][step.column], 0) << "the unknown was not eliminated";
    }
    // Every equation below the pivot is rid of the unknown, each by the least whole multiples,
    // its own one positive and 1 where the pivot divides the entry.
    void operator()(const solver::ClearColumn& step) const {
        for (const solver::RowCombination& combination : step.combinations) {
            const mpq_class& pivot = system[step.pivot][step.column];
            const mpq_class& entry = system[combination.target][step.column];
            EXPECT_GT(combination.target, step.pivot);
            EXPECT_GT(combination.own, 0);
            EXPECT_EQ(gcd(combination.own, combination.other), 1);
            EXPECT_EQ(combination.own == 1, mpq_class(entry / pivot).get_den() == 1);
            for (std::size_t j = 0; j < system[combination.target].size(); ++j)
                system[combination.target][j] = combination.own * system[combination.target][j] +
                                                combination.other * system[step.pivot][j];
        }
        for (std::size_t row = step.pivot + 1; row < system.size(); ++row)
            EXPECT_EQ(system[row][step.column], 0) << "equation " << row << " keeps the unknown";
    }
    template <typename Other>
    void operator()(const Other&) const {}
};

inline mpq_class quotient(const mpz_class& numerator, const mpz_class& denominator) {
    mpq_class value(numerator, denominator);
    // GMP does not reduce a fraction built from two integers, and its comparisons expect reduced
    // ones: 2/4 has to become 1/2 first.
    value.canonicalize();
    return value;
}

// Each stage of a sum worked out on paper, and that it adds up to `expected`.
inline void checkSum(const solver::FractionSum& sum, const mpq_class& expected) {
    mpq_class total = 0;
    ASSERT_EQ(sum.numerators.size(), sum.terms.size());
    for (std::size_t k = 0; k < sum.terms.size(); ++k) {
        total += sum.terms[k];
        EXPECT_EQ(sum.denominator % sum.terms[k].get_den(), 0) << "term " << k;
        EXPECT_EQ(quotient(sum.numerators[k], sum.denominator), sum.terms[k]) << "term " << k;
    }
    // The least common denominator: no smaller one has every term whole.
    mpz_class common = 0;
    for (const mpq_class& term : sum.terms) common = gcd(common, sum.denominator / term.get_den());
    EXPECT_TRUE(sum.terms.empty() ? sum.denominator == 1 : common == 1);
    EXPECT_EQ(quotient(sum.numerator, sum.denominator), total);
    EXPECT_EQ(sum.value, total);
    EXPECT_EQ(sum.value, expected);
}

// The unknown `column` of a general solution, the free unknowns given `free`.
inline mpq_class valueAt(const solver::VariableExpression& unknown, std::size_t column,
                         const std::vector<mpq_class>& free) {
    if (unknown.free) return free[column];
    mpq_class value = unknown.constant;
    for (std::size_t k = 0; k < free.size(); ++k) value += unknown.coefficients[k] * free[k];
    return value;
}

// Choices of the free unknowns at which a general solution's steps are checked.
inline std::vector<std::vector<mpq_class>> freeChoices(std::size_t unknowns) {
    std::vector<std::vector<mpq_class>> choices;
    for (const long seed : {0L, 1L, -7L}) {
        std::vector<mpq_class>& choice = choices.emplace_back();
        // Seed 1 gives 1, 4/3, 5/3 and seed -7 gives -13/3, -20/3, -9. With one free unknown, two
        // different values already settle whether two linear expressions are the same.
        for (std::size_t k = 0; k < unknowns; ++k)
            choice.push_back(quotient(seed * static_cast<long>(k + 2) + 1, 3));
    }
    return choices;
}

// The column of an equation's pivot, its first coefficient not zero; n where it has none.
inline std::size_t pivotOf(const solver::Row& equation) {
    return static_cast<std::size_t>(
        std::find_if(equation.begin(), equation.end() - 1,
                     [](const mpq_class& entry) { return entry != 0; }) -
        equation.begin());
}

// The textbook's rule: the unknowns without a pivot in the echelon form are free.
inline void checkFreeUnknowns(const solver::Matrix& echelon, const solver::FreeUnknowns& step) {
    const std::size_t n = echelon.size();
    std::vector<bool> pivoted(n + 1, false);
    for (const solver::Row& equation : echelon) pivoted[pivotOf(equation)] = true;
    std::vector<std::size_t> free;
    for (std::size_t column = 0; column < n; ++column) {
        if (!pivoted[column]) free.push_back(column);
    }
    EXPECT_EQ(step.columns, free);
}

// Each equation is solved for the unknown of its own pivot.
inline void checkIsolation(const solver::IsolateUnknown& step) {
    const std::size_t n = step.known.size();
    EXPECT_EQ(step.column, pivotOf(step.equation));
    EXPECT_FALSE(step.known[step.column]);
    for (const std::vector<mpq_class>& free : freeChoices(n)) {
        mpq_class rest = step.equation[n];
        for (std::size_t j = 0; j < n; ++j) {
            EXPECT_EQ(step.known[j].has_value(), j != step.column && step.equation[j] != 0);
            if (step.known[j]) rest -= step.equation[j] * valueAt(*step.known[j], j, free);
        }
        EXPECT_EQ(valueAt(step.rest, step.column, free), rest);
        EXPECT_EQ(step.equation[step.column] * valueAt(step.value, step.column, free), rest);
    }
}

// Checks the elimination steps against `given`; returns the last system recorded.
inline solver::Matrix checkElimination(const solver::Matrix& given,
                                       const std::vector<solver::Step>& steps) {
    solver::Matrix system = given;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i + 1);
        std::visit(Replay{system}, steps[i]);
        if (const solver::Matrix* recorded = recordedSystem(steps[i])) {
            EXPECT_EQ(*recorded, system);
            for (std::size_t row = 0; row < system.size(); ++row) {
                for (std::size_t j = 0; j < system[row].size(); ++j) {
                    if (system[row][j].get_den() != 1) {
                        EXPECT_EQ(system[row][j], given[row][j]) << "not as typed";
                    }
                }
            }
        }
        if (const auto* back = std::get_if<solver::BackSubstitution>(&steps[i])) {
            const std::size_t n = back->known.size();
            mpq_class rest = back->equation[n];
            for (std::size_t j = 0; j < n; ++j) {
                if (back->known[j]) {
                    rest -= back->equation[j] * *back->known[j];
                }
            }
            checkSum(back->rest, rest);
            EXPECT_EQ(back->equation[back->row] * back->value, rest);
        }
        if (const auto* isolation = std::get_if<solver::IsolateUnknown>(&steps[i]))
            checkIsolation(*isolation);
        if (const auto* free = std::get_if<solver::FreeUnknowns>(&steps[i]))
            checkFreeUnknowns(system, *free);
    }
    return system;
}

// Every equation of `given` with unknowns checked, in order, each adding up to its constant.
inline void checkVerification(const solver::Matrix& given, const std::vector<solver::Step>& steps) {
    std::vector<std::size_t> checked;
    std::vector<std::size_t> named;  // equations 0 = 0
    for (const solver::Step& step : steps) {
        if (const auto* values = std::get_if<solver::CheckValues>(&step)) {
            checked.push_back(values->row);
            EXPECT_EQ(values->equation, given[values->row]);
            mpq_class left = 0;
            for (std::size_t j = 0; j < values->values.size(); ++j)
                left += values->equation[j] * values->values[j];
            checkSum(values->left, left);
            EXPECT_EQ(left, values->equation.back());
        } else if (const auto* general = std::get_if<solver::CheckGeneralSolution>(&step)) {
            checked.push_back(general->row);
            EXPECT_EQ(general->equation, given[general->row]);
            for (const std::vector<mpq_class>& free : freeChoices(general->unknowns.size())) {
                mpq_class left = 0;
                for (std::size_t j = 0; j < general->unknowns.size(); ++j) {
                    const mpq_class product =
                        general->equation[j] * valueAt(general->unknowns[j], j, free);
                    EXPECT_EQ(valueAt(general->products[j], 0, free), product) << "product " << j;
                    left += product;
                }
                EXPECT_EQ(valueAt(general->left, 0, free), left);
                EXPECT_EQ(left, general->equation.back());
            }
        } else if (const auto* trivial = std::get_if<solver::TrueGivenEquation>(&step)) {
            named.push_back(trivial->row);
            EXPECT_TRUE(std::all_of(given[trivial->row].begin(), given[trivial->row].end(),
                                    [](const mpq_class& entry) { return entry == 0; }));
        } else {
            ADD_FAILURE() << "a check holds only CheckValues, CheckGeneralSolution and "
                             "TrueGivenEquation";
        }
    }
    std::vector<std::size_t> withUnknowns;
    std::vector<std::size_t> without;
    for (std::size_t row = 0; row < given.size(); ++row) {
        if (std::any_of(given[row].begin(), given[row].end() - 1,
                        [](const mpq_class& entry) { return entry != 0; }))
            withUnknowns.push_back(row);
        else
            without.push_back(row);
    }
    EXPECT_EQ(checked, withUnknowns);
    // Only a general solution is checked where an equation reads 0 = 0; each is named.
    if (!named.empty()) {
        EXPECT_EQ(named, without);
    }
}

// "0 = c": an equation without unknowns.
inline bool withoutUnknowns(const solver::Row& equation) {
    return std::all_of(equation.begin(), equation.end() - 1,
                       [](const mpq_class& entry) { return entry == 0; });
}

inline void checkDeterminants(const std::vector<solver::Step>& steps) {
    for (const solver::Step& step : steps) {
        const auto* d = std::get_if<solver::Determinant>(&step);
        if (!d) continue;
        mpq_class sum = 0;
        for (const solver::DeterminantTerm& term : d->terms) {
            mpq_class product = 1;
            for (const mpq_class& factor : term.factors) product *= factor;
            EXPECT_EQ(term.value, term.negative ? mpq_class(-product) : product);
            sum += term.value;
        }
        EXPECT_EQ(d->value, sum);
    }
    const auto* quotients = std::get_if<solver::CramerQuotients>(&steps.back());
    if (!quotients) return;
    for (std::size_t k = 0; k < quotients->values.size(); ++k) {
        const mpz_class& power = quotients->powersOfTen[k];
        const mpq_class top = quotients->numerators[k] * power;
        const mpq_class bottom = quotients->determinant * power;
        if (power != 1) {
            EXPECT_TRUE(top.get_den() == 1 && bottom.get_den() == 1) << "quotient " << k;
            // The least: a tenth of it leaves one of them with a decimal.
            EXPECT_FALSE(mpq_class(top / 10).get_den() == 1 &&
                         mpq_class(bottom / 10).get_den() == 1)
                << "quotient " << k;
        }
        EXPECT_EQ(quotients->values[k], quotients->numerators[k] / quotients->determinant);
    }
}

}  // namespace trace_replay
