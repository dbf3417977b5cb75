// A coefficient's field: Qt's line edit, which is given no text longer than a coefficient may be.
// Qt's line edit records one undo step for each character it takes in, before its validator may
// refuse the text, and keeps their room as long as it lives: a pasted ten megabytes took over a
// second and kept some 200 MiB until the window closed. So what is pasted, dropped or committed
// by an input method is first put to the field's validator whole, with the field's own text, and
// a text it refuses never reaches the line edit; the validator says why, as for typed text.
// Screen readers read it through coefficient_field_accessible.h. Tab selects the field's text,
// as in any line edit, but only once screen readers have been told of the focus, as the quiz's
// answer field does: Orca takes a selection in a text it does not know as focused for a move
// of its own, and reads the value twice.
#pragma once

#include <QLineEdit>

namespace companion_window {

class CoefficientField : public QLineEdit {
    Q_OBJECT

public:
    explicit CoefficientField(QWidget* parent);

    // Sets the accessible description; while the field has the focus, once the focus has left
    // it: a screen reader speaks a new description of the focused field at once, over the typing
    // or after the window's notice that has just said the same.
    void describe(const QString& description);
    // The same where the focus is about to come to the field.
    void describeWhenLeft(const QString& description);

    // Where the character at `offset` is shown, in the field's coordinates.
    QRect characterRect(int offset) const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Whether the validator refuses the field's text with `incoming` in it, in place of the
    // selection where `replacesSelection`. Texts no longer than a coefficient may be go to Qt's
    // line edit unasked, as typing does.
    bool refuses(const QString& incoming, bool replacesSelection) const;
    void pasteChecked();
    void selectAfterFocus();

    QString m_heldDescription;
    bool m_holdsDescription = false;
};

}  // namespace companion_window
