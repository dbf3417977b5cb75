/*
 * Builds the formulas that the worded steps have in common. stepContext settles once, from the
 * system as given, which notation computed numbers take and what each unknown is called. sum
 * writes signed terms, and sumLinks uses it to show them over a common denominator and then worked
 * out. chain lays such links out as lines of equalities, while grouped and substitutedTerm write a
 * value in the place of an unknown. The functions keep no state between calls.
 */
#include "step_formulas.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "wording/number_text.h"

namespace wording {
namespace {

Formula digits(const mpz_class& magnitude) {
    return number(mpq_class(magnitude));
}

bool isSum(const Formula& formula) {
    return std::any_of(formula.begin(), formula.end(), [](const Piece& part) {
        return part.kind == Piece::Kind::Symbol && (part.text == " \u2212 " || part.text == " + ");
    });
}

// The sum of whole numerators over a denominator, not reduced: "(30 − 12)/5", "−7/2".
Formula overDenominator(const std::vector<mpz_class>& numerators, const mpz_class& denominator) {
    std::vector<mpq_class> terms(numerators.begin(), numerators.end());
    Formula top = sum(terms, solver::Notation::Fraction);
    Formula formula;
    // A lone negative numerator has its minus moved in front of the bar: −7 over 2 becomes "−"
    // followed by 7/2. The sign is the first piece of top, so erasing that piece leaves the bare
    // digits. With several numerators the signs stay inside.
    if (terms.size() == 1 && terms.front() < 0) {
        formula = symbol(Minus);
        top.erase(top.begin());
    }
    append(formula, fraction(std::move(top), digits(denominator)));
    return formula;
}

}  // namespace

// For 3 unknowns the "=" falls in column 5 of 7: terms in 0, 2 and 4, signs in 1 and 3, the
// constant in 6. At least one unknown is required, as 0 would wrap the unsigned subtraction.
Grid systemColumns(std::size_t unknowns) {
    const std::size_t equalsColumn = 2 * unknowns - 1;
    Grid grid;
    grid.alignment.assign(equalsColumn + 2, Align::Right);
    for (std::size_t j = 1; j < unknowns; ++j) grid.alignment[2 * j - 1] = Align::Center;
    grid.alignment[equalsColumn] = Align::Center;
    return grid;
}

StepContext stepContext(const solver::Solution& solution) {
    StepContext context{solution.notation, solver::Notation::Fraction, {}, 0};
    // The elimination must not be empty and must open with WriteSystem; std::get throws if its
    // first step is of another type.
    const solver::Matrix& given =
        std::get<solver::WriteSystem>(solution.elimination.front()).system;
    bool decimals = false;
    bool fractions = false;
    for (std::size_t row = 0; row < given.size(); ++row) {
        for (std::size_t column = 0; column < given[row].size(); ++column) {
            // Whole entries say nothing about the notation wanted. Entries 0,5 and 2 give
            // decimals, 0,5 and 1/3 give fractions, and a system of whole numbers keeps the
            // default, fractions.
            if (given[row][column].get_den() == 1) continue;
            const bool decimal = context.typed[row][column] == solver::Notation::Decimal;
            decimals = decimals || decimal;
            fractions = fractions || !decimal;
        }
    }
    if (decimals && !fractions) context.computed = solver::Notation::Decimal;
    if (solution.kind == solver::SolutionKind::Infinite) {
        context.names = parameterNames(solution.general);
        context.parameters = static_cast<std::size_t>(
            std::count_if(solution.general.begin(), solution.general.end(),
                          [](const solver::VariableExpression& unknown) { return unknown.free; }));
    } else {
        // given.size() counts equations, so one name per unknown relies on the system having as
        // many equations as unknowns.
        for (std::size_t column = 0; column < given.size(); ++column)
            context.names.push_back(unknown(column));
    }
    return context;
}

// Asking for decimals is not enough: 1/3 has no exact decimal and stays a fraction, while 1/2 does
// not.
bool writtenAsFraction(const mpq_class& value, solver::Notation notation) {
    return value.get_den() != 1 &&
           !(notation == solver::Notation::Decimal && hasExactDecimal(value));
}

Formula sum(const std::vector<mpq_class>& terms, solver::Notation notation) {
    if (terms.empty()) return number(0);
    // The first term carries its own sign. Later ones give theirs to the spaced symbol and are
    // written by absolute value, which avoids "6 + −2".
    Formula formula = number(terms.front(), notation);
    for (std::size_t k = 1; k < terms.size(); ++k) {
        append(formula, symbol(terms[k] < 0 ? " \u2212 " : " + "));
        append(formula, number(abs(terms[k]), notation));
    }
    return formula;
}

std::vector<Formula> sumLinks(const solver::FractionSum& sum, solver::Notation notation) {
    if (sum.terms.size() < 2) return {};
    const bool fractions = std::any_of(
        sum.terms.begin(), sum.terms.end(),
        [notation](const mpq_class& term) { return writtenAsFraction(term, notation); });
    if (!fractions) return {number(sum.value, notation)};
    // For 1/6 + 1/3 the numerators 1 and 2 over 6 give "(1 + 2)/6". The value 1/2 has another
    // denominator, so the next link is "3/6 = 1/2"; had they matched, the unreduced form would
    // only repeat the result.
    std::vector<Formula> links{overDenominator(sum.numerators, sum.denominator)};
    Formula result;
    if (sum.value.get_den() != sum.denominator) {
        result = overDenominator({sum.numerator}, sum.denominator);
        append(result, symbol(" = "));
    }
    append(result, number(sum.value, notation));
    links.push_back(std::move(result));
    return links;
}

// A fraction of a sum is grouped too: "2·((α − 3)/2)" is read, and heard, as one factor.
Formula grouped(Formula formula) {
    // Looking at the first piece is enough, because a minus between terms is the spaced symbol
    // that isSum finds.
    const bool opensWithMinus = !formula.empty() && formula.front().kind == Piece::Kind::Symbol &&
                                formula.front().text == Minus;
    const bool fractionOfSum = std::any_of(formula.begin(), formula.end(), [](const Piece& part) {
        return part.kind == Piece::Kind::Fraction && isSum(part.numerator);
    });
    if (!isSum(formula) && !opensWithMinus && !fractionOfSum) return formula;
    Formula inParentheses = symbol("(");
    append(inParentheses, std::move(formula));
    append(inParentheses, symbol(")"));
    return inParentheses;
}

Formula substitutedTerm(const mpq_class& coefficient, solver::Notation notation,
                        const Formula& value, bool first) {
    Formula formula;
    if (first)
        formula = coefficient < 0 ? symbol(Minus) : Formula{};
    else
        formula = symbol(coefficient < 0 ? " \u2212 " : " + ");
    // A coefficient of −1 leaves just its sign before the value. One of 0 is still written, as
    // "0·" and the value.
    if (abs(coefficient) != 1) {
        append(formula, number(abs(coefficient), notation));
        append(formula, symbol("·"));
    }
    // The value goes in as it comes, so a sum or a negative one has to pass through grouped first,
    // or the product would seem to cover its first term alone.
    append(formula, value);
    return formula;
}

Equalities chain(const Formula& left, const std::vector<Formula>& links) {
    Equalities lines;
    // Points to the last formula kept, in left or in links, both of which outlive the loop. For x
    // with links 24/2, 12 and 12, the lines are x = 24/2 and = 12.
    const Formula* before = &left;
    for (const Formula& link : links) {
        if (link == *before) continue;
        lines.lines.push_back({lines.lines.empty() ? left : Formula{}, link});
        before = &link;
    }
    // links must not be empty, since back() has no meaning on an empty vector.
    if (lines.lines.empty()) lines.lines.push_back({left, links.back()});
    return lines;
}

}  // namespace wording
