// Where the cursor stops in an answer. A field may hold megabytes, so no search reads more of the
// text than it passes over.
//
// The keys and a double click move by graphemes and by words as Qt's line edit moves: a word is a
// run of characters that are neither spaces nor the punctuation that Qt's text engine takes for
// word separators (`.` and `,` among them, so that "3.5" is three words), a run of separators is
// a word too, and the spaces after either go with it. Characters are read as the field shows
// them, its control characters as spaces. A screen reader's words are the Unicode ones (UAX #29,
// "3.5" one word), found in bounded slices around the offset: only a word longer than a slice
// takes more than one.
#pragma once

#include <QString>

namespace answer_field {

inline constexpr qsizetype BoundarySearchReach = 1024;

qsizetype nextGrapheme(const QString& text, qsizetype position);
qsizetype previousGrapheme(const QString& text, qsizetype position);

// Where Ctrl+Right goes in left-to-right text: past the word at `position` and the spaces after
// it, or to the end of the text.
qsizetype nextWordStart(const QString& text, qsizetype position);
// Where Ctrl+Left goes: back over spaces, then to the start of the word before, or of the text.
qsizetype previousWordStart(const QString& text, qsizetype position);

struct TextRange {
    qsizetype start = 0;
    qsizetype end = 0;
};

// What a double click at `position` selects: the word there, without the spaces after it.
TextRange doubleClickedWord(const QString& text, qsizetype position);

// A screen reader's word at `position`, or the run of spaces or punctuation there.
TextRange wordAt(const QString& text, qsizetype position);

// The part of `text` within `reach` of `position` on either side, widened where it would split a
// surrogate pair.
TextRange rangeAround(const QString& text, qsizetype position, qsizetype reach);

}  // namespace answer_field
