#include "companion_window/typeset_block.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "companion_window/contrast.h"
#include "delimiters.h"

namespace companion_window {
namespace {

using wording::Formula;
using wording::Piece;

// The highlight of a changed equation is this much amber in the page's base: pale yellow on a
// light page, dark olive on a dark one.
const QColor HighlightTint(0xff, 0xc1, 0x07);
constexpr double HighlightShare = 0.25;
// The bar that marks a changed equation, the amber of its highlight deepened, in its font's em;
// never thinner than two pixels, and clear of the first column, which begins a quarter em in.
constexpr qreal BarWidth = 1.0 / 8;
constexpr qreal ThinnestBar = 2;
// A fraction in the line is set at the line's size, as the board writes it, so that a projected
// numeral reads as well as the sentence above; one inside a fraction is a little smaller than the
// fraction it stands in.
constexpr qreal FractionScale = 0.9;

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

    Box place(const Formula& formula, QPointF origin) const {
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

    Box measure(const Formula& formula) const {
        return Typesetter(m_owner, nullptr, {}, m_depth).place(formula, {});
    }

    qreal em() const { return m_level.em; }
    qreal axis() const { return m_level.axis; }
    QPainter* painter() const { return m_painter; }

private:
    static void widen(Box& box, const Box& part) {
        box.width += part.width;
        box.ascent = std::max(box.ascent, part.ascent);
        box.descent = std::max(box.descent, part.descent);
    }

    Box placePiece(const Piece& piece, QPointF origin) const {
        if (piece.kind == Piece::Kind::Fraction) return placeFraction(piece, origin);
        return placeText(piece.text, piece.kind == Piece::Kind::Unknown, origin);
    }

    Box placeText(std::string_view words, bool italic, QPointF origin) const {
        const ShapedText& text = (italic ? m_level.italic : m_level.upright).get(words);
        // A wide block is mostly scrolled out of sight.
        if (m_painter &&
            QRectF(origin.x(), origin.y() - text.ascent, text.advance, text.ascent + text.descent)
                .intersects(m_exposed))
            ShapedTexts::draw(*m_painter, text, origin);
        return {text.advance, text.ascent, text.descent};
    }

    Box placeAtoms(const std::vector<FormulaAtom>& atoms, std::size_t first, std::size_t last,
                   QPointF origin) const {
        Box box;
        for (std::size_t i = first; i < last; ++i) {
            const FormulaAtom& atom = atoms[i];
            const QPointF at = origin + QPointF(box.width, 0);
            if (atom.piece) {
                widen(box, placePiece(*atom.piece, at));
            } else if (opens(atom.delimiter) && atom.match > i && atom.match < last) {
                widen(box, placeGroup(atoms, i, at));
                i = atom.match;
            } else {
                widen(box, placeText(atom.text, false, at));
            }
        }
        return box;
    }

    // A pair of delimiters and what they hold: as tall as it, where it is taller than a line of
    // text, as a stacked fraction is.
    Box placeGroup(const std::vector<FormulaAtom>& atoms, std::size_t open, QPointF origin) const {
        const std::size_t close = atoms[open].match;
        const Typesetter measurer(m_owner, nullptr, {}, m_depth);
        const Box inner = measurer.placeAtoms(atoms, open + 1, close, {});
        const qreal line = m_level.ascent + m_level.descent;
        if (inner.height() <= line + m_level.em / 4) {
            Box box = placeText(atoms[open].text, false, origin);
            widen(box, placeAtoms(atoms, open + 1, close, origin + QPointF(box.width, 0)));
            widen(box, placeText(atoms[close].text, false, origin + QPointF(box.width, 0)));
            return box;
        }
        const qreal pad = m_level.em / 12;
        const Box tall{0, inner.ascent + pad, inner.descent + pad};
        const qreal width =
            std::max(m_level.upright.get(atoms[open].text).advance, tall.height() / 4);
        const qreal stroke = std::max(2 * m_level.rule, tall.height() / 13);
        const QRectF left(origin.x(), origin.y() - tall.ascent, width, tall.height());
        const QRectF right = left.translated(width + inner.width, 0);
        if (m_painter) {
            for (const auto& [delimiter, box] : {std::pair{atoms[open].delimiter, left},
                                                 std::pair{atoms[close].delimiter, right}}) {
                if (box.intersects(m_exposed)) drawDelimiter(*m_painter, delimiter, box, stroke);
            }
            placeAtoms(atoms, open + 1, close, origin + QPointF(width, 0));
        }
        return {2 * width + inner.width, tall.ascent, tall.descent};
    }

    Box placeFraction(const Piece& piece, QPointF origin) const {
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
            drawBar(QRectF(origin.x() + pad / 2, barY - gap / 4, width - pad, gap / 2));
        }
        return {width, m_level.axis + gap + top.height(), bottom.height() + gap - m_level.axis};
    }

