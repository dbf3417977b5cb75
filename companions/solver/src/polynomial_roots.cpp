#include "polynomial_roots.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace solver {
namespace {

std::vector<Polynomial> sturmSequence(const Polynomial& squarefree) {
    std::vector<Polynomial> sequence{squarefree, derivative(squarefree)};
    while (sequence.back().degree() > 0) {
        const Polynomial& last = sequence.back();
        sequence.push_back(-divide(sequence[sequence.size() - 2], last).remainder);
    }
    return sequence;
}

// The changes of sign along the sequence at `at`, zeros left out.
std::size_t signChanges(const std::vector<Polynomial>& sequence, const mpq_class& at) {
    std::size_t changes = 0;
    int previous = 0;
    for (const Polynomial& polynomial : sequence) {
        const int current = sgn(evaluate(polynomial, at));
        if (current == 0) continue;
        if (previous != 0 && current != previous) ++changes;
        previous = current;
    }
    return changes;
}

// Every root lies strictly within ±bound (Cauchy's bound, plus one).
mpq_class rootBound(const Polynomial& polynomial) {
    mpq_class largest = 0;
    for (const mpq_class& coefficient : polynomial.coefficients)
        largest = std::max(largest, mpq_class(abs(coefficient / polynomial.leading())));
    return largest + 2;
}

struct RootSearch {
    std::vector<Polynomial> sturm;
    mpz_class leading;  // of the squarefree part, with integer coefficients
    std::optional<mpq_class> found;

    // Looks in (low, high], neither a root, where `count` roots lie; stops at the first rational
    // one found.
    void search(const mpq_class& low, const mpq_class& high, std::size_t count) {
        if (count == 0 || found) return;
        if (count == 1 && (high - low) * leading < 1) {
            mpz_class whole;
            const mpq_class scaled = high * leading;
            mpz_fdiv_q(whole.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
            mpq_class candidate(whole, leading);
            candidate.canonicalize();
            if (candidate > low && evaluate(sturm.front(), candidate) == 0) found = candidate;
            return;
        }
        const mpq_class middle = (low + high) / 2;
        if (evaluate(sturm.front(), middle) == 0) {
            found = middle;
            return;
        }
        const std::size_t atMiddle = signChanges(sturm, middle);
        search(low, middle, signChanges(sturm, low) - atMiddle);
        search(middle, high, atMiddle - signChanges(sturm, high));
    }
};

// One rational root, if the squarefree polynomial with integer coefficients has any.
std::optional<mpq_class> someRationalRoot(const Polynomial& squarefree) {
    RootSearch search{sturmSequence(squarefree), squarefree.leading().get_num(), std::nullopt};
    const mpq_class bound = rootBound(squarefree);
    search.search(-bound, bound,
                  signChanges(search.sturm, -bound) - signChanges(search.sturm, bound));
    return search.found;
}

// The largest square found dividing `value` > 0, by the primes up to a limit: value = f²·rest.
std::pair<mpz_class, mpz_class> squarePart(mpz_class value) {
    constexpr unsigned long TrialLimit = 10000;
    mpz_class factor = 1;
    for (unsigned long prime = 2; prime <= TrialLimit && prime * prime <= value; ++prime) {
        const mpz_class square = prime * prime;
        while (mpz_divisible_p(value.get_mpz_t(), square.get_mpz_t()) != 0) {
            value /= square;
            factor *= prime;
        }
    }
    if (mpz_perfect_square_p(value.get_mpz_t()) != 0) {
        factor *= sqrt(value);
        value = 1;
    }
    return {factor, value};
}

}  // namespace

std::vector<mpq_class> rationalRoots(const Polynomial& polynomial) {
    std::vector<mpq_class> roots;
    if (polynomial.degree() < 1) return roots;
    Polynomial left = divide(polynomial, gcd(polynomial, derivative(polynomial))).quotient;
    while (left.degree() >= 1) {
        left = contentAndPrimitive(left).primitive;
        const std::optional<mpq_class> root = someRationalRoot(left);
        if (!root) break;
        roots.push_back(*root);
        left = divide(left, Polynomial::linear(-*root, 1)).quotient;
    }
    std::sort(roots.begin(), roots.end());
    return roots;
}

DeterminantFactors factorOverRationals(const Polynomial& polynomial) {
    DeterminantFactors factors;
    Polynomial rest = polynomial;
    for (const mpq_class& root : rationalRoots(polynomial)) {
        const Polynomial linear =
            Polynomial::linear(mpq_class(-root.get_num()), mpq_class(root.get_den()));
        RationalRoot counted{root, 0};
        for (PolynomialDivision division = divide(rest, linear); division.remainder.isZero();
             division = divide(rest, linear)) {
            rest = std::move(division.quotient);
            ++counted.multiplicity;
        }
        factors.roots.push_back(std::move(counted));
    }
    ContentAndPrimitive split = contentAndPrimitive(rest);
    factors.content = std::move(split.content);
    factors.rest = std::move(split.primitive);
    if (factors.rest.degree() == 2) factors.restRoots = quadraticRoots(factors.rest);
    return factors;
}

std::optional<QuadraticRoots> quadraticRoots(const Polynomial& quadratic) {
    const mpq_class& a = quadratic.leading();
    const mpq_class b = quadratic.at(1);
    const mpq_class discriminant = b * b - 4 * a * quadratic.at(0);
    if (discriminant < 0) return std::nullopt;
    // √(n/d) = √(n·d)/d
    const mpz_class whole = discriminant.get_num() * discriminant.get_den();
    auto [factor, radicand] = squarePart(whole);
    QuadraticRoots roots{-b / (2 * a), 0, std::move(radicand)};
    roots.scale = mpq_class(factor) / (2 * a * discriminant.get_den());
    return roots;
}

}  // namespace solver
