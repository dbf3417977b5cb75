#include "window/answer_field.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <algorithm>
#include <array>
#include <limits>

namespace ui {
namespace {

// Keys that delete from the cursor to a boundary, with the selection each deletes and whether
// it copies that first, as Qt's line edit does them.
struct BoundaryDeletion {
    QKeySequence::StandardKey key;
    void (*select)(QLineEdit& field);
    bool copies;
};

constexpr std::array BoundaryDeletions{
    BoundaryDeletion{QKeySequence::DeleteStartOfWord,
                     [](QLineEdit& field) { field.cursorWordBackward(true); }, false},
    BoundaryDeletion{QKeySequence::DeleteEndOfWord,
                     [](QLineEdit& field) { field.cursorWordForward(true); }, false},
    BoundaryDeletion{QKeySequence::DeleteEndOfLine, [](QLineEdit& field) { field.end(true); },
                     true},
    BoundaryDeletion{QKeySequence::DeleteCompleteLine, [](QLineEdit& field) { field.selectAll(); },
                     true},
};

// Typed text, as Qt's line edit tells it from shortcuts.
bool IsTyping(const QKeyEvent* event) {
    const QString typed = event->text();
    return !typed.isEmpty() && typed.front().isPrint() &&
           (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) == 0;
}

bool ReplacesSelection(const QKeyEvent* event) {
    return event->matches(QKeySequence::Delete) || event->key() == Qt::Key_Backspace ||
           IsTyping(event);
}

// Whether a menu entry shows `key` as its shortcut, as Qt's line edit writes it after a tab.
bool Announces(const QAction* action, QKeySequence::StandardKey key) {
    return action->text().endsWith(u'\t' + QKeySequence(key).toString(QKeySequence::NativeText));
}

}  // namespace

template <typename Edit>
void AnswerField::recording(Edit edit) {
    const QString before = text();
    const qsizetype selectedBefore = selectionLength();
    edit();
    // An edit detaches the text from `before`, which shares it until then.
    if (text().constData() == before.constData()) {
        return;
    }
    m_recorded += qAbs(text().size() - before.size()) + selectedBefore;
    if (m_recorded > UndoBound) {
        replaceText(text(), cursorPosition());
    }
}

AnswerField::AnswerField(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());
}

void AnswerField::keyPressEvent(QKeyEvent* event) {
    if (!isReadOnly() && editedHere(event)) {
        event->accept();
        return;
    }
    recording([this, event] { QLineEdit::keyPressEvent(event); });
}

bool AnswerField::editedHere(const QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        pasteClipboard();
        return true;
    }
    if (event->matches(QKeySequence::Cut)) {
        cutSelection();
        return true;
    }
    // Only in a text longer than the bound can these delete more than it.
    if (text().size() > UndoBound) {
        for (const BoundaryDeletion& deletion : BoundaryDeletions) {
            if (event->matches(deletion.key)) {
                deletion.select(*this);
                if (deletion.copies) {
                    copy();
                }
                replaceSelection({});
                return true;
            }
        }
    }
    if (selectionLength() > UndoBound && ReplacesSelection(event)) {
        replaceSelection(IsTyping(event) ? event->text() : QString());
        return true;
    }
    return false;
}

bool AnswerField::pastedWithoutUndo(QClipboard::Mode mode) {
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (pasted.size() <= UndoBound && selectionLength() <= UndoBound) {
        return false;
    }
    replaceSelection(pasted);
    return true;
}

void AnswerField::inputMethodEvent(QInputMethodEvent* event) {
    if (isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    const bool edits = !event->commitString().isEmpty() || event->replacementLength() != 0;
    if (edits && selectionLength() > UndoBound) {
        replaceSelection({});
    }
    if (event->commitString().size() > UndoBound) {
        replaceSelection(event->commitString());
        QInputMethodEvent composing(event->preeditString(), event->attributes());
        recording([this, &composing] { QLineEdit::inputMethodEvent(&composing); });
        return;
    }
    recording([this, event] { QLineEdit::inputMethodEvent(event); });
}

// The middle button pastes the desktop's selection where it has one.
void AnswerField::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        if (pastedWithoutUndo(QClipboard::Selection)) {
            event->accept();
            return;
        }
    }
    recording([this, event] { QLineEdit::mouseReleaseEvent(event); });
}

void AnswerField::dropEvent(QDropEvent* event) {
    const QString dropped = event->mimeData()->text();
    if (!isReadOnly() && dropped.size() > UndoBound) {
        deselect();
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        replaceSelection(dropped);
        event->acceptProposedAction();
        return;
    }
    recording([this, event] { QLineEdit::dropEvent(event); });
}

// Qt's own menu, with its three editing entries made here. Qt names none of its entries, and
// connects them in ways that cannot be told apart from outside; Paste and Cut are told by the
// standard key Qt writes after their captions, Delete as the one entry Qt connects to the
// editing object the line edit holds. An entry not told apart keeps Qt's own edit.
void AnswerField::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    const auto reroute = [this](QAction* action, void (AnswerField::*edit)()) {
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, edit);
    };
    for (QAction* action : menu->actions()) {
        if (Announces(action, QKeySequence::Paste)) {
            reroute(action, &AnswerField::pasteClipboard);
        } else if (Announces(action, QKeySequence::Cut)) {
            reroute(action, &AnswerField::cutSelection);
        } else if (std::ranges::any_of(children(), [action](const QObject* child) {
                       return disconnect(action, &QAction::triggered, child, nullptr);
                   })) {
            connect(action, &QAction::triggered, this, &AnswerField::deleteSelection);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void AnswerField::pasteClipboard() {
    if (!pastedWithoutUndo(QClipboard::Clipboard)) {
        recording([this] { QLineEdit::paste(); });
    }
}

void AnswerField::cutSelection() {
    if (selectionLength() > UndoBound) {
        copy();
        replaceSelection({});
        return;
    }
    recording([this] { cut(); });
}

void AnswerField::deleteSelection() {
    if (selectionLength() > UndoBound) {
        replaceSelection({});
        return;
    }
    recording([this] { del(); });
}

void AnswerField::replaceSelection(const QString& with) {
    const qsizetype at = hasSelectedText() ? selectionStart() : cursorPosition();
    QString next = text();
    next.replace(at, selectionLength(), with);
    replaceText(next, at + with.size());
}

// Qt's line edit keeps no undo for a text set whole.
void AnswerField::replaceText(const QString& with, qsizetype cursor) {
    setText(with);
    setCursorPosition(static_cast<int>(cursor));
    setModified(true);
    m_recorded = 0;
}

}  // namespace ui
