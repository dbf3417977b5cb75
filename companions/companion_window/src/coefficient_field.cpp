#include "coefficient_field.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QValidator>

#include "reader/coefficient_parser.h"

namespace companion_window {

CoefficientField::CoefficientField(QWidget* parent) : QLineEdit(parent) {}

bool CoefficientField::refuses(const QString& incoming, bool replacesSelection) const {
    if (validator() == nullptr ||
        static_cast<std::size_t>(incoming.size()) <= reader::MaxCoefficientLength) {
        return false;
    }
    QString whole = text();
    if (replacesSelection && hasSelectedText()) {
        whole.remove(selectionStart(), selectionLength());
    }
    whole += incoming;
    int position = 0;
    return validator()->validate(whole, position) == QValidator::Invalid;
}

void CoefficientField::pasteChecked() {
    if (!refuses(QGuiApplication::clipboard()->text(), true)) {
        paste();
    }
}

void CoefficientField::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        pasteChecked();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The middle button pastes the desktop's selection where it has one, at the cursor.
void CoefficientField::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection() &&
        refuses(QGuiApplication::clipboard()->text(QClipboard::Selection), false)) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void CoefficientField::dropEvent(QDropEvent* event) {
    if (refuses(event->mimeData()->text(), false)) {
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}

void CoefficientField::inputMethodEvent(QInputMethodEvent* event) {
    if (refuses(event->commitString(), true)) {
        QInputMethodEvent composing(event->preeditString(), event->attributes());
        QLineEdit::inputMethodEvent(&composing);
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

// Qt's own menu, whose paste entry pastes as the keys do. Qt names none of its entries; the paste
// entry is the one that shows the paste key after its caption.
void CoefficientField::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    const QString pasteKey =
        u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu->actions()) {
        if (action->text().endsWith(pasteKey)) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &CoefficientField::pasteChecked);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

}  // namespace companion_window
