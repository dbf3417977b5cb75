// What an answer field holds, apart from how it is shown: the text, the cursor and the selection,
// and an undo history that never keeps more than UndoBound characters alive. An edit of more
// characters than that is one step that is let go at once, with the history before it (which
// could not be undone past it); older steps are let go as newer ones fill the bound.
#pragma once

#include <QString>
#include <algorithm>
#include <deque>
#include <optional>

#include "answer_field/text_direction.h"

namespace answer_field {

// How an edit joins the one before it into a single undo step, as typing a word is undone at once.
enum class EditKind { Typing, Backspace, Delete, Other };

// One change of the text: at `position`, `removed` gave way to `inserted`.
struct TextChange {
    qsizetype position = 0;
    QString removed;
    QString inserted;
};

class AnswerText {
public:
    static constexpr qsizetype UndoBound = 16 * 1024;

    const QString& text() const { return m_text; }
    qsizetype size() const { return m_text.size(); }
    qsizetype cursor() const { return m_cursor; }
    qsizetype anchor() const { return m_anchor; }
    bool hasSelection() const { return m_cursor != m_anchor; }
    qsizetype selectionStart() const { return std::min(m_cursor, m_anchor); }
    qsizetype selectionEnd() const { return std::max(m_cursor, m_anchor); }
    QString selectedText() const;
    // The paragraph's direction, as Qt's line edit takes it from the text.
    bool isRightToLeft() const { return m_direction.isRightToLeft(); }

    // The whole text replaced, the cursor at its end, no history.
    void setText(const QString& text);

    // The cursor to `position`, clamped to the text; the anchor stays when `select`.
    void moveCursor(qsizetype position, bool select);
    void setSelection(qsizetype anchor, qsizetype cursor);
    void selectAll() { setSelection(0, m_text.size()); }

    // The selection, or nothing at the cursor, replaced by `with`; the cursor after it.
    TextChange replaceSelection(const QString& with, EditKind kind = EditKind::Other);
    // [start, end) replaced by `with`; the cursor after it.
    TextChange replace(qsizetype start, qsizetype end, const QString& with,
                       EditKind kind = EditKind::Other);

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    // Each returns the change it made, or nothing when there was no step.
    std::optional<TextChange> undo();
    std::optional<TextChange> redo();

    // Characters the history keeps alive, for the tests of its bound.
    qsizetype kept() const { return m_kept; }

private:
    struct Step {
        TextChange change;
        EditKind kind;
        qsizetype cursorBefore;
        qsizetype anchorBefore;
    };

    static qsizetype weight(const TextChange& change) {
        return change.removed.size() + change.inserted.size();
    }

    TextChange apply(qsizetype start, qsizetype end, const QString& with);
    void record(const TextChange& change, EditKind kind, qsizetype cursor, qsizetype anchor);
    bool joinsLast(const TextChange& change, EditKind kind) const;
    void forgetHistory();

    QString m_text;
    TextDirection m_direction;
    qsizetype m_cursor = 0;
    qsizetype m_anchor = 0;
    std::deque<Step> m_undo;
    std::deque<Step> m_redo;
    qsizetype m_kept = 0;
    // A move of the cursor or the anchor ends the step that typing builds.
    bool m_joinable = false;
};

}  // namespace answer_field
