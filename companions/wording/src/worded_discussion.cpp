/*
 * Writes the discussion of a system whose coefficients depend on one letter, as sections of worded
 * steps. discussionSteps is the entry point: it joins the solver's Discussion, the letter and one
 * notation in a Discussed, whose methods word the sections without changing any of them. The first
 * section works out the determinant D and, unless D is zero for every value, its roots. The
 * generic case comes next, then the single values of the letter, then the groups of conjugate
 * roots. Conditions and solution sets come from discussedCases, and the sections must take them in
 * the order of that list.
 */
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "discussion_cases.h"
#include "parameter_text.h"
#include "parametric_formulas.h"
#include "step_formulas.h"
#include "step_words.h"
#include "word_list.h"
#include "wording/discussion_text.h"
#include "wording/method.h"
#include "wording/solution_text.h"

namespace wording {
namespace {

using solver::SolutionKind;

// Keeps a reference to the discussion, which must outlive it. The letter and the notation are
// fixed once, so that the polynomials written through poly look alike in every section.
struct Discussed {
    const solver::Discussion& discussion;
    char letter;
    solver::Notation notation;

    Formula poly(const solver::Polynomial& polynomial) const {
        return polynomialFormula(polynomial, letter, notation);
    }

    Grid grid(const solver::PolynomialMatrix& square) const {
        Grid entries;
        for (const solver::PolynomialRow& row : square) {
            std::vector<Formula> cells;
            for (const solver::Polynomial& entry : row) cells.push_back(poly(entry));
            entries.rows.push_back(std::move(cells));
        }
        // One alignment per column, counted from the rows, so the matrix has to be square.
        entries.alignment.assign(square.size(), Align::Right);
        return entries;
    }

    // "k·k − 1·1", each factor in parentheses where it is a sum.
    Formula products(const solver::PolynomialDeterminant& step) const {
        Formula formula;
        for (const solver::PolynomialTerm& term : step.terms) {
            // The first product gets no sign in front, so the terms must start with a positive
            // one, as the main diagonal is.
            if (!formula.empty()) append(formula, symbol(term.negative ? " \u2212 " : " + "));
            for (std::size_t k = 0; k < term.factors.size(); ++k) {
                if (k > 0) append(formula, symbol("·"));
                append(formula, polynomialFactor(term.factors[k], letter, notation));
            }
        }
        return formula;
    }

    // "k² − 1": each product worked out, with its sign.
    Formula productValues(const solver::PolynomialDeterminant& step) const {
        Formula formula;
        for (const solver::PolynomialTerm& term : step.terms) {
            // The value carries the term's sign, which is taken out here so that it can be written
            // as the joint: subtracting 1·1 has value −1, magnitude 1 and negative set.
            solver::Polynomial magnitude = term.negative ? -term.value : term.value;
            bool negative = term.negative;
            // Constants and polynomials with one nonzero coefficient can follow a sign without
            // parentheses: k² can, k² − 1 cannot.
            const bool single =
                magnitude.degree() < 1 ||
                std::count_if(magnitude.coefficients.begin(), magnitude.coefficients.end(),
                              [](const mpq_class& c) { return c != 0; }) == 1;
            // A negative monomial hands its sign to the joint, so that " − " before −2k becomes "
            // + 2k"; a sum keeps its signs inside the parentheses. Zero is ruled out first, as it
            // has no leading coefficient.
            if (single && !magnitude.isZero() && magnitude.leading() < 0) {
                magnitude = -magnitude;
                negative = !negative;
            }
            // The opening term shows a sign only when it is negative.
            if (formula.empty()) {
                if (negative) append(formula, symbol(Minus));
            } else {
                append(formula, symbol(negative ? " \u2212 " : " + "));
            }
            append(formula, single ? poly(magnitude) : grouped(poly(magnitude)));
        }
        return formula;
    }

    // No column means the determinant of the coefficients, D itself; a column adds its unknown, as
    // in Dx.
    static Formula name(std::optional<std::size_t> column) {
        Formula formula = symbol("D");
        if (column) append(formula, unknown(*column));
        return formula;
    }

