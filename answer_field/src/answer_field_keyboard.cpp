// The keyboard of an answer field: the editing keys and typed text, as Qt's line edit reads them.
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include "answer_field/answer_field.h"
#include "answer_field/text_boundaries.h"

namespace answer_field {
namespace {

// The code point before `position`: Backspace takes back one, not a whole grapheme, so that an
// accent typed after its letter goes alone.
qsizetype previousCodePoint(const QString& text, qsizetype position) {
    if (position <= 0) {
        return 0;
    }
    --position;
    if (position > 0 && text.at(position).isLowSurrogate() &&
        text.at(position - 1).isHighSurrogate()) {
        --position;
    }
    return position;
}

// The arrows go the way they point: in right-to-left text, Right goes back in the text.
Motion mirrored(Motion motion) {
    switch (motion) {
        case Motion::PreviousCharacter:
            return Motion::NextCharacter;
        case Motion::NextCharacter:
            return Motion::PreviousCharacter;
        case Motion::PreviousWord:
            return Motion::NextWord;
        case Motion::NextWord:
            return Motion::PreviousWord;
        case Motion::Start:
        case Motion::End:
            break;
    }
    return motion;
}

bool isCharacterMotion(Motion motion) {
    return motion == Motion::PreviousCharacter || motion == Motion::NextCharacter;
}

}  // namespace

bool AnswerField::event(QEvent* event) {
    // Keys the field acts on are its own, before any shortcut of the window's; typed text only
    // unmodified or shifted, so that Alt still reaches the menu bar.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (editingKey(*key) ||
            (isTyping(*key) && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier))) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void AnswerField::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<KeyAction> action = editingKey(*event)) {
        run(*action);
    } else if (isTyping(*event)) {
        edit(selectionStart(), m_content.selectionEnd(), event->text(), EditKind::Typing);
    } else {
        // Enter, Escape and the rest belong to the window.
        event->ignore();
        return;
    }
    // A selection made with the keys is the desktop's selection too, where it has one.
    if (QGuiApplication::clipboard()->supportsSelection()) {
        copyTo(QClipboard::Selection);
    }
    event->accept();
}

void AnswerField::run(const KeyAction& action) {
    const Motion motion = m_content.isRightToLeft() ? mirrored(action.motion) : action.motion;
    switch (action.kind) {
        case KeyAction::Kind::Move:
            // Outside the Windows keyboard scheme, Left and Right first close a selection: Left at
            // its start and Right at its end in the text's order, whichever way the text runs, as
            // Qt's line edit does. With it, they step from the cursor as if nothing were selected.
            if (hasSelectedText() && isCharacterMotion(action.motion) &&
                !arrowsStepOffSelections()) {
                moveCursor(action.motion == Motion::PreviousCharacter ? selectionStart()
                                                                      : m_content.selectionEnd(),
                           false);
            } else {
                moveCursor(target(motion), false);
            }
            break;
        case KeyAction::Kind::Select:
            moveCursor(target(motion), true);
            break;
        case KeyAction::Kind::Edit:
            runCommand(action.command);
            break;
    }
}

qsizetype AnswerField::target(Motion motion) const {
    const QString& text = m_content.text();
    const qsizetype cursor = cursorPosition();
    switch (motion) {
        case Motion::PreviousCharacter:
            return previousGrapheme(text, cursor);
        case Motion::NextCharacter:
            return nextGrapheme(text, cursor);
        case Motion::PreviousWord:
            return previousWordStart(text, cursor);
        case Motion::NextWord:
            return nextWordStart(text, cursor);
        case Motion::Start:
            return 0;
        case Motion::End:
            break;
    }
    return text.size();
}

void AnswerField::runCommand(Command command) {
    const QString& text = m_content.text();
    const qsizetype cursor = cursorPosition();
    switch (command) {
        case Command::Undo:
            undo();
            break;
        case Command::Redo:
            redo();
            break;
        case Command::SelectAll:
            selectAll();
            break;
        case Command::Copy:
            copy();
            break;
        case Command::Cut:
            cut();
            break;
        case Command::Paste:
            paste();
            break;
        case Command::PasteSelection:
            pasteFrom(QClipboard::Selection);
            break;
        case Command::Delete:
            deleteTo(nextGrapheme(text, cursor), EditKind::Delete);
            break;
        case Command::Backspace:
            deleteTo(previousCodePoint(text, cursor), EditKind::Backspace);
            break;
        case Command::DeleteWordBack:
            deleteTo(previousWordStart(text, cursor), EditKind::Other);
            break;
        case Command::DeleteWordForward:
            deleteTo(nextWordStart(text, cursor), EditKind::Other);
            break;
        case Command::DeleteToEnd:
            setSelection(cursor, text.size());
            cut();
            break;
        case Command::DeleteLine:
            selectAll();
            cut();
            break;
    }
}

}  // namespace answer_field
