/*
 * Checks the narrowing of working values to six-byte reals and the widening back, with
 * hand-written tables first and random byte patterns after them. One table pins the exact bytes
 * for a value and what those bytes widen to; the other lists values whose narrowing must throw
 * instead of stopping at the largest real. The random tests start from bytes rather than from
 * values, so they reach patterns the tables leave out.
 */
#include <cstdint>
#include <random>
#include <string_view>

#include "case_name.h"
#include "checking/answer_conversion.h"
#include "print_working_value.h"

namespace checking {
namespace {

using Bytes = std::array<std::uint8_t, 6>;

constexpr std::uint64_t Top = WorkingValue::TopBit;
constexpr WorkingValue Zero{};
// The significand is a whole number with its top bit at 2^63, so 1 is 2^63 x 2^-63.
constexpr WorkingValue One{Top, -63};
constexpr WorkingValue Largest{0xFFFFFFFFFF000000, 63};  // (2 - 2^-39) x 2^126
constexpr WorkingValue Smallest{Top, -191};              // 2^-128

// `held` differs from `value` wherever narrowing rounds, or drops a small value or a sign.
struct HeldCase {
    std::string_view name;
    WorkingValue value;
    Bytes bytes;
    WorkingValue held;  // what the bytes stand for
};

class SixByteHolding : public testing::TestWithParam<HeldCase> {};

TEST_P(SixByteHolding, HoldsAndWidensBack) {
    const SixByteReal held = ToSixByteReal(GetParam().value);
    // The bytes are checked on their own before widening, because matching mistakes in the two
    // directions would cancel out in a round trip.
    EXPECT_EQ(held.bytes, GetParam().bytes);
    EXPECT_EQ(FromSixByteReal(held), GetParam().held);
}

// The first byte is the exponent plus 129, and the top bit of the last byte is the sign, standing
// where the leading 1 of the significand would be. Twelve is 1.5 x 2^3: 3 + 129 gives 0x84, and
// the fraction .5 is the bit just below the sign, 0x40. Zero has six zero bytes.
constexpr HeldCase HeldCases[] = {
    // known patterns
    {"Twelve", {0xC000000000000000, -60}, {0x84, 0, 0, 0, 0, 0x40}, {0xC000000000000000, -60}},
    {"MinusTwelve",
     {0xC000000000000000, -60, true},
     {0x84, 0, 0, 0, 0, 0xC0},
     {0xC000000000000000, -60, true}},
    {"One", One, {0x81, 0, 0, 0, 0, 0}, One},
    {"Half", {Top, -64}, {0x80, 0, 0, 0, 0, 0}, {Top, -64}},
    {"ThreeAndAHalf",
     {0xE000000000000000, -62},
     {0x82, 0, 0, 0, 0, 0x60},
     {0xE000000000000000, -62}},
    {"EighteenAndAHalf",
     {0x9400000000000000, -59},
     {0x85, 0, 0, 0, 0, 0x14},
     {0x9400000000000000, -59}},
    {"LowestFractionBit",
     {0x8000000001000000, -63},
     {0x81, 1, 0, 0, 0, 0},
     {0x8000000001000000, -63}},
    {"EveryFractionBit",
     {0xFFFFFFFFFF000000, -63, true},
     {0x81, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
     {0xFFFFFFFFFF000000, -63, true}},
    // rounding to 40 significant bits
    {"TieGoesAwayFromZero",
     {0x8000000000800000, -63},
     {0x81, 1, 0, 0, 0, 0},
     {0x8000000001000000, -63}},
    {"NegativeTieGoesAwayFromZero",
     {0x8000000000800000, -63, true},
     {0x81, 1, 0, 0, 0, 0x80},
     {0x8000000001000000, -63, true}},
    {"JustBelowTie", {0x80000000007FFFFF, -63}, {0x81, 0, 0, 0, 0, 0}, One},
    {"TieOnOddGoesUp", {0x8000000001800000, -63}, {0x81, 2, 0, 0, 0, 0}, {0x8000000002000000, -63}},
    {"CarryRaisesExponent", {0xFFFFFFFFFF800000, -63}, {0x82, 0, 0, 0, 0, 0}, {Top, -62}},
    {"CarryFromTheLastWorkingBit", {0xFFFFFFFFFFFFFFFF, -63}, {0x82, 0, 0, 0, 0, 0}, {Top, -62}},
    // upper end
    {"Largest", Largest, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, Largest},
    {"NegativeLargest", Largest.negated(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, Largest.negated()},
    {"RoundsDownToLargest",
     {0xFFFFFFFFFF7FFFFF, 63},
     {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
     Largest},
    // lower end
    {"Smallest", Smallest, {1, 0, 0, 0, 0, 0}, Smallest},
    {"RoundsUpToSmallest", {0xFFFFFFFFFF800000, -192}, {1, 0, 0, 0, 0, 0}, Smallest},
    {"LastWorkingBitRoundsUpToSmallest", {0xFFFFFFFFFFFFFFFF, -192}, {1, 0, 0, 0, 0, 0}, Smallest},
    {"JustBelowSmallest", {0xFFFFFFFFFF000000, -192}, {}, Zero},
    {"NegativeBelowSmallestDropsSign", {Top, -192, true}, {}, Zero},
    {"SmallestNormalWorkingValue", {Top, WorkingValue::SmallestExponent}, {}, Zero},
    {"LargestBelowWorkingNormalRange", {Top - 1, WorkingValue::SmallestExponent, true}, {}, Zero},
    {"SmallestWorkingValue", {1, WorkingValue::SmallestExponent}, {}, Zero},
    {"Zero", Zero, {}, Zero},
    {"NegativeZero", Zero.negated(), {}, Zero},
};
INSTANTIATE_TEST_SUITE_P(Table, SixByteHolding, testing::ValuesIn(HeldCases), caseName<HeldCase>);

struct OverflowCase {
    std::string_view name;
    WorkingValue value;
};

class SixByteOverflow : public testing::TestWithParam<OverflowCase> {};

TEST_P(SixByteOverflow, RaisesOverflow) {
    EXPECT_THROW(ToSixByteReal(GetParam().value), EOverflow);
}

// Overflow is decided after rounding: 0xFFFFFFFFFF800000 x 2^63 is a tie at 40 bits, goes up to
// 2^127, and would need the exponent byte 127 + 129 = 256.
constexpr OverflowCase OverflowCases[] = {
    {"TieAboveLargestCarriesOut", {0xFFFFFFFFFF800000, 63}},
    {"LastWorkingBitCarriesOut", {0xFFFFFFFFFFFFFFFF, 63}},
    {"TwoTo127", {Top, 64}},
    {"NegativeTwoTo127", {Top, 64, true}},
    {"LargestWorkingValue", {0xFFFFFFFFFFFFFFFF, WorkingValue::LargestExponent}},
    {"Infinity", WorkingValue::infinity(false)},
    {"NegativeInfinity", WorkingValue::infinity(true)},
};
INSTANTIATE_TEST_SUITE_P(Table, SixByteOverflow, testing::ValuesIn(OverflowCases),
                         caseName<OverflowCase>);

constexpr int RandomPatterns = 20000;

Bytes randomBytes(std::mt19937& random) {
    Bytes bytes;
    for (std::uint8_t& byte : bytes) {
        // Drawn as int because the standard distribution is not defined for 8-bit types; both
        // bounds are included.
        byte = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 0xFF)(random));
    }
    return bytes;
}

TEST(SixByteRoundTrip, EveryNonZeroPatternSurvivesWidening) {
    std::mt19937 random(20240611);
    for (int trial = 0; trial < RandomPatterns; ++trial) {
        SixByteReal pattern{randomBytes(random)};
        // Patterns with exponent byte 0 widen to zero whatever their other bytes hold, so those
        // bytes could not come back.
        if (pattern.bytes[0] == 0) {
            continue;
        }
        // A 40-bit significand fits whole in 64 bits, so nothing is rounded and the six bytes must
        // return unchanged, sign included.
        EXPECT_EQ(ToSixByteReal(FromSixByteReal(pattern)), pattern);
    }
}

TEST(SixByteRoundTrip, ExponentZeroWidensToPositiveZero) {
    std::mt19937 random(20240611);
    for (int trial = 0; trial < RandomPatterns; ++trial) {
        SixByteReal pattern{randomBytes(random)};
        // Only the exponent is cleared; the fraction and sign bits stay random and must have no
        // effect.
        pattern.bytes[0] = 0;
        EXPECT_EQ(FromSixByteReal(pattern), Zero);
    }
}

}  // namespace
}  // namespace checking
