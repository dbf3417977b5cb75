// Reads one coefficient as a student types it into a field of the system.
//
// Accepted, with spaces allowed around the whole text, after the sign and around the bar:
//   an optional sign + or -, then a number, then optionally "/" and a second number;
//   a number is digits with at most one decimal separator, comma or point ("2,5", "2.5",
//   ",5", "5,"), of any length; so "-7/2", "3/4", "1,5/2" and "+12" all read.
//   An empty text, or one of spaces only, reads as 0.
// Nothing is rounded: the value is the exact rational, reduced. "1.000" is one, not a
// thousand, since a point is a decimal separator here.
// Anything else is rejected with its kind and a sentence in Portuguese that says why.
#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>
#include <variant>

namespace linear {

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
};

struct CoefficientError {
    ParseError kind;
    std::string reason;  // one sentence, capitalised and ending in a full stop
};

using CoefficientReading = std::variant<mpq_class, CoefficientError>;

CoefficientReading parseCoefficient(std::string_view text);

}  // namespace linear
