/*
 * Does exact arithmetic on polynomials with rational coefficients, held in a list with the
 * constant first, so that index and power agree. Results built from new coefficients pass through
 * trimmed, which keeps the last entry nonzero and zero itself an empty list; the division loops
 * end because cancelled leading terms are dropped this way. Euclid's algorithm runs on primitive
 * parts, and reduced combines it with division and contents to bring a quotient of polynomials to
 * lowest terms.
 */
#include "solver/polynomial.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace solver {
namespace {

// Drops zeros from the top power only: {3, 0, 2, 0} becomes {3, 0, 2}, and {0} becomes the empty
// list.
Polynomial trimmed(std::vector<mpq_class> coefficients) {
    while (!coefficients.empty() && coefficients.back() == 0) coefficients.pop_back();
    return Polynomial{std::move(coefficients)};
}

}  // namespace

Polynomial Polynomial::constant(const mpq_class& value) {
    return trimmed({value});
}

Polynomial Polynomial::linear(const mpq_class& constant, const mpq_class& slope) {
    return trimmed({constant, slope});
}

mpq_class Polynomial::at(std::size_t power) const {
    return power < coefficients.size() ? coefficients[power] : mpq_class(0);
}

Polynomial operator+(const Polynomial& a, const Polynomial& b) {
    std::vector<mpq_class> sum(std::max(a.coefficients.size(), b.coefficients.size()));
    for (std::size_t power = 0; power < sum.size(); ++power) sum[power] = a.at(power) + b.at(power);
    return trimmed(std::move(sum));
}

Polynomial operator-(const Polynomial& a) {
    return mpq_class(-1) * a;
}

Polynomial operator-(const Polynomial& a, const Polynomial& b) {
    return a + (-b);
}

Polynomial operator*(const Polynomial& a, const Polynomial& b) {
    // Without this exit, two empty lists would make the size below, 0 + 0 − 1, wrap round to a
    // huge number.
    if (a.isZero() || b.isZero()) return {};
    std::vector<mpq_class> product(a.coefficients.size() + b.coefficients.size() - 1);
    for (std::size_t i = 0; i < a.coefficients.size(); ++i) {
        for (std::size_t j = 0; j < b.coefficients.size(); ++j)
            product[i + j] += a.coefficients[i] * b.coefficients[j];
    }
    return trimmed(std::move(product));
}

Polynomial operator*(const mpq_class& factor, const Polynomial& a) {
    std::vector<mpq_class> scaled = a.coefficients;
    for (mpq_class& coefficient : scaled) coefficient *= factor;
    return trimmed(std::move(scaled));
}

mpq_class evaluate(const Polynomial& polynomial, const mpq_class& at) {
    mpq_class value = 0;
    for (auto power = polynomial.coefficients.rbegin(); power != polynomial.coefficients.rend();
         ++power)
        value = value * at + *power;
    return value;
}

PolynomialDivision divide(const Polynomial& dividend, const Polynomial& divisor) {
    if (divisor.isZero()) throw std::domain_error("division by the zero polynomial");
    PolynomialDivision division{{}, dividend};
    // The quotient is zero and the remainder is the dividend; going on could wrap the size below
    // round to a huge number.
    if (dividend.degree() < divisor.degree()) return division;
    std::vector<mpq_class> quotient(
        static_cast<std::size_t>(dividend.degree() - divisor.degree() + 1));
    while (!division.remainder.isZero() && division.remainder.degree() >= divisor.degree()) {
        const auto shift = static_cast<std::size_t>(division.remainder.degree() - divisor.degree());
        const mpq_class ratio = division.remainder.leading() / divisor.leading();
        quotient[shift] = ratio;
        std::vector<mpq_class> term(shift + 1);
        term[shift] = ratio;
        // Cancels the remainder's leading term exactly, so its degree falls at each pass. For x² −
        // 1 by x − 1, ratio 1 at shift 1 leaves x − 1, then ratio 1 at shift 0 leaves zero: the
        // quotient is 1 + x.
        division.remainder = division.remainder - Polynomial{std::move(term)} * divisor;
    }
    division.quotient = trimmed(std::move(quotient));
    return division;
}

