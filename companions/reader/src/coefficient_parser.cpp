/*
 * Turns one typed coefficient into an exact reduced rational or an error, in a single pass from
 * left to right. parseCoefficient checks the size limits, then hands a Cursor to readFraction,
 * which calls readDecimal for the numerator and again after a bar. They share that Cursor: besides
 * the position, it gathers what the last check and the notation need. Errors travel back as values
 * in a variant, and each caller returns at once when it holds one. A doubtful thousands point is
 * reported last, only when the whole text reads.
 */
#include "reader/coefficient_parser.h"

#include <algorithm>
#include <array>

#include "visible_character.h"

namespace reader {
namespace {

struct ErrorText {
    ParseError kind;
    std::string_view reason;
};

// The errors that quote the text have their sentences built where they are found.
constexpr auto Reasons = std::to_array<ErrorText>({
    {ParseError::SpaceInsideNumber, "Há um espaço no meio do número."},
    {ParseError::MisplacedSign, "O sinal de + ou - só pode vir no início, antes do número."},
    {ParseError::SignWithoutNumber, "Falta o número depois do sinal."},
    {ParseError::SeparatorWithoutDigits, "Há uma vírgula ou um ponto sem algarismos."},
    {ParseError::RepeatedSeparator, "O número tem mais de uma vírgula ou ponto decimal."},
    {ParseError::MissingNumerator, "Falta o numerador, antes da barra da fração."},
    {ParseError::MissingDenominator, "Falta o denominador, depois da barra da fração."},
    {ParseError::RepeatedSlash, "A fração tem mais de uma barra."},
    {ParseError::ZeroDenominator, "O denominador da fração é zero, e não existe divisão por zero."},
});

// Looks the sentence up by kind. Every kind passed in this file has a row in Reasons; a new one
// needs a row too, or its reason comes out empty.
CoefficientError errorOf(ParseError kind) {
    for (const ErrorText& entry : Reasons) {
        if (entry.kind == kind) return {kind, std::string(entry.reason)};
    }
    return {kind, {}};
}

enum class Symbol { Space, Plus, Minus };

struct Spelling {
    Symbol symbol;
    std::string_view bytes;
};

constexpr auto Spellings = std::to_array<Spelling>({
    {Symbol::Space, " "},
    {Symbol::Space, "\t"},
    {Symbol::Space, "\xC2\xA0"},      // no-break space
    {Symbol::Space, "\xE2\x80\xAF"},  // narrow no-break space
    {Symbol::Space, "\xE2\x80\x89"},  // thin space
    {Symbol::Plus, "+"},
    {Symbol::Minus, "-"},
    {Symbol::Minus, "\xE2\x88\x92"},  // minus sign
});

// pos moves only by whole spellings or single ASCII characters, so it stays at the start of a
// character in valid UTF-8 and never passes the end.
struct Cursor {
    std::string_view text;
    std::size_t pos = 0;
    std::size_t spacesEnd = std::string_view::npos;  // where the last run of spaces ended
    std::string_view ambiguousNumber = {};           // the first one read, if any
    bool separatorSeen = false;
    bool barSeen = false;

