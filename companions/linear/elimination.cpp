/*
 * Reduces an augmented matrix to row echelon form in integers, recording an explanation and a
 * snapshot of the system for each change. Equations are cleared of fractions and divided by their
 * common factor before a pivot is sought, because the elimination reads only numerators. Then,
 * column by column, a pivot is brought into place, the entries below it are cancelled, and the
 * changed equations are simplified again. The helpers change one shared matrix in place and append
 * to one shared list of steps, so the order of calls is the order the reader sees.
 */
#include "companions/linear/elimination.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "companions/linear/equation_text.h"
#include "companions/linear/word_list.h"

namespace linear {
namespace {

std::string number(std::size_t row) {
    return std::to_string(row + 1);
}
std::string label(std::size_t row) {
    return std::string("E").append(number(row));
}

// Call this after the matrix has changed: the lines are made from its state at this moment.
void record(std::vector<Step>& steps, std::string explanation, const Matrix& system) {
    steps.push_back({std::move(explanation), systemLines(system)});
}

void clearFractions(Matrix& system, std::size_t row, std::vector<Step>& steps) {
    mpz_class common = 1;
    // The constant's denominator counts too. For 1/2, 2/3 and 1 the least common multiple is 6,
    // and the equation becomes 3, 4, 6.
    for (const mpq_class& entry : system[row]) common = lcm(common, entry.get_den());
    if (common == 1) return;
    for (mpq_class& entry : system[row]) entry *= common;
    record(steps,
           "Multiplique a equação " + number(row) + " por " + common.get_str(10) +
               " para tirar as frações:",
           system);
}

// Divides an equation by the common factor of its integers, taking the sign that makes its
// first coefficient positive. An equation without unknowns stays as it is, so that "0 = 5" shows.
void simplify(Matrix& system, std::size_t row, std::vector<Step>& steps) {
    Row& equation = system[row];
    const auto lead = std::find_if(equation.begin(), equation.end() - 1,
                                   [](const mpq_class& entry) { return entry != 0; });
    // The search leaves out the constant, so reaching it means that no unknown has a coefficient.
    if (lead == equation.end() - 1) return;
    // Zero is neutral for gcd, so zero entries do not affect the result. For -4, 6, 10 the gcd is
    // 2, the negative lead turns it into -2, and the equation becomes 2, -3, -5.
    mpz_class divisor = 0;
    for (const mpq_class& entry : equation) divisor = gcd(divisor, entry.get_num());
    if (*lead < 0) divisor = -divisor;
    if (divisor == 1) return;
    for (mpq_class& entry : equation) entry /= divisor;
    record(steps,
           divisor == -1 ? "Multiplique a equação " + number(row) + " por -1:"
                         : "Simplifique a equação " + number(row) + ", dividindo-a por " +
                               divisor.get_str(10) + ":",
           system);
}

// False when no equation from `pivotRow` down has the unknown `column`.
bool bringPivot(Matrix& system, std::size_t pivotRow, std::size_t column,
                std::vector<Step>& steps) {
    if (system[pivotRow][column] != 0) return true;
    for (std::size_t row = pivotRow + 1; row < system.size(); ++row) {
        // The first usable equation is taken; exact arithmetic gives no reason to look for the
        // largest pivot.
        if (system[row][column] == 0) continue;
        std::swap(system[pivotRow], system[row]);
        record(steps,
               "O coeficiente de " + std::string(UnknownNames[column]) + " na equação " +
                   number(pivotRow) + " é zero: troque de lugar as equações " + number(pivotRow) +
                   " e " + number(row) + ":",
               system);
        return true;
    }
    return false;
}

std::string combinationText(std::size_t target, std::size_t pivotRow, std::size_t column,
                            const mpz_class& own, const mpz_class& other) {
    const std::string changed = label(target);
    // The formula writes the sign as an operator and so needs the size alone, while the sentence
    // names the signed multiplier. With own = 2 and other = -3 the formula reads "nova E2 = 2·E2 -
    // 3·E1".
    const mpz_class otherSize = abs(other);
    const std::string formula =
        "nova " + changed + " = " + (own == 1 ? "" : own.get_str(10) + "·") + changed +
        (other < 0 ? " - " : " + ") + (otherSize == 1 ? "" : otherSize.get_str(10) + "·") +
        label(pivotRow);
    const std::string added =
        "a equação " + number(pivotRow) + " multiplicada por " + other.get_str(10);
    return "Elimine " + std::string(UnknownNames[column]) + " da equação " + number(target) + ": " +
           (own == 1 ? "some a ela " + added
                     : "multiplique-a por " + own.get_str(10) + " e some " + added) +
           " (" + formula + "):";
}

// Every entry is an integer by now, since fractions were cleared first.
void eliminateBelow(Matrix& system, std::size_t pivotRow, std::size_t column,
                    std::vector<Step>& steps) {
    for (std::size_t row = pivotRow + 1; row < system.size(); ++row) {
        if (system[row][column] == 0) continue;
        const mpz_class pivot = system[pivotRow][column].get_num();
        // Copied before the loop below overwrites the entry it comes from.
        const mpz_class target = system[row][column].get_num();
        // Dividing by the gcd keeps the multipliers small. Pivot 4 and target 6 give own = 2 and
        // other = -3, and 2·6 - 3·4 = 0 cancels the entry.
        const mpz_class common = gcd(pivot, target);
        mpz_class own = pivot / common;
        mpz_class other = -target / common;
        // Changing both signs still cancels the entry and keeps `own` positive, since the formula
        // provides an operator only for `other`.
        if (own < 0) {
            own = -own;
            other = -other;
        }
        for (std::size_t j = 0; j < system[row].size(); ++j)
            system[row][j] = own * system[row][j] + other * system[pivotRow][j];
        // Recorded before simplifying, so that the lines match the formula just stated; a division
        // then shows as a step of its own.
        record(steps, combinationText(row, pivotRow, column, own, other), system);
        simplify(system, row, steps);
    }
}

}  // namespace

Matrix eliminate(Matrix augmented, std::vector<Step>& steps) {
    std::vector<std::string> labels;
    for (std::size_t row = 0; row < augmented.size(); ++row) labels.push_back(label(row));
    record(steps,
           "Escreva o sistema; " + wordList(labels) + " são as equações, de cima para baixo:",
           augmented);
    for (std::size_t row = 0; row < augmented.size(); ++row) {
        clearFractions(augmented, row, steps);
        simplify(augmented, row, steps);
    }
    std::size_t pivotRow = 0;
    const std::size_t unknowns = augmented.front().size() - 1;
    for (std::size_t column = 0; column < unknowns && pivotRow < augmented.size(); ++column) {
        // Without a pivot, pivotRow stays put and the same equation is tried with the next column,
        // which is what gives the echelon its longer stairs.
        if (!bringPivot(augmented, pivotRow, column, steps)) continue;
        eliminateBelow(augmented, pivotRow, column, steps);
        ++pivotRow;
    }
    return augmented;
}

}  // namespace linear
