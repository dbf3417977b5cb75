/*
 * Checks linear::parseCoefficient against two tables, one of texts it must read and one of texts
 * it must refuse. The reading is a variant: the first test takes the exact rational out of it and
 * compares it with the expected fraction, and the second takes out the error and compares both its
 * kind and its sentence. Each table row runs as a test of its own, so one failing text does not
 * hide the others.
 */
#include "companions/linear/coefficient_parser.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <variant>

#include "rational_literal.h"

namespace {

using linear::CoefficientError;
using linear::ParseError;

// The views point at string literals, which last as long as the program, so rows can be copied
// into the test parameters freely.
struct Accepted {
    std::string_view text;
    std::string_view value;  // the reduced fraction
};

// GoogleTest finds this overload through the argument's type and uses it to name the row in a
// failure; the quotes keep empty and blank texts visible.
void PrintTo(const Accepted& accepted, std::ostream* out) {
    *out << '"' << accepted.text << '"';
}

class AcceptedCoefficient : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedCoefficient, ReadsExactReducedValue) {
    const linear::CoefficientReading reading = linear::parseCoefficient(GetParam().text);
    // get_if gives null when the reading holds an error. The assertion then stops the test before
    // the pointer is used, and only in that case is the error's reason fetched for the message.
    const mpq_class* value = std::get_if<mpq_class>(&reading);
    ASSERT_NE(value, nullptr) << std::get<CoefficientError>(reading).reason;
    const mpq_class expected = rational(std::string(GetParam().value));
    // Numerator and denominator are compared separately, so the value must be in lowest terms:
    // "6/8" has to give 3 over 4, not merely an equal ratio.
    EXPECT_EQ(value->get_num(), expected.get_num());
    EXPECT_EQ(value->get_den(), expected.get_den());
}

// A point is a decimal separator like the comma, so "1.000" is 1 and not a thousand. Either side
// of a fraction may be a decimal: "1,5/2" is 3/2 divided by 2, or 3/4, and "2/0,5" is 2 divided by
// 1/2, or 4.
INSTANTIATE_TEST_SUITE_P(
    Forms, AcceptedCoefficient,
    testing::Values(
        // empty fields are zero
        Accepted{"", "0"}, Accepted{"   ", "0"},
        // integers, signed or not
        Accepted{"7", "7"}, Accepted{"-7", "-7"}, Accepted{"+12", "12"}, Accepted{"007", "7"},
        Accepted{"-0", "0"}, Accepted{" - 3 ", "-3"},
        // decimals with comma or point, digits on one side only
        Accepted{"2,5", "5/2"}, Accepted{"2.5", "5/2"}, Accepted{",5", "1/2"}, Accepted{"5,", "5"},
        Accepted{"-0,125", "-1/8"}, Accepted{"0,1", "1/10"}, Accepted{"1.000", "1"},
        // fractions, reduced, spaces around the bar, decimals inside
        Accepted{"3/4", "3/4"}, Accepted{"-7/2", "-7/2"}, Accepted{"6/8", "3/4"},
        Accepted{"0/5", "0"}, Accepted{"1,5/2", "3/4"}, Accepted{"2/0,5", "4"},
        Accepted{" -7 / 2 ", "-7/2"},
        // beyond 64 bits
        Accepted{"123456789012345678901234567890", "123456789012345678901234567890"},
        Accepted{"-0,00000000000000000000001", "-1/100000000000000000000000"},
        Accepted{"1/98765432109876543210", "1/98765432109876543210"}));

struct Rejected {
    std::string_view text;
    ParseError kind;
    // The whole sentence is compared, so a change of wording in the parser must be repeated here.
    std::string_view reason;
};

void PrintTo(const Rejected& rejected, std::ostream* out) {
    *out << '"' << rejected.text << '"';
}

class RejectedCoefficient : public testing::TestWithParam<Rejected> {};

