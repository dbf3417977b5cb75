/*
 * Scales a whole number by a power of ten: it splits the power's size into at most three table
 * factors, then multiplies by them, or divides when the power is negative, rounding at each step.
 */
#include "checking/powers_of_ten.h"

namespace checking {

WorkingValue scaleByPowerOfTen(WorkingValue whole, std::int64_t power) {
    // Digits that already overflowed must not turn into zero (inf x 0) or NaN (inf / inf).
    if (whole.isInfinite()) {
        return whole;
    }
    if (power >= PowerOfTenLimit) {
        return WorkingValue::infinity(whole.negative);
    }
    if (power <= -PowerOfTenLimit) {
        return {0, 0, whole.negative};
    }
    // Inside the limits, negating power cannot overflow and n stays below PowerOfTenLimit.
    const auto n = static_cast<std::size_t>(power < 0 ? -power : power);
    const WorkingValue factors[] = {
        SmallPowersOfTen[n % SmallPowerCount],
        MediumPowersOfTen[n / SmallPowerCount % MediumPowerCount],
        LargePowersOfTen[n / LargePowerStep],
    };
    const WorkingValue one = SmallPowersOfTen[0];
    for (const WorkingValue& factor : factors) {
        if (factor != one) {
            whole = power > 0 ? multiply(whole, factor) : divide(whole, factor);
        }
    }
    return whole;
}

}  // namespace checking
