// Cramer's rule for a system of two or three equations: D, the determinant of the coefficients
// (by the rule of Sarrus for three), and, when D is not zero, the determinant of each unknown
// with its column replaced by the constants, and their quotients by D.
// Precondition: `augmented` has n rows of n + 1 entries, n = 2 or 3; `square` is n by n.
#pragma once

#include <vector>

#include "solver/trace.h"

namespace solver {

struct CramerRule {
    mpq_class determinant;
    std::vector<Step> steps;
};

mpq_class determinant(const Matrix& square);
CramerRule cramerRule(const Matrix& augmented);

}  // namespace solver
