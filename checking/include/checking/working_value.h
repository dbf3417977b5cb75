// The decimal reader's working value: floating point with a 64-bit significand and a 15-bit
// exponent, laid out as the x87 extended format lays it out, and its rounded arithmetic, computed
// with integers so that every CPU and compiler gets the same bits.
//
// A value is (-1)^negative x significand x 2^exponent, the significand a whole number. Each value
// has one form, so == compares values, the sign of zero included:
// - normal: the significand's top bit set, exponent in SmallestExponent ... LargestExponent;
// - below the normal range: the top bit clear and exponent SmallestExponent, so that the
//   significand loses bits as the magnitude falls, as the format's gradual underflow has it;
// - zero: significand 0 and exponent 0;
// - infinity: significand TopBit and exponent InfiniteExponent.
//
// Each operation rounds its exact result once to the nearest value, ties to the even significand
// (the format's default rounding); a magnitude that rounds beyond the largest finite value is
// infinite.
#pragma once

#include <cstdint>

namespace checking {

struct WorkingValue {
    static constexpr int SignificandBits = 64;
    static constexpr std::uint64_t TopBit = std::uint64_t{1} << (SignificandBits - 1);
    // The power of two of the top bit ranges over -16382 ... 16383 in normal values.
    static constexpr int LargestExponent = 16383 - (SignificandBits - 1);
    static constexpr int SmallestExponent = -16382 - (SignificandBits - 1);
    static constexpr int InfiniteExponent = LargestExponent + 1;

    std::uint64_t significand = 0;
    int exponent = 0;
    bool negative = false;

    static constexpr WorkingValue infinity(bool negative) {
        return {TopBit, InfiniteExponent, negative};
    }

    // Exact: every 64-bit whole number is a working value.
    static WorkingValue fromWhole(std::uint64_t whole);

    constexpr bool isZero() const { return significand == 0; }
    constexpr bool isInfinite() const { return exponent == InfiniteExponent; }
    constexpr WorkingValue negated() const { return {significand, exponent, !negative}; }

    friend bool operator==(const WorkingValue&, const WorkingValue&) = default;
};

// whole x 10 + digit, rounded after the multiplication and again after the addition, as two
// operations of the format. Precondition: whole is a whole number, not negative, or infinite;
// digit at most 9.
WorkingValue timesTenPlus(WorkingValue whole, unsigned digit);

// Precondition for both: factor is finite and not zero. An infinite value stays infinite.
WorkingValue multiply(WorkingValue value, WorkingValue factor);
WorkingValue divide(WorkingValue value, WorkingValue factor);

}  // namespace checking
