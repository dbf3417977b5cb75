// The reader against its rules computed in the x87 extended format itself, which long double is
// on x86: every working value must be the same bit for bit, and so every six-byte value. Random
// texts of every shape, and texts written near six-byte midpoints, where a working value with
// other bits than the format's would round the other way. QUIZMARA_DIFFERENTIAL_TEXTS sets how
// many random texts to read (a quarter as many near midpoints); the slow test reads tens of
// millions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "checking/answer_conversion.h"
#include "print_working_value.h"

namespace checking {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "long double is the x87 format");

constexpr long DefaultTexts = 200'000;
constexpr std::int64_t PowerLimit = 5120;
constexpr int SmallPowers = 32;
constexpr int MediumPowers = 16;
constexpr int LargeStep = SmallPowers * MediumPowers;
constexpr int LargePowers = 10;
constexpr int HeldBits = 40;
constexpr int HeldBias = 129;
constexpr std::uint64_t HeldSignBit = std::uint64_t{1} << (HeldBits - 1);
constexpr std::uint64_t HeldMidpointBits = 0x800000;  // the working bits below the held ones
constexpr std::uint64_t BelowHeldBits = 0xFFFFFF;

// A text and what it says: its digits as one whole number, P and the sign.
struct Parts {
    std::string text;
    std::string digits;
    std::int64_t power;
    bool negative;
};

// The reader's computation done by the x87 extended format itself, from the parts of a text.
class X87Reader {
public:
    // glibc's strtold rounds correctly, so each power is the nearest long double.
    X87Reader() {
        for (int k = 0; k < SmallPowers; ++k) {
            m_small[k] = power(k);
        }
        for (int k = 0; k < MediumPowers; ++k) {
            m_medium[k] = power(k * SmallPowers);
        }
        for (int k = 0; k < LargePowers; ++k) {
            m_large[k] = power(k * LargeStep);
        }
    }

    long double read(const Parts& parts) const {
        long double whole = 0;
        for (const char digit : parts.digits) {
            whole = whole * 10 + static_cast<long double>(digit - '0');
        }
        const long double value = scaled(whole, parts.power);
        return parts.negative ? -value : value;
    }

private:
    static long double power(int k) {
        return std::strtold(("1e" + std::to_string(k)).c_str(), nullptr);
    }

    long double scaled(long double whole, std::int64_t power) const {
        if (std::isinf(whole)) {
            return whole;
        }
        if (power >= PowerLimit) {
            return std::numeric_limits<long double>::infinity();
        }
        if (power <= -PowerLimit) {
            return 0;
        }
        const auto n = static_cast<std::size_t>(std::llabs(power));
        for (const long double factor :
             {m_small[n % SmallPowers], m_medium[n / SmallPowers % MediumPowers],
              m_large[n / LargeStep]}) {
            if (factor != 1) {
                whole = power > 0 ? whole * factor : whole / factor;
            }
        }
        return whole;
    }

    long double m_small[SmallPowers];
    long double m_medium[MediumPowers];
    long double m_large[LargePowers];
};

// The parts of an x87 value, with frexp and ldexp rather than its bytes.
WorkingValue partsOf(long double value) {
    const bool negative = std::signbit(value);
    const long double magnitude = std::fabs(value);
    if (magnitude == 0) {
        return {0, 0, negative};
    }
    if (std::isinf(magnitude)) {
        return WorkingValue::infinity(negative);
    }
    int exponent = 0;
    const long double fraction = std::frexp(magnitude, &exponent);
    auto significand =
        static_cast<std::uint64_t>(std::ldexp(fraction, WorkingValue::SignificandBits));
    exponent -= WorkingValue::SignificandBits;
    // Below the normal range the format has fewer bits, all of them in this significand.
    for (; exponent < WorkingValue::SmallestExponent; ++exponent) {
        significand >>= 1;
    }
    return {significand, exponent, negative};
}

// The six-byte rounding stated on the x87 value: 40 significant bits, ties away from zero
// (std::round), zero below 2^-128, none from 2^127 on.
struct Held {
    bool overflows;
    SixByteReal bytes;
};

Held heldByRule(long double value) {
    if (std::isinf(value)) {
        return {true, {}};
    }
    const long double magnitude = std::fabs(value);
    if (magnitude == 0) {
        return {false, {}};
    }
    const int unitExponent = std::ilogb(magnitude) - (HeldBits - 1);
    const long double held =
        std::ldexp(std::round(std::ldexp(magnitude, -unitExponent)), unitExponent);
    if (held >= 0x1p+127L) {
        return {true, {}};
    }
    if (held < 0x1p-128L) {
        return {false, {}};
    }
    const int exponent = std::ilogb(held);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(held, HeldBits - 1 - exponent));
    const std::uint64_t field =
        (significand - HeldSignBit) | (std::signbit(value) ? HeldSignBit : 0);
    SixByteReal bytes{{static_cast<std::uint8_t>(exponent + HeldBias)}};
    for (std::size_t i = 1; i < bytes.bytes.size(); ++i) {
        bytes.bytes[i] = static_cast<std::uint8_t>(field >> (8 * (i - 1)));
    }
    return {false, bytes};
}

