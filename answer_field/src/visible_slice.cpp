#include "answer_field/visible_slice.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QTextLine>
#include <QTextOption>
#include <algorithm>
#include <cstdlib>

namespace answer_field {
namespace {

// A slice's edge moved off the second half of a surrogate pair.
qsizetype offSurrogate(const QString& text, qsizetype position) {
    return position > 0 && position < text.size() && text.at(position).isLowSurrogate()
               ? position - 1
               : position;
}

// Characters a font may have no glyph for are shown as spaces, as Qt's line edit shows them.
QString asDrawn(QStringView text) {
    QString shown = text.toString();
    for (QChar& c : shown) {
        if ((c.unicode() < 0x20 && c != u'\t') || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter) {
            c = u' ';
        }
    }
    return shown;
}

}  // namespace

void VisibleSlice::lay(const ShownText& shown, const QFont& font) {
    const QString& text = shown.text;
    const bool wasWhole = m_whole;
    // Right to left, what is in view lies after the cursor in the text, and an edit at the cursor
    // keeps how far from the text's end it is.
    if (m_rightToLeft && shown.rightToLeft) {
        m_anchor = std::max<qsizetype>(0, m_anchor + text.size() - m_textSize);
    }
    m_textSize = text.size();
    m_cursor = std::clamp<qsizetype>(shown.cursor, 0, text.size());
    m_rightToLeft = shown.rightToLeft;
    m_whole = text.size() <= WholeBound;
    if (m_whole) {
        m_start = 0;
        m_end = text.size();
        m_anchor = std::min(m_anchor, text.size());
    } else {
        keepNearCursor(text);
    }
    m_preeditSize = shown.preedit.size();
    m_preeditCursor = shown.preeditCursor;

    const QStringView before = QStringView(text).sliced(m_start, m_cursor - m_start);
    const QStringView after = QStringView(text).sliced(m_cursor, m_end - m_cursor);
    m_layout.setText(asDrawn(before) + shown.preedit + asDrawn(after));
    m_layout.setFont(font);
    QTextOption option = m_layout.textOption();
    // A whole text takes its direction from what it shows, as the line edit's layout does; a
    // slice, which may not hold the character that decides, is told it.
    option.setTextDirection(m_whole         ? Qt::LayoutDirectionAuto
                            : m_rightToLeft ? Qt::RightToLeft
                                            : Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    m_layout.setTextOption(option);
    QList<QTextLayout::FormatRange> formats;
    for (QTextLayout::FormatRange range : shown.preeditFormats) {
        range.start += static_cast<int>(before.size());
        formats.append(range);
    }
    m_layout.setFormats(formats);
    m_layout.setCacheEnabled(true);
    m_layout.beginLayout();
    const QTextLine line = m_layout.createLine();
    m_layout.endLayout();
    m_ascent = qRound(line.ascent());
    m_lineHeight = static_cast<int>(line.height());

    const QFontMetrics metrics(font);
    const QString measured = before.toString() + shown.preedit + after.toString();
    m_textHeight = std::max(metrics.boundingRect(measured).height(), metrics.height());
    // A whole text keeps its scroll in its own pixels, as the line edit keeps it; a slice takes
    // it from the character it scrolls by.
    if (!m_whole || !wasWhole) {
        m_scroll = qRound(layoutX(layoutIndex(m_anchor)) + m_anchorOffset);
    }
    m_anchorStale = true;
}

// The cursor comes into view from the side it went out at, and the slice reaches a reach past
// both the first character in view and the cursor.
void VisibleSlice::keepNearCursor(const QString& text) {
    const bool outOnTheLeft = m_rightToLeft ? m_cursor > m_anchor : m_cursor < m_anchor;
    if (outOnTheLeft) {
        m_anchor = m_cursor;
        m_anchorOffset = 0;
    } else if (std::abs(m_cursor - m_anchor) > Reach) {
        m_anchor = m_rightToLeft ? m_cursor + Reach : m_cursor - Reach;
        m_anchorOffset = 0;
    }
    m_anchor = offSurrogate(text, std::clamp<qsizetype>(m_anchor, 0, text.size()));
    m_start = offSurrogate(text, std::max<qsizetype>(0, std::min(m_anchor, m_cursor) - Reach));
    m_end = offSurrogate(text, std::min(text.size(), std::max(m_anchor, m_cursor) + Reach));
}

// Qt's line edit's rules, in pixels of the layout.
void VisibleSlice::scrollToCursor(int lineWidth) {
    const bool whole = m_start == 0 && m_end == m_textSize;
    // The text's right end: its end, or its start where it runs right to left.
    const bool showsRightEnd = m_rightToLeft ? m_start == 0 : m_end == m_textSize;
    const int cursor = qRound(layoutX(m_cursor - m_start + std::max(m_preeditCursor, 0)));
    const int widthUsed = qRound(m_layout.lineAt(0).naturalTextWidth()) + 1;
    int scroll = m_scroll;
    if (whole && widthUsed <= lineWidth) {
        scroll = m_rightToLeft ? widthUsed - lineWidth + 1 : 0;
    } else if (cursor - scroll >= lineWidth) {
        scroll = cursor - lineWidth + 1;
    } else if (cursor - scroll < 0 && scroll < widthUsed) {
        scroll = cursor;
    } else if (showsRightEnd && widthUsed - scroll < lineWidth) {
        scroll = widthUsed - lineWidth + 1;
    } else {
        scroll = std::max(scroll, 0);
    }
    if (scroll != m_scroll || m_anchorStale) {
        m_scroll = scroll;
        placeAnchor();
    }
}

// The character at the line's left edge, from which the next layout of a slice scrolls.
void VisibleSlice::placeAnchor() {
    qsizetype first = m_layout.lineAt(0).xToCursor(m_scroll, QTextLine::CursorOnCharacter);
    if (layoutX(first) > m_scroll) {
        first = m_layout.leftCursorPosition(static_cast<int>(first));
    }
    m_anchor = textPosition(first);
    m_anchorOffset = m_scroll - layoutX(layoutIndex(m_anchor));
    m_anchorStale = false;
}

qsizetype VisibleSlice::layoutIndex(qsizetype position) const {
    const qsizetype inSlice = std::clamp(position, m_start, m_end) - m_start;
    return position > m_cursor ? inSlice + m_preeditSize : inSlice;
}

qsizetype VisibleSlice::textPosition(qsizetype layoutIndex) const {
    const qsizetype cursorIndex = m_cursor - m_start;
    if (layoutIndex <= cursorIndex) {
        return m_start + layoutIndex;
    }
    if (layoutIndex < cursorIndex + m_preeditSize) {
        return m_cursor;
    }
    return m_start + layoutIndex - m_preeditSize;
}

qreal VisibleSlice::layoutX(qsizetype layoutIndex) const {
    return m_layout.lineAt(0).cursorToX(static_cast<int>(layoutIndex));
}

qreal VisibleSlice::xOf(qsizetype position) const {
    return layoutX(layoutIndex(position)) - m_scroll;
}

qreal VisibleSlice::cursorX() const {
    return layoutX(m_cursor - m_start + std::max(m_preeditCursor, 0)) - m_scroll;
}

qsizetype VisibleSlice::positionAt(qreal x) const {
    const int index =
        m_layout.lineAt(0).xToCursor(x + m_scroll, QTextLine::CursorBetweenCharacters);
    return textPosition(index);
}

void VisibleSlice::draw(QPainter& painter, QPointF lineTopLeft, qsizetype selectionStart,
                        qsizetype selectionEnd, const QPalette& palette, int cursorWidth) const {
    const QPointF origin = lineTopLeft - QPointF(m_scroll, 0);
    QList<QTextLayout::FormatRange> selections;
    const qsizetype from = layoutIndex(std::max(selectionStart, m_start));
    const qsizetype to = layoutIndex(std::min(selectionEnd, m_end));
    if (selectionStart < selectionEnd && from < to) {
        QTextLayout::FormatRange selection;
        selection.start = static_cast<int>(from);
        selection.length = static_cast<int>(to - from);
        selection.format.setBackground(palette.brush(QPalette::Highlight));
        selection.format.setForeground(palette.brush(QPalette::HighlightedText));
        selections.append(selection);
    }
    m_layout.draw(&painter, origin, selections, painter.clipBoundingRect());
    if (cursorWidth > 0 && m_preeditCursor >= 0) {
        m_layout.drawCursor(&painter, origin,
                            static_cast<int>(m_cursor - m_start + m_preeditCursor), cursorWidth);
    }
}

}  // namespace answer_field
