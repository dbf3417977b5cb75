/*
 * Breaks a text into lines that fit a width, splitting a word only where it is longer than a line.
 * The constructor measures the text once, and linesFor wraps greedily from those stored advances,
 * so another width needs no new measuring. Lines are spans into the text.
 */
#include "companion_window/long_word_lines.h"

#include <QFontMetricsF>

namespace companion_window {

LongWordLines::LongWordLines(const QString& text, const QFont& font) : m_text(text) {
    const QFontMetricsF metrics(font);
    QHash<QString, qreal> known;
    m_advances.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The two halves of a surrogate pair are measured as one character and the second gets 0,
        // so m_advances keeps one entry per QChar.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.sliced(i, length);
        auto advance = known.constFind(character);
        if (advance == known.constEnd())
            advance = known.insert(character, metrics.horizontalAdvance(character));
        m_advances.append(*advance);
        if (length == 2) m_advances.append(0);
        i += length - 1;
    }
    m_space = metrics.horizontalAdvance(QLatin1Char(' '));
}

QList<TextSpan> LongWordLines::linesFor(qreal width) const {
    QList<TextSpan> lines;
    qsizetype lineStart = 0;
    qreal lineWidth = 0;
    qsizetype i = 0;
    const auto endLine = [&](qsizetype end) {
        lines.append({lineStart, end - lineStart});
        lineStart = end;
        lineWidth = 0;
    };
    while (i < m_text.size()) {
        if (m_text[i] == QLatin1Char('\n')) {
            endLine(i);
            lineStart = ++i;
            continue;
        }
        if (m_text[i] == QLatin1Char(' ')) {
            // A space never breaks a line, even past the width; the next word moves on instead.
            lineWidth += m_space;
            ++i;
            continue;
        }
        qsizetype end = i;
        qreal wordWidth = 0;
        while (end < m_text.size() && m_text[end] != QLatin1Char(' ') &&
               m_text[end] != QLatin1Char('\n'))
            wordWidth += m_advances[end++];
        if (lineWidth + wordWidth <= width) {
            lineWidth += wordWidth;
            i = end;
            continue;
        }
        if (wordWidth <= width && lineStart < i) {
            endLine(i);
            continue;
        }
        // Longer than a line: as much of it on each line as fits, at least one character.
        for (; i < end; ++i) {
            // With width 10 and advances of 3, a word of five characters breaks before its fourth,
            // as 12 > 10. An advance of 0 never breaks, which keeps surrogate halves together.
            if (lineWidth + m_advances[i] > width && lineStart < i && m_advances[i] > 0) endLine(i);
            lineWidth += m_advances[i];
        }
    }
    // Also the only line of an empty text, and the empty one after a final newline.
    lines.append({lineStart, m_text.size() - lineStart});
    return lines;
}

}  // namespace companion_window
