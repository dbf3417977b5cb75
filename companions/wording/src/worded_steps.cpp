/*
 * Turns a solver::Solution into headed sections of worded steps for the chosen method, and defines
 * the naming and grid helpers that the other wordings share. wordedSteps picks the step lists, and
 * section visits each step with Words, which words the operations on equations and the
 * determinants itself and hands other kinds to the stepWords overloads. For the augmented matrix,
 * matrixSection offers each step to MatrixWords first and falls back on Words. One StepContext is
 * made for each call and passed by reference, so that all the sections write typed and computed
 * numbers alike.
 */
#include "wording/worded_steps.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "matrix_words.h"
#include "step_formulas.h"
#include "step_words.h"
#include "word_list.h"
#include "wording/method.h"
#include "wording/number_text.h"

namespace wording {
namespace {

// Indexed by row without a range check in equationLabel, so labels exist for rows 0 to 2; a fourth
// equation needs a fourth subscript here.
constexpr std::array<std::string_view, 3> Subscripts{"₁", "₂", "₃"};

Formula labelFormula(std::size_t row) {
    return symbol(equationLabel(row));
}
// Goes through fractionText as get_str would write the minus of a negative number as an ASCII
// hyphen.
std::string signed_(const mpz_class& value) {
    return fractionText(mpq_class(value));
}

// The factor 1 is left out: row 0 gives "E₁" for 1 and "3·E₁" for 3.
Formula multiple(const mpz_class& times, std::size_t row) {
    Formula formula = times == 1 ? Formula{} : symbol(signed_(times) + "·");
    append(formula, labelFormula(row));
    return formula;
}

Formula assignment(std::size_t row, const Formula& value) {
    Formula formula = symbol(equationLabel(row) + " ← ");
    append(formula, value);
    return formula;
}

// Fractions are the fallback, so the step is expected to have at least one of the two flags set.
std::string clearedWords(const solver::ClearFractions& step) {
    if (step.decimals && step.fractions) return "os decimais e as frações";
    return step.decimals ? "os decimais" : "as frações";
}

// "D", or "Dx" for the determinant with the column of x replaced by the constants.
Formula determinantName(std::optional<std::size_t> column) {
    Formula name = symbol("D");
    if (column) append(name, unknown(*column));
    return name;
}

// How each entry of a determinant was typed: the constants stand in the column of the unknown
// whose determinant it is.
struct DeterminantNotation {
    const solver::Determinant& step;
    const solver::NotationMatrix& typed;

    solver::Notation operator()(std::size_t row, std::size_t column) const {
        // The constants follow the coefficients in a typed row, so their index equals the size of
        // the square. For a 2×2 determinant with column 0 replaced, entry (1, 0) reads typed[1][2]
        // while entry (1, 1) still reads typed[1][1].
        const std::size_t constants = step.square.size();
        return typed[row][step.column && column == *step.column ? constants : column];
    }
};

// The entries are the numbers already in the square, replaced column included; typedAt only
// decides how each one is written.
Grid determinantEntries(const solver::Determinant& step, const DeterminantNotation& typedAt) {
    const std::size_t n = step.square.size();
    Grid entries;
    for (std::size_t row = 0; row < n; ++row) {
        std::vector<Formula> cells;
        for (std::size_t column = 0; column < n; ++column)
            cells.push_back(number(step.square[row][column], typedAt(row, column)));
        entries.rows.push_back(std::move(cells));
    }
    entries.alignment.assign(n, Align::Right);
    return entries;
}

// The expansion, each product of entries with its sign: "2·(−1) − 3·1".
Formula determinantProducts(const solver::Determinant& step, const DeterminantNotation& typedAt) {
    Formula products;
    for (const solver::DeterminantTerm& term : step.terms) {
        // The sign stands between products and the first one is written without it, so the
        // expansion has to open with a positive term.
        if (!products.empty()) append(products, symbol(term.negative ? " \u2212 " : " + "));
        for (std::size_t k = 0; k < term.factors.size(); ++k) {
            if (k > 0) append(products, symbol("·"));
            // Factor k comes from row k, and term.columns[k] tells its column: the second product
            // of a 2×2 determinant has the columns 1 and 0.
            append(products, factor(term.factors[k], typedAt(k, term.columns[k])));
        }
    }
    return products;
}

// The value of each product, then the determinant's: "−2 − 3 = −5".
Formula determinantValues(const solver::Determinant& step, solver::Notation computed) {
    Formula values;
    for (const solver::DeterminantTerm& term : step.terms) {
        if (values.empty()) {
            // The first value carries its own sign, as there is no operator before it.
            append(values, number(term.value, computed));
        } else {
            // The value already includes the sign of its term, so the operator follows the value
            // and abs keeps the sign from being written twice. Zero has no sign, so there the term
            // decides, and a subtracted product worth 0 reads "− 0".
            const bool minus = term.value < 0 || (term.value == 0 && term.negative);
            append(values, symbol(minus ? " \u2212 " : " + "));
            append(values, number(abs(term.value), computed));
        }
    }
    append(values, symbol(" = "));
    append(values, number(step.value, computed));
    return values;
}

std::string determinantSentence(const solver::Determinant& step) {
    if (step.column)
        return "Calcule D" + unknownName(*step.column) + ", o determinante com a coluna de " +
               unknownName(*step.column) + " trocada pelos termos independentes:";
    // The rule of Sarrus is for 3×3 only, and it is named just once, with D, not again for the
    // determinants with a replaced column.
    if (step.square.size() == 3)
        return "Calcule D, o determinante dos coeficientes das incógnitas, pela regra de Sarrus:";
    return "Calcule D, o determinante dos coeficientes das incógnitas:";
}

// The visitor for a single step: each overload returns one WordedStep. It holds the context by
// reference and is made afresh for each visit, so it keeps nothing from one step to the next.
struct Words {
    const StepContext& context;

