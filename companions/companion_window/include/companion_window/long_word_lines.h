// lines of a text that holds a word longer than any line, such as a number of thousands of
// digits: broken at spaces, and anywhere inside a word that does not fit a line; a "\n" ends a
// line. Each character's advance is measured once, so that breaking the text for a new width
// takes time in its length and shapes nothing; only the lines painted are shaped.
#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QString>

namespace companion_window {

struct TextSpan {
    qsizetype start;
    qsizetype length;
};

class LongWordLines {
public:
    LongWordLines(const QString& text, const QFont& font);

    QList<TextSpan> linesFor(qreal width) const;

private:
    QString m_text;
    QList<qreal> m_advances;  // of each character; 0 for the second half of a surrogate pair
    qreal m_space = 0;
};

}  // namespace companion_window
