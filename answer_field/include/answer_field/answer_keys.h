// The keys an answer field acts on, as Qt's line edit reads them: the desktop's standard keys for
// editing, moving and selecting, Backspace with any modifiers, and typed text. Any other key
// passes on to the window. Motions are in the text's order; a field showing right-to-left text
// turns them round for the arrows, as Qt's line edit does.
#pragma once

#include <optional>

class QKeyEvent;

namespace answer_field {

enum class Motion { PreviousCharacter, NextCharacter, PreviousWord, NextWord, Start, End };

enum class Command {
    Undo,
    Redo,
    SelectAll,
    Copy,
    Cut,
    Paste,
    Delete,
    Backspace,
    DeleteWordBack,
    DeleteWordForward,
    // These two copy what they delete, as Qt's line edit does.
    DeleteToEnd,
    DeleteLine,
};

struct KeyAction {
    enum class Kind { Move, Select, Edit };
    Kind kind;
    Motion motion = Motion::Start;
    Command command = Command::Undo;
};

std::optional<KeyAction> editingKey(const QKeyEvent& event);

// Whether the key types its text into the field, not a shortcut.
bool isTyping(const QKeyEvent& event);

}  // namespace answer_field
