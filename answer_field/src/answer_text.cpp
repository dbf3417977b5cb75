/*
 * Holds the text of an answer with its cursor, anchor and writing direction, and the history for
 * undo and redo. New edits pass through one function that changes the text and another that
 * records the change, while undo and redo apply a recorded change backwards or forwards and move
 * its step between two stacks. Consecutive edits of a kind may join into one step as long as
 * nothing has closed it. The kept history is bounded by a running total of weights over both
 * stacks.
 */
#include "answer_field/answer_text.h"

#include <numeric>

namespace answer_field {

QString AnswerText::selectedText() const {
    return m_text.mid(selectionStart(), selectionEnd() - selectionStart());
}

// A new text starts afresh: recorded positions belong to the old text and would not fit this one,
// so the history goes too.
void AnswerText::setText(const QString& text) {
    m_text = text;
    m_direction.reset(m_text);
    m_cursor = m_anchor = m_text.size();
    forgetHistory();
}

void AnswerText::moveCursor(qsizetype position, bool select) {
    const qsizetype cursor = std::clamp<qsizetype>(position, 0, m_text.size());
    const qsizetype anchor = select ? m_anchor : cursor;
    // A key that moves nothing, such as Right at the end, leaves the step open, as in Qt's line
    // edit.
    if (cursor != m_cursor || anchor != m_anchor) {
        m_joinable = false;
    }
    m_cursor = cursor;
    m_anchor = anchor;
}

void AnswerText::setSelection(qsizetype anchor, qsizetype cursor) {
    m_anchor = std::clamp<qsizetype>(anchor, 0, m_text.size());
    moveCursor(cursor, true);
}

TextChange AnswerText::replaceSelection(const QString& with, EditKind kind) {
    return replace(selectionStart(), selectionEnd(), with, kind);
}

TextChange AnswerText::replace(qsizetype start, qsizetype end, const QString& with, EditKind kind) {
    // Nothing to delete, at either end of the text, is no edit and no step of undo.
    if (start == end && with.isEmpty()) {
        return {start, {}, {}};
    }
    // Saved before the edit collapses the selection, so that undo can bring back both ends.
    const qsizetype cursorBefore = m_cursor;
    const qsizetype anchorBefore = m_anchor;
    TextChange change = apply(start, end, with);
    record(change, kind, cursorBefore, anchorBefore);
    return change;
}

TextChange AnswerText::apply(qsizetype start, qsizetype end, const QString& with) {
    start = std::clamp<qsizetype>(start, 0, m_text.size());
    end = std::clamp<qsizetype>(end, start, m_text.size());
    TextChange change{start, m_text.mid(start, end - start), with};
    if (start == 0 && end == m_text.size()) {
        // Shares `with` instead of copying it, and lets the old text go whole.
        m_text = with;
    } else {
        m_text.replace(start, end - start, with);
    }
    // Must follow the change to the text, as it is given the new text along with what went and
    // what came.
    m_direction.update(m_text, start, change.removed, with);
    m_cursor = m_anchor = start + with.size();
    return change;
}

// An edit joins only where it continues the last step. After "ab" typed at 3, typing at 5 joins;
// after a Backspace that left position 5, one removing the character at 4 joins, as 4 + 1 is 5;
// Delete must stay at the same position. Typing over a selection starts a new step.
bool AnswerText::joinsLast(const TextChange& change, EditKind kind) const {
    if (!m_joinable || m_undo.empty() || m_undo.back().kind != kind) {
        return false;
    }
    const TextChange& last = m_undo.back().change;
    switch (kind) {
        case EditKind::Typing:
            return change.removed.isEmpty() &&
                   change.position == last.position + last.inserted.size();
        case EditKind::Backspace:
            return change.position + change.removed.size() == last.position;
        case EditKind::Delete:
            return change.position == last.position;
        case EditKind::Other:
            break;
    }
    return false;
}

void AnswerText::record(const TextChange& change, EditKind kind, qsizetype cursor,
                        qsizetype anchor) {
    // A new edit makes the undone steps unusable, and their weight must leave the total before
    // they are cleared.
    m_kept -=
        std::accumulate(m_redo.begin(), m_redo.end(), qsizetype{0},
                        [](qsizetype sum, const Step& step) { return sum + weight(step.change); });
    m_redo.clear();
    // A change too heavy to keep takes the whole history with it: older steps hold positions that
    // are right only once this change has been undone.
    if (weight(change) > UndoBound) {
        forgetHistory();
        return;
    }
    if (joinsLast(change, kind)) {
        TextChange& last = m_undo.back().change;
        switch (kind) {
            case EditKind::Typing:
                last.inserted += change.inserted;
                break;
            case EditKind::Backspace:
                // Backspace removes text right to left, so each piece goes in front: after "c",
                // removing "b" gives "bc", and the step now starts where "b" was.
                last.removed.prepend(change.removed);
                last.position = change.position;
                break;
            default:
                last.removed += change.removed;
                break;
        }
    } else {
        m_undo.push_back({change, kind, cursor, anchor});
    }
    m_kept += weight(change);
    // The oldest steps go first, since later ones can still be undone without them. A joined step
    // may itself outgrow the bound, and then even it is dropped.
    while (m_kept > UndoBound) {
        m_kept -= weight(m_undo.front().change);
        m_undo.pop_front();
    }
    m_joinable = kind != EditKind::Other;
}

std::optional<TextChange> AnswerText::undo() {
    if (m_undo.empty()) {
        return std::nullopt;
    }
    Step step = std::move(m_undo.back());
    m_undo.pop_back();
    const TextChange& done = step.change;
    // Swaps the inserted text back for the removed one. This leaves the cursor after the restored
    // text, so the saved cursor and anchor are set afterwards.
    TextChange undone = apply(done.position, done.position + done.inserted.size(), done.removed);
    m_cursor = step.cursorBefore;
    m_anchor = step.anchorBefore;
    // The step is moved only now, because `done` refers into it. The total stays as it is, since
    // it counts both stacks.
    m_redo.push_back(std::move(step));
    m_joinable = false;
    return undone;
}

std::optional<TextChange> AnswerText::redo() {
    if (m_redo.empty()) {
        return std::nullopt;
    }
    Step step = std::move(m_redo.back());
    m_redo.pop_back();
    const TextChange& done = step.change;
    // The cursor ends after the reinserted text; the step keeps its saved cursor and anchor for
    // another undo.
    TextChange redone = apply(done.position, done.position + done.removed.size(), done.inserted);
    m_undo.push_back(std::move(step));
    m_joinable = false;
    return redone;
}

void AnswerText::forgetHistory() {
    m_undo.clear();
    m_redo.clear();
    m_kept = 0;
    m_joinable = false;
}

}  // namespace answer_field
