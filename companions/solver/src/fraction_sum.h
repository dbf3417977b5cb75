// Adds rationals as a student does on paper, keeping each stage for the steps to show: the
// terms over their least common denominator, the numerators added, the sum reduced.
#pragma once

#include <vector>

#include "solver/trace.h"

namespace solver {

FractionSum sumOf(std::vector<mpq_class> terms);

}  // namespace solver
