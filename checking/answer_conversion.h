// Turns the text of one answer field into a number, by the quiz's fixed rules.
//
// Texts are UTF-8 byte strings; only ASCII characters have meaning to the readers, every other
// byte is simply a character not expected at its place.
//
// ReadIntegerAnswer is strict: it accepts optional leading spaces (code 32 only), then either an
// optional sign and decimal digits in -2147483647 ... 2147483647, or '$' and at most eight
// significant hexadecimal digits read as a 32-bit pattern ("$FFFFFFFF" is -1). Anything else,
// including the empty text and a trailing space, throws EConvertError quoting the text byte for byte.
//
// ReadDecimalAnswer is lenient: it never rejects a text. A well-formed text (leading spaces, sign,
// digits, optional '.' and digits, optional exponent) yields W x 10^P computed in long double with
// the powers of ten correctly rounded, one rounding per factor, and position 0. A malformed one
// yields the digits gathered so far as one whole number, unsigned and unscaled, and the 1-based
// position where reading stopped (1 for the empty text).
//
// ToSixByteReal holds a working value in the 48-bit format: its top 40 significant bits, ties away
// from zero; below 2^-128 it is zero; 2^127 or more (infinity included) throws EOverflow.
// FromSixByteReal widens it back exactly.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace checking {

static_assert(std::numeric_limits<long double>::digits >= 64,
              "the working value needs at least a 64-bit significand");

// Ends a check; what() is the message text shown to the student.
class AnswerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A malformed integer answer: "'<text>' is not a valid integer value".
class EConvertError : public AnswerError {
public:
    explicit EConvertError(std::string_view text);
};

// A decimal answer too large for the six-byte format or the working value.
class EOverflow : public AnswerError {
public:
    EOverflow();
};

std::int32_t ReadIntegerAnswer(std::string_view text);

struct DecimalReading {
    long double value;
    std::size_t position;  // 0 when the whole text formed a number
};

DecimalReading ReadDecimalAnswer(std::string_view text);

// bytes[0]: exponent, bias 129, 0 meaning zero; bytes[1..5]: the 39 fraction bits below the
// implied leading 1, least significant byte first; the sign in the top bit of bytes[5].
struct SixByteReal {
    std::array<std::uint8_t, 6> bytes;
    friend bool operator==(const SixByteReal&, const SixByteReal&) = default;
};

SixByteReal ToSixByteReal(long double value);
long double FromSixByteReal(SixByteReal value);

}  // namespace checking
