/*
 * Reads a coefficient typed by a student into an exact rational, or returns the kind of mistake
 * with a sentence in Portuguese. A single cursor moves through the text: optional sign, decimal,
 * then optionally a bar and a second decimal, with spaces skipped between these parts. A reader
 * stops at the first character it cannot use and leaves the cursor there, since the choice of
 * error depends on that character and on whether a space precedes it.
 */
#include "companions/linear/coefficient_parser.h"

#include <array>
#include <cstddef>

namespace linear {
namespace {

struct ErrorText {
    ParseError kind;
    std::string_view reason;
};

// UnexpectedCharacter names the character, so its sentence is built in unexpectedCharacter().
constexpr std::array<ErrorText, 9> Reasons{{
    {ParseError::SpaceInsideNumber, "Há um espaço no meio do número."},
    {ParseError::MisplacedSign, "O sinal de + ou - só pode vir no início, antes do número."},
    {ParseError::SignWithoutNumber, "Falta o número depois do sinal."},
    {ParseError::SeparatorWithoutDigits, "Há uma vírgula ou um ponto sem algarismos."},
    {ParseError::RepeatedSeparator, "O número tem mais de uma vírgula ou ponto decimal."},
    {ParseError::MissingNumerator, "Falta o numerador, antes da barra da fração."},
    {ParseError::MissingDenominator, "Falta o denominador, depois da barra da fração."},
    {ParseError::RepeatedSlash, "A fração tem mais de uma barra."},
    {ParseError::ZeroDenominator, "O denominador da fração é zero, e não existe divisão por zero."},
}};

// A kind that is not in the table comes back with an empty reason.
CoefficientError errorOf(ParseError kind) {
    for (const ErrorText& entry : Reasons) {
        if (entry.kind == kind) return {kind, std::string(entry.reason)};
    }
    return {kind, {}};
}

struct Cursor {
    std::string_view text;
    std::size_t pos = 0;

    bool atEnd() const { return pos == text.size(); }
    // Needs a character at the cursor, so callers rule out the end first.
    char peek() const { return text[pos]; }
    void skipSpaces() {
        while (!atEnd() && isSpace(peek())) ++pos;
    }
    bool afterSpace() const { return pos > 0 && isSpace(text[pos - 1]); }
    static bool isSpace(char c) { return c == ' ' || c == '\t'; }
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isSeparator(char c) {
    return c == ',' || c == '.';
}
bool isSign(char c) {
    return c == '+' || c == '-';
}

// The whole UTF-8 sequence, so that "ç" or "−" is quoted as the student sees it.
CoefficientError unexpectedCharacter(const Cursor& at) {
    constexpr unsigned char ContinuationMask = 0xC0;
    constexpr unsigned char ContinuationBits = 0x80;
    std::size_t end = at.pos + 1;
    // Continuation bytes have the form 10xxxxxx: "ç" is C3 A7, and A7 masked with C0 gives 80, so
    // both bytes are quoted together.
    while (end < at.text.size() &&
           (static_cast<unsigned char>(at.text[end]) & ContinuationMask) == ContinuationBits)
        ++end;
    const std::string character(at.text.substr(at.pos, end - at.pos));
    return {ParseError::UnexpectedCharacter,
            "O caractere \"" + character + "\" não faz parte de um número."};
}

// What went wrong at a character that cannot continue the text read so far.
CoefficientError misplaced(const Cursor& at) {
    const char c = at.peek();
    // Tested before the separator rule, so "1 ,5" is reported as a space inside the number and not
    // as a repeated separator.
    if (at.afterSpace() && (isDigit(c) || isSeparator(c)))
        return errorOf(ParseError::SpaceInsideNumber);
    if (isSeparator(c)) return errorOf(ParseError::RepeatedSeparator);
    if (isSign(c)) return errorOf(ParseError::MisplacedSign);
    if (c == '/') return errorOf(ParseError::RepeatedSlash);
    return unexpectedCharacter(at);
}

using NumberReading = std::variant<mpq_class, CoefficientError>;

// An unsigned decimal; `whenMissing` is the error when no number starts here.
NumberReading readDecimal(Cursor& at, ParseError whenMissing) {
    if (at.atEnd()) return errorOf(whenMissing);
    // Also catches a second sign, as in "+-3", and a second bar, as in "1//2".
    if (!isDigit(at.peek()) && !isSeparator(at.peek())) return misplaced(at);
    std::string digits;
    std::size_t fractionDigits = 0;
    bool separatorSeen = false;
    for (; !at.atEnd(); ++at.pos) {
        const char c = at.peek();
        // A second separator fails this test and ends the loop with the cursor on it; for "1,2,3"
        // the number read is 1,2 and the leftover comma becomes the repeated-separator error.
        if (isSeparator(c) && !separatorSeen) {
            separatorSeen = true;
        } else if (isDigit(c)) {
            digits += c;
            fractionDigits += separatorSeen ? 1 : 0;
        } else {
            break;
        }
    }
    // Digits on one side of the separator are enough: ",5" and "5," pass, a lone "," does not.
    if (digits.empty()) return errorOf(ParseError::SeparatorWithoutDigits);
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(fractionDigits));
    // The explicit base keeps a leading zero from meaning octal. "2,50" gives digits 250 and scale
    // 100, which canonicalize reduces to 5/2; GMP expects rationals in lowest terms for arithmetic
    // and comparison.
    mpq_class value(mpz_class(digits, 10), scale);
    value.canonicalize();
    return value;
}

// The sign, the numerator and, after a bar, the denominator; spaces already skipped.
NumberReading readFraction(Cursor& at) {
    const bool negative = at.peek() == '-';
    if (isSign(at.peek())) {
        ++at.pos;
        at.skipSpaces();
    }
    // Checked ahead of the decimal so that "/3" and "-/3" name the missing numerator rather than a
    // repeated bar.
    if (!at.atEnd() && at.peek() == '/') return errorOf(ParseError::MissingNumerator);
    NumberReading numerator = readDecimal(at, ParseError::SignWithoutNumber);
    if (std::holds_alternative<CoefficientError>(numerator)) return numerator;
    mpq_class value = std::get<mpq_class>(numerator);
    at.skipSpaces();
    if (!at.atEnd() && at.peek() == '/') {
        ++at.pos;
        at.skipSpaces();
        NumberReading denominator = readDecimal(at, ParseError::MissingDenominator);
        if (std::holds_alternative<CoefficientError>(denominator)) return denominator;
        // Must come before the division, because GMP treats a zero divisor as a fatal error. It
        // also covers forms such as "0,0".
        if (std::get<mpq_class>(denominator) == 0) return errorOf(ParseError::ZeroDenominator);
        value /= std::get<mpq_class>(denominator);
    }
    // Negating yields a GMP expression object, so it is converted to give both branches the same
    // type.
    return negative ? mpq_class(-value) : value;
}

}  // namespace

CoefficientReading parseCoefficient(std::string_view text) {
    Cursor at{text};
    at.skipSpaces();
    // A blank field counts as the coefficient 0, not as an error.
    if (at.atEnd()) return mpq_class(0);
    NumberReading reading = readFraction(at);
    if (std::holds_alternative<CoefficientError>(reading))
        return std::get<CoefficientError>(reading);
    at.skipSpaces();
    // Text left after a complete number is an error: "1 2" reports the space, "1-2" the sign and
    // "1/2/3" the second bar.
    if (!at.atEnd()) return misplaced(at);
    return std::get<mpq_class>(reading);
}

}  // namespace linear
