/*
 * Sets a formula by walking down from its pieces to single texts and fractions, each step
 * returning the box it takes so that the next starts where that one ends. With a painter the same
 * walk draws; without one it only measures, which keeps measured and drawn sizes alike. A formula
 * that holds a delimiter is walked as atoms instead, so that a pair can grow with what it
 * encloses. The grid is measured first by layOut, and placeGrid then draws from that layout, which
 * must come from the same grid.
 */
#include "typesetter.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace companion_window {

using wording::Formula;
using wording::Piece;

Box Typesetter::place(const Formula& formula, QPointF origin) const {
    // An empty formula has no width but keeps a line's height, so an empty cell does not flatten
    // its row.
    if (formula.empty()) return {0, m_level.ascent, m_level.descent};
    if (holdsDelimiter(formula)) {
        const std::vector<FormulaAtom> atoms = formulaAtoms(formula);
        return placeAtoms(atoms, 0, atoms.size(), origin);
    }
    Box box;
    for (const Piece& piece : formula)
        widen(box, placePiece(piece, origin + QPointF(box.width, 0)));
    return box;
}

// The copy has no painter but keeps the depth, and with it the font size, so the box matches what
// place draws.
Box Typesetter::measure(const Formula& formula) const {
    return Typesetter(m_owner, nullptr, {}, m_depth).place(formula, {});
}

// Ascent and descent grow apart because the parts share a baseline: 10 above and 3 below joined to
// 8 and 5 gives 10 and 5, 15 high though each part is 13.
void Typesetter::widen(Box& box, const Box& part) {
    box.width += part.width;
    box.ascent = std::max(box.ascent, part.ascent);
    box.descent = std::max(box.descent, part.descent);
}

Box Typesetter::placePiece(const Piece& piece, QPointF origin) const {
    if (piece.kind == Piece::Kind::Fraction) return placeFraction(piece, origin);
    return placeText(piece.text, piece.kind == Piece::Kind::Unknown, origin);
}

Box Typesetter::placeText(std::string_view words, bool italic, QPointF origin) const {
    const ShapedText& text = (italic ? m_level.italic : m_level.upright).get(words);
    // A wide block is mostly scrolled out of sight.
    if (m_painter &&
        QRectF(origin.x(), origin.y() - text.ascent, text.advance, text.ascent + text.descent)
            .intersects(m_exposed))
        ShapedTexts::draw(*m_painter, text, origin);
    // The box is returned even when the text was out of sight, as what follows is positioned by
    // it.
    return {text.advance, text.ascent, text.descent};
}

// Sets the atoms from first up to, not including, last; match indexes the whole vector, not this
// range.
Box Typesetter::placeAtoms(const std::vector<FormulaAtom>& atoms, std::size_t first,
                           std::size_t last, QPointF origin) const {
    Box box;
    for (std::size_t i = first; i < last; ++i) {
        const FormulaAtom& atom = atoms[i];
        const QPointF at = origin + QPointF(box.width, 0);
        if (atom.piece) {
            // Only an opening delimiter whose partner lies within the range makes a group; any
            // other delimiter is set as ordinary text.
            widen(box, placePiece(*atom.piece, at));
        } else if (opens(atom.delimiter) && atom.match > i && atom.match < last) {
            widen(box, placeGroup(atoms, i, at));
            // The group has set its closing delimiter too, and the loop's increment steps past it.
            i = atom.match;
        } else {
            widen(box, placeText(atom.text, false, at));
        }
    }
    return box;
}

Box Typesetter::placeGroup(const std::vector<FormulaAtom>& atoms, std::size_t open,
                           QPointF origin) const {
    const std::size_t close = atoms[open].match;
    const Typesetter measurer(m_owner, nullptr, {}, m_depth);
    // Measured before anything is drawn, since the left delimiter's size depends on what comes
    // after it.
    const Box inner = measurer.placeAtoms(atoms, open + 1, close, {});
    const qreal line = m_level.ascent + m_level.descent;
    // Contents up to a quarter of an em taller than a line keep the font's own delimiters.
    if (inner.height() <= line + m_level.em / 4) {
        Box box = placeText(atoms[open].text, false, origin);
        widen(box, placeAtoms(atoms, open + 1, close, origin + QPointF(box.width, 0)));
        widen(box, placeText(atoms[close].text, false, origin + QPointF(box.width, 0)));
        return box;
    }
    const qreal pad = m_level.em / 12;
    const Box tall{0, inner.ascent + pad, inner.descent + pad};
    // With an em of 12 and contents 20 above and 14 below, pad is 1 and the delimiter 36 high, so
    // it is at least 9 wide and its stroke about 2.8.
    const qreal width = std::max(m_level.upright.get(atoms[open].text).advance, tall.height() / 4);
    const qreal stroke = std::max(2 * m_level.rule, tall.height() / 13);
    const QRectF left(origin.x(), origin.y() - tall.ascent, width, tall.height());
    const QRectF right = left.translated(width + inner.width, 0);
    if (m_painter) {
        for (const auto& [delimiter, box] :
             {std::pair{atoms[open].delimiter, left}, std::pair{atoms[close].delimiter, right}}) {
            if (box.intersects(m_exposed)) drawDelimiter(*m_painter, delimiter, box, stroke);
        }
        placeAtoms(atoms, open + 1, close, origin + QPointF(width, 0));
    }
    return {2 * width + inner.width, tall.ascent, tall.descent};
}

