// The compact elimination and the augmented matrix as the board writes them: textbook exercises
// in plain text, one and infinitely many solutions and none, for two and three unknowns; the
// matrix as a screen reader reads it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "typed_input.h"
#include "wording/method.h"
#include "wording/solution_text.h"
#include "wording/spoken_text.h"

namespace {

struct MethodCase {
    const char* name;
    wording::Method method;
    // One row per equation as typed text, the right side last; a cell may be a fraction such as
    // 1/2.
    std::vector<std::vector<std::string>> system;
    // A view is enough because the raw string literals live for the whole program; a view of a
    // temporary string would dangle.
    std::string_view steps;  // the method's own section, the check left to the other tests
};

// Must stay in the namespace of MethodCase, where GoogleTest looks for it; a failing case is then
// shown by its name instead of its bytes.
void PrintTo(const MethodCase& c, std::ostream* out) {
    *out << c.name;
}

class EliminationMethodText : public testing::TestWithParam<MethodCase> {};

TEST_P(EliminationMethodText, WritesTheMethodAsOnTheBoard) {
    // The method comes in after solving: solveTyped is given only the system, and wordedSteps
    // tells the solution in the method asked for.
    const std::vector<wording::WordedSection> sections =
        wording::wordedSteps(solveTyped(GetParam().system), GetParam().method);
    // front() on an empty vector is undefined, so the test has to stop here, which EXPECT would
    // not do.
    ASSERT_FALSE(sections.empty());
    // Only the first section is compared, wrapped in a list because stepsText takes one. The
    // newline that ends each raw string is part of the expected text.
    EXPECT_EQ(wording::stepsText({sections.front()}), GetParam().steps);
}

// Each page begins right after the opening parenthesis of its raw string, and re-indenting it
// would change the expected text. In the first entry 2E₂ − 3E₁ avoids fractions: −2y − 9y = −11y
// and 2 − 24 = −22. The matrix with 1/2 doubles row 1 before eliminating. A zero in the pivot's
// place with a usable row below calls for a swap, and a row 0 = 0 is set aside. A false row such
// as 0 = −1 ends the page, with no unknown isolated.
INSTANTIATE_TEST_SUITE_P(
    Exercises, EliminationMethodText,
    testing::Values(MethodCase{"EliminationTwoUnknowns",
                               wording::Method::Elimination,
                               {{"2", "3", "8"}, {"3", "-1", "1"}},
                               R"(Escalonamento

1. Escreva o sistema; E₁ e E₂ são as equações, de cima para baixo:
     2x + 3y = 8
     3x −  y = 1

2. Elimine x da equação 2, combinando-a com a equação 1:
     2x +   3y =   8
          −11y = −22    E₂ ← 2E₂ − 3E₁

3. Da equação 2, isole y:
     −11y = −22
        y = 2

4. Na equação 1, substitua y = 2 para isolar x:
     2x + 3·2 = 8
           2x = 2
            x = 1
)"},
                    MethodCase{"EliminationThreeUnknowns",
                               wording::Method::Elimination,
                               {{"1", "1", "1", "6"}, {"1", "2", "3", "14"}, {"2", "3", "1", "11"}},
                               R"(Escalonamento

1. Escreva o sistema; E₁, E₂ e E₃ são as equações, de cima para baixo:
      x +  y +  z =  6
      x + 2y + 3z = 14
     2x + 3y +  z = 11

2. Elimine x das equações 2 e 3, combinando cada uma com a equação 1:
     x + y +  z =  6
         y + 2z =  8    E₂ ← E₂ − E₁ e E₃ ← E₃ − 2E₁
         y −  z = −1

3. Elimine y da equação 3, combinando-a com a equação 2:
     x + y +   z =  6
         y +  2z =  8
             −3z = −9    E₃ ← E₃ − E₂

4. Da equação 3, isole z:
     −3z = −9
       z = 3

5. Na equação 2, substitua z = 3 para isolar y:
     y + 2·3 = 8
           y = 2

6. Na equação 1, substitua y = 2 e z = 3 para isolar x:
     x + 2 + 3 = 6
             x = 1
)"},
                    MethodCase{"EliminationInfinitelyMany",
                               wording::Method::Elimination,
                               {{"1", "1", "1", "3"}, {"2", "2", "2", "6"}, {"1", "-1", "1", "1"}},
                               R"(Escalonamento

1. Escreva o sistema; E₁, E₂ e E₃ são as equações, de cima para baixo:
      x +  y +  z = 3
     2x + 2y + 2z = 6
      x −  y +  z = 1

2. Elimine x das equações 2 e 3, combinando cada uma com a equação 1:
     x +   y + z =  3
               0 =  0    E₂ ← E₂ − 2E₁ e E₃ ← E₃ − E₁
         −2y     = −2

3. O coeficiente de y na equação 2 é zero: troque de lugar as equações 2 e 3:
     x +   y + z =  3
         −2y     = −2    E₂ ↔ E₃
               0 =  0

4. A equação 3 ficou 0 = 0, que vale para quaisquer valores: pode ser deixada de lado.

5. Restam 2 equações para 3 incógnitas: o sistema tem infinitas soluções; z, sem pivô, fica livre: faça z = α, com α real qualquer.

6. Da equação 2, isole y:
     −2y = −2
       y = 1

7. Na equação 1, substitua y e z pelos seus valores em função de α para isolar x:
     x + 1 + α = 3
             x = 3 − 1 − α
               = 2 − α

8. Escreva o conjunto solução em função de α:
     S = {(2 − α, 1, α) : α ∈ ℝ}
)"},
                    MethodCase{"EliminationNone",
                               wording::Method::Elimination,
                               {{"1", "1", "3"}, {"2", "2", "5"}},
                               R"(Escalonamento

1. Escreva o sistema; E₁ e E₂ são as equações, de cima para baixo:
      x +  y = 3
     2x + 2y = 5

2. Elimine x da equação 2, combinando-a com a equação 1:
     x + y =  3
         0 = −1    E₂ ← E₂ − 2E₁

3. A equação 2 ficou 0 = −1, uma igualdade falsa: o sistema é impossível, não tem solução.
)"},
                    MethodCase{"MatrixWithAFraction",
                               wording::Method::AugmentedMatrix,
                               {{"1/2", "1", "2"}, {"1", "-1", "1"}},
                               R"(Matriz aumentada

1. Escreva o sistema na forma matricial A·X = B, com A a matriz dos coeficientes, X a coluna das incógnitas e B a coluna dos termos independentes:
     [ 1/2   1 ] · [ x ] = [ 2 ]
     [   1  −1 ]   [ y ]   [ 1 ]

2. Forme a matriz aumentada, a matriz A com a coluna B ao lado, separada por uma barra; L₁ e L₂ são as suas linhas:
     [ 1/2   1  |  2 ]
     [   1  −1  |  1 ]

3. Multiplique a linha 1 por 2 para tirar as frações:
     [ 1   2  |  4 ]    L₁ ← 2L₁
     [ 1  −1  |  1 ]

4. Zere a coluna de x abaixo do pivô da linha 1, combinando com ela a linha 2:
     [ 1   2  |   4 ]
     [ 0  −3  |  −3 ]    L₂ ← L₂ − L₁

5. Escreva a matriz escalonada de volta como sistema:
     x +  2y =  4
         −3y = −3

6. Da equação 2, isole y:
     −3y = −3
       y = 1

7. Na equação 1, substitua y = 1 para isolar x:
     x + 2·1 = 4
           x = 2
)"},
                    MethodCase{"MatrixWithASwap",
                               wording::Method::AugmentedMatrix,
                               {{"1", "2", "-1", "2"}, {"2", "4", "1", "7"}, {"1", "1", "1", "4"}},
                               R"(Matriz aumentada

1. Escreva o sistema na forma matricial A·X = B, com A a matriz dos coeficientes, X a coluna das incógnitas e B a coluna dos termos independentes:
     [ 1  2  −1 ]   [ x ]   [ 2 ]
     [ 2  4   1 ] · [ y ] = [ 7 ]
     [ 1  1   1 ]   [ z ]   [ 4 ]

2. Forme a matriz aumentada, a matriz A com a coluna B ao lado, separada por uma barra; L₁, L₂ e L₃ são as suas linhas:
     [ 1  2  −1  |  2 ]
     [ 2  4   1  |  7 ]
     [ 1  1   1  |  4 ]

3. Zere a coluna de x abaixo do pivô da linha 1, combinando com ela as linhas 2 e 3:
     [ 1   2  −1  |  2 ]
     [ 0   0   3  |  3 ]    L₂ ← L₂ − 2L₁
     [ 0  −1   2  |  2 ]    L₃ ← L₃ − L₁

4. O elemento da coluna de y na linha 2 é zero: troque de lugar as linhas 2 e 3:
     [ 1   2  −1  |  2 ]
     [ 0  −1   2  |  2 ]    L₂ ↔ L₃
     [ 0   0   3  |  3 ]

5. Escreva a matriz escalonada de volta como sistema:
     x + 2y −  z = 2
         −y + 2z = 2
              3z = 3

6. Da equação 3, isole z:
     3z = 3
      z = 1

7. Na equação 2, substitua z = 1 para isolar y:
     −y + 2·1 = 2
           −y = 0
            y = 0

8. Na equação 1, substitua y = 0 e z = 1 para isolar x:
     x + 2·0 − 1 = 2
               x = 3
)"},
                    MethodCase{"MatrixNone",
                               wording::Method::AugmentedMatrix,
                               {{"1", "1", "1", "2"}, {"1", "-1", "2", "3"}, {"2", "0", "3", "1"}},
                               R"(Matriz aumentada

1. Escreva o sistema na forma matricial A·X = B, com A a matriz dos coeficientes, X a coluna das incógnitas e B a coluna dos termos independentes:
     [ 1   1  1 ]   [ x ]   [ 2 ]
     [ 1  −1  2 ] · [ y ] = [ 3 ]
     [ 2   0  3 ]   [ z ]   [ 1 ]

2. Forme a matriz aumentada, a matriz A com a coluna B ao lado, separada por uma barra; L₁, L₂ e L₃ são as suas linhas:
     [ 1   1  1  |  2 ]
     [ 1  −1  2  |  3 ]
     [ 2   0  3  |  1 ]

3. Zere a coluna de x abaixo do pivô da linha 1, combinando com ela as linhas 2 e 3:
     [ 1   1  1  |   2 ]
     [ 0  −2  1  |   1 ]    L₂ ← L₂ − L₁
     [ 0  −2  1  |  −3 ]    L₃ ← L₃ − 2L₁

4. Zere a coluna de y abaixo do pivô da linha 2, combinando com ela a linha 3:
     [ 1   1  1  |   2 ]
     [ 0  −2  1  |   1 ]
     [ 0   0  0  |  −4 ]    L₃ ← L₃ − L₂

5. A linha 3 ficou com zeros antes da barra e −4 depois dela: é a equação 0 = −4, uma igualdade falsa, e o sistema é impossível, não tem solução.
)"},
                    MethodCase{"MatrixInfinitelyMany",
                               wording::Method::AugmentedMatrix,
                               {{"1", "-2", "3"}, {"-2", "4", "-6"}},
                               R"(Matriz aumentada

1. Escreva o sistema na forma matricial A·X = B, com A a matriz dos coeficientes, X a coluna das incógnitas e B a coluna dos termos independentes:
     [  1  −2 ] · [ x ] = [  3 ]
     [ −2   4 ]   [ y ]   [ −6 ]

2. Forme a matriz aumentada, a matriz A com a coluna B ao lado, separada por uma barra; L₁ e L₂ são as suas linhas:
     [  1  −2  |   3 ]
     [ −2   4  |  −6 ]

3. Zere a coluna de x abaixo do pivô da linha 1, combinando com ela a linha 2:
     [ 1  −2  |  3 ]
     [ 0   0  |  0 ]    L₂ ← L₂ + 2L₁

4. Escreva a matriz escalonada de volta como sistema:
     x − 2y = 3
          0 = 0

5. A equação 2 ficou 0 = 0, que vale para quaisquer valores: pode ser deixada de lado.

6. Resta 1 equação para 2 incógnitas: o sistema tem infinitas soluções; y, sem pivô, fica livre: faça y = α, com α real qualquer.

7. Na equação 1, substitua y por α para isolar x:
     x − 2α = 3
          x = 3 + 2α

8. Escreva o conjunto solução em função de α:
     S = {(3 + 2α, α) : α ∈ ℝ}
)"}));

// The blocks of the first steps of the matrix page, in the order they stand.
std::vector<wording::Block> matrixBlocks(const std::vector<std::vector<std::string>>& system) {
    // Steps are flattened into one list, so an index into it counts blocks and not steps; a step
    // without blocks adds nothing.
    std::vector<wording::Block> blocks;
    // Kept in a variable because the loop walks references into it. Before C++23, looping straight
    // over a part of a returned temporary would use it after its end.
    const auto sections =
        wording::wordedSteps(solveTyped(system), wording::Method::AugmentedMatrix);
    // Every step of the first section is taken, so the list runs on past the matrices to the
    // equations solved from them. There must be at least one section.
    for (const wording::WordedStep& step : sections.front().steps) {
        for (const wording::Block& block : step.blocks) blocks.push_back(block);
    }
    return blocks;
}

// Row by row, the bar said where it stands, the operation before the rows it changed, and no
// mark a screen reader would name.
TEST(MatrixSpeech, ReadsTheMatrixRowByRow) {
    // This system has no fractions to clear and no zero pivot in the first column, so the third
    // block is already the first elimination.
    const std::vector<wording::Block> blocks = matrixBlocks({{"2", "3", "8"}, {"1", "-1", "-1"}});
    // Blocks 0 to 2 are indexed below; with fewer, the test must stop before reaching them.
    ASSERT_GE(blocks.size(), 3U);
    // Block 0 is the product A·X = B: the coefficients are read by rows, the two one-column
    // matrices as plain lists.
    EXPECT_EQ(wording::spokenBlock(blocks[0]),
              "Matriz dos coeficientes. Primeira linha, 2, 3. Segunda linha, 1, menos 1. Vezes a "
              "matriz das incógnitas, x e y. Igual à matriz dos termos independentes, 8 e menos "
              "1.");
    // Block 1 is the augmented matrix. The bar is spoken as a word, so the right side can be told
    // from the coefficients by ear.
    EXPECT_EQ(wording::spokenBlock(blocks[1]),
              "Primeira linha, 2, 3, barra, 8. Segunda linha, 1, menos 1, barra, menos 1.");
    // The operation is 2L₂ − L₁: 2·1 − 2 = 0, 2·(−1) − 3 = −5 and 2·(−1) − 8 = −10. In "2 linha 2"
    // the first number multiplies and the second names the row.
    EXPECT_EQ(wording::spokenBlock(blocks[2]),
              "Linha 2 recebe 2 linha 2 menos linha 1. Primeira linha, 2, 3, barra, 8. Segunda "
              "linha, 0, menos 5, barra, menos 10.");
    // Also covers the blocks after the third, whose exact wording is not fixed by this test.
    for (const wording::Block& block : blocks) {
        const std::string spoken = wording::spokenBlock(block);
        // find_first_of compares single bytes, so · and ← are searched as their separate UTF-8
        // bytes. The check is therefore wider than its list: a minus sign − fails it too, since it
        // shares its first byte with ←.
        EXPECT_EQ(spoken.find_first_of("[]|()·=←"), std::string::npos) << spoken;
    }
}

// Every operation of a cleared column is said before the equations, a multiple of an equation
// apart from its name.
TEST(CompactSpeech, ReadsEveryOperationOfTheColumn) {
    // The system of the EliminationThreeUnknowns entry, whose second step clears x from two
    // equations at once.
    const auto sections = wording::wordedSteps(
        solveTyped({{"1", "1", "1", "6"}, {"1", "2", "3", "14"}, {"2", "3", "1", "11"}}),
        wording::Method::Elimination);
    // Index 1 is the step after the one that writes the system; at() throws if it is missing
    // instead of reading past the end. The reference points into `sections`, which must outlive
    // it.
    const wording::WordedStep& cleared = sections.front().steps.at(1);
    // Both operations have to share one block, and the check also guards the front() below.
    ASSERT_EQ(cleared.blocks.size(), 1U);
    // E₂ − E₁ leaves y + 2z = 14 − 6 = 8, and E₃ − 2E₁ leaves y − z = 11 − 12 = −1. The cleared x
    // is not read at all, not even as zero. In "2 equação 1" the number before the name
    // multiplies, and the one after it tells which equation.
    EXPECT_EQ(wording::spokenBlock(cleared.blocks.front()),
              "Equação 2 recebe equação 2 menos equação 1 e equação 3 recebe equação 3 menos 2 "
              "equação 1. Equação 1, x mais y mais z igual a 6. Equação 2, y mais 2 z igual a 8. "
              "Equação 3, y menos z igual a menos 1.");
}

}  // namespace