    // Shared by the operations on equations: a sentence, the system the step carries, the rows
    // that changed and the formula of the operation. The defaults serve a system that is only
    // written down.
    WordedStep systemStep(std::string sentence, const solver::Matrix& system,
                          std::vector<std::size_t> changed = {}, Formula operation = {}) const {
        return {std::move(sentence),
                {SystemBlock{systemGrid(system, context.typed), std::move(changed),
                             std::move(operation)}}};
    }

    WordedStep operator()(const solver::WriteSystem& step) const {
        std::vector<std::string> labels;
        for (std::size_t row = 0; row < step.system.size(); ++row)
            labels.push_back(equationLabel(row));
        return systemStep(
            "Escreva o sistema; " + wordList(labels) + " são as equações, de cima para baixo:",
            step.system);
    }

    WordedStep operator()(const solver::ClearFractions& step) const {
        return systemStep("Multiplique a equação " + equationNumber(step.row) + " por " +
                              step.factor.get_str(10) + " para tirar " + clearedWords(step) + ":",
                          step.system, {step.row},
                          assignment(step.row, multiple(step.factor, step.row)));
    }

    WordedStep operator()(const solver::DivideEquation& step) const {
        // Dividing by −1 is worded as multiplying by −1, and the formula becomes "E₂ ← −E₂"
        // instead of a division.
        if (step.divisor == -1)
            return systemStep(
                "Multiplique a equação " + equationNumber(step.row) + " por " +
                    signed_(step.divisor) + ":",
                step.system, {step.row},
                assignment(step.row, symbol(std::string(Minus) + equationLabel(step.row))));
        Formula divided = labelFormula(step.row);
        append(divided, symbol(" ÷ "));
        // The divisor goes through factor, as the entries of a product do, because it stands right
        // after an operator and may be negative.
        append(divided, factor(step.divisor));
        return systemStep("Simplifique a equação " + equationNumber(step.row) +
                              ", dividindo-a por " + signed_(step.divisor) + ":",
                          step.system, {step.row}, assignment(step.row, divided));
    }

    // Both rows are marked as changed, unlike in the other operations, and the double arrow
    // replaces the assignment.
    WordedStep operator()(const solver::SwapEquations& step) const {
        return systemStep("O coeficiente de " + unknownName(step.column) + " na equação " +
                              equationNumber(step.row) + " é zero: troque de lugar as equações " +
                              equationNumber(step.row) + " e " + equationNumber(step.with) + ":",
                          step.system, {step.row, step.with},
                          symbol(equationLabel(step.row) + " ↔ " + equationLabel(step.with)));
    }

