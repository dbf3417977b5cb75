// The parentheses and braces of a formula, matched, so that a typesetter can set each pair as
// tall as what it holds: a stacked fraction in parentheses gets parentheses as tall as the
// fraction. A symbol's text is split at the delimiters in it ("{(", ") : "), and each opening
// one is matched with the one that closes it.
#pragma once

#include <QRectF>
#include <cstddef>
#include <string_view>
#include <vector>

#include "wording/formula.h"

class QPainter;

namespace companion_window {

struct FormulaAtom {
    const wording::Piece* piece = nullptr;  // a number, an unknown or a fraction; else a text
    std::string_view text;                  // a part of a symbol's text
    char delimiter = 0;                     // '(', ')', '{' or '}' where the text is one
    // For an opening delimiter, the atom that closes it; the atom itself when none does.
    std::size_t match = 0;
};

bool holdsDelimiter(const wording::Formula& formula);
// `formula`'s pieces, its symbols split at their delimiters; the atoms view `formula`'s texts.
std::vector<FormulaAtom> formulaAtoms(const wording::Formula& formula);
bool opens(char delimiter);

// Draws `delimiter` filling `box`, in the painter's pen colour; `stroke` is the thickness at its
// middle.
void drawDelimiter(QPainter& painter, char delimiter, const QRectF& box, qreal stroke);

}  // namespace companion_window
