/*
 * Solves a square system of two or three equations by determinants, expanded as signed products
 * read from fixed index tables. The coefficients are first split from the constants, and their
 * determinant becomes the first step. If it is zero, the rule stops with a CramerNotApplicable
 * step; otherwise each column in turn gives way to the constants, the resulting determinants are
 * recorded, and the quotients close the list. The arithmetic is on exact rationals, so the test
 * for zero needs no tolerance.
 */
#include "companions/linear/cramer.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>

namespace linear {
namespace {

// One term of a determinant: row i contributes its entry in column columns[i].
struct SignedProduct {
    bool negative;
    std::array<std::size_t, 3> columns;
};

// The third index is padding that loops bounded by the matrix size do not reach. For rows (1, 2)
// and (3, 4) the products are 1·4 and -(2·3), which sum to -2.
constexpr std::array<SignedProduct, 2> TwoByTwo{{
    {false, {0, 1, 0}},
    {true, {1, 0, 0}},
}};

// Sarrus: the three diagonals down to the right, then the three down to the left.
constexpr std::array<SignedProduct, 6> ThreeByThree{{
    {false, {0, 1, 2}},
    {false, {1, 2, 0}},
    {false, {2, 0, 1}},
    {true, {2, 1, 0}},
    {true, {0, 2, 1}},
    {true, {1, 0, 2}},
}};

std::span<const SignedProduct> productsOf(const Matrix& square) {
    // Any size other than 2 gets the 3x3 table, so the matrix must have two or three rows.
    if (square.size() == 2) return TwoByTwo;
    return ThreeByThree;
}

mpq_class productValue(const Matrix& square, const SignedProduct& product) {
    mpq_class value = 1;
    for (std::size_t row = 0; row < square.size(); ++row)
        value *= square[row][product.columns[row]];
    // Negation yields a GMP expression object, so the conversion gives both branches the same
    // type.
    return product.negative ? mpq_class(-value) : value;
}

Determinant determinantStep(std::optional<std::size_t> column, const Matrix& square) {
    Determinant step{column, square, {}, determinant(square)};
    for (const SignedProduct& product : productsOf(square)) {
        DeterminantTerm term{product.negative, {}, productValue(square, product)};
        for (std::size_t row = 0; row < square.size(); ++row)
            term.factors.push_back(square[row][product.columns[row]]);
        step.terms.push_back(std::move(term));
    }
    return step;
}

Matrix coefficients(const Matrix& augmented) {
    Matrix square;
    for (const Row& equation : augmented) square.emplace_back(equation.begin(), equation.end() - 1);
    return square;
}

Matrix withConstants(const Matrix& augmented, std::size_t column) {
    Matrix square = coefficients(augmented);
    for (std::size_t row = 0; row < square.size(); ++row)
        square[row][column] = augmented[row].back();
    return square;
}

}  // namespace

mpq_class determinant(const Matrix& square) {
    mpq_class sum = 0;
    for (const SignedProduct& product : productsOf(square)) sum += productValue(square, product);
    return sum;
}

CramerRule cramerRule(const Matrix& augmented) {
    const Matrix square = coefficients(augmented);
    CramerRule rule{determinant(square), {}};
    rule.steps.emplace_back(determinantStep(std::nullopt, square));
    if (rule.determinant == 0) {
        rule.steps.emplace_back(CramerNotApplicable{});
        return rule;
    }
    CramerQuotients quotients{rule.determinant, {}, {}};
    for (std::size_t column = 0; column < square.size(); ++column) {
        Determinant replaced = determinantStep(column, withConstants(augmented, column));
        // The value is read twice before the move below, which may leave `replaced` empty.
        quotients.numerators.push_back(replaced.value);
        quotients.values.push_back(replaced.value / rule.determinant);
        rule.steps.emplace_back(std::move(replaced));
    }
    rule.steps.emplace_back(std::move(quotients));
    return rule;
}

}  // namespace linear
