// An independent statement of what decides a linear system's kind, for the solver's random test
// and fuzzer: determinants by Leibniz's formula and ranks from minors (Rouché-Capelli), never by
// elimination, which is what they check.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <vector>

#include "solver/trace.h"

namespace test_support {

// The determinant of the rows `rows` and columns `columns` of `matrix`, as many of each.
mpq_class minor(const solver::Matrix& matrix, const std::vector<std::size_t>& rows,
                std::vector<std::size_t> columns);

// The largest size of a minor that is not zero among the first `columns` columns of `matrix`.
std::size_t rank(const solver::Matrix& matrix, std::size_t columns);

// Whether `values` make every equation of the augmented `system` hold.
bool satisfiesEvery(const solver::Matrix& system, const std::vector<mpq_class>& values);

}  // namespace test_support
