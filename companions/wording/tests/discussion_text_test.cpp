// A system with a parameter as the student reads it: the textbook's answer by cases with the
// solution set in each, its speech, and the steps of a textbook exercise whole.
#include "wording/discussion_text.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "parametric_input.h"
#include "wording/solution_text.h"
#include "wording/spoken_text.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

struct Exercise {
    // Shown through PrintTo only. It may hold spaces and commas, which GoogleTest does not accept
    // in a test's own name.
    const char* name;
    // One row per equation, coefficients first and the right side last, as typed text. A cell may
    // be an expression such as 2k - 1, and a blank one counts as 0, as the rows of the cubic show.
    Rows rows;
    // The summary by class comes first, then one line for each case, with newlines between them
    // and none at the end.
    std::string answer;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Exercise; without it a failure would show the bytes of the struct.
void PrintTo(const Exercise& exercise, std::ostream* out) {
    *out << exercise.name;
}

// Ties the parameter type to the suite and adds no setup; each entry of the table below runs as a
// test of its own.
class DiscussionAnswer : public testing::TestWithParam<Exercise> {};

TEST_P(DiscussionAnswer, ReadsAsTheTextbookGivesIt) {
    EXPECT_EQ(wording::discussionAnswer(discussTyped(GetParam().rows)), GetParam().answer);
}

// In the first entry D = k² − 1: at k = 1 both equations are x + y = 1, at k = −1 they contradict
// each other. The general case comes first, then the single values in rising order; −√2 and √2
// share one line. Where D is always zero the ranks decide, and the free unknown can change: kx + y
// = 1 leaves y free, but x at k = 0. The cell 0k brings the letter into a system of zeros. Tests
// are numbered by position, so an entry put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Exercises, DiscussionAnswer,
    testing::Values(
        Exercise{"symmetric",
                 {{"k", "1", "1"}, {"1", "k", "1"}},
                 "SPD para k ≠ −1 e k ≠ 1; SPI para k = 1; SI para k = −1.\n"
                 "Para k ≠ −1 e k ≠ 1: S = {(1/(k + 1), 1/(k + 1))} (SPD)\n"
                 "Para k = −1: S = ∅ (SI)\n"
                 "Para k = 1: S = {(1 − α, α) : α ∈ ℝ} (SPI)"},
        Exercise{"opposite roots",
                 {{"m", "4", "2"}, {"1", "m", "1"}},
                 "SPD para m ≠ −2 e m ≠ 2; SPI para m = 2; SI para m = −2.\n"
                 "Para m ≠ −2 e m ≠ 2: S = {(2/(m + 2), 1/(m + 2))} (SPD)\n"
                 "Para m = −2: S = ∅ (SI)\n"
                 "Para m = 2: S = {(1 − 2α, α) : α ∈ ℝ} (SPI)"},
        Exercise{"irrational roots",
                 {{"k", "1", "1"}, {"2", "k", "1"}},
                 "SPD para k ≠ −√2 e k ≠ √2; SI para k = −√2 ou k = √2.\n"
                 "Para k ≠ −√2 e k ≠ √2: S = {((k − 1)/(k² − 2), (k − 2)/(k² − 2))} (SPD)\n"
                 "Para k = −√2 ou k = √2: S = ∅ (SI)"},
        Exercise{"irrational roots, infinitely many solutions",
                 {{"k", "1", "k"}, {"2", "k", "2"}},
                 "SPD para k ≠ −√2 e k ≠ √2; SPI para k = −√2 ou k = √2.\n"
                 "Para k ≠ −√2 e k ≠ √2: S = {(1, 0)} (SPD)\n"
                 "Para k = −√2 ou k = √2: S = {(1 − (1/2)kα, α) : α ∈ ℝ} (SPI)"},
        Exercise{"never zero",
                 {{"a", "-1", "0"}, {"1", "a", "1"}},
                 "SPD para qualquer valor de a.\n"
                 "Para qualquer valor de a: S = {(1/(a² + 1), a/(a² + 1))} (SPD)"},
        Exercise{"always zero",
                 {{"k", "k", "1"}, {"1", "1", "k"}},
                 "SPI para k = −1 ou k = 1; SI para k ≠ −1 e k ≠ 1.\n"
                 "Para k ≠ −1 e k ≠ 1: S = ∅ (SI)\n"
                 "Para k = −1: S = {(−α − 1, α) : α ∈ ℝ} (SPI)\n"
                 "Para k = 1: S = {(1 − α, α) : α ∈ ℝ} (SPI)"},
        Exercise{"always zero, the same set for every value",
                 {{"k", "k", "k"}, {"1", "1", "1"}},
                 "SPI para qualquer valor de k.\n"
                 "Para qualquer valor de k: S = {(1 − α, α) : α ∈ ℝ} (SPI)"},
        Exercise{"always zero, a set in the letter but where its pivot vanishes",
                 {{"k", "1", "1"}, {"2k", "2", "2"}},
                 "SPI para qualquer valor de k.\n"
                 "Para k ≠ 0: S = {(1/k − (1/k)α, α) : α ∈ ℝ} (SPI)\n"
                 "Para k = 0: S = {(α, 1) : α ∈ ℝ} (SPI)"},
        Exercise{"three unknowns, always zero, impossible where the rank falls",
                 {{"1", "1", "1", "1"}, {"1", "k", "1", "2"}, {"2", "k + 1", "2", "3"}},
                 "SPI para k ≠ 1; SI para k = 1.\n"
                 "Para k ≠ 1: S = {((k − 2)/(k − 1) − α, 1/(k − 1), α) : α ∈ ℝ} (SPI)\n"
                 "Para k = 1: S = ∅ (SI)"},
        Exercise{"three unknowns, always zero, two free where the rank falls",
                 {{"k", "1", "k", "1"}, {"2k", "2", "2k", "2"}, {"1", "1", "1", "1"}},
                 "SPI para qualquer valor de k.\n"
                 "Para k ≠ 1: S = {(−α, 1, α) : α ∈ ℝ} (SPI)\n"
                 "Para k = 1: S = {(1 − α − β, α, β) : α, β ∈ ℝ} (SPI)"},
        Exercise{"three unknowns, always zero, irrational values where the set divides by zero",
                 {{"1", "k", "0", "0"}, {"k", "2", "1", "1"}, {"k + 1", "k + 2", "1", "1"}},
                 "SPI para qualquer valor de k.\n"
                 "Para k ≠ −√2 e k ≠ √2: S = {(k/(k² − 2) − (k/(k² − 2))α, −1/(k² − 2) + "
                 "(1/(k² − 2))α, α) : α ∈ ℝ} (SPI)\n"
                 "Para k = −√2 ou k = √2: S = {(−kα, α, 1) : α ∈ ℝ} (SPI)"},
        Exercise{"always zero, every unknown free",
                 {{"0k", "0", "0"}, {"0", "0", "0"}},
                 "SPI para qualquer valor de k.\n"
                 "Para qualquer valor de k: S = {(α, β) : α, β ∈ ℝ} (SPI)"},
        Exercise{"three unknowns, double root",
                 {{"1", "1", "1", "1"}, {"1", "2k - 1", "3", "2"}, {"1", "1", "k", "3"}},
                 "SPD para k ≠ 1; SI para k = 1.\n"
                 "Para k ≠ 1: S = {((2k² − 9k + 11)/(2k² − 4k + 2), (k − 5)/(2k² − 4k + 2), "
                 "2/(k − 1))} (SPD)\n"
                 "Para k = 1: S = ∅ (SI)"},
        Exercise{"irreducible cubic",
                 {{"t", "1", "", ""}, {"", "t", "1", ""}, {"2", "", "t", "1"}},
                 "SPD para t³ + 2 ≠ 0; SI para t³ + 2 = 0.\n"
                 "Para t³ + 2 ≠ 0: S = {(1/(t³ + 2), −t/(t³ + 2), t²/(t³ + 2))} (SPD)\n"
                 "Para t³ + 2 = 0: S = ∅ (SI)"}));

