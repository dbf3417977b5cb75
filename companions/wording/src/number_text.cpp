/*
 * Turns exact rationals into decimal and fraction text with integer arithmetic only, so rounding
 * never passes through floating point. Each Decimal says whether it is exact, and valueText and
 * rounding rely on that flag to choose between "=" and "≈" and to report how values were rounded.
 */
#include "wording/number_text.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "wording/formula.h"

namespace wording {
namespace {

constexpr auto Superscripts =
    std::to_array<std::string_view>({"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"});

mpz_class powerOfTen(unsigned long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

mpz_class roundedQuotient(const mpz_class& numerator, const mpz_class& denominator) {
    // Adds one half before the division cuts off the remainder: 7/2 gives (14 + 2)/4 = 4. Halves
    // go up. The numerator must not be negative, as GMP's division truncates towards zero.
    return (2 * numerator + denominator) / (2 * denominator);
}

std::string sign(const mpq_class& value) {
    return value < 0 ? std::string(Minus) : std::string();
}

// For 0 < |value| < 10⁻⁶: m·10^e with m of two significant digits, rounded like the decimals.
Decimal scientific(const mpq_class& value) {
    const mpz_class numerator = abs(value.get_num());
    const mpz_class& denominator = value.get_den();
    // |value| = numerator/denominator lies in [10^e, 10^(e+1)), e < 0.
    // A count of digits, far below what an unsigned long holds on every platform.
    auto belowOne =
        static_cast<unsigned long>(denominator.get_str(10).size() - numerator.get_str(10).size());
    // The difference in digit counts is either the exponent or one short of it. For 1/30000000 it
    // is 8 − 1 = 7, but 10⁷ is still below the denominator, so it becomes 8.
    if (numerator * powerOfTen(belowOne) < denominator) ++belowOne;
    // One more power of ten leaves two digits before the point: 10⁹/(3·10⁷) is 33,3…, so the
    // mantissa is 33, for 3,3·10⁻⁸.
    const mpz_class scaled = numerator * powerOfTen(belowOne + 1);
    mpz_class mantissa = roundedQuotient(scaled, denominator);
    const bool exact = scaled % denominator == 0;
    // Rounding can carry 99,6 up to 100, which has three digits; 10 with an exponent one nearer to
    // zero is the same value.
    if (mantissa == 100) {
        mantissa = 10;
        --belowOne;
    }
    Decimal parts{value < 0, mpz_class(mantissa / 10).get_str(10), {}, belowOne, exact};
    // A zero as second digit is kept only for a rounded value, "2,0", where it shows the
    // precision; an exact 2·10⁻⁷ goes without it.
    if (!exact || mantissa % 10 != 0) parts.fraction = mpz_class(mantissa % 10).get_str(10);
    return parts;
}

// The least k with value·10^k whole when the denominator is 2^a·5^b, k = max(a, b); `rest` is
// what the denominator has besides its twos and fives.
unsigned long decimalPlaces(const mpz_class& denominator, mpz_class& rest) {
    // The position of the lowest set bit is the number of factors of two. For 40 that is 3,
    // leaving 5; mpz_remove then takes out one five and leaves rest = 1, so 1/40 needs max(3, 1) =
    // 3 places: 0,025.
    const auto twos = static_cast<unsigned long>(mpz_scan1(denominator.get_mpz_t(), 0));
    mpz_class odd;
    mpz_tdiv_q_2exp(odd.get_mpz_t(), denominator.get_mpz_t(), twos);
    const auto fives = static_cast<unsigned long>(
        mpz_remove(rest.get_mpz_t(), odd.get_mpz_t(), mpz_class(5).get_mpz_t()));
    return std::max(twos, fives);
}

}  // namespace

Decimal decimal(const mpq_class& value) {
    const mpz_class scale = powerOfTen(DecimalPlaces);
    const mpz_class scaled = abs(value.get_num()) * scale;
    const mpz_class& denominator = value.get_den();
    const bool exact = scaled % denominator == 0;
    const mpz_class rounded = roundedQuotient(scaled, denominator);
    // A value that is not zero must not be shown as zero, so it changes to powers of ten.
    if (rounded == 0 && value != 0) return scientific(value);

    std::string digits = mpz_class(rounded % scale).get_str(10);
    // The remainder lost its leading zeros as an integer; without this padding 0,05 would read as
    // 0,5.
    digits.insert(0, DecimalPlaces - digits.size(), '0');
    if (exact) {
        const std::size_t last = digits.find_last_not_of('0');
        // Trailing zeros go only from exact values, and a whole number is left with no fraction at
        // all.
        digits.erase(last == std::string::npos ? 0 : last + 1);
    }
    return {value < 0, mpz_class(rounded / scale).get_str(10), digits, 0, exact};
}

bool hasExactDecimal(const mpq_class& value) {
    mpz_class rest;
    decimalPlaces(value.get_den(), rest);
    return rest == 1;
}

// With k places fewest, the scaled numerator ends in no zero.
Decimal exactDecimal(const mpq_class& value) {
    mpz_class rest;
    const unsigned long places = decimalPlaces(value.get_den(), rest);
    mpz_class scaled;
    // mpz_divexact is only correct when nothing remains, so hasExactDecimal must hold for the
    // value. For 3/40 this is 1000/40 = 25, and times 3 it is 75.
    mpz_divexact(scaled.get_mpz_t(), powerOfTen(places).get_mpz_t(), value.get_den_mpz_t());
    scaled *= abs(value.get_num());
    std::string digits = scaled.get_str(10);
    // Makes sure of a digit before the comma: 75 with three places becomes "0075", split into "0"
    // and "075".
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    const std::size_t point = digits.size() - places;
    return {value < 0, digits.substr(0, point), digits.substr(point), 0, true};
}

std::string fractionText(const mpq_class& value) {
    // The sign is written apart so that it is the same Minus as in formulas, not the ASCII hyphen
    // that GMP would give.
    return sign(value) + mpq_class(abs(value)).get_str(10);
}

DecimalText decimalText(const mpq_class& value) {
    const Decimal parts = decimal(value);
    std::string text = sign(value) + parts.whole;
    if (!parts.fraction.empty()) text += "," + parts.fraction;
    if (parts.belowOne != 0) {
        text += "·10⁻";
        for (const char digit : std::to_string(parts.belowOne))
            text += Superscripts[static_cast<std::size_t>(digit - '0')];
    }
    return {text, parts.exact};
}

Rounding rounding(const std::vector<mpq_class>& values) {
    Rounding found = Rounding::None;
    for (const mpq_class& value : values) {
        const Decimal parts = decimal(value);
        if (parts.exact) continue;
        // Significant digits outrank decimals, so the first such value settles the answer; a value
        // rounded to decimals must let the search go on.
        if (parts.belowOne != 0) return Rounding::SignificantDigits;
        found = Rounding::Decimals;
    }
    return found;
}

std::string valueText(const mpq_class& value) {
    if (value.get_den() == 1) return fractionText(value);
    const DecimalText decimal = decimalText(value);
    return fractionText(value) + (decimal.exact ? " = " : " ≈ ") + decimal.text;
}

}  // namespace wording
