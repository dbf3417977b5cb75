#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "checking/answer_conversion.h"

namespace checking {
namespace {

constexpr int FractionBits = 39;
constexpr int SignificandBits = FractionBits + 1;
constexpr int ExponentBias = 129;
constexpr int ZeroExponent = 0;
constexpr int SmallestExponent = 1;
constexpr int LargestExponent = 255;
constexpr unsigned ByteBits = 8;
constexpr std::size_t FieldBytes = 5;  // the fraction and the sign, after the exponent byte
constexpr std::uint64_t ByteMask = 0xFF;
constexpr std::uint64_t LeadingBit = std::uint64_t{1} << FractionBits;  // the implied 1
constexpr std::uint64_t FractionMask = LeadingBit - 1;
constexpr std::uint64_t LargestSignificand = (std::uint64_t{1} << SignificandBits) - 1;
constexpr std::uint64_t SignBit = std::uint64_t{1} << FractionBits;  // top bit of the last byte
// Puts the kept bits and the one rounding bit of a significand in [1, 2) above the point; a
// multiplication by it is exact.
constexpr long double RoundingScale = std::uint64_t{1} << SignificandBits;

// Outside these bounds no rounding can bring a magnitude into the format's range.
constexpr long double NeverHeldBelow = 0x1p-129L;
constexpr long double AlwaysOverflowsFrom = 0x1p+128L;

static_assert(std::numeric_limits<double>::is_iec559, "the exponent is read from a double's bits");
constexpr int DoubleFractionBits = std::numeric_limits<double>::digits - 1;
constexpr int DoubleExponentBias = std::numeric_limits<double>::max_exponent - 1;
constexpr std::uint64_t DoubleExponentMask = 0x7FF;

// magnitude = significand x 2^exponent with significand in [1, 2), as in the format's 1.fraction.
struct SplitMagnitude {
    long double significand;
    int exponent;
};

// For magnitudes within [NeverHeldBelow, AlwaysOverflowsFrom), where the nearest double is normal.
// std::frexp on a long double is a slow library call; the nearest double has the same binary
// exponent, or one more when rounding reached the next power of two, and its bits give it.
// Scaling by a power of two is exact.
SplitMagnitude split(long double magnitude) {
    const auto nearest = std::bit_cast<std::uint64_t>(static_cast<double>(magnitude));
    int exponent =
        static_cast<int>((nearest >> DoubleFractionBits) & DoubleExponentMask) - DoubleExponentBias;
    const auto inverse = std::bit_cast<double>(
        static_cast<std::uint64_t>(DoubleExponentBias - exponent) << DoubleFractionBits);
    long double significand = magnitude * inverse;
    if (significand < 1) {
        significand *= 2;
        --exponent;
    }
    return {significand, exponent};
}

SixByteReal pack(int exponent, std::uint64_t fraction, bool negative) {
    const std::uint64_t field = fraction | (negative ? SignBit : 0);
    const auto byte = [field](unsigned index) {
        return static_cast<std::uint8_t>((field >> (ByteBits * index)) & ByteMask);
    };
    return {{static_cast<std::uint8_t>(exponent), byte(0), byte(1), byte(2), byte(3), byte(4)}};
}

std::uint64_t unpackField(const SixByteReal& held) {
    std::uint64_t field = 0;
    for (std::size_t i = 0; i < FieldBytes; ++i) {
        field |= std::uint64_t{held.bytes[i + 1]} << (ByteBits * i);
    }
    return field;
}

}  // namespace

// A NaN is no number the format can hold; it counts as out of range, like infinity.
SixByteReal ToSixByteReal(long double value) {
    if (!std::isfinite(value)) {
        throw EOverflow();
    }
    const long double magnitude = std::fabs(value);
    if (magnitude < NeverHeldBelow) {
        return SixByteReal{};
    }
    if (magnitude >= AlwaysOverflowsFrom) {
        throw EOverflow();
    }
    auto [significand, binaryExponent] = split(magnitude);
    // One bit beyond the kept ones decides the rounding; the bits below it never matter, as a tie
    // goes away from zero.
    const auto withRoundingBit = static_cast<std::uint64_t>(significand * RoundingScale);
    std::uint64_t kept = (withRoundingBit >> 1) + (withRoundingBit & 1);
    if (kept > LargestSignificand) {
        kept >>= 1;
        ++binaryExponent;
    }
    const int exponent = binaryExponent + ExponentBias;
    if (exponent < SmallestExponent) {
        return SixByteReal{};
    }
    if (exponent > LargestExponent) {
        throw EOverflow();
    }
    return pack(exponent, kept & FractionMask, std::signbit(value));
}

long double FromSixByteReal(SixByteReal value) {
    const int exponent = value.bytes[0];
    if (exponent == ZeroExponent) {
        return 0;
    }
    const std::uint64_t field = unpackField(value);
    const long double magnitude =
        std::ldexp(static_cast<long double>(LeadingBit | (field & FractionMask)),
                   exponent - ExponentBias - FractionBits);
    return (field & SignBit) != 0 ? -magnitude : magnitude;
}

}  // namespace checking
