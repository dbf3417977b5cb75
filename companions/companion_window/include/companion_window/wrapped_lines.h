// A paragraph wrapped to the width it is given, at spaces or, where a word is longer than a
// line, as a long fraction of thousands of digits is, anywhere inside it; so it never widens
// what shows it. lines of the text are separated by "\n". It is laid out again only when the
// width changes.
#pragma once

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <optional>

#include "companion_window/long_word_lines.h"

class QPainter;

namespace companion_window {

class WrappedLines {
public:
    WrappedLines(const QString& text, const QFont& font);

    const QString& text() const { return m_text; }
    // The height of the paragraph `width` wide, as it is then drawn.
    int layOut(int width);
    int laidOutWidth() const { return m_width; }
    // As last laid out, from `topLeft`: only the lines that meet `exposed`.
    void draw(QPainter& painter, QPointF topLeft, const QRectF& exposed) const;

private:
    QString m_text;
    QFont m_font;
    std::unique_ptr<QTextLayout> m_layout;     // for a text without a long word
    std::optional<LongWordLines> m_longLines;  // for one with
    QList<TextSpan> m_lines;
    int m_width = -1;
    int m_height = 0;
};

}  // namespace companion_window
