// The part of an answer that a field can show, laid out for painting. A field may hold megabytes,
// and laying out its whole text on every change would take tens of bytes a character; so a text
// longer than Qt's line edit holds by default is laid out only in a slice of at most a few
// thousand code units around the first visible character, and scrolls by that character and a
// pixel offset from it, never by a pixel offset of the whole text. A shorter text is laid out
// whole and scrolls by pixels, as the line edit's does: only then do its glyphs take the line
// edit's fractions of a pixel, which depend on the width of all that comes before them; in a
// slice they may sit up to a pixel away.
//
// It scrolls as Qt's line edit does, and as the line edit only when it is painted: the cursor
// kept in view, a text that fits aligned to its side (the right, for right-to-left text), and no
// room left past the text's end once it scrolled. A slice of characters of no width just shows
// less of the text.
#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QTextLayout>

class QPainter;
class QPalette;

namespace answer_field {

// What a field shows: its text and cursor, with the input method's text being composed at it.
struct ShownText {
    const QString& text;
    qsizetype cursor;
    QString preedit;
    // Within the composed text, or -1 where the input method hides the cursor.
    int preeditCursor = 0;
    QList<QTextLayout::FormatRange> preeditFormats;
    bool rightToLeft = false;
};

class VisibleSlice {
public:
    // The longest text laid out whole: as long as Qt's line edit holds by default.
    static constexpr qsizetype WholeBound = 32767;
    // How far a slice reaches on either side of the first visible character and the cursor.
    static constexpr qsizetype Reach = 1024;

    // Lays the slice out anew, scrolled as it was.
    void lay(const ShownText& shown, const QFont& font);
    // Scrolls so that the cursor is in a line `lineWidth` wide, as the field is painted.
    void scrollToCursor(int lineWidth);

    // First text position of the slice; the scroll, in pixels of the slice's layout.
    qsizetype start() const { return m_start; }
    qsizetype end() const { return m_end; }
    int scroll() const { return m_scroll; }

    // The line's height and ascent, as Qt's line edit measures them for its text.
    int textHeight() const { return m_textHeight; }
    int ascent() const { return m_ascent; }
    int lineHeight() const { return m_lineHeight; }

    // Pixels from the line's visible left edge to a text position, the cursor's composed text
    // included at the cursor; a position beyond the slice lies at its nearer end.
    qreal xOf(qsizetype position) const;
    // The cursor's own, within the composed text.
    qreal cursorX() const;
    // The text position nearest to `x` pixels from the line's visible left edge.
    qsizetype positionAt(qreal x) const;

    // The text and the selection [selectionStart, selectionEnd), with the cursor when
    // `cursorWidth` is more than 0; `lineTopLeft` is the visible line's top left corner.
    void draw(QPainter& painter, QPointF lineTopLeft, qsizetype selectionStart,
              qsizetype selectionEnd, const QPalette& palette, int cursorWidth) const;

private:
    void keepNearCursor(const QString& text);
    void placeAnchor();
    qsizetype layoutIndex(qsizetype position) const;
    qsizetype textPosition(qsizetype layoutIndex) const;
    qreal layoutX(qsizetype layoutIndex) const;

    QTextLayout m_layout;
    qsizetype m_textSize = 0;
    qsizetype m_start = 0;
    qsizetype m_end = 0;
    qsizetype m_cursor = 0;
    qsizetype m_preeditSize = 0;
    int m_preeditCursor = 0;
    bool m_rightToLeft = false;
    bool m_whole = false;
    // The first character in view and how far the line's left edge is past it, kept from one
    // layout to the next; after a layout, until the next scroll, it is where the scroll came from.
    qsizetype m_anchor = 0;
    qreal m_anchorOffset = 0;
    bool m_anchorStale = false;
    int m_scroll = 0;
    int m_textHeight = 0;
    int m_ascent = 0;
    int m_lineHeight = 0;
};

}  // namespace answer_field
