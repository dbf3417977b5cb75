#include "companions/system_window/wrapped_text.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLine>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace companions {
namespace {

// The width asked for when nothing else decides it, in average characters.
constexpr int PreferredCharacters = 60;
constexpr int NarrowestCharacters = 8;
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

WrappedText::WrappedText(const QString& text, QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setText(text);
}

void WrappedText::setText(const QString& text) {
    m_text = text;
    setAccessibleName(text);
    reset();
}

void WrappedText::reset() {
    if (hasLongWord(m_text))
        m_longLines.emplace(m_text, font());
    else
        m_longLines.reset();
    QString shown = m_text;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    m_layout.setText(shown);
    m_layout.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout.setTextOption(option);
    m_laidOutWidth = -1;
    m_heights.clear();
    updateGeometry();
    update();
}

int WrappedText::heightForWidth(int width) const {
    const auto known = m_heights.constFind(width);
    if (known != m_heights.constEnd()) return *known;
    const int height = layOut(width);
    m_heights.insert(width, height);
    return height;
}

int WrappedText::layOut(int width) const {
    m_laidOutWidth = width;
    if (m_longLines) {
        m_lines = m_longLines->linesFor(width);
        return static_cast<int>(
            std::ceil(QFontMetricsF(font()).height() * static_cast<qreal>(m_lines.size())));
    }
    qreal height = 0;
    m_layout.beginLayout();
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    m_layout.endLayout();
    return m_text.isEmpty() ? 0 : static_cast<int>(std::ceil(height));
}

// The height of one line: a layout asks heightForWidth for the real one.
QSize WrappedText::sizeHint() const {
    return {fontMetrics().averageCharWidth() * PreferredCharacters,
            m_text.isEmpty() ? 0 : fontMetrics().height()};
}

QSize WrappedText::minimumSizeHint() const {
    return {fontMetrics().averageCharWidth() * NarrowestCharacters,
            m_text.isEmpty() ? 0 : fontMetrics().height()};
}

void WrappedText::paintEvent(QPaintEvent* event) {
    if (m_laidOutWidth != width()) layOut(width());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    if (!m_longLines) {
        m_layout.draw(&painter, QPointF(0, 0));
        return;
    }
    const QFontMetricsF metrics(font());
    const qreal lineHeight = metrics.height();
    const auto first = static_cast<qsizetype>(event->rect().top() / lineHeight);
    const auto last = static_cast<qsizetype>(event->rect().bottom() / lineHeight);
    for (qsizetype line = std::max<qsizetype>(first, 0); line <= last && line < m_lines.size();
         ++line) {
        const TextSpan span = m_lines[line];
        painter.drawText(QPointF(0, static_cast<qreal>(line) * lineHeight + metrics.ascent()),
                         m_text.sliced(span.start, span.length));
    }
}

void WrappedText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) reset();
    QWidget::changeEvent(event);
}

}  // namespace companions