    // Serves both D and the determinants of the unknowns. The column is tested first, so the rule
    // of Sarrus is named just for a D of three rows and the later determinants do not repeat it.
    WordedStep determinantStep(const solver::PolynomialDeterminant& step) const {
        std::string sentence;
        if (step.column)
            sentence = "Calcule D" + unknownName(*step.column) +
                       ", o determinante com a coluna de " + unknownName(*step.column) +
                       " trocada pelos termos independentes:";
        else if (step.square.size() == 3)
            sentence =
                "Calcule D, o determinante dos coeficientes das incógnitas, pela regra de Sarrus:";
        else
            sentence = "Calcule D, o determinante dos coeficientes das incógnitas:";
        const Formula title = name(step.column);
        // The title names the block and also opens the chain: D = k·k − 1·1, then the products
        // worked out, then the like terms gathered in step.value.
        return {std::move(sentence),
                {DeterminantBlock{title, grid(step.square)},
                 chain(title, {products(step), productValues(step), poly(step.value)})}};
    }

    // Nothing has been done to the system yet, so the changed rows and the operation are empty.
    WordedStep writeSystem() const {
        return {"Escreva o sistema; os coeficientes dependem de " + letterName(letter) + ":",
                {SystemBlock{parametricGrid(discussion.system.entries, letter, notation), {}, {}}}};
    }

    // D = 2(k − 1)(k + 1)
    Formula factored() const {
        const solver::DeterminantFactors& factors = discussion.factors;
        Formula formula;
        // Without roots and with a constant rest, the content is all there is of D and must be
        // written even when it is 1 or −1. Otherwise 1 is left out and −1 becomes a bare minus
        // sign, as in −(k − 1).
        const bool onlyContent = factors.roots.empty() && factors.rest.degree() < 1;
        if (factors.content != 1 || onlyContent) {
            if (factors.content == -1 && !onlyContent)
                formula = symbol(Minus);
            else
                formula = number(factors.content, notation);
        }
        for (const solver::RationalRoot& root : factors.roots) {
            // A root p/q in lowest terms gives the factor qk − p, which keeps whole coefficients:
            // 1/2 gives (2k − 1) and −1 gives (k + 1).
            const solver::Polynomial linear = solver::Polynomial::linear(
                mpq_class(-root.value.get_num()), mpq_class(root.value.get_den()));
            Formula factor = symbol("(");
            append(factor, poly(linear));
            append(factor, symbol(")"));
            // Any multiplicity above 2 is written as a cube, so it must not pass 3.
            if (root.multiplicity > 1)
                append(factor, symbol(root.multiplicity == 2 ? "\u00B2" : "\u00B3"));
            append(formula, std::move(factor));
        }
        if (factors.rest.degree() >= 1) {
            const bool alone = formula.empty();
            // With content 1 and no rational roots the rest is the whole of D and needs no
            // parentheses; after a number, a minus sign or another factor it does.
            if (alone) return poly(factors.rest);
            append(formula, symbol("("));
            append(formula, poly(factors.rest));
            append(formula, symbol(")"));
        }
        return formula;
    }

    // "k = −1 e k = 1": every real root of D.
    std::string rootList() const {
        std::vector<std::string> values;
        for (const solver::RationalRoot& root : discussion.factors.roots)
            values.push_back(letterName(letter) + " = " + plainText(number(root.value)));
        // The two real roots of a quadratic rest, which differ in the flag passed to
        // quadraticRoot.
        if (discussion.factors.restRoots) {
            values.push_back(letterName(letter) + " = " +
                             plainText(quadraticRoot(*discussion.factors.restRoots, false)));
            values.push_back(letterName(letter) + " = " +
                             plainText(quadraticRoot(*discussion.factors.restRoots, true)));
        }
        return wordList(values);
    }

