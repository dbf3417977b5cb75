// Well-formed answer texts of mixed lengths, the same on every run, that both the quiz's readers
// and the standard library's converters accept.
#pragma once

#include <string>
#include <vector>

// Optionally negative decimal integers of 1 to 10 digits, all within -2147483647 ... 2147483647.
const std::vector<std::string>& integerTexts();

// Decimals of 1 to 19 significant digits, some with a fraction, some with an exponent, all
// within the six-byte range.
const std::vector<std::string>& decimalTexts();