Polynomial monic(const Polynomial& polynomial) {
    if (polynomial.isZero()) return polynomial;
    return mpq_class(1 / polynomial.leading()) * polynomial;
}

// On whole coefficients kept without a common factor, Euclid's remainders do not grow as
// rational ones do, whose every step reduces fractions of thousands of digits.
Polynomial gcd(Polynomial a, Polynomial b) {
    a = contentAndPrimitive(a).primitive;
    b = contentAndPrimitive(b).primitive;
    // Constant factors do not matter to a gcd over the rationals, so each remainder may be
    // rescaled; monic settles the factor at the end. If a has the lower degree, the first pass
    // merely swaps the two. With one argument zero, the result is the other made monic.
    while (!b.isZero()) {
        Polynomial remainder = contentAndPrimitive(pseudoRemainder(a, b)).primitive;
        a = std::move(b);
        b = std::move(remainder);
    }
    return monic(a);
}

Polynomial pseudoRemainder(const Polynomial& dividend, const Polynomial& divisor) {
    if (divisor.isZero()) throw std::domain_error("division by the zero polynomial");
    Polynomial remainder = dividend;
    while (!remainder.isZero() && remainder.degree() >= divisor.degree()) {
        std::vector<mpq_class> shifted(
            static_cast<std::size_t>(remainder.degree() - divisor.degree() + 1));
        shifted.back() = remainder.leading();
        // Multiplying by the divisor's leading coefficient, instead of dividing by it, keeps whole
        // coefficients whole. For x² by 2x + 1: 2x² − x(2x + 1) = −x, then −2x + (2x + 1) = 1,
        // four times the true remainder 1/4.
        remainder = divisor.leading() * remainder - Polynomial{std::move(shifted)} * divisor;
    }
    return remainder;
}

Polynomial derivative(const Polynomial& polynomial) {
    std::vector<mpq_class> derived;
    for (std::size_t power = 1; power < polynomial.coefficients.size(); ++power)
        derived.push_back(polynomial.coefficients[power] * static_cast<unsigned long>(power));
    return trimmed(std::move(derived));
}

ContentAndPrimitive contentAndPrimitive(const Polynomial& polynomial) {
    if (polynomial.isZero()) return {0, {}};
    mpz_class denominators = 1;
    for (const mpq_class& coefficient : polynomial.coefficients)
        denominators = lcm(denominators, coefficient.get_den());
    mpz_class numerators = 0;
    for (const mpq_class& coefficient : polynomial.coefficients)
        numerators = gcd(numerators, coefficient.get_num());
    mpq_class content(numerators, denominators);
    content.canonicalize();
    // The sign goes into the content, so the primitive part has a positive leading coefficient:
    // 3/4 − x/2 has content −1/4 and primitive part 2x − 3.
    if (polynomial.leading() < 0) content = -content;
    return {content, mpq_class(1 / content) * polynomial};
}

RationalFunction reduced(const Polynomial& numerator, const Polynomial& denominator) {
    if (denominator.isZero()) throw std::domain_error("a quotient by the zero polynomial");
    const Polynomial common = gcd(numerator, denominator);
    const ContentAndPrimitive below = contentAndPrimitive(divide(denominator, common).quotient);
    // Dividing by the denominator's content here keeps the quotient's value, since only the
    // primitive part stays below. x/2 over 2x − 2 gives x/4 over x − 1, and the scale 4 then makes
    // it x over 4x − 4. A zero numerator ends as 0 over 1.
    const Polynomial above = mpq_class(1 / below.content) * divide(numerator, common).quotient;
    // Whole numbers above too: both times the denominators above, less what divides both.
    mpz_class denominators = 1;
    for (const mpq_class& coefficient : above.coefficients)
        denominators = lcm(denominators, coefficient.get_den());
    mpz_class numerators = 0;
    for (const mpq_class& coefficient : above.coefficients)
        numerators = gcd(numerators,
                         mpz_class(coefficient.get_num() * denominators / coefficient.get_den()));
    const mpq_class scale(denominators, gcd(numerators, denominators));
    return {scale * above, scale * below.primitive};
}

}  // namespace solver