    // Called when D is not identically zero. That is what lets the sentence for a D without the
    // letter say that it is never zero.
    std::vector<WordedStep> rootSteps() const {
        const solver::DeterminantFactors& factors = discussion.factors;
        std::vector<WordedStep> steps;
        const Formula title = symbol("D");
        // A rest that matters has degree 2 or more: a linear factor with rational coefficients has
        // a rational root and belongs among the roots.
        const bool hasRoots = !factors.roots.empty() || factors.rest.degree() >= 2;
        if (!hasRoots) {
            steps.push_back({"D não depende de " + letterName(letter) +
                                 " e nunca é zero: o sistema é possível e determinado para "
                                 "qualquer valor de " +
                                 letterName(letter) + ".",
                             {}});
            return steps;
        }
        if (!factors.roots.empty()) {
            steps.push_back(
                {"Ache as raízes racionais de D: em fração irredutível, o numerador de cada uma "
                 "divide o termo independente, e o denominador, o coeficiente de maior grau. "
                 "Fatore D com elas:",
                 {chain(title, {poly(discussion.determinant.value), factored()})}});
        }
        const solver::Polynomial& rest = factors.rest;
        if (rest.degree() == 2) steps.push_back(quadraticStep(rest));
        // A cubic has at least one real root, so the sentence can speak of them, but it names the
        // factor and gives no formula for its roots.
        if (rest.degree() == 3)
            steps.push_back({"O fator " + plainText(poly(rest)) +
                                 " não tem raiz racional; D também é zero nas suas raízes reais.",
                             {}});
        const std::string roots = rootList();
        // The list is empty when D has no root that can be written, as with k² + 1, and then no
        // closing sentence is added.
        if (!roots.empty()) steps.push_back({"D = 0 para " + roots + ".", {}});
        return steps;
    }

    // Bhaskara's formula, written as the board has it.
    WordedStep quadraticStep(const solver::Polynomial& quadratic) const {
        const mpq_class a = quadratic.at(2);
        const mpq_class b = quadratic.at(1);
        const mpq_class c = quadratic.at(0);
        const mpq_class discriminant = b * b - 4 * a * c;
        Formula delta = symbol("\u0394");
        // The numbers are put in before anything is worked out: k² − 2 gives 0² − 4·1·(−2), and
        // the chain goes on to 8.
        Formula worked = factor(b);
        append(worked, symbol("\u00B2 \u2212 4·"));
        append(worked, factor(a));
        append(worked, symbol("·"));
        append(worked, factor(c));
        Equalities lines = chain(delta, {worked, number(discriminant)});
        std::string sentence =
            "Resolva " + plainText(poly(quadratic)) + " = 0 pela fórmula de Bhaskara";
        // An empty restRoots goes with a negative discriminant, so the step ends here, before a
        // square root is written or restRoots is read. A zero discriminant would mean a rational
        // double root, which is no longer in this factor.
        if (!discussion.factors.restRoots) {
            sentence += ": como Δ < 0, não há raiz real, e esse fator nunca é zero:";
            return {std::move(sentence), {std::move(lines)}};
        }
        // With b = 0 the numerator is just ±√Δ, so that k² − 2 gives ±√8 over 2·1 and not 0 ± √8.
        Formula top = b == 0 ? symbol("\u00B1\u221A") : number(mpq_class(-b));
        if (b != 0) append(top, symbol(" \u00B1 \u221A"));
        append(top, number(discriminant));
        Formula bottom = symbol("2·");
        append(bottom, factor(a));
        const Formula root = letterFormula(letter);
        lines.lines.push_back({root, fraction(std::move(top), std::move(bottom))});
        // The empty left side carries on the equality of the line above, now with the roots
        // simplified.
        lines.lines.push_back({{}, quadraticRootsFormula(*discussion.factors.restRoots)});
        sentence += ", sem raiz racional:";
        return {std::move(sentence), {std::move(lines)}};
    }

    WordedSection determinantSection() const {
        WordedSection section{"Discussão em função de " + letterName(letter), {}};
        section.steps.push_back(writeSystem());
        section.steps.push_back(determinantStep(discussion.determinant));
        // A generic unique solution means that D is not identically zero, so its roots split the
        // cases. Otherwise D says nothing about them and the ranks are explained instead.
        if (discussion.generic == SolutionKind::Unique) {
            for (WordedStep& step : rootSteps()) section.steps.push_back(std::move(step));
        } else {
            section.steps.push_back(singularStep());
        }
        return section;
    }

