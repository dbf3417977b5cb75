#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string_view>

#include "case_name.h"
#include "checking/answer_conversion.h"

namespace checking {
namespace {

using Bytes = std::array<std::uint8_t, 6>;

struct HeldCase {
    std::string_view name;
    long double value;
    Bytes bytes;
    long double held;  // what the bytes stand for
};

class SixByteHolding : public testing::TestWithParam<HeldCase> {};

TEST_P(SixByteHolding, HoldsAndWidensBack) {
    const SixByteReal held = ToSixByteReal(GetParam().value);
    EXPECT_EQ(held.bytes, GetParam().bytes);
    const long double widened = FromSixByteReal(held);
    EXPECT_EQ(widened, GetParam().held);
    EXPECT_FALSE(std::signbit(widened) && widened == 0);
}

constexpr HeldCase HeldCases[] = {
    // known patterns
    {"Twelve", 12, {0x84, 0, 0, 0, 0, 0x40}, 12},
    {"MinusTwelve", -12, {0x84, 0, 0, 0, 0, 0xC0}, -12},
    {"One", 1, {0x81, 0, 0, 0, 0, 0}, 1},
    {"Half", 0.5L, {0x80, 0, 0, 0, 0, 0}, 0.5L},
    {"ThreeAndAHalf", 3.5L, {0x82, 0, 0, 0, 0, 0x60}, 3.5L},
    {"EighteenAndAHalf", 18.5L, {0x85, 0, 0, 0, 0, 0x14}, 18.5L},
    {"LowestFractionBit", 0x1.0000000002p+0L, {0x81, 1, 0, 0, 0, 0}, 0x1.0000000002p+0L},
    {"EveryFractionBit",
     -0x1.fffffffffep+0L,
     {0x81, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
     -0x1.fffffffffep+0L},
    // rounding to 40 significant bits
    {"TieGoesAwayFromZero", 0x1.0000000001p+0L, {0x81, 1, 0, 0, 0, 0}, 0x1.0000000002p+0L},
    {"NegativeTieGoesAwayFromZero",
     -0x1.0000000001p+0L,
     {0x81, 1, 0, 0, 0, 0x80},
     -0x1.0000000002p+0L},
    {"JustBelowTie", 0x1.0000000000FFFFFEp+0L, {0x81, 0, 0, 0, 0, 0}, 1},
    {"TieOnOddGoesUp", 0x1.0000000003p+0L, {0x81, 2, 0, 0, 0, 0}, 0x1.0000000004p+0L},
    {"CarryRaisesExponent", 0x1.ffffffffffp+0L, {0x82, 0, 0, 0, 0, 0}, 2},
    {"CarryFromTheLastWorkingBit", 0x1.fffffffffffffffep+0L, {0x82, 0, 0, 0, 0, 0}, 2},
    // upper end
    {"Largest", 0x1.fffffffffep+126L, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, 0x1.fffffffffep+126L},
    {"NegativeLargest",
     -0x1.fffffffffep+126L,
     {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
     -0x1.fffffffffep+126L},
    {"RoundsDownToLargest",
     0x1.fffffffffeFFFFFEp+126L,
     {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
     0x1.fffffffffep+126L},
    // lower end
    {"Smallest", 0x1p-128L, {1, 0, 0, 0, 0, 0}, 0x1p-128L},
    {"RoundsUpToSmallest", 0x1.ffffffffffp-129L, {1, 0, 0, 0, 0, 0}, 0x1p-128L},
    {"LastWorkingBitRoundsUpToSmallest", 0x1.fffffffffffffffep-129L, {1, 0, 0, 0, 0, 0}, 0x1p-128L},
    {"JustBelowSmallest", 0x1.fffffffffep-129L, {}, 0},
    {"NegativeBelowSmallestDropsSign", -0x1p-129L, {}, 0},
    {"SmallestWorkingValue", std::numeric_limits<long double>::denorm_min(), {}, 0},
    {"Zero", 0, {}, 0},
    {"NegativeZero", -0.0L, {}, 0},
};
INSTANTIATE_TEST_SUITE_P(Table, SixByteHolding, testing::ValuesIn(HeldCases), caseName<HeldCase>);

struct OverflowCase {
    std::string_view name;
    long double value;
};

class SixByteOverflow : public testing::TestWithParam<OverflowCase> {};

TEST_P(SixByteOverflow, RaisesOverflow) {
    EXPECT_THROW(ToSixByteReal(GetParam().value), EOverflow);
}

constexpr OverflowCase OverflowCases[] = {
    {"TieAboveLargestCarriesOut", 0x1.ffffffffffp+126L},
    {"LastWorkingBitCarriesOut", 0x1.fffffffffffffffep+126L},
    {"TwoTo127", 0x1p+127L},
    {"NegativeTwoTo127", -0x1p+127L},
    {"LargestWorkingValue", std::numeric_limits<long double>::max()},
    {"Infinity", std::numeric_limits<long double>::infinity()},
    {"NegativeInfinity", -std::numeric_limits<long double>::infinity()},
    {"NaN", std::numeric_limits<long double>::quiet_NaN()},
};
INSTANTIATE_TEST_SUITE_P(Table, SixByteOverflow, testing::ValuesIn(OverflowCases),
                         caseName<OverflowCase>);

constexpr int RandomPatterns = 20000;

Bytes randomBytes(std::mt19937& random) {
    Bytes bytes;
    for (std::uint8_t& byte : bytes) {
        byte = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 0xFF)(random));
    }
    return bytes;
}

TEST(SixByteRoundTrip, EveryNonZeroPatternSurvivesWidening) {
    std::mt19937 random(20240611);
    for (int trial = 0; trial < RandomPatterns; ++trial) {
        SixByteReal pattern{randomBytes(random)};
        if (pattern.bytes[0] == 0) {
            continue;
        }
        EXPECT_EQ(ToSixByteReal(FromSixByteReal(pattern)), pattern);
    }
}

TEST(SixByteRoundTrip, ExponentZeroWidensToPositiveZero) {
    std::mt19937 random(20240611);
    for (int trial = 0; trial < RandomPatterns; ++trial) {
        SixByteReal pattern{randomBytes(random)};
        pattern.bytes[0] = 0;
        const long double widened = FromSixByteReal(pattern);
        EXPECT_EQ(widened, 0);
        EXPECT_FALSE(std::signbit(widened));
    }
}

}  // namespace
}  // namespace checking
