// Blocks of mathematics of a step, typeset as on the board: fractions stacked, parentheses and
// braces as tall as what they hold, the columns of a system aligned, the equations an operation
// changed highlighted and the operation written beside them, or under the system where a page has
// no room beside it, a determinant between bars, equalities aligned at "=", a matrix between
// brackets with the bar before its constants and each row's operation beside it. One typesetter
// sets every block of a page in one font, at any scale, and shapes each text of theirs once.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRectF>
#include <QSizeF>
#include <cstddef>
#include <deque>
#include <utility>

#include "companion_window/shaped_texts.h"
#include "wording/worded_steps.h"

class QPainter;

namespace companion_window {

// The colour of a system's operation, apart from the equations and their highlight, as on a
// light page; on others, as near it as keeps it readable.
inline const QColor operationColour{0x00, 0x5f, 0x73};

// How the equations an operation changed are marked: a highlight behind them, a bar at their
// left, which marks them where colours are not told apart, and the operation in its colour.
struct ChangeColours {
    QColor highlight;
    QColor bar;
    QColor operation;
};

// For a block drawn in `palette`'s text on its base: that text readable on the highlight, the
// operation readable on the base, the bar seen against both.
ChangeColours changeColours(const QPalette& palette);

// Where a system's operation is written: beside the first equation it changed, or under the
// system, from its left end.
enum class OperationPlace { Beside, Under };

// A block's size with its operation in either place; both are the same but for a system with an
// operation.
struct BlockSizes {
    QSizeF beside;
    QSizeF under;
};

// The font of one depth of fractions: the first at the block's size, each deeper one smaller
// than the one it stands in; with its texts.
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
    explicit BlockTypesetter(QFont font);

    // Those of the palette the blocks are drawn in; at first, the application's.
    void setColours(const ChangeColours& colours) { m_colours = colours; }

    BlockSizes sizes(const wording::Block& block);
    // Draws `block` with its top left corner at the painter's origin; of its texts, only those
    // that meet `exposed`, given in the painter's coordinates.
    void paint(const wording::Block& block, OperationPlace place, QPainter& painter,
               const QRectF& exposed);

    // Fractions `depth` deep; 0 is the block's own font.
    TypesetLevel& level(std::size_t depth);

private:
    QFont m_font;
    ChangeColours m_colours;
    std::deque<TypesetLevel> m_levels;  // a deque keeps each where it was as deeper ones come
};

}  // namespace companion_window
