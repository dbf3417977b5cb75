#include "companion_window/typeset_block.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <variant>

#include "block_setter.h"
#include "companion_window/contrast.h"
#include "system_layout.h"
#include "typesetter.h"

namespace companion_window {
namespace {

// The highlight of a changed equation is this much amber in the page's base: pale yellow on a
// light page, dark olive on a dark one.
const QColor HighlightTint(0xff, 0xc1, 0x07);
constexpr double HighlightShare = 0.25;
// A fraction in the line is set at the line's size, as the board writes it, so that a projected
// numeral reads as well as the sentence above; one inside a fraction is a little smaller than the
// fraction it stands in.
constexpr qreal FractionScale = 0.9;

}  // namespace

ChangeColours changeColours(const QPalette& palette) {
    const QColor page = palette.color(QPalette::Base);
    const QColor highlight = withContrast(mixed(page, HighlightTint, HighlightShare),
                                          {palette.color(QPalette::Text)}, TextContrast);
    return {highlight, withContrast(HighlightTint, {highlight, page}, MarkContrast),
            withContrast(operationColour, {page}, TextContrast)};
}

BlockTypesetter::BlockTypesetter(QFont font)
    : m_font(std::move(font)), m_colours(changeColours(QGuiApplication::palette())) {}

TypesetLevel& BlockTypesetter::level(std::size_t depth) {
    while (m_levels.size() <= depth) {
        QFont font = m_font;
        const qreal nesting = std::max<qreal>(0, static_cast<qreal>(m_levels.size()) - 1);
        font.setPointSizeF(m_font.pointSizeF() * std::pow(FractionScale, nesting));
        QFont italic = font;
        italic.setItalic(true);
        const QFontMetricsF metrics(font);
        m_levels.push_back({ShapedTexts(font), ShapedTexts(italic), metrics.ascent(),
                            metrics.descent(), metrics.horizontalAdvance(QLatin1Char('M')),
                            metrics.strikeOutPos(), metrics.lineWidth(),
                            metrics.horizontalAdvance(QLatin1Char(' '))});
    }
    return m_levels[depth];
}

BlockSizes BlockTypesetter::sizes(const wording::Block& block) {
    const Typesetter typesetter(*this, nullptr);
    if (const auto* system = std::get_if<wording::SystemBlock>(&block))
        return layOutSystem(*system, typesetter).sizes;
    const QSizeF size =
        std::visit(BlockSetter{typesetter, OperationPlace::Beside, m_colours}, block);
    return {size, size};
}

void BlockTypesetter::paint(const wording::Block& block, OperationPlace place, QPainter& painter,
                            const QRectF& exposed) {
    const Typesetter typesetter(*this, &painter, exposed);
    std::visit(BlockSetter{typesetter, place, m_colours}, block);
}

}  // namespace companion_window
