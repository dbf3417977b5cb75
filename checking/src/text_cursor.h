// A read position in an answer text, shared by the two readers.
#pragma once

#include <cstddef>
#include <string_view>

namespace checking {

inline constexpr char Space = ' ';
inline constexpr unsigned DecimalBase = 10;

// Returns a value above 9 for anything that is not an ASCII digit: the unsigned subtraction
// wraps every character below '0' to a large number.
constexpr unsigned decimalDigitValue(char c) {
    return static_cast<unsigned>(static_cast<unsigned char>(c)) - static_cast<unsigned>('0');
}

constexpr bool isDecimalDigit(char c) {
    return decimalDigitValue(c) < DecimalBase;
}

struct TextCursor {
    std::string_view text;
    std::size_t position = 0;

    bool atEnd() const { return position == text.size(); }

    // Precondition: not at the end.
    char current() const { return text[position]; }

    bool skip(char expected) {
        if (atEnd() || current() != expected) {
            return false;
        }
        ++position;
        return true;
    }

    // Only code 32 counts: tabs and other white space are characters like any other.
    void skipSpaces() {
        while (skip(Space)) {
        }
    }

    // Where reading stopped, counted from 1; one past the last character at the end of the text.
    std::size_t oneBasedPosition() const { return position + 1; }
};

}  // namespace checking
