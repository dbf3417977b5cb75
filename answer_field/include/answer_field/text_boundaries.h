// Where the cursor stops in an answer: between graphemes, at the starts of words. A field may hold
// megabytes, so each search reads a bounded slice of the text around the cursor at a time: only a
// word longer than a slice takes more than one.
#pragma once

#include <QString>

namespace ui {

inline constexpr qsizetype BoundarySearchReach = 1024;

qsizetype nextGrapheme(const QString& text, qsizetype position);
qsizetype previousGrapheme(const QString& text, qsizetype position);

// The start of the next word, or the end of the text where no word follows.
qsizetype nextWordStart(const QString& text, qsizetype position);
// The start of the word the cursor is in or after, or the start of the text.
qsizetype previousWordStart(const QString& text, qsizetype position);

struct TextRange {
    qsizetype start = 0;
    qsizetype end = 0;
};

// The word at `position`, or the run of spaces or punctuation there, as a double click selects it.
TextRange wordAt(const QString& text, qsizetype position);

// The part of `text` within `reach` of `position` on either side, widened where it would split a
// surrogate pair.
TextRange rangeAround(const QString& text, qsizetype position, qsizetype reach);

}  // namespace ui
