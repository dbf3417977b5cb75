/*
 * Computes the expected working values with GMP integers, so no floating-point unit takes part.
 * nearestWorkingValue scales the fraction until its whole part fills the significand, then rounds
 * once from the exact remainder; exactValue goes the other way without loss.
 */
#include "exact_rounding.h"

#include <cstdint>

namespace checking {
namespace {

int bitLength(const mpz_class& value) {
    return static_cast<int>(mpz_sizeinbase(value.get_mpz_t(), 2));
}

// numerator / denominator / 2^exponent, whole part and remainder over the shifted denominator.
void scaled(const mpz_class& numerator, const mpz_class& denominator, int exponent,
            mpz_class& quotient, mpz_class& remainder, mpz_class& divisor) {
    // Only one side is shifted, always to the left, so no bits are lost.
    mpz_class dividend = numerator;
    divisor = denominator;
    if (exponent < 0) {
        dividend <<= static_cast<mp_bitcnt_t>(-exponent);
    } else {
        divisor <<= static_cast<mp_bitcnt_t>(exponent);
    }
    mpz_fdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), dividend.get_mpz_t(),
                divisor.get_mpz_t());
}

}  // namespace

WorkingValue nearestWorkingValue(const mpz_class& numerator, const mpz_class& denominator,
                                 bool negative) {
    // A zero quotient would stay below top for ever and the search loop would not end.
    if (numerator == 0) {
        return {0, 0, negative};
    }
    const mpz_class top = mpz_class(1) << (WorkingValue::SignificandBits - 1);
    const mpz_class carried = top << 1;
    // The exponent that puts the quotient in [2^63, 2^64), found from the bit lengths and then
    // corrected by one where they mislead.
    int exponent = bitLength(numerator) - bitLength(denominator) - WorkingValue::SignificandBits;
    mpz_class quotient, remainder, divisor;
    // For 1 / 1 the first guess is -64 and gives 2^64, one bit too many; -63 then gives 2^63 and
    // the loop stops.
    for (;;) {
        scaled(numerator, denominator, exponent, quotient, remainder, divisor);
        if (quotient >= carried) {
            ++exponent;
        } else if (quotient < top) {
            --exponent;
        } else {
            break;
        }
    }
    // Must come before rounding: the quotient and remainder are taken afresh at the clamped
    // exponent, so the value is rounded once only.
    if (exponent < WorkingValue::SmallestExponent) {
        exponent = WorkingValue::SmallestExponent;
        scaled(numerator, denominator, exponent, quotient, remainder, divisor);
    }
    const int halfComparison = cmp(mpz_class(remainder * 2), divisor);
    if (halfComparison > 0 || (halfComparison == 0 && mpz_odd_p(quotient.get_mpz_t()) != 0)) {
        ++quotient;
    }
    // Rounding up 64 one-bits gives 2^64, which no longer fits; half of it with the next exponent
    // is the same value. The overflow check follows because this step can cause it.
    if (quotient == carried) {
        quotient = top;
        ++exponent;
    }
    if (exponent > WorkingValue::LargestExponent) {
        return WorkingValue::infinity(negative);
    }
    // Reached when a tiny value rounds away; zero is given exponent 0.
    if (quotient == 0) {
        return {0, 0, negative};
    }
    std::uint64_t significand = 0;
    mpz_export(&significand, nullptr, -1, sizeof significand, 0, 0, quotient.get_mpz_t());
    return {significand, exponent, negative};
}

// Infinity has no rational value, so callers must rule it out first.
mpq_class exactValue(const WorkingValue& value) {
    mpz_class significand;
    mpz_import(significand.get_mpz_t(), 1, -1, sizeof value.significand, 0, 0, &value.significand);
    mpq_class magnitude(significand);
    if (value.exponent >= 0) {
        magnitude *= mpq_class(mpz_class(1) << static_cast<mp_bitcnt_t>(value.exponent));
    } else {
        magnitude /= mpq_class(mpz_class(1) << static_cast<mp_bitcnt_t>(-value.exponent));
    }
    return value.negative ? mpq_class(-magnitude) : magnitude;
}

}  // namespace checking
