/*
 * Writes the answer of a discussion twice, once as text and once as words for speech, from the
 * same list of cases. Both functions first go through the classes in KindOrder, skip those hasKind
 * does not find and merge the conditions of the rest; then they add a line per case with its
 * conditions and solution set. The printed line uses the set already laid out in the case, while
 * the spoken one has spokenCaseSet word it from the case's data, and the finished speech passes
 * through speakable once.
 */
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "discussion_cases.h"
#include "parametric_formulas.h"
#include "word_list.h"
#include "wording/discussion_text.h"
#include "wording/solution_text.h"
#include "wording/spoken_text.h"

namespace wording {
namespace {

using solver::SolutionKind;

// The order a textbook gives the classes in.
constexpr std::array<SolutionKind, 3> KindOrder{SolutionKind::Unique, SolutionKind::Infinite,
                                                SolutionKind::None};

// The conditions of every case of `kind`, as one case: those a value avoids stand alone, as
// only D ≠ 0 or every value but the cases has them.
DiscussedCase merged(const std::vector<DiscussedCase>& cases, SolutionKind kind) {
    // Starts as a case of equalities without conditions, so that the values gathered below are
    // joined by "ou": a class found at k = 1 and at k = 2 reads "k = 1 ou k = 2".
    DiscussedCase all{kind, {}, true, {}, nullptr, {}, std::nullopt};
    for (const DiscussedCase& discussed : cases) {
        if (discussed.kind != kind) continue;
        if (!discussed.equalities) {
            DiscussedCase generic = discussed;
            // An engaged but empty classConditions counts too. With SPI in general and again at k
            // = 2, the case itself excludes 2 but the class does not, so the class reads "SPI para
            // qualquer valor de k".
            if (generic.classConditions) generic.conditions = *generic.classConditions;
            return generic;
        }
        all.conditions.insert(all.conditions.end(), discussed.conditions.begin(),
                              discussed.conditions.end());
    }
    return all;
}

// Has to be asked before merged: for a kind that no case has, merged gives no conditions, and that
// would read as "qualquer valor de k".
bool hasKind(const std::vector<DiscussedCase>& cases, SolutionKind kind) {
    for (const DiscussedCase& discussed : cases) {
        if (discussed.kind == kind) return true;
    }
    return false;
}

// Without a line break rfind gives npos, which wraps to 0 when 1 is added, so a text of one line
// comes back whole.
std::string lastLine(const std::string& text) {
    return text.substr(text.rfind('\n') + 1);
}

// "a, b, e c", each formula in words.
// A pause before the last "e" only where the item before it has one of its own.
std::string spokenItems(const std::vector<Formula>& items) {
    std::string list;
    std::string before;
    for (std::size_t k = 0; k < items.size(); ++k) {
        // `before` still holds the previous item's words here: "3 menos alfa, sobre 2" before
        // "alfa" gets ", e ", while "alfa" before "beta" gets a plain " e ".
        if (k > 0 && k + 1 == items.size())
            list += before.find(',') != std::string::npos ? ", e " : " e ";
        else if (k > 0)
            list += ", ";
        before = spokenFormula(items[k]);
        list += before;
    }
    return list;
}

// "O conjunto solução é formado pelo par ordenado 1 sobre, k mais 1, e …": the set of a case.
std::string spokenCaseSet(const DiscussedCase& discussed, const solver::Discussion& discussion) {
    // The sources are tried in turn: a system solved with numbers gives the last line of its own
    // spoken answer, then a general solution is worded with its parameters, then the empty set.
    // The values as functions of the letter come last, for the unique solution, which carries none
    // of these.
    if (discussed.solution) return lastLine(spokenAnswer(*discussed.solution));
    if (!discussed.general.empty()) {
        const char letter = discussion.system.letter;
        const std::vector<Formula> names = generalParameters(discussed.general);
        std::vector<std::string> free;
        for (const Formula& name : names) free.push_back(spokenFormula(name));
        return std::string("O conjunto solução é formado ") +
               (discussed.general.size() == 2 ? "pelos pares ordenados "
                                              : "pelas ternas ordenadas ") +
               spokenItems(generalCoordinates(discussed.general, letter)) + ", com " +
               wordList(free) + (names.size() == 1 ? " real qualquer." : " reais quaisquer.");
    }
    if (discussed.kind == SolutionKind::None) return "O conjunto solução é vazio.";
    std::vector<Formula> coordinates;
    for (const solver::RationalFunction& value : discussion.values)
        coordinates.push_back(rationalFunctionFormula(value, discussion.system.letter));
    return std::string("O conjunto solução é formado ") +
           (coordinates.size() == 2 ? "pelo par ordenado " : "pela terna ordenada ") +
           spokenItems(coordinates) + ".";
}

// Compares one byte with A to Z, so an accented capital, two bytes in UTF-8, would stay as it is.
std::string lowercaseFirst(std::string text) {
    if (!text.empty() && text.front() >= 'A' && text.front() <= 'Z')
        text.front() = static_cast<char>(text.front() - 'A' + 'a');
    return text;
}

}  // namespace

std::string discussionAnswer(const solver::Discussion& discussion) {
    const char letter = discussion.system.letter;
    const std::vector<DiscussedCase> cases = discussedCases(discussion);
    std::vector<std::string> classes;
    for (const SolutionKind kind : KindOrder) {
        if (hasKind(cases, kind))
            classes.push_back(classAcronym(kind) + " para " +
                              conditionsText(merged(cases, kind), letter));
    }
    std::string text;
    for (const std::string& part : classes) {
        // Semicolons part the classes because the conditions of one may hold commas: "k ≠ −1, k ≠
        // 0 e k ≠ 1".
        if (!text.empty()) text += "; ";
        text += part;
    }
    text += ".";
    for (const DiscussedCase& discussed : cases) {
        text += "\nPara " + conditionsText(discussed, letter) + ": ";
        text += "S = " + plainText(discussed.set);
        text += " (" + classAcronym(discussed.kind) + ")";
    }
    return text;
}

std::string spokenDiscussionAnswer(const solver::Discussion& discussion) {
    const char letter = discussion.system.letter;
    const std::vector<DiscussedCase> cases = discussedCases(discussion);
    std::string text;
    for (const SolutionKind kind : KindOrder) {
        if (!hasKind(cases, kind)) continue;
        if (!text.empty()) text += ' ';
        text.append(className(kind))
            .append(" para ")
            .append(spokenConditions(merged(cases, kind), letter))
            .append(".");
    }
    for (const DiscussedCase& discussed : cases) {
        text += "\nPara " + spokenConditions(discussed, letter) + ", " +
                lowercaseFirst(spokenCaseSet(discussed, discussion));
    }
    return speakable(text);
}

}  // namespace wording
