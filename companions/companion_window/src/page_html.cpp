/*
 * Writes a page as one HTML document: the title, the answer, then each chosen section with its
 * numbered steps and their blocks, and last the sentence about the lines. pageHtml visits every
 * block of a step with BlockHtml, whose overloads each turn one kind of block into a table. The
 * tables are put together from cell, which takes ready-made HTML, so text has to be escaped before
 * it gets there, as formulaHtml does.
 */
#include <QString>
#include <string>
#include <variant>

#include "companion_window/page_output.h"
#include "page_content.h"
#include "wording/formula.h"
#include "wording/lines_text.h"
#include "wording/solution_text.h"

namespace companion_window {
namespace {

// Tables without borders, their columns a little apart, each block indented as on the page.
constexpr const char* BlockTable = "<table style=\"border-collapse:collapse;margin-left:2em\">";
// cell searches for this padding word for word to add styles after it, so a change here must be
// made there too.
constexpr const char* Cell = "<td style=\"padding:0 0.25em\" align=\"%1\">";

QString escaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

// A fraction as a word processor keeps it: the numerator raised over a fraction slash, the
// denominator lowered; an unknown in italics.
QString formulaHtml(const wording::Formula& formula) {
    QString html;
    for (const wording::Piece& piece : formula) {
        switch (piece.kind) {
            // Both parts go through formulaHtml again, so unknowns in them keep their italics and
            // a fraction inside a fraction is built the same way.
            case wording::Piece::Kind::Fraction:
                html += QStringLiteral("<sup>") + formulaHtml(piece.numerator) +
                        QStringLiteral("</sup>&frasl;<sub>") + formulaHtml(piece.denominator) +
                        QStringLiteral("</sub>");
                break;
            case wording::Piece::Kind::Unknown:
                html += QStringLiteral("<i>") + escaped(piece.text) + QStringLiteral("</i>");
                break;
            default:
                html += escaped(piece.text);
        }
    }
    return html;
}

QString alignment(wording::Align align) {
    switch (align) {
        case wording::Align::Left:
            return QStringLiteral("left");
        case wording::Align::Center:
            return QStringLiteral("center");
        default:
            return QStringLiteral("right");
    }
}

QString cell(const QString& html, const QString& align = QStringLiteral("left"),
             const QString& extraStyle = {}) {
    // The alignment is filled in before the content is joined on, so a percent sign in the content
    // is never taken for a place marker.
    QString open = QString::fromUtf8(Cell).arg(align);
    // The extra style follows the padding because in CSS the later declaration wins:
    // padding-left:2em then replaces the 0.25em on the left and leaves the one on the right.
    if (!extraStyle.isEmpty())
        open.replace(QStringLiteral("padding:0 0.25em"),
                     QStringLiteral("padding:0 0.25em;") + extraStyle);
    return open + html + QStringLiteral("</td>");
}

// The cells of one row of a grid.
QString gridCells(const wording::Grid& grid, std::size_t row, const QString& extraStyle = {}) {
    QString html;
    for (std::size_t j = 0; j < grid.rows[row].size(); ++j)
        html += cell(formulaHtml(grid.rows[row][j]), alignment(grid.alignment[j]), extraStyle);
    return html;
}

// Holds one overload for each kind of block. std::visit has to find one for every alternative of
// wording::Block, so a kind added there needs its table here.
struct BlockHtml {
    QString operator()(const wording::SystemBlock& block) const {
        QString html = QString::fromUtf8(BlockTable);
        for (std::size_t row = 0; row < block.grid.rows.size(); ++row) {
            // The operation is written once, beside the first of the changed rows listed: with
            // changed = {2, 0} that is row 2.
            const bool operated = !block.changed.empty() && block.changed.front() == row;
            // The sum under a line drawn across the equations' cells.
            const bool sum = block.sumBelow && row + 1 == block.grid.rows.size();
            html += QStringLiteral("<tr>") +
                    gridCells(block.grid, row,
                              sum ? QStringLiteral("border-top:1px solid black") : QString()) +
                    (operated ? cell(formulaHtml(block.operation), QStringLiteral("left"),
                                     QStringLiteral("padding-left:2em"))
                              : QString()) +
                    QStringLiteral("</tr>");
        }
        return html + QStringLiteral("</table>");
    }

    // The name beside the middle row, the entries between bars.
    QString operator()(const wording::DeterminantBlock& block) const {
        QString html = QString::fromUtf8(BlockTable);
        const std::size_t rows = block.entries.rows.size();
        for (std::size_t row = 0; row < rows; ++row) {
            html += QStringLiteral("<tr>");
            // The name's cell spans all the rows, so only row 0 writes it; in a later row it would
            // push the entries one column right.
            if (row == 0)
                html += QStringLiteral("<td rowspan=\"%1\" style=\"padding:0 0.25em\">").arg(rows) +
                        formulaHtml(block.name) + QStringLiteral(" =</td>");
            const auto& entries = block.entries.rows[row];
            for (std::size_t j = 0; j < entries.size(); ++j) {
                QString bars;
                if (j == 0) bars += QStringLiteral("border-left:1px solid black;");
                if (j + 1 == entries.size())
                    bars += QStringLiteral("border-right:1px solid black;");
                html += cell(formulaHtml(entries[j]), alignment(block.entries.alignment[j]), bars);
            }
            html += QStringLiteral("</tr>");
        }
        return html + QStringLiteral("</table>");
    }