    // A rule snapped to whole device pixels, so it stays sharp at 1.5 and 2 times scale.
    void drawBar(const QRectF& bar) const {
        const qreal ratio = m_painter->device()->devicePixelRatioF();
        const qreal thickness = std::max(1.0, std::round(bar.height() * ratio)) / ratio;
        const qreal top = std::round(bar.top() * ratio) / ratio;
        m_painter->fillRect(QRectF(bar.left(), top, bar.width(), thickness),
                            m_painter->pen().color());
    }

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
        if (layout.columnWidth[j] > 0) layout.width += layout.columnWidth[j] + columnGap;
    }
    layout.width -= columnGap;
    return layout;
}

void placeGrid(const wording::Grid& grid, const GridLayout& layout, const Typesetter& typesetter,
               QPointF origin) {
    for (std::size_t i = 0; i < grid.rows.size(); ++i) {
        const qreal baseline = origin.y() + layout.rowTop[i] + layout.rows[i].ascent;
        for (std::size_t j = 0; j < grid.rows[i].size(); ++j) {
            const Formula& cell = grid.rows[i][j];
            if (cell.empty()) continue;
            const qreal room = layout.columnWidth[j] - typesetter.measure(cell).width;
            const qreal shift = grid.alignment[j] == wording::Align::Right    ? room
                                : grid.alignment[j] == wording::Align::Center ? room / 2
                                                                              : 0;
            typesetter.place(cell, {origin.x() + layout.columnLeft[j] + shift, baseline});
        }
    }
}

// An operation on several equations, "E₂ ← E₂ − E₁ e E₃ ← E₃ − 2E₁", in its parts, one per
// equation; an operation on one is one part.
std::vector<Formula> operationParts(const Formula& operation) {
    std::vector<Formula> parts(1);
    for (const Piece& piece : operation) {
        if (piece.kind == Piece::Kind::Symbol && piece.text == wording::OperationsJoint)
            parts.emplace_back();
        else
            parts.back().push_back(piece);
    }
    return parts;
}

// A system's grid and where its operation goes in either place: in one line beside the first
// equation it changed, or under the system, a line for each part, where the one line would not
// fit.
struct SystemLayout {
    GridLayout grid;
    QPointF beside;              // the left end of the operation's baseline
    std::vector<QPointF> under;  // the same for each part
    BlockSizes sizes;
};

SystemLayout layOutSystem(const wording::SystemBlock& block, const Typesetter& typesetter) {
    const qreal em = typesetter.em();
    SystemLayout layout{layOut(block.grid, typesetter, em / 3, em / 4), {}, {}, {}};
    const GridLayout& grid = layout.grid;
    const QSizeF system(grid.width + em / 2, grid.height + em / 8);
    layout.sizes = {system, system};
    if (block.changed.empty()) return layout;
    const Box operation = typesetter.measure(block.operation);
    const std::size_t row = block.changed.front();
    layout.beside = {system.width() + em, grid.rowTop[row] + grid.rows[row].ascent};
    layout.sizes.beside.setWidth(layout.beside.x() + operation.width);
    qreal width = system.width();
    qreal bottom = system.height();
    for (const Formula& part : operationParts(block.operation)) {
        const Box box = typesetter.measure(part);
        layout.under.emplace_back(em / 4, bottom + em / 4 + box.ascent);
        width = std::max(width, em / 4 + box.width);
        bottom = layout.under.back().y() + box.descent;
    }
    layout.sizes.under = {width, bottom};
    return layout;
}