    bool atEnd() const { return pos == text.size(); }
    char peek() const { return text[pos]; }
    // The length in bytes of the symbol's spelling at pos, 0 when there is none. At the end of the
    // text substr gives an empty view, so at and skip need no atEnd check, while peek does.
    std::size_t lengthOf(Symbol symbol) const {
        for (const Spelling& spelling : Spellings) {
            if (spelling.symbol == symbol && text.substr(pos).starts_with(spelling.bytes))
                return spelling.bytes.size();
        }
        return 0;
    }
    bool at(Symbol symbol) const { return lengthOf(symbol) != 0; }
    bool skip(Symbol symbol) {
        const std::size_t length = lengthOf(symbol);
        pos += length;
        return length != 0;
    }
    void skipSpaces() {
        const std::size_t start = pos;
        while (skip(Symbol::Space)) {
        }
        // Set only when a space was skipped. Otherwise the second comma of "2,5,1", where
        // skipSpaces moves nothing, would pass for one after a space and give SpaceInsideNumber.
        if (pos != start) spacesEnd = pos;
    }
    bool afterSpace() const { return pos == spacesEnd; }
    bool atSign() const { return at(Symbol::Plus) || at(Symbol::Minus); }
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isSeparator(char c) {
    return c == ',' || c == '.';
}

CoefficientError unexpectedCharacter(const Cursor& at) {
    return {ParseError::UnexpectedCharacter,
            "O caractere " + visibleCharacter(at.text, at.pos) + " não faz parte de um número."};
}

// What went wrong at a character that cannot continue the text read so far.
CoefficientError misplaced(const Cursor& at) {
    const char c = at.peek();
    // Tested first, so that "1 ,5" is reported for its space and not for a repeated separator.
    if (at.afterSpace() && (isDigit(c) || isSeparator(c)))
        return errorOf(ParseError::SpaceInsideNumber);
    if (isSeparator(c)) return errorOf(ParseError::RepeatedSeparator);
    if (at.atSign()) return errorOf(ParseError::MisplacedSign);
    // readFraction takes the first bar itself, so a bar that gets here is a second one, as in
    // "1/2/3" or "3//4".
    if (c == '/') return errorOf(ParseError::RepeatedSlash);
    return unexpectedCharacter(at);
}

// "1.000" or "12.500", but not "0.500" or "1234.500", which no one writes for thousands.
bool pointMayGroupThousands(std::string_view number) {
    constexpr std::size_t GroupDigits = 3;
    const std::size_t point = number.find('.');
    // For "12.500", point is 2 and 6 - 2 - 1 = 3 digits follow, so it may mean thousands; in
    // "1234.500" point is 4, past the limit. Only a point counts: "1,000" reads as one.
    return point != std::string_view::npos && point >= 1 && point <= GroupDigits &&
           number.front() != '0' && number.size() - point - 1 == GroupDigits;
}

using NumberReading = std::variant<mpq_class, CoefficientError>;

// An unsigned decimal; `whenMissing` is the error when no number starts here.
NumberReading readDecimal(Cursor& at, ParseError whenMissing) {
    if (at.atEnd()) return errorOf(whenMissing);
    if (!isDigit(at.peek()) && !isSeparator(at.peek())) return misplaced(at);
    const std::size_t start = at.pos;
    std::string digits;
    std::size_t fractionDigits = 0;
    // For this number alone, unlike the flag in the Cursor: "1,5/2,5" has one separator in each
    // number, which is allowed.
    bool separatorSeen = false;
    for (; !at.atEnd(); ++at.pos) {
        const char c = at.peek();
        // A second separator falls through to the break and is left for the caller: "2,5,1" stops
        // after "2,5".
        if (isSeparator(c) && !separatorSeen) {
            separatorSeen = true;
        } else if (isDigit(c)) {
            digits += c;
            fractionDigits += separatorSeen ? 1 : 0;
        } else {
            break;
        }
    }
    if (digits.empty()) return errorOf(ParseError::SeparatorWithoutDigits);
    at.separatorSeen = at.separatorSeen || separatorSeen;
    const std::string_view number = at.text.substr(start, at.pos - start);
    if (at.ambiguousNumber.empty() && pointMayGroupThousands(number)) at.ambiguousNumber = number;
    mpz_class scale;
    // The value is the digits without their separator over a power of ten: "2,50" gives 250 /
    // 10^2, which canonicalize reduces to 5/2. GMP's rational arithmetic and comparisons need that
    // reduced form.
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(fractionDigits));
    // Base 10 is given because GMP's default takes a leading 0 for octal, and "010" must read as
    // ten.
    mpq_class value(mpz_class(digits, 10), scale);
    value.canonicalize();
    return value;
}

// The sign, the numerator and, after a bar, the denominator; spaces already skipped.
NumberReading readFraction(Cursor& at) {
    const bool negative = at.skip(Symbol::Minus);
    // The || stops after a minus, so "-+3" keeps its plus, and readDecimal refuses it as a
    // misplaced sign.
    if (negative || at.skip(Symbol::Plus)) at.skipSpaces();
    if (!at.atEnd() && at.peek() == '/') return errorOf(ParseError::MissingNumerator);
    NumberReading numerator = readDecimal(at, ParseError::SignWithoutNumber);
    if (std::holds_alternative<CoefficientError>(numerator)) return numerator;
    mpq_class value = std::get<mpq_class>(numerator);
    at.skipSpaces();
    if (!at.atEnd() && at.peek() == '/') {
        ++at.pos;
        at.barSeen = true;
        at.skipSpaces();
        NumberReading denominator = readDecimal(at, ParseError::MissingDenominator);
        if (std::holds_alternative<CoefficientError>(denominator)) return denominator;
        // Must come before the division, since a zero divisor is a fatal error in GMP. It compares
        // values, so "0,0" is caught as well.
        if (std::get<mpq_class>(denominator) == 0) return errorOf(ParseError::ZeroDenominator);
        value /= std::get<mpq_class>(denominator);
    }
    return negative ? mpq_class(-value) : value;
}

// A count as written in Portuguese prose: "3.000".
std::string groupedThousands(std::size_t count) {
    constexpr std::size_t GroupDigits = 3;
    const std::string digits = std::to_string(count);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A point goes where a multiple of three digits remains: in "30000" at i = 2, with 5 - 2 =
        // 3 left. i > 0 keeps "300" from starting with one.
        if (i > 0 && (digits.size() - i) % GroupDigits == 0) grouped += '.';
        grouped += digits[i];
    }
    return grouped;
}

// Every byte but a UTF-8 continuation byte starts a character.
bool startsCharacter(char c) {
    constexpr unsigned ContinuationMask = 0xC0;
    constexpr unsigned ContinuationBits = 0x80;
    return (static_cast<unsigned char>(c) & ContinuationMask) != ContinuationBits;
}

CoefficientError tooLong(std::size_t characters) {
    return {ParseError::TooLong,
            "O texto tem " + groupedThousands(characters) + " caracteres, mais do que os " +
                groupedThousands(MaxCoefficientLength) + " que um campo aceita."};
}

CoefficientError tooManyDigits(std::size_t digits) {
    return {ParseError::TooManyDigits,
            "O número tem " + groupedThousands(digits) + " algarismos, mais do que os " +
                groupedThousands(MaxCoefficientDigits) + " que um campo aceita."};
}

CoefficientError ambiguousPoint(std::string_view number) {
    std::string withComma(number);
    std::replace(withComma.begin(), withComma.end(), '.', ',');
    std::string withoutPoint(number);
    std::erase(withoutPoint, '.');
    return {ParseError::AmbiguousPoint,
            "Não dá para saber se o ponto em \"" + std::string(number) +
                "\" separa milhares ou decimais. Escreva decimais com vírgula (" + withComma +
                ") e milhares sem ponto (" + withoutPoint + ")."};
}

}  // namespace

