// Random texts of plain decimal shape with at most 19 significant digits and a power of ten within
// -27 ... 27: the digits and the power are then exact, one rounding happens, and the reader must
// agree bit for bit with a correctly rounding oracle, glibc's strtold.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "checking/answer_conversion.h"

namespace checking {
namespace {

constexpr int MaxSignificantDigits = 19;
constexpr int MaxExactPower = 27;
constexpr int MaxLeadingZeros = 3;
constexpr int MaxLeadingSpaces = 2;
constexpr int Trials = 20000;
constexpr int HeldSignificandBits = 40;

class TextMaker {
public:
    std::string make() {
        std::string text(static_cast<std::size_t>(pick(0, MaxLeadingSpaces)), ' ');
        text += pickOf("", "+", "-");
        std::string digits(static_cast<std::size_t>(pick(0, MaxLeadingZeros)), '0');
        digits += static_cast<char>('1' + pick(0, 8));
        const int significant = pick(1, MaxSignificantDigits);
        for (int i = 1; i < significant; ++i) {
            digits += static_cast<char>('0' + pick(0, 9));
        }
        const int fractionDigits = pick(0, static_cast<int>(digits.size()));
        const bool withPoint = fractionDigits > 0 || pick(0, 1) == 1;
        const std::size_t split = digits.size() - static_cast<std::size_t>(fractionDigits);
        text += digits.substr(0, split);
        text += withPoint ? "." : "";
        text += digits.substr(split);
        const int exponent = pick(-MaxExactPower, MaxExactPower) + fractionDigits;
        if (exponent != 0 || pick(0, 1) == 1) {
            text += pickOf("e", "E", "e");
            text += exponent < 0 ? "-" : pickOf("", "+", "");
            text += std::to_string(std::abs(exponent));
        }
        return text;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    const char* pickOf(const char* a, const char* b, const char* c) {
        const char* choices[] = {a, b, c};
        return choices[pick(0, 2)];
    }

    std::mt19937_64 m_random{20240611};
};

// The six-byte rounding stated on its own: 40 significant bits, ties away from zero (std::round).
long double heldByRoundingRule(long double value) {
    const int unitExponent = std::ilogb(value) - (HeldSignificandBits - 1);
    return std::ldexp(std::round(std::ldexp(value, -unitExponent)), unitExponent);
}

TEST(DecimalRandom, AgreesWithCorrectRounding) {
    TextMaker maker;
    for (int trial = 0; trial < Trials; ++trial) {
        const std::string text = maker.make();
        const long double expected = std::strtold(text.c_str(), nullptr);
        const DecimalReading reading = ReadDecimalAnswer(text);
        ASSERT_EQ(reading.position, 0u) << text;
        ASSERT_EQ(reading.value, expected) << text;

        const long double held = heldByRoundingRule(expected);
        if (std::fabs(held) >= 0x1p+127L) {
            EXPECT_THROW(ToSixByteReal(reading.value), EOverflow) << text;
        } else {
            EXPECT_EQ(FromSixByteReal(ToSixByteReal(reading.value)), held) << text;
        }
    }
}

// The digit rule stated on its own: W = W x 10 + d in the working value, one digit at a time.
long double wholeByDigitRule(const std::string& digits) {
    long double whole = 0;
    for (const char digit : digits) {
        whole = whole * 10 + static_cast<long double>(digit - '0');
    }
    return whole;
}

// Long runs of digits round as they accumulate, so strtold is no oracle for them.
TEST(DecimalRandom, LongWholeNumbersFollowTheDigitRule) {
    constexpr int MinDigits = 15;
    constexpr int MaxDigits = 40;
    std::vector<std::string> texts = {
        "18446744073709551606", "18446744073709551609", "18446744073709551615",
        "18446744073709551616", "18446744073709551617", "99999999999999999999",
    };
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> digit(0, 9);
    while (texts.size() < Trials) {
        std::string text(std::uniform_int_distribution<std::size_t>(MinDigits, MaxDigits)(random),
                         '0');
        for (char& c : text) {
            c = static_cast<char>('0' + digit(random));
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        ASSERT_EQ(ReadDecimalAnswer(text).value, wholeByDigitRule(text)) << text;
        ASSERT_EQ(ReadDecimalAnswer(text + "x").value, wholeByDigitRule(text)) << text << "x";
    }
}

}  // namespace
}  // namespace checking