// A line of a matrix's brackets or bar, snapped to whole device pixels and never thinner than one.
void drawRule(QPainter& painter, const QRectF& rule) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    const auto snapped = [ratio](qreal at) { return std::round(at * ratio) / ratio; };
    const qreal width = std::max(1.0, std::round(rule.width() * ratio)) / ratio;
    const qreal height = std::max(1.0, std::round(rule.height() * ratio)) / ratio;
    painter.fillRect(QRectF(snapped(rule.left()), snapped(rule.top()), width, height),
                     painter.pen().color());
}

// The matrices of a MatrixBlock laid out as one grid, so that their rows share baselines: the
// entries, then, for a product, the column of the unknowns and that of the constants.
struct MatrixSetter {
    const Typesetter& typesetter;
    wording::Grid grid;
    GridLayout layout;
    qreal pad;  // between the brackets' arms and the first and last rows

    MatrixSetter(const Typesetter& setter, const wording::MatrixBlock& block)
        : typesetter(setter), grid(block.entries), pad(setter.em() / 8) {
        for (const std::vector<Formula>* column : {&block.unknowns, &block.constants}) {
            if (column->empty()) continue;
            grid.alignment.push_back(wording::Align::Right);
            for (std::size_t row = 0; row < grid.rows.size(); ++row)
                grid.rows[row].push_back((*column)[row]);
        }
        layout = layOut(grid, typesetter, typesetter.em(), typesetter.em() / 4);
    }

    qreal height() const { return layout.height + 2 * pad; }
    qreal baseline(std::size_t row) const {
        return pad + layout.rowTop[row] + layout.rows[row].ascent;
    }

    // Columns [first, last) between brackets from `left`, drawn as lines the rows' height with
    // short arms, and the bar before column `bar`, which takes room of its own; returns the
    // right end.
    qreal place(std::size_t first, std::size_t last, std::optional<std::size_t> bar,
                qreal left) const {
        const qreal em = typesetter.em();
        const qreal arm = em / 3;
        const qreal stroke = std::max(1.0, em / 16);
        const auto columnLeft = [&](std::size_t j) {
            return left + em / 2 + layout.columnLeft[j] - layout.columnLeft[first] +
                   (bar && j >= *bar ? em / 2 : 0);
        };
        qreal right = left;
        for (std::size_t j = first; j < last; ++j)
            right = std::max(right, columnLeft(j) + layout.columnWidth[j]);
        right += em / 2;
        QPainter* painter = typesetter.painter();
        if (!painter) return right;
        for (const qreal x : {left, right - stroke}) drawRule(*painter, {x, 0, stroke, height()});
        for (const qreal y : {0.0, height() - stroke}) {
            drawRule(*painter, {left, y, arm, stroke});
            drawRule(*painter, {right - arm, y, arm, stroke});
        }
        if (bar) drawRule(*painter, {columnLeft(*bar) - 3 * em / 4, 0, stroke, height()});
        for (std::size_t i = 0; i < grid.rows.size(); ++i) {
            for (std::size_t j = first; j < last; ++j) {
                const qreal room =
                    layout.columnWidth[j] - typesetter.measure(grid.rows[i][j]).width;
                typesetter.place(grid.rows[i][j], {columnLeft(j) + room, baseline(i)});
            }
        }
        return right;
    }

    // "·" or "=" between two matrices, on their middle line; returns its right end.
    qreal placeBetween(std::string_view text, qreal left) const {
        const Formula between = wording::symbol(text);
        const qreal gap = typesetter.em() / 2;
        const Box box = typesetter.place(between, {left + gap, height() / 2 + typesetter.axis()});
        return left + 2 * gap + box.width;
    }
};

// The line under the equations added, above their sum, in the gap between the rows, snapped to
// whole device pixels as a fraction's bar is.
void drawSumRule(const GridLayout& grid, qreal em, QPainter& painter) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    const qreal thickness = std::max(1.0, std::round(ratio)) / ratio;
    const qreal top = std::round((grid.rowTop.back() - em / 8) * ratio) / ratio;
    painter.fillRect(QRectF(em / 4, top, grid.width, thickness), painter.pen().color());
}

// Lays out (and, with a painter, draws) one block from its top left corner; returns its size.
struct BlockSetter {
    const Typesetter& typesetter;
    OperationPlace place;
    const ChangeColours& colours;