TEST(DiscussionSpeech, SaysDifferentFromAndTheSetsInWords) {
    const solver::Discussion discussion = discussTyped({{"k", "1", "1"}, {"1", "k", "1"}});
    // The comma in "1, sobre k mais 1" keeps the whole sum in the denominator. A single solution
    // is a pair in the singular, infinitely many are pairs in the plural. The class is said in the
    // summary and again at the end of the cases k = −1 and k = 1, but not after the general case.
    EXPECT_EQ(wording::spokenDiscussionAnswer(discussion),
              "Sistema possível e determinado para k diferente de menos 1 e k diferente de 1. "
              "Sistema possível e indeterminado para k igual a 1. Sistema impossível para k "
              "igual a menos 1.\n"
              "Para k diferente de menos 1 e k diferente de 1, o conjunto solução é formado pelo "
              "par ordenado 1, sobre k mais 1, e 1, sobre k mais 1.\n"
              "Para k igual a menos 1, o conjunto solução é vazio. Sistema impossível.\n"
              "Para k igual a 1, o conjunto solução é formado pelos pares ordenados 1 menos alfa "
              "e alfa, com alfa real qualquer. Sistema possível e indeterminado.");
}

// The marks speech-dispatcher names at the level "most", as speech_marks_test.cpp has them,
// and the discussion's own symbols.
constexpr auto NamedMarks = std::to_array<std::string_view>(
    {":", ";", "(", ")", "-", "\"",     "[",      "]",      "{",      "}",      "|", "·",
     "–", "—", "₁", "₂", "₃", "\u2260", "\u221A", "\u00B1", "\u00B2", "\u00B3", "/"});

