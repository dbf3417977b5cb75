// Polynomials in one letter with exact rational coefficients, for a system whose coefficients
// depend on a parameter: the arithmetic a discussion of the system needs, and nothing worded.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <vector>

namespace solver {

struct Polynomial {
    // The coefficient of each power, the constant first; no zero after the last that is not
    // zero, so the zero polynomial has none.
    std::vector<mpq_class> coefficients;

    static Polynomial constant(const mpq_class& value);
    // constant + slope·letter
    static Polynomial linear(const mpq_class& constant, const mpq_class& slope);

    bool isZero() const { return coefficients.empty(); }
    // −1 for the zero polynomial.
    int degree() const { return static_cast<int>(coefficients.size()) - 1; }
    // The coefficient of letter^power, 0 past the degree.
    mpq_class at(std::size_t power) const;
    const mpq_class& leading() const { return coefficients.back(); }

    bool operator==(const Polynomial&) const = default;
};

Polynomial operator+(const Polynomial& a, const Polynomial& b);
Polynomial operator-(const Polynomial& a, const Polynomial& b);
Polynomial operator-(const Polynomial& a);
Polynomial operator*(const Polynomial& a, const Polynomial& b);
Polynomial operator*(const mpq_class& factor, const Polynomial& a);

mpq_class evaluate(const Polynomial& polynomial, const mpq_class& at);

struct PolynomialDivision {
    Polynomial quotient;
    Polynomial remainder;
};
// Throws std::domain_error when `divisor` is zero.
PolynomialDivision divide(const Polynomial& dividend, const Polynomial& divisor);

// Divided by its leading coefficient; zero stays zero.
Polynomial monic(const Polynomial& polynomial);
// A multiple of the remainder of `dividend` by `divisor` by a power of the divisor's leading
// coefficient, whole where both are: the remainder's zeros without its fractions. Throws
// std::domain_error when `divisor` is zero.
Polynomial pseudoRemainder(const Polynomial& dividend, const Polynomial& divisor);
// The greatest common divisor, monic; zero when both are zero.
Polynomial gcd(Polynomial a, Polynomial b);
Polynomial derivative(const Polynomial& polynomial);

// The polynomial written as content · primitive, where primitive has integer coefficients with
// no common factor and a positive leading one; zero has content 0 and primitive zero.
struct ContentAndPrimitive {
    mpq_class content;
    Polynomial primitive;
};
ContentAndPrimitive contentAndPrimitive(const Polynomial& polynomial);

// A quotient of polynomials in lowest terms, as a board writes it: numerator and denominator
// have no common factor, both have integer coefficients with no integer dividing all of them,
// and the denominator's leading coefficient is positive.
struct RationalFunction {
    Polynomial numerator;
    Polynomial denominator;
};
// Throws std::domain_error when `denominator` is zero.
RationalFunction reduced(const Polynomial& numerator, const Polynomial& denominator);

}  // namespace solver
