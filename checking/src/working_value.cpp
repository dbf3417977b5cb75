#include "checking/working_value.h"

#include <algorithm>
#include <bit>

#include "text_cursor.h"

namespace checking {
namespace {

// Holds a product of two significands, or a quotient with the bits that round it, exactly. A
// GCC and clang extension, which __extension__ tells -Wpedantic is meant.
__extension__ typedef unsigned __int128 Wide;
constexpr int WideBits = 128;
constexpr int Bits = WorkingValue::SignificandBits;

int bitWidth(Wide bits) {
    const auto high = static_cast<std::uint64_t>(bits >> Bits);
    return high != 0 ? WideBits - std::countl_zero(high)
                     : Bits - std::countl_zero(static_cast<std::uint64_t>(bits));
}

// The exact value (bits + f) x 2^exponent, with 0 < f < 1 when inexact and f = 0 otherwise,
// rounded once. Precondition: bits has more than 64 significant bits when inexact, so that f lies
// below the bit that decides the rounding.
WorkingValue rounded(Wide bits, int exponent, bool inexact, bool negative) {
    if (bits == 0) {
        return {0, 0, negative};
    }
    const int width = bitWidth(bits);
    // The exponent of the last bit kept: 63 below the leading one, so that 64 bits are kept, but
    // never below the format's last bit, so that a magnitude below the normal range keeps fewer.
    int unit = std::max(exponent + width - Bits, WorkingValue::SmallestExponent);
    const int dropped = unit - exponent;
    // Then the value lies below 2^(unit - 1), half the last bit.
    if (dropped > width) {
        return {0, 0, negative};
    }
    Wide significand = bits << std::max(-dropped, 0);
    if (dropped > 0) {
        const Wide kept = dropped < WideBits ? bits >> dropped : 0;
        const Wide rest = dropped < WideBits ? bits & ((Wide{1} << dropped) - 1) : bits;
        const Wide half = Wide{1} << (dropped - 1);
        const bool up = rest > half || (rest == half && (inexact || (kept & 1) != 0));
        significand = kept + (up ? 1 : 0);
    }
    // A carry out of the top. From below the normal range it reaches the top bit instead, which
    // is the smallest normal value at the same exponent.
    if (significand >> Bits != 0) {
        significand >>= 1;
        ++unit;
    }
    if (significand == 0) {
        return {0, 0, negative};
    }
    if (unit > WorkingValue::LargestExponent) {
        return WorkingValue::infinity(negative);
    }
    return {static_cast<std::uint64_t>(significand), unit, negative};
}

// The same value with the significand's top bit set, the exponent below the format's range if
// need be. Precondition: not zero.
WorkingValue normalized(WorkingValue value) {
    const int shift = std::countl_zero(value.significand);
    return {value.significand << shift, value.exponent - shift, value.negative};
}

}  // namespace

WorkingValue WorkingValue::fromWhole(std::uint64_t whole) {
    return whole == 0 ? WorkingValue{} : normalized({whole, 0, false});
}

WorkingValue timesTenPlus(WorkingValue whole, unsigned digit) {
    if (whole.isInfinite()) {
        return whole;
    }
    const WorkingValue tenfold =
        rounded(Wide{whole.significand} * DecimalBase, whole.exponent, false, false);
    if (tenfold.isZero()) {
        return WorkingValue::fromWhole(digit);
    }
    // From here on the digit is less than half the last bit and cannot change the sum; infinity
    // is among them.
    if (tenfold.exponent >= Bits) {
        return tenfold;
    }
    // A whole number keeps its units within its 64 bits, so the exponent is at least -63.
    if (tenfold.exponent >= 0) {
        return rounded((Wide{tenfold.significand} << tenfold.exponent) + digit, 0, false, false);
    }
    return rounded(Wide{tenfold.significand} + (Wide{digit} << -tenfold.exponent), tenfold.exponent,
                   false, false);
}

WorkingValue multiply(WorkingValue value, WorkingValue factor) {
    const bool negative = value.negative != factor.negative;
    if (value.isInfinite()) {
        return WorkingValue::infinity(negative);
    }
    return rounded(Wide{value.significand} * factor.significand, value.exponent + factor.exponent,
                   false, negative);
}

WorkingValue divide(WorkingValue value, WorkingValue factor) {
    const bool negative = value.negative != factor.negative;
    if (value.isInfinite()) {
        return WorkingValue::infinity(negative);
    }
    if (value.isZero()) {
        return {0, 0, negative};
    }
    const WorkingValue dividend = normalized(value);
    const WorkingValue divisor = normalized(factor);
    // With both top bits set, dividend x 2^64 / divisor has 64 or 65 bits; two more from the
    // remainder make the quotient longer than the significand, and what remains is the rest f.
    constexpr int ExtraBits = 2;
    const Wide scaled = Wide{dividend.significand} << Bits;
    const Wide quotient = scaled / divisor.significand;
    const Wide remainder = (scaled % divisor.significand) << ExtraBits;
    const Wide bits = quotient << ExtraBits | remainder / divisor.significand;
    return rounded(bits, dividend.exponent - divisor.exponent - Bits - ExtraBits,
                   remainder % divisor.significand != 0, negative);
}

}  // namespace checking
