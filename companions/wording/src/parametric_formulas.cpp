/*
 * Writes formulas whose coefficients are polynomials or quotients of polynomials in one letter:
 * the system as a grid, the roots of a quadratic, and the general solution with its parameters.
 * Polynomials are built from the same terms as numeric formulas, and quotients and solutions are
 * built from polynomials in turn. Solutions at conjugate roots are first turned into functions
 * with denominator 1 by asFunctions, so that one set of routines writes both kinds.
 */
#include "parametric_formulas.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "step_formulas.h"

namespace wording {
namespace {

// Indexed by the power itself; 0 and 1 show no exponent. The table ends at 3, so letterPower must
// not be given a higher power.
constexpr std::array<std::string_view, 4> Superscripts{"", "", "\u00B2", "\u00B3"};

bool isMonomial(const solver::Polynomial& polynomial) {
    std::size_t terms = 0;
    for (const mpq_class& coefficient : polynomial.coefficients)
        if (coefficient != 0) ++terms;
    // The zero polynomial also passes, so a caller that goes on to read the leading coefficient
    // has to rule out zero.
    return terms <= 1;
}

// "2√5", "√5": scale·√radicand, scale > 0.
Formula rootTerm(const mpz_class& scale, const mpz_class& radicand) {
    // A scale of 1 is left out: "√5", not "1√5".
    Formula formula = scale == 1 ? Formula{} : number(mpq_class(scale));
    append(formula, symbol("\u221A"));
    append(formula, number(mpq_class(radicand)));
    return formula;
}

// The roots over one denominator: centre = a/c, scale = b/c, b > 0.
struct OverOne {
    mpz_class centre;
    mpz_class scale;
    mpz_class denominator;
};

OverOne overOne(const solver::QuadraticRoots& roots) {
    // For 1/2 + (3/4)√5 the common denominator is 4, the centre becomes 2 and the scale 3, written
    // (2 + 3√5)/4. Both products are whole, so the conversion to integers loses nothing.
    const mpz_class denominator = lcm(roots.centre.get_den(), roots.scale.get_den());
    return {mpz_class(roots.centre * denominator), mpz_class(roots.scale * denominator),
            denominator};
}

Formula rootsOver(const solver::QuadraticRoots& roots, std::string_view sign) {
    const OverOne parts = overOne(roots);
    Formula top;
    // With a centre the sign stands between spaces. Without one it is tight against the root, and
    // a plus is dropped: "√5", "−√5", "±√5".
    if (parts.centre != 0) {
        append(top, number(mpq_class(parts.centre)));
        std::string spaced(" ");
        spaced.append(sign).append(" ");
        append(top, symbol(spaced));
    } else if (sign != "+") {
        append(top, symbol(sign));
    }
    append(top, rootTerm(parts.scale, roots.radicand));
    if (parts.denominator == 1) return top;
    return fraction(std::move(top), number(mpq_class(parts.denominator)));
}

}  // namespace

Formula letterFormula(char letter) {
    return {Piece{Piece::Kind::Unknown, std::string(1, letter), {}, {}}};
}

Formula letterPower(char letter, std::size_t power) {
    Formula formula = letterFormula(letter);
    if (power >= 2) append(formula, symbol(Superscripts[power]));
    return formula;
}

Formula polynomialFormula(const solver::Polynomial& polynomial, char letter,
                          solver::Notation notation) {
    if (polynomial.isZero()) return number(mpq_class(0));
    Formula formula;
    // Runs from the highest power down to 0. The decrement inside the test lets the unsigned index
    // reach 0 without wrapping.
    for (std::size_t power = polynomial.coefficients.size(); power-- > 0;) {
        const mpq_class& coefficient = polynomial.coefficients[power];
        // Absent powers are skipped, so k² − 1 shows no "0k".
        if (coefficient == 0) continue;
        const bool first = formula.empty();
        if (power > 0) {
            append(formula, term(coefficient, letterPower(letter, power), first, notation));
        } else if (first) {
            append(formula, number(coefficient, notation));
        } else {
            append(formula, symbol(coefficient < 0 ? " \u2212 " : " + "));
            // The sign is already written before it, so only the magnitude follows.
            append(formula, number(abs(coefficient), notation));
        }
    }
    return formula;
}

Formula polynomialFactor(const solver::Polynomial& polynomial, char letter,
                         solver::Notation notation) {
    return grouped(polynomialFormula(polynomial, letter, notation));
}

Formula rationalFunctionFormula(const solver::RationalFunction& function, char letter) {
    Formula top = polynomialFormula(function.numerator, letter);
    // Only the constant 1 counts as no denominator.
    if (function.denominator == solver::Polynomial::constant(1)) return top;
    // A minus before a fraction, "−1/(k + 1)", as the board has it.
    Formula formula;
    solver::Polynomial numerator = function.numerator;
    // The minus comes out only when the numerator is a single term; −k + 1 keeps its signs above
    // the bar. Zero is tested before leading() is read, because isMonomial accepts it.
    if (isMonomial(numerator) && !numerator.isZero() && numerator.leading() < 0) {
        formula = symbol(Minus);
        top = polynomialFormula(-numerator, letter);
    }
    append(formula, fraction(std::move(top), polynomialFormula(function.denominator, letter)));
    return formula;
}

Grid parametricGrid(const solver::PolynomialMatrix& system, char letter,
                    solver::Notation notation) {
    // Terms and signs alternate in columns: unknown j is at 2j with its sign at 2j − 1, then come
    // the equals sign and the right-hand side. Three unknowns have terms at 0, 2, 4, signs at 1,
    // 3, "=" at 5 and the right-hand side at 6. The system must have at least one row.
    const std::size_t unknowns = system.front().size() - 1;
    const std::size_t equalsColumn = 2 * unknowns - 1;
    Grid grid = systemColumns(unknowns);
    for (const solver::PolynomialRow& equation : system) {
        std::vector<Formula> cells(equalsColumn + 2);
        bool first = true;
        for (std::size_t j = 0; j < unknowns; ++j) {
            const solver::Polynomial& coefficient = equation[j];
            // Both cells of a missing unknown stay empty, so the other rows keep their alignment.
            if (coefficient.isZero()) continue;
            Formula name = unknown(j);
            if (coefficient.degree() == 0) {
                const mpq_class& value = coefficient.leading();
                // The first term carries its own minus. Later ones show only the magnitude, as
                // their sign has a column of its own; term is told it is first each time so that
                // it adds no spaced sign.
                cells[2 * j] = term(first ? value : mpq_class(abs(value)), name, true, notation);
                // The first column is never reached with first false, so 2j − 1 cannot fall below
                // zero.
                if (!first) cells[2 * j - 1] = symbol(value < 0 ? Minus : "+");
            } else if (isMonomial(coefficient)) {
                // "2kx", "−kx"
                const mpq_class& value = coefficient.leading();
                Formula letterName =
                    letterPower(letter, static_cast<std::size_t>(coefficient.degree()));
                // The letter's power and the unknown together act as the name, so a coefficient of
                // 1 disappears here too: "kx", "k²x".
                append(letterName, name);
                cells[2 * j] =
                    term(first ? value : mpq_class(abs(value)), letterName, true, notation);
                if (!first) cells[2 * j - 1] = symbol(value < 0 ? Minus : "+");
            } else {
                Formula product = symbol("(");
                append(product, polynomialFormula(coefficient, letter, notation));
                append(product, symbol(")"));
                append(product, name);
                cells[2 * j] = std::move(product);
                // A polynomial of several terms keeps its signs inside the parentheses, so a plus
                // is right even when its leading coefficient is negative.
                if (!first) cells[2 * j - 1] = symbol("+");
            }
            first = false;
        }
        // A row without unknowns gets a zero in the last unknown's column, next to the equals
        // sign.
        if (first) cells[2 * (unknowns - 1)] = number(mpq_class(0));
        cells[equalsColumn] = symbol("=");
        cells[equalsColumn + 1] = polynomialFormula(equation.back(), letter, notation);
        grid.rows.push_back(std::move(cells));
    }
    return grid;
}

Formula quadraticRoot(const solver::QuadraticRoots& roots, bool plus) {
    return rootsOver(roots, plus ? "+" : Minus);
}

Formula quadraticRootsFormula(const solver::QuadraticRoots& roots) {
    return rootsOver(roots, "\u00B1");
}

std::vector<solver::FunctionExpression> asFunctions(
    const std::vector<solver::ConjugateExpression>& unknowns) {
    const solver::Polynomial one = solver::Polynomial::constant(1);
    std::vector<solver::FunctionExpression> functions;
    for (const solver::ConjugateExpression& each : unknowns) {
        // The constant and each coefficient become a quotient over 1, which the writers below show
        // without a fraction.
        solver::FunctionExpression function{each.free, {each.constant, one}, {}};
        for (const solver::Polynomial& coefficient : each.coefficients)
            function.coefficients.push_back({coefficient, one});
        functions.push_back(std::move(function));
    }
    return functions;
}

std::vector<Formula> generalParameters(const std::vector<solver::FunctionExpression>& unknowns) {
    std::vector<Formula> names;
    for (const solver::FunctionExpression& each : unknowns) {
        // The number of names so far serves as the index, giving the parameters in the same order
        // as generalCoordinates does.
        if (each.free) names.push_back(parameter(names.size()));
    }
    return names;
}

namespace {

// "− kα", "+ (k − 1)α", "− (1/k)α": a free unknown's term after others, or first.
Formula freeTerm(const solver::RationalFunction& coefficient, const Formula& name, char letter,
                 bool first) {
    const solver::Polynomial& numerator = coefficient.numerator;
    const bool whole = coefficient.denominator == solver::Polynomial::constant(1);
    // A single term joins the letter, the parameter and the sign in one term: −k with α gives " −
    // kα", and the constant 2 gives " + 2α".
    if (whole && isMonomial(numerator)) {
        Formula product = numerator.degree() == 0
                              ? Formula{}
                              : letterPower(letter, static_cast<std::size_t>(numerator.degree()));
        append(product, name);
        return term(numerator.leading(), product, first);
    }
    if (whole) {
        // Signs stay inside the parentheses here, so the joining sign is a plus whatever the
        // leading coefficient is.
        Formula formula = first ? Formula{} : symbol(" + ");
        append(formula, grouped(polynomialFormula(numerator, letter)));
        append(formula, name);
        return formula;
    }
    // A quotient in parentheses, so that the free unknown is not read in its denominator; its
    // sign before it.
    const bool negative = numerator.leading() < 0;
    // A negative leading coefficient is moved out and the numerator negated to match: (−k + 1)/k
    // becomes " − ((k − 1)/k)α". The quotient passed on then has a positive leading coefficient,
    // so rationalFunctionFormula adds no second minus.
    Formula formula;
    if (negative)
        formula = symbol(first ? Minus : " \u2212 ");
    else if (!first)
        formula = symbol(" + ");
    append(formula, symbol("("));
    append(formula, rationalFunctionFormula(
                        {negative ? -numerator : numerator, coefficient.denominator}, letter));
    append(formula, symbol(")"));
    append(formula, name);
    return formula;
}

}  // namespace

std::vector<Formula> generalCoordinates(const std::vector<solver::FunctionExpression>& unknowns,
                                        char letter) {
    std::vector<Formula> names;
    std::size_t free = 0;
    // All names are settled before any coordinate is written, because an unknown may depend on a
    // free one in a later column. Unknowns that are not free hold an empty name to keep the
    // columns in step.
    for (const solver::FunctionExpression& each : unknowns)
        names.push_back(each.free ? parameter(free++) : Formula{});
    std::vector<Formula> coordinates;
    for (std::size_t column = 0; column < unknowns.size(); ++column) {
        const solver::FunctionExpression& each = unknowns[column];
        if (each.free) {
            coordinates.push_back(names[column]);
            continue;
        }
        Formula formula;
        // A zero constant is left out, so the formula stays empty and the first parameter term is
        // written as an opening one.
        if (!each.constant.numerator.isZero())
            formula = rationalFunctionFormula(each.constant, letter);
        for (std::size_t j = 0; j < each.coefficients.size(); ++j) {
            if (each.coefficients[j].numerator.isZero()) continue;
            append(formula, freeTerm(each.coefficients[j], names[j], letter, formula.empty()));
        }
        // With neither constant nor parameter terms the coordinate is zero and must still fill its
        // place in the set.
        if (formula.empty()) formula = number(mpq_class(0));
        coordinates.push_back(std::move(formula));
    }
    return coordinates;
}

Formula generalSet(const std::vector<solver::FunctionExpression>& unknowns, char letter) {
    Formula set = symbol(SetOpen);
    const std::vector<Formula> coordinates = generalCoordinates(unknowns, letter);
    for (std::size_t k = 0; k < coordinates.size(); ++k) {
        if (k > 0) append(set, symbol(SetComma));
        append(set, coordinates[k]);
    }
    append(set, symbol(SetSuchThat));
    // The names after the bar are rebuilt from the same unknowns, so they match the parameters in
    // the coordinates.
    const std::vector<Formula> names = generalParameters(unknowns);
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (k > 0) append(set, symbol(SetComma));
        append(set, names[k]);
    }
    append(set, symbol(SetOfReals));
    return set;
}

Formula condition(char letter, const Formula& value, bool equal) {
    Formula formula = letterFormula(letter);
    append(formula, symbol(equal ? " = " : " \u2260 "));
    append(formula, value);
    return formula;
}

std::string letterName(char letter) {
    return std::string(1, letter);
}

}  // namespace wording
