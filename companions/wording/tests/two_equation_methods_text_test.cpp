// The pages of the methods for two equations in plain text, as a grade-8 textbook writes them:
// the method's own section for textbook exercises with one solution, none and infinitely many,
// and the sum of the addition spoken as the hearer can follow it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "typed_input.h"
#include "wording/method.h"
#include "wording/solution_text.h"
#include "wording/spoken_text.h"

namespace {

// Each case pairs a typed system and a method with the exact page expected for it. The strings go
// through solveTyped, which parses and solves them, then through wording::wordedSteps, and the
// first section that comes back is what gets checked. The parameterised test renders that section
// with stepsText and compares it whole, while the speech test takes one block out of it and
// compares what spokenBlock says. Both paths share methodSection and keep no state between tests,
// so they can run in any order.
struct MethodCase {
    const char* name;
    // Kept apart from the system because one system can be worked both ways: x + y = 5 with 2x +
    // 2y = 3 stands in the table under Substitution and under Addition, and each reaches 0 = −7 by
    // its own steps.
    wording::Method method;
    // One row per equation, the coefficients of x and y first and the right-hand side last: {"3",
    // "4", "11"} is 3x + 4y = 11. Entries are strings because the notation matters as well as the
    // value; "2,5" and "0.5" are both accepted as decimals. An entry that parseCoefficient does
    // not read as a Coefficient makes std::get throw in typed(), so the test fails before any text
    // is compared.
    std::vector<std::vector<std::string>> system;
    // A view of a string literal, which lives as long as the program, so copies of the case made
    // by GoogleTest stay valid. A view of a temporary std::string would dangle here.
    std::string_view steps;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of MethodCase. Without it, a failing case would be shown as a dump of the struct's bytes instead
// of its name.
void PrintTo(const MethodCase& c, std::ostream* out) {
    *out << c.name;
}

// The method's section, the first of its page.
wording::WordedSection methodSection(const std::vector<std::vector<std::string>>& system,
                                     wording::Method method) {
    // front() needs at least one section in the result. The section is returned by value, so
    // callers can keep it after the temporary solution made here is gone.
    return wording::wordedSteps(solveTyped(system), method).front();
}

// The fixture adds no set-up; it is there to carry the MethodCase that GetParam() returns.
class TwoEquationMethodText : public testing::TestWithParam<MethodCase> {};

TEST_P(TwoEquationMethodText, WritesTheMethodAsATextbookDoes) {
    // The braces make a list of one section, so whatever else the page holds stays out of the
    // comparison. The match is character by character: the padding that lines up the equals signs,
    // the − sign (not a hyphen), the blank lines between steps and the final newline all count.
    EXPECT_EQ(wording::stepsText({methodSection(GetParam().system, GetParam().method)}),
              GetParam().steps);
}

// No name generator is passed, so the tests are numbered from 0 in table order, and a case
// inserted in the middle renumbers those after it. Each raw string opens right after R"( and
// closes on a line of its own, which gives no leading newline and one trailing newline. The
// expected numbers can be checked by hand: in AdditionOneSolution the x coefficients 3 and 4 meet
// at 12, so the factors are −4 and 3, the equations become −12x − 8y = −28 and 12x + 15y = 3, and
// their sum is 7y = −25.
INSTANTIATE_TEST_SUITE_P(Exercises, TwoEquationMethodText,
                         testing::Values(MethodCase{"SubstitutionOneSolution",
                                                    wording::Method::Substitution,
                                                    {{"3", "4", "11"}, {"1", "2", "5"}},
                                                    R"(Método da substituição

1. Escreva o sistema; E₁ e E₂ são as equações, de cima para baixo:
     3x + 4y = 11
      x + 2y =  5

2. Isole x na equação 2:
     x + 2y = 5
          x = 5 − 2y

3. Na equação 1, substitua x por 5 − 2y e resolva a equação em y:
     3·(5 − 2y) + 4y = 11
        15 − 6y + 4y = 11
            −6y + 4y = 11 − 15
                 −2y = −4
                   y = 2

4. Substitua y = 2 em x = 5 − 2y:
     x = 5 − 2·2
       = 5 − 4
       = 1

5. Sistema possível e determinado (SPD); o conjunto solução é:
     S = {(1, 2)}
)"},
                                         MethodCase{"SubstitutionFractionsAndDecimals",
                                                    wording::Method::Substitution,
                                                    {{"0,5", "1/2", "2"}, {"2", "-1", "0"}},
                                                    R"(Método da substituição

1. Escreva o sistema; E₁ e E₂ são as equações, de cima para baixo:
     0,5x + (1/2)y = 2
       2x −      y = 0

2. Multiplique a equação 1 por 10 para tirar os decimais e as frações:
     5x + 5y = 20    E₁ ← 10·E₁
     2x −  y =  0

3. Isole y na equação 2:
     2x − y = 0
         −y = −2x
          y = 2x

4. Na equação 1, substitua y por 2x e resolva a equação em x:
     5x + 5·(2x) = 20
        5x + 10x = 20
             15x = 20
               x = 4/3

5. Substitua x = 4/3 em y = 2x:
     y = 2·(4/3)
       = 8/3

6. Sistema possível e determinado (SPD); o conjunto solução é:
     S = {(4/3, 8/3)}
)"},
                                         MethodCase{"SubstitutionNoSolution",
                                                    wording::Method::Substitution,
                                                    {{"1", "1", "5"}, {"2", "2", "3"}},
                                                    R"(Método da substituição

1. Escreva o sistema; E₁ e E₂ são as equações, de cima para baixo:
      x +  y = 5
     2x + 2y = 3

2. Isole x na equação 1:
     x + y = 5
         x = 5 − y

3. Na equação 2, substitua x por 5 − y e resolva a equação em y:
     2·(5 − y) + 2y = 3
       10 − 2y + 2y = 3
           −2y + 2y = 3 − 10
                  0 = −7

4. A igualdade 0 = −7 é falsa, quaisquer que sejam os valores de x e y: o sistema é impossível, não tem solução.

5. Sistema impossível (SI); o conjunto solução é:
     S = ∅
)"},
                                         MethodCase{"SubstitutionInfinitelyMany",
                                                    wording::Method::Substitution,
                                                    {{"2", "1", "3"}, {"4", "2", "6"}},
                                                    R"(Método da substituição

1. Escreva o sistema; E₁ e E₂ são as equações, de cima para baixo:
     2x +  y = 3
     4x + 2y = 6

2. Isole y na equação 1:
     2x + y = 3
          y = 3 − 2x

3. Na equação 2, substitua y por 3 − 2x e resolva a equação em x:
     4x + 2·(3 − 2x) = 6
         4x + 6 − 4x = 6
             4x − 4x = 6 − 6
                   0 = 0

4. Resta 1 equação para 2 incógnitas: o sistema tem infinitas soluções; faça y = α, com α real qualquer.

5. Na equação 1, substitua y por α para isolar x:
     2x + α = 3
         2x = 3 − α
          x = (3 − α)/2

6. Sistema possível e indeterminado (SPI); o conjunto solução é:
     S = {((3 − α)/2, α) : α ∈ ℝ}
)"},
                                         MethodCase{"AdditionOneSolution",
                                                    wording::Method::Addition,
                                                    {{"3", "2", "7"}, {"4", "5", "1"}},
                                                    R"(Método da adição

1. Escreva o sistema; E₁ e E₂ são as equações, de cima para baixo:
     3x + 2y = 7
     4x + 5y = 1

2. Para que x tenha coeficientes opostos nas duas equações, multiplique a equação 1 por −4 e a equação 2 por 3:
     −12x −  8y = −28    E₁ ← −4·E₁, E₂ ← 3·E₂
      12x + 15y =   3

3. Some as equações membro a membro; x se cancela:
     −12x −  8y = −28
      12x + 15y =   3
     ────────────────
             7y = −25    E₁ + E₂

4. Da soma, isole y:
     7y = −25
      y = −25/7

5. Na equação 1, substitua y = −25/7 para isolar x:
     3x + 2·(−25/7) = 7
                 3x = 7 + 50/7
                    = (49 + 50)/7
                    = 99/7
                  x = 33/7

6. Sistema possível e determinado (SPD); o conjunto solução é:
     S = {(33/7, −25/7)}
)"},
                                         // the values in decimals, as the system was typed
                                         MethodCase{"AdditionInDecimals",
                                                    wording::Method::Addition,
                                                    {{"2,5", "0.5", "1,25"}, {"1", "1", "3"}},
                                                    R"(Método da adição

1. Escreva o sistema; E₁ e E₂ são as equações, de cima para baixo:
     2,5x + 0,5y = 1,25
        x +    y =    3

2. Multiplique a equação 1 por 100 para tirar os decimais:
     250x + 50y = 125    E₁ ← 100·E₁
        x +   y =   3

3. Para que y tenha coeficientes opostos nas duas equações, multiplique a equação 2 por −50:
     250x + 50y =  125
     −50x − 50y = −150    E₂ ← −50·E₂

4. Some as equações membro a membro; y se cancela:
     250x + 50y =  125
     −50x − 50y = −150
     ─────────────────
     200x       =  −25    E₁ + E₂

5. Da soma, isole x:
     200x = −25
        x = −0,125

6. Na equação 2, substitua x = −0,125 para isolar y:
     −0,125 + y = 3
              y = 3 + 0,125
                = 3,125

7. Sistema possível e determinado (SPD); o conjunto solução é:
     S = {(−1/8, 25/8)}
)"},
                                         MethodCase{"AdditionAsTyped",
                                                    wording::Method::Addition,
                                                    {{"1", "1", "10"}, {"1", "-1", "2"}},
                                                    R"(Método da adição

1. Escreva o sistema; E₁ e E₂ são as equações, de cima para baixo:
     x + y = 10
     x − y =  2

2. Some as equações membro a membro; y se cancela:
      x + y = 10
      x − y =  2
     ───────────
     2x     = 12    E₁ + E₂

3. Da soma, isole x:
     2x = 12
      x = 6

4. Na equação 1, substitua x = 6 para isolar y:
     6 + y = 10
         y = 10 − 6
           = 4

5. Sistema possível e determinado (SPD); o conjunto solução é:
     S = {(6, 4)}
)"},
                                         MethodCase{"AdditionNoSolution",
                                                    wording::Method::Addition,
                                                    {{"1", "1", "5"}, {"2", "2", "3"}},
                                                    R"(Método da adição

1. Escreva o sistema; E₁ e E₂ são as equações, de cima para baixo:
      x +  y = 5
     2x + 2y = 3

2. Para que x tenha coeficientes opostos nas duas equações, multiplique a equação 1 por −2:
     −2x − 2y = −10    E₁ ← −2·E₁
      2x + 2y =   3

3. Some as equações membro a membro; x se cancela:
     −2x − 2y = −10
      2x + 2y =   3
     ──────────────
            0 =  −7    E₁ + E₂

4. A igualdade 0 = −7 é falsa, quaisquer que sejam os valores de x e y: o sistema é impossível, não tem solução.

5. Sistema impossível (SI); o conjunto solução é:
     S = ∅
)"},
                                         MethodCase{"AdditionInfinitelyMany",
                                                    wording::Method::Addition,
                                                    {{"1", "-2", "3"}, {"-2", "4", "-6"}},
                                                    R"(Método da adição

1. Escreva o sistema; E₁ e E₂ são as equações, de cima para baixo:
       x − 2y =  3
     −2x + 4y = −6

2. Para que x tenha coeficientes opostos nas duas equações, multiplique a equação 1 por 2:
      2x − 4y =  6    E₁ ← 2·E₁
     −2x + 4y = −6

3. Some as equações membro a membro; x se cancela:
      2x − 4y =  6
     −2x + 4y = −6
     ─────────────
            0 =  0    E₁ + E₂

4. Resta 1 equação para 2 incógnitas: o sistema tem infinitas soluções; faça y = α, com α real qualquer.

5. Na equação 1, substitua y por α para isolar x:
     x − 2α = 3
          x = 3 + 2α

6. Sistema possível e indeterminado (SPI); o conjunto solução é:
     S = {(3 + 2α, α) : α ∈ ℝ}
)"}));

// The sum is heard as the sum, not as a third equation of the system.
TEST(MethodSpeech, TheSumIsNamedAsTheSum) {
    // The y coefficients, 1 and −1, are already opposite, so no multiplying step comes between
    // writing the system and adding. That puts the sum second, at steps[1]; a system that needed a
    // factor would move it further down. AdditionAsTyped shows the same system in writing.
    const wording::WordedSection section =
        methodSection({{"1", "1", "10"}, {"1", "-1", "2"}}, wording::Method::Addition);
    // ASSERT rather than EXPECT, because it leaves the test on failure, before steps[1] could be
    // read past the end. A lower bound is enough, since the steps after the sum are not looked at
    // here.
    ASSERT_GE(section.steps.size(), 2U);
    // Exactly one block: with none, front() below would be undefined, and with two, the second
    // would go unchecked.
    ASSERT_EQ(section.steps[1].blocks.size(), 1U);
    // The operation written at the end of the sum's line, E₁ + E₂, is spoken first, so the hearer
    // knows what is being done before the rows arrive. The last row is introduced as "Soma", where
    // counting on would have given "Equação 3", and 2x is spoken as "2 x", with the number and the
    // letter apart.
    EXPECT_EQ(wording::spokenBlock(section.steps[1].blocks.front()),
              "Equação 1 mais equação 2. Equação 1, x mais y igual a 10. Equação 2, x menos y "
              "igual a 2. Soma, 2 x igual a 12.");
}

}  // namespace
