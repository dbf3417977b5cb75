#include "companion_window/wrapped_text.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include "focus_mark.h"
#include "wrapped_text_accessible.h"

namespace companion_window {
namespace {

// The width asked for when nothing else decides it, in average characters.
constexpr int PreferredCharacters = 60;
constexpr int NarrowestCharacters = 8;

}  // namespace

WrappedText::WrappedText(const QString& text, QWidget* parent) : QWidget(parent) {
    installWrappedTextAccessibility();
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    reset(text);
}

// The keyboard reaches the text while it has something to read.
void WrappedText::setText(const QString& text) {
    setFocusPolicy(text.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    if (text.isEmpty() && hasFocus()) focusNextChild();
    reset(text);
}

void WrappedText::reset(const QString& text) {
    m_lines.emplace(text, font());
    m_heights.clear();
    updateGeometry();
    update();
}

int WrappedText::heightForWidth(int width) const {
    const auto known = m_heights.constFind(width);
    if (known != m_heights.constEnd()) return *known;
    const int height = m_lines->layOut(width);
    m_heights.insert(width, height);
    return height;
}

// The height of one line: a layout asks heightForWidth for the real one.
QSize WrappedText::sizeHint() const {
    return {fontMetrics().averageCharWidth() * PreferredCharacters,
            text().isEmpty() ? 0 : fontMetrics().height()};
}

QSize WrappedText::minimumSizeHint() const {
    return {fontMetrics().averageCharWidth() * NarrowestCharacters,
            text().isEmpty() ? 0 : fontMetrics().height()};
}

void WrappedText::paintEvent(QPaintEvent* event) {
    m_lines->layOut(width());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    m_lines->draw(painter, QPointF(0, 0), event->rect());
    // Drawn however the focus came, where styles draw theirs only after a Tab.
    if (hasFocus())
        drawFocusMark(painter, rect(),
                      focusMarkColour(palette(), {palette().color(QPalette::Window)}));
}

void WrappedText::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void WrappedText::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void WrappedText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) reset(text());
    QWidget::changeEvent(event);
}

}  // namespace companion_window
