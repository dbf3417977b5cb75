#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "case_name.h"
#include "checking/answer_conversion.h"

namespace checking {
namespace {

constexpr long double Infinity = std::numeric_limits<long double>::infinity();

// Compares the bits that matter: value and, for zeros, the sign.
void expectSameValue(long double actual, long double expected) {
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(std::signbit(actual), std::signbit(expected));
}

struct DecimalCase {
    std::string_view name;
    std::string text;
    long double value;
    std::size_t position;
};

class DecimalReader : public testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalReader, ReadsValueAndPosition) {
    const DecimalReading reading = ReadDecimalAnswer(GetParam().text);
    expectSameValue(reading.value, GetParam().value);
    EXPECT_EQ(reading.position, GetParam().position);
}

std::string repeated(char c, std::size_t count) {
    return std::string(count, c);
}

const DecimalCase WellFormed[] = {
    // the many ways to write 12 and 3.5
    {"Plain", "12", 12, 0},
    {"FractionZero", "12.0", 12, 0},
    {"PlusSign", "+12", 12, 0},
    {"LeadingSpaces", "   12", 12, 0},
    {"Exponent", "1.2e1", 12, 0},
    {"NegativeExponentUpperE", "120E-1", 12, 0},
    {"PlusExponent", "1.2E+1", 12, 0},
    {"EndsAtPoint", "12.", 12, 0},
    {"Fraction", "3.5", 0x1.cp+1L, 0},
    {"NoIntegerDigits", ".35e1", 0x1.cp+1L, 0},
    {"Negative", "-3.5", -0x1.cp+1L, 0},
    {"LonePoint", ".", 0, 0},
    {"NegativeZero", "-0", -0.0L, 0},
    // one correctly rounded division
    {"OneTenth", "0.1", 0xC.CCCCCCCCCCCCCCDp-7L, 0},
    {"TableEntryBeyondExact", "1e28", 0x8.13F3978F8940984p+90L, 0},
    // three factors, in order, each rounded
    {"ThreeFactorsUp", "1e600", 0x8.EB39714297EFB27p+1990L, 0},
    {"ThreeFactorsDown", "1e-600", 0xE.5A04AA62B553E9Bp-1997L, 0},
    {"LargeMultiplied", "123456789e4000", 0xC.0E9DCC5220A7BBEp+13311L, 0},
    {"NearWorkingMaximum", "1e4931", 0xA.C23C22116CBF8A3p+16377L, 0},
    // the power limits; the 201 digits round as they accumulate, before the three factors
    {"PowerJustInsideLowerLimit", "1" + repeated('0', 200) + "e-5119", 0xA.D20F3B49645151Ep-16344L,
     0},
    {"PowerAtLowerLimit", "1" + repeated('0', 200) + "e-5120", 0, 0},
    {"NegativePowerAtLowerLimit", "-1e-5200", -0.0L, 0},
    {"ZeroDigitsBelowUpperLimit", "0e5119", 0, 0},
    {"ZeroDigitsAtUpperLimit", "0e5120", Infinity, 0},
    {"BeyondWorkingRange", "1e5200", Infinity, 0},
    {"NegativeBeyondWorkingRange", "-1e5200", -Infinity, 0},
    // exponents beyond 32 bits saturate instead of wrapping
    {"ExponentOf2To32", "12e4294967296", Infinity, 0},
    {"NegativeExponentOf2To32", "12e-4294967296", 0, 0},
    {"ExponentBeyond64Bits", "1e99999999999999999999999999", Infinity, 0},
    {"NegativeExponentBeyond64Bits", "1e-99999999999999999999999999", 0, 0},
    // overflowing digits stay infinite whatever exponent follows
    {"DigitsOverflowBeforeSmallPower", "1" + repeated('0', 5000) + "e-6000", Infinity, 0},
    {"DigitsOverflowInFraction", "1." + repeated('0', 5000), Infinity, 0},
    {"DigitsOverflowNegative", "-" + repeated('9', 5000) + "e-99999999999", -Infinity, 0},
};
INSTANTIATE_TEST_SUITE_P(WellFormed, DecimalReader, testing::ValuesIn(WellFormed),
                         caseName<DecimalCase>);

// The value is every digit gathered before the stop, as one unsigned whole number.
const DecimalCase Malformed[] = {
    {"Empty", "", 0, 1},
    {"SpacesOnly", "   ", 0, 4},
    {"MinusOnly", "-", 0, 2},
    {"PlusOnly", "+", 0, 2},
    {"TrailingSpace", "12 ", 12, 3},
    {"CommaBeforeZero", "12,0", 12, 3},
    {"CommaBeforeFive", "3,5", 3, 2},
    {"FractionThenSpace", "3.5 ", 35, 4},
    {"SignIgnored", "-3.5x", 35, 5},
    {"Letters", "abc", 0, 1},
    {"LeadingTab", "\t1", 0, 1},
    {"DoubleSign", "--1", 0, 2},
    {"SpaceBeforeExponent", "1 e5", 1, 2},
    {"ExponentWithoutDigits", "1e", 1, 3},
    {"ExponentSignWithoutDigits", "1e+", 1, 4},
    {"ExponentLetter", "1.5e-x", 15, 6},
    {"ExponentNotApplied", "12e5x", 12, 5},
    {"SecondPoint", "1.2.3", 12, 4},
    {"OverflowedDigitsThenLetter", repeated('9', 5000) + "x", Infinity, 5001},
};
INSTANTIATE_TEST_SUITE_P(Malformed, DecimalReader, testing::ValuesIn(Malformed),
                         caseName<DecimalCase>);

// A megabyte of fraction digits must neither wrap the power nor lose the exponent.
TEST(DecimalReaderLongText, MegabyteOfFractionDigits) {
    const std::string zeros = "0." + repeated('0', 1'000'000);
    expectSameValue(ReadDecimalAnswer(zeros + "1e1000000").value, 0xC.CCCCCCCCCCCCCCDp-7L);
    expectSameValue(ReadDecimalAnswer(zeros + "1").value, 0);
    expectSameValue(ReadDecimalAnswer(zeros + "1e4294967296").value, Infinity);
}

struct HeldCase {
    std::string_view name;
    std::string_view text;
    long double held;
};

class HeldDecimal : public testing::TestWithParam<HeldCase> {};

TEST_P(HeldDecimal, HoldsTheRoundedValue) {
    const SixByteReal held = ToSixByteReal(ReadDecimalAnswer(GetParam().text).value);
    EXPECT_EQ(FromSixByteReal(held), GetParam().held);
}

constexpr HeldCase HeldDecimals[] = {
    {"Twelve", "12", 12},
    {"ThirteenDigitsRoundOntoNeighbour", "3.5000000000001", 0x1.cp+1L},
    {"OneTenth", "0.1", 0xC.CCCCCCCCDp-7L},
    {"NearUpperEnd", "1e38", 0x9.6769950B5p+123L},
    {"JustBelowLargest", "1.7e38", 0xF.FC99E3C67p+123L},
    {"JustAboveSmallest", "3e-39", 0x8.2AB1E27FFp-131L},
    {"JustBelowSmallest", "2.9e-39", 0},
    {"BelowSmallest", "1e-39", 0},
    {"FarBelowSmallest", "1e-5200", 0},
};
INSTANTIATE_TEST_SUITE_P(Table, HeldDecimal, testing::ValuesIn(HeldDecimals), caseName<HeldCase>);

struct OverflowCase {
    std::string_view name;
    std::string_view text;
};

class OverflowingDecimal : public testing::TestWithParam<OverflowCase> {};

TEST_P(OverflowingDecimal, RaisesOverflowWhenHeld) {
    const long double value = ReadDecimalAnswer(GetParam().text).value;
    try {
        ToSixByteReal(value);
        ADD_FAILURE() << "held";
    } catch (const EOverflow& error) {
        EXPECT_STREQ(error.what(), "Floating point overflow");
    }
}

constexpr OverflowCase OverflowingDecimals[] = {
    {"JustAboveLargest", "1.7015e38"},
    {"TwoTimesTenTo38", "2e38"},
    {"TenTo39", "1e39"},
    {"NegativeTenTo39", "-1e39"},
    {"BeyondWorkingRange", "1e5200"},
    {"ExponentOf2To32", "12e4294967296"},
    {"ZeroDigitsAtUpperLimit", "0e5120"},
};
INSTANTIATE_TEST_SUITE_P(Table, OverflowingDecimal, testing::ValuesIn(OverflowingDecimals),
                         caseName<OverflowCase>);

}  // namespace
}  // namespace checking
