/*
 * Feeds texts to reader::parseCoefficient and checks the variant it returns: a Coefficient with
 * its exact value and notation, or a CoefficientError with its kind and its Portuguese reason. The
 * parameterized suites share one pattern: a struct holds a text and the result expected, PrintTo
 * shows it in failures, a fixture carries it as the parameter, and one test body runs for each
 * entry of the table after it. The accepted and rejected tables meet at the borders of the
 * grammar, so a changed rule can touch both. The length suite builds its texts from the reader's
 * own limits, and the last test fixes the numbers its messages show.
 */
#include "reader/coefficient_parser.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>

#include "test_support/rational_literal.h"

namespace {

using reader::CoefficientError;
using reader::ParseError;

using enum solver::Notation;

// The views point into string literals, which last for the whole run. A view of a string built at
// run time would dangle by the time the test body reads it.
struct Accepted {
    std::string_view text;
    std::string_view value;  // the reduced fraction
    // Independent of the value: "5," is worth 5 yet is Decimal, and "0/5" is worth 0 yet is
    // Fraction, neither Integer nor Blank.
    solver::Notation notation;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// the struct. Without it a failure would show the raw bytes of the parameter instead of the text.
// The quotes make blank texts visible.
void PrintTo(const Accepted& accepted, std::ostream* out) {
    *out << '"' << accepted.text << '"';
}

// Empty on purpose: it only ties the suite name to the parameter type, which is what GetParam()
// returns in the body.
class AcceptedCoefficient : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedCoefficient, ReadsExactReducedValueAndHowItWasWritten) {
    const reader::CoefficientReading reading = reader::parseCoefficient(GetParam().text);
    // The pointer leads into `reading`, so the variant has to stay a named local for as long as
    // `read` is used.
    const reader::Coefficient* read = std::get_if<reader::Coefficient>(&reading);
    // ASSERT, not EXPECT, because the lines below dereference the pointer. The message is
    // evaluated only on failure, when the variant holds the error; on success std::get for the
    // other alternative would throw.
    ASSERT_NE(read, nullptr) << std::get<CoefficientError>(reading).reason;
    const mpq_class expected = rational(std::string(GetParam().value));
    // Numerator and denominator are compared apart, so the reduced form itself is under test:
    // "6/8" must give 3 and 4, and a value left as 6 and 8 would fail.
    EXPECT_EQ(read->value.get_num(), expected.get_num());
    EXPECT_EQ(read->value.get_den(), expected.get_den());
    EXPECT_EQ(read->notation, GetParam().notation);
}

// Several literals are split because a hex escape takes in every hex digit after it: "\x92"
// followed directly by 3 would be read as the single escape \x923. The cases with a point mark
// where it is surely decimal: two digits after it (12.50), four after it (1.0000), a leading zero
// (0.500), four digits before it (1234.500) or none (.500). One to three digits, not starting with
// zero, then exactly three more are left to the rejected table.
INSTANTIATE_TEST_SUITE_P(
    Forms, AcceptedCoefficient,
    testing::Values(
        // empty fields are zero, and blank
        Accepted{"", "0", Blank}, Accepted{"   ", "0", Blank}, Accepted{"\t\xC2\xA0", "0", Blank},
        // integers, signed or not
        Accepted{"7", "7", Integer}, Accepted{"-7", "-7", Integer}, Accepted{"+12", "12", Integer},
        Accepted{"007", "7", Integer}, Accepted{"-0", "0", Integer},
        Accepted{" - 3 ", "-3", Integer},
        // decimals with comma or point, digits on one side only
        Accepted{"2,5", "5/2", Decimal}, Accepted{"2.5", "5/2", Decimal},
        Accepted{",5", "1/2", Decimal}, Accepted{"5,", "5", Decimal},
        Accepted{"-0,125", "-1/8", Decimal}, Accepted{"0,1", "1/10", Decimal},
        // a point that cannot be grouping thousands
        Accepted{"1.5", "3/2", Decimal}, Accepted{"12.50", "25/2", Decimal},
        Accepted{"1.0000", "1", Decimal}, Accepted{"0.500", "1/2", Decimal},
        Accepted{"1234.500", "2469/2", Decimal}, Accepted{".500", "1/2", Decimal},
        // the minus sign and the spaces of a copied document
        Accepted{"\xE2\x88\x92"
                 "3",
                 "-3", Integer},
        Accepted{"\xE2\x88\x92"
                 " 7/2",
                 "-7/2", Fraction},
        Accepted{"\xC2\xA0"
                 "5"
                 "\xC2\xA0",
                 "5", Integer},
        Accepted{"\xE2\x80\xAF"
                 "-2",
                 "-2", Integer},
        Accepted{"1"
                 "\xE2\x80\x89"
                 "/"
                 "\xE2\x80\x89"
                 "4",
                 "1/4", Fraction},
        // fractions, reduced, spaces around the bar, decimals inside, a fraction whatever it is
        Accepted{"3/4", "3/4", Fraction}, Accepted{"-7/2", "-7/2", Fraction},
        Accepted{"6/8", "3/4", Fraction}, Accepted{"0/5", "0", Fraction},
        Accepted{"1,5/2", "3/4", Fraction}, Accepted{"2/0,5", "4", Fraction},
        Accepted{" -7 / 2 ", "-7/2", Fraction},
        // beyond 64 bits
        Accepted{"123456789012345678901234567890", "123456789012345678901234567890", Integer},
        Accepted{"-0,00000000000000000000001", "-1/100000000000000000000000", Decimal},
        Accepted{"1/98765432109876543210", "1/98765432109876543210", Fraction}));

// As with Accepted, the views rely on literals. A text that holds a NUL needs its length given,
// since a view made from a plain pointer ends at the first NUL.
struct Rejected {
    std::string_view text;
    // Where a text breaks several rules, this fixes which one is reported: "-/4" is
    // MissingNumerator, not SignWithoutNumber.
    ParseError kind;
    // The whole sentence, compared byte for byte, so any change of wording in the reader must be
    // repeated here.
    std::string_view reason;
};

void PrintTo(const Rejected& rejected, std::ostream* out) {
    *out << '"' << rejected.text << '"';
}

class RejectedCoefficient : public testing::TestWithParam<Rejected> {};

TEST_P(RejectedCoefficient, GivesKindAndReason) {
    const reader::CoefficientReading reading = reader::parseCoefficient(GetParam().text);
    const CoefficientError* error = std::get_if<CoefficientError>(&reading);
    // Stops the test when the text was read as a number, as `error` would then be null and the
    // next lines dereference it.
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->kind, GetParam().kind);
    EXPECT_EQ(error->reason, GetParam().reason);
}

