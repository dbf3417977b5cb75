// Rationals written the way a Brazilian student reads them, with the true minus sign (U+2212).
// Every argument must be canonical (reduced, denominator positive), as GMP's arithmetic leaves
// it.
//
// fractionText: "5", "−7/2".
// decimalText: the value with a decimal comma, exact when it has at most DecimalPlaces decimals
//   ("−3,5"); otherwise rounded to DecimalPlaces decimals to nearest, halves away from zero, and
//   marked inexact ("0,666667"). A value that is not zero but would round to zero is written in
//   scientific form with two significant digits and its sign instead: "−1,2·10⁻⁹", "1·10⁻⁷".
// valueText: the answer for one unknown: "5", "−7/2 = −3,5", "2/3 ≈ 0,666667".
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <string>

namespace linear {

inline constexpr std::size_t DecimalPlaces = 6;

struct DecimalText {
    std::string text;
    bool exact;
    bool scientific;
};

std::string fractionText(const mpq_class& value);
DecimalText decimalText(const mpq_class& value);
std::string valueText(const mpq_class& value);

}  // namespace linear
