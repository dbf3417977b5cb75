// The quiz's answer field: Qt's line edit with no length limit, whose undo history never keeps
// more than UndoBound characters alive. Qt's line edit records one undo step for each character
// it inserts or removes and keeps their room as long as it lives, so a pasted megabyte, and the
// removal of it, would stay in memory after the field is cleared. An edit of more characters
// than that is made as one replacement of the whole text, which Qt keeps no undo for; and once
// the history has taken more than that, it is let go.
#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace ui {

class AnswerField : public QLineEdit {
public:
    static constexpr qsizetype UndoBound = 16 * 1024;

    explicit AnswerField(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Whether it made the key's edit itself; when not, Qt's own handling follows.
    bool editedHere(const QKeyEvent* event);
    // Whether it pasted, without undo, what Qt would have kept too much undo for.
    bool pastedWithoutUndo(QClipboard::Mode mode);

    void pasteClipboard();
    void cutSelection();
    void deleteSelection();

    // The selection, or nothing at the cursor, replaced by `with`, without undo.
    void replaceSelection(const QString& with);
    void replaceText(const QString& with, qsizetype cursor);

    // Runs one of Qt's own edits, counting what its history took.
    template <typename Edit>
    void recording(Edit edit);

    qsizetype m_recorded = 0;
};

}  // namespace ui
