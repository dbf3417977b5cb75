// The rows of coefficient fields, laid out as the equations are written on paper.
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <limits>
#include <string_view>

#include "coefficient_field.h"
#include "companion_window/system_window.h"
#include "desktop/qt_text.h"
#include "field_names.h"
#include "length_guard.h"
#include "solver/solution.h"

namespace companion_window {
namespace {

// Suffixes of the fields' object names, indexed by the column of the unknown. The constant's
// column never looks here, so the array needs at least m_unknowns entries; a fourth unknown would
// read past its end.
constexpr std::array<std::string_view, 3> ColumnSuffixes{"X", "Y", "Z"};

QLabel* label(const QString& objectName, const QString& text, QWidget* parent) {
    auto* created = new QLabel(text, parent);
    created->setObjectName(objectName);
    created->setAlignment(Qt::AlignCenter);
    return created;
}

}  // namespace

// Grid column 0 holds the equation's label, then each unknown takes three columns: field, letter
// and sign. With two unknowns the fields stand in columns 1 and 4 and the constant in 7. The
// widgets belong to m_content and are also listed in m_formParts, which foldForm hides and
// showForm shows, so a widget left out of that list would stay in sight when the form folds.
QGridLayout* SystemWindow::createEquationRows() {
    auto* grid = new QGridLayout;
    for (std::size_t equation = 0; equation < m_unknowns; ++equation) {
        const int row = static_cast<int>(equation);
        const QString number = QString::number(equation + 1);
        QLabel* equationName = label("Equation" + number + "Number", "E" + number, m_content);
        m_formParts.push_back(equationName);
        grid->addWidget(equationName, row, 0);
        for (std::size_t column = 0; column <= m_unknowns; ++column) {
            // createField appends to m_fields, so these loops fix its order: equation by equation,
            // the constant last in each. discussIfParametric computes its indexes from that order.
            QLineEdit* field = createField(equation, column);
            m_scaledParts.push_back({field, FontRole::Equation});
            m_formParts.push_back(field);
            const int gridColumn = 1 + 3 * static_cast<int>(column);
            grid->addWidget(field, row, gridColumn);
            // The constant ends its row, with no letter or sign after it.
            if (column == m_unknowns) continue;
            const QString name = field->objectName();
            QLabel* letter =
                label(name + "Letter", QString::fromUtf8(solver::UnknownNames[column]), m_content);
            m_scaledParts.push_back({letter, FontRole::Unknown});
            m_formParts.push_back(letter);
            grid->addWidget(letter, row, gridColumn + 1);
            QLabel* sign =
                label(name + "Operator", column + 1 == m_unknowns ? "=" : "+", m_content);
            m_scaledParts.push_back({sign, FontRole::Equation});
            m_formParts.push_back(sign);
            grid->addWidget(sign, row, gridColumn + 2);
        }
    }
    // columnCount() is one past the last column in use, so an empty column takes the spare width
    // and the equations stay together at the left.
    grid->setColumnStretch(grid->columnCount(), 1);
    return grid;
}

QLineEdit* SystemWindow::createField(std::size_t equation, std::size_t column) {
    auto* field = new CoefficientField(m_content);
    const QString place = column == m_unknowns ? QStringLiteral("Constant")
                                               : QString::fromUtf8(ColumnSuffixes[column]);
    // Gives names such as Equation1X and Equation2Constant; createEquationRows builds the names of
    // the letter and the sign from them.
    field->setObjectName(QStringLiteral("Equation%1").arg(equation + 1) + place);
    field->setAccessibleName(desktop::toQString(fieldName(equation, column, m_unknowns)));
    field->setAlignment(Qt::AlignRight);
    // A paste is never cut, as at QLineEdit's default of 32767 characters, so no other system is
    // solved in its place: what is too long is refused whole, naming the field.
    field->setMaxLength(std::numeric_limits<int>::max());
    // The field is the guard's parent, so the guard is deleted with it and the captured pointer
    // does not outlive the field.
    field->setValidator(new LengthGuard(
        [this, field](const QString& reason) { showFieldError(field, reason); }, field));
    connect(field, &QLineEdit::returnPressed, this, &SystemWindow::solve);
    // textEdited comes only from the user's typing, not from setText, so text set by code leaves a
    // mark in place.
    connect(field, &QLineEdit::textEdited, this, [this, field] { markField(field, QString()); });
    m_fields.push_back(field);
    field->describe(fieldDescription(field, QString()));
    return field;
}

}  // namespace companion_window