// The reasons for unexpected characters carry the words of visibleCharacter. "1\xE2\x88" is
// truncated: a lead byte 0xE2 at position 1 needs three bytes and two are left, so the lead byte
// alone is named. "\0" is given with length 2; without it the view would be empty, and an empty
// text is accepted as Blank. Near the end, the order of checks shows: "1.000" is AmbiguousPoint,
// but "1.000x" and "1.000/0" report the other error, since the question of the point is raised
// only when nothing else is wrong.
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
        Rejected{"3ç", ParseError::UnexpectedCharacter,
                 "O caractere \"ç\" não faz parte de um número."},
        Rejected{"\xE2\x80\x93"
                 "3",
                 ParseError::UnexpectedCharacter,
                 "O caractere \"\xE2\x80\x93\" não faz parte de um número."},
        // characters that would not show, or would break the message, are named
        Rejected{"3\n4", ParseError::UnexpectedCharacter,
                 "O caractere de quebra de linha (U+000A) não faz parte de um número."},
        Rejected{"3\r", ParseError::UnexpectedCharacter,
                 "O caractere de quebra de linha (U+000D) não faz parte de um número."},
        Rejected{"1\xE2\x80\xA8"
                 "2",
                 ParseError::UnexpectedCharacter,
                 "O caractere de quebra de linha (U+2028) não faz parte de um número."},
        Rejected{"1\xE2\x80\xA9", ParseError::UnexpectedCharacter,
                 "O caractere de quebra de parágrafo (U+2029) não faz parte de um número."},
        Rejected{std::string_view("\0"
                                  "1",
                                  2),
                 ParseError::UnexpectedCharacter,
                 "O caractere de controle (U+0000) não faz parte de um número."},
        Rejected{"1\x7F", ParseError::UnexpectedCharacter,
                 "O caractere de controle (U+007F) não faz parte de um número."},
        Rejected{"1\xC2\x9B", ParseError::UnexpectedCharacter,
                 "O caractere de controle (U+009B) não faz parte de um número."},
        Rejected{"\xE2\x80\xAE"
                 "12",
                 ParseError::UnexpectedCharacter,
                 "O caractere invisível (U+202E) não faz parte de um número."},
        Rejected{"1\xE2\x80\x8B"
                 "2",
                 ParseError::UnexpectedCharacter,
                 "O caractere invisível (U+200B) não faz parte de um número."},
        Rejected{"\xEF\xBB\xBF"
                 "5",
                 ParseError::UnexpectedCharacter,
                 "O caractere invisível (U+FEFF) não faz parte de um número."},
        // bytes that start no UTF-8 character: invalid, truncated, overlong, a surrogate
        Rejected{"\xFF"
                 "1",
                 ParseError::UnexpectedCharacter,
                 "O caractere inválido (byte 0xFF) não faz parte de um número."},
        Rejected{"1\xE2\x88", ParseError::UnexpectedCharacter,
                 "O caractere inválido (byte 0xE2) não faz parte de um número."},
        Rejected{"\xC0\xAF", ParseError::UnexpectedCharacter,
                 "O caractere inválido (byte 0xC0) não faz parte de um número."},
        Rejected{"1\xED\xA0\x80", ParseError::UnexpectedCharacter,
                 "O caractere inválido (byte 0xED) não faz parte de um número."},
        Rejected{"\xF4\x90\x80\x80", ParseError::UnexpectedCharacter,
                 "O caractere inválido (byte 0xF4) não faz parte de um número."},
        // a character of four bytes, quoted whole
        Rejected{"2\xF0\x9F\x98\x80", ParseError::UnexpectedCharacter,
                 "O caractere \"\xF0\x9F\x98\x80\" não faz parte de um número."},
        // spaces inside a number
        Rejected{"1 000", ParseError::SpaceInsideNumber, "Há um espaço no meio do número."},
        Rejected{"1"
                 "\xC2\xA0"
                 "000",
                 ParseError::SpaceInsideNumber, "Há um espaço no meio do número."},
        Rejected{"2 ,5", ParseError::SpaceInsideNumber, "Há um espaço no meio do número."},
        // signs
        Rejected{"3-", ParseError::MisplacedSign,
                 "O sinal de + ou - só pode vir no início, antes do número."},
        Rejected{"--3", ParseError::MisplacedSign,
                 "O sinal de + ou - só pode vir no início, antes do número."},
        Rejected{"3/-4", ParseError::MisplacedSign,
                 "O sinal de + ou - só pode vir no início, antes do número."},
        Rejected{"3/"
                 "\xE2\x88\x92"
                 "4",
                 ParseError::MisplacedSign,
                 "O sinal de + ou - só pode vir no início, antes do número."},
        Rejected{"-", ParseError::SignWithoutNumber, "Falta o número depois do sinal."},
        Rejected{"\xE2\x88\x92", ParseError::SignWithoutNumber, "Falta o número depois do sinal."},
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
                 "O denominador da fração é zero, e não existe divisão por zero."},
        // a point that may group thousands, once the rest reads
        Rejected{"1.000", ParseError::AmbiguousPoint,
                 "Não dá para saber se o ponto em \"1.000\" separa milhares ou decimais. Escreva "
                 "decimais com vírgula (1,000) e milhares sem ponto (1000)."},
        Rejected{"\xE2\x88\x92"
                 "12.500",
                 ParseError::AmbiguousPoint,
                 "Não dá para saber se o ponto em \"12.500\" separa milhares ou decimais. Escreva "
                 "decimais com vírgula (12,500) e milhares sem ponto (12500)."},
        Rejected{"3/100.250", ParseError::AmbiguousPoint,
                 "Não dá para saber se o ponto em \"100.250\" separa milhares ou decimais. Escreva "
                 "decimais com vírgula (100,250) e milhares sem ponto (100250)."},
        Rejected{"1.000x", ParseError::UnexpectedCharacter,
                 "O caractere \"x\" não faz parte de um número."},
        Rejected{"1.000/0", ParseError::ZeroDenominator,
                 "O denominador da fração é zero, e não existe divisão por zero."}));

