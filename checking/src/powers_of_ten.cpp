#include "checking/powers_of_ten.h"

#include <cmath>
#include <limits>

namespace checking {

long double scaleByPowerOfTen(long double whole, std::int64_t power) {
    // Digits that already overflowed must not turn into zero (inf x 0) or NaN (inf / inf).
    if (std::isinf(whole)) {
        return whole;
    }
    if (power >= PowerOfTenLimit) {
        return std::copysign(std::numeric_limits<long double>::infinity(), whole);
    }
    if (power <= -PowerOfTenLimit) {
        return std::copysign(0.0L, whole);
    }
    const auto n = static_cast<std::size_t>(power < 0 ? -power : power);
    const long double factors[] = {
        SmallPowersOfTen[n % SmallPowerCount],
        MediumPowersOfTen[n / SmallPowerCount % MediumPowerCount],
        LargePowersOfTen[n / LargePowerStep],
    };
    for (const long double factor : factors) {
        if (factor != 1) {
            whole = power > 0 ? whole * factor : whole / factor;
        }
    }
    return whole;
}

}  // namespace checking
