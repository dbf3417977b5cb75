#include "window/caption_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>
#include <cmath>

namespace ui {

CaptionLabel::CaptionLabel(const QString& caption, const QFont& font, QWidget* parent)
    : QLabel(parent), m_caption(caption) {
    m_caption.setTextFormat(Qt::PlainText);
    setTextFormat(Qt::PlainText);
    setText(caption);
    // Lays the caption out, through changeEvent.
    setFont(font);
    resize(sizeHint());
}

QSize CaptionLabel::sizeHint() const {
    const QSizeF text = m_caption.size();
    return {static_cast<int>(std::ceil(text.width())), static_cast<int>(std::ceil(text.height()))};
}

void CaptionLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        m_caption.prepare(QTransform(), font());
    }
    QLabel::changeEvent(event);
}

// Centred upright in its rows of pixels as QLabel centres a line, by the font's height: the
// glyphs land on the same pixels.
void CaptionLabel::paintEvent(QPaintEvent* /*event*/) {
    const QRectF room = contentsRect();
    const QFontMetricsF metrics(font());
    const qreal top = room.top() + (room.height() - metrics.ascent() - metrics.descent()) / 2;
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawStaticText(QPointF(room.left(), top), m_caption);
}

}  // namespace ui
