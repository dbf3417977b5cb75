/*
 * Splits a formula into atoms at its parentheses and braces, pairs those that belong together, and
 * draws a single delimiter to fill a given box. Splitting and pairing are separate passes, because
 * a pair often spans several pieces, with a fraction between its two symbols. The shapes are built
 * as opening delimiters only; a closing one is the same path mirrored within its box.
 */
#include "delimiters.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <string>

namespace companion_window {
namespace {

constexpr std::string_view Delimiters = "(){}";

// Meant for opening delimiters only: whatever is not '(' is taken for '{'.
char closing(char opening) {
    return opening == '(' ? ')' : '}';
}

// A parenthesis as a crescent, thick at its middle and thin at its tips, opening to the right;
// the caller mirrors it for ")".
QPainterPath parenthesis(const QRectF& box, qreal stroke) {
    const qreal tip = box.right() - box.width() * 0.1;
    // In a box from 0 to 10 with a stroke of 2, the tips run from 7.8 to 9. The outer control
    // point at -6 brings that curve to 1.5 at half height, the inner one at -0.8 brings its curve
    // to 3.5, so the middle is exactly the stroke thick.
    const qreal innerTip = tip - stroke * 0.6;
    const qreal outer = box.left() + box.width() * 0.15;
    const qreal middle = box.center().y();
    QPainterPath path({tip, box.top()});
    // A quadratic curve is farthest from its ends at half-way, where it is half-way between its
    // ends and its control point.
    path.quadTo(2 * outer - tip, middle, tip, box.bottom());
    path.lineTo(innerTip, box.bottom());
    path.quadTo(2 * (outer + stroke) - innerTip, middle, innerTip, box.top());
    path.closeSubpath();
    return path;
}

// A brace as a line of even thickness with its point to the left.
QPainterPath brace(const QRectF& box) {
    const qreal tip = box.right() - box.width() * 0.15;
    const qreal point = box.left() + box.width() * 0.15;
    const qreal spine = box.center().x();
    const qreal middle = box.center().y();
    // Four bends share the height, so an eighth each leaves at least half of it for the straight
    // parts, and the curves cannot overlap in a low box.
    const qreal bend = std::min(box.width() / 2, box.height() / 8);
    QPainterPath path({tip, box.top()});
    path.quadTo(spine, box.top(), spine, box.top() + bend);
    path.lineTo(spine, middle - bend);
    path.quadTo(spine, middle, point, middle);
    path.quadTo(spine, middle, spine, middle + bend);
    path.lineTo(spine, box.bottom() - bend);
    path.quadTo(spine, box.bottom(), tip, box.bottom());
    return path;
}

}  // namespace

bool holdsDelimiter(const wording::Formula& formula) {
    return std::any_of(formula.begin(), formula.end(), [](const wording::Piece& piece) {
        return piece.kind == wording::Piece::Kind::Symbol &&
               piece.text.find_first_of(Delimiters) != std::string::npos;
    });
}

bool opens(char delimiter) {
    return delimiter == '(' || delimiter == '{';
}

std::vector<FormulaAtom> formulaAtoms(const wording::Formula& formula) {
    std::vector<FormulaAtom> atoms;
    for (const wording::Piece& piece : formula) {
        if (piece.kind != wording::Piece::Kind::Symbol) {
            // The atom points into `formula`, which must therefore outlive it and stay unchanged.
            atoms.push_back({&piece, {}, 0, 0});
            continue;
        }
        const std::string_view text = piece.text;
        std::size_t start = 0;
        while (start < text.size()) {
            // ") : " becomes ")" and " : ", while "{(" becomes two atoms with no empty text
            // between them. When no delimiter is left, the rest of the text is one atom and the
            // loop ends before `found` is used as an index.
            const std::size_t found = text.find_first_of(Delimiters, start);
            if (found != start) {
                atoms.push_back({nullptr, text.substr(start, found - start), 0, 0});
                if (found == std::string_view::npos) break;
            }
            atoms.push_back({nullptr, text.substr(found, 1), text[found], 0});
            start = found + 1;
        }
    }
    // A stack of the openings still waiting, innermost last. For "{(1)}" the atoms are 0 to 4, and
    // 1 is matched with 3, then 0 with 4. A closing delimiter that does not fit the innermost
    // opening is passed over and leaves the stack alone. Closing atoms keep their own index as
    // their match.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        atoms[i].match = i;
        const char delimiter = atoms[i].delimiter;
        if (opens(delimiter)) {
            open.push_back(i);
        } else if (delimiter != 0 && !open.empty() &&
                   closing(atoms[open.back()].delimiter) == delimiter) {
            atoms[open.back()].match = i;
            open.pop_back();
        }
    }
    return atoms;
}

void drawDelimiter(QPainter& painter, char delimiter, const QRectF& box, qreal stroke) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = painter.pen().color();
    if (!opens(delimiter)) {
        // The closing one is the opening one seen in a mirror.
        painter.translate(box.left() + box.right(), 0);
        // Together the two steps send x to left + right - x, so a box from 10 to 18 is turned onto
        // itself, 10 landing on 18.
        painter.scale(-1, 1);
    }
    if (delimiter == '(' || delimiter == ')')
        painter.fillPath(parenthesis(box, stroke), colour);
    else
        painter.strokePath(brace(box), QPen(colour, stroke * 0.6, Qt::SolidLine, Qt::RoundCap));
    painter.restore();
}

}  // namespace companion_window
