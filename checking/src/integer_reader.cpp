#include <bit>
#include <cstdint>
#include <limits>
#include <optional>

#include "checking/answer_conversion.h"
#include "text_cursor.h"

namespace checking {
namespace {

constexpr std::uint32_t LargestMagnitude = std::numeric_limits<std::int32_t>::max();
// A greater value before one more decimal digit could only end beyond LargestMagnitude.
constexpr std::uint32_t LargestBeforeDecimalDigit = LargestMagnitude / DecimalBase;

constexpr unsigned HexBase = 16;
constexpr unsigned NotAHexDigit = HexBase;
// A greater value before one more hexadecimal digit would need a ninth significant digit.
constexpr std::uint32_t LargestBeforeHexDigit = std::numeric_limits<std::uint32_t>::max() / HexBase;

constexpr unsigned hexDigitValue(char c) {
    constexpr unsigned LetterOffset = 10;
    if (isDecimalDigit(c)) {
        return decimalDigitValue(c);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<unsigned>(c - 'A') + LetterOffset;
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<unsigned>(c - 'a') + LetterOffset;
    }
    return NotAHexDigit;
}

// Every character up to the end of the text must be a digit, and there must be one at least.
std::optional<std::int32_t> readDecimal(TextCursor& cursor, bool negative) {
    if (cursor.atEnd()) {
        return std::nullopt;
    }
    std::uint32_t magnitude = 0;
    for (; !cursor.atEnd(); ++cursor.position) {
        const unsigned digit = decimalDigitValue(cursor.current());
        if (digit >= DecimalBase || magnitude > LargestBeforeDecimalDigit) {
            return std::nullopt;
        }
        magnitude = magnitude * DecimalBase + digit;
    }
    if (magnitude > LargestMagnitude) {
        return std::nullopt;
    }
    const auto value = static_cast<std::int32_t>(magnitude);
    return negative ? -value : value;
}

std::optional<std::int32_t> readHexadecimal(TextCursor& cursor) {
    if (cursor.atEnd()) {
        return std::nullopt;
    }
    std::uint32_t pattern = 0;
    for (; !cursor.atEnd(); ++cursor.position) {
        const unsigned digit = hexDigitValue(cursor.current());
        if (digit == NotAHexDigit || pattern > LargestBeforeHexDigit) {
            return std::nullopt;
        }
        pattern = pattern * HexBase + digit;
    }
    return std::bit_cast<std::int32_t>(pattern);
}

}  // namespace

std::int32_t ReadIntegerAnswer(std::string_view text) {
    TextCursor cursor{text};
    cursor.skipSpaces();
    std::optional<std::int32_t> value;
    if (cursor.skip('$')) {
        value = readHexadecimal(cursor);
    } else {
        const bool negative = cursor.skip('-');
        if (!negative) {
            cursor.skip('+');
        }
        value = readDecimal(cursor, negative);
    }
    if (!value) {
        throw EConvertError(text);
    }
    return *value;
}

}  // namespace checking
