// The quiz's answer field: one line of text of any length, drawn and edited as Qt's line edit is,
// that keeps a pasted megabyte cheaply. It holds the whole text (AnswerText, whose undo history is
// bounded) but of a text longer than the line edit holds it lays out and paints only the slice
// that can be in view (VisibleSlice), so that neither an edit nor the cursor's blink works
// through a megabyte; a blink repaints only the cursor. Its keyboard and its input methods are in
// answer_field_keyboard.cpp and answer_field_input_method.cpp, its context menu and its
// screen-reader interface in files of their own.
//
// It follows the line edit, keyboard scheme included, but for what it keeps on purpose (each a
// row of the tests' comparison with the line edit, with its reason): Ctrl+Backspace and
// Ctrl+Delete on a selection delete the selection only; Ctrl+Home and Ctrl+End go to the text's
// start and end; Undo takes back one edit (a word typed, a run of Backspace or of Delete, any
// other edit), not all since the cursor last moved, and Redo leaves the cursor after what it
// redid; clear() keeps no history, as setText(); del() deletes a selection only; setSelection()
// and an input method's replacement are clamped to the text; replace() is always a step of undo
// of its own.
#pragma once

#include <QBasicTimer>
#include <QClipboard>
#include <QList>
#include <QPoint>
#include <QString>
#include <QTextLayout>
#include <QWidget>

#include "answer_field/answer_keys.h"
#include "answer_field/answer_text.h"
#include "answer_field/text_boundaries.h"
#include "answer_field/visible_slice.h"

class QStyleOptionFrame;

namespace answer_field {

class AnswerField : public QWidget {
    Q_OBJECT

public:
    static constexpr qsizetype UndoBound = AnswerText::UndoBound;

    explicit AnswerField(QWidget* parent = nullptr);

    QString text() const { return m_content.text(); }
    // The whole text replaced, with no undo, the cursor at its end.
    void setText(const QString& text);
    void clear() { setText({}); }

    qsizetype cursorPosition() const { return m_content.cursor(); }
    void setCursorPosition(qsizetype position) { moveCursor(position, false); }
    bool hasSelectedText() const { return m_content.hasSelection(); }
    QString selectedText() const { return m_content.selectedText(); }
    qsizetype selectionStart() const { return m_content.selectionStart(); }
    qsizetype selectionLength() const {
        return m_content.selectionEnd() - m_content.selectionStart();
    }
    // From `anchor` to the cursor at `cursor`.
    void setSelection(qsizetype anchor, qsizetype cursor);
    void selectAll();
    void deselect() { moveCursor(m_content.cursor(), false); }

    bool isUndoAvailable() const { return m_content.canUndo(); }
    bool isRedoAvailable() const { return m_content.canRedo(); }
    // Characters the undo history keeps alive.
    qsizetype undoKept() const { return m_content.kept(); }
    void undo();
    void redo();
    void copy() const { copyTo(QClipboard::Clipboard); }
    void cut();
    void paste() { pasteFrom(QClipboard::Clipboard); }
    // The selection deleted.
    void del();
    // [start, end) replaced by `with`, as one step of undo.
    void replace(qsizetype start, qsizetype end, const QString& with);

    // Where the character at `position` is drawn, in the field's coordinates; empty where it lies
    // outside the slice laid out.
    QRect characterRect(qsizetype position) const;
    // The text position nearest to a point of the field.
    qsizetype positionAt(QPoint point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QStyleOptionFrame panelOption() const;
    // The room the style leaves for text inside the frame.
    QRect textArea() const;
    // The visible line of text inside it, as Qt's line edit centres it.
    QRect lineRect() const;
    const VisibleSlice& slice() const;
    QRect cursorRect() const;
    bool showsCursor() const;

    void run(const KeyAction& action);
    void runCommand(Command command);
    qsizetype target(Motion motion) const;
    void edit(qsizetype start, qsizetype end, const QString& with, EditKind kind);
    void deleteTo(qsizetype position, EditKind kind);
    void moveCursor(qsizetype position, bool select);
    void pasteFrom(QClipboard::Mode mode);
    void copyTo(QClipboard::Mode mode) const;
    // Repaints and tells screen readers after any change of the text, cursor or selection.
    void changed(const TextChange* change);
    void selectionChanged();
    // Tells screen readers where the cursor and the selection went, as Qt's line edit does: the
    // selection when it changed, carrying the cursor, otherwise the cursor when it moved.
    void reportCursor();
    void restartBlink();

    AnswerText m_content;
    mutable VisibleSlice m_slice;
    mutable bool m_sliceStale = true;
    // The input method's text being composed at the cursor.
    QString m_preedit;
    int m_preeditCursor = 0;
    QList<QTextLayout::FormatRange> m_preeditFormats;
    QBasicTimer m_blink;
    bool m_cursorOn = true;
    // Whether the cursor is drawn, as Qt's line edit decides it: while focused or while a dragged
    // text is over the field, and also where the style shows it with a selection.
    bool m_cursorVisible = false;
    TextRange m_selection;
    // What screen readers were last told; a selection of -1 to -1 is none.
    qsizetype m_reportedCursor = 0;
    TextRange m_reportedSelection{-1, -1};
    // A focus-in's selection is told after the focus, which Qt tells once the handler returns.
    bool m_reportQueued = false;
    // A third click soon after a double click, near it, selects everything.
    QBasicTimer m_tripleClick;
    QPoint m_doubleClickAt;
    // Where the left or middle button went down, which a drag's quick selection is measured from.
    QPoint m_pressedAt;
};

}  // namespace answer_field
