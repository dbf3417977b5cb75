#include "elimination.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace solver {
namespace {

// Records a false equation if the system now has one; true when it did.
bool stopsAtFalseEquation(const Matrix& system, bool asGiven, std::vector<Step>& steps) {
    for (std::size_t row = 0; row < system.size(); ++row) {
        if (!hasUnknowns(system[row]) && system[row].back() != 0) {
            steps.emplace_back(FalseEquation{row, system[row].back(), asGiven});
            return true;
        }
    }
    return false;
}

// The least k for which value·10^k is whole; the value has an exact decimal, as a typed decimal
// has.
unsigned long decimalPlaces(const mpq_class& value) {
    mpz_class odd;
    const auto fives = mpz_remove(odd.get_mpz_t(), value.get_den_mpz_t(), mpz_class(5).get_mpz_t());
    return std::max(static_cast<unsigned long>(mpz_scan1(value.get_den_mpz_t(), 0)),
                    static_cast<unsigned long>(fives));
}

}  // namespace

// Decimals are cleared by a power of ten, as on paper, and fractions by their denominators.
void clearFractions(Matrix& system, std::size_t row, const std::vector<Notation>& typed,
                    std::vector<Step>& steps) {
    mpz_class denominators = 1;
    unsigned long places = 0;
    bool decimals = false;
    bool fractions = false;
    for (std::size_t j = 0; j < system[row].size(); ++j) {
        const mpq_class& entry = system[row][j];
        if (entry.get_den() == 1) continue;
        if (typed[j] == Notation::Decimal) {
            decimals = true;
            places = std::max(places, decimalPlaces(entry));
        } else {
            fractions = true;
            denominators = lcm(denominators, entry.get_den());
        }
    }
    if (!decimals && !fractions) return;
    mpz_class common;
    mpz_ui_pow_ui(common.get_mpz_t(), 10, places);
    common = lcm(common, denominators);
    // Each product is an integer: dividing the multiple first spares reducing a fraction.
    for (mpq_class& entry : system[row]) {
        mpz_class multiple;
        mpz_divexact(multiple.get_mpz_t(), common.get_mpz_t(), entry.get_den_mpz_t());
        entry = mpq_class(entry.get_num() * multiple);
    }
    steps.emplace_back(ClearFractions{row, common, decimals, fractions, system});
}

namespace {

// Divides an equation of integers by their common factor, taking the sign that makes its
// first coefficient positive. An equation without unknowns stays as it is, so that "0 = 0" shows.
void simplify(Matrix& system, std::size_t row, std::vector<Step>& steps) {
    Row& equation = system[row];
    const auto lead = std::find_if(equation.begin(), equation.end() - 1,
                                   [](const mpq_class& entry) { return entry != 0; });
    if (lead == equation.end() - 1) return;
    mpz_class divisor = 0;
    for (const mpq_class& entry : equation) divisor = gcd(divisor, entry.get_num());
    if (*lead < 0) divisor = -divisor;
    if (divisor == 1) return;
    for (mpq_class& entry : equation)
        mpz_divexact(entry.get_num_mpz_t(), entry.get_num_mpz_t(), divisor.get_mpz_t());
    steps.emplace_back(DivideEquation{row, divisor, system});
}

// False when no equation from `pivotRow` down has the unknown `column`.
bool bringPivot(Matrix& system, std::size_t pivotRow, std::size_t column,
                std::vector<Step>& steps) {
    if (system[pivotRow][column] != 0) return true;
    for (std::size_t row = pivotRow + 1; row < system.size(); ++row) {
        if (system[row][column] == 0) continue;
        std::swap(system[pivotRow], system[row]);
        steps.emplace_back(SwapEquations{pivotRow, row, column, system});
        return true;
    }
    return false;
}

// Every entry is an integer by now, since fractions were cleared first. False when an equation
// turned false.
bool eliminateBelow(Matrix& system, std::size_t pivotRow, std::size_t column,
                    std::vector<Step>& steps) {
    for (std::size_t row = pivotRow + 1; row < system.size(); ++row) {
        if (system[row][column] == 0) continue;
        const mpz_class pivot = system[pivotRow][column].get_num();
        const mpz_class target = system[row][column].get_num();
        const mpz_class common = gcd(pivot, target);
        mpz_class own = pivot / common;
        mpz_class other = -target / common;
        if (own < 0) {
            own = -own;
            other = -other;
        }
        for (std::size_t j = 0; j < system[row].size(); ++j)
            system[row][j].get_num() =
                own * system[row][j].get_num() + other * system[pivotRow][j].get_num();
        steps.emplace_back(CombineEquations{row, pivotRow, column, own, other, system});
        if (stopsAtFalseEquation(system, false, steps)) return false;
        simplify(system, row, steps);
    }
    return true;
}

}  // namespace

bool hasUnknowns(const Row& equation) {
    return std::any_of(equation.begin(), equation.end() - 1,
                       [](const mpq_class& entry) { return entry != 0; });
}

bool isIsolated(const Row& equation, std::size_t column) {
    for (std::size_t j = 0; j + 1 < equation.size(); ++j) {
        if (equation[j] != (j == column ? 1 : 0)) return false;
    }
    return true;
}

Elimination eliminate(Matrix augmented, const NotationMatrix& typed, std::vector<Step>& steps) {
    steps.emplace_back(WriteSystem{augmented});
    if (stopsAtFalseEquation(augmented, true, steps)) return {augmented, true};
    for (std::size_t row = 0; row < augmented.size(); ++row) {
        clearFractions(augmented, row, typed[row], steps);
        simplify(augmented, row, steps);
    }
    std::size_t pivotRow = 0;
    const std::size_t unknowns = augmented.front().size() - 1;
    for (std::size_t column = 0; column < unknowns && pivotRow < augmented.size(); ++column) {
        if (!bringPivot(augmented, pivotRow, column, steps)) continue;
        if (!eliminateBelow(augmented, pivotRow, column, steps)) return {augmented, true};
        ++pivotRow;
    }
    return {augmented, false};
}

}  // namespace solver
