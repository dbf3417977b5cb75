// Forward elimination the way it is taught: each equation is first rid of decimals and fractions
// (by a power of ten and by denominators, as `typed` says each entry was written) and
// simplified; then, column by column, the unknown is eliminated from the equations below by
// scaling two equations and adding them, with a swap of equations when a pivot is zero.
// It stops at the first equation that reads "0 = c" with c not zero, as a teacher would: the
// system has no solution, and that equation is named by its number at that moment.
// Each operation is appended to `steps` with the system as it stands after it.
// Precondition: every row has the same length, one more than its number of unknowns, and `typed`
// has the shape of `augmented`.
#pragma once

#include <cstddef>
#include <vector>

#include "solver/trace.h"
#include "solver/typed_system.h"

namespace solver {

struct Elimination {
    Matrix system;  // the row echelon form, with integer entries, unless `impossible`
    bool impossible = false;
};

Elimination eliminate(Matrix augmented, const NotationMatrix& typed, std::vector<Step>& steps);

// Equation `row` multiplied by the least number that makes its entries whole, recorded as a
// ClearFractions step; nothing when they are whole already.
void clearFractions(Matrix& system, std::size_t row, const std::vector<Notation>& typed,
                    std::vector<Step>& steps);

// True when some coefficient of the equation is not zero.
bool hasUnknowns(const Row& equation);
// True when the equation reads "unknown = c": its only coefficient not zero is a 1 in `column`.
bool isIsolated(const Row& equation, std::size_t column);

}  // namespace solver
