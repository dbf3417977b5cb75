// Blocks of mathematics of a step, typeset as on the board: fractions stacked, parentheses and
// braces as tall as what they hold, the columns of a system aligned, the equations an operation
// changed highlighted and the operation written beside them, or under the system where a page has
// no room beside it, a determinant between bars, equalities aligned at "=". One typesetter sets
// every block of a page in one font, at any scale, and shapes each text of theirs once.
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <cstddef>
#include <deque>
#include <utility>

#include "companion_window/shaped_texts.h"
#include "wording/worded_steps.h"

class QPainter;

namespace companion_window {

// The colour of a system's operation, apart from the equations and their highlight.
inline const QColor operationColour{0x00, 0x5f, 0x73};

// Where a system's operation is written: beside the first equation it changed, or under the
// system, from its left end.
enum class OperationPlace { Beside, Under };

// A block's size with its operation in either place; both are the same but for a system with an
// operation.
struct BlockSizes {
    QSizeF beside;
    QSizeF under;
};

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

    BlockSizes sizes(const wording::Block& block);
    // Draws `block` with its top left corner at the painter's origin; of its texts, only those
    // that meet `exposed`, given in the painter's coordinates.
    void paint(const wording::Block& block, OperationPlace place, QPainter& painter,
               const QRectF& exposed);

    // Fractions `depth` deep; 0 is the block's own font.
    TypesetLevel& level(std::size_t depth);

private:
    QFont m_font;
    std::deque<TypesetLevel> m_levels;  // a deque keeps each where it was as deeper ones come
};

}  // namespace companion_window
