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
// decimal: decimalText's number in parts, for renderers that write it otherwise (speech).
// hasExactDecimal: whether the value has a finite decimal expansion, as every decimal typed has.
// exactDecimal: all the decimals of a value that has one, none rounded, no zero at the end:
//   "2,5", "−0,125".
// rounding: how the decimals of an answer's values were rounded, for the note that explains "≈".
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <string>
#include <vector>

namespace wording {

inline constexpr std::size_t DecimalPlaces = 6;

struct DecimalText {
    std::string text;
    bool exact;
};

// The scientific form is whole,fraction·10^(−belowOne); belowOne is 0 in the plain one.
struct Decimal {
    bool negative = false;
    std::string whole;     // the digits before the comma
    std::string fraction;  // the digits after it; none when empty
    unsigned long belowOne = 0;
    bool exact = true;
};

enum class Rounding {
    None,
    Decimals,           // to DecimalPlaces decimals
    SignificantDigits,  // and some tiny value to two significant digits
};

Decimal decimal(const mpq_class& value);
bool hasExactDecimal(const mpq_class& value);
Decimal exactDecimal(const mpq_class& value);
Rounding rounding(const std::vector<mpq_class>& values);
std::string fractionText(const mpq_class& value);
DecimalText decimalText(const mpq_class& value);
std::string valueText(const mpq_class& value);

}  // namespace wording
