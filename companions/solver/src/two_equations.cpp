/*
 * Opens and closes the two-equation methods, appending to the caller's steps. The beginning either
 * hands back a cleared system whose two equations both hold unknowns, or states the solution set
 * itself and returns nothing, after which the caller must add no more. Its case of a single
 * equation with unknowns goes through the same ending that a method uses when its equations turn
 * out dependent.
 */
#include "two_equations.h"

#include <algorithm>
#include <utility>

#include "elimination.h"
#include "function_arithmetic.h"

namespace solver {
namespace {

constexpr std::size_t Unknowns = 2;

VariableExpression freeUnknown() {
    return {true, 0, std::vector<mpq_class>(Unknowns)};
}

// The equation solved for its first unknown, the other free: as the elimination's general
// solution has it, so that the set reads the same in every method.
IsolateUnknown isolateWithFree(const Row& equation, std::size_t row, std::size_t column,
                               std::size_t free) {
    // For 2x + 4y = 6 with y free, the rest becomes 6 − 4y and the value 3 − 2y. The coefficient
    // at `column` must not be 0.
    IsolateUnknown step{row,
                        column,
                        equation,
                        std::vector<std::optional<VariableExpression>>(Unknowns),
                        constantFunction(equation[Unknowns], Unknowns),
                        {}};
    // A free unknown that the equation lacks stays out of the step: its entry in `known` remains
    // empty and the rest is the constant alone.
    if (equation[free] != 0) {
        step.known[free] = freeUnknown();
        addMultiple(step.rest, -equation[free], asFunction(freeUnknown(), free));
    }
    step.value = constantFunction(0, Unknowns);
    addMultiple(step.value, mpq_class(1) / equation[column], step.rest);
    return step;
}

}  // namespace

std::size_t unknownsIn(const Row& equation) {
    return static_cast<std::size_t>(std::count_if(
        equation.begin(), equation.end() - 1, [](const mpq_class& entry) { return entry != 0; }));
}

std::optional<Matrix> beginTwoEquations(const Matrix& given, const NotationMatrix& typed,
                                        std::vector<Step>& steps) {
    steps.emplace_back(WriteSystem{given});
    // Looked for before any clearing, so that the step shows the constant as it was given.
    for (std::size_t row = 0; row < given.size(); ++row) {
        if (!hasUnknowns(given[row]) && given[row].back() != 0) {
            steps.emplace_back(FalseEquation{row, given[row].back(), true});
            steps.emplace_back(StateSolution{});
            return std::nullopt;
        }
    }
    Matrix system = given;
    for (std::size_t row = 0; row < system.size(); ++row)
        clearFractions(system, row, typed[row], steps);
    TrueEquations alwaysTrue;
    std::vector<std::size_t> withUnknowns;
    // The loop above returned on every false equation, so a row without unknowns here reads "0 =
    // 0".
    for (std::size_t row = 0; row < system.size(); ++row)
        (hasUnknowns(system[row]) ? withUnknowns : alwaysTrue.rows).push_back(row);
    if (withUnknowns.size() == system.size()) return system;
    steps.emplace_back(std::move(alwaysTrue));
    // With no equation left to restrict them, both unknowns are free.
    if (withUnknowns.empty()) {
        steps.emplace_back(InfinitelyManySolutions{0, {0, 1}});
        steps.emplace_back(StateSolution{{}, {freeUnknown(), freeUnknown()}});
    } else {
        endWithInfinitelyMany(system, withUnknowns.front(), steps);
    }
    return std::nullopt;
}

void endWithInfinitelyMany(const Matrix& system, std::size_t row, std::vector<Step>& steps) {
    const Row& equation = system[row];
    // The equation must hold an unknown. For 3y = 6 the column is 1, so x is free and y is 2.
    const std::size_t column = equation[0] != 0 ? 0 : 1;
    const std::size_t free = 1 - column;
    steps.emplace_back(InfinitelyManySolutions{1, {free}});
    IsolateUnknown isolation = isolateWithFree(equation, row, column, free);
    std::vector<VariableExpression> general(Unknowns, freeUnknown());
    // Both entries start as free and the isolated one is overwritten here, before the isolation
    // may be moved into the steps.
    general[column] = isolation.value;
    if (!isIsolated(equation, column)) steps.emplace_back(std::move(isolation));
    steps.emplace_back(StateSolution{{}, std::move(general)});
}

void endWithNoSolution(const mpq_class& constant, std::vector<Step>& steps) {
    steps.emplace_back(ReachedFalseEquation{constant});
    steps.emplace_back(StateSolution{});
}

}  // namespace solver
