#include "caption_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLine>
#include <cmath>

namespace quiz {

CaptionLabel::CaptionLabel(const QString& caption, const QFont& font, QWidget* parent)
    : QLabel(parent), m_caption(caption) {
    // Keeps the shaped glyphs for every paint.
    m_caption.setCacheEnabled(true);
    setTextFormat(Qt::PlainText);
    setText(caption);
    setFont(font);
    layOut();
    resize(sizeHint());
}

QSize CaptionLabel::sizeHint() const {
    const QTextLine line = m_caption.lineAt(0);
    return {static_cast<int>(std::ceil(line.naturalTextWidth())),
            static_cast<int>(std::ceil(line.height()))};
}

void CaptionLabel::changeEvent(QEvent* event) {
    // Once laid out, the caption follows its font.
    if (event->type() == QEvent::FontChange && m_caption.lineCount() > 0) {
        layOut();
    }
    QLabel::changeEvent(event);
}

// One line, as QPainter::drawText lays out a line that is not wrapped, in the font as it is
// resolved for this widget's screen.
void CaptionLabel::layOut() {
    m_caption.setFont(QFont(font(), this));
    m_caption.beginLayout();
    m_caption.createLine().setLineWidth(QWIDGETSIZE_MAX);
    m_caption.endLayout();
}

// Centred upright in its rows of pixels as QLabel centres a line, by the font's height: the
// glyphs land on the same pixels.
void CaptionLabel::paintEvent(QPaintEvent* /*event*/) {
    const QRectF room = contentsRect();
    const QFontMetricsF metrics(font());
    const qreal top = room.top() + (room.height() - metrics.ascent() - metrics.descent()) / 2;
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    m_caption.draw(&painter, QPointF(room.left(), top));
}

}  // namespace quiz
