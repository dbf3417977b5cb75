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
    qreal height = 0;
    m_layout.beginLayout();
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    m_layout.endLayout();
    m_laidOutWidth = width;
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

void WrappedText::paintEvent(QPaintEvent*) {
    if (m_laidOutWidth != width()) layOut(width());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    m_layout.draw(&painter, QPointF(0, 0));
}

void WrappedText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) reset();
    QWidget::changeEvent(event);
}

}  // namespace companions
