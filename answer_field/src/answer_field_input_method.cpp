// An answer field's side of an input method: the text being composed, and what the input method
// is told of the field, in a bounded slice around the cursor.
#include <QInputMethodEvent>
#include <QTextCharFormat>
#include <algorithm>

#include "answer_field/answer_field.h"
#include "answer_field/text_boundaries.h"

namespace answer_field {
namespace {

// What an input method is told of the text around the cursor, on either side.
constexpr qsizetype SurroundingReach = 512;

// Both the event and the query take their slice from here, so that positions told to the input
// method and positions it sends back count from the same start.
TextRange surroundingOf(const QString& text, qsizetype cursor) {
    return rangeAround(text, cursor, SurroundingReach);
}

}  // namespace

// A composed text is shown at the cursor until the input method commits it. Positions it gives
// are within the surrounding text it was told of.
void AnswerField::inputMethodEvent(QInputMethodEvent* event) {
    const QString& commit = event->commitString();
    // An event that carries attributes alone is no input and leaves the selection in place. A
    // changed composition counts, including one that ends empty, and replaces the selection as
    // typing does.
    const bool input =
        !commit.isEmpty() || event->preeditString() != m_preedit || event->replacementLength() > 0;
    if (input && hasSelectedText()) {
        del();
    }
    if (!commit.isEmpty() || event->replacementLength() > 0) {
        // The replacement is relative to the cursor, read after the selection is gone. With the
        // cursor at 10, a start of -3 and a length of 3 replace 7 to 10. Clamping keeps both ends
        // inside the text, and an empty commit just deletes.
        const qsizetype start = std::clamp<qsizetype>(cursorPosition() + event->replacementStart(),
                                                      0, m_content.size());
        const qsizetype end =
            std::clamp<qsizetype>(start + event->replacementLength(), start, m_content.size());
        edit(start, end, commit, EditKind::Typing);
    }
    // Taken after the edit, which may have moved the cursor and the slice with it, and before the
    // loop, where a Selection attribute moves the cursor again. With a slice starting at 100, an
    // attribute at 5 of length 3 selects 105 to 108.
    const qsizetype surrounding = surroundingOf(m_content.text(), cursorPosition()).start;
    m_preedit = event->preeditString();
    // The cursor stands at the end of the composed text unless an attribute below places it.
    m_preeditCursor = static_cast<int>(m_preedit.size());
    m_preeditFormats.clear();
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        switch (attribute.type) {
            case QInputMethodEvent::Selection:
                m_content.setSelection(surrounding + attribute.start,
                                       surrounding + attribute.start + attribute.length);
                break;
            case QInputMethodEvent::Cursor:
                // Qt gives the cursor a length of 0 when it is to be hidden; -1 records that.
                m_preeditCursor = attribute.length > 0 ? attribute.start : -1;
                break;
            case QInputMethodEvent::TextFormat: {
                const QTextCharFormat format =
                    qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
                if (format.isValid()) {
                    m_preeditFormats.append({attribute.start, attribute.length, format});
                }
                break;
            }
            default:
                break;
        }
    }
    changed(nullptr);
    event->accept();
}

QVariant AnswerField::inputMethodQuery(Qt::InputMethodQuery query) const {
    const QString& text = m_content.text();
    const TextRange around = surroundingOf(text, cursorPosition());
    // Turns a position in the whole text into one in the slice. For a slice from 1488 to 2512, a
    // cursor at 2000 becomes 512, and an anchor at 100 is held to the slice's start and becomes 0.
    const auto inSurrounding = [&around](qsizetype position) {
        return static_cast<int>(std::clamp(position, around.start, around.end) - around.start);
    };
    switch (query) {
        case Qt::ImEnabled:
            return isEnabled();
        case Qt::ImCursorRectangle:
            return cursorRect();
        case Qt::ImAnchorRectangle: {
            const QRect at = characterRect(m_content.anchor());
            // An anchor with no rectangle to give falls back to the cursor's.
            return at.isNull() ? cursorRect() : at;
        }
        case Qt::ImFont:
            return font();
        case Qt::ImCursorPosition:
            return inSurrounding(cursorPosition());
        case Qt::ImAnchorPosition:
            return inSurrounding(m_content.anchor());
        case Qt::ImSurroundingText:
            return text.mid(around.start, around.end - around.start);
        case Qt::ImCurrentSelection: {
            // Only the part of the selection inside the slice is told, so selecting a huge text
            // does not copy it all.
            const qsizetype from = std::max(selectionStart(), around.start);
            const qsizetype to = std::min(m_content.selectionEnd(), around.end);
            return to > from ? text.mid(from, to - from) : QString();
        }
        case Qt::ImTextBeforeCursor:
            return text.mid(around.start, cursorPosition() - around.start);
        case Qt::ImTextAfterCursor:
            return text.mid(cursorPosition(), around.end - cursorPosition());
        // Counts from the start of the whole text, unlike ImCursorPosition, which counts within
        // the slice.
        case Qt::ImAbsolutePosition:
            return static_cast<qlonglong>(cursorPosition());
        case Qt::ImHints:
            return static_cast<int>(inputMethodHints());
        case Qt::ImReadOnly:
            return false;
        default:
            return QWidget::inputMethodQuery(query);
    }
}

}  // namespace answer_field
