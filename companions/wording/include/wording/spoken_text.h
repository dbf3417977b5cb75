// The mathematics as a Brazilian teacher reads it aloud, for screen readers: the accessible
// names of the answer and of the steps, apart from the text on the screen, whose symbols a
// synthesizer reads wrongly or not at all ("x = (11 − 3z)/2" is heard as "xis igual onze três z
// dois").
//
// Wording rules:
// - Numbers stay digits, which synthesizers read as numbers, and decimals keep their comma
//   ("2,5"); a power of ten is "10 elevado a menos 19". Unknowns are their letters, set apart
//   from their coefficients ("3 z"), and the parameters their names, "alfa", "beta", "gama";
//   "Dx" is "D x"; the equations are named in words, "equação 1" for "E₁", and the rows of a
//   matrix "linha 1" for "L₁".
// - No mark a screen reader names aloud at its default punctuation level ("most") is given to it:
//   a colon that ends a line is a stop, other colons, semicolons and parentheses are pauses
//   (commas), a hyphen inside a word is a space and quotes are left out. "Sistema possível e
//   determinado: uma única solução." is "Sistema possível e determinado, uma única solução.".
// - "=" is "igual a", after the first of a chain with a pause before it; "−" is "menos", "+"
//   "mais", "·" "vezes", "÷" "dividido por", "←" "recebe", "↔" "troca de lugar com", "≈"
//   "aproximadamente".
// - The parentheses around a negative factor are not read: "2 vezes menos 5". A sign straight
//   after an operator can only belong to the number, and a negative factor read without them
//   gives the same value however the hearer groups it. Those around a sum, or a fraction of one,
//   are read, since the value depends on them: "x menos abre parênteses 5 menos alfa fecha
//   parênteses".
// - "a/b" is "a sobre b". A numerator or denominator of more than one term is closed by a pause
//   before "sobre" ("11 menos 3 z, sobre 2"); a fraction of fractions is a division ("1 sobre 2,
//   dividido por menos 5 sobre 6"); a pause follows a fraction that anything follows, and a
//   fraction before an unknown multiplies it ("3 sobre 4, vezes x").
// - A determinant is named before its rows: "Determinante D. Linha 1, 2 e 3. Linha 2, 1 e menos
//   1.".
// - A matrix is read row by row, as a determinant, the bar before the constants as "barra":
//   "Primeira linha, 2, 3, barra, 8."; the product A·X = B names its matrices: "Matriz dos
//   coeficientes. Primeira linha, 2, 3. … Vezes a matriz das incógnitas, x e y. Igual à matriz
//   dos termos independentes, 8 e menos 1.".
// - A solution set is "o conjunto dos pares ordenados alfa e 3 menos alfa, sobre 2, tal que alfa
//   pertence aos reais" ("das ternas ordenadas" with three unknowns).
//
// spokenFormula: one formula, without a final stop.
// spokenBlock: a block as sentences ending in a stop: a system as the operation that changed it,
//   then each equation after its name ("Equação 2, menos y igual a menos 22."); a determinant; each
//   equality, a line that goes on from the one above joined to it ("…, igual a menos 6.").
// spokenAnswer: what answerText says, line for line as its lines are separated by "\n", the
//   outcome first; each value with its decimal ("y igual a 1 sobre 3, aproximadamente
//   0,333333.") and the note on rounding worded without the symbol.
// spokenSentence: a step's sentence or a section's heading with the few symbols the steps put in
//   sentences spoken: "−", "=", a fraction "37/2", the determinants' names "Dx" and the
//   parameters "α".
#pragma once

#include <string>
#include <string_view>

#include "solver/solution.h"
#include "wording/formula.h"
#include "wording/worded_steps.h"

namespace wording {

std::string spokenFormula(const Formula& formula);
std::string spokenBlock(const Block& block);
std::string spokenAnswer(const solver::Solution& solution);
std::string spokenSentence(std::string_view sentence);
// `text` with the marks named aloud worded or made pauses, as the rules above say; the companions'
// other texts for screen readers (their instructions, a field's reason) go through it too.
std::string speakable(std::string_view text);

}  // namespace wording