    // Each matrix between brackets drawn by the borders of narrow cells, the bar as the border
    // of the constants' cells, the operations in a column of their own.
    QString operator()(const wording::MatrixBlock& block) const {
        QString html = QString::fromUtf8(BlockTable);
        const std::size_t rows = block.entries.rows.size();
        for (std::size_t row = 0; row < rows; ++row) {
            // The side border runs down every row; the arms are the top border of the first row
            // and the bottom border of the last, 0.3em long. With three rows the middle one has
            // the side alone, and a single row has all three borders.
            const auto bracket = [row, rows](const char* side) {
                QString style =
                    QStringLiteral("border-%1:1px solid black;").arg(QLatin1String(side));
                if (row == 0) style += QStringLiteral("border-top:1px solid black;");
                if (row + 1 == rows) style += QStringLiteral("border-bottom:1px solid black;");
                return cell({}, QStringLiteral("left"), style + QStringLiteral("width:0.3em"));
            };
            // The sign goes in the middle row, or the upper of two: (3 - 1) / 2 = 1 for three
            // rows, (2 - 1) / 2 = 0 for two. The other rows get an empty cell, without which their
            // next bracket would slip one column left.
            const auto between = [row, rows](const char* symbol) {
                return cell(row == (rows - 1) / 2 ? QString::fromUtf8(symbol) : QString(),
                            QStringLiteral("center"));
            };
            html += QStringLiteral("<tr>") + bracket("left");
            const auto& entries = block.entries.rows[row];
            for (std::size_t j = 0; j < entries.size(); ++j) {
                const QString bar =
                    block.bar == j ? QStringLiteral("border-left:1px solid black;") : QString();
                html += cell(formulaHtml(entries[j]), alignment(block.entries.alignment[j]), bar);
            }
            html += bracket("right");
            // Unknowns mark a product. They and the constants are both read by row, so each needs
            // an entry for every row.
            if (!block.unknowns.empty()) {
                html += between("·") + bracket("left") + cell(formulaHtml(block.unknowns[row])) +
                        bracket("right") + between("=") + bracket("left") +
                        cell(formulaHtml(block.constants[row]), QStringLiteral("right")) +
                        bracket("right");
            }
            // `operations` may be shorter than the rows or hold empty ones. As the last column,
            // its cell can be left out without shifting the others.
            if (row < block.operations.size() && !block.operations[row].empty())
                html += cell(formulaHtml(block.operations[row]), QStringLiteral("left"),
                             QStringLiteral("padding-left:2em"));
            html += QStringLiteral("</tr>");
        }
        return html + QStringLiteral("</table>");
    }

    // Aligned at "=", as on the board.
    QString operator()(const wording::Equalities& block) const {
        QString html = QString::fromUtf8(BlockTable);
        for (const wording::Equality& line : block.lines)
            html += QStringLiteral("<tr>") + cell(formulaHtml(line.left), QStringLiteral("right")) +
                    cell(QStringLiteral("=")) + cell(formulaHtml(line.right)) +
                    QStringLiteral("</tr>");
        return html + QStringLiteral("</table>");
    }
};

QString paragraph(const QString& text) {
    // Escaping comes first, as it would otherwise turn the line breaks put in here into visible
    // text.
    return QStringLiteral("<p>") +
           text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
           QStringLiteral("</p>\n");
}

QString heading(const QString& text) {
    return QStringLiteral("<h3>") + text.toHtmlEscaped() + QStringLiteral("</h3>\n");
}

}  // namespace

QString pageHtml(const PageContent& content) {
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"><title>") +
                   documentTitle(content).toHtmlEscaped() +
                   QStringLiteral("</title></head><body>\n") + paragraph(answerOf(content));
    for (const wording::WordedSection& section : chosenSections(content)) {
        html += heading(QString::fromStdString(section.heading));
        // Numbers start again at 1 in each section.
        for (std::size_t i = 0; i < section.steps.size(); ++i) {
            const wording::WordedStep& step = section.steps[i];
            html += paragraph(QStringLiteral("%1. ").arg(i + 1) +
                              QString::fromStdString(step.sentence));
            for (const wording::Block& block : step.blocks)
                html += std::visit(BlockHtml{}, block) + QLatin1Char('\n');
        }
    }
    // Only the sentence is written; the picture itself does not go into the HTML.
    if (const std::optional<LinesPart> lines = chosenLines(content)) {
        html += heading(QString::fromUtf8(wording::LinesHeading)) + paragraph(lines->sentence);
    }
    return html + QStringLiteral("</body></html>\n");
}

}  // namespace companion_window
