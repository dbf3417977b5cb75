/*
 * Expands determinants of polynomial matrices as the signed sum of the products listed by
 * productsOf, which limits the order to 1, 2 or 3. termOf turns one signed choice of columns into
 * a term; polynomialDeterminant keeps the terms beside their sum, while minorsOfOrder picks rows
 * and columns through choices and keeps only the values.
 */
#include "polynomial_determinant.h"

#include <utility>

#include "signed_products.h"

namespace solver {
namespace {

PolynomialTerm termOf(const PolynomialMatrix& square, const SignedProduct& product) {
    PolynomialTerm term{product.negative, {}, {}, Polynomial::constant(1)};
    for (std::size_t row = 0; row < square.size(); ++row) {
        term.factors.push_back(square[row][product.columns[row]]);
        term.columns.push_back(product.columns[row]);
        term.value = term.value * term.factors.back();
    }
    // The sign goes into the value alone; the factors stay as they stand in the matrix.
    if (term.negative) term.value = -term.value;
    return term;
}

Polynomial determinantValue(const PolynomialMatrix& square) {
    Polynomial value;
    for (const SignedProduct& product : productsOf(square.size()))
        value = value + termOf(square, product).value;
    return value;
}

// Every choice of `count` of 0 .. size − 1, increasing, each passed to `use`.
template <typename Use>
void choices(std::size_t size, std::size_t count, std::vector<std::size_t>& chosen, Use&& use) {
    if (chosen.size() == count) {
        use(chosen);
        return;
    }
    // Starting past the last choice keeps the indices increasing and free of repeats: 2 of 3 gives
    // {0, 1}, {0, 2}, {1, 2}. A count above size never reaches `use`.
    const std::size_t from = chosen.empty() ? 0 : chosen.back() + 1;
    for (std::size_t next = from; next < size; ++next) {
        chosen.push_back(next);
        choices(size, count, chosen, use);
        chosen.pop_back();
    }
}

}  // namespace

PolynomialDeterminant polynomialDeterminant(std::optional<std::size_t> column,
                                            const PolynomialMatrix& square) {
    PolynomialDeterminant determinant{column, square, {}, {}};
    for (const SignedProduct& product : productsOf(square.size())) {
        determinant.terms.push_back(termOf(square, product));
        determinant.value = determinant.value + determinant.terms.back().value;
    }
    return determinant;
}

std::vector<Polynomial> minorsOfOrder(const PolynomialMatrix& matrix, std::size_t order) {
    std::vector<Polynomial> minors;
    std::vector<std::size_t> rows;
    // The column choices are run through afresh for each choice of rows, so a 2 by 3 matrix has
    // three minors of order 2; an order above either dimension gives an empty list.
    choices(matrix.size(), order, rows, [&](const std::vector<std::size_t>& chosenRows) {
        std::vector<std::size_t> columns;
        choices(matrix.front().size(), order, columns,
                [&](const std::vector<std::size_t>& chosenColumns) {
                    PolynomialMatrix minor;
                    for (const std::size_t row : chosenRows) {
                        minor.emplace_back();
                        for (const std::size_t column : chosenColumns)
                            minor.back().push_back(matrix[row][column]);
                    }
                    minors.push_back(determinantValue(minor));
                });
    });
    return minors;
}

}  // namespace solver