    QSizeF operator()(const wording::SystemBlock& block) const {
        const qreal em = typesetter.em();
        const SystemLayout layout = layOutSystem(block, typesetter);
        const GridLayout& grid = layout.grid;
        const bool beside = place == OperationPlace::Beside;
        QPainter* painter = typesetter.painter();
        if (!painter) return beside ? layout.sizes.beside : layout.sizes.under;
        for (const std::size_t row : block.changed) {
            const QRectF band(0, grid.rowTop[row] - em / 8, grid.width + em / 2,
                              grid.rows[row].height() + em / 4);
            painter->fillRect(band, colours.highlight);
            painter->fillRect(
                QRectF(band.topLeft(), QSizeF(std::max(ThinnestBar, em * BarWidth), band.height())),
                colours.bar);
        }
        placeGrid(block.grid, grid, typesetter, {em / 4, 0});
        if (block.sumBelow && grid.rowTop.size() > 1) drawSumRule(grid, em, *painter);
        if (!block.changed.empty()) {
            painter->save();
            painter->setPen(colours.operation);
            if (beside) {
                typesetter.place(block.operation, layout.beside);
            } else {
                const std::vector<Formula> parts = operationParts(block.operation);
                for (std::size_t k = 0; k < parts.size(); ++k)
                    typesetter.place(parts[k], layout.under[k]);
            }
            painter->restore();
        }
        return beside ? layout.sizes.beside : layout.sizes.under;
    }

    QSizeF operator()(const wording::DeterminantBlock& block) const {
        const qreal em = typesetter.em();
        const GridLayout grid = layOut(block.entries, typesetter, em, em / 4);
        Formula name = block.name;
        wording::append(name, wording::symbol(" = "));
        const Box label = typesetter.measure(name);
        const qreal middle = grid.height / 2;
        const qreal barLeft = label.width + em / 4;
        const qreal barRight = barLeft + grid.width + em;
        if (QPainter* painter = typesetter.painter()) {
            typesetter.place(name, {0, middle + typesetter.axis()});
            const qreal ratio = painter->device()->devicePixelRatioF();
            const qreal thickness = std::max(1.0, std::round(ratio)) / ratio;
            for (const qreal x : {barLeft, barRight}) {
                painter->fillRect(QRectF(std::round(x * ratio) / ratio, 0, thickness, grid.height),
                                  painter->pen().color());
            }
        }
        placeGrid(block.entries, grid, typesetter, {barLeft + em / 2, 0});
        return {barRight + em / 4, grid.height};
    }

    // The operations beside their rows, in their colour, as a system's.
    QSizeF operator()(const wording::MatrixBlock& block) const {
        const MatrixSetter matrices(typesetter, block);
        const std::size_t columns = block.entries.alignment.size();
        qreal right = matrices.place(0, columns, block.bar, 0);
        if (!block.unknowns.empty()) {
            right = matrices.place(columns, columns + 1, {}, matrices.placeBetween("·", right));
            right = matrices.place(columns + 1, columns + 2, {}, matrices.placeBetween("=", right));
        }
        qreal width = right;
        QPainter* painter = typesetter.painter();
        if (painter) {
            painter->save();
            painter->setPen(colours.operation);
        }
        for (std::size_t row = 0; row < block.operations.size(); ++row) {
            if (block.operations[row].empty()) continue;
            const qreal left = right + typesetter.em();
            width = std::max(
                width,
                left +
                    typesetter.place(block.operations[row], {left, matrices.baseline(row)}).width);
        }
        if (painter) painter->restore();
        return {width, matrices.height()};
    }

    QSizeF operator()(const wording::Equalities& block) const {
        const Formula equals = wording::symbol(" = ");
        qreal leftWidth = 0;
        for (const wording::Equality& line : block.lines)
            leftWidth = std::max(leftWidth, typesetter.measure(line.left).width);
        const qreal gap = typesetter.em() / 4;
        qreal top = 0;
        qreal width = 0;
        for (const wording::Equality& line : block.lines) {
            const Box left = typesetter.measure(line.left);
            Formula right = equals;
            wording::append(right, line.right);
            const Box rest = typesetter.measure(right);
            const qreal ascent = std::max(left.ascent, rest.ascent);
            const qreal baseline = top + ascent;
            typesetter.place(line.left, {leftWidth - left.width, baseline});
            typesetter.place(right, {leftWidth, baseline});
            width = std::max(width, leftWidth + rest.width);
            top = baseline + std::max(left.descent, rest.descent) + gap;
        }
        return {width, top - gap};
    }
};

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
