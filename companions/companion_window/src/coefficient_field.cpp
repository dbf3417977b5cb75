#include "coefficient_field.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QValidator>

#include "coefficient_field_accessible.h"
#include "reader/coefficient_parser.h"

namespace companion_window {

CoefficientField::CoefficientField(QWidget* parent) : QLineEdit(parent) {
    installCoefficientFieldAccessibility();
}

void CoefficientField::describe(const QString& description) {
    if (!m_holdsDescription && accessibleDescription() == description) return;
    if (hasFocus()) {
        describeWhenLeft(description);
        return;
    }
    setAccessibleDescription(description);
    m_holdsDescription = false;
    m_heldDescription.clear();
}

// The description said so far is taken away at once: an empty one is not spoken.
void CoefficientField::describeWhenLeft(const QString& description) {
    setAccessibleDescription(QString());
    m_heldDescription = description;
    m_holdsDescription = true;
}

// From where the cursor is drawn: the text is one run of characters left to right.
QRect CoefficientField::characterRect(int offset) const {
    const QString shown = text();
    if (offset < 0 || offset >= shown.size()) return {};
    const QFontMetrics metrics = fontMetrics();
    const int cursorX = cursorRect().center().x();
    const int left = cursorX + metrics.horizontalAdvance(shown.left(offset)) -
                     metrics.horizontalAdvance(shown.left(cursorPosition()));
    const int top = (height() - metrics.height()) / 2;
    return {left, top, metrics.horizontalAdvance(shown.mid(offset, 1)), metrics.height()};
}

// Qt's line edit selects all on Tab inside its handler, before the focus is told of; told it is
// focused for another reason, it leaves the text as it is, and the selection follows.
void CoefficientField::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason) &&
        !hasSelectedText()) {
        QFocusEvent other(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&other);
        QMetaObject::invokeMethod(this, &CoefficientField::selectAfterFocus, Qt::QueuedConnection);
        return;
    }
    QLineEdit::focusInEvent(event);
}

void CoefficientField::selectAfterFocus() {
    if (hasFocus() && !hasSelectedText()) selectAll();
}

// The description is given once a screen reader has moved on to what has the focus now.
void CoefficientField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!m_holdsDescription) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_holdsDescription && !hasFocus()) describe(m_heldDescription);
        },
        Qt::QueuedConnection);
}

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
