// The mathematics as a screen reader speaks it: formulas, blocks of steps and answers of typical
// systems, compared with what a teacher would read aloud.
#include "wording/spoken_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "solver/solve.h"
#include "test_support/rational_literal.h"
#include "typed_input.h"
#include "wording/method.h"
#include "wording/solution_text.h"

namespace {

using wording::Formula;

// Builds the expression of an unknown that is not free: a constant plus one coefficient for each
// unknown, in the order x, y, z. dependent("11/2", {"0", "0", "-3/2"}) is thus 11/2 − 3/2 z, heard
// as "11 menos 3 z, sobre 2". The position of a coefficient chooses its unknown, so zeros have to
// be written out.
solver::VariableExpression dependent(const std::string& constant,
                                     const std::vector<std::string>& coefficients) {
    // The leading false says that the unknown is not free; the cases below write a free one as
    // {true, 0, {...}}, with nothing but zeros beside the flag.
    solver::VariableExpression expression{false, rational(constant), {}};
    for (const std::string& coefficient : coefficients)
        expression.coefficients.push_back(rational(coefficient));
    // In a solution set the coefficients still follow the unknowns, not the parameters. With x
    // dependent and y and z free, {"0", "1/2", "-3/2"} gives y, spoken alfa, 1/2 and z, spoken
    // beta, −3/2; with the constant −1/2 that is "alfa menos 3 beta menos 1, sobre 2".
    return expression;
}

// Joins two formulas with an equals sign. The left side is taken by value because append changes
// its first argument in place; the caller's formula stays as it was, and the grown copy is
// returned.
Formula equality(Formula left, const Formula& right) {
    wording::append(left, wording::symbol(" = "));
    wording::append(left, right);
    return left;
}

// The names handed to expression, matched by position with the coefficients of dependent: entry 2
// is z. An expression of two coefficients, as in SingleTermOverDenominator, leaves the last letter
// unused.
const std::vector<Formula> Letters{wording::unknown(0), wording::unknown(1), wording::unknown(2)};

// One formula, built directly from the wording functions and not taken from a solved system, so
// that a failure points at the reading of formulas and not at the solver or the choice of steps.
struct FormulaCase {
    const char* name;
    Formula formula;
    std::string_view spoken;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of the
// type. With it a failing case is reported by its name; without it the parameter would be printed
// as raw bytes. The other case types below have their own for the same reason.
void PrintTo(const FormulaCase& c, std::ostream* out) {
    *out << c.name;
}

class SpokenFormula : public testing::TestWithParam<FormulaCase> {};

// The comparison is exact, commas included, because the commas carry meaning: they are the pauses
// that tell a listener where a fraction ends.
TEST_P(SpokenFormula, ReadsTheSymbolsAsWords) {
    EXPECT_EQ(wording::spokenFormula(GetParam().formula), GetParam().spoken);
}

// The last entry given to equation is the right side: {0, −5, −10} is −5y = −10, and the zero term
// of x is not spoken. The pauses mark what a fraction covers. In "3 sobre 4, vezes x" the comma
// closes the denominator, so x is not heard as part of it; in "11 menos 3 z, sobre 2" it puts the
// whole sum over 2. A single term, "2 x sobre 3", needs none.
INSTANTIATE_TEST_SUITE_P(
    Formulas, SpokenFormula,
    testing::Values(
        FormulaCase{"LeadingAndBinaryMinus", wording::equation({0, rational("-5"), rational("-10")}),
                    "menos 5 y igual a menos 10"},
        // a fraction that multiplies an unknown, and the terms after it set apart
        FormulaCase{
            "FractionCoefficients",
            wording::equation({rational("-3/4"), rational("1/2"), rational("-1"), rational("1/3")}),
            "menos 3 sobre 4, vezes x, mais 1 sobre 2, vezes y, menos z igual a 1 sobre 3"},
        FormulaCase{
            "CompoundNumerator",
            equality(wording::unknown(0),
                     wording::expression(dependent("11/2", {"0", "0", "-3/2"}), Letters)),
            "x igual a 11 menos 3 z, sobre 2"},
        FormulaCase{"SingleTermOverDenominator",
                    wording::expression(dependent("0", {"-2/3", "0"}), Letters),
                    "menos 2 x sobre 3"},
        // a coefficient and a constant typed as decimals
        FormulaCase{"Decimals",
                    equality(wording::term(rational("5/2"), 0, true, solver::Notation::Decimal),
                             wording::number(rational("-5/4"), solver::Notation::Decimal)),
                    "2,5 x igual a menos 1,25"},
        // parentheses around a sum change the value, and are read
        FormulaCase{"ParenthesesAroundASum",
                    [] {
                        // Builds x − (5 − α) piece by piece. append works on a named formula, so a
                        // lambda called on the spot provides one inside the initializer. Read
                        // without its parentheses the formula would be x − 5 − α, which is 2α less
                        // than the value meant.
                        Formula difference = wording::unknown(0);
                        // The minus is U+2212 with its spaces inside the symbol, not the ASCII
                        // hyphen; the parentheses are appended without spaces of their own.
                        wording::append(difference, wording::symbol(" \u2212 "));
                        wording::append(difference, wording::symbol("("));
                        wording::append(difference, wording::number(5));
                        wording::append(difference, wording::symbol(" \u2212 "));
                        wording::append(difference, wording::parameter(0));
                        wording::append(difference, wording::symbol(")"));
                        return difference;
                    }(),
                    "x menos abre parênteses 5 menos alfa fecha parênteses"},
        FormulaCase{"NegativeFactor",
                    [] {
                        // Builds 2 · (−5) with factor for the second number. The expected reading
                        // names no parentheses, unlike the sum in the case above: the sign belongs
                        // to one number, so "vezes menos 5" can be taken in one way.
                        Formula product = wording::number(2);
                        wording::append(product, wording::symbol("·"));
                        wording::append(product, wording::factor(-5));
                        return product;
                    }(),
                    "2 vezes menos 5"},
        FormulaCase{
            "FractionOfFractions",
            wording::fraction(wording::number(rational("1/2")), wording::number(rational("-5/6"))),
            "1 sobre 2, dividido por menos 5 sobre 6"},
        FormulaCase{"PairsWithACompoundCoordinate",
                    wording::solutionSet({{true, 0, {0, 0}}, dependent("3/2", {"-1/2", "0"})}),
                    "o conjunto dos pares ordenados alfa e 3 menos alfa, sobre 2, tal que alfa "
                    "pertence aos reais"},
        // a semicolon would be named aloud: coordinates are set apart by commas
        FormulaCase{"TriplesWithTwoFree",
                    wording::solutionSet({dependent("-1/2", {"0", "1/2", "-3/2"}),
                                         {true, 0, {0, 0, 0}},
                                         {true, 0, {0, 0, 0}}}),
                    "o conjunto das ternas ordenadas alfa menos 3 beta menos 1, sobre 2, alfa e "
                    "beta, tal que alfa e beta pertencem aos reais"}));

// Positions in the list that wordedSteps returns when no method is given. They hold for systems
// without a unique solution too: the check of GeneralSystem, whose determinant is 0, is still
// found at 2. A change in the order of the sections has to be followed here.
constexpr std::size_t Elimination = 0;
constexpr std::size_t Cramer = 1;
constexpr std::size_t Verification = 2;

// Picks one block out of the worded steps of a typed system. Each row holds the coefficients and
// then the independent term, as text. The three indices count from 0, and a step may have several
// blocks: DeterminantEntries and DeterminantProducts are blocks 0 and 1 of the same step.
struct BlockCase {
    const char* name;
    std::vector<std::vector<std::string>> system;
    std::size_t section;
    std::size_t step;
    std::size_t block;
    std::string_view spoken;
};

void PrintTo(const BlockCase& c, std::ostream* out) {
    *out << c.name;
}

class SpokenBlock : public testing::TestWithParam<BlockCase> {};

// Runs the whole path from typed text through the solver and the worded steps to speech, so a case
// also fails when the solver takes other steps or a step moves to another index.
TEST_P(SpokenBlock, ReadsTheBlockOfAStep) {
    const BlockCase& c = GetParam();
    const std::vector<wording::WordedSection> sections = wording::wordedSteps(solveTyped(c.system));
    // The indices are checked from the outside in, and with ASSERT, because each one is used with
    // operator[] right after: going on past a failed check would read outside the vector.
    ASSERT_LT(c.section, sections.size());
    const wording::WordedSection& section = sections[c.section];
    ASSERT_LT(c.step, section.steps.size());
    ASSERT_LT(c.block, section.steps[c.step].blocks.size());
    EXPECT_EQ(wording::spokenBlock(section.steps[c.step].blocks[c.block]), c.spoken);
}

// Its solution is x = 12, y = 7/2, z = 37/2. The fractions appear during back substitution, so a
// system typed in integers also exercises "sobre" and the common denominator.
const std::vector<std::vector<std::string>> ThreeUnknowns{
    {"1", "1", "1", "34"}, {"2", "1", "1", "46"}, {"1", "-1", "3", "64"}};
// The determinant is 1/2 · (−1) − 1/3 · 1 = −5/6 and both unknowns are 6/5, so Cramer's quotients
// divide −1 by a negative fraction.
const std::vector<std::vector<std::string>> Fractions{{"1/2", "1/3", "1"}, {"1", "-1", "0"}};
// Typed with both a comma and a point as decimal mark; the speech uses the comma for both. The
// elimination clears the decimals by multiplying the first equation by 4, giving 10x + 2y = 5, and
// ends at y = 3,125 and x = −0,125.
const std::vector<std::vector<std::string>> Decimals{{"2,5", "0.5", "1,25"}, {"1", "1", "3"}};
// The third row repeats the first, which leaves z free: with z = α, y = 1 − α and x = (11 − 3α)/2.
const std::vector<std::vector<std::string>> GeneralSystem{
    {"2", "0", "3", "11"}, {"0", "1", "1", "1"}, {"2", "0", "3", "11"}};

// Step indices count the steps before them, so a step added or merged shifts the later cases. In
// CombinedEquations, E₂ − 2E₁ turns (2, 1, 1, 46) into (0, −1, −1, −22). In DividedByANegative,
// equation 3 was −2y + 2z = 30 and becomes y − z = −15. The swap in Swapped is step 2 because 2y =
// 4 has been reduced to y = 2 before it. BackSubstitution ends with (68 − 7 − 37)/2 = 24/2 = 12.
INSTANTIATE_TEST_SUITE_P(
    Blocks, SpokenBlock,
    testing::Values(
        BlockCase{"WrittenSystem", Fractions, Elimination, 0, 0,
                  "Equação 1, 1 sobre 2, vezes x, mais 1 sobre 3, vezes y, igual a 1. "
                  "Equação 2, x menos y igual a 0."},
        BlockCase{"WrittenInDecimals", Decimals, Elimination, 0, 0,
                  "Equação 1, 2,5 x mais 0,5 y igual a 1,25. Equação 2, x mais y igual a 3."},
        BlockCase{"CombinedEquations", ThreeUnknowns, Elimination, 1, 0,
                  "Equação 2 recebe equação 2 menos 2 vezes equação 1. Equação 1, x mais y mais z "
                  "igual a 34. Equação 2, menos y menos z igual a menos 22. Equação 3, x menos y "
                  "mais 3 z igual a 64."},
        BlockCase{"DividedByANegative", ThreeUnknowns, Elimination, 4, 0,
                  "Equação 3 recebe equação 3 dividido por menos 2. Equação 1, x mais y mais z "
                  "igual a 34. Equação 2, y mais z igual a 22. Equação 3, y menos z igual a menos "
                  "15."},
        BlockCase{"Swapped",
                  {{"0", "2", "4"}, {"3", "1", "5"}},
                  Elimination,
                  2,
                  0,
                  "Equação 1 troca de lugar com equação 2. Equação 1, 3 x mais y igual a 5. "
                  "Equação 2, y igual a 2."},
        BlockCase{"FalseEquation",
                  {{"1", "1", "2"}, {"1", "1", "3"}},
                  Elimination,
                  1,
                  0,
                  "Equação 2 recebe equação 2 menos equação 1. Equação 1, x mais y igual a 2. "
                  "Equação 2, 0 igual a 1."},
        // the other side worked out over a common denominator
        BlockCase{"BackSubstitution", ThreeUnknowns, Elimination, 9, 0,
                  "x mais 7 sobre 2, mais 37 sobre 2, igual a 34. x igual a 34 menos 7 sobre 2, "
                  "menos 37 sobre 2, igual a 68 menos 7 menos 37, sobre 2, igual a 24 sobre 2, "
                  "igual a 12."},
        BlockCase{"BackSubstitutionInDecimals", Decimals, Elimination, 5, 0,
                  "10 x mais 2 vezes 3,125 igual a 5. 10 x igual a 5 menos 6,25, igual a menos "
                  "1,25. x igual a menos 0,125."},
        BlockCase{"IsolatedWithAParameter", GeneralSystem, Elimination, 5, 0,
                  "2 x mais 3 alfa igual a 11. 2 x igual a 11 menos 3 alfa. x igual a 11 menos 3 "
                  "alfa, sobre 2."},
        BlockCase{"GeneralSolution", GeneralSystem, Elimination, 6, 0,
                  "S igual ao conjunto das ternas ordenadas 11 menos 3 alfa, sobre 2, 1 menos alfa "
                  "e alfa, tal que alfa pertence aos reais."},
        // named before its rows, each row by an ordinal, which no entry can be taken for
        BlockCase{"DeterminantEntries", Fractions, Cramer, 0, 0,
                  "Determinante D. Primeira linha, 1 sobre 2 e 1 sobre 3. Segunda linha, 1 e "
                  "menos 1."},
        BlockCase{"DeterminantBySarrus", ThreeUnknowns, Cramer, 1, 0,
                  "Determinante D x. Primeira linha, 34, 1 e 1. Segunda linha, 46, 1 e 1. "
                  "Terceira linha, 64, menos 1 e 3."},
        // negative factors, and the line that goes on from the one above
        BlockCase{"DeterminantProducts", Fractions, Cramer, 0, 1,
                  "D igual a 1 sobre 2, vezes menos 1, menos 1 sobre 3, vezes 1, igual a menos 1 "
                  "sobre 2, menos 1 sobre 3, igual a menos 5 sobre 6."},
        BlockCase{"CramerQuotients", Fractions, Cramer, 3, 0,
                  "x igual a D x sobre D, igual a menos 1, dividido por menos 5 sobre 6, igual a "
                  "6 sobre 5. y igual a D y sobre D, igual a menos 1, dividido por menos 5 sobre "
                  "6, igual a 6 sobre 5."},
        BlockCase{"CheckOfValues", Fractions, Verification, 0, 0,
                  "1 sobre 2, vezes 6 sobre 5, mais 1 sobre 3, vezes 6 sobre 5, igual a 3 sobre 5, "
                  "mais 2 sobre 5, igual a 3 mais 2, sobre 5, igual a 5 sobre 5, igual a 1."},
        // a fraction of a sum put in as one factor
        BlockCase{"CheckOfAGeneralSolution", GeneralSystem, Verification, 0, 0,
                  "2 vezes abre parênteses 11 menos 3 alfa, sobre 2, fecha parênteses mais 3 alfa "
                  "igual a abre parênteses 11 menos 3 alfa fecha parênteses mais 3 alfa, igual a "
                  "11 menos 3 alfa mais 3 alfa, igual a 11."}));

// A typed system and the complete spoken answer, with its line breaks: the outcome, the values or
// free unknowns if there are some, and last the solution set with the class of the system.
struct AnswerCase {
    const char* name;
    std::vector<std::vector<std::string>> system;
    std::string_view spoken;
};

void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << c.name;
}

class SpokenAnswer : public testing::TestWithParam<AnswerCase> {};

// Compares the answer word for word, then checks two rules that hold whatever the wording: the
// spoken lines match the shown ones in number, and the last line is free of signs.
TEST_P(SpokenAnswer, SaysWhatTheAnswerShowsLineForLine) {
    const solver::Solution solution = solveTyped(GetParam().system);
    const std::string spoken = wording::spokenAnswer(solution);
    EXPECT_EQ(spoken, GetParam().spoken);
    // The text on the screen is taken from the same solution, and its line breaks are counted
    // against the spoken ones. A line added to one of the two texts and not to the other fails
    // here even if the expected speech was updated.
    const std::string shown = wording::answerText(solution);
    EXPECT_EQ(std::count(spoken.begin(), spoken.end(), '\n'),
              std::count(shown.begin(), shown.end(), '\n'));
    // The set and the class are said in words: no sign that a screen reader names aloud.
    const std::string_view set = std::string_view(spoken).substr(spoken.rfind('\n') + 1);
    // The set is the text after the last line break. Without a line break rfind returns npos, and
    // npos + 1 wraps to 0, so the whole text would be checked. find_first_of compares single
    // bytes, which suits these ASCII signs.
    EXPECT_EQ(set.find_first_of(":;()-{}"), std::string_view::npos) << set;
    // The subscripts take several bytes each in UTF-8, so they are searched as whole strings:
    // find_first_of would match any one of their bytes, and other characters share some of those.
    for (const std::string_view subscript : {"\u2081", "\u2082", "\u2083"})
        EXPECT_EQ(set.find(subscript), std::string_view::npos) << set;
}

// "igual a" introduces an exact decimal and "aproximadamente" a rounded one: −5/2 is exactly −2,5,
// while 1/3 becomes 0,333333. The sentence on rounding comes with a rounded value, so Triple,
// whose decimals 3,5 and 18,5 are exact, has none. In TinyDecimals −3/2500000000 is exactly −1,2 ·
// 10⁻⁹, and 1/3000000000 is cut to two significant digits, 3,3 · 10⁻¹⁰. Free unknowns take alfa,
// beta and gama in the order of the unknowns.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SpokenAnswer,
    testing::Values(
        AnswerCase{"Whole",
                   {{"1", "1", "111"}, {"1", "-1", "33"}},
                   "Sistema possível e determinado, uma única solução.\nx igual a 72.\n"
                   "y igual a 39.\n"
                   "O conjunto solução é formado pelo par ordenado 72 e 39. Sistema possível e "
                   "determinado."},
        AnswerCase{"Rounded",
                   {{"3", "0", "1"}, {"0", "2", "-5"}},
                   "Sistema possível e determinado, uma única solução.\n"
                   "x igual a 1 sobre 3, aproximadamente 0,333333.\n"
                   "y igual a menos 5 sobre 2, igual a menos 2,5.\n"
                   "Os valores aproximados têm 6 casas decimais, a última sobe um quando a "
                   "seguinte é 5 ou mais.\n"
                   "O conjunto solução é formado pelo par ordenado 1 sobre 3 e menos 5 sobre 2. "
                   "Sistema possível e determinado."},
        // powers of ten, exact and approximate
        AnswerCase{"TinyDecimals",
                   {{"1", "0", "-3/2500000000"}, {"0", "3000000000", "1"}},
                   "Sistema possível e determinado, uma única solução.\n"
                   "x igual a menos 3 sobre 2500000000, igual a menos 1,2 vezes 10 elevado a "
                   "menos 9.\n"
                   "y igual a 1 sobre 3000000000, aproximadamente 3,3 vezes 10 elevado a menos "
                   "10.\n"
                   "Os valores aproximados têm 6 casas decimais, ou 2 algarismos significativos "
                   "quando o valor é muito pequeno, o último algarismo sobe um quando o seguinte "
                   "é 5 ou mais.\n"
                   "O conjunto solução é formado pelo par ordenado menos 3 sobre 2500000000 e 1 "
                   "sobre 3000000000. Sistema possível e determinado."},
        AnswerCase{"Triple",
                   {{"1", "1", "1", "34"}, {"2", "1", "1", "46"}, {"1", "-1", "3", "64"}},
                   "Sistema possível e determinado, uma única solução.\nx igual a 12.\n"
                   "y igual a 7 sobre 2, igual a 3,5.\nz igual a 37 sobre 2, igual a 18,5.\n"
                   "O conjunto solução é formado pela terna ordenada 12, 7 sobre 2 e 37 sobre 2. "
                   "Sistema possível e determinado."},
        AnswerCase{"Impossible",
                   {{"1", "1", "2"}, {"1", "1", "3"}},
                   "Sistema impossível, não há solução, pois nenhum valor das incógnitas satisfaz "
                   "todas as equações ao mesmo tempo.\n"
                   "O conjunto solução é vazio. Sistema impossível."},
        AnswerCase{"OneFree",
                   {{"1", "-2", "3"}, {"2", "-4", "6"}},
                   "Sistema possível e indeterminado, infinitas soluções.\n"
                   "A incógnita y é livre, y igual a alfa, com alfa real qualquer.\n"
                   "x igual a 3 mais 2 alfa.\n"
                   "O conjunto solução é formado pelos pares ordenados 3 mais 2 alfa e alfa, com "
                   "alfa real qualquer. Sistema possível e indeterminado."},
        // a coordinate that ends in a pause of its own is set apart from the next by another
        AnswerCase{"OneFreeOverADenominator",
                   {{"2", "3", "5"}, {"4", "6", "10"}},
                   "Sistema possível e indeterminado, infinitas soluções.\n"
                   "A incógnita y é livre, y igual a alfa, com alfa real qualquer.\n"
                   "x igual a 5 menos 3 alfa, sobre 2.\n"
                   "O conjunto solução é formado pelos pares ordenados 5 menos 3 alfa, sobre 2, e "
                   "alfa, com alfa real qualquer. Sistema possível e indeterminado."},
        AnswerCase{"TwoFree",
                   {{"1", "2", "3", "6"}, {"0", "0", "0", "0"}, {"2", "4", "6", "12"}},
                   "Sistema possível e indeterminado, infinitas soluções.\n"
                   "As incógnitas y e z são livres, y igual a alfa e z igual a beta, com alfa e "
                   "beta reais quaisquer.\n"
                   "x igual a 6 menos 2 alfa menos 3 beta.\n"
                   "O conjunto solução é formado pelas ternas ordenadas 6 menos 2 alfa menos 3 "
                   "beta, alfa e beta, com alfa e beta reais quaisquer. Sistema possível e "
                   "indeterminado."},
        AnswerCase{"AllFree",
                   {{"0", "0", "0", "0"}, {"0", "0", "0", "0"}, {"0", "0", "0", "0"}},
                   "Sistema possível e indeterminado, infinitas soluções.\n"
                   "As incógnitas x, y e z são livres, x igual a alfa, y igual a beta e z igual a "
                   "gama, com alfa, beta e gama reais quaisquer.\n"
                   "O conjunto solução é formado pelas ternas ordenadas alfa, beta e gama, com "
                   "alfa, beta e gama reais quaisquer. Sistema possível e indeterminado."}));

