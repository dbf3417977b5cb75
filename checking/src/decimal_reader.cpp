#include <algorithm>
#include <cstdint>
#include <limits>

#include "checking/answer_conversion.h"
#include "checking/powers_of_ten.h"
#include "text_cursor.h"

namespace checking {
namespace {

// Exponents and fraction digit counts saturate here rather than wrap: far beyond any power that
// changes a result, and far beyond the length of any text that fits in memory, so P = X - F
// keeps its side of the limits and fits in 64 bits.
constexpr std::int64_t SaturatedCount = std::int64_t{1} << 62;

// The whole number W = W x 10 + d of every digit read. While it stays below 2^64 the working value
// holds it exactly, so an integer gathers it as long as one more digit cannot overflow, with the
// same result bit for bit, and the working value takes over from there.
class WholeNumber {
public:
    void append(unsigned digit) {
        if (m_inWorkingValue) {
            m_working = timesTenPlus(m_working, digit);
        } else if (m_exact > LargestExactBeforeDigit) {
            m_working = timesTenPlus(WorkingValue::fromWhole(m_exact), digit);
            m_inWorkingValue = true;
        } else {
            m_exact = m_exact * DecimalBase + digit;
        }
    }

    // Overflowed digits are infinite, and stay so.
    WorkingValue value() const {
        return m_inWorkingValue ? m_working : WorkingValue::fromWhole(m_exact);
    }

private:
    static constexpr std::uint64_t LargestExactBeforeDigit =
        (std::numeric_limits<std::uint64_t>::max() - (DecimalBase - 1)) / DecimalBase;

    std::uint64_t m_exact = 0;
    WorkingValue m_working;
    bool m_inWorkingValue = false;
};

struct GatheredDigits {
    WholeNumber whole;
    std::int64_t fractionDigits = 0;
};

// Returns how many digits were read.
std::int64_t readDigits(TextCursor& cursor, GatheredDigits& digits) {
    std::int64_t count = 0;
    for (; !cursor.atEnd() && isDecimalDigit(cursor.current()); ++cursor.position) {
        digits.whole.append(decimalDigitValue(cursor.current()));
        count = std::min(count + 1, SaturatedCount);
    }
    return count;
}

// Reads the digits after 'E' and its optional sign; false when there is no digit.
bool readExponent(TextCursor& cursor, std::int64_t& exponent) {
    const bool negative = cursor.skip('-');
    if (!negative) {
        cursor.skip('+');
    }
    if (cursor.atEnd() || !isDecimalDigit(cursor.current())) {
        return false;
    }
    std::int64_t magnitude = 0;
    for (; !cursor.atEnd() && isDecimalDigit(cursor.current()); ++cursor.position) {
        const auto digit = static_cast<std::int64_t>(decimalDigitValue(cursor.current()));
        magnitude = magnitude > (SaturatedCount - digit) / DecimalBase
                        ? SaturatedCount
                        : magnitude * DecimalBase + digit;
    }
    exponent = negative ? -magnitude : magnitude;
    return true;
}

// Everything after the sign; false when the text does not end as a number.
bool readNumber(TextCursor& cursor, GatheredDigits& digits, std::int64_t& exponent) {
    if (cursor.atEnd()) {
        return false;
    }
    readDigits(cursor, digits);
    if (cursor.skip('.')) {
        digits.fractionDigits = readDigits(cursor, digits);
    }
    if ((cursor.skip('E') || cursor.skip('e')) && !readExponent(cursor, exponent)) {
        return false;
    }
    return cursor.atEnd();
}

}  // namespace

DecimalReading ReadDecimalAnswer(std::string_view text) {
    TextCursor cursor{text};
    cursor.skipSpaces();
    const bool negative = cursor.skip('-');
    if (!negative) {
        cursor.skip('+');
    }
    GatheredDigits digits;
    std::int64_t exponent = 0;
    if (!readNumber(cursor, digits, exponent)) {
        return {digits.whole.value(), cursor.oneBasedPosition()};
    }
    const WorkingValue value =
        scaleByPowerOfTen(digits.whole.value(), exponent - digits.fractionDigits);
    return {negative ? value.negated() : value, 0};
}

}  // namespace checking
