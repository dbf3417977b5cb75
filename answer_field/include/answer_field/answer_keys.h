// The keys an answer field acts on, as Qt's line edit reads them: the desktop's standard keys for
// editing, moving and selecting, Backspace with any modifiers, and typed text. Any other key
// passes on to the window. Motions are in the text's order; a field showing right-to-left text
// turns them round for the arrows, as Qt's line edit does. Where the desktop's keyboard scheme
// decides what a key does, it is read from the keys Qt binds for that scheme.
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
    // Ctrl+Shift+Insert, where the X11 keyboard scheme binds it: the desktop's selection pasted.
    PasteSelection,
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

// Whether Left and Right on a selection drop it and move a character from the cursor, as the
// Windows keyboard scheme has it; in the others they go to the selection's start or end.
bool arrowsStepOffSelections();

// Whether the key types its text into the field, not a shortcut.
bool isTyping(const QKeyEvent& event);

}  // namespace answer_field