// A sentence as plain text, where the symbols have to be recognised among the words, unlike the
// structured formulas above. It has no name field; the sentence itself identifies the case in a
// failure.
struct SentenceCase {
    std::string_view sentence;
    std::string_view spoken;
};

void PrintTo(const SentenceCase& c, std::ostream* out) {
    *out << c.sentence;
}

class SpokenSentence : public testing::TestWithParam<SentenceCase> {};

TEST_P(SpokenSentence, SpeaksTheSymbolsOfASentence) {
    EXPECT_EQ(wording::spokenSentence(GetParam().sentence), GetParam().spoken);
}

// The place of a mark decides its reading. The colon after "livres" is a pause and the one that
// closes a sentence a full stop; a closing parenthesis at the very end is dropped without a stop,
// as in "Método da eliminação, escalonamento". The comma of −1,25 belongs to the number and stays.
// "Dy" is split into "D y" so that the letters are said one by one.
INSTANTIATE_TEST_SUITE_P(
    Sentences, SpokenSentence,
    testing::Values(
        // a colon that ends a sentence is a stop
        SentenceCase{"Multiplique a equação 2 por −1:", "Multiplique a equação 2 por menos 1."},
        SentenceCase{"Na equação 1, substitua y = 7/2 e z = −37/2 para isolar x:",
                     "Na equação 1, substitua y igual a 7 sobre 2 e z igual a menos 37 sobre 2 "
                     "para isolar x."},
        // the parameters by their names, the punctuation after them kept in place, a colon
        // inside a sentence a pause
        SentenceCase{"y e z ficam livres: faça y = α e z = β, com α e β reais quaisquer.",
                     "y e z ficam livres, faça y igual a alfa e z igual a beta, com alfa e beta "
                     "reais quaisquer."},
        SentenceCase{"o lado esquerdo deve dar −1,25, o lado direito:",
                     "o lado esquerdo deve dar menos 1,25, o lado direito."},
        SentenceCase{"Calcule Dy, o determinante com a coluna de y trocada pelos termos "
                     "independentes:",
                     "Calcule D y, o determinante com a coluna de y trocada pelos termos "
                     "independentes."},
        // the equations' names in words, a semicolon and parentheses as pauses, a hyphen inside
        // a word as a space
        SentenceCase{"Escreva o sistema; E₁, E₂ e E₃ são as equações, de cima para baixo:",
                     "Escreva o sistema, equação 1, equação 2 e equação 3 são as equações, de cima "
                     "para baixo."},
        SentenceCase{"Método da eliminação (escalonamento)", "Método da eliminação, escalonamento"},
        SentenceCase{"Simplifique a equação 2, dividindo-a por 3:",
                     "Simplifique a equação 2, dividindo a por 3."}));

