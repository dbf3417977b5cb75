/*
 * Checks linear::solveSystem on chosen systems of two and three unknowns, and the Portuguese texts
 * made from its result. The first three suites cover the three kinds of solution, looking at the
 * values or expressions and at the steps of elimination and of Cramer's rule. The rest cover
 * refused shapes, the answer's wording and the full layout of the steps. Systems are written as
 * text and turned into exact rationals by matrix, so every comparison is exact.
 */
#include "companions/linear/solve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "companions/linear/equation_text.h"
#include "companions/linear/solution_text.h"
#include "rational_literal.h"

namespace {

using linear::Matrix;
using linear::Solution;
using linear::SolutionKind;

// True when the words occur anywhere inside some step's explanation; with no steps it is false.
bool anyStepSays(const std::vector<linear::Step>& steps, std::string_view words) {
    return std::any_of(steps.begin(), steps.end(), [words](const linear::Step& step) {
        return step.explanation.find(words) != std::string::npos;
    });
}

struct UniqueCase {
    const char* name;
    // One row per equation, with the right-hand side last. Text lets fractions and integers beyond
    // 64 bits be written exactly.
    std::vector<std::vector<std::string>> system;
    std::vector<std::string> values;
    // Compared for equality with what the steps say, so a needless swap fails just as a missing
    // one does.
    bool needsSwap;
};

// GoogleTest calls this to describe the parameter, so a failure shows the case's name rather than
// its bytes.
void PrintTo(const UniqueCase& c, std::ostream* out) {
    *out << c.name;
}

class UniqueSolution : public testing::TestWithParam<UniqueCase> {};

TEST_P(UniqueSolution, FindsTheValuesByBothMethods) {
    const Solution solution = linear::solveSystem(matrix(GetParam().system));
    ASSERT_EQ(solution.kind, SolutionKind::Unique);
    // The loop below indexes both lists by the same j, so a difference in length has to stop the
    // test first.
    ASSERT_EQ(solution.values.size(), GetParam().values.size());
    for (std::size_t j = 0; j < solution.values.size(); ++j)
        EXPECT_EQ(solution.values[j], rational(GetParam().values[j])) << "unknown " << j;
    EXPECT_NE(solution.determinant, 0);
    // The swap is recognised by its wording in the elimination's explanations; changing that
    // phrase in the solver makes the cases that need a swap fail here.
    EXPECT_EQ(anyStepSays(solution.elimination, "troque de lugar"), GetParam().needsSwap);

    // Cramer's last step divides each determinant by D and ends with the same values.
    const linear::Step& quotients = solution.cramer.back();
    ASSERT_EQ(quotients.lines.size(), solution.values.size());
    for (std::size_t j = 0; j < solution.values.size(); ++j) {
        const std::string& line = quotients.lines[j];
        // A line holds several equals signs, and the value follows the last one: from "x = Dx/D =
        // -11/(-11) = 1" the text three characters after the start of the last " = " is "1". It
        // must match the value found by elimination, which ties the two methods together.
        EXPECT_EQ(line.substr(line.rfind(" = ") + 3), solution.values[j].get_str(10));
    }
}

// The swap cases differ in when the zero pivot appears. In TwoZeroLeadingPivot the first equation
// lacks x from the start. In ThreeZeroMiddlePivot, taking equation 1 from equation 2 leaves z = 3,
// so y is missing there only once elimination has begun and equation 3 must move up. It then gives
// y - z = 1, hence y = 4 and x = 6 - 4 - 3 = -1.
INSTANTIATE_TEST_SUITE_P(
    Systems, UniqueSolution,
    testing::Values(
        UniqueCase{"TwoSimple", {{"1", "1", "111"}, {"1", "-1", "33"}}, {"72", "39"}, false},
        UniqueCase{
            "TwoFractionalAnswer", {{"2", "3", "8"}, {"1", "-1/2", "3/2"}}, {"17/8", "5/4"}, false},
        UniqueCase{"TwoZeroLeadingPivot", {{"0", "2", "4"}, {"3", "1", "5"}}, {"1", "2"}, true},
        UniqueCase{
            "TwoZeroCoefficients", {{"5", "0", "-10"}, {"0", "-4", "2"}}, {"-2", "-1/2"}, false},
        UniqueCase{"TwoDecimalsAndFractions",
                   {{"1/2", "5/2", "1"}, {"3", "-1", "2/3"}},
                   {"1/3", "1/3"},
                   false},
        UniqueCase{"TwoBeyond64Bits",
                   {{"123456789012345678901", "-98765432109876543210", "567901231256790123123"},
                    {"55555555555555555555", "77777777777777777777", "11111111111111111111"}},
                   {"3", "-2"},
                   false},
        UniqueCase{"ThreeSimple",
                   {{"1", "1", "1", "34"}, {"2", "1", "1", "46"}, {"1", "-1", "3", "64"}},
                   {"12", "7/2", "37/2"},
                   false},
        UniqueCase{"ThreeZeroLeadingPivot",
                   {{"0", "1", "1", "5"}, {"1", "0", "1", "4"}, {"1", "1", "0", "3"}},
                   {"1", "2", "3"},
                   true},
        UniqueCase{"ThreeZeroMiddlePivot",
                   {{"1", "1", "1", "6"}, {"1", "1", "2", "9"}, {"2", "3", "1", "13"}},
                   {"-1", "4", "3"},
                   true},
        UniqueCase{"ThreeDiagonal",
                   {{"2", "0", "0", "1"}, {"0", "-3", "0", "1"}, {"0", "0", "7", "0"}},
                   {"1/2", "-1/3", "0"},
                   false},
        UniqueCase{"ThreeBeyond64Bits",
                   {{"9223372036854775807", "1", "-9223372036854775808", "1"},
                    {"2", "9223372036854775807", "3", "2"},
                    {"-5", "7", "9223372036854775806", "3"}},
                   {"170141183460469231630230211310481571837/"
                    "392318858461667547356919176164423379485585259420723445764",
                    "85070591730234615713658013249838252033/"
                    "392318858461667547356919176164423379485585259420723445764",
                    "127605887595351923729590187510502260741/"
                    "392318858461667547356919176164423379485585259420723445764"},
                   false}));

struct NoneCase {
    const char* name;
    std::vector<std::vector<std::string>> system;
    // The full explanation of the last elimination step, compared exactly, including the
    // equation's number and the false equality.
    std::string_view lastStep;
};

void PrintTo(const NoneCase& c, std::ostream* out) {
    *out << c.name;
}

class NoSolution : public testing::TestWithParam<NoneCase> {};

TEST_P(NoSolution, EndsAtAFalseEquation) {
    const Solution solution = linear::solveSystem(matrix(GetParam().system));
    EXPECT_EQ(solution.kind, SolutionKind::None);
    EXPECT_TRUE(solution.values.empty());
    EXPECT_EQ(solution.determinant, 0);
    // Calling back on an empty vector is undefined, so the list is checked first.
    ASSERT_FALSE(solution.elimination.empty());
    EXPECT_EQ(solution.elimination.back().explanation, GetParam().lastStep);
    // The Cramer steps are still produced when D is zero; they end by saying why the rule gives no
    // answer instead of dividing.
    EXPECT_EQ(solution.cramer.back().explanation,
              "Como D = 0, a regra de Cramer não se aplica: o sistema não tem solução única.");
}

// Equations are numbered by their place at the end of the elimination, not in the input: in
// TwoWithoutUnknowns the false 0 = 3 is entered first but reported as equation 2. The false
// equality is also what is left after clearing fractions: in ThreeFractions the first equation
// times 6 is 3x + 2y = 6, and taking it from 3x + 2y = 5 leaves 0 = -1.
INSTANTIATE_TEST_SUITE_P(
    Systems, NoSolution,
    testing::Values(NoneCase{"TwoParallelLines",
                             {{"1", "1", "2"}, {"2", "2", "5"}},
                             "A equação 2 ficou 0 = 1, uma igualdade falsa: o sistema é "
                             "impossível, não tem solução."},
                    NoneCase{"TwoWithoutUnknowns",
                             {{"0", "0", "3"}, {"1", "1", "1"}},
                             "A equação 2 ficou 0 = 3, uma igualdade falsa: o sistema é "
                             "impossível, não tem solução."},
                    NoneCase{"ThreeParallelPlanes",
                             {{"1", "1", "1", "1"}, {"1", "1", "1", "2"}, {"1", "-1", "0", "0"}},
                             "A equação 3 ficou 0 = 1, uma igualdade falsa: o sistema é "
                             "impossível, não tem solução."},
                    NoneCase{"ThreeFractions",
                             {{"1/2", "1/3", "0", "1"}, {"3", "2", "0", "5"}, {"0", "0", "1", "0"}},
                             "A equação 3 ficou 0 = -1, uma igualdade falsa: o sistema é "
                             "impossível, não tem solução."}));

struct InfiniteCase {
    const char* name;
    std::vector<std::vector<std::string>> system;
    std::vector<std::string> expected;  // "livre", or the expression of the unknown
};

void PrintTo(const InfiniteCase& c, std::ostream* out) {
    *out << c.name;
}

class InfinitelyMany : public testing::TestWithParam<InfiniteCase> {};

// The general solution is tested twice: its text against the expected wording, then its numbers by
// putting values in the free unknowns and checking the original equations. The second check would
// catch coefficients that are wrong even if they were printed as expected.
TEST_P(InfinitelyMany, ShowsFreeUnknownsAndTheOthersInTermsOfThem) {
    const Matrix system = matrix(GetParam().system);
    const Solution solution = linear::solveSystem(system);
    ASSERT_EQ(solution.kind, SolutionKind::Infinite);
    ASSERT_EQ(solution.general.size(), GetParam().expected.size());
    for (std::size_t j = 0; j < solution.general.size(); ++j) {
        const linear::VariableExpression& expression = solution.general[j];
        // A free unknown has no expression to print, so the word "livre" stands in the table for
        // its flag.
        EXPECT_EQ(expression.free ? "livre" : linear::expressionText(expression),
                  GetParam().expected[j])
            << "unknown " << j;
    }

    // Every choice of the free unknowns solves every equation.
    constexpr std::array<const char*, 3> Choices{"0", "1", "-5/3"};
    for (const char* choice : Choices) {
        std::vector<mpq_class> values(solution.general.size());
        // Each free unknown gets the choice plus its own index, so two free unknowns never share a
        // value: with choice 1 and y and z free, y is 2 and z is 3. The others start at zero and
        // are filled in by the next loop. Both branches are made mpq_class so that the conditional
        // has a single type.
        for (std::size_t j = 0; j < values.size(); ++j)
            values[j] = solution.general[j].free
                            ? mpq_class(rational(choice) + static_cast<long>(j))
                            : mpq_class(0);
        // This needs a loop of its own because an expression may refer to a free unknown that
        // comes later, as x = z does in ThreeRankTwo.
        for (std::size_t j = 0; j < values.size(); ++j) {
            const linear::VariableExpression& expression = solution.general[j];
            if (expression.free) continue;
            values[j] = expression.constant;
            for (std::size_t k = 0; k < values.size(); ++k)
                values[j] += expression.coefficients[k] * values[k];
        }
        for (const linear::Row& equation : system) {
            mpq_class left = 0;
            // The sum stops at the number of unknowns, which leaves out the right-hand side held
            // in the equation's last place.
            for (std::size_t k = 0; k < values.size(); ++k) left += equation[k] * values[k];
            EXPECT_EQ(left, equation.back()) << "free unknowns set from " << choice;
        }
    }
}

// These rows fix which unknown is left free, since the same solutions could be written in other
// ways. With two unknowns tied by one equation it is x, and y is expressed: 2x + 3y = 5 gives y =
// (5 - 2x)/3. With three, the earlier unknown is expressed by later ones, so rank one gives x = 6
// - 2y - 3z. An unknown with a fixed value is never free: in ThreeMiddleFree z is 1, which leaves
// y free and x = 2 - y.
INSTANTIATE_TEST_SUITE_P(
    Systems, InfinitelyMany,
    testing::Values(
        InfiniteCase{"TwoSameLine", {{"1", "1", "2"}, {"2", "2", "4"}}, {"livre", "2 - x"}},
        InfiniteCase{
            "TwoFractionalSlope", {{"2", "3", "5"}, {"4", "6", "10"}}, {"livre", "(5 - 2x)/3"}},
        InfiniteCase{"TwoWithoutY", {{"2", "0", "4"}, {"4", "0", "8"}}, {"2", "livre"}},
        InfiniteCase{"TwoWithoutX", {{"0", "3", "6"}, {"0", "1", "2"}}, {"livre", "2"}},
        InfiniteCase{"TwoAllZero", {{"0", "0", "0"}, {"0", "0", "0"}}, {"livre", "livre"}},
        InfiniteCase{"ThreeRankTwo",
                     {{"1", "2", "3", "6"}, {"2", "4", "6", "12"}, {"1", "1", "1", "3"}},
                     {"z", "3 - 2z", "livre"}},
        InfiniteCase{"ThreeMiddleFree",
                     {{"1", "1", "1", "3"}, {"2", "2", "3", "7"}, {"0", "0", "2", "2"}},
                     {"2 - y", "livre", "1"}},
        InfiniteCase{"ThreeRankOne",
                     {{"1", "2", "3", "6"}, {"2", "4", "6", "12"}, {"-1/2", "-1", "-3/2", "-3"}},
                     {"6 - 2y - 3z", "livre", "livre"}},
        InfiniteCase{"ThreeAllZero",
                     {{"0", "0", "0", "0"}, {"0", "0", "0", "0"}, {"0", "0", "0", "0"}},
                     {"livre", "livre", "livre"}}));

// The accepted sizes are two and three unknowns with as many equations. The shapes here are one
// unknown, four unknowns, a second row shorter than the first, and two equations in three
// unknowns; each must throw rather than be solved in part.
TEST(SolveSystem, RejectsOtherShapes) {
    const std::array<Matrix, 4> shapes{
        matrix({{"1", "2"}}),
        matrix({{"1", "0", "0", "0", "1"},
                {"0", "1", "0", "0", "1"},
                {"0", "0", "1", "0", "1"},
                {"0", "0", "0", "1", "1"}}),
        matrix({{"1", "1", "2"}, {"1", "1"}}),
        matrix({{"1", "1", "1", "2"}, {"1", "1", "1", "2"}}),
    };
    for (const Matrix& shape : shapes)
        EXPECT_THROW(linear::solveSystem(shape), std::invalid_argument);
}

struct AnswerCase {
    const char* name;
    std::vector<std::vector<std::string>> system;
    // The whole answer, with its line breaks, compared exactly.
    std::string_view answer;
};

void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << c.name;
}