// Characters, then digits of numerator and denominator together, count before anything else
// is read.
struct Length {
    // Owns its text, unlike the structs above, because these texts are concatenated at run time
    // and a view would outlive them.
    std::string text;
    // Empty when the text is within both limits and must be read.
    std::optional<ParseError> refusal;
};

// Prints the size only, as a text here can have ten million characters. The size is in bytes, so
// with no-break spaces it is larger than the number of characters the limit counts.
void PrintTo(const Length& length, std::ostream* out) {
    *out << length.text.size() << " bytes";
}

class CoefficientLength : public testing::TestWithParam<Length> {};

TEST_P(CoefficientLength, IsBounded) {
    const reader::CoefficientReading reading = reader::parseCoefficient(GetParam().text);
    const CoefficientError* error = std::get_if<CoefficientError>(&reading);
    // Only the absence of an error matters for an accepted text; its value is not compared.
    if (!GetParam().refusal) {
        // Dereferencing `error` here is sound because the message is evaluated only when the
        // comparison fails, that is, when the pointer is not null.
        EXPECT_EQ(error, nullptr) << error->reason;
        return;
    }
    ASSERT_NE(error, nullptr);
    // Compares a kind with an optional, which is equal only if it holds that kind. The early
    // return above ensures that it holds one.
    EXPECT_EQ(error->kind, GetParam().refusal);
}

