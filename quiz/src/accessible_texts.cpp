#include "accessible_texts.h"

#include <QStringList>

#include "desktop/qt_text.h"

namespace quiz {

QString fieldAccessibleName(const checking::Problem& problem, std::size_t slot) {
    const std::string_view caption = problem.slots[slot].caption.caption;
    QString field;
    if (!caption.empty()) {
        field = desktop::toQString(caption);
    } else if (problem.slots.size() == 1) {
        field = QStringLiteral("resposta");
    } else {
        field = QStringLiteral("resposta %1").arg(slot + 1);
    }
    return QStringLiteral("Questão %1: %2").arg(problem.number).arg(field);
}

QString fieldAccessibleDescription(const checking::Problem& problem) {
    QStringList lines;
    for (const checking::LabelText& line : problem.textLines) {
        lines.append(desktop::toQString(line.caption));
    }
    return lines.join(QLatin1Char('\n'));
}

QString buttonAccessibleName(const checking::Problem& problem) {
    return QStringLiteral("Verifica a questão %1").arg(problem.number);
}

}  // namespace quiz
