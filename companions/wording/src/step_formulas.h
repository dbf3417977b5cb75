// What the worded steps share: how they write each number, and the formulas of a sum worked out
// as on paper and of values put in for unknowns.
#pragma once

#include <cstddef>
#include <vector>

#include "solver/solution.h"
#include "wording/formula.h"
#include "wording/worded_steps.h"

namespace wording {

struct StepContext {
    solver::NotationMatrix typed;  // how each entry of the system was typed
    // How the steps write the numbers the solver computed: as decimals where every entry of the
    // system that is not whole was typed as a decimal, and as fractions otherwise.
    solver::Notation computed = solver::Notation::Fraction;
    // One per unknown: the parameter of a free unknown of a general solution, else its letter.
    std::vector<Formula> names;
    std::size_t parameters = 0;  // the free unknowns
};

StepContext stepContext(const solver::Solution& solution);

// A system's grid with no rows yet: a column for each term and each sign between them, then "="
// and the constant, the terms and the constant to the right, the signs and "=" centred.
Grid systemColumns(std::size_t unknowns);

// A number the steps write as a fraction, not as a whole number or a decimal.
bool writtenAsFraction(const mpq_class& value, solver::Notation notation);
// The terms added, each with its sign: "6 − 12/5"; "0" for none.
Formula sum(const std::vector<mpq_class>& terms, solver::Notation notation);
// What follows the terms of a sum of two or more as it is worked out, each link of a chain of
// equalities: over the common denominator when a term is a fraction, "(30 − 12)/5", then the
// sum, "24/2 = 12" where it is reduced. None for a single term.
std::vector<Formula> sumLinks(const solver::FractionSum& sum, solver::Notation notation);
// The formula in parentheses where it is a sum, opens with a minus or holds a fraction of a sum:
// "(5 − α)", "(−2)", "((α − 3)/2)".
Formula grouped(Formula formula);
// A value put in for an unknown, times its coefficient, as a term of a side: "2·6/5" first,
// " − 2·(5 − α)" after another; a coefficient 1 is left out.
Formula substitutedTerm(const mpq_class& coefficient, solver::Notation notation,
                        const Formula& value, bool first);
// A chain of equalities, `left` = links[0], then a line for each further link, each link that
// repeats the one before it left out; "left = last link" where all of them repeat `left`.
Equalities chain(const Formula& left, const std::vector<Formula>& links);

}  // namespace wording
