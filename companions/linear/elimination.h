// Forward elimination the way it is taught: each equation is first rid of fractions and
// simplified; then, column by column, the unknown is eliminated from the equations below by
// scaling two equations and adding them, with a swap of equations when a pivot is zero.
// Returns the row echelon form, with integer entries; each operation is appended to `steps`
// with the system as it stands after it.
// Precondition: every row has the same length, one more than its number of unknowns.
#pragma once

#include <vector>

#include "companions/linear/solution.h"

namespace linear {

Matrix eliminate(Matrix augmented, std::vector<Step>& steps);

}  // namespace linear
