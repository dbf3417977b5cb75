// The wording of a solution in plain text, the text the clipboard and screen readers get:
// whole renders of typical systems, typed as a student types them, compared with what a teacher
// would write on the board.
#include "wording/solution_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "solver/solve.h"
#include "test_support/rational_literal.h"
#include "typed_input.h"
#include "wording/formula.h"

namespace {

// A whole page for one system: the elimination, then Cramer's rule, then the check, which is
// absent when the system has no solution.
struct GoldenCase {
    // Shown by PrintTo when the case fails; it takes no part in the comparison.
    const char* name;
    // One inner list per equation, the coefficients in the order x, y, z and the right-hand
    // constant last, so two equations have three entries each and three have four. The entries are
    // text as in a form: "2,5" and "0.5" are both decimals and "1/2" is a fraction. The notation
    // carries over into the working: the decimals of DecimalsAsTyped lead to y = 3,125, while the
    // fractions of the case before it lead to 6/5.
    std::vector<std::vector<std::string>> system;
    // A view of a raw string literal, which lives as long as the program. Indentation, column
    // padding and line breaks are part of the comparison: the text starts with the heading right
    // after the opening parenthesis and ends with one line break before the closing one.
    std::string_view steps;
};

// Has to be in the same namespace as the struct, where GoogleTest's printer finds it by
// argument-dependent lookup. Otherwise the parameter would be dumped as bytes, which says nothing
// about the system that failed.
void PrintTo(const GoldenCase& c, std::ostream* out) {
    *out << c.name;
}

// Empty, since a case brings what it needs; the parameter type is what sets this fixture apart
// from the two further down.
class StepsText : public testing::TestWithParam<GoldenCase> {};

// Runs the whole way from typed text to finished page, so a failure may come from the reading, the
// solving or the wording. The later tables help to tell these apart: they take the same systems or
// similar ones, but look at one section or at the answer.
TEST_P(StepsText, WritesTheMethodAsOnTheBoard) {
    // wordedSteps is called without a method, so the sections of the page come together. stepsText
    // then joins them with an empty line between, and the steps are numbered from 1 again in each
    // section.
    EXPECT_EQ(wording::stepsText(wording::wordedSteps(solveTyped(GetParam().system))),
              GetParam().steps);
}

// An equation is scaled before a subtraction that would otherwise leave fractions. In Fractions,
// the first equation times 6 is 3x + 2y = 6; 3·E₂ − E₁ then leaves 3·(−1) − 2 = −5 for y and 0 − 6
// = −6 on the right, and the signs are turned to give 5y = 6. In DecimalsAsTyped the factor is
// 100, for the two places of 1,25; dividing 250, 50 and 125 by 25 gives 10, 2 and 5, and 10·E₂ −
// E₁ gives 8y = 25. The note at the right stands on the row that changed, or on the upper row of a
// swap.
INSTANTIATE_TEST_SUITE_P(
    Systems, StepsText,
    testing::Values(
        // two equations, a zero pivot swapped away
        GoldenCase{"UniqueWithPivotSwap",
                   {{"0", "2", "4"}, {"3", "1", "5"}},
                   R"(Método da eliminação (escalonamento)

1. Escreva o sistema; E₁ e E₂ são as equações, de cima para baixo:
          2y = 4
     3x +  y = 5

2. Simplifique a equação 1, dividindo-a por 2:
          y = 2    E₁ ← E₁ ÷ 2
     3x + y = 5

3. O coeficiente de x na equação 1 é zero: troque de lugar as equações 1 e 2:
     3x + y = 5    E₁ ↔ E₂
          y = 2

4. Na equação 1, substitua y = 2 para isolar x:
     3x + 2 = 5
         3x = 3
          x = 1

Regra de Cramer

1. Calcule D, o determinante dos coeficientes das incógnitas:
     D = |  0  2  |
         |  3  1  |
     D = 0·1 − 2·3
       = 0 − 6 = −6

2. Calcule Dx, o determinante com a coluna de x trocada pelos termos independentes:
     Dx = |  4  2  |
          |  5  1  |
     Dx = 4·1 − 2·5
        = 4 − 10 = −6

3. Calcule Dy, o determinante com a coluna de y trocada pelos termos independentes:
     Dy = |  0  4  |
          |  3  5  |
     Dy = 0·5 − 4·3
        = 0 − 12 = −12

4. Divida cada determinante por D:
     x = Dx/D = −6/(−6) = 1
     y = Dy/D = −12/(−6) = 2

Verificação

1. Na equação 1 do sistema dado, substitua os valores encontrados: o lado esquerdo deve dar 4, o lado direito:
     2·2 = 4

2. Na equação 2 do sistema dado, substitua os valores encontrados: o lado esquerdo deve dar 5, o lado direito:
     3·1 + 2 = 3 + 2
             = 5
)"},
        // elimination stops at the first false equation
        GoldenCase{"FalseEquationEarly",
                   {{"1", "1", "1", "1"}, {"1", "1", "1", "2"}, {"1", "-1", "0", "0"}},
                   R"(Método da eliminação (escalonamento)

1. Escreva o sistema; E₁, E₂ e E₃ são as equações, de cima para baixo:
     x + y + z = 1
     x + y + z = 2
     x − y     = 0

2. Elimine x da equação 2: subtraia a equação 1:
     x + y + z = 1
             0 = 1    E₂ ← E₂ − E₁
     x − y     = 0

3. A equação 2 ficou 0 = 1, uma igualdade falsa: o sistema é impossível, não tem solução.

Regra de Cramer

1. Calcule D, o determinante dos coeficientes das incógnitas, pela regra de Sarrus:
         |  1   1  1  |
     D = |  1   1  1  |
         |  1  −1  0  |
     D = 1·1·0 + 1·1·1 + 1·1·(−1) − 1·1·1 − 1·1·(−1) − 1·1·0
       = 0 + 1 − 1 − 1 + 1 − 0 = 0

2. Como D = 0, a regra de Cramer não se aplica: o sistema não tem solução única.
)"},
        // the textbook's rule: y has no pivot and is free, x is isolated from its own equation
        GoldenCase{"OneFreeUnknown",
                   {{"1", "-2", "3"}, {"-2", "4", "-6"}},
                   R"(Método da eliminação (escalonamento)

1. Escreva o sistema; E₁ e E₂ são as equações, de cima para baixo:
       x − 2y =  3
     −2x + 4y = −6

2. Simplifique a equação 2, dividindo-a por −2:
     x − 2y = 3
     x − 2y = 3    E₂ ← E₂ ÷ (−2)

3. Elimine x da equação 2: subtraia a equação 1:
     x − 2y = 3
          0 = 0    E₂ ← E₂ − E₁

4. A equação 2 ficou 0 = 0, que vale para quaisquer valores: pode ser deixada de lado.

5. Resta 1 equação para 2 incógnitas: o sistema tem infinitas soluções; y, sem pivô, fica livre: faça y = α, com α real qualquer.

6. Na equação 1, substitua y por α para isolar x:
     x − 2α = 3
          x = 3 + 2α

7. Escreva o conjunto solução em função de α:
     S = {(3 + 2α, α) : α ∈ ℝ}

Regra de Cramer

1. Calcule D, o determinante dos coeficientes das incógnitas:
     D = |   1  −2  |
         |  −2   4  |
     D = 1·4 − (−2)·(−2)
       = 4 − 4 = 0

2. Como D = 0, a regra de Cramer não se aplica: o sistema não tem solução única.

Verificação

1. Na equação 1 do sistema dado, substitua a solução geral: o lado esquerdo deve dar 3, o lado direito, qualquer que seja α:
     (3 + 2α) − 2α = 3 + 2α − 2α
                   = 3

2. Na equação 2 do sistema dado, substitua a solução geral: o lado esquerdo deve dar −6, o lado direito, qualquer que seja α:
     −2·(3 + 2α) + 4α = −6 − 4α + 4α
                      = −6
)"},
        // two free unknowns and an equation typed as 0 = 0
        GoldenCase{"TwoFreeUnknowns",
                   {{"1", "2", "3", "6"}, {"0", "0", "0", "0"}, {"2", "4", "6", "12"}},
                   R"(Método da eliminação (escalonamento)

1. Escreva o sistema; E₁, E₂ e E₃ são as equações, de cima para baixo:
      x + 2y + 3z =  6
                0 =  0
     2x + 4y + 6z = 12

2. Simplifique a equação 3, dividindo-a por 2:
     x + 2y + 3z = 6
               0 = 0
     x + 2y + 3z = 6    E₃ ← E₃ ÷ 2

3. Elimine x da equação 3: subtraia a equação 1:
     x + 2y + 3z = 6
               0 = 0
               0 = 0    E₃ ← E₃ − E₁

4. As equações 2 e 3 ficaram 0 = 0, que vale para quaisquer valores: podem ser deixadas de lado.

5. Resta 1 equação para 3 incógnitas: o sistema tem infinitas soluções; y e z, sem pivô, ficam livres: faça y = α e z = β, com α e β reais quaisquer.

6. Na equação 1, substitua y por α e z por β para isolar x:
     x + 2α + 3β = 6
               x = 6 − 2α − 3β

7. Escreva o conjunto solução em função de α e β:
     S = {(6 − 2α − 3β, α, β) : α, β ∈ ℝ}

Regra de Cramer

1. Calcule D, o determinante dos coeficientes das incógnitas, pela regra de Sarrus:
         |  1  2  3  |
     D = |  0  0  0  |
         |  2  4  6  |
     D = 1·0·6 + 2·0·2 + 3·0·4 − 3·0·2 − 1·0·4 − 2·0·6
       = 0 + 0 + 0 − 0 − 0 − 0 = 0

2. Como D = 0, a regra de Cramer não se aplica: o sistema não tem solução única.

Verificação

1. Na equação 1 do sistema dado, substitua a solução geral: o lado esquerdo deve dar 6, o lado direito, quaisquer que sejam α e β:
     (6 − 2α − 3β) + 2α + 3β = 6 − 2α − 3β + 2α + 3β
                             = 6

2. A equação 2 do sistema dado é 0 = 0, que vale para quaisquer valores: não há o que substituir nela.

3. Na equação 3 do sistema dado, substitua a solução geral: o lado esquerdo deve dar 12, o lado direito, quaisquer que sejam α e β:
     2·(6 − 2α − 3β) + 4α + 6β = 12 − 4α − 6β + 4α + 6β
                               = 12
)"},
        // fractions cleared first, a negative leading term attached to its sign
        GoldenCase{"Fractions",
                   {{"1/2", "1/3", "1"}, {"1", "-1", "0"}},
                   R"(Método da eliminação (escalonamento)

1. Escreva o sistema; E₁ e E₂ são as equações, de cima para baixo:
     (1/2)x + (1/3)y = 1
          x −      y = 0

2. Multiplique a equação 1 por 6 para tirar as frações:
     3x + 2y = 6    E₁ ← 6·E₁
      x −  y = 0

3. Elimine x da equação 2: multiplique-a por 3 e subtraia a equação 1:
     3x +  2y =  6
          −5y = −6    E₂ ← 3·E₂ − E₁

4. Multiplique a equação 2 por −1:
     3x + 2y = 6
          5y = 6    E₂ ← −E₂

5. Da equação 2, isole y:
     5y = 6
      y = 6/5

6. Na equação 1, substitua y = 6/5 para isolar x:
     3x + 2·(6/5) = 6
               3x = 6 − 12/5
                  = (30 − 12)/5
                  = 18/5
                x = 6/5

Regra de Cramer

1. Calcule D, o determinante dos coeficientes das incógnitas:
     D = |  1/2  1/3  |
         |    1   −1  |
     D = (1/2)·(−1) − (1/3)·1
       = −1/2 − 1/3 = −5/6

2. Calcule Dx, o determinante com a coluna de x trocada pelos termos independentes:
     Dx = |  1  1/3  |
          |  0   −1  |
     Dx = 1·(−1) − (1/3)·0
        = −1 − 0 = −1

3. Calcule Dy, o determinante com a coluna de y trocada pelos termos independentes:
     Dy = |  1/2  1  |
          |    1  0  |
     Dy = (1/2)·0 − 1·1
        = 0 − 1 = −1

4. Divida cada determinante por D:
     x = Dx/D = −1/(−5/6) = 6/5
     y = Dy/D = −1/(−5/6) = 6/5

Verificação

1. Na equação 1 do sistema dado, substitua os valores encontrados: o lado esquerdo deve dar 1, o lado direito:
     (1/2)·(6/5) + (1/3)·(6/5) = 3/5 + 2/5
                               = (3 + 2)/5
                               = 5/5 = 1

2. Na equação 2 do sistema dado, substitua os valores encontrados: o lado esquerdo deve dar 0, o lado direito:
     6/5 − 6/5 = (6 − 6)/5
               = 0/5 = 0
)"},
        // decimals written and cleared as typed, and computed in decimals
        GoldenCase{"DecimalsAsTyped",
                   {{"2,5", "0.5", "1,25"}, {"1", "1", "3"}},
                   R"(Método da eliminação (escalonamento)

1. Escreva o sistema; E₁ e E₂ são as equações, de cima para baixo:
     2,5x + 0,5y = 1,25
        x +    y =    3

2. Multiplique a equação 1 por 100 para tirar os decimais:
     250x + 50y = 125    E₁ ← 100·E₁
        x +   y =   3

3. Simplifique a equação 1, dividindo-a por 25:
     10x + 2y = 5    E₁ ← E₁ ÷ 25
       x +  y = 3

4. Elimine x da equação 2: multiplique-a por 10 e subtraia a equação 1:
     10x + 2y =  5
           8y = 25    E₂ ← 10·E₂ − E₁

5. Da equação 2, isole y:
     8y = 25
      y = 3,125

6. Na equação 1, substitua y = 3,125 para isolar x:
     10x + 2·3,125 = 5
               10x = 5 − 6,25
                   = −1,25
                 x = −0,125

Regra de Cramer

1. Calcule D, o determinante dos coeficientes das incógnitas:
     D = |  2,5  0,5  |
         |    1    1  |
     D = 2,5·1 − 0,5·1
       = 2,5 − 0,5 = 2

2. Calcule Dx, o determinante com a coluna de x trocada pelos termos independentes:
     Dx = |  1,25  0,5  |
          |     3    1  |
     Dx = 1,25·1 − 0,5·3
        = 1,25 − 1,5 = −0,25

3. Calcule Dy, o determinante com a coluna de y trocada pelos termos independentes:
     Dy = |  2,5  1,25  |
          |    1     3  |
     Dy = 2,5·3 − 1,25·1
        = 7,5 − 1,25 = 6,25

4. Divida cada determinante por D:
     x = Dx/D = −0,25/2 = −0,125
     y = Dy/D = 6,25/2 = 3,125

Verificação

1. Na equação 1 do sistema dado, substitua os valores encontrados: o lado esquerdo deve dar 1,25, o lado direito:
     2,5·(−0,125) + 0,5·3,125 = −0,3125 + 1,5625
                              = 1,25

2. Na equação 2 do sistema dado, substitua os valores encontrados: o lado esquerdo deve dar 3, o lado direito:
     −0,125 + 3,125 = 3
)"},
        // back substitution of two values over a common denominator, Sarrus' rule
        GoldenCase{"ThreeUnknownsBySarrus",
                   {{"1", "1", "1", "34"}, {"2", "1", "1", "46"}, {"1", "-1", "3", "64"}},
                   R"(Método da eliminação (escalonamento)

1. Escreva o sistema; E₁, E₂ e E₃ são as equações, de cima para baixo:
      x + y +  z = 34
     2x + y +  z = 46
      x − y + 3z = 64

2. Elimine x da equação 2: some a equação 1 multiplicada por −2:
     x +  y +  z =  34
         −y −  z = −22    E₂ ← E₂ − 2·E₁
     x −  y + 3z =  64

3. Multiplique a equação 2 por −1:
     x + y +  z = 34
         y +  z = 22    E₂ ← −E₂
     x − y + 3z = 64

4. Elimine x da equação 3: subtraia a equação 1:
     x +   y +  z = 34
           y +  z = 22
         −2y + 2z = 30    E₃ ← E₃ − E₁

5. Simplifique a equação 3, dividindo-a por −2:
     x + y + z =  34
         y + z =  22
         y − z = −15    E₃ ← E₃ ÷ (−2)

6. Elimine y da equação 3: subtraia a equação 2:
     x + y +   z =  34
         y +   z =  22
             −2z = −37    E₃ ← E₃ − E₂

7. Multiplique a equação 3 por −1:
     x + y +  z = 34
         y +  z = 22
             2z = 37    E₃ ← −E₃

8. Da equação 3, isole z:
     2z = 37
      z = 37/2

9. Na equação 2, substitua z = 37/2 para isolar y:
     y + 37/2 = 22
            y = 22 − 37/2
              = (44 − 37)/2
              = 7/2

10. Na equação 1, substitua y = 7/2 e z = 37/2 para isolar x:
     x + 7/2 + 37/2 = 34
                  x = 34 − 7/2 − 37/2
                    = (68 − 7 − 37)/2
                    = 24/2 = 12

Regra de Cramer

1. Calcule D, o determinante dos coeficientes das incógnitas, pela regra de Sarrus:
         |  1   1  1  |
     D = |  2   1  1  |
         |  1  −1  3  |
     D = 1·1·3 + 1·1·1 + 1·2·(−1) − 1·1·1 − 1·1·(−1) − 1·2·3
       = 3 + 1 − 2 − 1 + 1 − 6 = −4

2. Calcule Dx, o determinante com a coluna de x trocada pelos termos independentes:
          |  34   1  1  |
     Dx = |  46   1  1  |
          |  64  −1  3  |
     Dx = 34·1·3 + 1·1·64 + 1·46·(−1) − 1·1·64 − 34·1·(−1) − 1·46·3
        = 102 + 64 − 46 − 64 + 34 − 138 = −48

3. Calcule Dy, o determinante com a coluna de y trocada pelos termos independentes:
          |  1  34  1  |
     Dy = |  2  46  1  |
          |  1  64  3  |
     Dy = 1·46·3 + 34·1·1 + 1·2·64 − 1·46·1 − 1·1·64 − 34·2·3
        = 138 + 34 + 128 − 46 − 64 − 204 = −14

4. Calcule Dz, o determinante com a coluna de z trocada pelos termos independentes:
          |  1   1  34  |
     Dz = |  2   1  46  |
          |  1  −1  64  |
     Dz = 1·1·64 + 1·46·1 + 34·2·(−1) − 34·1·1 − 1·46·(−1) − 1·2·64
        = 64 + 46 − 68 − 34 + 46 − 128 = −74

5. Divida cada determinante por D:
     x = Dx/D = −48/(−4) = 12
     y = Dy/D = −14/(−4) = 7/2
     z = Dz/D = −74/(−4) = 37/2

Verificação

1. Na equação 1 do sistema dado, substitua os valores encontrados: o lado esquerdo deve dar 34, o lado direito:
     12 + 7/2 + 37/2 = (24 + 7 + 37)/2
                     = 68/2 = 34

2. Na equação 2 do sistema dado, substitua os valores encontrados: o lado esquerdo deve dar 46, o lado direito:
     2·12 + 7/2 + 37/2 = 24 + 7/2 + 37/2
                       = (48 + 7 + 37)/2
                       = 92/2 = 46

3. Na equação 3 do sistema dado, substitua os valores encontrados: o lado esquerdo deve dar 64, o lado direito:
     12 − 7/2 + 3·(37/2) = 12 − 7/2 + 111/2
                         = (24 − 7 + 111)/2
                         = 128/2 = 64
)"}));

// One section of the steps, where the rest of the page shows nothing new.
struct SectionCase {
    // Names the detail under test, such as AbsentUnknownKeptOnce, rather than the kind of system.
    const char* name;
    // An entry may be empty, which is not worded like a typed 0 in each row: in
    // AbsentUnknownKeptOnce both y fields are empty, and y is written as 0y in the first equation
    // and left blank in the second.
    std::vector<std::vector<std::string>> system;
    // Has to equal a heading of the page to the letter, accents included, or the lookup finds
    // nothing and the test stops there.
    std::string_view heading;
    // Opens with the heading too, since stepsText writes it even for a single section.
    std::string_view steps;
};

// The overload is picked by the parameter type, so this table needs one of its own although the
// body is the same.
void PrintTo(const SectionCase& c, std::ostream* out) {
    *out << c.name;
}

// A parameterised fixture holds one parameter type, so section cases cannot share the fixture of
// the whole pages.
class SectionText : public testing::TestWithParam<SectionCase> {};

// Words the full page and then picks one section out of it, so the section is tested as the page
// produces it and not through a separate path.
TEST_P(SectionText, WritesTheSectionAsOnTheBoard) {
    // Kept in a local variable because the iterator found below points into it; a temporary would
    // be gone before the section is read.
    const std::vector<wording::WordedSection> sections =
        wording::wordedSteps(solveTyped(GetParam().system));
    // Takes the first section with the heading. The lambda captures nothing and can still read the
    // case, because GetParam is a static member of the GoogleTest fixture.
    const auto section = std::find_if(
        sections.begin(), sections.end(),
        [](const wording::WordedSection& shown) { return shown.heading == GetParam().heading; });
    // An ASSERT and not an EXPECT, because dereferencing the end iterator in the next step would
    // be undefined behaviour; a misspelt heading has to leave the test here.
    ASSERT_NE(section, sections.end());
    // The braces build a list of one from a copy of the section, since stepsText takes a list. The
    // expected text shows that no separator is left over before or after a section that stands
    // alone.
    EXPECT_EQ(wording::stepsText({*section}), GetParam().steps);
}

// In DependentUnknownsStepByStep, y = 3 − 2α makes x = 6 − 6 + 4α − 3α = α. In
// DecimalQuotientsEachByItsPower, 0,7/0,3 needs a factor of 10 and is 7/3 at once, while −0,25/0,3
// needs 100 and becomes −25/30 = −5/6; in DecimalQuotientsCleared both need 100, so the step names
// it once. In TypedConstantInTheCheck, x = y = 5/3 gives 5/6 + 5/12 = 15/12 = 5/4, and one more
// line turns that into the typed 1,25, so that it matches the given side.
INSTANTIATE_TEST_SUITE_P(
    Sections, SectionText,
    testing::Values(
        // an unknown found from the free one, then put into the equation above
        SectionCase{"DependentUnknownsStepByStep",
                    {{"1", "2", "3", "6"}, {"2", "4", "6", "12"}, {"1", "1", "1", "3"}},
                    "Método da eliminação (escalonamento)",
                    R"(Método da eliminação (escalonamento)

1. Escreva o sistema; E₁, E₂ e E₃ são as equações, de cima para baixo:
      x + 2y + 3z =  6
     2x + 4y + 6z = 12
      x +  y +  z =  3

2. Simplifique a equação 2, dividindo-a por 2:
     x + 2y + 3z = 6
     x + 2y + 3z = 6    E₂ ← E₂ ÷ 2
     x +  y +  z = 3

3. Elimine x da equação 2: subtraia a equação 1:
     x + 2y + 3z = 6
               0 = 0    E₂ ← E₂ − E₁
     x +  y +  z = 3

4. Elimine x da equação 3: subtraia a equação 1:
     x + 2y + 3z =  6
               0 =  0
         −y − 2z = −3    E₃ ← E₃ − E₁

5. Multiplique a equação 3 por −1:
     x + 2y + 3z = 6
               0 = 0
          y + 2z = 3    E₃ ← −E₃

6. O coeficiente de y na equação 2 é zero: troque de lugar as equações 2 e 3:
     x + 2y + 3z = 6
          y + 2z = 3    E₂ ↔ E₃
               0 = 0

7. A equação 3 ficou 0 = 0, que vale para quaisquer valores: pode ser deixada de lado.

8. Restam 2 equações para 3 incógnitas: o sistema tem infinitas soluções; z, sem pivô, fica livre: faça z = α, com α real qualquer.

9. Na equação 2, substitua z por α para isolar y:
     y + 2α = 3
          y = 3 − 2α

10. Na equação 1, substitua y e z pelos seus valores em função de α para isolar x:
     x + 2·(3 − 2α) + 3α = 6
                       x = 6 − 2·(3 − 2α) − 3α
                         = α

11. Escreva o conjunto solução em função de α:
     S = {(α, 3 − 2α, α) : α ∈ ℝ}
)"},
        SectionCase{"GeneralSolutionChecked",
                    {{"1", "0", "-1", "-2"}, {"0", "1", "1", "5"}, {"1", "1", "0", "3"}},
                    "Verificação",
                    R"(Verificação

1. Na equação 1 do sistema dado, substitua a solução geral: o lado esquerdo deve dar −2, o lado direito, qualquer que seja α:
     (α − 2) − α = α − 2 − α
                 = −2

2. Na equação 2 do sistema dado, substitua a solução geral: o lado esquerdo deve dar 5, o lado direito, qualquer que seja α:
     (5 − α) + α = 5 − α + α
                 = 5

3. Na equação 3 do sistema dado, substitua a solução geral: o lado esquerdo deve dar 3, o lado direito, qualquer que seja α:
     (α − 2) + (5 − α) = α − 2 + 5 − α
                       = 3
)"},
        // an unknown no field has, written once with 0; the equation x = 2 not isolated again
        SectionCase{"AbsentUnknownKeptOnce",
                    {{"1", "", "2"}, {"2", "", "4"}},
                    "Método da eliminação (escalonamento)",
                    R"(Método da eliminação (escalonamento)

1. Escreva o sistema; E₁ e E₂ são as equações, de cima para baixo:
      x + 0y = 2
     2x      = 4

2. Simplifique a equação 2, dividindo-a por 2:
     x + 0y = 2
     x      = 2    E₂ ← E₂ ÷ 2

3. Elimine x da equação 2: subtraia a equação 1:
     x + 0y = 2
          0 = 0    E₂ ← E₂ − E₁

4. A equação 2 ficou 0 = 0, que vale para quaisquer valores: pode ser deixada de lado.

5. Resta 1 equação para 2 incógnitas: o sistema tem infinitas soluções; y, sem pivô, fica livre: faça y = α, com α real qualquer.

6. Escreva o conjunto solução em função de α:
     S = {(2, α) : α ∈ ℝ}
)"},
        // a product of a fraction of a sum worked out before the parentheses go
        SectionCase{"FractionalProductsWorkedOut",
                    {{"2", "3", "5"}, {"4", "6", "10"}},
                    "Verificação",
                    R"(Verificação

1. Na equação 1 do sistema dado, substitua a solução geral: o lado esquerdo deve dar 5, o lado direito, qualquer que seja α:
     2·((5 − 3α)/2) + 3α = (5 − 3α) + 3α
                         = 5 − 3α + 3α
                         = 5

2. Na equação 2 do sistema dado, substitua a solução geral: o lado esquerdo deve dar 10, o lado direito, qualquer que seja α:
     4·((5 − 3α)/2) + 6α = (10 − 6α) + 6α
                         = 10 − 6α + 6α
                         = 10
)"},
        // a quotient of decimals cleared by a power of ten before it is reduced
        SectionCase{"DecimalQuotientsCleared",
                    {{"1,2", "0,5", "1"}, {"0,3", "0,4", "2"}},
                    "Regra de Cramer",
                    R"(Regra de Cramer

1. Calcule D, o determinante dos coeficientes das incógnitas:
     D = |  1,2  0,5  |
         |  0,3  0,4  |
     D = 1,2·0,4 − 0,5·0,3
       = 0,48 − 0,15 = 0,33

2. Calcule Dx, o determinante com a coluna de x trocada pelos termos independentes:
     Dx = |  1  0,5  |
          |  2  0,4  |
     Dx = 1·0,4 − 0,5·2
        = 0,4 − 1 = −0,6

3. Calcule Dy, o determinante com a coluna de y trocada pelos termos independentes:
     Dy = |  1,2  1  |
          |  0,3  2  |
     Dy = 1,2·2 − 1·0,3
        = 2,4 − 0,3 = 2,1

4. Divida cada determinante por D; para tirar os decimais, multiplique o numerador e o denominador por 100:
     x = Dx/D = −0,6/0,33
       = −60/33 = −20/11
     y = Dy/D = 2,1/0,33
       = 210/33 = 70/11
)"},
        // each quotient by its own power of ten; one already reduced once cleared
        SectionCase{"DecimalQuotientsEachByItsPower",
                    {{"0,5", "0,2", "1"}, {"0,5", "0,8", "0,5"}},
                    "Regra de Cramer",
                    R"(Regra de Cramer

1. Calcule D, o determinante dos coeficientes das incógnitas:
     D = |  0,5  0,2  |
         |  0,5  0,8  |
     D = 0,5·0,8 − 0,2·0,5
       = 0,4 − 0,1 = 0,3

2. Calcule Dx, o determinante com a coluna de x trocada pelos termos independentes:
     Dx = |    1  0,2  |
          |  0,5  0,8  |
     Dx = 1·0,8 − 0,2·0,5
        = 0,8 − 0,1 = 0,7

3. Calcule Dy, o determinante com a coluna de y trocada pelos termos independentes:
     Dy = |  0,5    1  |
          |  0,5  0,5  |
     Dy = 0,5·0,5 − 1·0,5
        = 0,25 − 0,5 = −0,25

4. Divida cada determinante por D; para tirar os decimais, multiplique o numerador e o denominador por 10 em x e por 100 em y:
     x = Dx/D = 0,7/0,3
       = 7/3
     y = Dy/D = −0,25/0,3
       = −25/30 = −5/6
)"},
        // the check ends with the constant as it was typed
        SectionCase{"TypedConstantInTheCheck",
                    {{"0,5", "1/4", "1,25"}, {"1", "-1", "0"}},
                    "Verificação",
                    R"(Verificação

1. Na equação 1 do sistema dado, substitua os valores encontrados: o lado esquerdo deve dar 1,25, o lado direito:
     0,5·(5/3) + (1/4)·(5/3) = 5/6 + 5/12
                             = (10 + 5)/12
                             = 15/12 = 5/4
                             = 1,25

2. Na equação 2 do sistema dado, substitua os valores encontrados: o lado esquerdo deve dar 0, o lado direito:
     5/3 − 5/3 = (5 − 5)/3
               = 0/3 = 0
)"}));

// The short answer without the working: the kind of system, the values or the free unknowns, and
// the solution set.
struct AnswerCase {
    const char* name;
    // Values as small as "-3/2500000000" are given here, because the decimal form of a value
    // changes with its size.
    std::vector<std::vector<std::string>> system;
    // Written with ordinary literals and explicit line breaks, unlike the raw literals above.
    // There is no line break at the end, and the comparison would notice one.
    std::string_view answer;
};

// Prints the name alone; the expected answer would repeat what EXPECT_EQ shows on failure.
void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << c.name;
}

// Binds the answer cases to their test; the work is done in the body, with no set-up or tear-down.
class AnswerText : public testing::TestWithParam<AnswerCase> {};

// The kind of system decides the shape of the answer: a line per unknown for a unique solution,
// one sentence and ∅ for none, and for infinitely many the free unknowns first, followed by those
// that depend on them.
TEST_P(AnswerText, TellsTheKindAndTheValues) {
    // answerText gets the solution itself and no worded sections, so this table does not depend on
    // how the steps are phrased.
    EXPECT_EQ(wording::answerText(solveTyped(GetParam().system)), GetParam().answer);
}

// The note on rounding comes in when a value is rounded: 1/3 ≈ 0,333333 needs it, 7/2 = 3,5 does
// not. In TinyDecimals it also speaks of two significant digits, since 1/3000000000 is written
// 3,3·10⁻¹⁰. The set keeps the exact fractions in both cases. For OneFreeOfThree, the first
// equation less the third is y + 2z = 3, so z = α makes y = 3 − 2α and x = 3 − y − z = α. In
// AllFree no unknown has a line of its own, as the sentence on the free ones has named them both.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AnswerText,
    testing::Values(
        AnswerCase{"Whole",
                   {{"1", "1", "111"}, {"1", "-1", "33"}},
                   "Sistema possível e determinado: uma única solução.\nx = 72\ny = 39\n"
                   "S = {(72, 39)} (SPD)"},
        AnswerCase{"Terminating",
                   {{"1", "1", "1", "34"}, {"2", "1", "1", "46"}, {"1", "-1", "3", "64"}},
                   "Sistema possível e determinado: uma única solução.\nx = 12\ny = 7/2 = 3,5\n"
                   "z = 37/2 = 18,5\nS = {(12, 7/2, 37/2)} (SPD)"},
        // the set ends the answer, after the note on rounding, and holds the exact values
        AnswerCase{
            "Rounded",
            {{"3", "0", "1"}, {"0", "1", "-2"}},
            "Sistema possível e determinado: uma única solução.\nx = 1/3 ≈ 0,333333\ny = −2\n"
            "≈ indica valor aproximado, com 6 casas decimais: a última sobe um quando a seguinte é "
            "5 ou mais.\nS = {(1/3, −2)} (SPD)"},
        AnswerCase{
            "TinyDecimals",
            {{"1", "0", "-3/2500000000"}, {"0", "3000000000", "1"}},
            "Sistema possível e determinado: uma única solução.\n"
            "x = −3/2500000000 = −1,2·10⁻⁹\ny = 1/3000000000 ≈ 3,3·10⁻¹⁰\n"
            "≈ indica valor aproximado, com 6 casas decimais, ou com 2 algarismos significativos "
            "quando o valor é muito pequeno: o último algarismo sobe um quando o seguinte é 5 ou "
            "mais.\nS = {(−3/2500000000, 1/3000000000)} (SPD)"},
        AnswerCase{"Impossible",
                   {{"1", "1", "2"}, {"1", "1", "3"}},
                   "Sistema impossível: não há solução, pois nenhum valor das incógnitas satisfaz "
                   "todas as equações ao mesmo tempo.\nS = ∅ (SI)"},
        AnswerCase{"ImpossibleInThree",
                   {{"1", "1", "1", "1"}, {"1", "1", "1", "2"}, {"1", "-1", "0", "0"}},
                   "Sistema impossível: não há solução, pois nenhum valor das incógnitas satisfaz "
                   "todas as equações ao mesmo tempo.\nS = ∅ (SI)"},
        AnswerCase{"OneFree",
                   {{"1", "1", "2"}, {"2", "2", "4"}},
                   "Sistema possível e indeterminado: infinitas soluções.\n"
                   "A incógnita y é livre: y = α, com α real qualquer.\nx = 2 − α\n"
                   "S = {(2 − α, α) : α ∈ ℝ} (SPI)"},
        // the unknown without a pivot is free, in Bivalo as in Trivalo
        AnswerCase{"OneFreeAsInTheTextbook",
                   {{"1", "-2", "3"}, {"-2", "4", "-6"}},
                   "Sistema possível e indeterminado: infinitas soluções.\n"
                   "A incógnita y é livre: y = α, com α real qualquer.\nx = 3 + 2α\n"
                   "S = {(3 + 2α, α) : α ∈ ℝ} (SPI)"},
        AnswerCase{"OneFreeOfThree",
                   {{"1", "2", "3", "6"}, {"2", "4", "6", "12"}, {"1", "1", "1", "3"}},
                   "Sistema possível e indeterminado: infinitas soluções.\n"
                   "A incógnita z é livre: z = α, com α real qualquer.\nx = α\ny = 3 − 2α\n"
                   "S = {(α, 3 − 2α, α) : α ∈ ℝ} (SPI)"},
        AnswerCase{"TwoFree",
                   {{"1", "2", "3", "6"}, {"0", "0", "0", "0"}, {"2", "4", "6", "12"}},
                   "Sistema possível e indeterminado: infinitas soluções.\n"
                   "As incógnitas y e z são livres: y = α e z = β, com α e β reais quaisquer.\n"
                   "x = 6 − 2α − 3β\nS = {(6 − 2α − 3β, α, β) : α, β ∈ ℝ} (SPI)"},
        // typed zeros are a system, not an empty form
        AnswerCase{"AllFree",
                   {{"0", "0", "0"}, {"0", "0", "0"}},
                   "Sistema possível e indeterminado: infinitas soluções.\n"
                   "As incógnitas x e y são livres: x = α e y = β, com α e β reais quaisquer.\n"
                   "S = {(α, β) : α, β ∈ ℝ} (SPI)"},
        AnswerCase{"AllFreeOfThree",
                   {{"0", "0", "0", "0"}, {"0", "0", "0", "0"}, {"0", "0", "0", "0"}},
                   "Sistema possível e indeterminado: infinitas soluções.\n"
                   "As incógnitas x, y e z são livres: x = α, y = β e z = γ, com α, β e γ reais "
                   "quaisquer.\nS = {(α, β, γ) : α, β, γ ∈ ℝ} (SPI)"}));

// Covers whole equations given as a row of numbers: where parentheses go, which terms vanish and
// how signs join the terms.
TEST(FormulaText, ParenthesisesOnlyWhereTheLineWouldReadOtherwise) {
    // Three coefficients and then the right-hand side, with a fraction, a unit and both signs
    // among them.
    const solver::Row equation{rational("-3/4"), rational("1/2"), rational("-1"), rational("1/3")};
    // A fraction is wrapped when a letter follows, since 1/2y could be read as 1/(2y); the
    // right-hand 1/3 has no letter and stays bare. The minus of −3/4 stays outside the
    // parentheses, and a later minus becomes the operator between terms, so the coefficient −1
    // shows as "− z" with no 1 written.
    EXPECT_EQ(wording::plainText(wording::equation(equation)), "−(3/4)x + (1/2)y − z = 1/3");
    // The zero coefficient drops its term, and the one that now comes first has its minus close to
    // the number, "−5y", without the spaces of a minus between terms.
    EXPECT_EQ(wording::plainText(wording::equation({0, rational("-5"), rational("-10")})),
              "−5y = −10");
}

// A fraction that is a factor is in parentheses wherever it stands in the product, and one that
// is a term or a side is not.
TEST(FormulaText, EveryFractionalFactorInParentheses) {
    using wording::factor;
    using wording::number;
    using wording::symbol;
    // Made with number and not with factor, so nothing marks it as part of a product yet; it
    // becomes a factor when the "·" comes after it, and the expected text has it in parentheses.
    wording::Formula products = number(rational("1/2"));
    // The pieces put a fraction before "·", after it, after a whole factor and alone on a side.
    // The loop variable is a copy because the elements of an initializer list are const, so a
    // reference to them could not be moved from.
    for (wording::Formula part :
         {symbol("·"), factor(rational("-2/5")), symbol(" − "), number(rational("1/3")),
          symbol("·"), factor(rational("3/4")), symbol(" + 2·"), factor(rational("5/7")),
          symbol(" = "), number(rational("-1/7"))})
        wording::append(products, std::move(part));
    // −2/5 is wrapped with its minus, so that "·" and "−" do not stand side by side. 1/3 is
    // wrapped though it follows a minus, since a "·" comes after it, while −1/7 is a whole side of
    // the equality and stays bare.
    EXPECT_EQ(wording::plainText(products), "(1/2)·(−2/5) − (1/3)·(3/4) + 2·(5/7) = −1/7");

    // Division counts like a product here: the symbol ends in "÷" and a space, and the fraction
    // after it is still treated as a factor.
    wording::Formula quotient = symbol("E₁ ÷ ");
    // Appended with number, like the first piece above, so the parentheses in the result come from
    // the sign before it and not from the caller.
    wording::append(quotient, number(rational("3/4")));
    // Without the parentheses, E₁ ÷ 3/4 could be read as E₁ divided by 3 and then by 4, that is
    // E₁/12 instead of (4/3)·E₁.
    EXPECT_EQ(wording::plainText(quotient), "E₁ ÷ (3/4)");
}

}  // namespace
