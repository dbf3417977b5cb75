/*
 * Adds a list of rationals over one common denominator, keeping the intermediate numbers along
 * with the result.
 */
#include "fraction_sum.h"

#include <utility>

namespace solver {

// 1/6 + 3/10 gives denominator 30, numerators 5 and 9, and 14/30 reduced to 7/15; an empty list
// gives 0.
FractionSum sumOf(std::vector<mpq_class> terms) {
    FractionSum sum{std::move(terms), 1, {}, 0, 0};
    for (const mpq_class& term : sum.terms) sum.denominator = lcm(sum.denominator, term.get_den());
    for (const mpq_class& term : sum.terms) {
        mpz_class numerator;
        mpz_divexact(numerator.get_mpz_t(), sum.denominator.get_mpz_t(), term.get_den_mpz_t());
        numerator *= term.get_num();
        sum.numerator += numerator;
        sum.numerators.push_back(std::move(numerator));
    }
    // The constructor does not reduce, and GMP expects canonical operands.
    sum.value = mpq_class(sum.numerator, sum.denominator);
    sum.value.canonicalize();
    return sum;
}

}  // namespace solver