TEST_P(RejectedCoefficient, GivesKindAndReason) {
    const linear::CoefficientReading reading = linear::parseCoefficient(GetParam().text);
    // A text wrongly accepted leaves this null, and the assertion below ends the test before it is
    // dereferenced.
    const CoefficientError* error = std::get_if<CoefficientError>(&reading);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->kind, GetParam().kind);
    EXPECT_EQ(error->reason, GetParam().reason);
}

// Several rows fix which error wins when more than one could apply: "-/4" lacks a numerator rather
// than a number after its sign, "3//4" repeats the bar rather than lacking a denominator, and
// "1.000,5" repeats the separator although the two differ. The literal with hexadecimal escapes is
// split before its 3, since the digit would otherwise be read as part of the last escape.
INSTANTIATE_TEST_SUITE_P(
    Forms, RejectedCoefficient,
    testing::Values(
        // characters of no number, quoted whole even when they take several bytes
        Rejected{"abc", ParseError::UnexpectedCharacter,
                 "O caractere \"a\" não faz parte de um número."},
        Rejected{"2x", ParseError::UnexpectedCharacter,
                 "O caractere \"x\" não faz parte de um número."},
        Rejected{"1e5", ParseError::UnexpectedCharacter,
                 "O caractere \"e\" não faz parte de um número."},
        Rejected{"\xE2\x88\x92"
                 "3",
                 ParseError::UnexpectedCharacter,
                 "O caractere \"\xE2\x88\x92\" não faz parte de um número."},
        Rejected{"3ç", ParseError::UnexpectedCharacter,
                 "O caractere \"ç\" não faz parte de um número."},
        // spaces inside a number
        Rejected{"1 000", ParseError::SpaceInsideNumber, "Há um espaço no meio do número."},
        Rejected{"2 ,5", ParseError::SpaceInsideNumber, "Há um espaço no meio do número."},
        // signs
        Rejected{"3-", ParseError::MisplacedSign,
                 "O sinal de + ou - só pode vir no início, antes do número."},
        Rejected{"--3", ParseError::MisplacedSign,
                 "O sinal de + ou - só pode vir no início, antes do número."},
        Rejected{"3/-4", ParseError::MisplacedSign,
                 "O sinal de + ou - só pode vir no início, antes do número."},
        Rejected{"-", ParseError::SignWithoutNumber, "Falta o número depois do sinal."},
        Rejected{"+ ", ParseError::SignWithoutNumber, "Falta o número depois do sinal."},
        // separators
        Rejected{",", ParseError::SeparatorWithoutDigits,
                 "Há uma vírgula ou um ponto sem algarismos."},
        Rejected{"-.", ParseError::SeparatorWithoutDigits,
                 "Há uma vírgula ou um ponto sem algarismos."},
        Rejected{"2,5,1", ParseError::RepeatedSeparator,
                 "O número tem mais de uma vírgula ou ponto decimal."},
        Rejected{"1.000,5", ParseError::RepeatedSeparator,
                 "O número tem mais de uma vírgula ou ponto decimal."},
        // fractions
        Rejected{"/4", ParseError::MissingNumerator,
                 "Falta o numerador, antes da barra da fração."},
        Rejected{"-/4", ParseError::MissingNumerator,
                 "Falta o numerador, antes da barra da fração."},
        Rejected{"3/", ParseError::MissingDenominator,
                 "Falta o denominador, depois da barra da fração."},
        Rejected{"1/2/3", ParseError::RepeatedSlash, "A fração tem mais de uma barra."},
        Rejected{"3//4", ParseError::RepeatedSlash, "A fração tem mais de uma barra."},
        Rejected{"3/0", ParseError::ZeroDenominator,
                 "O denominador da fração é zero, e não existe divisão por zero."},
        Rejected{"0/0", ParseError::ZeroDenominator,
                 "O denominador da fração é zero, e não existe divisão por zero."},
        Rejected{"1/0,00", ParseError::ZeroDenominator,
                 "O denominador da fração é zero, e não existe divisão por zero."}));

}  // namespace
