// Reads a coefficient that may hold a parameter, a letter standing for any number, in an
// expression of degree one in it: "k", "2k − 1", "−k/2 + 3", "3 − k", "2,5k", "k/3", "1/2 k".
//
// A text with no letter reads exactly as parseCoefficient reads it (coefficient_parser.h),
// refusals and limits included, and so does every number in a text with one: the text is terms
// joined by signs, each term a number as parseCoefficient reads it, or a letter with, before it,
// such a number (or nothing, for 1) and, after it, a bar and a denominator. The letter is one of
// ParameterLetters. Refused, each with a sentence that says why: a letter that is not a
// parameter (and which ones are), two letters in one field, a power of the letter ("k²", "k^2",
// "kk"), a product of letters ("km") and anything after the letter other than a denominator.
// Every field of a system has the same letter: letterConflicts refuses the others.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "reader/coefficient_parser.h"
#include "solver/typed_system.h"

namespace reader {

inline constexpr std::string_view ParameterLetters = "kmapt";

// constant + slope·letter, how it was written: a decimal where a number of it is one, else a
// fraction where one has a bar, else an integer, or blank for an empty field.
struct ParametricCoefficient {
    mpq_class constant;
    mpq_class slope;
    std::optional<char> letter;  // none where no letter was typed
    solver::Notation notation;
};

using ParametricReading = std::variant<ParametricCoefficient, CoefficientError>;

ParametricReading parseParametricCoefficient(std::string_view text);

// A field, by its place among those given, and why its letter is refused.
struct LetterConflict {
    std::size_t field;
    CoefficientError error;
};

// The system's letter is the first field's that has one; every field with another is refused.
std::vector<LetterConflict> letterConflicts(const std::vector<ParametricCoefficient>& fields);

}  // namespace reader
