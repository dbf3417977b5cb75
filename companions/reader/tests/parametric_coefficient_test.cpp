/*
 * Checks reader::parseParametricCoefficient, which reads a field as constant + slope · letter or
 * returns a CoefficientError, and reader::letterConflicts, which compares the letters of fields
 * already read. Tables of accepted and refused texts drive two parameterized tests; plain tests
 * cover the digit limit and the conflicts between fields. Texts without a letter appear in both
 * tables, as they must give what a plain coefficient gives.
 */
#include "reader/parametric_coefficient.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "test_support/rational_literal.h"

namespace {

using reader::CoefficientError;
using reader::ParametricCoefficient;
using reader::ParseError;

using enum solver::Notation;

// "2k − 1" is constant -1, slope 2, letter 'k'. A plain number has slope 0 and no letter.
struct Accepted {
    std::string_view text;
    std::string_view constant;
    std::string_view slope;
    char letter;  // 0 for none
    // One notation for the whole field: "2·k + 1,5" is Decimal because of its second term, and
    // "−k/2 + 3" is Fraction because of its first.
    solver::Notation notation;
};

// Has to share the namespace of the struct for GoogleTest to find it and print the text instead of
// raw bytes.
void PrintTo(const Accepted& accepted, std::ostream* out) {
    *out << '"' << accepted.text << '"';
}

class AcceptedParametric : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedParametric, ReadsConstantSlopeLetterAndNotation) {
    const reader::ParametricReading reading = reader::parseParametricCoefficient(GetParam().text);
    const auto* read = std::get_if<ParametricCoefficient>(&reading);
    // Ends the test before the null pointer is used. std::get runs only on failure, when the
    // variant does hold the error.
    ASSERT_NE(read, nullptr) << std::get<CoefficientError>(reading).reason;
    EXPECT_EQ(read->constant, rational(std::string(GetParam().constant)));
    EXPECT_EQ(read->slope, rational(std::string(GetParam().slope)));
    // The table writes 0 for no letter, while the reader leaves an optional empty. The two need
    // separate checks, as an empty optional never equals a char, not even 0.
    if (GetParam().letter == 0)
        EXPECT_FALSE(read->letter.has_value());
    else
        EXPECT_EQ(read->letter, GetParam().letter);
    EXPECT_EQ(read->notation, GetParam().notation);
}

// Like terms are added up: "k + 2k - 4" gives slope 1 + 2 = 3 and constant -4. In "k - k" the
// slope cancels to 0 but the letter stays, so a slope of 0 does not mean that the field has no
// letter.
INSTANTIATE_TEST_SUITE_P(
    Forms, AcceptedParametric,
    testing::Values(
        // plain numbers read as parseCoefficient reads them
        Accepted{"", "0", "0", 0, Blank}, Accepted{"-7/2", "-7/2", "0", 0, Fraction},
        Accepted{"2,5", "5/2", "0", 0, Decimal},
        // the letter alone, with a coefficient, a sign, a denominator
        Accepted{"k", "0", "1", 'k', Integer}, Accepted{"-k", "0", "-1", 'k', Integer},
        Accepted{"2k \xE2\x88\x92 1", "-1", "2", 'k', Integer},
        Accepted{"\xE2\x88\x92k/2 + 3", "3", "-1/2", 'k', Fraction},
        Accepted{"3 - m", "3", "-1", 'm', Integer}, Accepted{"2,5a", "0", "5/2", 'a', Decimal},
        Accepted{"p/3", "0", "1/3", 'p', Fraction}, Accepted{"1/2 t", "0", "1/2", 't', Fraction},
        Accepted{"2\xC2\xB7k + 1,5", "3/2", "2", 'k', Decimal},
        Accepted{"  k + 2k - 4  ", "-4", "3", 'k', Integer},
        Accepted{"k - k", "0", "0", 'k', Integer}));

struct Refused {
    std::string_view text;
    // Tells apart texts that look alike: "kk" is PowerOfLetter, "km" ProductOfLetters, "k + m"
    // SecondLetter and "k3" MisplacedLetter.
    ParseError kind;
    std::string_view reason;
};

void PrintTo(const Refused& refused, std::ostream* out) {
    *out << '"' << refused.text << '"';
}

class RefusedParametric : public testing::TestWithParam<Refused> {};

TEST_P(RefusedParametric, GivesKindAndReason) {
    const reader::ParametricReading reading = reader::parseParametricCoefficient(GetParam().text);
    const auto* error = std::get_if<CoefficientError>(&reading);
    // The checks below dereference the pointer, so a text read by mistake must stop the test here.
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->kind, GetParam().kind);
    EXPECT_EQ(error->reason, GetParam().reason);
}

