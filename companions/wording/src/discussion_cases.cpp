/*
 * Turns a discussion into a list of cases, each with its class, its conditions on the letter and
 * its solution set, and writes the conditions for print or speech. discussedCases puts the generic
 * case first, with the values it excludes, then the cases at particular values, as equalities. The
 * two sides must agree: a value excluded from the generic case needs a case of its own, and a
 * value left in it must not get one. standsApart holds that rule for the loops that add the
 * particular cases.
 */
#include "discussion_cases.h"

#include <cstddef>
#include <utility>

#include "parametric_formulas.h"
#include "wording/spoken_text.h"

namespace wording {
namespace {

using solver::SolutionKind;

std::vector<Formula> rootValues(const solver::DeterminantFactors& factors) {
    std::vector<Formula> values;
    for (const solver::RationalRoot& root : factors.roots) values.push_back(number(root.value));
    return values;
}

// The values of a factor without rational roots, or the equation they are the roots of.
std::vector<Formula> conjugateConditions(const solver::Polynomial& factor,
                                         const std::optional<solver::QuadraticRoots>& roots,
                                         char letter, bool equal) {
    // Two roots give two conditions, and the caller's joint makes sense of them: both must be
    // avoided ("e"), or either one met ("ou"). Without roots to write, a single condition on the
    // whole factor stands for them, "… = 0" or "… ≠ 0".
    if (roots)
        return {condition(letter, quadraticRoot(*roots, false), equal),
                condition(letter, quadraticRoot(*roots, true), equal)};
    Formula equation = polynomialFormula(factor, letter);
    append(equation, symbol(equal ? " = 0" : " \u2260 0"));
    return {std::move(equation)};
}

Formula setOf(const solver::Solution& solution) {
    switch (solution.kind) {
        case SolutionKind::Unique:
            return solutionSet(solution.values);
        case SolutionKind::None:
            return symbol(EmptySet);
        case SolutionKind::Infinite:
            return solutionSet(solution.general);
    }
    return {};
}

// The marks are those of a set with one point, but the coordinates are functions of the letter, in
// the order of the unknowns: "{(1/(k + 1), k/(k + 1))}".
Formula functionsSet(const solver::Discussion& discussion) {
    Formula set = symbol(SetOpen);
    for (std::size_t column = 0; column < discussion.values.size(); ++column) {
        if (column > 0) append(set, symbol(SetComma));
        append(set, rationalFunctionFormula(discussion.values[column], discussion.system.letter));
    }
    append(set, symbol(SetClose));
    return set;
}

// `last` replaces the comma before the final part: one part stands bare, two give "a e b", three
// give "a, b e c".
std::string joined(const std::vector<std::string>& parts, std::string_view last) {
    std::string text;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (k > 0 && k + 1 == parts.size())
            text.append(" ").append(last).append(" ");
        else if (k > 0)
            text += ", ";
        text += parts[k];
    }
    return text;
}

}  // namespace

