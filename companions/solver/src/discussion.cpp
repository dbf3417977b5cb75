/*
 * Works out how the solutions of a linear system depend on a letter in its entries. discussSystem
 * checks the shape, computes the determinant D as a polynomial and takes one of two paths: ranks
 * of minors when D is the zero polynomial, quotients of determinants by D otherwise. Both paths
 * fill the same Discussion and end with the exceptional values. A rational one is substituted and
 * the numeric system solved; irrational ones are treated together, by eliminating modulo the
 * factor whose roots they are.
 */
#include "solver/discussion.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "function_elimination.h"
#include "polynomial_determinant.h"
#include "polynomial_roots.h"
#include "residue_elimination.h"
#include "solver/solve.h"
#include "square_of.h"

namespace solver {
namespace {

void requireShape(const ParametricSystem& system) {
    const std::size_t n = system.entries.size();
    if (n != 2 && n != 3) throw std::invalid_argument("a system has two or three equations");
    // Checked before the loop, which indexes `notation` by the rows of `entries`.
    if (system.notation.size() != n) throw std::invalid_argument("each entry has a notation");
    for (std::size_t row = 0; row < n; ++row) {
        if (system.entries[row].size() != n + 1 || system.notation[row].size() != n + 1)
            throw std::invalid_argument(
                "each equation has one coefficient per unknown and a constant");
        for (const Polynomial& entry : system.entries[row]) {
            if (entry.degree() > 1)
                throw std::invalid_argument("each entry is of degree one in the letter");
        }
    }
}

// A value a power of ten makes whole: its denominator has no prime but 2 and 5.
bool hasExactDecimal(const mpq_class& value) {
    // 3/40 has denominator 40, which loses 2 three times and 5 once and ends at 1, so it is exact;
    // 1/6 is left with 3 and is not.
    mpz_class denominator = value.get_den();
    for (const unsigned long prime : {2UL, 5UL}) {
        while (mpz_divisible_ui_p(denominator.get_mpz_t(), prime) != 0) denominator /= prime;
    }
    return denominator == 1;
}

RootCase rootCase(const ParametricSystem& system, const mpq_class& value) {
    // The typed system is solved before it is moved into the result, which keeps both.
    TypedSystem typed = substituted(system, value);
    Solution solution = solveSystem(typed);
    return {value, std::move(typed), std::move(solution)};
}

ConjugateCase conjugateCase(const ParametricSystem& system, const Polynomial& factor) {
    ResidueElimination elimination = eliminateModulo(system.entries, factor);
    std::optional<QuadraticRoots> roots;
    // Explicit roots are given for a quadratic factor; for another degree `roots` stays empty and
    // the case rests on the elimination alone.
    if (factor.degree() == 2) roots = quadraticRoots(factor);
    return {factor, std::move(roots), std::move(elimination.echelon), elimination.kind,
            std::move(elimination.general)};
}

// A factor with no rational root has real roots unless it is a quadratic whose discriminant is
// negative.
bool hasRealRoots(const Polynomial& factor) {
    // An odd degree always has a real root, so a cubic needs no computation; for a quadratic the
    // test is whether quadraticRoots returns a value.
    return factor.degree() % 2 == 1 || (factor.degree() == 2 && quadraticRoots(factor));
}

// The largest order of a minor that is not the zero polynomial.
std::size_t rankOf(const PolynomialMatrix& matrix) {
    // Stays 0 for a matrix of zero polynomials. The rows (a, 1) and (2a, 2) have entries that are
    // not zero, but their minor of order 2 is 2a − 2a = 0, so the rank is 1.
    std::size_t rank = 0;
    for (std::size_t order = 1; order <= std::min(matrix.size(), matrix.front().size()); ++order) {
        const std::vector<Polynomial> minors = minorsOfOrder(matrix, order);
        if (std::any_of(minors.begin(), minors.end(),
                        [](const Polynomial& minor) { return !minor.isZero(); }))
            rank = order;
    }
    return rank;
}

// Where every minor of order `rank` vanishes, and the rank falls.
Polynomial whereRankFalls(const PolynomialMatrix& matrix, std::size_t rank) {
    // A rank of 0 cannot fall, and the constant 1 has no root to contribute.
    if (rank == 0) return Polynomial::constant(1);
    // Starts as the zero polynomial, which leaves the first minor unchanged under gcd. The common
    // roots of the minors are the roots of their gcd: for a − 1 and a² − 1 that is 1, since at −1
    // the first minor is still −2.
    Polynomial common;
    for (const Polynomial& minor : minorsOfOrder(matrix, rank)) common = gcd(common, minor);
    return common;
}

// D zero for every value: the kind by the ranks, and the values where a rank falls or, with
// infinitely many solutions, where the general solution divides by zero.
void discussSingular(Discussion& discussion) {
    const PolynomialMatrix& augmented = discussion.system.entries;
    const PolynomialMatrix coefficients = coefficientsOf(augmented);
    const std::size_t coefficientRank = rankOf(coefficients);
    const std::size_t augmentedRank = rankOf(augmented);
    // The augmented matrix contains the coefficients, so its rank is never the smaller. Equal
    // ranks mean infinitely many solutions and not a single one, because D = 0 keeps the
    // coefficient rank below the number of unknowns.
    discussion.generic =
        augmentedRank > coefficientRank ? SolutionKind::None : SolutionKind::Infinite;
    std::vector<Polynomial> special{whereRankFalls(coefficients, coefficientRank),
                                    whereRankFalls(augmented, augmentedRank)};
    // Equal ranks below n are the precondition of eliminateOverFunctions, so it is called in this
    // branch alone. Its denominators join the special polynomials because the general solution
    // cannot be evaluated at their roots, even where no rank falls.
    if (discussion.generic == SolutionKind::Infinite) {
        FunctionElimination elimination = eliminateOverFunctions(augmented);
        discussion.genericEchelon = std::move(elimination.echelon);
        discussion.general = std::move(elimination.general);
        special.insert(special.end(), elimination.denominators.begin(),
                       elimination.denominators.end());
    }
    // The same value can come from several special polynomials, so roots and remaining factors are
    // gathered first and each is discussed once.
    std::vector<Polynomial> rests;
    std::vector<mpq_class> roots;
    for (const Polynomial& falls : special) {
        const DeterminantFactors factors = factorOverRationals(falls);
        for (const RationalRoot& root : factors.roots) roots.push_back(root.value);
        if (factors.rest.degree() >= 2 &&
            std::find(rests.begin(), rests.end(), factors.rest) == rests.end())
            rests.push_back(factors.rest);
    }
    // std::unique drops equal neighbours only, so the sort has to come first; it also puts the
    // cases in increasing order.
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    for (const mpq_class& root : roots)
        discussion.rootCases.push_back(rootCase(discussion.system, root));
    // A factor without real roots gives no case, as no real value of the letter makes it vanish.
    for (const Polynomial& rest : rests) {
        if (hasRealRoots(rest))
            discussion.conjugateCases.push_back(conjugateCase(discussion.system, rest));
    }
}

void discussRegular(Discussion& discussion) {
    const PolynomialMatrix& augmented = discussion.system.entries;
    const Polynomial& determinant = discussion.determinant.value;
    discussion.factors = factorOverRationals(determinant);
    for (std::size_t column = 0; column < augmented.size(); ++column) {
        // Cramer's rule with polynomials: the determinant with this column replaced by the
        // constants, over D. The quotient holds wherever D does not vanish.
        discussion.unknownDeterminants.push_back(
            polynomialDeterminant(column, withConstantsIn(augmented, column)));
        discussion.values.push_back(
            reduced(discussion.unknownDeterminants.back().value, determinant));
    }
    // At a root of D the quotients above say nothing, so the system is solved afresh there. With D
    // = (a − 1)(a² − 2), the value 1 is substituted, while a² − 2 has no rational root and goes to
    // the conjugate case.
    for (const RationalRoot& root : discussion.factors.roots)
        discussion.rootCases.push_back(rootCase(discussion.system, root.value));
    const Polynomial& rest = discussion.factors.rest;
    if (rest.degree() >= 2 && hasRealRoots(rest))
        discussion.conjugateCases.push_back(conjugateCase(discussion.system, rest));
}

}  // namespace

Discussion discussSystem(const ParametricSystem& system) {
    requireShape(system);
    Discussion discussion;
    // Set before the branch, since both helpers read the entries from `discussion` and keep
    // references into it while they fill the other fields.
    discussion.system = system;
    discussion.determinant = polynomialDeterminant(std::nullopt, coefficientsOf(system.entries));
    if (discussion.determinant.value.isZero())
        discussSingular(discussion);
    else
        discussRegular(discussion);
    return discussion;
}

TypedSystem substituted(const ParametricSystem& system, const mpq_class& value) {
    TypedSystem typed;
    for (std::size_t row = 0; row < system.entries.size(); ++row) {
        typed.values.emplace_back();
        typed.notation.emplace_back();
        for (std::size_t column = 0; column < system.entries[row].size(); ++column) {
            const Polynomial& entry = system.entries[row][column];
            const Notation notation = system.notation[row][column];
            mpq_class at = evaluate(entry, value);
            // An entry may be marked decimal only if its value has an exact decimal:
            // clearFractions counts decimal places on that assumption, and its exact division
            // would fail on 1/3. So 0.5a at a = 3 gives 1.5 and stays a decimal, but at a = 1/3 it
            // gives 1/6 and becomes a fraction. An entry without the letter keeps the notation it
            // was typed in.
            const bool decimal = notation == Notation::Decimal && hasExactDecimal(at);
            typed.notation.back().push_back(entry.degree() < 1 ? notation
                                            : decimal          ? Notation::Decimal
                                                               : Notation::Fraction);
            typed.values.back().push_back(std::move(at));
        }
    }
    return typed;
}

}  // namespace solver
