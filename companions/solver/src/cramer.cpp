#include "cramer.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

#include "signed_products.h"
#include "square_of.h"

namespace solver {
namespace {

mpq_class productValue(const Matrix& square, const SignedProduct& product) {
    mpq_class value = 1;
    for (std::size_t row = 0; row < square.size(); ++row)
        value *= square[row][product.columns[row]];
    return product.negative ? mpq_class(-value) : value;
}

// The row times the least common multiple of its denominators, which is kept in `common`.
std::vector<mpz_class> clearedRow(const Row& row, mpz_class& common) {
    common = 1;
    for (const mpq_class& entry : row) common = lcm(common, entry.get_den());
    std::vector<mpz_class> cleared(row.size());
    for (std::size_t j = 0; j < row.size(); ++j) {
        mpz_divexact(cleared[j].get_mpz_t(), common.get_mpz_t(), row[j].get_den_mpz_t());
        cleared[j] *= row[j].get_num();
    }
    return cleared;
}

Determinant determinantStep(std::optional<std::size_t> column, const Matrix& square) {
    Determinant step{column, square, {}, determinant(square)};
    for (const SignedProduct& product : productsOf(square.size())) {
        DeterminantTerm term{product.negative, {}, {}, productValue(square, product)};
        for (std::size_t row = 0; row < square.size(); ++row) {
            term.factors.push_back(square[row][product.columns[row]]);
            term.columns.push_back(product.columns[row]);
        }
        step.terms.push_back(std::move(term));
    }
    return step;
}

// The least k for which value·10^k is whole, where there is one: none for a denominator with a
// prime factor other than 2 and 5. Both counted at once, not a digit at a time, which for a
// quotient of decimals of thousands of places took most of the solving.
std::optional<unsigned long> exactDecimalPlaces(const mpq_class& value) {
    mpz_class rest;
    const auto fives =
        mpz_remove(rest.get_mpz_t(), value.get_den_mpz_t(), mpz_class(5).get_mpz_t());
    const auto twos = mpz_scan1(rest.get_mpz_t(), 0);
    mpz_tdiv_q_2exp(rest.get_mpz_t(), rest.get_mpz_t(), twos);
    if (rest != 1) return std::nullopt;
    return std::max(static_cast<unsigned long>(twos), static_cast<unsigned long>(fives));
}

// 10^k for the most decimals of the two, or 1 where one has no exact decimal.
mpz_class powerOfTenClearing(const mpq_class& numerator, const mpq_class& denominator) {
    const std::optional<unsigned long> across = exactDecimalPlaces(numerator);
    const std::optional<unsigned long> down = exactDecimalPlaces(denominator);
    if (!across || !down) return 1;
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, std::max(*across, *down));
    return power;
}

}  // namespace

// Expanded on integers, each row cleared of its fractions, so that only the sum is reduced:
// adding the rational terms one by one would reduce every partial sum. The sum is reduced by one
// row's multiplier at a time, as a few small common divisors cost less than one large one.
mpq_class determinant(const Matrix& square) {
    std::vector<mpz_class> multipliers(square.size());
    std::vector<std::vector<mpz_class>> cleared;
    for (std::size_t row = 0; row < square.size(); ++row)
        cleared.push_back(clearedRow(square[row], multipliers[row]));
    mpq_class value = 0;
    mpz_class& numerator = value.get_num();
    for (const SignedProduct& product : productsOf(square.size())) {
        mpz_class term = 1;
        for (std::size_t row = 0; row < square.size(); ++row)
            term *= cleared[row][product.columns[row]];
        if (product.negative)
            numerator -= term;
        else
            numerator += term;
    }
    if (numerator == 0) return value;
    mpz_class& denominator = value.get_den();
    for (const mpz_class& multiplier : multipliers) {
        const mpz_class common = gcd(numerator, multiplier);
        mpz_divexact(numerator.get_mpz_t(), numerator.get_mpz_t(), common.get_mpz_t());
        mpz_class rest;
        mpz_divexact(rest.get_mpz_t(), multiplier.get_mpz_t(), common.get_mpz_t());
        denominator *= rest;
    }
    return value;
}

CramerRule cramerRule(const Matrix& augmented) {
    Determinant coefficientsStep = determinantStep(std::nullopt, coefficientsOf(augmented));
    CramerRule rule{coefficientsStep.value, {}};
    rule.steps.emplace_back(std::move(coefficientsStep));
    if (rule.determinant == 0) {
        rule.steps.emplace_back(CramerNotApplicable{});
        return rule;
    }
    CramerQuotients quotients{rule.determinant, {}, {}, {}};
    for (std::size_t column = 0; column < augmented.size(); ++column) {
        Determinant replaced = determinantStep(column, withConstantsIn(augmented, column));
        quotients.numerators.push_back(replaced.value);
        quotients.values.push_back(replaced.value / rule.determinant);
        quotients.powersOfTen.push_back(powerOfTenClearing(replaced.value, rule.determinant));
        rule.steps.emplace_back(std::move(replaced));
    }
    rule.steps.emplace_back(std::move(quotients));
    return rule;
}

}  // namespace solver
