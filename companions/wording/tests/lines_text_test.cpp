// What the picture of two equations' lines says, in plain text and for screen readers, for each
// way two lines of the plane, or equations that are no lines, can meet.
#include "wording/lines_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "solver/solve.h"
#include "test_support/rational_literal.h"

namespace {

// A row {a, b, c} stands for ax + by = c, so {"1", "-1", "1"} is x − y = 1. Both texts are
// expected in full, because the written one may use signs that the spoken one has to put into
// words.
struct LinesCase {
    const char* name;
    std::vector<std::vector<std::string>> system;
    // Compared byte for byte, so a negative number needs the minus sign U+2212, as in (−1, 1), and
    // not the hyphen used in the input.
    std::string sentence;
    std::string spoken;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// the struct. Without it a failing case would be shown as raw bytes.
void PrintTo(const LinesCase& c, std::ostream* out) {
    *out << c.name;
}

class LinesSentence : public testing::TestWithParam<LinesCase> {};

TEST_P(LinesSentence, SaysHowTheLinesMeet) {
    const solver::Matrix system = matrix(GetParam().system);
    const solver::Solution solution = solver::solveSystem(system);
    EXPECT_EQ(wording::linesSentence(system, solution), GetParam().sentence);
    const std::string spoken = wording::spokenLinesSentence(system, solution);
    EXPECT_EQ(spoken, GetParam().spoken);
    // The comparison above already fixes the output, so this check guards the table: a case whose
    // expected speech holds "=" or a slash fails here even when the code agrees with it. The minus
    // sign stands outside the brackets because it is three bytes in UTF-8, and a char regex would
    // take each byte of a bracketed one as a character of its own.
    EXPECT_FALSE(std::regex_search(spoken, std::regex("[=/()]|\u2212"))) << spoken;
}

// In CutAtFractions, x = 7 + (2/5)y put into (1/2)x + 3y = 4 leaves (16/5)y = 1/2, so y = 5/32 and
// x = 7 + 1/16 = 113/16. In Parallel, twice x + y = 2 would be 2x + 2y = 4, not 5; in Coincident
// the second row is three times the first. A row with zero coefficients is judged by itself first
// and then the pair is, and 0 = −3 settles the pair even beside 0 = 0.
INSTANTIATE_TEST_SUITE_P(
    Systems, LinesSentence,
    testing::Values(
        LinesCase{"CutAtWholeNumbers",
                  {{"1", "1", "3"}, {"1", "-1", "1"}},
                  "As retas se cortam no ponto (2, 1).",
                  "As retas se cortam no ponto de abscissa 2 e ordenada 1."},
        LinesCase{"CutAtFractions",
                  {{"1/2", "3", "4"}, {"1", "-2/5", "7"}},
                  "As retas se cortam no ponto (113/16, 5/32).",
                  "As retas se cortam no ponto de abscissa 113 sobre 16 e ordenada 5 sobre 32."},
        LinesCase{"CutLeftOfTheAxis",
                  {{"1", "1", "0"}, {"1", "-1", "-2"}},
                  "As retas se cortam no ponto (−1, 1).",
                  "As retas se cortam no ponto de abscissa menos 1 e ordenada 1."},
        LinesCase{"Parallel",
                  {{"1", "1", "2"}, {"2", "2", "5"}},
                  "As retas são paralelas: não há ponto comum.",
                  "As retas são paralelas, não há ponto comum."},
        LinesCase{"Coincident",
                  {{"1", "1", "2"}, {"3", "3", "6"}},
                  "As retas coincidem: todos os seus pontos são soluções.",
                  "As retas coincidem, todos os seus pontos são soluções."},
        // equations with neither unknown, which no point or every point satisfies
        LinesCase{"NoPointSatisfiesOne",
                  {{"1", "1", "2"}, {"0", "0", "5"}},
                  "A equação 2, 0 = 5, não é uma reta: nenhum ponto a satisfaz. Não há ponto "
                  "que satisfaça as duas equações.",
                  "A equação 2, 0 igual a 5, não é uma reta, nenhum ponto a satisfaz. Não há "
                  "ponto que satisfaça as duas equações."},
        LinesCase{"EveryPointSatisfiesOne",
                  {{"0", "0", "0"}, {"1", "2", "3"}},
                  "A equação 1, 0 = 0, não é uma reta: todo ponto a satisfaz. As soluções são os "
                  "pontos da reta da equação 2.",
                  "A equação 1, 0 igual a 0, não é uma reta, todo ponto a satisfaz. As soluções "
                  "são os pontos da reta da equação 2."},
        LinesCase{"NeitherIsALine",
                  {{"0", "0", "0"}, {"0", "0", "-3"}},
                  "A equação 1, 0 = 0, não é uma reta: todo ponto a satisfaz. A equação 2, 0 = "
                  "−3, não é uma reta: nenhum ponto a satisfaz. Não há ponto que satisfaça as "
                  "duas equações.",
                  "A equação 1, 0 igual a 0, não é uma reta, todo ponto a satisfaz. A equação 2, "
                  "0 igual a menos 3, não é uma reta, nenhum ponto a satisfaz. Não há ponto que "
                  "satisfaça as duas equações."},
        LinesCase{"EveryPointSatisfiesBoth",
                  {{"0", "0", "0"}, {"0", "0", "0"}},
                  "A equação 1, 0 = 0, não é uma reta: todo ponto a satisfaz. A equação 2, 0 = 0, "
                  "não é uma reta: todo ponto a satisfaz. Todo ponto do plano é uma solução.",
                  "A equação 1, 0 igual a 0, não é uma reta, todo ponto a satisfaz. A equação 2, "
                  "0 igual a 0, não é uma reta, todo ponto a satisfaz. Todo ponto do plano é uma "
                  "solução."}));

TEST(LinesPicture, IsDescribedWithItsEquations) {
    const solver::Matrix cut = matrix({{"1", "1", "3"}, {"1", "-1", "1"}});
    // A coefficient of 1 is left unsaid, so x − y = 1 is read "x menos y igual a 1". The crossing
    // point is said to be marked, but its coordinates are left to the sentence.
    EXPECT_EQ(wording::spokenLinesPicture(cut, solver::solveSystem(cut)),
              "Gráfico nos eixos x e y. A reta da equação 1, x mais y igual a 3. A reta da "
              "equação 2, x menos y igual a 1. O ponto em que se cortam está marcado.");
    const solver::Matrix coincident = matrix({{"1", "1", "2"}, {"3", "3", "6"}});
    // The second equation is read as given, "3 x mais 3 y igual a 6", and not reduced to the
    // first.
    EXPECT_EQ(wording::spokenLinesPicture(coincident, solver::solveSystem(coincident)),
              "Gráfico nos eixos x e y. A reta da equação 1, x mais y igual a 2. A reta da "
              "equação 2, 3 x mais 3 y igual a 6. Uma está sobre a outra.");
    // The row 0 = 0 draws no line and is passed over, yet the other equation keeps its number 2.
    // With a single line there is no closing sentence on how two lines meet.
    const solver::Matrix oneLine = matrix({{"0", "0", "0"}, {"1", "2", "3"}});
    EXPECT_EQ(wording::spokenLinesPicture(oneLine, solver::solveSystem(oneLine)),
              "Gráfico nos eixos x e y. A reta da equação 2, x mais 2 y igual a 3.");
}

// An equation missing an unknown is a line parallel to an axis, x = 3 or y = 2: the sentence and
// the picture's description name it by the unknown it has, its coefficient and constant exact.
// Speech is judged by its words, whatever pauses it is given.
struct OneUnknownCase {
    const char* name;
    std::vector<std::vector<std::string>> system;
    std::string sentence;
    // These fragments go into a regular expression unescaped, so they must hold no special
    // characters such as parentheses or a full stop.
    std::vector<std::string> spokenSentence;  // in this order
    std::vector<std::string> spokenPicture;   // in this order
};

void PrintTo(const OneUnknownCase& c, std::ostream* out) {
    *out << c.name;
}

// Whether `words` come in `text` one after another, each a whole word or group of words.
testing::AssertionResult saysInOrder(const std::string& text,
                                     const std::vector<std::string>& words) {
    std::size_t from = 0;
    for (const std::string& word : words) {
        // A fragment has to be bounded by an end of the searched text or by a character that is no
        // letter or digit, so "x igual a 3" is not found in "x igual a 30". The bounding
        // characters become part of the match.
        const std::regex whole("(^|[^[:alnum:]])" + word + "($|[^[:alnum:]])");
        std::smatch found;
        // A named copy, because found keeps iterators into the string it was matched against and
        // they are read after the search.
        const std::string rest = text.substr(from);
        if (!std::regex_search(rest, found, whole))
            return testing::AssertionFailure()
                   << "\"" << word << "\" not after position " << from << " in \"" << text << "\"";
        // Positions are relative to rest, hence the addition. The 1 taken off leaves the closing
        // character in place to open the next fragment: "x igual a 3." matches 12 characters from
        // 0, so the search goes on from 11, the full stop. A match of a non-empty fragment has at
        // least one character, so the subtraction does not wrap.
        from += static_cast<std::size_t>(found.position(0) + found.length(0)) - 1;
    }
    return testing::AssertionSuccess();
}

class OneUnknownLines : public testing::TestWithParam<OneUnknownCase> {};

TEST_P(OneUnknownLines, AreNamedByTheUnknownTheyHave) {
    const solver::Matrix system = matrix(GetParam().system);
    const solver::Solution solution = solver::solveSystem(system);
    EXPECT_EQ(wording::linesSentence(system, solution), GetParam().sentence);
    EXPECT_TRUE(
        saysInOrder(wording::spokenLinesSentence(system, solution), GetParam().spokenSentence));
    const std::string picture = wording::spokenLinesPicture(system, solution);
    EXPECT_TRUE(saysInOrder(picture, GetParam().spokenPicture));
    // The missing unknown is not read with a coefficient 0, nor any term of 0.
    EXPECT_FALSE(std::regex_search(picture, std::regex("\\b0 [xy]\\b|mais 0|menos 0"))) << picture;
}

// In the second case −y = 4 and 2x = −3 meet at x = −3/2, y = −4, yet the picture still reads
// "menos y" and "2 x": equations are described as given, not solved. In ParallelUpright, 2x = −1
// is x = −1/2, apart from x = 3; in CoincidentLevel, 3y = 6 is y = 2 again.
INSTANTIATE_TEST_SUITE_P(
    Systems, OneUnknownLines,
    testing::Values(
        OneUnknownCase{
            "UprightCutsLevel",
            {{"1", "0", "3"}, {"0", "1", "2"}},
            "As retas se cortam no ponto (3, 2).",
            {"abscissa 3", "ordenada 2"},
            {"equação 1", "x igual a 3", "equação 2", "y igual a 2", "ponto em que se cortam"}},
        OneUnknownCase{"NegativeCoefficientsAndFractions",
                       {{"0", "-1", "4"}, {"2", "0", "-3"}},
                       "As retas se cortam no ponto (−3/2, −4).",
                       {"abscissa menos 3 sobre 2", "ordenada menos 4"},
                       {"equação 1", "menos y igual a 4", "equação 2", "2 x igual a menos 3",
                        "ponto em que se cortam"}},
        OneUnknownCase{"ParallelUpright",
                       {{"1", "0", "3"}, {"2", "0", "-1"}},
                       "As retas são paralelas: não há ponto comum.",
                       {"paralelas", "não há ponto comum"},
                       {"equação 1", "x igual a 3", "equação 2", "2 x igual a menos 1"}},
        OneUnknownCase{
            "CoincidentLevel",
            {{"0", "1", "2"}, {"0", "3", "6"}},
            "As retas coincidem: todos os seus pontos são soluções.",
            {"coincidem", "todos os seus pontos são soluções"},
            {"equação 1", "y igual a 2", "equação 2", "3 y igual a 6", "está sobre a outra"}},
        OneUnknownCase{
            "UprightBesideNoLine",
            {{"1", "0", "3"}, {"0", "0", "5"}},
            "A equação 2, 0 = 5, não é uma reta: nenhum ponto a satisfaz. Não há ponto "
            "que satisfaça as duas equações.",
            {"equação 2", "0 igual a 5", "não é uma reta", "nenhum ponto", "Não há ponto"},
            {"equação 1", "x igual a 3"}},
        OneUnknownCase{"LevelBesideEveryPoint",
                       {{"0", "0", "0"}, {"0", "2", "-5"}},
                       "A equação 1, 0 = 0, não é uma reta: todo ponto a satisfaz. As soluções "
                       "são os pontos da reta da equação 2.",
                       {"equação 1", "0 igual a 0", "todo ponto", "reta da equação 2"},
                       {"equação 2", "2 y igual a menos 5"}}));

TEST(LinesText, IsASectionOfThePlainText) {
    const solver::Matrix system = matrix({{"1", "1", "3"}, {"1", "-1", "1"}});
    // The section is its heading, an empty line, the written sentence and one final line break.
    EXPECT_EQ(wording::linesText(system, solver::solveSystem(system)),
              "Interpretação geométrica\n\nAs retas se cortam no ponto (2, 1).\n");
}

}  // namespace
