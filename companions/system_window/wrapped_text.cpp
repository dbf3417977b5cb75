/*
 * Draws text broken to the widget's current width and tells layouts how tall that makes it. Text
 * and font changes both go through reset, which rebuilds the lines and empties the height cache.
 * heightForWidth refills the cache one width at a time, and painting breaks the lines once more at
 * the width the widget really has.
 */
#include "companions/system_window/wrapped_text.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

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
    reset(text);
}

void WrappedText::setText(const QString& text) {
    reset(text);
}

void WrappedText::reset(const QString& text) {
    setAccessibleName(text);
    m_lines.emplace(text, font());
    // Heights measured with the old text or font do not fit the new lines, so they go before
    // updateGeometry makes the layout ask again.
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
    // heightForWidth may have last broken the lines at another width, so the breaks are set for
    // the real one before drawing.
    m_lines->layOut(width());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    m_lines->draw(painter, QPointF(0, 0), event->rect());
}

void WrappedText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) reset(text());
    QWidget::changeEvent(event);
}

}  // namespace companions
