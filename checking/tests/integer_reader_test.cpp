/*
 * Checks ReadIntegerAnswer from both sides: texts it must turn into a 32-bit value, and texts it
 * must refuse with an EConvertError whose message quotes them unchanged. Tables feed the two
 * parameterised tests, and a final test looks at the message alone, with spaces, non-ASCII letters
 * and an embedded NUL.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "case_name.h"
#include "checking/answer_conversion.h"

namespace checking {
namespace {

using namespace std::string_view_literals;

struct AcceptedInteger {
    std::string_view name;
    std::string_view text;
    std::int32_t value;
};

class IntegerAccepted : public testing::TestWithParam<AcceptedInteger> {};

TEST_P(IntegerAccepted, ReadsTheValue) {
    EXPECT_EQ(ReadIntegerAnswer(GetParam().text), GetParam().value);
}

constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Smallest = std::numeric_limits<std::int32_t>::min();

// Decimal and hexadecimal have different ranges. Decimal stops at -2147483647, one short of the
// type's minimum, whereas hexadecimal gives the 32 bits directly: $80000000 is that minimum and
// $FFFFFFFF is -1. Leading zeros do not count towards the eight hexadecimal digits.
constexpr AcceptedInteger AcceptedIntegers[] = {
    // decimal
    {"Plain", "13", 13},
    {"LeadingSpaces", "   13", 13},
    {"PlusSign", "+13", 13},
    {"LeadingZero", "013", 13},
    {"SpacesThenMinus", "  -13", -13},
    {"MinusZero", "-0", 0},
    {"PlusZero", "+0", 0},
    // range ends
    {"Largest", "2147483647", Largest},
    {"LargestWithLeadingZeros", "0000000002147483647", Largest},
    {"SmallestAccepted", "-2147483647", -Largest},
    // hexadecimal
    {"HexUpper", "$D", 13},
    {"HexLower", "$d", 13},
    {"HexMixedCase", "$aBcDeF", 0xABCDEF},
    {"HexAfterSpaces", "  $D", 13},
    {"HexLargestPositive", "$7FFFFFFF", Largest},
    {"HexTopBitIsNegative", "$80000000", Smallest},
    {"HexAllOnesIsMinusOne", "$FFFFFFFF", -1},
    {"HexLeadingZerosAreFree", "$0000000000FFFFFFFF", -1},
    {"HexZero", "$0", 0},
};
INSTANTIATE_TEST_SUITE_P(Table, IntegerAccepted, testing::ValuesIn(AcceptedIntegers),
                         caseName<AcceptedInteger>);

struct RejectedInteger {
    std::string_view name;
    std::string_view text;
};

class IntegerRejected : public testing::TestWithParam<RejectedInteger> {};

TEST_P(IntegerRejected, ThrowsConvertErrorQuotingTheText) {
    const std::string_view text = GetParam().text;
    try {
        ReadIntegerAnswer(text);
        // Reached only when the text was accepted, which would otherwise pass silently.
        ADD_FAILURE() << "accepted";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.message(), "'" + std::string(text) + "' is not a valid integer value");
    }
}

// 4294967296 is 2^32 and would become 0 in 32-bit arithmetic, and 4294967297 would become 1, so
// these catch a reader that checks the range too late. -2147483648 is refused although the type
// can hold it. Spaces are allowed only in front, and a sign never goes with a dollar.
constexpr RejectedInteger RejectedIntegers[] = {
    // malformed
    {"Empty", ""},
    {"SpacesOnly", "   "},
    {"TrailingSpace", "13 "},
    {"InnerSpace", "1 3"},
    {"LeadingTab", "\t13"},
    {"NoBreakSpace", "13\xC2\xA0"},
    {"MinusOnly", "-"},
    {"PlusOnly", "+"},
    {"DoubleMinus", "--13"},
    {"PlusMinus", "+-13"},
    {"SpaceAfterSign", "- 13"},
    {"DecimalPoint", "13.0"},
    {"Exponent", "1e3"},
    {"LetterInDecimal", "1A"},
    {"CStyleHex", "0x10"},
    {"Comma", "3,5"},
    // out of range
    {"JustAboveLargest", "2147483648"},
    {"JustBelowSmallest", "-2147483648"},
    {"TenDigitsTooLarge", "2147483650"},
    {"WouldWrapToZero", "4294967296"},
    {"WouldWrapToOne", "4294967297"},
    {"ElevenDigits", "21474836470"},
    // hexadecimal
    {"LoneDollar", "$"},
    {"MinusBeforeDollar", "-$1"},
    {"PlusBeforeDollar", "+$1"},
    {"SpaceAfterDollar", "$ D"},
    {"HexTrailingSpace", "$D "},
    {"LetterBeyondF", "$G"},
    {"DoubleDollar", "$$1"},
    {"NineSignificantHexDigits", "$100000000"},
    {"NineHexF", "$FFFFFFFFF"},
};
INSTANTIATE_TEST_SUITE_P(Table, IntegerRejected, testing::ValuesIn(RejectedIntegers),
                         caseName<RejectedInteger>);

TEST(IntegerMessage, QuotesTheTextExactlyAsTyped) {
    // The sv suffix keeps the length of the literal; a view made from a plain literal would end at
    // the NUL. The literals are split after \0 because \03 would be read as a single octal escape.
    const struct {
        std::string_view text;
        std::string_view message;
    } cases[] = {
        {"", "'' is not a valid integer value"},
        {" 1 3 ", "' 1 3 ' is not a valid integer value"},
        {"treze é 13", "'treze é 13' is not a valid integer value"},
        // A pasted NUL is quoted too; what(), a C string, would end at it.
        {"1\0"
         "3"sv,
         "'1\0"
         "3' is not a valid integer value"sv},
    };
    for (const auto& c : cases) {
        try {
            ReadIntegerAnswer(c.text);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const EConvertError& error) {
            // Compares message() as a whole, so characters after the NUL count as well.
            EXPECT_EQ(error.message(), c.message);
        }
    }
}

}  // namespace
}  // namespace checking
