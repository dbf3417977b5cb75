#include "polynomial_roots.h"

#include <algorithm>
#include <array>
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

// The whole y = a·r for the rational roots r of P, of leading coefficient a, are the whole roots
// of the monic Q(y) = a^(n−1)·P(y/a). Modulo a prime where every root of Q is simple, each lifts
// by Newton's method (Hensel) to one residue modulo a power of the prime; once that power is
// more than twice the bound on the roots, a whole root is its residue nearest to zero, and each
// residue is tried exactly. Quick however long the coefficients are, unlike halving intervals.
struct MonicRoots {
    std::vector<mpz_class> coefficients;  // of Q, the constant first, the leading 1 last

    mpz_class at(const mpz_class& y, const mpz_class& modulus) const {
        mpz_class value = 0;
        for (auto power = coefficients.rbegin(); power != coefficients.rend(); ++power) {
            value = value * y + *power;
            if (modulus != 0) value %= modulus;
        }
        return value;
    }
    mpz_class slopeAt(const mpz_class& y, const mpz_class& modulus) const {
        mpz_class value = 0;
        for (std::size_t power = coefficients.size() - 1; power >= 1; --power) {
            value = (value * y + coefficients[power] * static_cast<unsigned long>(power)) % modulus;
        }
        return value;
    }
};

MonicRoots monicOf(const Polynomial& integral) {
    const mpz_class leading = integral.leading().get_num();
    const std::size_t degree = integral.coefficients.size() - 1;
    MonicRoots monic;
    mpz_class scale = 1;  // a^(n−1−i), from the top down
    monic.coefficients.resize(degree + 1);
    for (std::size_t power = degree; power-- > 0;) {
        monic.coefficients[power] = integral.coefficients[power].get_num() * scale;
        scale *= leading;
    }
    monic.coefficients[degree] = 1;
    return monic;
}

constexpr auto LiftingPrimes = std::to_array<unsigned long>(
    {3,   5,   7,   11,  13,  17,  19,  23,  29,  31,  37,  41,  43,  47,  53,  59,  61,
     67,  71,  73,  79,  83,  89,  97,  101, 103, 107, 109, 113, 127, 131, 137, 139, 149,
     151, 157, 163, 167, 173, 179, 181, 191, 193, 197, 199, 211, 223, 227, 229, 233});

// The roots of Q modulo `prime`, none where one of them is not simple there.
std::optional<std::vector<mpz_class>> simpleRootsModulo(const MonicRoots& monic,
                                                        unsigned long prime) {
    const mpz_class modulus(prime);
    std::vector<mpz_class> roots;
    for (unsigned long x = 0; x < prime; ++x) {
        const mpz_class residue(x);
        if (monic.at(residue, modulus) != 0) continue;
        if (monic.slopeAt(residue, modulus) == 0) return std::nullopt;
        roots.push_back(residue);
    }
    return roots;
}

std::optional<std::vector<mpq_class>> rootsByLifting(const Polynomial& integral) {
    const MonicRoots monic = monicOf(integral);
    mpz_class bound = 0;  // every root of the monic Q is below it in size (Cauchy)
    for (const mpz_class& coefficient : monic.coefficients)
        bound = std::max(bound, mpz_class(abs(coefficient)));
    bound += 1;
    for (const unsigned long prime : LiftingPrimes) {
        const std::optional<std::vector<mpz_class>> residues = simpleRootsModulo(monic, prime);
        if (!residues) continue;
        std::vector<mpq_class> roots;
        for (mpz_class root : *residues) {
            mpz_class modulus(prime);
            while (modulus <= 2 * bound) {
                modulus *= modulus;
                mpz_class inverse;
                mpz_invert(inverse.get_mpz_t(), mpz_class(monic.slopeAt(root, modulus)).get_mpz_t(),
                           modulus.get_mpz_t());
                root = (root - monic.at(root, modulus) * inverse) % modulus;
                if (root < 0) root += modulus;
            }
            if (2 * root > modulus) root -= modulus;
            if (monic.at(root, 0) == 0) {
                mpq_class value(root, integral.leading().get_num());
                value.canonicalize();
                roots.push_back(std::move(value));
            }
        }
        return roots;
    }
    return std::nullopt;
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
    left = contentAndPrimitive(left).primitive;
    if (std::optional<std::vector<mpq_class>> lifted = rootsByLifting(left)) {
        std::sort(lifted->begin(), lifted->end());
        return std::move(*lifted);
    }
    // Only where the prime factors of the discriminant include every prime tried.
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
