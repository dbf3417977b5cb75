/*
 * Turns the path of the running program into a display name.
 */
#include "quiz/application_title.h"

#include <algorithm>

namespace quiz {

QString ApplicationTitle(const QString& programPath, std::u16string_view separators) {
    qsizetype lastSeparator = -1;
    for (const char16_t separator : separators) {
        lastSeparator = std::max(lastSeparator, programPath.lastIndexOf(QChar(separator)));
    }
    // With no separator found, lastSeparator stays -1 and the whole path is kept; "/opt/QUIZ.bin"
    // ends up as "Quiz".
    QString name = programPath.mid(lastSeparator + 1);
    const qsizetype stop = name.indexOf(QLatin1Char('.'));
    if (stop >= 0) {
        name.truncate(stop);
    }
    return name.left(1) + name.mid(1).toLower();
}

}  // namespace quiz