TEST(DiscussionSpeech, GeneralSetInTheLetterInWords) {
    // The second equation is twice the first, so D = 2k − 2k = 0 for every k. With y = α, kx + y =
    // 1 gives x = 1/k − (1/k)α; at k = 0 it leaves y = 1 and x free.
    const solver::Discussion discussion = discussTyped({{"k", "1", "1"}, {"2k", "2", "2"}});
    // The comma before "alfa" closes the fraction, which would otherwise be heard as 1 over k
    // alfa. A lone k needs no comma after the 1, unlike "k mais 1" in the speech test above.
    EXPECT_EQ(wording::spokenDiscussionAnswer(discussion),
              "Sistema possível e indeterminado para qualquer valor de k.\n"
              "Para k diferente de 0, o conjunto solução é formado pelos pares ordenados 1 sobre "
              "k, menos 1 sobre k, alfa, e alfa, com alfa real qualquer.\n"
              "Para k igual a 0, o conjunto solução é formado pelos pares ordenados alfa e 1, com "
              "alfa real qualquer. Sistema possível e indeterminado.");
}

// Checks only what must be absent, so the spoken wording can change without touching this test as
// long as no sign is left in it.
TEST(DiscussionSpeech, NamesNoMarkInTheAnswerOrTheSteps) {
    // All seven systems also stand in the table of written answers. Between them they bring
    // fractions in the letter, square roots, powers up to t³, and one, infinitely many and no
    // solutions, because each kind puts different signs into the text to be spoken.
    const std::vector<Rows> systems{
        {{"k", "1", "1"}, {"2k", "2", "2"}},
        {{"1", "1", "1", "1"}, {"1", "k", "1", "2"}, {"2", "k + 1", "2", "3"}},
        {{"k", "1", "1"}, {"2", "k", "1"}},
        {{"k", "1", "k"}, {"2", "k", "2"}},
        {{"k", "k", "1"}, {"1", "1", "k"}},
        {{"1", "1", "1", "1"}, {"1", "2k - 1", "3", "2"}, {"1", "1", "k", "3"}},
        {{"t", "1", "", ""}, {"", "t", "1", ""}, {"2", "", "t", "1"}},
    };
    for (const Rows& rows : systems) {
        const solver::Discussion discussion = discussTyped(rows);
        // The answer and each heading, sentence and block are kept as separate texts, so that a
        // failure prints just the one holding the mark.
        std::vector<std::string> spoken{wording::spokenDiscussionAnswer(discussion)};
        for (const wording::WordedSection& section : wording::discussionSteps(discussion)) {
            // Headings carry conditions such as k ≠ 1, so their signs have to be put into words
            // too.
            spoken.push_back(wording::spokenSentence(section.heading));
            for (const wording::WordedStep& step : section.steps) {
                spoken.push_back(wording::spokenSentence(step.sentence));
                // A step may have no block, as the one that only states where D = 0; then its
                // sentence is all there is to hear.
                for (const wording::Block& block : step.blocks)
                    spoken.push_back(wording::spokenBlock(block));
            }
        }
        for (const std::string& text : spoken) {
            // Each mark is searched as a whole string because those outside ASCII take several
            // UTF-8 bytes. A search by single characters would confuse ³ with ó, which end in the
            // same byte. EXPECT lets the loop go on and report every mark found.
            for (const std::string_view mark : NamedMarks)
                EXPECT_EQ(text.find(mark), std::string::npos) << "\"" << mark << "\" in: " << text;
        }
    }
}