    // The target becomes own times itself plus other times the pivot. With own 2, other −3, target
    // 1 and pivot 0 the formula is "E₂ ← 2·E₂ − 3·E₁".
    WordedStep operator()(const solver::CombineEquations& step) const {
        const std::string other = "a equação " + equationNumber(step.pivot);
        // The factors 1 and −1 read as plain adding and subtracting; another factor keeps its sign
        // in the sentence, as in "multiplicada por −3".
        const std::string added =
            step.other == 1    ? "some " + other
            : step.other == -1 ? "subtraia " + other
                               : "some " + other + " multiplicada por " + signed_(step.other);
        // The sign of other becomes the operator, so the multiple after it takes the absolute
        // value.
        Formula combination = multiple(step.own, step.target);
        append(combination, symbol(step.other < 0 ? " \u2212 " : " + "));
        append(combination, multiple(abs(step.other), step.pivot));
        return systemStep(
            "Elimine " + unknownName(step.column) + " da equação " + equationNumber(step.target) +
                ": " +
                (step.own == 1 ? added
                               : "multiplique-a por " + step.own.get_str(10) + " e " + added) +
                ":",
            step.system, {step.target}, assignment(step.target, combination));
    }

    // As typed, the constant may be a decimal; after any operation it is whole.
    WordedStep operator()(const solver::FalseEquation& step) const {
        const solver::Notation notation =
            step.asGiven ? context.typed[step.row].back() : solver::Notation::Integer;
        return {"A equação " + equationNumber(step.row) + (step.asGiven ? " é" : " ficou") +
                    " 0 = " + plainText(number(step.constant, notation)) +
                    ", uma igualdade falsa: o sistema é impossível, não tem solução.",
                {}};
    }

    // Names all the rows that became 0 = 0 in one step; the two sentences differ only in number,
    // singular or plural.
    WordedStep operator()(const solver::TrueEquations& step) const {
        std::vector<std::string> numbers;
        for (const std::size_t row : step.rows) numbers.push_back(equationNumber(row));
        if (numbers.size() == 1)
            return {"A equação " + numbers.front() +
                        " ficou 0 = 0, que vale para quaisquer valores: pode ser deixada de lado.",
                    {}};
        return {"As equações " + wordList(numbers) +
                    " ficaram 0 = 0, que vale para quaisquer valores: podem ser deixadas de lado.",
                {}};
    }

    // Catches the step kinds that have a stepWords overload. A plain overload in this struct wins
    // over the template for the same type, and a kind with neither makes std::visit fail to
    // compile, so a new step cannot be left without words unnoticed.
    template <typename Solving>
    WordedStep operator()(const Solving& step) const requires requires {
        stepWords(step, context);
    }
    { return stepWords(step, context); }

    WordedStep operator()(const solver::Determinant& step) const {
        const DeterminantNotation typed{step, context.typed};
        const Formula title = determinantName(step.column);
        // The second equality has an empty left side, so it reads as the first one going on: "D =
        // 2·(−1) − 3·1", then "= −2 − 3 = −5".
        return {determinantSentence(step),
                {DeterminantBlock{title, determinantEntries(step, typed)},
                 Equalities{{{title, determinantProducts(step, typed)},
                             {{}, determinantValues(step, context.computed)}}}}};
    }

    WordedStep operator()(const solver::CramerNotApplicable&) const {
        return {"Como D = 0, a regra de Cramer não se aplica: o sistema não tem solução única.",
                {}};
    }

    // A quotient of decimals that comes to a fraction is cleared first, as an equation is:
    // "−2,725/(−2,2725)", then "−27250/(−22725) = 1090/909".
    bool clearsDecimals(const solver::CramerQuotients& step, std::size_t column) const {
        // The power 1 leaves nothing to clear, and a quotient that can be written as a decimal is
        // fine as it stands; only decimals whose quotient is written as a fraction need the extra
        // line.
        return context.computed == solver::Notation::Decimal && step.powersOfTen[column] != 1 &&
               writtenAsFraction(step.values[column], solver::Notation::Decimal);
    }

