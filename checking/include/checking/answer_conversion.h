// Turns the text of one answer field into a number, by the quiz's fixed rules.
//
// Texts are UTF-8 byte strings; only ASCII characters have meaning to the readers, every other
// byte is simply a character not expected at its place.
//
// ReadIntegerAnswer is strict: it accepts optional leading spaces (code 32 only), then either an
// optional sign and decimal digits in -2147483647 ... 2147483647, or '$' and at most eight
// significant hexadecimal digits read as a 32-bit pattern ("$FFFFFFFF" is -1). Anything else,
// including the empty text and a trailing space, throws EConvertError quoting the text byte for
// byte.
//
// ReadDecimalAnswer is lenient: it never rejects a text and throws nothing. A well-formed text
// (leading spaces, sign, digits, optional '.' and digits, optional exponent) yields W x 10^P and
// position 0: W is every digit read as one whole number, P the exponent less the count of
// fraction digits. W gathers in the working value (working_value.h), rounded after each
// multiplication by ten and each added digit once it outgrows 64 bits, and is scaled by at most
// three powers of ten, each the working value nearest to it, one rounding per factor. The
// exponent never wraps: one beyond 32 bits is the huge power it says. From P = 5120 on the value
// is infinite, and from P = -5120 down it is zero, whatever the digits, except that digits which
// alone overflow to infinity stay infinite whatever exponent follows. A malformed text yields the
// digits gathered so far as one whole number, unsigned and unscaled, and the 1-based position
// where reading stopped (one past the end when the text ended too early; 1 for the empty text).
// A value beyond the working range thus comes back as infinity, and holding it with
// ToSixByteReal throws EOverflow.
//
// ToSixByteReal holds a working value in the 48-bit format: its top 40 significant bits, ties away
// from zero, a carry raising the exponent; below 2^-128 it is zero (six zero bytes, the sign
// dropped, and so for every magnitude below the working format's normal range); 2^127 or more,
// infinity included, throws EOverflow. FromSixByteReal widens it back exactly; an exponent byte
// of 0 gives +0 whatever the other bytes hold.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "checking/working_value.h"

namespace checking {

// The answer field an error came from: its problem's number and its place in reading order.
struct AnswerSource {
    int problem;
    std::size_t field;
    friend bool operator==(const AnswerSource&, const AnswerSource&) = default;
};

// Ends a check. message() is the message text shown to the student, whole; what() holds the same
// text but, as a C string, ends at a NUL the student may have pasted into the quoted answer.
// source() is the field it came from, once CheckProblem has passed it on; empty before.
class AnswerError : public std::runtime_error {
public:
    explicit AnswerError(std::string message);
    const std::string& message() const noexcept { return *m_message; }
    const std::optional<AnswerSource>& source() const noexcept { return m_source; }
    void setSource(AnswerSource source) noexcept { m_source = source; }

private:
    // Shared, so that copying the error cannot throw.
    std::shared_ptr<const std::string> m_message;
    std::optional<AnswerSource> m_source;
};

// A malformed answer, the text quoted byte for byte: "'<text>' is not a valid integer value", or
// "'<text>' is not a valid decimal value" for a decimal answer that did not read whole. text() is
// the quoted text, expected() what it should have been.
class EConvertError : public AnswerError {
public:
    enum class Expected { Integer, Decimal };
    explicit EConvertError(std::string_view text, Expected expected = Expected::Integer);
    std::string_view text() const noexcept;
    Expected expected() const noexcept { return m_expected; }

private:
    Expected m_expected;
};

// A decimal answer too large for the six-byte format or the working value.
class EOverflow : public AnswerError {
public:
    EOverflow();
};

std::int32_t ReadIntegerAnswer(std::string_view text);

struct DecimalReading {
    WorkingValue value;
    std::size_t position;  // 0 when the whole text formed a number
};

DecimalReading ReadDecimalAnswer(std::string_view text);

// bytes[0]: exponent, bias 129, 0 meaning zero; bytes[1..5]: the 39 fraction bits below the
// implied leading 1, least significant byte first; the sign in the top bit of bytes[5].
struct SixByteReal {
    std::array<std::uint8_t, 6> bytes;
    friend bool operator==(const SixByteReal&, const SixByteReal&) = default;
};

SixByteReal ToSixByteReal(WorkingValue value);
WorkingValue FromSixByteReal(SixByteReal value);

}  // namespace checking