// Every step of every method for systems that reach each kind of step, the check included, is
// spoken without the board's symbols, which the synthesizer would read wrongly or not at all.
TEST(SpokenSteps, LeaveNoSymbolOfTheBoard) {
    // The size has to match the number of entries. With a larger one the remaining views would be
    // empty, and find locates an empty string at position 0 of any text, so the checks below would
    // all fail.
    constexpr std::array<std::string_view, 18> BoardSymbols{"\u2212", "=", "/", "·", "÷", "←",
                                                            "↔",      "≈", "⁻", "∈", "ℝ", "{",
                                                            "(",      ")", "|", "α", "β", "γ"};
    // Beyond the named systems these cover a swap, contradictions such as 0x + 0y = 2,5, one, two
    // or all unknowns free, a coefficient left empty, and values small enough for powers of ten.
    // Rows of three entries belong to two unknowns, rows of four to three.
    const std::vector<std::vector<std::vector<std::string>>> systems{
        ThreeUnknowns,
        Fractions,
        Decimals,
        GeneralSystem,
        {{"0", "2", "4"}, {"3", "1", "5"}},
        {{"1", "1", "1", "1"}, {"1", "1", "1", "2"}, {"1", "-1", "0", "0"}},
        {{"1", "2", "3", "6"}, {"0", "0", "0", "0"}, {"2", "4", "6", "12"}},
        {{"1", "2", "3", "6"}, {"2", "4", "6", "12"}, {"1", "1", "1", "3"}},
        {{"1", "-2", "3"}, {"2", "-4", "6"}},
        {{"1", "1", "5"}, {"2", "2", "3"}},
        {{"0", "0", "0"}, {"0", "0", "0"}},
        {{"0", "0", "2,5"}, {"1", "", "1"}},
        {{"1", "0", "-3/2500000000"}, {"0", "3000000000", "1"}}};
    for (const auto& system : systems) {
        const solver::Solution solution = solveTyped(system);
        std::vector<std::string> spoken{wording::spokenAnswer(solution)};
        // The systems are square, so the number of rows is also the number of unknowns, and it
        // selects the methods to go through. Each method is asked for its own worded steps, which
        // reaches wordings that the indexed block cases above do not pick out.
        for (const wording::Method method : wording::methodsFor(system.size())) {
            for (const wording::WordedSection& section : wording::wordedSteps(solution, method)) {
                for (const wording::WordedStep& step : section.steps) {
                    spoken.push_back(wording::spokenSentence(step.sentence));
                    for (const wording::Block& block : step.blocks)
                        spoken.push_back(wording::spokenBlock(block));
                }
            }
        }
        // The texts are collected first and then searched with EXPECT, so one run reports each
        // symbol left over together with the text that holds it, instead of ending at the first.
        for (const std::string& text : spoken) {
            for (const std::string_view symbol : BoardSymbols)
                EXPECT_EQ(text.find(symbol), std::string::npos) << symbol << " in: " << text;
        }
    }
}

}  // namespace
