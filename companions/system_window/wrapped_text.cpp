#include "companions/system_window/wrapped_text.h"

#include <QEvent>
#include <QPainter>
#include <QTextLine>
#include <QTextOption>
#include <cmath>

namespace companions {
namespace {

// The width asked for when nothing else decides it, in average characters.
constexpr int PreferredCharacters = 60;
constexpr int NarrowestCharacters = 8;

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
    QString shown = m_text;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    m_layout.setText(shown);
    m_layout.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout.setTextOption(option);
    m_laidOutWidth = -1;
    updateGeometry();
    update();
}

int WrappedText::heightForWidth(int width) const {
    if (width == m_laidOutWidth) return m_height;
    qreal height = 0;
    m_layout.beginLayout();
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    m_layout.endLayout();
    m_laidOutWidth = width;
    m_height = m_text.isEmpty() ? 0 : static_cast<int>(std::ceil(height));
    return m_height;
}

QSize WrappedText::sizeHint() const {
    const int width = fontMetrics().averageCharWidth() * PreferredCharacters;
    return {width, heightForWidth(width)};
}

QSize WrappedText::minimumSizeHint() const {
    return {fontMetrics().averageCharWidth() * NarrowestCharacters,
            m_text.isEmpty() ? 0 : fontMetrics().height()};
}

void WrappedText::paintEvent(QPaintEvent*) {
    heightForWidth(width());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    m_layout.draw(&painter, QPointF(0, 0));
}

void WrappedText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) reset();
    QWidget::changeEvent(event);
}

}  // namespace companions
