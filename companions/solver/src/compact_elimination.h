// Forward elimination as a textbook writes it in few steps: each equation rid of decimals and
// fractions, then one step per pivot that eliminates its unknown from every equation below it,
// by the least whole multiples; a swap only where a pivot is zero, and no step that only changes
// a sign or divides out a common factor. It stops at the first equation that reads "0 = c", c
// not zero. Each operation is appended to `steps` with the system as it stands after it.
// Precondition: as for eliminate.
#pragma once

#include <vector>

#include "elimination.h"

namespace solver {

Elimination eliminateCompactly(Matrix augmented, const NotationMatrix& typed,
                               std::vector<Step>& steps);

}  // namespace solver
