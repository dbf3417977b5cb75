#include "answer_field/answer_keys.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <array>

namespace answer_field {
namespace {

struct KeyRow {
    QKeySequence::StandardKey key;
    KeyAction action;
};

using Kind = KeyAction::Kind;

constexpr KeyRow Move(QKeySequence::StandardKey key, Motion motion) {
    return {key, {Kind::Move, motion}};
}
constexpr KeyRow Select(QKeySequence::StandardKey key, Motion motion) {
    return {key, {Kind::Select, motion}};
}
constexpr KeyRow Edit(QKeySequence::StandardKey key, Command command) {
    return {key, {Kind::Edit, Motion::Start, command}};
}

// In the order Qt's line edit tries them: a key bound to two of them takes the first.
constexpr std::array Keys{
    Edit(QKeySequence::Undo, Command::Undo),
    Edit(QKeySequence::Redo, Command::Redo),
    Edit(QKeySequence::SelectAll, Command::SelectAll),
    Edit(QKeySequence::Copy, Command::Copy),
    Edit(QKeySequence::Paste, Command::Paste),
    Edit(QKeySequence::Cut, Command::Cut),
    Edit(QKeySequence::DeleteEndOfLine, Command::DeleteToEnd),
    Move(QKeySequence::MoveToStartOfLine, Motion::Start),
    Move(QKeySequence::MoveToStartOfBlock, Motion::Start),
    Move(QKeySequence::MoveToStartOfDocument, Motion::Start),
    Move(QKeySequence::MoveToEndOfLine, Motion::End),
    Move(QKeySequence::MoveToEndOfBlock, Motion::End),
    Move(QKeySequence::MoveToEndOfDocument, Motion::End),
    Select(QKeySequence::SelectStartOfLine, Motion::Start),
    Select(QKeySequence::SelectStartOfBlock, Motion::Start),
    Select(QKeySequence::SelectStartOfDocument, Motion::Start),
    Select(QKeySequence::SelectEndOfLine, Motion::End),
    Select(QKeySequence::SelectEndOfBlock, Motion::End),
    Select(QKeySequence::SelectEndOfDocument, Motion::End),
    Move(QKeySequence::MoveToNextChar, Motion::NextCharacter),
    Select(QKeySequence::SelectNextChar, Motion::NextCharacter),
    Move(QKeySequence::MoveToPreviousChar, Motion::PreviousCharacter),
    Select(QKeySequence::SelectPreviousChar, Motion::PreviousCharacter),
    Move(QKeySequence::MoveToNextWord, Motion::NextWord),
    Move(QKeySequence::MoveToPreviousWord, Motion::PreviousWord),
    Select(QKeySequence::SelectNextWord, Motion::NextWord),
    Select(QKeySequence::SelectPreviousWord, Motion::PreviousWord),
    Edit(QKeySequence::Delete, Command::Delete),
    Edit(QKeySequence::DeleteEndOfWord, Command::DeleteWordForward),
    Edit(QKeySequence::DeleteStartOfWord, Command::DeleteWordBack),
    Edit(QKeySequence::DeleteCompleteLine, Command::DeleteLine),
};

// Only the X11 scheme binds Ctrl+Shift+Insert to Paste, and Qt's line edit pastes the desktop's
// selection with it.
bool pastesSelection(const QKeyEvent& event) {
    return event.key() == Qt::Key_Insert &&
           (event.modifiers() & ~Qt::KeypadModifier) == (Qt::ControlModifier | Qt::ShiftModifier);
}

}  // namespace

std::optional<KeyAction> editingKey(const QKeyEvent& event) {
    for (const KeyRow& row : Keys) {
        if (event.matches(row.key)) {
            if (row.action.command == Command::Paste && pastesSelection(event)) {
                return KeyAction{Kind::Edit, Motion::Start, Command::PasteSelection};
            }
            return row.action;
        }
    }
    // Backspace that is no standard key deletes a word back with Ctrl, whatever else is held, and
    // a character without it, as Qt's line edit reads it: Alt+Backspace, where it is no undo, and
    // a Shift held to type `$` or capitals.
    if (event.key() == Qt::Key_Backspace) {
        return KeyAction{Kind::Edit, Motion::Start,
                         event.modifiers().testFlag(Qt::ControlModifier) ? Command::DeleteWordBack
                                                                         : Command::Backspace};
    }
    return std::nullopt;
}

// Qt names the keyboard scheme in no public call, but the keys it binds show it: only the Windows
// scheme makes Ctrl+Y Redo.
bool arrowsStepOffSelections() {
    return QKeySequence::keyBindings(QKeySequence::Redo)
        .contains(QKeySequence(Qt::CTRL | Qt::Key_Y));
}

// As Qt's own text input reads a key: formatting characters (such as the zero-width joiners,
// typed with Ctrl+Shift on Windows), then nothing with Ctrl alone, so that AltGr still types.
bool isTyping(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty()) {
        return false;
    }
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format) {
        return true;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier ||
        modifiers == (Qt::ShiftModifier | Qt::ControlModifier)) {
        return false;
    }
    return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
           (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

}  // namespace answer_field