TEST(DiscussionSteps, TextbookExerciseWholeAsPlainText) {
    const solver::Discussion discussion = discussTyped({{"k", "1", "1"}, {"1", "k", "1"}});
    // One section works out D, and one each follows for D ≠ 0, k = −1 and k = 1; each counts its
    // steps from 1. Dividing Dx = k − 1 by D = (k + 1)(k − 1) cancels k − 1, which is allowed
    // because k = 1 has its own case. There the rows subtract to 0 = 0 and x = 1 − α remains. At k
    // = −1 the first row becomes x − y = −1, and the subtraction leaves 0 = 1 − (−1) = 2. The
    // spaces that align terms and equals signs are compared too.
    EXPECT_EQ(
        wording::stepsText(wording::discussionSteps(discussion)),
        "Discussão em função de k\n"
        "\n"
        "1. Escreva o sistema; os coeficientes dependem de k:\n"
        "     kx +  y = 1\n"
        "      x + ky = 1\n"
        "\n"
        "2. Calcule D, o determinante dos coeficientes das incógnitas:\n"
        "     D = |  k  1  |\n"
        "         |  1  k  |\n"
        "     D = k·k − 1·1\n"
        "       = k² − 1\n"
        "\n"
        "3. Ache as raízes racionais de D: em fração irredutível, o numerador de cada uma divide o "
        "termo independente, e o denominador, o coeficiente de maior grau. Fatore D com elas:\n"
        "     D = k² − 1\n"
        "       = (k + 1)(k − 1)\n"
        "\n"
        "4. D = 0 para k = −1 e k = 1.\n"
        "\n"
        "Caso D ≠ 0: k ≠ −1 e k ≠ 1\n"
        "\n"
        "1. Calcule Dx, o determinante com a coluna de x trocada pelos termos independentes:\n"
        "     Dx = |  1  1  |\n"
        "          |  1  k  |\n"
        "     Dx = 1·k − 1·1\n"
        "        = k − 1\n"
        "\n"
        "2. Calcule Dy, o determinante com a coluna de y trocada pelos termos independentes:\n"
        "     Dy = |  k  1  |\n"
        "          |  1  1  |\n"
        "     Dy = k·1 − 1·1\n"
        "        = k − 1\n"
        "\n"
        "3. Divida cada determinante por D e simplifique a fração:\n"
        "     x = Dx/D = (k − 1)/(k² − 1) = 1/(k + 1)\n"
        "     y = Dy/D = (k − 1)/(k² − 1) = 1/(k + 1)\n"
        "\n"
        "4. Para k ≠ −1 e k ≠ 1, o sistema é possível e determinado (SPD).\n"
        "\n"
        "Caso k = −1\n"
        "\n"
        "1. Substitua k por −1 e escalone o sistema:\n"
        "     −x + y = 1\n"
        "      x − y = 1\n"
        "\n"
        "2. Multiplique a equação 1 por −1:\n"
        "     x − y = −1    E₁ ← −E₁\n"
        "     x − y =  1\n"
        "\n"
        "3. Elimine x da equação 2: subtraia a equação 1:\n"
        "     x − y = −1\n"
        "         0 =  2    E₂ ← E₂ − E₁\n"
        "\n"
        "4. A equação 2 ficou 0 = 2, uma igualdade falsa: o sistema é impossível, não tem "
        "solução.\n"
        "\n"
        "5. Para k = −1, o sistema é impossível (SI).\n"
        "\n"
        "Caso k = 1\n"
        "\n"
        "1. Substitua k por 1 e escalone o sistema:\n"
        "     x + y = 1\n"
        "     x + y = 1\n"
        "\n"
        "2. Elimine x da equação 2: subtraia a equação 1:\n"
        "     x + y = 1\n"
        "         0 = 0    E₂ ← E₂ − E₁\n"
        "\n"
        "3. A equação 2 ficou 0 = 0, que vale para quaisquer valores: pode ser deixada de lado.\n"
        "\n"
        "4. Resta 1 equação para 2 incógnitas: o sistema tem infinitas soluções; y, sem pivô, fica "
        "livre: faça y = α, com α real qualquer.\n"
        "\n"
        "5. Na equação 1, substitua y por α para isolar x:\n"
        "     x + α = 1\n"
        "         x = 1 − α\n"
        "\n"
        "6. Escreva o conjunto solução em função de α:\n"
        "     S = {(1 − α, α) : α ∈ ℝ}\n"
        "\n"
        "7. Para k = 1, o sistema é possível e indeterminado (SPI).\n");
}

