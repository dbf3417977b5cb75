#include "companion_window/wrapped_lines.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLine>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace companion_window {
namespace {

// Longer than a line of any window that fits a screen: such a word breaks anywhere anyway.
// Qt looks for a word's end before it breaks the word anywhere, from the start of every line,
// and shapes the whole text again for each width: seconds for numbers of tens of thousands of
// digits. Texts with such a word are broken by LongWordLines instead.
constexpr qsizetype LongWord = 200;

bool hasLongWord(const QString& text) {
    qsizetype word = 0;
    for (const QChar character : text) {
        word = character.isSpace() ? 0 : word + 1;
        if (word > LongWord) return true;
    }
    return false;
}

}  // namespace

WrappedLines::WrappedLines(const QString& text, const QFont& font) : m_text(text), m_font(font) {
    if (hasLongWord(text)) {
        m_longLines.emplace(text, font);
        return;
    }
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    m_layout = std::make_unique<QTextLayout>(shown, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout->setTextOption(option);
}

int WrappedLines::layOut(int width) {
    if (width == m_width) return m_height;
    m_width = width;
    if (m_longLines) {
        m_lines = m_longLines->linesFor(width);
        m_height = static_cast<int>(
            std::ceil(QFontMetricsF(m_font).height() * static_cast<qreal>(m_lines.size())));
        return m_height;
    }
    qreal height = 0;
    m_layout->beginLayout();
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    m_layout->endLayout();
    m_height = m_text.isEmpty() ? 0 : static_cast<int>(std::ceil(height));
    return m_height;
}

void WrappedLines::draw(QPainter& painter, QPointF topLeft, const QRectF& exposed) const {
    if (m_layout) {
        m_layout->draw(&painter, topLeft, {}, exposed);
        return;
    }
    painter.setFont(m_font);
    const QFontMetricsF metrics(m_font);
    const qreal lineHeight = metrics.height();
    const auto first = static_cast<qsizetype>((exposed.top() - topLeft.y()) / lineHeight);
    const auto last = static_cast<qsizetype>((exposed.bottom() - topLeft.y()) / lineHeight);
    for (qsizetype line = std::max<qsizetype>(first, 0); line <= last && line < m_lines.size();
         ++line) {
        const TextSpan span = m_lines[line];
        painter.drawText(
            topLeft + QPointF(0, static_cast<qreal>(line) * lineHeight + metrics.ascent()),
            m_text.sliced(span.start, span.length));
    }
}

}  // namespace companion_window