class TextMaker {
public:
    // Any shape: up to 40 digits, now and then thousands, with P near 0, anywhere in the range,
    // or at either end of the working format, below its normal range included.
    Parts any() {
        Parts parts;
        parts.negative = pick(0, 3) == 0;
        const int digitCount = pick(0, 15) == 0 ? pick(21, 40) : pick(1, 20);
        parts.digits = std::string(static_cast<std::size_t>(pick(0, 2)), '0') + digits(digitCount);
        if (pick(0, 999) == 0) {
            parts.digits += digits(pick(100, 5000));
        }
        const auto length = static_cast<std::int64_t>(parts.digits.size());
        const int fractionDigits = pick(0, static_cast<int>(length));
        std::int64_t power = 0;
        switch (pick(0, 7)) {
            case 0:
                power = pick(-5200, 5200);
                break;
            case 1:
                power = pick(4900, 4960) - length;
                break;
            case 2:
                power = pick(-4960, -4900) - length;
                break;
            default:
                power = pick(-40, 40);
        }
        parts.power = power;
        const std::int64_t exponent = power + fractionDigits;
        const std::size_t split = parts.digits.size() - static_cast<std::size_t>(fractionDigits);
        parts.text = std::string(parts.negative ? "-" : "") + parts.digits.substr(0, split) + "." +
                     parts.digits.substr(split) + "e" + std::to_string(exponent);
        return parts;
    }

    // The nearest decimal of 11 to 20 significant digits to a random six-byte midpoint within
    // the format's range, or the next one up or down.
    Parts nearMidpoint() {
        const std::uint64_t held = (m_random() >> (64 - HeldBits)) | HeldSignBit;
        const long double midpoint =
            std::ldexp(static_cast<long double>(2 * held + 1), pick(-128, 126) - HeldBits);
        const int digitCount = pick(11, 20);
        char written[64];
        std::snprintf(written, sizeof written, "%.*Le", digitCount - 1, midpoint);
        const std::string text = written;
        const std::size_t e = text.find('e');
        Parts parts;
        parts.negative = pick(0, 3) == 0;
        parts.digits = text.substr(0, 1) + text.substr(2, e - 2);
        nudge(parts.digits, pick(-1, 1));
        parts.power = std::stoll(text.substr(e + 1)) - (digitCount - 1);
        parts.text = std::string(parts.negative ? "-" : "") + parts.digits + "e" +
                     std::to_string(parts.power);
        return parts;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    std::string digits(int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += static_cast<char>('0' + pick(0, 9));
        }
        return text;
    }

    // Adds step (-1, 0 or 1) in the last digit, leaving the digits as they are where it would
    // change their count.
    static void nudge(std::string& digits, int step) {
        const char last = digits.back();
        if ((step < 0 && last != '0') || (step > 0 && last != '9')) {
            digits.back() = static_cast<char>(last + step);
        }
    }

    std::mt19937_64 m_random{20240611};
};

long textCount() {
    const char* set = std::getenv("QUIZMARA_DIFFERENTIAL_TEXTS");
    return set != nullptr ? std::atol(set) : DefaultTexts;
}

// Whether the x87 reading of parts lands exactly on a six-byte midpoint.
bool expectSameAsX87(const X87Reader& x87, const Parts& parts) {
    const long double expected = x87.read(parts);
    const WorkingValue value = ReadDecimalAnswer(parts.text).value;
    EXPECT_EQ(value, partsOf(expected)) << parts.text;
    const Held held = heldByRule(expected);
    if (held.overflows) {
        EXPECT_THROW(ToSixByteReal(value), EOverflow) << parts.text;
    } else {
        EXPECT_EQ(ToSixByteReal(value), held.bytes) << parts.text;
    }
    return (value.significand & BelowHeldBits) == HeldMidpointBits;
}

TEST(X87Differential, RandomTextsReadAsTheX87FormatReadsThem) {
    const X87Reader x87;
    TextMaker maker;
    const long count = textCount();
    for (long i = 0; i < count && !HasFailure(); ++i) {
        expectSameAsX87(x87, maker.any());
    }
}

TEST(X87Differential, TextsNearMidpointsReadAsTheX87FormatReadsThem) {
    const X87Reader x87;
    TextMaker maker;
    const long count = textCount() / 4;
    long onMidpoint = 0;
    for (long i = 0; i < count && !HasFailure(); ++i) {
        onMidpoint += expectSameAsX87(x87, maker.nearMidpoint()) ? 1 : 0;
    }
    // The texts must reach the ties they are written for.
    EXPECT_GT(onMidpoint, 0);
    RecordProperty("texts_on_a_midpoint", static_cast<int>(onMidpoint));
}

}  // namespace
}  // namespace checking