// Looks at two places only: the sentence that ends the discussion, and the general case. The case
// k = 1, where x + y + z would have to be both 1 and 2, is in the table of answers.
TEST(DiscussionSteps, GeneralSolutionInTheLetterAsPlainText) {
    // x + y + z = 1, x + ky + z = 2 and their sum: D is always zero.
    const std::vector<wording::WordedSection> sections = wording::discussionSteps(
        discussTyped({{"1", "1", "1", "1"}, {"1", "k", "1", "2"}, {"2", "k + 1", "2", "3"}}));
    // The test must stop here if the general case is absent, since sections[1] below would read
    // past the end.
    ASSERT_GE(sections.size(), 2U);
    // Taking the last step lets steps be added before it without disturbing this check.
    EXPECT_EQ(sections[0].steps.back().sentence,
              "D = 0 para qualquer valor de k: o sistema nunca é possível e determinado. A matriz "
              "completa e a dos coeficientes têm o mesmo posto, menor que o número de incógnitas: "
              "o sistema é possível e indeterminado, com a solução geral a seguir; os valores em "
              "que um posto diminui ou um denominador dela se anula são estudados à parte.");
    // stepsText takes a list, so the one section is wrapped in braces. The first row taken from
    // the second leaves (k − 1)y = 1, hence y = 1/(k − 1) and x = 1 − y − α = (k − 2)/(k − 1) − α.
    // The third row less the other two is 0 = 0. Dividing by k − 1 is what needs the condition k ≠
    // 1 in the heading.
    EXPECT_EQ(wording::stepsText({sections[1]}),
              "Caso geral: k ≠ 1\n"
              "\n"
              "1. Escalone o sistema sem dar valor a k, dividindo cada equação pelo que divide "
              "todos os seus termos:\n"
              "     x +        y + z = 1\n"
              "         (k − 1)y     = 1\n"
              "                    0 = 0\n"
              "\n"
              "2. z, sem pivô, fica livre: faça z = α, com α real qualquer. Isole as outras "
              "incógnitas, da última equação para a primeira:\n"
              "     x = (k − 2)/(k − 1) − α\n"
              "     y = 1/(k − 1)\n"
              "\n"
              "3. Para k ≠ 1, o sistema é possível e indeterminado (SPI):\n"
              "     S = {((k − 2)/(k − 1) − α, 1/(k − 1), α) : α ∈ ℝ}\n");
}

}  // namespace
