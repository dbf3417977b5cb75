// A system whose coefficients hold a parameter, a letter such as k: read, refused or discussed
// by cases in place of solved. The chosen way of solving does not apply: the page is the
// discussion.
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "companion_window/system_window.h"
#include "companion_window/wrapped_text.h"
#include "desktop/qt_text.h"
#include "field_names.h"
#include "notice_label.h"
#include "reader/parametric_coefficient.h"
#include "solver/discussion.h"
#include "wording/discussion_text.h"
#include "wording/spoken_text.h"

namespace companion_window {
namespace {

using desktop::toQString;

// A refusal that only a text with a letter gets: the reader took the field for a parameter.
bool refusesLetter(reader::ParseError kind) {
    using enum reader::ParseError;
    // A new error kind that only a letter can cause belongs in this list; otherwise a system whose
    // only letter is refused that way is not taken for a parametric one.
    return kind == UnknownLetter || kind == SecondLetter || kind == PowerOfLetter ||
           kind == ProductOfLetters || kind == MisplacedLetter;
}

// True for a letter that was read and for one that was refused, so a mistyped parameter is still
// reported as a parameter.
bool holdsLetter(const reader::ParametricReading& reading) {
    if (const auto* read = std::get_if<reader::ParametricCoefficient>(&reading))
        return read->letter.has_value();
    return refusesLetter(std::get<reader::CoefficientError>(reading).kind);
}

}  // namespace

// False means that no field holds a letter and nothing has been changed, so the caller can go on.
// True means that the system was dealt with here, whether refused or discussed.
bool SystemWindow::discussIfParametric() {
    std::vector<reader::ParametricReading> readings;
    for (QLineEdit* field : m_fields)
        readings.push_back(reader::parseParametricCoefficient(field->text().toStdString()));
    if (std::none_of(readings.begin(), readings.end(), holdsLetter)) return false;

    // Both lists run parallel to m_fields. A refused field leaves a default coefficient in read,
    // which is not used further once a reason is found.
    std::vector<std::optional<std::string>> reasons(m_fields.size());
    std::vector<reader::ParametricCoefficient> read(m_fields.size());
    for (std::size_t index = 0; index < readings.size(); ++index) {
        if (const auto* error = std::get_if<reader::CoefficientError>(&readings[index]))
            reasons[index] = error->reason;
        else
            read[index] = std::get<reader::ParametricCoefficient>(readings[index]);
    }
    // Conflicts show only when the fields are compared with each other. A field's own reading
    // error is kept over a conflict, so each field has at most one reason.
    for (const reader::LetterConflict& conflict : reader::letterConflicts(read)) {
        if (!reasons[conflict.field]) reasons[conflict.field] = conflict.error.reason;
    }
    QStringList errors;
    QLineEdit* firstInvalid = nullptr;
    for (std::size_t index = 0; index < m_fields.size(); ++index) {
        if (!reasons[index]) continue;
        errors << toQString(
            fieldErrorMessage(m_fields[index]->accessibleName().toStdString(), *reasons[index]));
        if (!firstInvalid) firstInvalid = m_fields[index];
    }
    // The fields may be hidden by an earlier foldForm, so they are shown before they are marked
    // and refused.
    if (firstInvalid) showForm();
    // Every field is passed, not only the invalid ones: an empty reason clears the mark of an
    // earlier attempt.
    for (std::size_t index = 0; index < m_fields.size(); ++index)
        markField(m_fields[index], reasons[index] ? toQString(*reasons[index]) : QString(),
                  m_fields[index] == firstInvalid);
    if (firstInvalid) {
        refuse(firstInvalid, errors);
        return true;
    }

    solver::ParametricSystem system;
    for (std::size_t row = 0; row < m_unknowns; ++row) {
        system.entries.emplace_back();
        system.notation.emplace_back();
        for (std::size_t column = 0; column <= m_unknowns; ++column) {
            // The fields run row by row, each with m_unknowns coefficients and a constant. With
            // two unknowns, row 1 and column 2 give index 1 * 3 + 2 = 5, the last field.
            const reader::ParametricCoefficient& entry = read[row * (m_unknowns + 1) + column];
            // Conflicting letters were refused above, so it does not matter which field sets the
            // letter last.
            if (entry.letter) system.letter = *entry.letter;
            // A field such as 2k + 3 goes in as constant 3 and slope 2; a plain number has no part
            // in k.
            system.entries.back().push_back(
                solver::Polynomial::linear(entry.constant, entry.slope));
            system.notation.back().push_back(entry.notation);
        }
    }
    showDiscussion(system);
    return true;
}

// The order matters: showPage reads m_solved and the text of m_answer, so both are set before it,
// and enableOutput(true) also needs m_solved. The page is laid out after the form folds, as
// folding changes which widgets are visible.
void SystemWindow::showDiscussion(const solver::ParametricSystem& system) {
    m_solved =
        PageContent{{}, {}, std::nullopt, wording::Method::All, solver::discussSystem(system)};
    // Refers into m_solved, so m_solved must not be reset or replaced while this is in use.
    const solver::Discussion& discussion = *m_solved->discussion;
    m_error->dismiss();
    showAnswer(toQString(wording::discussionAnswer(discussion)),
               toQString(wording::spokenDiscussionAnswer(discussion)));
    showPage();
    m_copyButton->setEnabled(true);
    foldForm(wording::parametricSystemGrid(system));
    enableOutput(true);
    layOutPage();
    // Folding hides the field that may have held the focus, so the keyboard is moved to the
    // answer.
    m_answer->setFocus(Qt::OtherFocusReason);
}

}  // namespace companion_window
