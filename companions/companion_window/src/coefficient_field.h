// A coefficient's field: Qt's line edit, which is given no text longer than a coefficient may be.
// Qt's line edit records one undo step for each character it takes in, before its validator may
// refuse the text, and keeps their room as long as it lives: a pasted ten megabytes took over a
// second and kept some 200 MiB until the window closed. So what is pasted, dropped or committed
// by an input method is first put to the field's validator whole, with the field's own text, and
// a text it refuses never reaches the line edit; the validator says why, as for typed text.
#pragma once

#include <QLineEdit>

namespace companion_window {

class CoefficientField : public QLineEdit {
public:
    explicit CoefficientField(QWidget* parent);

protected:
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
};

}  // namespace companion_window