class AnswerText : public testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerText, TellsTheKindAndTheValues) {
    EXPECT_EQ(linear::answerText(linear::solveSystem(matrix(GetParam().system))),
              GetParam().answer);
}

// The cases cover each form a value can take. A whole number stands alone, a fraction with a
// finite decimal shows both, as in 7/2 = 3,5, and one without is rounded to six places after ≈,
// which also adds the closing note on rounding. The last two cases check the singular and plural
// wording for free unknowns.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AnswerText,
    testing::Values(
        AnswerCase{"Whole",
                   {{"1", "1", "111"}, {"1", "-1", "33"}},
                   "Sistema possível e determinado: uma única solução.\nx = 72\ny = 39"},
        AnswerCase{"Terminating",
                   {{"1", "1", "1", "34"}, {"2", "1", "1", "46"}, {"1", "-1", "3", "64"}},
                   "Sistema possível e determinado: uma única solução.\nx = 12\ny = 7/2 = 3,5\nz = "
                   "37/2 = 18,5"},
        AnswerCase{
            "Rounded",
            {{"3", "0", "1"}, {"0", "1", "-2"}},
            "Sistema possível e determinado: uma única solução.\nx = 1/3 ≈ 0,333333\ny = -2\n"
            "≈ indica valor aproximado, com 6 casas decimais: a última sobe um quando a seguinte é "
            "5 ou mais."},
        AnswerCase{"Impossible",
                   {{"1", "1", "2"}, {"1", "1", "3"}},
                   "Sistema impossível: não há solução, pois nenhum valor das incógnitas satisfaz "
                   "todas as "
                   "equações ao mesmo tempo."},
        AnswerCase{"OneFree",
                   {{"1", "1", "2"}, {"2", "2", "4"}},
                   "Sistema possível e indeterminado: infinitas soluções.\n"
                   "A incógnita x é livre: pode ter qualquer valor.\ny = 2 - x"},
        AnswerCase{
            "TwoFree",
            {{"1", "2", "3", "6"}, {"0", "0", "0", "0"}, {"2", "4", "6", "12"}},
            "Sistema possível e indeterminado: infinitas soluções.\n"
            "As incógnitas y e z são livres: podem ter quaisquer valores.\nx = 6 - 2y - 3z"}));