    // Where D is always zero, the ranks decide: a minor of the augmented matrix larger than any
    // of the coefficients' that is not zero makes the system impossible.
    WordedStep singularStep() const {
        const bool none = discussion.generic == SolutionKind::None;
        // Whether some values of the letter are studied on their own. If none are, the sentence
        // closes with the verdict for every value; if some are, it announces them, and for an
        // indeterminate system it also mentions the values where a denominator of the general
        // solution vanishes.
        const bool cases = !discussion.rootCases.empty() || !discussion.conjugateCases.empty();
        return {"D = 0 para qualquer valor de " + letterName(letter) +
                    ": o sistema nunca é possível e determinado. " +
                    (none ? "O posto da matriz completa é maior que o da matriz dos "
                            "coeficientes: o sistema é impossível"
                          : "A matriz completa e a dos coeficientes têm o mesmo posto, menor que "
                            "o número de incógnitas: o sistema é possível e indeterminado") +
                    (!cases ? ", para qualquer valor de " + letterName(letter) + "."
                     : none ? ", a não ser nos valores em que um posto diminui, estudados a "
                              "seguir."
                            : ", com a solução geral a seguir; os valores em que um posto diminui "
                              "ou um denominador dela se anula são estudados à parte."),
                {}};
    }

    // Cramer's rule for the values where D is not zero: one determinant per unknown, then the
    // quotients, then the verdict. The entries of values and unknownDeterminants match by column.
    WordedSection regularSection(const DiscussedCase& generic) const {
        WordedSection section{"Caso D \u2260 0: " + conditionsText(generic, letter), {}};
        for (const solver::PolynomialDeterminant& step : discussion.unknownDeterminants)
            section.steps.push_back(determinantStep(step));
        Equalities lines;
        for (std::size_t column = 0; column < discussion.values.size(); ++column) {
            const solver::PolynomialDeterminant& numerator = discussion.unknownDeterminants[column];
            Formula quotient = fraction(name(column), symbol("D"));
            append(quotient, symbol(" = "));
            append(quotient, fraction(poly(numerator.value), poly(discussion.determinant.value)));
            const Formula simplified = rationalFunctionFormula(discussion.values[column], letter);
            const Formula direct =
                fraction(poly(numerator.value), poly(discussion.determinant.value));
            // The written texts are compared, so the simplified fraction is added only when it
            // reads differently. For k − 1 over k² − 1 the line goes on to 1/(k + 1); with nothing
            // to cancel it would say the same thing twice.
            if (plainText(simplified) != plainText(direct)) {
                append(quotient, symbol(" = "));
                append(quotient, simplified);
            }
            lines.lines.push_back({unknown(column), std::move(quotient)});
        }
        section.steps.push_back(
            {"Divida cada determinante por D e simplifique a fração:", {std::move(lines)}});
        section.steps.push_back({"Para " + conditionsText(generic, letter) +
                                     ", o sistema é possível e determinado (SPD).",
                                 {}});
        return section;
    }

    static std::string verdict(SolutionKind kind) {
        return lowercaseClass(kind) + " (" + classAcronym(kind) + ")";
    }

    // "o sistema é impossível", from "Sistema impossível".
    static std::string lowercaseClass(SolutionKind kind) {
        // Only the length of the prefix is used below, so className has to begin with exactly this
        // word and space.
        const std::string name = className(kind);
        const std::string_view prefix = "Sistema ";
        return "o sistema é " + name.substr(prefix.size());
    }

