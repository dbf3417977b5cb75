// Refused coefficients: the fields marked, the reasons shown and said, the colours of both from
// the window's palette.
#include <QLineEdit>
#include <QPalette>
#include <QStringList>
#include <QStyle>

#include "coefficient_field.h"
#include "companion_window/system_window.h"
#include "desktop/qt_text.h"
#include "field_names.h"
#include "notice_label.h"
#include "refusal_colours.h"
#include "wording/spoken_text.h"

namespace companion_window {

using desktop::toQString;

// A refused field's style sheet is set on each field: a window's style sheet would style every
// widget made in the window, the scroll bars the steps view makes as it shows a solution
// included, at many times the cost. A field is given it when first refused (markField), as a
// field with a style sheet is styled through it from then on, however it looks.
void SystemWindow::applyColours() {
    const RefusalColours colours = refusalColours(palette());
    const QString style = refusedFieldStyle(colours);
    for (QLineEdit* field : m_fields) {
        if (!field->styleSheet().isEmpty() && field->styleSheet() != style)
            field->setStyleSheet(style);
    }
    QPalette reason;
    reason.setColor(QPalette::WindowText, colours.reason);
    m_error->setPalette(reason);
}

void SystemWindow::showFieldError(QLineEdit* field, const QString& reason) {
    markField(field, reason, true);
    announceRefusal({toQString(
        fieldErrorMessage(field->accessibleName().toStdString(), reason.toStdString()))});
}

// Screen readers are given the account without its marks, the fields' names unquoted.
void SystemWindow::announceRefusal(const QStringList& messages) {
    QStringList spoken;
    for (const QString& message : messages)
        spoken << toQString(wording::speakable(message.toStdString()));
    m_error->announce(messages.join(QLatin1Char('\n')), spoken.join(QLatin1Char(' ')));
}

void SystemWindow::markField(QLineEdit* field, const QString& problem, bool heldBack) {
    auto* coefficient = static_cast<CoefficientField*>(field);
    if (heldBack)
        coefficient->describeWhenLeft(fieldDescription(field, problem));
    else
        coefficient->describe(fieldDescription(field, problem));
    field->setToolTip(problem);
    const bool invalid = !problem.isEmpty();
    if (field->property("invalid").toBool() == invalid) return;
    if (invalid && field->styleSheet().isEmpty()) {
        field->setStyleSheet(refusedFieldStyle(refusalColours(palette())));
        // Laid out under the sheet before its refusal applies: the field then keeps its height
        // when it is polished as refused, as a field whose sheet was set at the start does.
        layOutPage();
    }
    field->setProperty("invalid", invalid);
    field->style()->unpolish(field);
    field->style()->polish(field);
}

// The student is sent to the first field that does not read, and told why.
void SystemWindow::refuse(QLineEdit* first, const QStringList& errors) {
    forgetSolution();
    showForm();
    layOutPage();
    first->setFocus();
    first->selectAll();
    announceRefusal(errors);
}

}  // namespace companion_window
