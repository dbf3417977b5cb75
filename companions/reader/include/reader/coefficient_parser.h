// Reads one coefficient as a student types it into a field of the system.
//
// Accepted, with spaces allowed around the whole text, after the sign and around the bar:
//   an optional sign, +, - or the minus sign − (U+2212), then a number, then optionally "/"
//   and a second number; a number is digits with at most one decimal separator, comma or point
//   ("2,5", "2.5", ",5", "5,"); so "-7/2", "−3/4", "1,5/2" and "+12" all read.
//   A space is a space, a tab, a no-break space (U+00A0, U+202F) or a thin space (U+2009), as
//   text copied from a document has them.
//   An empty text, or one of spaces only, reads as 0.
// Nothing is rounded: the value is the exact rational, reduced. With it comes how it was written,
// which the steps keep: blank, an integer, a decimal (a separator and no bar) or a fraction (a
// bar, whatever its numbers).
// Refused, though it matches the form above:
//   - a text of more than MaxCoefficientLength characters, which a field could not even show
//     without a pause, and one of more than MaxCoefficientDigits digits in all, so that
//     solving a system of such coefficients takes a fraction of a second; both before anything
//     else is read;
//   - a number written as one to three digits, the first not zero, a point and exactly three
//     digits ("1.000", "12.500"): in Brazil the point usually groups thousands, so the text
//     may mean a thousand as well as one, and the reason says how to write either.
// Anything else is rejected with its kind and a sentence in Portuguese that says why; a
// character the sentence quotes is shown visibly, control characters included.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "solver/typed_system.h"

namespace reader {

inline constexpr std::size_t MaxCoefficientDigits = 3000;
inline constexpr std::size_t MaxCoefficientLength = 30000;

enum class ParseError {
    UnexpectedCharacter,     // a character that belongs to no number, such as a letter
    SpaceInsideNumber,       // "1 000": a space splits the digits
    MisplacedSign,           // a sign after the start: "3-", "--3", "3/-4"
    SignWithoutNumber,       // "-" alone
    SeparatorWithoutDigits,  // "," alone, or a sign and a comma
    RepeatedSeparator,       // "2,5,1", "1.000,5"
    MissingNumerator,        // "/4"
    MissingDenominator,      // "3/"
    RepeatedSlash,           // "1/2/3"
    ZeroDenominator,         // "3/0": no division by zero
    AmbiguousPoint,          // "1.000": a thousand, or one?
    TooManyDigits,           // more than MaxCoefficientDigits digits
    TooLong,                 // more than MaxCoefficientLength characters
    // Only a coefficient with a parameter (parametric_coefficient.h) is refused for these:
    UnknownLetter,       // a letter that is not a parameter: "2x", "b"
    SecondLetter,        // two letters in one field: "k + m"
    PowerOfLetter,       // "k²", "k^2", "kk"
    ProductOfLetters,    // "km"
    MisplacedLetter,     // what follows the letter is not a denominator: "k3"
    AnotherFieldLetter,  // a letter other than the one another field has
};

struct CoefficientError {
    ParseError kind;
    std::string reason;  // one sentence or two, capitalised, each ending in a full stop
};

struct Coefficient {
    mpq_class value;
    solver::Notation notation;
};

using CoefficientReading = std::variant<Coefficient, CoefficientError>;

CoefficientReading parseCoefficient(std::string_view text);

}  // namespace reader
