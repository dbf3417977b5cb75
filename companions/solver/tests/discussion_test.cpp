// A system with a parameter discussed: textbook exercises whose cases are known, and random
// systems whose discussion is judged, at the roots of D, next to them and at other rational
// values, against the ranks of the system with the value put in (Rouché-Capelli, from minors),
// and whose solution as a function of the letter is the numeric solution at each value; and
// systems with an equation a combination of the others, D zero for every value, whose general
// solution in the letter solves every equation wherever it is said to hold.
#include "solver/discussion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "solver/solve.h"
#include "test_support/minor_ranks.h"

namespace {

using solver::Discussion;
using solver::ParametricSystem;
using solver::Polynomial;
using solver::SolutionKind;

// Rows of (constant, slope) pairs: {{1, 0}, {0, 1}} is 1 + 0k and 0 + 1k.
using Entry = std::pair<long, long>;
ParametricSystem system(const std::vector<std::vector<Entry>>& rows) {
    ParametricSystem parametric;
    for (const auto& row : rows) {
        parametric.entries.emplace_back();
        parametric.notation.emplace_back();
        for (const auto& [constant, slope] : row) {
            parametric.entries.back().push_back(Polynomial::linear(constant, slope));
            parametric.notation.back().push_back(solver::Notation::Integer);
        }
    }
    return parametric;
}

Polynomial poly(std::vector<mpq_class> coefficients) {
    Polynomial result;
    for (std::size_t power = 0; power < coefficients.size(); ++power) {
        std::vector<mpq_class> term(power + 1);
        term[power] = coefficients[power];
        result = result + Polynomial{term};
    }
    return result;
}

std::vector<mpq_class> rootValues(const Discussion& discussion) {
    std::vector<mpq_class> values;
    for (const solver::RootCase& root : discussion.rootCases) values.push_back(root.value);
    return values;
}

mpq_class valueAt(const solver::RationalFunction& function, const mpq_class& at) {
    return evaluate(function.numerator, at) / evaluate(function.denominator, at);
}

TEST(TextbookDiscussion, SymmetricSystemIsDeterminedImpossibleAndIndeterminate) {
    // kx + y = 1, x + ky = 1
    const Discussion discussion =
        solver::discussSystem(system({{{0, 1}, {1, 0}, {1, 0}}, {{1, 0}, {0, 1}, {1, 0}}}));
    EXPECT_EQ(discussion.determinant.value, poly({-1, 0, 1}));
    ASSERT_EQ(discussion.determinant.terms.size(), 2U);
    EXPECT_EQ(discussion.determinant.terms[0].value, poly({0, 0, 1}));
    EXPECT_EQ(discussion.determinant.terms[1].value, poly({-1}));
    EXPECT_EQ(discussion.generic, SolutionKind::Unique);
    EXPECT_EQ(rootValues(discussion), (std::vector<mpq_class>{-1, 1}));
    EXPECT_EQ(discussion.rootCases[0].solution.kind, SolutionKind::None);
    EXPECT_EQ(discussion.rootCases[1].solution.kind, SolutionKind::Infinite);
    // x = y = (k − 1)/(k² − 1) = 1/(k + 1)
    ASSERT_EQ(discussion.values.size(), 2U);
    for (const solver::RationalFunction& value : discussion.values) {
        EXPECT_EQ(value.numerator, poly({1}));
        EXPECT_EQ(value.denominator, poly({1, 1}));
    }
    EXPECT_TRUE(discussion.conjugateCases.empty());
}

TEST(TextbookDiscussion, FactorsKeepContentMultiplicityAndWholeCoefficients) {
    // (2k − 1)x = 1, (4k − 2)y = 3: D = 2(2k − 1)², and 0 = 1 at k = 1/2.
    const Discussion discussion =
        solver::discussSystem(system({{{-1, 2}, {0, 0}, {1, 0}}, {{0, 0}, {-2, 4}, {3, 0}}}));
    const solver::DeterminantFactors& factors = discussion.factors;
    EXPECT_EQ(factors.content, 2);
    ASSERT_EQ(factors.roots.size(), 1U);
    EXPECT_EQ(factors.roots[0].value, mpq_class(1, 2));
    EXPECT_EQ(factors.roots[0].multiplicity, 2U);
    EXPECT_EQ(factors.rest, poly({1}));
    EXPECT_EQ(discussion.rootCases[0].solution.kind, SolutionKind::None);
}

TEST(TextbookDiscussion, IrrationalRootsAreDecidedTogether) {
    // kx + y = 1, 2x + ky = 1: D = k² − 2; with k² = 2, k times the first equation is
    // 2x + ky = k, which the second contradicts.
    const Discussion discussion =
        solver::discussSystem(system({{{0, 1}, {1, 0}, {1, 0}}, {{2, 0}, {0, 1}, {1, 0}}}));
    EXPECT_TRUE(discussion.rootCases.empty());
    EXPECT_EQ(discussion.factors.rest, poly({-2, 0, 1}));
    ASSERT_TRUE(discussion.factors.restRoots.has_value());
    EXPECT_EQ(discussion.factors.restRoots->centre, 0);
    EXPECT_EQ(discussion.factors.restRoots->scale, 1);
    EXPECT_EQ(discussion.factors.restRoots->radicand, 2);
    ASSERT_EQ(discussion.conjugateCases.size(), 1U);
    EXPECT_EQ(discussion.conjugateCases[0].kind, SolutionKind::None);

    // kx + y = k, 2x + ky = 2: with k² = 2 the second is k times the first.
    const Discussion consistent =
        solver::discussSystem(system({{{0, 1}, {1, 0}, {0, 1}}, {{2, 0}, {0, 1}, {2, 0}}}));
    ASSERT_EQ(consistent.conjugateCases.size(), 1U);
    EXPECT_EQ(consistent.conjugateCases[0].kind, SolutionKind::Infinite);
    // y free, x = (k − y)/k = 1 − (k/2)y, with 1/k = k/2.
    const std::vector<solver::ConjugateExpression>& general = consistent.conjugateCases[0].general;
    ASSERT_EQ(general.size(), 2U);
    EXPECT_TRUE(general[1].free);
    EXPECT_EQ(general[0].constant, poly({1}));
    EXPECT_EQ(general[0].coefficients[1], poly({0, mpq_class(-1, 2)}));
}

TEST(TextbookDiscussion, QuadraticWithoutRealRootsHasNoCase) {
    // kx − y = 0, x + ky = 1: D = k² + 1.
    const Discussion discussion =
        solver::discussSystem(system({{{0, 1}, {-1, 0}, {0, 0}}, {{1, 0}, {0, 1}, {1, 0}}}));
    EXPECT_EQ(discussion.factors.rest, poly({1, 0, 1}));
    EXPECT_FALSE(discussion.factors.restRoots.has_value());
    EXPECT_TRUE(discussion.conjugateCases.empty());
    EXPECT_TRUE(discussion.rootCases.empty());
}

TEST(TextbookDiscussion, IrreducibleCubicIsStatedAndDecided) {
    // kx + y = 0, ky + z = 0, 2x + kz = 1: D = k³ + 2, no rational root.
    const Discussion discussion = solver::discussSystem(system({{{0, 1}, {1, 0}, {0, 0}, {0, 0}},
                                                                {{0, 0}, {0, 1}, {1, 0}, {0, 0}},
                                                                {{2, 0}, {0, 0}, {0, 1}, {1, 0}}}));
    EXPECT_EQ(discussion.determinant.value, poly({2, 0, 0, 1}));
    EXPECT_EQ(discussion.factors.rest, poly({2, 0, 0, 1}));
    ASSERT_EQ(discussion.conjugateCases.size(), 1U);
    EXPECT_EQ(discussion.conjugateCases[0].kind, SolutionKind::None);
}

TEST(TextbookDiscussion, ZeroDeterminantForEveryValueIsDiscussedByRanks) {
    // kx + ky = 1, x + y = k: never determined; impossible unless k² = 1.
    const Discussion discussion =
        solver::discussSystem(system({{{0, 1}, {0, 1}, {1, 0}}, {{1, 0}, {1, 0}, {0, 1}}}));
    EXPECT_TRUE(discussion.determinant.value.isZero());
    EXPECT_EQ(discussion.generic, SolutionKind::None);
    EXPECT_EQ(rootValues(discussion), (std::vector<mpq_class>{-1, 1}));
    for (const solver::RootCase& root : discussion.rootCases)
        EXPECT_EQ(root.solution.kind, SolutionKind::Infinite);
}

TEST(TextbookDiscussion, GeneralSolutionInTheLetterExcludesWhereItsPivotVanishes) {
    // kx + y = 1, 2kx + 2y = 2: x = (1 − α)/k for k ≠ 0; at k = 0 the rank stays, but x is free.
    const Discussion discussion =
        solver::discussSystem(system({{{0, 1}, {1, 0}, {1, 0}}, {{0, 2}, {2, 0}, {2, 0}}}));
    EXPECT_EQ(discussion.generic, SolutionKind::Infinite);
    ASSERT_EQ(discussion.general.size(), 2U);
    EXPECT_TRUE(discussion.general[1].free);
    const solver::FunctionExpression& x = discussion.general[0];
    EXPECT_FALSE(x.free);
    EXPECT_EQ(x.constant.numerator, poly({1}));
    EXPECT_EQ(x.constant.denominator, poly({0, 1}));
    EXPECT_EQ(x.coefficients[1].numerator, poly({-1}));
    EXPECT_EQ(x.coefficients[1].denominator, poly({0, 1}));
    EXPECT_EQ(rootValues(discussion), (std::vector<mpq_class>{0}));
    EXPECT_EQ(discussion.rootCases[0].solution.kind, SolutionKind::Infinite);
    // The second equation, twice the first, is gone from the echelon form.
    ASSERT_EQ(discussion.genericEchelon.size(), 2U);
    EXPECT_EQ(discussion.genericEchelon[0],
              (solver::PolynomialRow{poly({0, 1}), poly({1}), poly({1})}));
    EXPECT_EQ(discussion.genericEchelon[1], (solver::PolynomialRow{{}, {}, {}}));
}

TEST(TextbookDiscussion, GeneralSolutionOfThreeEquationsAsQuotients) {
    // x + y + z = 1, x + ky + z = 2, and their sum: y = 1/(k − 1), x = (k − 2)/(k − 1) − z;
    // at k = 1 the first two contradict each other.
    const Discussion discussion = solver::discussSystem(system({{{1, 0}, {1, 0}, {1, 0}, {1, 0}},
                                                                {{1, 0}, {0, 1}, {1, 0}, {2, 0}},
                                                                {{2, 0}, {1, 1}, {2, 0}, {3, 0}}}));
    EXPECT_EQ(discussion.generic, SolutionKind::Infinite);
    ASSERT_EQ(discussion.general.size(), 3U);
    EXPECT_TRUE(discussion.general[2].free);
    EXPECT_EQ(discussion.general[1].constant.numerator, poly({1}));
    EXPECT_EQ(discussion.general[1].constant.denominator, poly({-1, 1}));
    EXPECT_EQ(discussion.general[0].constant.numerator, poly({-2, 1}));
    EXPECT_EQ(discussion.general[0].constant.denominator, poly({-1, 1}));
    EXPECT_EQ(discussion.general[0].coefficients[2].numerator, poly({-1}));
    EXPECT_EQ(discussion.general[0].coefficients[2].denominator, poly({1}));
    EXPECT_EQ(rootValues(discussion), (std::vector<mpq_class>{1}));
    EXPECT_EQ(discussion.rootCases[0].solution.kind, SolutionKind::None);
}

TEST(TextbookDiscussion, DecimalTypedEntryTakesAFractionAtTheRoot) {
    // 2,5kx + 3y = 1, (3 − k)x + y = 0: D = 5,5k − 9, root 18/11, where 2,5k is 45/11, which no
    // power of ten makes whole: the entry is then written and cleared as a fraction.
    ParametricSystem parametric = system({{{0, 0}, {3, 0}, {1, 0}}, {{3, -1}, {1, 0}, {0, 0}}});
    parametric.entries[0][0] = Polynomial::linear(0, mpq_class(5, 2));
    parametric.notation[0][0] = solver::Notation::Decimal;
    const Discussion discussion = solver::discussSystem(parametric);
    ASSERT_EQ(rootValues(discussion), (std::vector<mpq_class>{mpq_class(18, 11)}));
    const solver::RootCase& root = discussion.rootCases.front();
    EXPECT_EQ(root.system.notation[0][0], solver::Notation::Fraction);
    EXPECT_EQ(root.solution.kind, SolutionKind::None);
}

TEST(RationalRoots, LargeCoefficientsAreFoundExactly) {
    // (10⁴⁰k − 1)x = 1, (3k + 7)y = 1: D = (10⁴⁰k − 1)(3k + 7).
    const mpz_class large("10000000000000000000000000000000000000000", 10);
    ParametricSystem parametric = system({{{0, 0}, {0, 0}, {1, 0}}, {{0, 0}, {7, 3}, {1, 0}}});
    parametric.entries[0][0] = Polynomial::linear(-1, mpq_class(large));
    EXPECT_EQ(rootValues(solver::discussSystem(parametric)),
              (std::vector<mpq_class>{mpq_class(-7, 3), mpq_class(1) / large}));
}

TEST(RationalRoots, FoundWhereEverySmallPrimeDividesTheDiscriminant) {
    // kx = 1, (k − N)y = 1 with N the product of the primes up to 233: D = k(k − N), whose
    // discriminant N² leaves a double root modulo each of them.
    mpz_class product = 1;
    for (unsigned long prime = 3; prime <= 233; ++prime) {
        if (mpz_probab_prime_p(mpz_class(prime).get_mpz_t(), 25) != 0) product *= prime;
    }
    ParametricSystem parametric = system({{{0, 1}, {0, 0}, {1, 0}}, {{0, 0}, {0, 1}, {1, 0}}});
    parametric.entries[1][1] = Polynomial::linear(mpq_class(-product), 1);
    EXPECT_EQ(rootValues(solver::discussSystem(parametric)),
              (std::vector<mpq_class>{0, mpq_class(product)}));
}

// The discussion's answer at a rational value of the letter.
struct Claim {
    SolutionKind kind;
    std::vector<mpq_class> values;
};

Claim claimAt(const Discussion& discussion, const mpq_class& at) {
    for (const solver::RootCase& root : discussion.rootCases) {
        if (root.value == at) return {root.solution.kind, root.solution.values};
    }
    if (discussion.generic != SolutionKind::Unique) return {discussion.generic, {}};
    Claim claim{SolutionKind::Unique, {}};
    for (const solver::RationalFunction& value : discussion.values)
        claim.values.push_back(valueAt(value, at));
    return claim;
}

SolutionKind kindByRanks(const solver::Matrix& system) {
    const std::size_t n = system.size();
    const std::size_t coefficients = test_support::rank(system, n);
    if (coefficients < test_support::rank(system, n + 1)) return SolutionKind::None;
    return coefficients == n ? SolutionKind::Unique : SolutionKind::Infinite;
}

// Leibniz's formula on polynomials, apart from the solver's Sarrus.
Polynomial leibniz(const solver::PolynomialMatrix& square) {
    std::vector<std::size_t> permutation(square.size());
    for (std::size_t i = 0; i < permutation.size(); ++i) permutation[i] = i;
    Polynomial sum;
    do {
        Polynomial product = Polynomial::constant(1);
        std::size_t inversions = 0;
        for (std::size_t i = 0; i < permutation.size(); ++i) {
            product = product * square[i][permutation[i]];
            for (std::size_t j = i + 1; j < permutation.size(); ++j)
                if (permutation[i] > permutation[j]) ++inversions;
        }
        sum = inversions % 2 == 0 ? sum + product : sum - product;
    } while (std::next_permutation(permutation.begin(), permutation.end()));
    return sum;
}

solver::PolynomialMatrix coefficientsOf(const ParametricSystem& parametric) {
    solver::PolynomialMatrix square;
    for (const solver::PolynomialRow& row : parametric.entries)
        square.emplace_back(row.begin(), row.end() - 1);
    return square;
}

// The rank of the first `columns` columns at the roots of `factor`, irreducible: the largest
// order of a minor that is not a multiple of it.
std::size_t rankModulo(const solver::PolynomialMatrix& matrix, std::size_t columns,
                       const Polynomial& factor) {
    const std::size_t n = matrix.size();
    std::size_t rank = 0;
    for (std::uint32_t rows = 1; rows < (1U << n); ++rows) {
        for (std::uint32_t chosen = 1; chosen < (1U << columns); ++chosen) {
            if (std::popcount(rows) != std::popcount(chosen)) continue;
            solver::PolynomialMatrix minor;
            for (std::size_t i = 0; i < n; ++i) {
                if ((rows >> i & 1U) == 0) continue;
                minor.emplace_back();
                for (std::size_t j = 0; j < columns; ++j)
                    if ((chosen >> j & 1U) != 0) minor.back().push_back(matrix[i][j]);
            }
            if (!divide(leibniz(minor), factor).remainder.isZero())
                rank = std::max(rank, minor.size());
        }
    }
    return rank;
}

SolutionKind kindAtRootsOf(const Polynomial& factor, const ParametricSystem& parametric) {
    const std::size_t n = parametric.entries.size();
    const std::size_t coefficients = rankModulo(parametric.entries, n, factor);
    if (coefficients < rankModulo(parametric.entries, n + 1, factor)) return SolutionKind::None;
    return coefficients == n ? SolutionKind::Unique : SolutionKind::Infinite;
}

// The general solution at the roots of `conjugate.factor` satisfies every equation there, for
// several values of its free unknowns.
void expectGeneralSolutionHolds(const solver::ConjugateCase& conjugate,
                                const ParametricSystem& parametric) {
    const std::size_t n = parametric.entries.size();
    ASSERT_EQ(conjugate.general.size(), n);
    for (const long choice : {0L, 1L, -3L}) {
        std::vector<Polynomial> values(n);
        for (std::size_t j = 0; j < n; ++j) {
            if (conjugate.general[j].free)
                values[j] = Polynomial::constant(choice + static_cast<long>(j));
        }
        for (std::size_t j = 0; j < n; ++j) {
            if (conjugate.general[j].free) continue;
            values[j] = conjugate.general[j].constant;
            for (std::size_t free = 0; free < n; ++free)
                values[j] = values[j] + conjugate.general[j].coefficients[free] * values[free];
        }
        for (const solver::PolynomialRow& equation : parametric.entries) {
            Polynomial left = -equation.back();
            for (std::size_t j = 0; j < n; ++j) left = left + equation[j] * values[j];
            EXPECT_TRUE(divide(left, conjugate.factor).remainder.isZero());
        }
    }
}

class RandomDiscussions : public testing::TestWithParam<std::size_t> {};

TEST_P(RandomDiscussions, AgreeWithNumericSolvingAtRootsNearThemAndElsewhere) {
    const std::size_t n = GetParam();
    std::mt19937 generator(20270104);
    constexpr int Cases = 400;
    constexpr std::uint32_t Spread = 5;  // from −2 to 2, for many roots
    const std::vector<mpq_class> elsewhere{0, 1, -3, mpq_class(5, 7), mpq_class(-11, 4)};
    const mpq_class near(1, 1000);
    for (int c = 0; c < Cases; ++c) {
        std::vector<std::vector<Entry>> rows(n);
        for (auto& row : rows) {
            for (std::size_t j = 0; j <= n; ++j)
                row.emplace_back(
                    static_cast<long>(generator() % Spread) - 2,
                    generator() % 2 == 0 ? 0 : static_cast<long>(generator() % Spread) - 2);
        }
        const ParametricSystem parametric = system(rows);
        const Discussion discussion = solver::discussSystem(parametric);
        SCOPED_TRACE(testing::Message() << "case " << c);
        EXPECT_EQ(discussion.determinant.value, leibniz(coefficientsOf(parametric)));
        std::vector<mpq_class> values = elsewhere;
        for (const mpq_class& root : rootValues(discussion)) {
            EXPECT_EQ(evaluate(discussion.determinant.value, root), 0);
            for (const mpq_class& at :
                 {mpq_class(root), mpq_class(root - near), mpq_class(root + near)})
                values.push_back(at);
        }
        for (const mpq_class& at : values) {
            SCOPED_TRACE(testing::Message() << "at " << at.get_str());
            const solver::TypedSystem typed = solver::substituted(parametric, at);
            const Claim claim = claimAt(discussion, at);
            ASSERT_EQ(claim.kind, kindByRanks(typed.values));
            if (claim.kind != SolutionKind::Unique) continue;
            EXPECT_EQ(claim.values, solver::solveSystem(typed).values);
            EXPECT_TRUE(test_support::satisfiesEvery(typed.values, claim.values));
        }
        if (!discussion.determinant.value.isZero()) {
            Polynomial product = Polynomial::constant(discussion.factors.content);
            for (const solver::RationalRoot& root : discussion.factors.roots) {
                for (unsigned times = 0; times < root.multiplicity; ++times)
                    product =
                        product * Polynomial::linear(-root.value.get_num(), root.value.get_den());
            }
            EXPECT_EQ(product * discussion.factors.rest, discussion.determinant.value);
        }
        for (const solver::ConjugateCase& conjugate : discussion.conjugateCases) {
            EXPECT_EQ(conjugate.kind, kindAtRootsOf(conjugate.factor, parametric));
            if (conjugate.kind == SolutionKind::Infinite)
                expectGeneralSolutionHolds(conjugate, parametric);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RandomDiscussions, testing::Values(std::size_t{2}, std::size_t{3}));

mpq_class randomSmall(std::mt19937& generator) {
    return static_cast<long>(generator() % 7) - 3;
}

// n equations, `independent` of them solved by the same whole numbers for every value, so that
// the system has a solution, and the others combinations of those by multipliers of degree at
// most one, each the letter only where the equation it multiplies has none, so that every entry
// stays of degree one; the combinations put at random places.
ParametricSystem dependentSystem(std::mt19937& generator, std::size_t n, std::size_t independent) {
    std::vector<mpq_class> solved(n);
    for (mpq_class& value : solved) value = randomSmall(generator);
    std::vector<solver::PolynomialRow> rows(independent);
    std::vector<Polynomial> multipliers(n);
    for (std::size_t row = 0; row < independent; ++row) {
        const bool lettered = generator() % 3 != 0;
        multipliers[row] = Polynomial::linear(randomSmall(generator),
                                              lettered ? mpq_class(0) : randomSmall(generator));
        Polynomial constant;
        for (std::size_t j = 0; j < n; ++j) {
            rows[row].push_back(Polynomial::linear(
                randomSmall(generator), lettered ? randomSmall(generator) : mpq_class(0)));
            constant = constant + solved[j] * rows[row].back();
        }
        rows[row].push_back(constant);
    }
    std::vector<solver::PolynomialRow> combinations;
    for (std::size_t extra = independent; extra < n; ++extra) {
        solver::PolynomialRow combination(n + 1);
        for (std::size_t row = 0; row < independent; ++row) {
            const Polynomial times = extra == independent
                                         ? multipliers[row]
                                         : Polynomial::constant(randomSmall(generator));
            for (std::size_t j = 0; j <= n; ++j)
                combination[j] = combination[j] + times * rows[row][j];
        }
        combinations.push_back(std::move(combination));
    }
    for (solver::PolynomialRow& combination : combinations) {
        const auto at = static_cast<std::ptrdiff_t>(generator() % (rows.size() + 1));
        rows.insert(rows.begin() + at, std::move(combination));
    }
    ParametricSystem parametric;
    parametric.entries = std::move(rows);
    parametric.notation.assign(n, std::vector<solver::Notation>(n + 1, solver::Notation::Integer));
    return parametric;
}

mpq_class valueOf(const solver::FunctionExpression& unknown, const std::vector<mpq_class>& chosen,
                  const mpq_class& at) {
    mpq_class value = valueAt(unknown.constant, at);
    for (std::size_t j = 0; j < chosen.size(); ++j)
        value += valueAt(unknown.coefficients[j], at) * chosen[j];
    return value;
}

struct Dependence {
    std::size_t unknowns;
    std::size_t independent;
};

class DependentDiscussions : public testing::TestWithParam<Dependence> {};

// Away from the cases, the general solution in the letter is defined, has as many free unknowns
// as the system with the value put in lacks in rank, and satisfies every equation for any choice
// of them; the cases themselves agree with the ranks, as in RandomDiscussions.
TEST_P(DependentDiscussions, GeneralSolutionHoldsForEveryValueButTheCases) {
    const auto [n, independent] = GetParam();
    std::mt19937 generator(20270105);
    constexpr int Cases = 300;
    const std::vector<mpq_class> elsewhere{0, 1, -2, 3, mpq_class(5, 7), mpq_class(-11, 4)};
    for (int c = 0; c < Cases; ++c) {
        const ParametricSystem parametric = dependentSystem(generator, n, independent);
        const Discussion discussion = solver::discussSystem(parametric);
        SCOPED_TRACE(testing::Message() << "case " << c);
        ASSERT_TRUE(discussion.determinant.value.isZero());
        ASSERT_EQ(discussion.generic, SolutionKind::Infinite);
        ASSERT_EQ(discussion.general.size(), n);
        std::vector<mpq_class> values = elsewhere;
        for (const mpq_class& root : rootValues(discussion)) {
            values.push_back(root + mpq_class(1, 1000));
            values.push_back(root - mpq_class(1, 1000));
        }
        for (const mpq_class& at : values) {
            SCOPED_TRACE(testing::Message() << "at " << at.get_str());
            const solver::TypedSystem typed = solver::substituted(parametric, at);
            const std::vector<mpq_class> roots = rootValues(discussion);
            if (std::find(roots.begin(), roots.end(), at) != roots.end()) {
                EXPECT_EQ(claimAt(discussion, at).kind, kindByRanks(typed.values));
                continue;
            }
            ASSERT_EQ(kindByRanks(typed.values), SolutionKind::Infinite);
            const auto free = static_cast<std::size_t>(std::count_if(
                discussion.general.begin(), discussion.general.end(),
                [](const solver::FunctionExpression& unknown) { return unknown.free; }));
            EXPECT_EQ(free, n - test_support::rank(typed.values, n));
            for (const solver::FunctionExpression& unknown : discussion.general) {
                if (unknown.free) continue;
                ASSERT_NE(evaluate(unknown.constant.denominator, at), 0);
                for (const solver::RationalFunction& coefficient : unknown.coefficients)
                    ASSERT_NE(evaluate(coefficient.denominator, at), 0);
            }
            for (int choice = 0; choice < 3; ++choice) {
                std::vector<mpq_class> chosen(n);
                for (std::size_t j = 0; j < n; ++j) {
                    if (discussion.general[j].free)
                        chosen[j] = randomSmall(generator) / mpq_class(1 + generator() % 5);
                }
                std::vector<mpq_class> solution(n);
                for (std::size_t j = 0; j < n; ++j)
                    solution[j] = discussion.general[j].free
                                      ? chosen[j]
                                      : valueOf(discussion.general[j], chosen, at);
                EXPECT_TRUE(test_support::satisfiesEvery(typed.values, solution));
            }
        }
        for (const solver::ConjugateCase& conjugate : discussion.conjugateCases) {
            EXPECT_EQ(conjugate.kind, kindAtRootsOf(conjugate.factor, parametric));
            if (conjugate.kind == SolutionKind::Infinite)
                expectGeneralSolutionHolds(conjugate, parametric);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, DependentDiscussions,
                         testing::Values(Dependence{2, 1}, Dependence{3, 2}, Dependence{3, 1}));

}  // namespace
