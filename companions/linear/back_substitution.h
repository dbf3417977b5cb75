// Back substitution on a row echelon form with a pivot on every diagonal entry (a system with
// exactly one solution): the last equation gives the last unknown, and each value found is put
// into the equation above. Appends one step per unknown and returns the values in column order.
#pragma once

#include <vector>

#include "companions/linear/trace.h"

namespace linear {

std::vector<mpq_class> backSubstitute(const Matrix& echelon, std::vector<Step>& steps);

}  // namespace linear
