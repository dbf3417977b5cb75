// What the companions give screen readers carries no mark that Orca names aloud at its default
// punctuation level ("most"): a colon is heard "dois pontos", an equation's "E₁" "E subscrito 1".
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "typed_input.h"
#include "wording/lines_text.h"
#include "wording/solution_text.h"
#include "wording/spoken_text.h"
#include "wording/worded_steps.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The marks of speech-dispatcher's table at the level "most" or below that the companions could
// write: each would be read as its name.
constexpr auto NamedMarks =
    std::to_array<std::string_view>({":", ";", "(", ")", "-", "\"", "[", "]", "{", "}", "|", "·",
                                     "–", "—", "₀", "₁", "₂", "₃",  "₄", "₅", "₆", "₇", "₈"});

void expectNoNamedMark(const std::string& spoken) {
    for (const std::string_view mark : NamedMarks)
        EXPECT_EQ(spoken.find(mark), std::string::npos) << "\"" << mark << "\" in: " << spoken;
    EXPECT_EQ(spoken.find("₉"), std::string::npos) << spoken;
}

// Everything a screen reader gets of a solved system: the answer, each heading, sentence and
// block of the steps, and for two unknowns the lines and their picture.
std::vector<std::string> spokenTexts(const Rows& rows) {
    const solver::TypedSystem system = typed(rows);
    const solver::Solution solution = solver::solveSystem(system);
    std::vector<std::string> spoken{wording::spokenAnswer(solution)};
    for (const wording::WordedSection& section : wording::wordedSteps(solution)) {
        spoken.push_back(wording::spokenSentence(section.heading));
        for (const wording::WordedStep& step : section.steps) {
            spoken.push_back(wording::spokenSentence(step.sentence));
            for (const wording::Block& block : step.blocks)
                spoken.push_back(wording::spokenBlock(block));
        }
    }
    if (rows.size() == 2) {
        spoken.push_back(wording::spokenLinesSentence(system.values, solution));
        spoken.push_back(wording::spokenLinesPicture(system.values, solution));
    }
    return spoken;
}

struct SystemCase {
    const char* name;
    Rows rows;
};

void PrintTo(const SystemCase& c, std::ostream* out) {
    *out << c.name;
}

class SpokenSystem : public testing::TestWithParam<SystemCase> {};

TEST_P(SpokenSystem, NamesNoMarkAloud) {
    for (const std::string& spoken : spokenTexts(GetParam().rows)) expectNoNamedMark(spoken);
}

// Systems that reach every kind of step and answer: swaps, fractions and decimals cleared,
// divisions, back substitution, the three outcomes, free unknowns and the check of a general
// solution, rounded and tiny values.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SpokenSystem,
    testing::Values(
        SystemCase{"Unique", {{"2", "3", "8"}, {"1", "-1", "-1"}}},
        SystemCase{"ThreeUnknowns",
                   {{"1", "1", "1", "34"}, {"2", "1", "1", "46"}, {"1", "-1", "3", "64"}}},
        SystemCase{"Fractions", {{"1/2", "1/3", "1"}, {"1", "-1", "0"}}},
        SystemCase{"Decimals", {{"2,5", "0.5", "1,25"}, {"1", "1", "3"}}},
        SystemCase{"Swapped", {{"0", "2", "4"}, {"3", "1", "5"}}},
        SystemCase{"Impossible", {{"1", "1", "2"}, {"1", "1", "3"}}},
        SystemCase{"ImpossibleOfThree",
                   {{"1", "1", "1", "1"}, {"1", "1", "1", "2"}, {"1", "-1", "0", "0"}}},
        SystemCase{"OneFree", {{"1", "-2", "3"}, {"2", "-4", "6"}}},
        SystemCase{"TwoFree", {{"1", "2", "3", "6"}, {"0", "0", "0", "0"}, {"2", "4", "6", "12"}}},
        SystemCase{"GeneralWithACheck",
                   {{"2", "0", "3", "11"}, {"0", "1", "1", "1"}, {"2", "0", "3", "11"}}},
        SystemCase{"AllFree", {{"0", "0", "0"}, {"0", "0", "0"}}},
        SystemCase{"NotALine", {{"1", "1", "2"}, {"0", "0", "5"}}},
        SystemCase{"EmptyField", {{"0", "0", "2,5"}, {"1", "", "1"}}},
        SystemCase{"Rounded", {{"3", "0", "1"}, {"0", "7", "-5"}}},
        SystemCase{"Tiny", {{"1", "0", "-3/2500000000"}, {"0", "3000000000", "1"}}},
        SystemCase{
            "NegativeFractions",
            {{"-3/4", "1/2", "-1", "1/3"}, {"1", "-1", "1", "-7/2"}, {"2", "1", "-1", "0"}}}));

// Many more, drawn from small integers: every system a class might type has its steps worded so.
TEST(SpokenSystems, DrawnAtRandomNameNoMarkAloud) {
    std::mt19937 draw(26);
    std::uniform_int_distribution<int> coefficient(-9, 9);
    for (int system = 0; system < 200; ++system) {
        const std::size_t unknowns = system % 2 == 0 ? 2 : 3;
        Rows rows(unknowns);
        for (auto& row : rows) {
            for (std::size_t column = 0; column <= unknowns; ++column)
                row.push_back(std::to_string(coefficient(draw)));
        }
        for (const std::string& spoken : spokenTexts(rows)) expectNoNamedMark(spoken);
    }
}

struct MarkCase {
    std::string_view text;
    std::string_view spoken;
};

void PrintTo(const MarkCase& c, std::ostream* out) {
    *out << c.text;
}

class Speakable : public testing::TestWithParam<MarkCase> {};

TEST_P(Speakable, WordsOrPausesTheMarks) {
    EXPECT_EQ(wording::speakable(GetParam().text), GetParam().spoken);
    EXPECT_EQ(wording::speakable(GetParam().spoken), GetParam().spoken) << "said again";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Speakable,
    testing::Values(
        MarkCase{"Sistema possível e determinado: uma única solução.",
                 "Sistema possível e determinado, uma única solução."},
        // a colon that ends a line is a stop, the next line kept
        MarkCase{"Isole x:\nx = 2", "Isole x.\nx = 2"},
        MarkCase{"E₂ recebe E₂ menos E₁; E₃",
                 "equação 2 recebe equação 2 menos equação 1, equação 3"},
        // a decimal comma stays as it is, parentheses are pauses
        MarkCase{"decimais com vírgula (2,5) e milhares sem ponto (1000).",
                 "decimais com vírgula, 2,5, e milhares sem ponto, 1000."},
        MarkCase{
            "Confira o campo \"Equação 1, termo independente\". O sinal de + ou - só pode vir",
            "Confira o campo Equação 1, termo independente. O sinal de + ou menos só pode vir"},
        MarkCase{"frações (3/4, -7/2)", "frações, 3/4, menos 7/2"},
        // a mark quoted on its own is the character a reason names: said by its name
        MarkCase{"O caractere \"(\" não faz parte de um número.",
                 "O caractere abre parênteses não faz parte de um número."},
        MarkCase{"dividindo-a por 3", "dividindo a por 3"}));

}  // namespace