// Compares the complete text, so spacing, blank lines and numbering count too. The system has
// small integers and a negative determinant, which brings out the swap-free elimination and the
// parentheses around negative numbers.
TEST(StepsText, ShowsEliminationThenCramerAsTaught) {
    const std::string steps =
        linear::stepsText(linear::solveSystem(matrix({{"2", "3", "8"}, {"3", "-1", "1"}})));
    // The numbers can be followed by hand: twice equation 2 is 6x - 2y = 2, and taking three times
    // equation 1, 6x + 9y = 24, leaves -11y = -22, so y = 2 and then x = 1. Cramer's part must
    // reach the same pair from -11/(-11) and -22/(-11). Terms are padded so that each unknown
    // keeps its column, even where x has vanished.
    EXPECT_EQ(
        steps,
        "Método da eliminação (escalonamento)\n"
        "\n"
        "1. Escreva o sistema; E1 e E2 são as equações, de cima para baixo:\n"
        "     2x + 3y = 8\n"
        "     3x -  y = 1\n"
        "\n"
        "2. Elimine x da equação 2: multiplique-a por 2 e some a equação 1 multiplicada por -3 "
        "(nova E2 = 2·E2 - 3·E1):\n"
        "     2x +  3y =   8\n"
        "        - 11y = -22\n"
        "\n"
        "3. Simplifique a equação 2, dividindo-a por -11:\n"
        "     2x + 3y = 8\n"
        "           y = 2\n"
        "\n"
        "4. Da equação 2, isole y:\n"
        "     y = 2\n"
        "\n"
        "5. Na equação 1, substitua y = 2 e isole x:\n"
        "     2x + 3·2 = 8\n"
        "     2x = 2\n"
        "     x = 1\n"
        "\n"
        "Regra de Cramer\n"
        "\n"
        "1. Calcule D, o determinante dos coeficientes das incógnitas:\n"
        "     D = |  2   3  |\n"
        "         |  3  -1  |\n"
        "     D = 2·(-1) - 3·3\n"
        "       = -2 - 9 = -11\n"
        "\n"
        "2. Calcule Dx, o determinante com a coluna de x trocada pelos termos independentes:\n"
        "     Dx = |  8   3  |\n"
        "          |  1  -1  |\n"
        "     Dx = 8·(-1) - 3·1\n"
        "        = -8 - 3 = -11\n"
        "\n"
        "3. Calcule Dy, o determinante com a coluna de y trocada pelos termos independentes:\n"
        "     Dy = |  2  8  |\n"
        "          |  3  1  |\n"
        "     Dy = 2·1 - 8·3\n"
        "        = 2 - 24 = -22\n"
        "\n"
        "4. Divida cada determinante por D:\n"
        "     x = Dx/D = -11/(-11) = 1\n"
        "     y = Dy/D = -22/(-11) = 2\n");
}

