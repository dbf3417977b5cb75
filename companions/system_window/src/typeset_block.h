// Blocks of mathematics of a step, typeset as on the board: fractions stacked, the columns of
// a system aligned, the equations an operation changed highlighted and the operation written
// beside them, a determinant between bars, equalities aligned at "=". One typesetter sets every
// block of a page in one font, at any scale, and shapes each text of theirs once.
#pragma once

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <cstddef>
#include <deque>
#include <utility>

#include "shaped_texts.h"
#include "wording/worded_steps.h"

class QPainter;

namespace companions {

// The font of one depth of fractions, each smaller than the one it stands in, with its texts.
struct TypesetLevel {
    ShapedTexts upright;
    ShapedTexts italic;  // unknowns
    qreal ascent;
    qreal descent;
    qreal em;
    qreal axis;  // the height of the minus sign and of fraction bars above the baseline
    qreal rule;
    qreal space;
};

class BlockTypesetter {
public:
    explicit BlockTypesetter(QFont font) : m_font(std::move(font)) {}

    QSizeF size(const linear::Block& block);
    // Draws `block` with its top left corner at the painter's origin; of its texts, only those
    // that meet `exposed`, given in the painter's coordinates.
    void paint(const linear::Block& block, QPainter& painter, const QRectF& exposed);

    // Fractions `depth` deep; 0 is the block's own font.
    TypesetLevel& level(std::size_t depth);

private:
    QFont m_font;
    std::deque<TypesetLevel> m_levels;  // a deque keeps each where it was as deeper ones come
};

}  // namespace companions
