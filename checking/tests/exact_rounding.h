// The working format's rounding stated on its own, over exact rationals: what a value must be
// whatever the code under test computes, on any CPU.
#pragma once

#include <gmpxx.h>

#include "checking/working_value.h"

namespace checking {

// The working value nearest to numerator / denominator, ties to the even significand, with fewer
// bits below the normal range and infinity beyond the largest value. Precondition: both positive,
// or the numerator 0.
WorkingValue nearestWorkingValue(const mpz_class& numerator, const mpz_class& denominator,
                                 bool negative = false);

// The exact value of a finite working value, as numerator / denominator.
mpq_class exactValue(const WorkingValue& value);

}  // namespace checking