// "2x" is UnknownLetter here, whereas parseCoefficient calls the same text UnexpectedCharacter.
// "3ç" keeps the plain refusal, so "ç" does not count as a letter.
INSTANTIATE_TEST_SUITE_P(
    Forms, RefusedParametric,
    testing::Values(
        Refused{"2x", ParseError::UnknownLetter,
                "A letra \"x\" não pode ser o parâmetro. Use uma só destas letras: k, m, a, p "
                "ou t."},
        Refused{"k + m", ParseError::SecondLetter,
                "O campo tem duas letras, \"k\" e \"m\". O parâmetro é uma só letra, a mesma em "
                "todo o sistema."},
        Refused{"k\xC2\xB2", ParseError::PowerOfLetter,
                "O campo tem uma potência de \"k\". O parâmetro só pode aparecer no primeiro "
                "grau, como em 2k − 1."},
        Refused{"k^2", ParseError::PowerOfLetter,
                "O campo tem uma potência de \"k\". O parâmetro só pode aparecer no primeiro "
                "grau, como em 2k − 1."},
        Refused{"3kk", ParseError::PowerOfLetter,
                "O campo tem uma potência de \"k\". O parâmetro só pode aparecer no primeiro "
                "grau, como em 2k − 1."},
        Refused{"km", ParseError::ProductOfLetters,
                "O campo multiplica as letras \"k\" e \"m\". O parâmetro é uma só letra, no "
                "primeiro grau, como em 2k − 1."},
        Refused{"k3", ParseError::MisplacedLetter,
                "Depois da letra \"k\" só pode vir um denominador, como em k/3, ou um sinal e "
                "outro termo."},
        // the numbers of a term are refused as a plain coefficient's
        Refused{"k/0", ParseError::ZeroDenominator,
                "O denominador da fração é zero, e não existe divisão por zero."},
        Refused{"1 000k", ParseError::SpaceInsideNumber, "Há um espaço no meio do número."},
        Refused{"2k - -1", ParseError::MisplacedSign,
                "O sinal de + ou - só pode vir no início, antes do número."},
        Refused{"k +", ParseError::SignWithoutNumber, "Falta o número depois do sinal."},
        Refused{"1.000k", ParseError::AmbiguousPoint,
                "Não dá para saber se o ponto em \"1.000\" separa milhares ou decimais. Escreva "
                "decimais com vírgula (1,000) e milhares sem ponto (1000)."},
        // a text without a letter is refused as parseCoefficient refuses it
        Refused{"3ç", ParseError::UnexpectedCharacter,
                "O caractere \"ç\" não faz parte de um número."}));

TEST(ParametricLimits, LongTextWithLetterIsRefusedBeforeReading) {
    // One digit over the limit, so the refusal cannot come from the letter, which is valid.
    const std::string digits(reader::MaxCoefficientDigits + 1, '7');
    const reader::ParametricReading reading = reader::parseParametricCoefficient(digits + "k");
    const auto* error = std::get_if<CoefficientError>(&reading);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->kind, ParseError::TooManyDigits);
}

// Keeps slope and letter in step: 'k' gives 0 + 1k, and no letter gives the plain number 0.
ParametricCoefficient withLetter(std::optional<char> letter) {
    return {0, letter ? 1 : 0, letter, Integer};
}

TEST(LetterConflicts, EveryFieldWithAnotherLetterThanTheFirstIsRefused) {
    // The first field has no letter, so the reference is the 'k' of field 1, and a field without a
    // letter is no conflict. Fields 2 and 4 differ from it; field 3 agrees with it, though it
    // follows an 'm'.
    const std::vector<ParametricCoefficient> fields{withLetter(std::nullopt), withLetter('k'),
                                                    withLetter('m'), withLetter('k'),
                                                    withLetter('a')};
    const std::vector<reader::LetterConflict> conflicts = reader::letterConflicts(fields);
    // Must stop the test on a wrong size, since the elements are indexed below.
    ASSERT_EQ(conflicts.size(), 2U);
    EXPECT_EQ(conflicts[0].field, 2U);
    EXPECT_EQ(conflicts[0].error.kind, ParseError::AnotherFieldLetter);
    // The field's own letter is named first, then the reference letter.
    EXPECT_EQ(conflicts[0].error.reason,
              "Este campo usa a letra \"m\", e outro campo usa \"k\". O parâmetro é uma só "
              "letra, a mesma em todo o sistema.");
    EXPECT_EQ(conflicts[1].field, 4U);
    EXPECT_TRUE(reader::letterConflicts({withLetter('t'), withLetter('t')}).empty());
}

}  // namespace
