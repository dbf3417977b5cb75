// The typesetter of a block's formulas, which measures each and, with a painter, draws it, and
// the grid that aligns a block's formulas in rows and columns.
#pragma once

#include <QPointF>
#include <QRectF>
#include <cstddef>
#include <string_view>
#include <vector>

#include "companion_window/typeset_block.h"
#include "delimiters.h"
#include "wording/formula.h"
#include "wording/worded_steps.h"

class QPainter;

namespace companion_window {

struct Box {
    qreal width = 0;
    qreal ascent = 0;
    qreal descent = 0;
    qreal height() const { return ascent + descent; }
};

// Draws when it has a painter, only the texts that meet `exposed`; measures either way.
// `origin` is the left end of the baseline.
class Typesetter {
public:
    Typesetter(BlockTypesetter& owner, QPainter* painter, QRectF exposed = {},
               std::size_t depth = 0)
        : m_owner(owner),
          m_level(owner.level(depth)),
          m_painter(painter),
          m_exposed(exposed),
          m_depth(depth) {}

    Box place(const wording::Formula& formula, QPointF origin) const;
    Box measure(const wording::Formula& formula) const;

    qreal em() const { return m_level.em; }
    qreal axis() const { return m_level.axis; }
    QPainter* painter() const { return m_painter; }

private:
    static void widen(Box& box, const Box& part);

    Box placePiece(const wording::Piece& piece, QPointF origin) const;
    Box placeText(std::string_view words, bool italic, QPointF origin) const;
    Box placeAtoms(const std::vector<FormulaAtom>& atoms, std::size_t first, std::size_t last,
                   QPointF origin) const;
    // A pair of delimiters and what they hold: as tall as it, where it is taller than a line of
    // text, as a stacked fraction is.
    Box placeGroup(const std::vector<FormulaAtom>& atoms, std::size_t open, QPointF origin) const;
    Box placeFraction(const wording::Piece& piece, QPointF origin) const;
    // A rule snapped to whole device pixels, so it stays sharp at 1.5 and 2 times scale.
    void drawBar(const QRectF& bar) const;

    BlockTypesetter& m_owner;
    TypesetLevel& m_level;
    QPainter* m_painter;
    QRectF m_exposed;
    std::size_t m_depth;
};

struct GridLayout {
    std::vector<qreal> columnLeft;  // where each column starts
    std::vector<qreal> columnWidth;
    std::vector<qreal> rowTop;
    std::vector<Box> rows;  // each row's height above and below its baseline
    qreal width = 0;
    qreal height = 0;
};

GridLayout layOut(const wording::Grid& grid, const Typesetter& typesetter, qreal columnGap,
                  qreal rowGap);
void placeGrid(const wording::Grid& grid, const GridLayout& layout, const Typesetter& typesetter,
               QPointF origin);

}  // namespace companion_window