    WordedStep operator()(const solver::CramerQuotients& step) const {
        Equalities lines;
        std::vector<std::size_t> cleared;
        for (std::size_t column = 0; column < step.values.size(); ++column) {
            // Each line starts with the names, Dx over D for x, and then repeats the quotient with
            // the computed numbers.
            Formula quotient = fraction(determinantName(column), symbol("D"));
            append(quotient, symbol(" = "));
            append(quotient, fraction(number(step.numerators[column], context.computed),
                                      number(step.determinant, context.computed)));
            // Kept apart until it is known whether it ends this line or the one with the cleared
            // numbers.
            Formula value = symbol(" = ");
            append(value, number(step.values[column], context.computed));
            if (clearsDecimals(step, column)) {
                const mpz_class& power = step.powersOfTen[column];
                lines.lines.push_back({unknown(column), std::move(quotient)});
                // The same power multiplies both parts, so the quotient keeps its value, and it
                // has to make both whole, since only their numerators are compared below. With
                // −2,725, −2,2725 and 10000 this gives −27250 and −22725, whose common factor 25
                // leads to 1090/909.
                const mpq_class top = step.numerators[column] * power;
                const mpq_class bottom = step.determinant * power;
                // A negative denominator also keeps the value after it, even without a common
                // factor, because the sign still has to be settled: 7/(−3) is followed by its
                // value.
                Formula whole = fraction(number(top), number(bottom));
                // "= 7/3", not "= 7/3 = 7/3" where the whole numbers have no common factor.
                if (bottom < 0 || gcd(top.get_num(), bottom.get_num()) != 1)
                    append(whole, std::move(value));
                lines.lines.push_back({{}, std::move(whole)});
                // Remembered for the sentence, which is put together after the loop and names the
                // powers used.
                cleared.push_back(column);
            } else {
                append(quotient, std::move(value));
                lines.lines.push_back({unknown(column), std::move(quotient)});
            }
        }
        return {"Divida cada determinante por D" + clearingWords(step, cleared) + ":", {lines}};
    }

