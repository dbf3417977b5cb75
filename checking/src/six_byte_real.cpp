#include <cstdint>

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
constexpr std::uint64_t CarriedOut = LeadingBit << 1;
constexpr std::uint64_t SignBit = std::uint64_t{1} << FractionBits;  // top bit of the last byte
// The working significand's bits below the 40 kept ones; the highest of them decides the rounding.
constexpr int DroppedBits = WorkingValue::SignificandBits - SignificandBits;
// The power of two of the working significand's top bit, less its exponent.
constexpr int TopBitPower = WorkingValue::SignificandBits - 1;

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

SixByteReal ToSixByteReal(WorkingValue value) {
    if (value.isInfinite()) {
        throw EOverflow();
    }
    // Zero, and every magnitude below the working format's normal range, far below 2^-128.
    if ((value.significand & WorkingValue::TopBit) == 0) {
        return SixByteReal{};
    }
    // A tie goes away from zero, so the highest dropped bit alone decides.
    std::uint64_t kept =
        (value.significand >> DroppedBits) + ((value.significand >> (DroppedBits - 1)) & 1);
    int binaryExponent = value.exponent + TopBitPower;
    if (kept == CarriedOut) {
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
    return pack(exponent, kept & FractionMask, value.negative);
}

WorkingValue FromSixByteReal(SixByteReal value) {
    const int exponent = value.bytes[0];
    if (exponent == ZeroExponent) {
        return {};
    }
    const std::uint64_t field = unpackField(value);
    return {(LeadingBit | (field & FractionMask)) << DroppedBits,
            exponent - ExponentBias - TopBitPower, (field & SignBit) != 0};
}

}  // namespace checking