    WordedSection rootSection(const solver::RootCase& root, const DiscussedCase& discussed) const {
        const std::string value = plainText(number(root.value));
        WordedSection section{"Caso " + conditionsText(discussed, letter), {}};
        // With a number in place of the letter this is an ordinary system, so the usual
        // elimination steps word it. The first section returned is the one used, and it must hold
        // at least one step.
        std::vector<WordedSection> solved =
            wordedSteps(root.solution, Method::StepByStepElimination);
        // The system written first is the one with the value put in.
        std::vector<WordedStep>& steps = solved.front().steps;
        // Only the sentence changes; the step keeps its blocks, which show the system with the
        // value put in.
        steps.front().sentence =
            "Substitua " + letterName(letter) + " por " + value + " e escalone o sistema:";
        for (WordedStep& step : steps) section.steps.push_back(std::move(step));
        section.steps.push_back(
            {"Para " + conditionsText(discussed, letter) + ", " + verdict(root.solution.kind) + ".",
             {}});
        return section;
    }

    // "2" for k² − 2: the highest power of the letter in terms of the lower ones.
    Formula reduction(const solver::Polynomial& factor) const {
        // Solves factor = 0 for its highest power. The leading term is dropped, the zeros left on
        // top are trimmed so that the degree stays right, and the remainder is divided by the
        // leading coefficient with its sign changed: 2k² − 6 leaves −6, which times −1/2 gives 3,
        // so k² = 3.
        solver::Polynomial lower = factor;
        lower.coefficients.pop_back();
        while (!lower.coefficients.empty() && lower.coefficients.back() == 0)
            lower.coefficients.pop_back();
        return poly(mpq_class(-1 / factor.leading()) * lower);
    }

    // Treats the irrational roots of one factor together. No value is put in; the elimination uses
    // the relation factor = 0, which holds for each of them, for example by trading k² for 2 when
    // the factor is k² − 2.
    WordedSection conjugateSection(const solver::ConjugateCase& conjugate,
                                   const DiscussedCase& discussed) const {
        WordedSection section{"Caso " + conditionsText(discussed, letter), {}};
        const std::string replaced = plainText(reduction(conjugate.factor));
        const std::string power =
            plainText(letterPower(letter, static_cast<std::size_t>(conjugate.factor.degree())));
        section.steps.push_back(
            {"Nesses valores, " + plainText(poly(conjugate.factor)) + " = 0, ou seja, " + power +
                 " = " + replaced + ". Escalone o sistema trocando " + power + " por " + replaced +
                 " onde aparecer; todos esses valores dão o mesmo resultado:",
             {SystemBlock{parametricGrid(conjugate.echelon, letter, notation), {}, {}}}});
        // Two outcomes are enough: D is zero at these values, which rules out a unique solution.
        const std::string outcome =
            conjugate.kind == SolutionKind::None
                ? "Uma equação ficou sem incógnitas e com o termo independente diferente de zero: "
                : "Uma equação ficou 0 = 0 e as outras têm solução: ";
        std::vector<Block> set;
        // The set is shown when the case brings a general solution, and the same flag decides
        // whether the sentence ends in a colon or a full stop.
        const bool solved = !discussed.general.empty();
        if (solved) set.push_back(Equalities{{{symbol("S"), discussed.set}}});
        section.steps.push_back({outcome + "para " + conditionsText(discussed, letter) + ", " +
                                     verdict(conjugate.kind) + (solved ? ":" : "."),
                                 std::move(set)});
        return section;
    }

