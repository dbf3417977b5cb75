/*
 * Writes exact rationals as fractions and decimals using integer arithmetic alone, so no
 * floating-point error enters the digits or the choice between "=" and "≈".
 */
#include "companions/linear/number_text.h"

namespace linear {

std::string fractionText(const mpq_class& value) {
    return value.get_str(10);
}

std::string factorText(const mpq_class& value) {
    if (value < 0 || value.get_den() != 1)
        return std::string("(").append(fractionText(value)).append(")");
    return fractionText(value);
}

DecimalText decimalText(const mpq_class& value) {
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(DecimalPlaces));
    const mpz_class scaled = abs(value.get_num()) * scale;
    const mpz_class& denominator = value.get_den();
    const bool exact = scaled % denominator == 0;
    // Adding half the denominator before the truncating division rounds to nearest. For 2/3,
    // scaled is 2000000 and (4000000 + 3) / 6 gives 666667.
    const mpz_class rounded = (2 * scaled + denominator) / (2 * denominator);

    std::string digits = mpz_class(rounded % scale).get_str(10);
    // Restores the leading zeros an integer loses: 1/20 leaves 50000, padded to "050000" and then
    // trimmed to "05".
    digits.insert(0, DecimalPlaces - digits.size(), '0');
    if (exact) {
        const std::size_t last = digits.find_last_not_of('0');
        digits.erase(last == std::string::npos ? 0 : last + 1);
    }
    std::string text = value < 0 && rounded != 0 ? "-" : "";
    text += mpz_class(rounded / scale).get_str(10);
    if (!digits.empty()) text += "," + digits;
    return {text, exact};
}

std::string valueText(const mpq_class& value) {
    if (value.get_den() == 1) return fractionText(value);
    const DecimalText decimal = decimalText(value);
    return fractionText(value) + (decimal.exact ? " = " : " ≈ ") + decimal.text;
}

}  // namespace linear
