/*
 * Shapes a string once into a one-line layout with its measures and returns the kept one when the
 * same string is asked again.
 */
#include "companion_window/shaped_texts.h"

#include <QPainter>
#include <QTextLine>

namespace companion_window {

const ShapedText& ShapedTexts::get(std::string_view utf8) {
    const auto known = m_texts.find(utf8);
    if (known != m_texts.end()) return known->second;
    auto layout = std::make_shared<QTextLayout>(
        QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())), m_font);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    const QTextLine line = layout->createLine();
    layout->endLayout();
    ShapedText shaped{line.horizontalAdvance(), line.ascent(), line.descent(), std::move(layout)};
    return m_texts.emplace(std::string(utf8), std::move(shaped)).first->second;
}

void ShapedTexts::draw(QPainter& painter, const ShapedText& text, QPointF origin) {
    // The origin lies on the baseline, but a layout draws from its top: with origin y 50 and
    // ascent 12, it starts at 38.
    text.layout->draw(&painter, QPointF(origin.x(), origin.y() - text.ascent));
}

}  // namespace companion_window