    // The system escalonated with the letter as it is, the unknowns without a pivot free, the
    // others isolated in terms of them and of the letter; the values the set leaves out are
    // those where a rank falls or it would divide by zero.
    WordedSection generalSection(const DiscussedCase& generic) const {
        const std::string values = conditionsText(generic, letter);
        WordedSection section{"Caso geral: " + values, {}};
        section.steps.push_back(
            {"Escalone o sistema sem dar valor a " + letterName(letter) +
                 ", dividindo cada equação pelo que divide todos os seus termos:",
             {SystemBlock{parametricGrid(discussion.genericEchelon, letter, notation), {}, {}}}});
        // The columns without a pivot, in order; their names and their parameters in the sentence
        // both come from this list.
        std::vector<std::size_t> free;
        for (std::size_t column = 0; column < discussion.general.size(); ++column) {
            if (discussion.general[column].free) free.push_back(column);
        }
        std::vector<std::string> freeNames;
        for (const std::size_t column : free) freeNames.push_back(unknownName(column));
        // Has an entry for each unknown, free ones included. Those are skipped below, because the
        // sentence already assigns them their parameters.
        const std::vector<Formula> coordinates = generalCoordinates(discussion.general, letter);
        Equalities isolated;
        for (std::size_t column = 0; column < coordinates.size(); ++column) {
            if (!discussion.general[column].free)
                isolated.lines.push_back({unknown(column), coordinates[column]});
        }
        std::string sentence =
            wordList(freeNames) +
            (free.size() == 1 ? ", sem pivô, fica livre" : ", sem pivô, ficam livres") + ": faça " +
            parameterAssignments(free) + ".";
        std::vector<Block> blocks;
        // If every unknown is free there is nothing to isolate, and the step ends with the
        // assignments and no block.
        if (!isolated.lines.empty()) {
            sentence += " Isole as outras incógnitas, da última equação para a primeira:";
            blocks.emplace_back(std::move(isolated));
        }
        section.steps.push_back({std::move(sentence), std::move(blocks)});
        section.steps.push_back({"Para " + values + ", o sistema é possível e indeterminado (SPI):",
                                 {Equalities{{{symbol("S"), generic.set}}}}});
        return section;
    }
};

// One notation for the whole discussion: decimals if some were typed and no fraction was,
// fractions in all other cases. Entries 0,5 and 2 give decimals; 0,5 and 1/3 give fractions, since
// 1/3 has no finite decimal form.
solver::Notation notationOf(const solver::NotationMatrix& typed) {
    bool decimals = false;
    bool fractions = false;
    for (const auto& row : typed) {
        for (const solver::Notation notation : row) {
            decimals = decimals || notation == solver::Notation::Decimal;
            fractions = fractions || notation == solver::Notation::Fraction;
        }
    }
    return decimals && !fractions ? solver::Notation::Decimal : solver::Notation::Fraction;
}

}  // namespace

// Picks the notation in the same way as discussionSteps, so the system looks the same here as in
// the discussion.
Grid parametricSystemGrid(const solver::ParametricSystem& system) {
    return parametricGrid(system.entries, system.letter, notationOf(system.notation));
}

// The order of the sections is fixed: determinant, generic case, single values, conjugate values.
// discussion has to stay alive during the call, as words and the cases made here refer to it.
std::vector<WordedSection> discussionSteps(const solver::Discussion& discussion) {
    const Discussed words{discussion, discussion.system.letter,
                          notationOf(discussion.system.notation)};
    const std::vector<DiscussedCase> cases = discussedCases(discussion);
    std::vector<WordedSection> sections{words.determinantSection()};
    // The quotients by D have a section only when there are values to show, even if the generic
    // solution is unique.
    if (discussion.generic == SolutionKind::Unique && !discussion.values.empty())
        sections.push_back(words.regularSection(cases.front()));
    // The generic case is cases[0]. The others follow it in the order of the two loops below, so
    // next moves on only when a section takes its case; one step too many or too few would pair
    // the later sections with the wrong conditions.
    std::size_t next = 1;
    if (!discussion.general.empty()) sections.push_back(words.generalSection(cases.front()));
    for (const solver::RootCase& root : discussion.rootCases) {
        // A value whose outcome does not stand apart has no entry in cases, but its steps are
        // still shown. A case with the condition letter = value is made for it on the spot, and
        // next stays where it is.
        if (!standsApart(discussion, root.solution.kind)) {
            DiscussedCase alike{root.solution.kind,
                                {condition(discussion.system.letter, number(root.value), true)},
                                true,
                                {},
                                &root.solution,
                                {},
                                std::nullopt};
            sections.push_back(words.rootSection(root, alike));
            continue;
        }
        sections.push_back(words.rootSection(root, cases[next++]));
    }
    for (const solver::ConjugateCase& conjugate : discussion.conjugateCases) {
        // Unlike a single value, a conjugate case that does not stand apart gets no section at
        // all, and next does not move for it.
        if (!standsApart(discussion, conjugate.kind)) continue;
        sections.push_back(words.conjugateSection(conjugate, cases[next++]));
    }
    return sections;
}

}  // namespace wording
