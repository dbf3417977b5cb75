// Random texts against the reader's rules stated on their own, over exact rationals.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "checking/answer_conversion.h"
#include "exact_rounding.h"
#include "print_working_value.h"

namespace checking {
namespace {

constexpr int MaxSignificantDigits = 19;
constexpr int MaxExactPower = 27;
constexpr int MaxLeadingZeros = 3;
constexpr int MaxLeadingSpaces = 2;
constexpr int Trials = 20000;
constexpr int HeldSignificandBits = 40;
constexpr int SmallestHeldPower = -128;
constexpr int OverflowingPower = 127;

// Plain decimal texts with at most 19 significant digits and a power of ten within -27 ... 27:
// the digits and the power are then exact in the working format and the one rounding is that of
// W x 10^P itself.
class TextMaker {
public:
    struct Text {
        std::string text;
        mpq_class exact;
        bool negative;
    };

    Text make() {
        std::string text(static_cast<std::size_t>(pick(0, MaxLeadingSpaces)), ' ');
        const char* sign = pickOf("", "+", "-");
        text += sign;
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
        const int power = pick(-MaxExactPower, MaxExactPower);
        const int exponent = power + fractionDigits;
        if (exponent != 0 || pick(0, 1) == 1) {
            text += pickOf("e", "E", "e");
            text += exponent < 0 ? "-" : pickOf("", "+", "");
            text += std::to_string(std::abs(exponent));
        }
        mpz_class scale;
        mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(power)));
        const mpz_class whole(digits, 10);
        const mpq_class exact = power >= 0 ? mpq_class(whole * scale) : mpq_class(whole, scale);
        return {text, exact, sign[0] == '-'};
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    const char* pickOf(const char* a, const char* b, const char* c) {
        const char* choices[] = {a, b, c};
        return choices[pick(0, 2)];
    }

    std::mt19937_64 m_random{20240611};
};

mpq_class powerOfTwo(int power) {
    const mpz_class magnitude = mpz_class(1) << static_cast<mp_bitcnt_t>(std::abs(power));
    return power >= 0 ? mpq_class(magnitude) : mpq_class(1, magnitude);
}

// The six-byte rounding stated on its own: 40 significant bits, ties away from zero.
mpq_class heldByRoundingRule(const mpq_class& magnitude) {
    int power = 0;
    while (magnitude >= powerOfTwo(power + 1)) {
        ++power;
    }
    while (magnitude < powerOfTwo(power)) {
        --power;
    }
    const mpq_class unit = powerOfTwo(power - (HeldSignificandBits - 1));
    const mpq_class halfUp = magnitude / unit + mpq_class(1, 2);
    mpz_class units;
    mpz_fdiv_q(units.get_mpz_t(), halfUp.get_num_mpz_t(), halfUp.get_den_mpz_t());
    return units * unit;
}

TEST(DecimalRandom, AgreesWithCorrectRounding) {
    TextMaker maker;
    for (int trial = 0; trial < Trials; ++trial) {
        const auto [text, exact, negative] = maker.make();
        const DecimalReading reading = ReadDecimalAnswer(text);
        ASSERT_EQ(reading.position, 0u) << text;
        const WorkingValue expected =
            nearestWorkingValue(exact.get_num(), exact.get_den(), negative);
        ASSERT_EQ(reading.value, expected) << text;

        // Never zero: the digits begin with 1 to 9.
        const mpq_class held = heldByRoundingRule(abs(exactValue(expected)));
        if (held >= powerOfTwo(OverflowingPower)) {
            EXPECT_THROW(ToSixByteReal(reading.value), EOverflow) << text;
        } else {
            const mpq_class widened = exactValue(FromSixByteReal(ToSixByteReal(reading.value)));
            const mpq_class expectedHeld = held < powerOfTwo(SmallestHeldPower) ? 0 : held;
            EXPECT_EQ(widened, negative ? mpq_class(-expectedHeld) : expectedHeld) << text;
        }
    }
}

// The digit rule stated on its own: W = W x 10 + d in the working value, one digit at a time, each
// product and each sum rounded to the nearest value. Below 2^64 nothing rounds.
WorkingValue wholeByDigitRule(const std::string& digits) {
    mpz_class whole = 0;
    for (const char digit : digits) {
        const mpq_class tenfold = exactValue(nearestWorkingValue(whole * 10, 1));
        whole = exactValue(nearestWorkingValue(tenfold.get_num() + (digit - '0'), 1)).get_num();
    }
    return nearestWorkingValue(whole, 1);
}

// Long runs of digits round as they accumulate, so no correctly rounding oracle states them.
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
        const WorkingValue expected = wholeByDigitRule(text);
        ASSERT_EQ(ReadDecimalAnswer(text).value, expected) << text;
        ASSERT_EQ(ReadDecimalAnswer(text + "x").value, expected) << text << "x";
    }
}

}  // namespace
}  // namespace checking