CoefficientReading parseCoefficient(std::string_view text) {
    const auto characters =
        static_cast<std::size_t>(std::count_if(text.begin(), text.end(), startsCharacter));
    if (characters > MaxCoefficientLength) return tooLong(characters);
    const auto digits = static_cast<std::size_t>(std::count_if(text.begin(), text.end(), isDigit));
    if (digits > MaxCoefficientDigits) return tooManyDigits(digits);
    Cursor at{text};
    at.skipSpaces();
    // Must precede readFraction, which would report an empty text as a number missing after a
    // sign.
    if (at.atEnd()) return Coefficient{0, solver::Notation::Blank};
    NumberReading reading = readFraction(at);
    if (std::holds_alternative<CoefficientError>(reading))
        return std::get<CoefficientError>(reading);
    at.skipSpaces();
    // Leftover text is refused before the doubtful point, so "1.000,5" is reported for its second
    // separator and not as ambiguous.
    if (!at.atEnd()) return misplaced(at);
    if (!at.ambiguousNumber.empty()) return ambiguousPoint(at.ambiguousNumber);
    const solver::Notation notation = at.barSeen         ? solver::Notation::Fraction
                                      : at.separatorSeen ? solver::Notation::Decimal
                                                         : solver::Notation::Integer;
    return Coefficient{std::get<mpq_class>(reading), notation};
}

}  // namespace reader