    // "; …, multiplique o numerador e o denominador por 10000", or, where the powers differ,
    // "por 1000 em x e por 10000 em y".
    static std::string clearingWords(const solver::CramerQuotients& step,
                                     const std::vector<std::size_t>& cleared) {
        // Nothing was cleared, so the sentence stays as it is; past this point cleared.front()
        // exists.
        if (cleared.empty()) return {};
        const bool onePower =
            std::all_of(cleared.begin(), cleared.end(), [&step, &cleared](std::size_t column) {
                return step.powersOfTen[column] == step.powersOfTen[cleared.front()];
            });
        std::vector<std::string> powers;
        for (const std::size_t column : cleared) {
            powers.push_back("por " + step.powersOfTen[column].get_str(10) +
                             (onePower ? "" : " em " + unknownName(column)));
            // With one shared power a single entry says it for all the columns.
            if (onePower) break;
        }
        return "; para tirar os decimais, multiplique o numerador e o denominador " +
               wordList(powers);
    }
};

// Words the steps in the order given, one worded step for each solver step; kind is passed on with
// the section and does not change the wording.
WordedSection section(std::string heading, const std::vector<solver::Step>& steps,
                      const StepContext& context, SectionKind kind = SectionKind::Working) {
    WordedSection worded{std::move(heading), {}, kind};
    for (const solver::Step& step : steps) worded.steps.push_back(std::visit(Words{context}, step));
    return worded;
}

// The compact elimination on the matrix; the unknowns then found as on the system.
WordedSection matrixSection(const std::vector<solver::Step>& steps, const StepContext& context) {
    WordedSection worded{"Matriz aumentada", {}};
    MatrixWords matrix(context);
    for (const solver::Step& step : steps) {
        // When append refuses a step it has already written the system back, so the words added
        // here come after that system.
        if (!matrix.append(step, worded.steps))
            worded.steps.push_back(std::visit(Words{context}, step));
    }
    // Needed when the list ends while still on the matrix; after an earlier closing or a false
    // equation it adds nothing.
    matrix.finish(worded.steps);
    return worded;
}

// The first equation that has unknowns, or the first of all.
std::size_t firstWithUnknowns(const solver::Matrix& system, std::size_t unknowns) {
    const auto found =
        std::find_if(system.begin(), system.end(), [unknowns](const solver::Row& row) {
            // Only the coefficients are searched: a constant that is not zero does not make an
            // equation one with unknowns.
            return std::any_of(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(unknowns),
                               [](const mpq_class& entry) { return entry != 0; });
        });
    // Row 0 is the fallback, so the result is a valid index even when all the coefficients are
    // zero.
    return found == system.end() ? 0 : static_cast<std::size_t>(found - system.begin());
}

}  // namespace

// Rows count from 0 inside the code and from 1 in the text.
std::string equationNumber(std::size_t row) {
    return std::to_string(row + 1);
}

std::string unknownName(std::size_t column) {
    return std::string(solver::UnknownNames[column]);
}

std::string equationLabel(std::size_t row) {
    return std::string("E").append(Subscripts[row]);
}

// Lays the system out so that like terms line up: unknown j stands in column 2j with its sign in
// column 2j − 1, then come the equals sign and the constant. Three unknowns take 7 columns: terms
// in 0, 2 and 4, signs in 1 and 3, "=" in 5 and the constant in 6. The system needs at least one
// row.
Grid systemGrid(const solver::Matrix& system, const solver::NotationMatrix& typed) {
    const std::size_t unknowns = system.front().size() - 1;
    const std::size_t equalsColumn = 2 * unknowns - 1;
    Grid grid = systemColumns(unknowns);

    // An unknown no equation has is written once, with the coefficient 0, so that it stays in the
    // system. Every column then has a term, and an equation without unknowns shows "0" under the
    // last.
    const std::size_t keeper = firstWithUnknowns(system, unknowns);
    std::vector<bool> shown(unknowns, false);
    for (std::size_t j = 0; j < unknowns; ++j) {
        // An unknown counts as shown as soon as one equation has it with a nonzero coefficient.
        for (const solver::Row& equation : system) shown[j] = shown[j] || equation[j] != 0;
    }
    const std::size_t zeroColumn = 2 * (unknowns - 1);
    for (std::size_t i = 0; i < system.size(); ++i) {
        const solver::Row& equation = system[i];
        std::vector<Formula> cells(equalsColumn + 2);
        bool first = true;
        for (std::size_t j = 0; j < unknowns; ++j) {
            // A zero coefficient leaves its cells empty, except for an unknown that no equation
            // has, which is written in the keeper row: x + y = 2 in a system without z gets the
            // term 0z.
            if (equation[j] == 0 && (shown[j] || i != keeper)) continue;
            const solver::Notation notation = typed[i][j];
            // The first term written keeps its sign within its own cell, whatever its column;
            // later ones put the sign in the column before and show the absolute value.
            if (first) {
                cells[2 * j] = term(equation[j], j, true, notation);
            } else {
                cells[2 * j - 1] = symbol(equation[j] < 0 ? Minus : "+");
                cells[2 * j] = term(abs(equation[j]), j, true, notation);
            }
            first = false;
        }
        // No term was written, so the left side would be blank; the 0 makes it read 0 = constant.
        if (first) cells[zeroColumn] = number(mpq_class(0));
        cells[equalsColumn] = symbol("=");
        cells[equalsColumn + 1] = number(equation.back(), typed[i].back());
        grid.rows.push_back(std::move(cells));
    }
    return grid;
}

std::vector<WordedSection> wordedSteps(const solver::Solution& solution) {
    return wordedSteps(solution, Method::All);
}

// The tests stand apart because All matches two of them, the step-by-step elimination and Cramer's
// rule. The section of a chosen method is added without a look at whether its list is empty.
std::vector<WordedSection> wordedSteps(const solver::Solution& solution, Method method) {
    const StepContext context = stepContext(solution);
    std::vector<WordedSection> sections;
    if (method == Method::Elimination)
        sections.push_back(section("Escalonamento", solution.compactElimination, context));
    // Uses the same list as the compact elimination above; only the wording differs, rows of a
    // matrix in place of equations.
    if (method == Method::AugmentedMatrix)
        sections.push_back(matrixSection(solution.compactElimination, context));
    if (method == Method::StepByStepElimination || method == Method::All)
        sections.push_back(
            section("Método da eliminação (escalonamento)", solution.elimination, context));
    if (method == Method::Substitution)
        sections.push_back(section("Método da substituição", solution.substitution, context));
    if (method == Method::Addition)
        sections.push_back(section("Método da adição", solution.addition, context));
    if (method == Method::Cramer || method == Method::All)
        sections.push_back(
            section("Regra de Cramer", solution.cramer, context, SectionKind::Cramer));
    // The check follows the working of whichever method was chosen, and without steps its heading
    // is left out.
    if (!solution.verification.empty())
        sections.push_back(
            section("Verificação", solution.verification, context, SectionKind::Check));
    return sections;
}

}  // namespace wording