std::vector<DiscussedCase> discussedCases(const solver::Discussion& discussion) {
    const char letter = discussion.system.letter;
    std::vector<DiscussedCase> cases;
    // A unique solution in general means D is not zero as a polynomial, so the excluded values are
    // its roots. Otherwise they come from the cases the discussion lists.
    const bool regular = discussion.generic == SolutionKind::Unique;
    DiscussedCase generic{discussion.generic, {}, false, {}, nullptr, {}, std::nullopt};
    if (regular) {
        for (const Formula& value : rootValues(discussion.factors))
            generic.conditions.push_back(condition(letter, value, false));
        // A cubic left here has no rational root but, being of odd degree, has a real one, so it
        // must still be excluded, as "… ≠ 0" when no roots are given.
        const solver::Polynomial& rest = discussion.factors.rest;
        // A quadratic without real roots is never zero, and excludes no value.
        if (rest.degree() == 3 || discussion.factors.restRoots)
            for (Formula& excluded :
                 conjugateConditions(rest, discussion.factors.restRoots, letter, false))
                generic.conditions.push_back(std::move(excluded));
        generic.set = functionsSet(discussion);
    } else {
        // With a general solution in the letter, even a value of the same class is excluded, since
        // its set is given apart. Say SPI in general, SI at k = 1 and SPI at k = 2: conditions
        // become k ≠ 1 and k ≠ 2, otherKinds only k ≠ 1.
        const bool apart = !discussion.general.empty();
        std::vector<Formula> otherKinds;
        for (const solver::RootCase& root : discussion.rootCases) {
            Formula excluded = condition(letter, number(root.value), false);
            // Copies the formula, so it must come before the move into generic.conditions below.
            if (root.solution.kind != discussion.generic) otherKinds.push_back(excluded);
            if (root.solution.kind != discussion.generic || apart)
                generic.conditions.push_back(std::move(excluded));
        }
        for (const solver::ConjugateCase& conjugate : discussion.conjugateCases) {
            for (Formula& excluded :
                 conjugateConditions(conjugate.factor, conjugate.roots, letter, false)) {
                if (conjugate.kind != discussion.generic) otherKinds.push_back(excluded);
                if (conjugate.kind != discussion.generic || apart)
                    generic.conditions.push_back(std::move(excluded));
            }
        }
        if (discussion.generic == SolutionKind::None) generic.set = symbol(EmptySet);
        if (apart) {
            generic.set = generalSet(discussion.general, letter);
            generic.general = discussion.general;
            // Set even when otherKinds is empty; nullopt would instead make the class line repeat
            // all the excluded values.
            generic.classConditions = std::move(otherKinds);
        }
    }
    cases.push_back(std::move(generic));
    for (const solver::RootCase& root : discussion.rootCases) {
        if (!standsApart(discussion, root.solution.kind)) continue;
        // The case keeps a pointer to the solution inside `discussion`, not a copy, so the list
        // must not outlive the discussion it was made from. The loop variable has to stay a
        // reference for the same reason.
        cases.push_back({root.solution.kind,
                         {condition(letter, number(root.value), true)},
                         true,
                         setOf(root.solution),
                         &root.solution,
                         {},
                         std::nullopt});
    }
    for (const solver::ConjugateCase& conjugate : discussion.conjugateCases) {
        if (!standsApart(discussion, conjugate.kind)) continue;
        const bool none = conjugate.kind == SolutionKind::None;
        // An impossible case keeps `general` empty, so that whoever words it falls through to the
        // empty set.
        std::vector<solver::FunctionExpression> general =
            none ? std::vector<solver::FunctionExpression>{} : asFunctions(conjugate.general);
        // Built before the next statement moves `general` into the case.
        Formula set = none ? symbol(EmptySet) : generalSet(general, letter);
        cases.push_back({conjugate.kind,
                         conjugateConditions(conjugate.factor, conjugate.roots, letter, true), true,
                         std::move(set), nullptr, std::move(general), std::nullopt});
    }
    return cases;
}

// With a unique solution in general, the particular values are roots of D and get their own case
// whatever their class. Otherwise a value of the generic class is absorbed, unless a general
// solution is written: SI at k = 3 within a system that is SI in general adds nothing.
bool standsApart(const solver::Discussion& discussion, SolutionKind kind) {
    return discussion.generic == SolutionKind::Unique || kind != discussion.generic ||
           !discussion.general.empty();
}

std::string conditionsText(const DiscussedCase& discussed, char letter) {
    // No conditions means nothing is excluded, as with D = k² + 1, which has no real root: "SPD
    // para qualquer valor de k".
    if (discussed.conditions.empty()) return "qualquer valor de " + letterName(letter);
    std::vector<std::string> parts;
    for (const Formula& condition : discussed.conditions) parts.push_back(plainText(condition));
    return joined(parts, discussed.equalities ? "ou" : "e");
}

// Must choose the same joints as conditionsText, so that print and speech state the same
// condition; here each formula is put in words before joining.
std::string spokenConditions(const DiscussedCase& discussed, char letter) {
    if (discussed.conditions.empty()) return "qualquer valor de " + letterName(letter);
    std::vector<std::string> parts;
    for (const Formula& condition : discussed.conditions) parts.push_back(spokenFormula(condition));
    return joined(parts, discussed.equalities ? "ou" : "e");
}

}  // namespace wording
