// Rationals written the way a Brazilian student reads them. Every argument must be canonical
// (reduced, denominator positive), as GMP's arithmetic leaves it.
//
// fractionText: "5", "-7/2".
// factorText: the same, in parentheses when negative or not whole, for use inside a product:
// "(-7/2)". decimalText: the value with a decimal comma, exact when it has at most DecimalPlaces
// decimals
//   ("-3,5"); otherwise rounded to DecimalPlaces decimals to nearest, halves away from zero, and
//   marked inexact ("0,666667"). A value that rounds to zero has no sign.
// valueText: the answer for one unknown: "5", "-7/2 = -3,5", "2/3 ≈ 0,666667".
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <string>

namespace linear {

inline constexpr std::size_t DecimalPlaces = 6;

struct DecimalText {
    std::string text;
    bool exact;
};

std::string fractionText(const mpq_class& value);
std::string factorText(const mpq_class& value);
DecimalText decimalText(const mpq_class& value);
std::string valueText(const mpq_class& value);

}  // namespace linear
