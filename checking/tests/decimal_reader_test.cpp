/*
 * Drives table cases through ReadDecimalAnswer, checking both the value and the stop position it
 * reports, then passes the values read on to ToSixByteReal and checks the six bytes or the
 * overflow raised. The expected values are literals, so the tables compute nothing with the code
 * under test. Each text is rounded twice on its way to six bytes: first to a 64-bit significand,
 * then to 40 bits. The midpoint table pins down what that double rounding does to ties.
 */
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "case_name.h"
#include "checking/answer_conversion.h"
#include "print_working_value.h"

namespace checking {
namespace {

constexpr WorkingValue Zero{};
constexpr WorkingValue NegativeZero = Zero.negated();
constexpr WorkingValue Infinity = WorkingValue::infinity(false);
constexpr WorkingValue NegativeInfinity = WorkingValue::infinity(true);
// A finite value is significand times 2^exponent. 12 is 0xC shifted left by 60 bits, hence the
// exponent -60; 3.5 is 0xE x 2^60 x 2^-62, that is 14 / 4.
constexpr WorkingValue Twelve{0xC000000000000000, -60};
constexpr WorkingValue ThreeAndAHalf{0xE000000000000000, -62};
// 0.1 has no finite binary form: the pattern CCCC... goes on for ever, and the part cut off is
// more than half a unit, so the last digit rounds up from C to D.
constexpr WorkingValue OneTenth{0xCCCCCCCCCCCCCCCD, -67};

struct DecimalCase {
    std::string_view name;
    // Owns its characters because some texts are built at run time by repeated(); a view of such a
    // temporary would dangle. This is also why the two tables of this type are const, not
    // constexpr.
    std::string text;
    // For malformed text the point, the sign and the exponent play no part: "-3.5x" expects 35.
    WorkingValue value;
    // 0 when the whole text was read. Otherwise the 1-based place of the character that stopped
    // the reader, or one past the end when the text breaks off: "12 " and "1e" both give 3.
    std::size_t position;
};

class DecimalReader : public testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalReader, ReadsValueAndPosition) {
    const DecimalReading reading = ReadDecimalAnswer(GetParam().text);
    EXPECT_EQ(reading.value, GetParam().value);
    EXPECT_EQ(reading.position, GetParam().position);
}

// The string constructor takes the count first. Swapped arguments would still compile through
// implicit conversions and build a different text.
std::string repeated(char c, std::size_t count) {
    return std::string(count, c);
}

// The power limits apply to the power of ten, not to the result. 1 with 200 zeros and e-5120 would
// be 1e-4920, still within the working range, yet it reads as zero because the power has reached
// -5120. Likewise 0e5120 is infinite although its digits are zero, while 0e5119 is zero. Digits
// are gathered as a whole number before any scaling, so "1." with 5000 zeros overflows although it
// denotes 1.
const DecimalCase WellFormed[] = {
    // the many ways to write 12 and 3.5
    {"Plain", "12", Twelve, 0},
    {"FractionZero", "12.0", Twelve, 0},
    {"PlusSign", "+12", Twelve, 0},
    {"LeadingSpaces", "   12", Twelve, 0},
    {"Exponent", "1.2e1", Twelve, 0},
    {"NegativeExponentUpperE", "120E-1", Twelve, 0},
    {"PlusExponent", "1.2E+1", Twelve, 0},
    {"EndsAtPoint", "12.", Twelve, 0},
    {"Fraction", "3.5", ThreeAndAHalf, 0},
    {"NoIntegerDigits", ".35e1", ThreeAndAHalf, 0},
    {"Negative", "-3.5", ThreeAndAHalf.negated(), 0},
    {"LonePoint", ".", Zero, 0},
    {"NegativeZero", "-0", NegativeZero, 0},
    // one correctly rounded division
    {"OneTenth", "0.1", OneTenth, 0},
    {"TableEntryBeyondExact", "1e28", {0x813F3978F8940984, 30}, 0},
    // three factors, in order, each rounded
    {"ThreeFactorsUp", "1e600", {0x8EB39714297EFB27, 1930}, 0},
    {"ThreeFactorsDown", "1e-600", {0xE5A04AA62B553E9B, -2057}, 0},
    {"LargeMultiplied", "123456789e4000", {0xC0E9DCC5220A7BBE, 13251}, 0},
    {"NearWorkingMaximum", "1e4931", {0xAC23C22116CBF8A3, 16317}, 0},
    // below the normal range the significand keeps fewer bits, down to the last one
    {"BelowNormalRange", "1e-4940", {0x663278E62, WorkingValue::SmallestExponent}, 0},
    {"SmallestMagnitude", "3e-4951", {1, WorkingValue::SmallestExponent}, 0},
    {"BelowSmallestMagnitude", "1e-4951", Zero, 0},
    // the power limits; the 201 digits round as they accumulate, before the three factors
    {"PowerJustInsideLowerLimit",
     "1" + repeated('0', 200) + "e-5119",
     {0xAD20F3B49645151E, -16404},
     0},
    {"PowerAtLowerLimit", "1" + repeated('0', 200) + "e-5120", Zero, 0},
    {"NegativePowerAtLowerLimit", "-1e-5200", NegativeZero, 0},
    {"ZeroDigitsBelowUpperLimit", "0e5119", Zero, 0},
    {"ZeroDigitsAtUpperLimit", "0e5120", Infinity, 0},
    {"BeyondWorkingRange", "1e5200", Infinity, 0},
    {"NegativeBeyondWorkingRange", "-1e5200", NegativeInfinity, 0},
    // exponents beyond 32 bits saturate instead of wrapping
    {"ExponentOf2To32", "12e4294967296", Infinity, 0},
    {"NegativeExponentOf2To32", "12e-4294967296", Zero, 0},
    {"ExponentBeyond64Bits", "1e99999999999999999999999999", Infinity, 0},
    {"NegativeExponentBeyond64Bits", "1e-99999999999999999999999999", Zero, 0},
    // overflowing digits stay infinite whatever exponent follows
    {"DigitsOverflowBeforeSmallPower", "1" + repeated('0', 5000) + "e-6000", Infinity, 0},
    {"DigitsOverflowInFraction", "1." + repeated('0', 5000), Infinity, 0},
    {"DigitsOverflowNegative", "-" + repeated('9', 5000) + "e-99999999999", NegativeInfinity, 0},
};
INSTANTIATE_TEST_SUITE_P(WellFormed, DecimalReader, testing::ValuesIn(WellFormed),
                         caseName<DecimalCase>);

// The value is every digit gathered before the stop, as one unsigned whole number.
const DecimalCase Malformed[] = {
    {"Empty", "", Zero, 1},
    {"SpacesOnly", "   ", Zero, 4},
    {"MinusOnly", "-", Zero, 2},
    {"PlusOnly", "+", Zero, 2},
    {"TrailingSpace", "12 ", Twelve, 3},
    {"CommaBeforeZero", "12,0", Twelve, 3},
    {"CommaBeforeFive", "3,5", {0xC000000000000000, -62}, 2},
    {"FractionThenSpace", "3.5 ", {0x8C00000000000000, -58}, 4},
    {"SignIgnored", "-3.5x", {0x8C00000000000000, -58}, 5},
    {"Letters", "abc", Zero, 1},
    {"LeadingTab", "\t1", Zero, 1},
    {"DoubleSign", "--1", Zero, 2},
    {"SpaceBeforeExponent", "1 e5", {0x8000000000000000, -63}, 2},
    {"ExponentWithoutDigits", "1e", {0x8000000000000000, -63}, 3},
    {"ExponentSignWithoutDigits", "1e+", {0x8000000000000000, -63}, 4},
    {"ExponentLetter", "1.5e-x", {0xF000000000000000, -60}, 6},
    {"ExponentNotApplied", "12e5x", Twelve, 5},
    {"SecondPoint", "1.2.3", Twelve, 4},
    {"OverflowedDigitsThenLetter", repeated('9', 5000) + "x", Infinity, 5001},
};
INSTANTIATE_TEST_SUITE_P(Malformed, DecimalReader, testing::ValuesIn(Malformed),
                         caseName<DecimalCase>);

// A megabyte of fraction digits must neither wrap the power nor lose the exponent.
TEST(DecimalReaderLongText, MegabyteOfFractionDigits) {
    // Each text below appends a 1 to these zeros, which makes 1,000,001 fraction digits and so a
    // power of -1,000,001 before any written exponent.
    const std::string zeros = "0." + repeated('0', 1'000'000);
    // 1,000,000 - 1,000,001 leaves a power of -1, hence 0.1.
    EXPECT_EQ(ReadDecimalAnswer(zeros + "1e1000000").value, OneTenth);
    EXPECT_EQ(ReadDecimalAnswer(zeros + "1").value, Zero);
    // The exponent is 2^32. Wrapped to 32 bits it would become 0 and the result would be zero, as
    // in the line above; saturated, it still outweighs the million fraction digits.
    EXPECT_EQ(ReadDecimalAnswer(zeros + "1e4294967296").value, Infinity);
}

using Bytes = std::array<std::uint8_t, 6>;

// Byte 0 is the exponent plus 129; the other five hold the significand, lowest byte first. Its
// leading 1 is not stored, and the top bit of the last byte carries the sign instead. 12 is 1.5 x
// 2^3, so byte 0 is 132 = 0x84, and the fraction .5 is 0x40 in the last byte.
struct HeldCase {
    std::string_view name;
    std::string_view text;
    Bytes held;
};

class HeldDecimal : public testing::TestWithParam<HeldCase> {};

TEST_P(HeldDecimal, HoldsTheRoundedValue) {
    EXPECT_EQ(ToSixByteReal(ReadDecimalAnswer(GetParam().text).value).bytes, GetParam().held);
}

constexpr HeldCase HeldDecimals[] = {
    {"Twelve", "12", {0x84, 0x00, 0x00, 0x00, 0x00, 0x40}},
    {"ThirteenDigitsRoundOntoNeighbour", "3.5000000000001", {0x82, 0x00, 0x00, 0x00, 0x00, 0x60}},
    {"OneTenth", "0.1", {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}},
    {"NearUpperEnd", "1e38", {0xFF, 0xB5, 0x50, 0x99, 0x76, 0x16}},
    {"JustBelowLargest", "1.7e38", {0xFF, 0x67, 0x3C, 0x9E, 0xC9, 0x7F}},
    {"JustAboveSmallest", "3e-39", {0x01, 0xFF, 0x27, 0x1E, 0xAB, 0x02}},
    {"JustBelowSmallest", "2.9e-39", {}},
    {"BelowSmallest", "1e-39", {}},
    {"BelowWorkingNormalRange", "1e-4940", {}},
    {"FarBelowSmallest", "1e-5200", {}},
};
INSTANTIATE_TEST_SUITE_P(Table, HeldDecimal, testing::ValuesIn(HeldDecimals), caseName<HeldCase>);

// Texts whose working value lies exactly halfway between two six-byte values, found by search; the
// tie goes away from zero. Their exact values lie just below the midpoint, or just above it where
// the name says so: a working value of more bits would not tie, and would hold those below one
// unit lower.
struct MidpointCase {
    std::string_view name;
    std::string_view text;
    // Checked apart from the bytes, so that a failure shows whether the reading or the second
    // rounding went wrong.
    WorkingValue value;
    Bytes held;
};

class MidpointDecimal : public testing::TestWithParam<MidpointCase> {};

TEST_P(MidpointDecimal, ReadsTheMidpointAndHoldsItAwayFromZero) {
    const WorkingValue value = ReadDecimalAnswer(GetParam().text).value;
    EXPECT_EQ(value, GetParam().value);
    EXPECT_EQ(ToSixByteReal(value).bytes, GetParam().held);
}

// The second rounding drops the low 24 bits, so a tie is a significand ending in 0x800000. For
// 0.30571200288 the kept bits 9C86489CBA go up to 9C86489CBB; ties to even would have left BA.
// Without the leading bit that is 1C86489CBB, stored as BB 9C 48 86 1C, and the negative twin
// differs only in the sign bit, 9C for 1C. Just below twelve, BFFFFFFFFF carries through every
// digit to C000000000, which gives the bytes of 12 itself.
constexpr MidpointCase Midpoints[] = {
    {"ElevenDigits",
     "0.30571200288",
     {0x9C86489CBA800000, -65},
     {0x7F, 0xBB, 0x9C, 0x48, 0x86, 0x1C}},
    {"ElevenDigitsNegative",
     "-0.30571200288",
     {0x9C86489CBA800000, -65, true},
     {0x7F, 0xBB, 0x9C, 0x48, 0x86, 0x9C}},
    {"TwelveDigits",
     "0.913914240135",
     {0xE9F6489CBA800000, -64},
     {0x80, 0xBB, 0x9C, 0x48, 0xF6, 0x69}},
    {"TwelveDigitsAboveTheMidpoint",
     "0.177768821011",
     {0xB60907A1F6800000, -66},
     {0x7E, 0xF7, 0xA1, 0x07, 0x09, 0x36}},
    {"ThirteenDigitsAboveTheMidpoint",
     "6.086398436124",
     {0xC2C3C6A732800000, -61},
     {0x83, 0x33, 0xA7, 0xC6, 0xC3, 0x42}},
    {"ThirteenDigits",
     "26.17494318432",
     {0xD166489CBA800000, -59},
     {0x85, 0xBB, 0x9C, 0x48, 0x66, 0x51}},
    {"FourteenDigits",
     "6.8243164256819",
     {0xDA60CCD73B800000, -61},
     {0x83, 0x3C, 0xD7, 0xCC, 0x60, 0x5A}},
    {"FourteenDigitsBelowTwo",
     "2.8226232781617",
     {0xB4A5DC1B28800000, -62},
     {0x82, 0x29, 0x1B, 0xDC, 0xA5, 0x34}},
    {"FifteenDigits",
     "2.04834058137385",
     {0x8318031804800000, -62},
     {0x82, 0x05, 0x18, 0x03, 0x18, 0x03}},
    {"FifteenDigitsInTheHundreds",
     "800.169929348398",
     {0xC80AE01F58800000, -54},
     {0x8A, 0x59, 0x1F, 0xE0, 0x0A, 0x48}},
    {"SixteenDigitsAboveTheMidpoint",
     "0.1232270247430165",
     {0xFC5E734A09800000, -67},
     {0x7D, 0x0A, 0x4A, 0x73, 0x5E, 0x7C}},
    {"SixteenDigitsInTheHundreds",
     "284.5924119616393",
     {0x8E4BD427B8800000, -55},
     {0x89, 0xB9, 0x27, 0xD4, 0x4B, 0x0E}},
    {"SeventeenDigits",
     "55.009391949075507",
     {0xDC099E0B08800000, -58},
     {0x86, 0x09, 0x0B, 0x9E, 0x09, 0x5C}},
    {"EighteenDigits",
     "6641.26170489564538",
     {0xCF8A17F8BC800000, -51},
     {0x8D, 0xBD, 0xF8, 0x17, 0x8A, 0x4F}},
    {"NineteenDigits",
     "0.5996813586257303541",
     {0x9984B7AF51800000, -64},
     {0x80, 0x52, 0xAF, 0xB7, 0x84, 0x19}},
    {"TwentyDigitsJustBelowTwelve",
     "11.999999999992724042",
     {0xBFFFFFFFFF800000, -60},
     {0x84, 0x00, 0x00, 0x00, 0x00, 0x40}},
    {"TwentyDigitsJustBelowEighteenAndAHalf",
     "18.499999999985448084",
     {0x93FFFFFFFF800000, -59},
     {0x85, 0x00, 0x00, 0x00, 0x00, 0x14}},
    {"TwentyDigitsJustAboveEighteenAndAHalf",
     "18.500000000014551915",
     {0x9400000000800000, -59},
     {0x85, 0x01, 0x00, 0x00, 0x00, 0x14}},
};
INSTANTIATE_TEST_SUITE_P(Table, MidpointDecimal, testing::ValuesIn(Midpoints),
                         caseName<MidpointCase>);

struct OverflowCase {
    std::string_view name;
    std::string_view text;
};

class OverflowingDecimal : public testing::TestWithParam<OverflowCase> {};

TEST_P(OverflowingDecimal, RaisesOverflowWhenHeld) {
    // Read outside the try block, so that only the conversion to six bytes can satisfy the test.
    const WorkingValue value = ReadDecimalAnswer(GetParam().text).value;
    try {
        ToSixByteReal(value);
        // Reached only when the conversion returns normally; without it a missing exception would
        // pass unnoticed.
        ADD_FAILURE() << "held";
    } catch (const EOverflow& error) {
        EXPECT_STREQ(error.what(), "Floating point overflow");
    }
}

// The first text lies just above 2^127, the counterpart of 1.7e38 in the held table. The last
// three are already infinite when read, even the one with zero digits, and infinity must raise the
// same error as a finite value that is too large.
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
