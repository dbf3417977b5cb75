/*
 * Turns a program path into a title by string work alone, without touching the disk.
 */
#include "window/application_title.h"

#include <algorithm>

namespace ui {

QString ApplicationTitle(const QString& programPath) {
    const qsizetype lastSeparator = std::max(programPath.lastIndexOf(QLatin1Char('/')),
                                             programPath.lastIndexOf(QLatin1Char('\\')));
    // Without a separator the index is -1, so mid(0) keeps the whole name.
    QString name = programPath.mid(lastSeparator + 1);
    const qsizetype stop = name.indexOf(QLatin1Char('.'));
    if (stop >= 0) {
        name.truncate(stop);
    }
    return name.left(1) + name.mid(1).toLower();
}

}  // namespace ui