// Exactly as many digits as a field may have, so one more digit in any place, even a leading zero,
// goes over.
const std::string ones(reader::MaxCoefficientDigits, '1');
// Two characters short of the length limit, leaving room for "12" to reach it exactly and for
// "123" to pass it by one.
const std::string spaces(reader::MaxCoefficientLength - 2, ' ');
// The same number of characters as `spaces` in twice the bytes. A lambda builds it because the
// fill constructor of std::string repeats a single char, and a no-break space takes two.
const std::string NoBreakSpaces = [] {
    std::string text;
    for (std::size_t i = 0; i + 2 < reader::MaxCoefficientLength; ++i) text += "\xC2\xA0";
    return text;
}();

// Signs, spaces and the bar are no digits: "-" + ones + " " still has the maximum, and
// ones.substr(1) + "/7" has it too, one digit having moved to the denominator; "/17" adds one too
// many. ones + "1x" shows that the count comes before the complaint about "x", and the ten million
// nines, over both limits, that length comes before digits.
INSTANTIATE_TEST_SUITE_P(
    Bound, CoefficientLength,
    testing::Values(Length{ones, std::nullopt}, Length{"-" + ones + " ", std::nullopt},
                    Length{ones.substr(1) + "/7", std::nullopt},
                    Length{ones + "1", ParseError::TooManyDigits},
                    Length{ones.substr(1) + "/17", ParseError::TooManyDigits},
                    Length{"0," + ones, ParseError::TooManyDigits},
                    Length{ones + "1x", ParseError::TooManyDigits},
                    Length{spaces + "12", std::nullopt},
                    Length{spaces + "123", ParseError::TooLong},
                    // counted in characters, not in bytes
                    Length{NoBreakSpaces + "12", std::nullopt},
                    Length{NoBreakSpaces + "\xE2\x88\x92"
                                           "12",
                           ParseError::TooLong},
                    Length{std::string(10'000'000, '9'), ParseError::TooLong}));

// A plain TEST under the fixture's name does not clash with the suite above, which is registered
// with the prefix Bound/.
TEST(CoefficientLength, RefusalsSayHowManyAndTheBound) {
    // 3,000 ones plus 2, 3 and 4 make 3,003 digits; the comma is not counted.
    const reader::CoefficientReading digits = reader::parseCoefficient(ones + "23,4");
    ASSERT_TRUE(std::holds_alternative<CoefficientError>(digits));
    EXPECT_EQ(std::get<CoefficientError>(digits).reason,
              "O número tem 3.003 algarismos, mais do que os 3.000 que um campo aceita.");
    // Long enough to need two thousands separators in the message, which a number below a million
    // would not test. It breaks the digit limit as well, and the length is what gets reported.
    const reader::CoefficientReading length = reader::parseCoefficient(std::string(1'234'567, '9'));
    ASSERT_TRUE(std::holds_alternative<CoefficientError>(length));
    EXPECT_EQ(std::get<CoefficientError>(length).reason,
              "O texto tem 1.234.567 caracteres, mais do que os 30.000 que um campo aceita.");
}

}  // namespace