// Numerator and denominator are set one level deeper and centred on the wider of the two, with the
// bar on the axis above the baseline.
Box Typesetter::placeFraction(const Piece& piece, QPointF origin) const {
    const Typesetter inner(m_owner, m_painter, m_exposed, m_depth + 1);
    const Box top = inner.measure(piece.numerator);
    const Box bottom = inner.measure(piece.denominator);
    const qreal gap = std::max(1.0, m_level.rule);
    const qreal pad = m_level.space / 3;
    const qreal width = std::max(top.width, bottom.width) + 2 * pad;
    if (m_painter) {
        const qreal barY = origin.y() - m_level.axis;
        inner.place(piece.numerator,
                    {origin.x() + (width - top.width) / 2, barY - gap - top.descent});
        inner.place(piece.denominator,
                    {origin.x() + (width - bottom.width) / 2, barY + gap + bottom.ascent});
        // Centred on barY, half a gap thick, and inset at both ends so that the bars of
        // neighbouring fractions do not join.
        drawBar(QRectF(origin.x() + pad / 2, barY - gap / 4, width - pad, gap / 2));
    }
    // With axis 5, gap 1 and both parts 15 high, this is 21 above the baseline and 11 below: the
    // parts and two gaps.
    return {width, m_level.axis + gap + top.height(), bottom.height() + gap - m_level.axis};
}

// Needs a painter. At 1.5 times scale a bar 0.5 high is 0.75 device pixels, rounded to 1; the
// minimum of 1 keeps thinner ones from vanishing.
void Typesetter::drawBar(const QRectF& bar) const {
    const qreal ratio = m_painter->device()->devicePixelRatioF();
    const qreal thickness = std::max(1.0, std::round(bar.height() * ratio)) / ratio;
    const qreal top = std::round(bar.top() * ratio) / ratio;
    m_painter->fillRect(QRectF(bar.left(), top, bar.width(), thickness), m_painter->pen().color());
}

// A row may have fewer cells than the grid has alignments, but not more, as cells index
// columnWidth.
GridLayout layOut(const wording::Grid& grid, const Typesetter& typesetter, qreal columnGap,
                  qreal rowGap) {
    GridLayout layout;
    const std::size_t columns = grid.alignment.size();
    layout.columnWidth.assign(columns, 0);
    for (const auto& row : grid.rows) {
        Box line;
        for (std::size_t j = 0; j < row.size(); ++j) {
            const Box cell = typesetter.measure(row[j]);
            if (!row[j].empty())
                layout.columnWidth[j] = std::max(layout.columnWidth[j], cell.width);
            line.ascent = std::max(line.ascent, cell.ascent);
            line.descent = std::max(line.descent, cell.descent);
        }
        layout.rowTop.push_back(layout.height);
        layout.rows.push_back(line);
        layout.height += line.height() + rowGap;
    }
    layout.height -= rowGap;
    for (std::size_t j = 0; j < columns; ++j) {
        layout.columnLeft.push_back(layout.width);
        // A column with nothing in it takes no gap either: widths 20, 0 and 30 with a gap of 10
        // start at 0, 30 and 30, 60 wide in all.
        if (layout.columnWidth[j] > 0) layout.width += layout.columnWidth[j] + columnGap;
    }
    layout.width -= columnGap;
    return layout;
}

// Here origin is the grid's top left corner, not a baseline.
void placeGrid(const wording::Grid& grid, const GridLayout& layout, const Typesetter& typesetter,
               QPointF origin) {
    for (std::size_t i = 0; i < grid.rows.size(); ++i) {
        const qreal baseline = origin.y() + layout.rowTop[i] + layout.rows[i].ascent;
        for (std::size_t j = 0; j < grid.rows[i].size(); ++j) {
            const Formula& cell = grid.rows[i][j];
            if (cell.empty()) continue;
            // In a column 40 wide a cell of 28 leaves 12: shifted by 12 when right-aligned, by 6
            // when centred.
            const qreal room = layout.columnWidth[j] - typesetter.measure(cell).width;
            const qreal shift = grid.alignment[j] == wording::Align::Right    ? room
                                : grid.alignment[j] == wording::Align::Center ? room / 2
                                                                              : 0;
            typesetter.place(cell, {origin.x() + layout.columnLeft[j] + shift, baseline});
        }
    }
}

}  // namespace companion_window