// Sarrus adds the three products along the descending diagonals and takes away the three along the
// ascending ones: 0 + 40 + 0 - 15 - 24 - 0 = 1. Products that are zero stay in the text, so all
// six terms can be matched to the matrix.
TEST(StepsText, ExpandsThreeByThreeBySarrus) {
    const Solution solution = linear::solveSystem(
        matrix({{"1", "2", "3", "1"}, {"0", "1", "4", "2"}, {"5", "6", "0", "3"}}));
    const std::vector<std::string> expected{
        "    |  1  2  3  |",
        "D = |  0  1  4  |",
        "    |  5  6  0  |",
        "D = 1·1·0 + 2·4·5 + 3·0·6 - 3·1·5 - 1·4·6 - 2·0·0",
        "  = 0 + 40 + 0 - 15 - 24 - 0 = 1",
    };
    // The first Cramer step is the one for D; its matrix and both lines of arithmetic are separate
    // entries, already aligned under the equals sign.
    EXPECT_EQ(solution.cramer.front().lines, expected);
    EXPECT_EQ(solution.cramer.front().explanation,
              "Calcule D, o determinante dos coeficientes das incógnitas, pela regra de Sarrus:");
}

TEST(StepsText, ClearsFractionsBeforeEliminating) {
    const Solution solution = linear::solveSystem(matrix({{"1/2", "1/3", "1"}, {"1", "-1", "0"}}));
    // The step at index 1 is read next, so the list must hold at least two.
    ASSERT_GE(solution.elimination.size(), 2U);
    // Six is the least common multiple of the denominators 2 and 3, and turns x/2 + y/3 = 1 into
    // 3x + 2y = 6. Equation 2 has no fractions and is left alone.
    EXPECT_EQ(solution.elimination[1].explanation,
              "Multiplique a equação 1 por 6 para tirar as frações:");
    // A step shows the whole system, not just the equation it changed, and a coefficient of 1 is
    // written as a space so the columns line up.
    EXPECT_EQ(solution.elimination[1].lines,
              (std::vector<std::string>{"3x + 2y = 6", " x -  y = 0"}));
}

}  // namespace
